#pragma once

// The window system of the host layer: windows, messages, input, painting
// hooks, dialogs and the framework's window classes. Headers are included when
// present so the folder can grow.
#include "platform/ui/UiConstants.h"
#include "platform/ui/UiStructs.h"
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/CWnd.h"
#if __has_include("platform/ui/WindowApi.h")
#include "platform/ui/WindowApi.h"
#endif
#if __has_include("platform/ui/MessageApi.h")
#include "platform/ui/MessageApi.h"
#endif
#if __has_include("platform/ui/InputApi.h")
#include "platform/ui/InputApi.h"
#endif
#if __has_include("platform/ui/PaintApi.h")
#include "platform/ui/PaintApi.h"
#endif
#if __has_include("platform/ui/ScrollApi.h")
#include "platform/ui/ScrollApi.h"
#endif
#if __has_include("platform/ui/ClipboardApi.h")
#include "platform/ui/ClipboardApi.h"
#endif
#if __has_include("platform/ui/DialogApi.h")
#include "platform/ui/DialogApi.h"
#endif
#if __has_include("platform/ui/DialogTemplate.h")
#include "platform/ui/DialogTemplate.h"
#endif
#if __has_include("platform/ui/InputSimulation.h")
#include "platform/ui/InputSimulation.h"
#endif
#if __has_include("platform/ui/CScrollBar.h")
#include "platform/ui/CScrollBar.h"
#endif
#if __has_include("platform/ui/CComboBox.h")
#include "platform/ui/CComboBox.h"
#endif
#if __has_include("platform/ui/MenuApi.h")
#include "platform/ui/MenuApi.h"
#endif
#if __has_include("platform/ui/CMenu.h")
#include "platform/ui/CMenu.h"
#endif
#if __has_include("platform/ui/CButton.h")
#include "platform/ui/CButton.h"
#endif
#if __has_include("platform/ui/CEdit.h")
#include "platform/ui/CEdit.h"
#endif
#if __has_include("platform/ui/CStatic.h")
#include "platform/ui/CStatic.h"
#endif
#if __has_include("platform/ui/CListBox.h")
#include "platform/ui/CListBox.h"
#endif
#if __has_include("platform/ui/CListCtrl.h")
#include "platform/ui/CListCtrl.h"
#endif
#if __has_include("platform/ui/CSpinButtonCtrl.h")
#include "platform/ui/CSpinButtonCtrl.h"
#endif
#if __has_include("platform/ui/CStatusBar.h")
#include "platform/ui/CStatusBar.h"
#endif
#if __has_include("platform/ui/CToolTipCtrl.h")
#include "platform/ui/CToolTipCtrl.h"
#endif
#if __has_include("platform/ui/CWinApp.h")
#include "platform/ui/CWinApp.h"
#endif
#if __has_include("platform/ui/CDataExchange.h")
#include "platform/ui/CDataExchange.h"
#endif
#if __has_include("platform/ui/CDialog.h")
#include "platform/ui/CDialog.h"
#endif
#if __has_include("platform/ui/CFormView.h")
#include "platform/ui/CFormView.h"
#endif
#if __has_include("platform/ui/COleControl.h")
#include "platform/ui/COleControl.h"
#endif

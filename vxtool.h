#pragma once

// The whole VxTool interface: the host layer and every subsystem. Each folder
// has an umbrella header of its own named after the folder.

#if __has_include("platform/core/Core.h")
#include "platform/core/Core.h"
#endif
#if __has_include("platform/sys/Sys.h")
#include "platform/sys/Sys.h"
#endif
#if __has_include("platform/xml/Xml.h")
#include "platform/xml/Xml.h"
#endif
#if __has_include("platform/gfx/Gfx.h")
#include "platform/gfx/Gfx.h"
#endif
#if __has_include("platform/ui/Ui.h")
#include "platform/ui/Ui.h"
#endif
#if __has_include("platform/automation/Automation.h")
#include "platform/automation/Automation.h"
#endif

#if __has_include("frame/Frame.h")
#include "frame/Frame.h"
#endif
#if __has_include("date/Date.h")
#include "date/Date.h"
#endif
#if __has_include("edit/Edit.h")
#include "edit/Edit.h"
#endif
#if __has_include("sheet/Sheet.h")
#include "sheet/Sheet.h"
#endif
#if __has_include("profile/Profile.h")
#include "profile/Profile.h"
#endif
#if __has_include("files/Files.h")
#include "files/Files.h"
#endif
#if __has_include("ident/Ident.h")
#include "ident/Ident.h"
#endif
#if __has_include("wizard/Wizard.h")
#include "wizard/Wizard.h"
#endif
#if __has_include("decor/Decor.h")
#include "decor/Decor.h"
#endif
#if __has_include("listsheet/ListSheet.h")
#include "listsheet/ListSheet.h"
#endif

#include "platform/core/Cp1252.h"
#include "platform/core/ResourceTable.h"

#pragma once

#include "platform/ui/Ui.h"

// The control object of a dialog item for the data exchange functions: null
// when the item is missing, has no window or is not of the expected kind.
namespace vx::edit
{
template <class Control>
Control* DlgItemControl(CDataExchange* pDX, int nIDC)
{
    if (pDX == nullptr || pDX->m_pDlgWnd == nullptr || pDX->m_pDlgWnd->GetSafeHwnd() == nullptr)
        return nullptr;
    HWND item = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, nIDC);
    if (item == nullptr)
        return nullptr;
    auto* control = DYNAMIC_DOWNCAST(Control, CWnd::FromHandlePermanent(item));
    if (control == nullptr || control->m_hWnd == nullptr)
        return nullptr;
    pDX->m_idLastControl = item;
    return control;
}
}

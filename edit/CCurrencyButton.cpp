/*
 * Creates the push button with the current currency code as its caption, and updates the caption
 * whenever a nonempty code is set.
 */
#include "edit/CCurrencyButton.h"

#include "platform/ui/Ui.h"

IMPLEMENT_DYNAMIC(CCurrencyButton, CButton)

BOOL CCurrencyButton::Create(const RECT& rect, CWnd* parent, UINT id)
{
    return CButton::Create(m_strCurrency, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, rect, parent, id);
}

void CCurrencyButton::SetCurrency(const char* code)
{
    if (code == nullptr || code[0] == 0)
        return;
    m_strCurrency = code;
    if (m_hWnd != nullptr)
        SetWindowText(m_strCurrency);
}

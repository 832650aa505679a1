#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"
#include "platform/ui/CButton.h"

// The currency selector beside an amount edit (CVelFloatEdit::
// ActivateCurrencyBtn): a push button showing the currency code. A click goes
// to the parent as BN_CLICKED with the button's identifier; the application
// offers its currencies and sets the chosen one.
class VXTOOL_API CCurrencyButton : public CButton
{
    DECLARE_DYNAMIC(CCurrencyButton)

public:
    CCurrencyButton() = default;

    using CButton::Create;
    BOOL Create(const RECT& rect, CWnd* parent, UINT id);

    // The code shown (for example "EUR"); null or empty keeps the current one.
    void SetCurrency(const char* code);
    const CString& GetCurrency() const { return m_strCurrency; }

private:
    CString m_strCurrency = "EUR";
};

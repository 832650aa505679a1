/*
 * Keeps value-text pairs and a current value; the caption is the text paired with that value, else
 * the value as a decimal number, and it is refreshed when either changes. DDX_VelSel moves the
 * value between a dialog variable and the button.
 */
#include "edit/CSelectButton.h"

#include "edit/internal/DlgItemControl.h"
#include "platform/ui/Ui.h"

IMPLEMENT_DYNAMIC(CSelectButton, CButton)

void CSelectButton::SetValueText(UINT value, const char* text)
{
    // Null is stored as empty text, so that value then shows an empty caption rather than its
    // number.
    const CString shown = text != nullptr ? text : "";
    bool found = false;
    for (auto& choice : m_choices) {
        if (choice.value == value) {
            choice.text = shown;
            found = true;
        }
    }
    if (!found)
        m_choices.push_back(Choice{value, shown});
    // Only a change to the current value's text redraws the caption.
    if (value == m_nValue)
        ShowValue();
}

void CSelectButton::SetValue(UINT value)
{
    m_nValue = value;
    ShowValue();
}

CString CSelectButton::GetValueText() const
{
    for (const auto& choice : m_choices)
        if (choice.value == m_nValue)
            return choice.text;
    CString number;
    number.Format("%u", m_nValue);
    return number;
}

void CSelectButton::ShowValue()
{
    if (m_hWnd != nullptr)
        SetWindowText(GetValueText());
}

void DDX_VelSel(CDataExchange* pDX, int nIDC, UINT& value)
{
    CSelectButton* button = vx::edit::DlgItemControl<CSelectButton>(pDX, nIDC);
    if (button == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = button->GetValue();
    else
        button->SetValue(value);
}

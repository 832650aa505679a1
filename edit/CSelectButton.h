#pragma once

#include <vector>

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"
#include "platform/ui/CButton.h"

class CDataExchange;

// The selection button as far as dialogs exchange its value: a push button
// that holds an unsigned value and shows it, as the text given for that value
// or else as the number.
class VXTOOL_API CSelectButton : public CButton
{
    DECLARE_DYNAMIC(CSelectButton)

public:
    CSelectButton() = default;

    // The text shown for a value (replaces an earlier one).
    void SetValueText(UINT value, const char* text);
    void SetValue(UINT value);
    UINT GetValue() const { return m_nValue; }
    // What the button shows for its value.
    CString GetValueText() const;

private:
    struct Choice
    {
        UINT value;
        CString text;
    };
    void ShowValue();

    UINT m_nValue = 0;
    std::vector<Choice> m_choices;
};

// Dialog data exchange of a selection button: loading sets the value, saving
// reads it; nothing happens while the button has no window.
VXTOOL_API void DDX_VelSel(CDataExchange* pDX, int nIDC, UINT& value);

#pragma once

#include "edit/CVelNumEdit.h"

class CCurrencyButton;
class CDataExchange;

// The edit of amounts and other decimals (double): m_nNK decimal places, the
// integer part grouped in thousands while the user types (1.234.567,89), a
// range and a step for the spin arrows, and leaving the field brings the
// value into the range with message 16202 or 16203.
//
// Values go through their text: what GetValue returns is the number as
// shown, so 0,1 + 0,2 reads back as 0,30 and not as a binary neighbour.
class VXTOOL_API CVelFloatEdit : public CVelNumEdit
{
    DECLARE_DYNAMIC(CVelFloatEdit)

public:
    CVelFloatEdit();
    ~CVelFloatEdit() override;

    // Minimum, maximum and the step of Inc; m_nVK becomes the digits of the
    // integer part of the larger magnitude + 1. Returns 1 (0 for a bound that
    // is not a number, which changes nothing).
    int SetRange(double minimum, double maximum, double step = 0.1);
    void GetRange(double& minimum, double& maximum) const;
    // The value of the text (thousands separators left out, the decimal
    // separator read as a point; empty is 0.0); with `validate` clamped and
    // the result of Validate returned (else 1). 0 for a null pointer.
    int GetValue(double* value, int validate = 0);
    // Shows the value rounded to m_nNK decimals (behaviour mode 1: without
    // trailing zeros); nothing happens while the user is in the field and it
    // already shows that value. Returns 1 (0 for a value that is no number).
    int SetValue(double value);
    // Clamps into the range: 0 when it had to, else 1 (also for null).
    int Validate(double* value);
    // Value + step, clamped and shown; the caret to the start; EN_CHANGE.
    void IncValue(double step);
    // Steps by m_dStep, only for a field with spin arrows (WS_VSCROLL).
    void Inc(int step) override;

    // The currency selector beside the field: made (and the field narrowed to
    // make room) with a non-zero argument, removed with 0. Returns 1 when the
    // button exists afterwards as asked.
    int ActivateCurrencyBtn(int activate = 1, UINT buttonId = 0);
    CCurrencyButton* GetCurBtn() const { return m_pCurBtn; }

    static void InsertMode(int insert);
    void SetInsertMode(int insert) override;
    int GetInsertMode() override;

    // Behaviour mode: trailing zeros of the decimals are not shown.
    static constexpr DWORD BehaviorNoTrailingZeros = 1;

    double m_dMin = -9.9e90;
    double m_dMax = 9.9e90;
    double m_dStep = 0.1;
    CCurrencyButton* m_pCurBtn = nullptr;

protected:
    const char* DefaultMask() const override { return ""; }
    bool DecimalsAllowed() const override { return m_nNK >= 1; }
    bool NegativeAllowed() const override { return m_dMin < 0; }
    int ClampForLeaving() override;
    void ShowStandardForm() override;
    UINT TooSmallMessage() const override { return 16202; }
    UINT TooLargeMessage() const override { return 16203; }
    void OnDestroy() override;

private:
    void ShowValue(double value, int caret);
    // The range as the field can show it: bounds with more decimals than
    // m_nNK are taken inward to the next shown value.
    void ShownRange(double& minimum, double& maximum) const;
    double ClampShown(double value) const;
    void RemoveCurrencyButton();

    static int s_bInsertMode;
};

// The companion object of "VelFloat"/"VelFloat32" windows.
class VXTOOL_API CVelFloatExport : public CVelFloatEdit
{
public:
    CVelFloatExport() { m_nType = TypeAmount; }
};

// Dialog data exchange of an amount edit; nothing happens while the control
// has no window. With limits: both 0 without negatives give the range 0 to
// 9.9e90, both 0 with negatives leave the range alone; otherwise a negative
// minimum is raised to 0 without negatives, and the range (step 0.1) is set
// unless the maximum lies below the minimum. The form with only the
// validate flag gives a control without a mask the mask "XXXXXX".
VXTOOL_API void DDX_VelFloat(CDataExchange* pDX, int nIDC, double& value);
VXTOOL_API void DDX_VelFloat(CDataExchange* pDX, int nIDC, double& value, int validate);
VXTOOL_API void DDX_VelFloat(CDataExchange* pDX, int nIDC, double& value, double minimum, double maximum,
                             int negativeAllowed);
VXTOOL_API void DDX_VelFloat(CDataExchange* pDX, int nIDC, double& value, double minimum, double maximum,
                             int negativeAllowed, int validate);

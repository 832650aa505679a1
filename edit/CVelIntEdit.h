#pragma once

#include "edit/CVelNumEdit.h"

class CDataExchange;

// The edit of whole numbers (long): a range, leading zeros up to a minimum
// length, Up and Down step the value, and leaving the field brings the value
// into the range with message 16200 or 16201.
class VXTOOL_API CVelIntEdit : public CVelNumEdit
{
    DECLARE_DYNAMIC(CVelIntEdit)

public:
    CVelIntEdit();

    // Stores the range (unchecked); m_nVK becomes the digits of the larger
    // magnitude + 1. Returns 1.
    int SetRange(long minimum, long maximum);
    void GetRange(long& minimum, long& maximum) const;
    // The value of the text; with `validate` clamped into the range, and the
    // result of Validate returned (else 1). 0 for a null pointer.
    int GetValue(long* value, int validate = 0);
    // Shows the value (mask "XXXXXX" when none is set); nothing happens while
    // the user is in the field and it already holds that value. Returns 1.
    int SetValue(long value);
    // Clamps into the range: 0 when it had to, else 1 (also for null).
    int Validate(long* value);
    // Value + step, clamped and shown; the caret behind it; EN_CHANGE.
    void IncValue(int step);
    void Inc(int step) override;

    // Digits shown at least (leading zeros); -1 none.
    void SetMinLen(int digits) { m_nMinLen = digits; }
    int GetMinLen() const { return m_nMinLen; }
    // Digits the user may type at most (besides m_nVK); -1 no further limit.
    void SetMaxLen(int digits) { m_nMaxLen = digits; }
    int GetMaxLen() const { return m_nMaxLen; }

    static void InsertMode(int insert);
    void SetInsertMode(int insert) override;
    int GetInsertMode() override;

    long m_lMin = -2147483647L;
    long m_lMax = 2147483647L;
    int m_nMinLen = -1;
    int m_nMaxLen = -1;

protected:
    const char* DefaultMask() const override { return "XXXXXX"; }
    bool DecimalsAllowed() const override { return false; }
    bool NegativeAllowed() const override { return m_lMin < 0; }
    int MaxIntegerDigits() const override;
    bool CutsPastedDecimals() const override { return true; }
    int ClampForLeaving() override;
    void ShowStandardForm() override;
    UINT TooSmallMessage() const override { return 16200; }
    UINT TooLargeMessage() const override { return 16201; }

private:
    // Shows the value in standard form, the caret at `caret` of the typed form.
    void ShowValue(long value, int caret);

    static int s_bInsertMode;
};

// The companion object of "VelInt"/"VelInt32" windows.
class VXTOOL_API CVelIntExport : public CVelIntEdit
{
public:
    CVelIntExport() { m_nType = TypeInteger; }
};

// Dialog data exchange of an integer edit: loading shows the value, saving
// reads it (clamped into the range with `validate`). Given limits set the
// range unless both are 0 or the minimum lies above the maximum.
VXTOOL_API void DDX_VelInt(CDataExchange* pDX, int nIDC, long& value);
VXTOOL_API void DDX_VelInt(CDataExchange* pDX, int nIDC, long& value, int validate);
VXTOOL_API void DDX_VelInt(CDataExchange* pDX, int nIDC, long& value, long minimum, long maximum);
VXTOOL_API void DDX_VelInt(CDataExchange* pDX, int nIDC, long& value, long minimum, long maximum, int validate);

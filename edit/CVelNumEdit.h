#pragma once

#include "edit/CVelEdit.h"
#include "edit/NumericText.h"

// What the integer and amount edits share: an all-"X" mask with room for the
// sign, the typed form regrouped in thousands after every change (DynMaske),
// the digit limits of m_nVK and m_nNK, the minus and decimal keys, the paste
// check, and the range correction with a message when the user leaves.
//
// A typed digit: OnChar checks the limits -> CVelEdit::OnChar inserts ->
// DynMaske regroups and keeps the caret on its digit. The minus and decimal
// keys are handled whole here (ToggleSign, DecimalKey).
class VXTOOL_API CVelNumEdit : public CVelEdit
{
    DECLARE_DYNAMIC(CVelNumEdit)

public:
    int GetVK() const { return m_nVK; }
    void SetVK(int places);
    int GetNK() const { return m_nNK; }
    void SetNK(int places);

    void DynMaske() override;
    int IsCharValid(UINT position, char& ch, const CString& mask) override;
    // Paste check: the text is reduced in place to the typed form; refused
    // when it is no number or has more places than the field.
    int IsDataValid(char* text) override;
    LRESULT OnEditPaste(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnEditReplaceSel(WPARAM wParam, LPARAM lParam) override;

protected:
    CVelNumEdit() = default;

    // ---- What the two kinds of number decide --------------------------------------
    virtual bool DecimalsAllowed() const = 0;
    virtual bool NegativeAllowed() const = 0;
    // Most integer digits the user may type.
    virtual int MaxIntegerDigits() const { return m_nVK; }
    // A pasted number is cut at the decimal separator (integers) instead of
    // keeping the decimals that fit.
    virtual bool CutsPastedDecimals() const { return false; }
    // Brings the value into the range on leaving: -1 raised to the minimum,
    // 1 lowered to the maximum, 0 when it was inside.
    virtual int ClampForLeaving() = 0;
    virtual void ShowStandardForm() = 0;
    virtual UINT TooSmallMessage() const = 0;
    virtual UINT TooLargeMessage() const = 0;

    // ---- The typed form ---------------------------------------------------------
    // The characters of the input positions without empty places.
    CString TypedText() const;
    vx::edit::NumberParts TypedParts() const;
    // Shows a typed form: the grouped mask is built, the characters written,
    // and caret and selection put at the given places of the typed form.
    void ShowParts(const vx::edit::NumberParts& parts, int caret, int selStart, int selEnd);
    // Typed characters before a display position, and back.
    int TypedIndexAt(int position) const;
    int PositionOfTyped(int index) const;
    // The mask a field gets when it is shown or typed into without one.
    virtual const char* DefaultMask() const = 0;
    // Sets the default mask when none is set, keeping the places a range gave.
    void EnsureMask();

    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;

private:
    // The replaced range of the typed form for a typed character: the
    // selection, else the caret; never in front of the sign.
    void TypedRange(const CString& typed, int& from, int& to) const;
    bool DigitFits(char digit);
    void ToggleSign();
    void DecimalKey();
    void Commit(const vx::edit::NumberParts& parts, int caret);
};

#pragma once

#include <memory>

#include "date/CDate.h"
#include "edit/CVelEdit.h"
#include "edit/DateEditText.h"

class CVelDateDropDown;

// What the date edit and the birth-date edit share: the limits, the reference
// date, the two-digit-year pivot, correction on leaving the field, the hidden
// year, stepping by the part under the caret, the keyboard additions (F3, F4,
// separators typed or added, + and -), the calendar button in the non-client
// area and the drop-down month calendar. The two edits are siblings on this
// base; neither derives from the other.
//
// The class is spread over these files:
//   CVelDateEditBase.cpp        limits, reading and showing the date, Validate,
//                               IncDate, ShowYear, ParseAddInfo, pasting
//   CVelDateEditBaseInput.cpp   keys and characters, leaving the field and its
//                               messages 16207-16209
//   CVelDateEditBaseButton.cpp  the calendar button and the drop-down calendar
//
// A typed character: OnChar -> the separator and digit rules -> CVelEdit's
// OnChar -> separators added behind two digits.
// Leaving the field: OnKillFocus -> ReadValue -> ValidateDate with correction
// -> the message box -> ShowValue -> EN_KILLFOCUS.
// The button or F4: OnSelectDate -> CVelDateDropDown under the field -> a day
// chosen (MCN_SELECT) -> CloseDropDown -> the date shown, the focus back
// without another EN_SETFOCUS.
class VXTOOL_API CVelDateEditBase : public CVelEdit
{
    DECLARE_DYNAMIC(CVelDateEditBase)

public:
    // Behaviour flag (m_dwBehaviorMode): the calendar button.
    static constexpr DWORD CalendarButton = 4;
    // Commands of the context menu added by the date edits.
    static constexpr UINT IdToday = 16129;
    static constexpr UINT IdCalendar = 16130;
    // The messages shown on leaving the field.
    static constexpr UINT MessageTooSmall = 16207;
    static constexpr UINT MessageTooLarge = 16208;
    static constexpr UINT MessageInvalid = 16209;

    CVelDateEditBase();
    ~CVelDateEditBase() override;

    int SetRange(CDate minimum, CDate maximum);
    int SetRange(VX_DATE minimum, VX_DATE maximum);
    // 1 for a valid date inside the limits; else 0, and with correction on the
    // date becomes the reference date or the nearer limit. Null is accepted.
    int Validate(CDate* date);
    int Validate(VX_DATE* date);
    // Whether the current text forms a valid date.
    int IsValid();
    void Set2000Limit(unsigned short limit) { m_uiYearLimit = limit; }
    void SetErrorDate(CDate date) { m_dateError = date; }
    void SetFlagReplaceWrongDate(int replace) { m_bReplaceWrongDate = replace ? 1 : 0; }
    // Hides (0) or shows the year; a hidden year is `fixedYear`, 0 for the
    // current one.
    void ShowYear(int show, int fixedYear = 0);
    // Today into the field, caret to the start, EN_CHANGE.
    void OnAktDatum();
    // Opens the drop-down calendar under the field.
    void OnSelectDate();
    // Kept for callers of the old calendar dialogs: they show nothing.
    CDate Kalender(CDate date);
    CDate Kalender(CDate date, CDate minimum, CDate maximum);
    // Steps the part of the date under the caret (day, month or year).
    virtual void IncDate(int step);

    CDate GetMinDate() const { return m_dateMin; }
    CDate GetMaxDate() const { return m_dateMax; }
    CDate GetErrorDate() const { return m_dateError; }
    unsigned short Get2000Limit() const { return m_uiYearLimit; }
    int GetFlagReplaceWrongDate() const { return m_bReplaceWrongDate; }
    int IsYearShown() const { return m_bShowYear; }
    unsigned short GetFixedYear() const { return m_uiFixedYear; }
    // The drop-down calendar while it is open, else null.
    CVelDateDropDown* GetDropDown() const { return m_pDropDown.get(); }
    // How the drop-down calendar ended.
    enum class DropDownEnd
    {
        Chosen,      // a day was chosen: it goes into the field
        Cancelled,   // Escape: the field stays as it was
        FocusLost,   // the focus went elsewhere
    };
    // Closes the drop-down calendar (called by the calendar itself).
    void CloseDropDown(DropDownEnd how, CDate chosen = CDate());

    // ---- Hooks of the edit base ------------------------------------------------
    void Inc(int step) override;
    int IsDataValid(char* text) override;
    void ParseAddInfo(CString& info) override;
    int SkipDataPos(int position) override;
    int IsCharValid(UINT position, char& ch, const CString& mask) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The date settings; public where the grid reads them.
    CDate m_dateMin{1, 2, 1801};
    CDate m_dateMax{1, 1, 2999};
    CDate m_dateError;                  // the reference date: today at construction
    unsigned short m_uiYearLimit = 33;  // two-digit years up to it go to 20xx
    int m_bReplaceWrongDate = 1;        // correct on leaving instead of only reporting
    int m_bButtonHover = 0;             // the pointer is over the calendar button
    CRect m_rcButton;                   // the calendar button, window coordinates
    int m_bShowYear = 1;
    unsigned short m_uiFixedYear = 0;   // the year while it is hidden

protected:
    // What the two edits do differently: birth dates know an unknown day or month.
    virtual bool BirthForms() const { return false; }

    // The text as a date (see vx::edit::ReadDateText).
    vx::edit::DateTextReading ReadValue();
    // GetValue of both edits: the date, the day and month as typed. With
    // `validate` a date with a day is completed from the reference date, and
    // every date the text gives is range-checked (corrected when correction is
    // on, so no invalid date comes back from a text that is not empty).
    // 1 for a valid date or an empty field, else 0.
    int GetDate(CDate* date, long* day, long* month, int validate);
    // Shows the date in its standard form (day and month as for FormatDateText);
    // unless `force`, nothing changes while the field has the focus and its text
    // already reads as this date. The caret goes to the end.
    void ShowValue(CDate date, long day = vx::edit::kFromDate, long month = vx::edit::kFromDate, bool force = false);
    vx::edit::DateTextRules Rules() const;
    // The date separator of the user's settings when it is one a date can be
    // read back with, else a full stop.
    static char DisplaySeparator();
    // The text without trailing blanks.
    CString TrimmedText() const;

    // ---- Keys and focus (CVelDateEditBaseInput.cpp) ----
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Leaving the field: the check with correction and its messages.
    void CheckOnLeave(HWND newFocus);
    bool AcceptSeparator(char ch, bool& absorb);
    bool AcceptDigit();
    void AddSeparatorsBehind();
    // The text and insertion point as they are once the selection is gone.
    CString TextWithoutSelection(int& insertAt) const;
    void ShowMessage(UINT id);

    // ---- Calendar button (CVelDateEditBaseButton.cpp) ----
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) override;
    void OnNcPaint() override;
    LRESULT OnNcHitTest(CPoint point) override;
    void OnNcLButtonDown(UINT nHitTest, CPoint point) override;
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point) override;
    void OnNcMouseMove(UINT nHitTest, CPoint point) override;
    void OnNcMouseLeave() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct) override;
    void OnSettingChange(UINT uFlags, LPCSTR lpszSection) override;
    void OnDestroy() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    CRect ButtonRect() const;
    void DrawButton(CDC& dc);
    void DestroyClosedDropDown();

private:
    // Destroys a calendar with its window (see CVelDateDropDown::DestroyWithObject).
    struct DropDownDeleter
    {
        void operator()(CVelDateDropDown* dropDown) const;
    };
    std::unique_ptr<CVelDateDropDown, DropDownDeleter> m_pDropDown;      // open
    std::unique_ptr<CVelDateDropDown, DropDownDeleter> m_pDropDownGoing; // closed, destroyed once its messages are over
    bool m_bDropDownOpening = false;    // the focus is on its way to the calendar
    bool m_bDropDownClosing = false;    // the focus is on its way back from it
};

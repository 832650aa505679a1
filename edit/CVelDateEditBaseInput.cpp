#include <algorithm>
#include <string>

#include "edit/CVelDateDropDown.h"
#include "edit/CVelDateEditBase.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"

// The keyboard additions of the date edits and leaving the field.

namespace
{
bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

int CountSeparators(const CString& text, char* used = nullptr)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (vx::edit::IsDateSeparator(text[i])) {
            if (count == 0 && used != nullptr)
                *used = text[i];
            ++count;
        }
    }
    return count;
}
}

// ---- Keys ----------------------------------------------------------------------------

void CVelDateEditBase::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_F3:
        m_bSuppressChar = 1;
        m_nLastKey = nChar;
        OnAktDatum();
        return;
    case VK_F4:
        m_bSuppressChar = 1;
        m_nLastKey = nChar;
        if (InDialog() && !m_bReadOnly)
            OnSelectDate();
        return;
    default:
        CVelEdit::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
}

CString CVelDateEditBase::TextWithoutSelection(int& insertAt) const
{
    CString text = TrimmedText();
    insertAt = HasSelection() ? m_nSelStart : m_nCaret;
    if (HasSelection() && m_nSelStart < text.GetLength())
        text.Delete(m_nSelStart, std::min(m_nSelEnd, text.GetLength()) - m_nSelStart);
    insertAt = std::min(insertAt, text.GetLength());
    return text;
}

bool CVelDateEditBase::AcceptSeparator(char ch, bool& absorb)
{
    int at = 0;
    const CString text = TextWithoutSelection(at);
    absorb = false;
    if (at == 0)
        return false;
    // Typed right behind a separator (one added for the user, say): nothing to do.
    if (vx::edit::IsDateSeparator(text[at - 1])) {
        absorb = true;
        return true;
    }
    char used = 0;
    const int count = CountSeparators(text, &used);
    // The first separator may be any of the four; later ones must match it,
    // two at most (one while the year is hidden).
    if (count >= (m_bShowYear ? 2 : 1))
        return false;
    return count == 0 || ch == used;
}

bool CVelDateEditBase::AcceptDigit()
{
    int at = 0;
    const CString text = TextWithoutSelection(at);
    if (!GetInsertMode() && at < text.GetLength())
        return true;   // overwriting a character keeps the parts as long as they are
    // The part the digit goes into (day, month, year) and the digits it holds.
    int part = 0;
    for (int i = 0; i < at; ++i)
        part += vx::edit::IsDateSeparator(text[i]) ? 1 : 0;
    int start = at;
    while (start > 0 && !vx::edit::IsDateSeparator(text[start - 1]))
        --start;
    int end = at;
    while (end < text.GetLength() && !vx::edit::IsDateSeparator(text[end]))
        ++end;
    const int digits = end - start;
    // Day and month take two digits, the year four, none while it is hidden.
    if (part >= 2)
        return m_bShowYear && digits < 4;
    return digits < 2;
}

void CVelDateEditBase::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const auto code = static_cast<unsigned char>(nChar & 0xFF);
    if (m_bSuppressChar || m_bReadOnly || code < 0x20 || code == 0x7F) {
        CVelEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    const char ch = static_cast<char>(code);
    if (ch == '+') {
        m_nLastKey = nChar;
        IncDate(1);
        return;
    }
    // Overwriting does not write over a separator: the character goes behind it.
    if (!GetInsertMode() && !HasSelection() && m_nCaret < Length() && vx::edit::IsDateSeparator(m_strData[m_nCaret])) {
        const int behind = m_nCaret + 1;
        SetCaretAndSelection(behind, behind, behind);
        if (vx::edit::IsDateSeparator(ch))
            return;
    }
    if (vx::edit::IsDateSeparator(ch)) {
        bool absorb = false;
        if (!AcceptSeparator(ch, absorb)) {
            // A minus that cannot be a separator steps the date back.
            if (ch == '-' && IsValid())
                IncDate(-1);
            else
                Beep();
            return;
        }
        if (absorb) {
            if (HasSelection()) {
                DeleteSelection();
                m_bModify = 1;
                NotifyParent(EN_CHANGE);
            }
            return;
        }
    } else if (!IsDigit(ch) || !AcceptDigit()) {
        Beep();
        return;
    }

    // Typed at the end of the text, the separators follow by themselves.
    int at = 0;
    const CString before = TextWithoutSelection(at);
    const bool atEnd = at >= before.GetLength();
    HWND self = m_hWnd;
    CVelEdit::OnChar(nChar, nRepCnt, nFlags);
    if (!::IsWindow(self))
        return;   // the owner closed us in its EN_CHANGE
    if (atEnd && IsDigit(ch))
        AddSeparatorsBehind();
}

void CVelDateEditBase::AddSeparatorsBehind()
{
    const CString text = TrimmedText();
    if (m_nCaret != text.GetLength() || text.GetLength() >= Length())
        return;
    char used = 0;
    const int count = CountSeparators(text, &used);
    bool add = false;
    if (count == 0)
        add = text.GetLength() == 2 && IsDigit(text[0]) && IsDigit(text[1]);
    else if (count == 1 && m_bShowYear)
        add = text.GetLength() - text.FindOneOf(".,/-") >= 3;
    if (!add)
        return;
    const char separator = count == 0 ? DisplaySeparator() : used;
    if (!PushChar(m_nCaret, separator, 0))
        return;
    const int caret = m_nCaret + 1;
    RefreshDisplay(1);
    SetCaretAndSelection(caret, caret, caret);
    NotifyParent(EN_CHANGE);
}

BOOL CVelDateEditBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IdToday: OnAktDatum(); return TRUE;
    case IdCalendar:
        if (!m_bReadOnly)
            OnSelectDate();
        return TRUE;
    default: return CVelEdit::OnCommand(wParam, lParam);
    }
}

// ---- Focus ---------------------------------------------------------------------------

void CVelDateEditBase::OnSetFocus(CWnd* pOldWnd)
{
    // Back from our own calendar: the owner saw no EN_KILLFOCUS, so no
    // EN_SETFOCUS either.
    if (m_pDropDown != nullptr || m_bDropDownOpening || m_bDropDownClosing)
        SuppressNextSetFocusNotify();
    CVelEdit::OnSetFocus(pOldWnd);
}

void CVelDateEditBase::OnKillFocus(CWnd* pNewWnd)
{
    CVelEdit::OnKillFocus(pNewWnd);
    // On its way to our own calendar the field is not being left.
    if (m_pDropDown != nullptr || m_bDropDownOpening)
        return;
    HWND self = m_hWnd;
    CheckOnLeave(pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr);
    if (::IsWindow(self))
        NotifyParent(EN_KILLFOCUS);
}

void CVelDateEditBase::ShowMessage(UINT id)
{
    CString text;
    text.LoadString(id);
    HWND parent = m_hWnd != nullptr ? ::GetParent(m_hWnd) : nullptr;
    ::MessageBoxA(parent, text, nullptr, MB_ICONEXCLAMATION | MB_OK);
}

void CVelDateEditBase::CheckOnLeave(HWND newFocus)
{
    if (TrimmedText().IsEmpty())
        return;
    // 1. Messages only when the user stays in this program's windows and did
    //    not leave with Cancel.
    const bool messages = !m_bNoWarning && newFocus != nullptr && ::IsWindow(newFocus) &&
                          ::GetDlgCtrlID(newFocus) != IDCANCEL;
    HWND self = m_hWnd;
    // 2. The date as typed, without completion.
    const vx::edit::DateTextReading reading = ReadValue();
    CDate date = reading.date;
    long day = reading.day;
    long month = reading.month;
    // 3. An invalid date becomes the reference date.
    if (!date.IstGueltig()) {
        if (!m_bReplaceWrongDate)
            return;
        date = m_dateError.IstGueltig() ? m_dateError : CDate::AktDatum();
        day = month = vx::edit::kFromDate;
        if (date >= m_dateMin && date <= m_dateMax) {
            ShowValue(date, day, month, true);
            NotifyParent(EN_CHANGE);
            if (messages && ::IsWindow(self))
                ShowMessage(MessageInvalid);
            if (!::IsWindow(self))
                return;
        }
    }
    // 4. and 5. Outside the limits: the nearer limit. Without correction the
    //    date stays as typed and no message claims otherwise.
    if (m_bReplaceWrongDate && (date < m_dateMin || date > m_dateMax)) {
        const bool tooSmall = date < m_dateMin;
        date = tooSmall ? m_dateMin : m_dateMax;
        day = month = vx::edit::kFromDate;
        ShowValue(date, day, month, true);
        NotifyParent(EN_CHANGE);
        if (messages && ::IsWindow(self))
            ShowMessage(tooSmall ? MessageTooSmall : MessageTooLarge);
        if (!::IsWindow(self))
            return;
    }
    // 6. The date in its standard form.
    if (date.IstGueltig())
        ShowValue(date, BirthForms() && day == 0 ? 0 : vx::edit::kFromDate,
                  BirthForms() && month == 0 ? 0 : vx::edit::kFromDate, true);
}

/*
 * Shared machinery of the integer and amount edits. The display is a mask of input places, and the
 * filled ones form the typed form. Each change runs typed form -> NumberParts -> ShowParts, which
 * rebuilds the grouped mask and puts caret and selection back by typed index. Minus and decimal
 * keys are handled whole here, digits pass DigitFits before CVelEdit inserts them, and paste and
 * replace-selection are regrouped the same way. On leaving, the subclass clamps the value, the
 * parent hears EN_CHANGE and perhaps a warning, and the standard form is shown.
 */
#include "edit/CVelNumEdit.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "edit/internal/EditWarning.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"

IMPLEMENT_DYNAMIC(CVelNumEdit, CVelEdit)

using vx::edit::NumberParts;

namespace
{
bool KeyHeld(int virtualKey)
{
    // GetKeyState sets the high bit, which makes the result negative, while the key is down.
    return ::GetKeyState(virtualKey) < 0;
}

std::string Std(const CString& text)
{
    // The length is passed explicitly, so exactly the CString's characters are copied.
    return std::string(static_cast<const char*>(text), static_cast<std::size_t>(text.GetLength()));
}
}

// ---- Places -----------------------------------------------------------------------

void CVelNumEdit::SetVK(int places)
{
    // Negative counts become 0; DynMaske then reformats the present text under the new limit.
    m_nVK = std::max(places, 0);
    DynMaske();
}

void CVelNumEdit::SetNK(int places)
{
    m_nNK = std::max(places, 0);
    DynMaske();
}

void CVelNumEdit::EnsureMask()
{
    if (Length() > 0)
        return;
    // Saved before SetMask and restored afterward when positive, so places given by a range on a
    // field without a mask still count.
    const int places = m_nVK;
    SetMask(DefaultMask());
    if (places > 0)
        m_nVK = places;   // a range set before keeps its places
    DynMaske();
}

void CVelNumEdit::OnSetFocus(CWnd* pOldWnd)
{
    // A field made without a mask still takes typing.
    EnsureMask();
    CVelEdit::OnSetFocus(pOldWnd);
}

// ---- The typed form ---------------------------------------------------------------

CString CVelNumEdit::TypedText() const
{
    // IsInputPos is called through a non-const pointer; the loop only reads.
    auto* self = const_cast<CVelNumEdit*>(this);
    CString typed;
    // Literal positions of the mask and places still showing the prompt are skipped.
    for (int i = 0; i < Length(); ++i)
        if (self->IsInputPos(i) && m_strData[i] != m_cPrompt)
            typed += m_strData[i];
    return typed;
}

NumberParts CVelNumEdit::TypedParts() const
{
    return vx::edit::CleanNumber(Std(TypedText()), m_cDez, DecimalsAllowed());
}

int CVelNumEdit::TypedIndexAt(int position) const
{
    auto* self = const_cast<CVelNumEdit*>(this);
    int index = 0;
    // Example: a display "1.234" whose dot is a literal, with position 3, counts input positions 0
    // and 2, giving index 2.
    for (int i = 0; i < std::min(position, Length()); ++i)
        if (self->IsInputPos(i) && m_strData[i] != m_cPrompt)
            ++index;
    return index;
}

int CVelNumEdit::PositionOfTyped(int index) const
{
    auto* self = const_cast<CVelNumEdit*>(this);
    // The postfix decrement reaches 0 at the index-th input position; an index beyond all input
    // positions maps to Length(), the end of the field.
    for (int i = 0; i < Length(); ++i)
        if (self->IsInputPos(i) && index-- == 0)
            return i;
    return Length();
}

void CVelNumEdit::ShowParts(const NumberParts& parts, int caret, int selStart, int selEnd)
{
    // Room for the sign, the places before and after the separator, and
    // whatever a value shown by the program needs beyond them.
    int capacity = 1 + std::max(m_nVK, static_cast<int>(parts.integer.size()));
    // Example: m_nVK 6 and a two-digit value give 7 places; with decimals allowed and m_nNK 2, 1 +
    // 2 more are added, 10 in all.
    if (DecimalsAllowed() || parts.hasDecimal)
        capacity += 1 + std::max(m_nNK, static_cast<int>(parts.decimals.size()));
    // Never smaller than the parts themselves, so the spare room passed to GroupedMask is not
    // negative.
    capacity = std::max(capacity, parts.Length());

    const std::string mask =
        vx::edit::GroupedMask(parts, m_cSeparator, m_bSeparator != 0, capacity - parts.Length());
    SetMask(mask.c_str(), 1);
    const std::string plain = parts.Plain(m_cDez);
    std::size_t next = 0;
    // Characters fill the input positions in order; positions beyond the plain text keep what
    // SetMask left there.
    for (int i = 0; i < Length() && next < plain.size(); ++i)
        if (IsInputPos(i))
            m_strData.SetAt(i, plain[next++]);
    RefreshDisplay(1);
    // Caret and selection arrive as typed indices, so they stay on the same digits after
    // regrouping moves the literals.
    SetCaretAndSelection(PositionOfTyped(caret), PositionOfTyped(selStart), PositionOfTyped(selEnd));
}

void CVelNumEdit::DynMaske()
{
    // Without a mask there is nothing to regroup.
    if (Length() == 0)
        return;
    // Caret and selection are turned into typed indices before the mask changes, so ShowParts can
    // put them back on the same characters.
    ShowParts(TypedParts(), TypedIndexAt(m_nCaret), TypedIndexAt(m_nSelStart), TypedIndexAt(m_nSelEnd));
}

// ---- Characters -------------------------------------------------------------------

int CVelNumEdit::IsCharValid(UINT position, char& ch, const CString& mask)
{
    // The base check for the mask place comes first; the number rules only narrow it.
    if (!CVelEdit::IsCharValid(position, ch, mask))
        return 0;
    if (ch >= '0' && ch <= '9')
        return 1;
    const int at = static_cast<int>(position);
    if (ch == '-') {
        // Only in front of everything typed.
        for (int i = 0; i < at && i < Length(); ++i)
            if (IsInputPos(i) && m_strData[i] != m_cPrompt)
                return 0;
        return 1;
    }
    // A second separator is refused; one standing at this very position may be overwritten.
    if (ch == m_cDez && DecimalsAllowed()) {
        for (int i = 0; i < Length(); ++i)
            if (i != at && IsInputPos(i) && m_strData[i] == m_cDez)
                return 0;
        return 1;
    }
    // Anything else is refused, including letters and the grouping separator.
    return 0;
}

int CVelNumEdit::IsDataValid(char* text)
{
    if (text == nullptr)
        return 0;
    // The last argument keeps the decimals unless CutsPastedDecimals asks for a cut at the
    // separator.
    std::string reduced(text);
    if (!vx::edit::ReducePastedNumber(reduced, m_cSeparator, m_cDez, !CutsPastedDecimals()))
        return 0;
    // Decimals that do not fit are refused rather than rounded away.
    NumberParts parts;
    if (!vx::edit::SplitNumber(reduced, m_cDez, true, parts) || !vx::edit::FitDecimals(parts, m_nNK))
        return 0;
    // MaxIntegerDigits rather than m_nVK, so an integer edit's m_nMaxLen also limits pastes.
    if (static_cast<int>(parts.integer.size()) > MaxIntegerDigits())
        return 0;
    reduced = parts.Plain(m_cDez);
    // The result is written back into the caller's buffer, so it may not be longer than the
    // original text.
    if (reduced.size() > std::strlen(text))
        return 0;
    std::memcpy(text, reduced.c_str(), reduced.size() + 1);
    return 1;
}

LRESULT CVelNumEdit::OnEditPaste(WPARAM wParam, LPARAM lParam)
{
    // Kept so that, after the base handler, it can be checked whether the window still exists
    // before any member is touched.
    HWND self = m_hWnd;
    const LRESULT pasted = CVelEdit::OnEditPaste(wParam, lParam);
    // A refused text leaves the field as it was; the user hears why nothing came.
    if (!pasted && vx::edit::WindowStillThere(self) && !m_bReadOnly && Length() > 0 &&
        ::IsClipboardFormatAvailable(CF_TEXT))
        Beep();
    return pasted;
}

LRESULT CVelNumEdit::OnEditReplaceSel(WPARAM wParam, LPARAM lParam)
{
    HWND self = m_hWnd;
    const LRESULT result = CVelEdit::OnEditReplaceSel(wParam, lParam);
    // Text placed by the replace message is regrouped just like typed text.
    if (vx::edit::WindowStillThere(self))
        DynMaske();
    return result;
}

// ---- Keyboard ---------------------------------------------------------------------

void CVelNumEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const bool shift = KeyHeld(VK_SHIFT);
    // Only the unshifted main-keyboard keys count; shifted, they go on to the base class.
    const bool minusKey = nChar == VK_SUBTRACT || (nChar == VK_OEM_MINUS && !shift);
    const bool decimalKey = nChar == VK_DECIMAL || (nChar == VK_OEM_COMMA && !shift);
    if (!KeyHeld(VK_CONTROL) && (minusKey || decimalKey)) {
        // Marks the following character message as handled; OnChar then passes it to the base
        // untouched.
        m_bSuppressChar = 1;
        m_nLastKey = nChar;
        // A read-only field swallows the key without any change.
        if (!m_bReadOnly) {
            if (minusKey)
                ToggleSign();
            else
                DecimalKey();
        }
        return;
    }
    const bool deletes = nChar == VK_BACK || nChar == VK_DELETE;
    HWND self = m_hWnd;
    CVelEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    // Backspace and Delete remove characters, so the grouping is rebuilt after the base class has
    // edited.
    if (deletes && vx::edit::WindowStillThere(self))
        DynMaske();
}

void CVelNumEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const auto code = static_cast<unsigned char>(nChar & 0xFF);
    // Suppressed and control characters go to the base class without the number rules.
    if (m_bSuppressChar || m_bReadOnly || code < 0x20 || code == 0x7F) {
        CVelEdit::OnChar(nChar, nRepCnt, nFlags);
        return;
    }
    const char ch = static_cast<char>(code);
    if (ch == '-' || ch == m_cDez) {
        // Typed without its key (an input method): the same rules.
        m_nLastKey = nChar;
        if (ch == '-')
            ToggleSign();
        else
            DecimalKey();
        return;
    }
    if (ch >= '0' && ch <= '9') {
        // A digit typed in front of the sign goes behind it; overwriting
        // never turns the decimal separator into a digit but goes on behind it.
        const CString typed = TypedText();
        const int index = TypedIndexAt(m_nCaret);
        const bool onSign = index == 0 && typed.Left(1) == "-";
        const bool onSeparator = !GetInsertMode() && index < typed.GetLength() && typed[index] == m_cDez;
        // With a selection the digit replaces it, so the caret is not moved.
        if (!HasSelection() && (onSign || onSeparator)) {
            const int behind = PositionOfTyped(index + 1);
            SetCaretAndSelection(behind, behind, behind);
        }
        // Checked after the caret move, so the limit applies where the digit will really land.
        if (!DigitFits(ch)) {
            m_nLastKey = nChar;
            Beep();
            return;
        }
    }
    HWND self = m_hWnd;
    CVelEdit::OnChar(nChar, nRepCnt, nFlags);
    if (vx::edit::WindowStillThere(self))
        DynMaske();
}

void CVelNumEdit::TypedRange(const CString& typed, int& from, int& to) const
{
    if (HasSelection()) {
        from = TypedIndexAt(m_nSelStart);
        to = TypedIndexAt(m_nSelEnd);
    } else {
        from = to = TypedIndexAt(m_nCaret);
    }
    // Example: typed "-12" with the caret at 0 gives the range 1..1, just behind the sign.
    if (from == 0 && to == 0 && typed.Left(1) == "-")
        from = to = 1;
}

bool CVelNumEdit::DigitFits(char digit)
{
    const CString typed = TypedText();
    int from = 0;
    int to = 0;
    TypedRange(typed, from, to);
    // Overwriting replaces the character at the caret.
    if (from == to && !GetInsertMode() && from < typed.GetLength())
        to = from + 1;
    // Example: typed 123 in overwrite mode with the caret at index 1 gives the range 1..2, so the
    // digit 9 makes 193.
    const std::string candidate = Std(typed.Left(from)) + digit + Std(typed.Mid(to));
    const NumberParts before = TypedParts();
    const NumberParts after = vx::edit::CleanNumber(candidate, m_cDez, DecimalsAllowed());
    // A field that already holds more (a value shown by the program) may still
    // be corrected; it only must not grow beyond its places.
    const auto grows = [](const std::string& now, const std::string& then, int places) {
        return then.size() > now.size() && static_cast<int>(then.size()) > places;
    };
    // Example: a field holding 12345 with 4 places refuses a digit that makes six, but overwriting
    // to 12346 keeps five digits and passes.
    return !grows(before.integer, after.integer, MaxIntegerDigits()) &&
           !grows(before.decimals, after.decimals, m_nNK);
}

void CVelNumEdit::ToggleSign()
{
    if (!NegativeAllowed()) {
        Beep();
        return;
    }
    CString typed = TypedText();
    int caret = TypedIndexAt(m_nCaret);
    TakeUndoSnapshot();
    // The snapshot is taken before the sign changes.
    NumberParts parts = vx::edit::CleanNumber(Std(typed), m_cDez, DecimalsAllowed());
    if (parts.negative) {
        parts.negative = false;
        // Removing the sign takes one character from in front of the caret, so the caret moves
        // back one place, but never below 0.
        caret = std::max(caret - 1, 0);
    } else {
        // Adding a sign replaces a selection: the selected characters are dropped and the caret
        // goes where they began.
        if (HasSelection()) {
            const int from = TypedIndexAt(m_nSelStart);
            const int to = TypedIndexAt(m_nSelEnd);
            typed = typed.Left(from) + typed.Mid(to);
            parts = vx::edit::CleanNumber(Std(typed), m_cDez, DecimalsAllowed());
            caret = from;
        }
        parts.negative = true;
        // The new leading minus shifts the caret one place to the right.
        caret += 1;
    }
    Commit(parts, caret);
}

void CVelNumEdit::DecimalKey()
{
    if (!DecimalsAllowed()) {
        Beep();
        return;
    }
    const CString typed = TypedText();
    int from = 0;
    int to = 0;
    TypedRange(typed, from, to);
    const int existing = typed.Find(m_cDez);
    // Only a separator outside the replaced range moves the caret; one inside the selection is
    // replaced by the new one.
    if (existing >= 0 && (existing < from || existing >= to)) {
        // The separator stands once; the key takes the caret behind it.
        const int behind = PositionOfTyped(existing + 1);
        SetCaretAndSelection(behind, behind, behind);
        return;
    }
    const std::string candidate = Std(typed.Left(from)) + m_cDez + Std(typed.Mid(to));
    const NumberParts parts = vx::edit::CleanNumber(candidate, m_cDez, true);
    // Example: m_nNK 2 with typed 12345 and the caret after the 1 would leave four decimals, so
    // the key is refused.
    if (static_cast<int>(parts.decimals.size()) > m_nNK) {
        Beep();   // more decimals behind it than the field has places
        return;
    }
    TakeUndoSnapshot();
    // The caret lands right behind the new separator.
    Commit(parts, from + 1);
}

void CVelNumEdit::Commit(const NumberParts& parts, int caret)
{
    ShowParts(parts, caret, caret, caret);
    // ToggleSign and DecimalKey do not go through the base character handling, so the modified
    // flag and EN_CHANGE are set here.
    m_bModify = 1;
    NotifyParent(EN_CHANGE);
}

// ---- Leaving ------------------------------------------------------------------------

void CVelNumEdit::OnKillFocus(CWnd* pNewWnd)
{
    HWND self = m_hWnd;
    HWND newFocus = pNewWnd != nullptr ? pNewWnd->GetSafeHwnd() : nullptr;
    // The base runs first; the range correction then works on the text as it was left.
    CVelEdit::OnKillFocus(pNewWnd);
    // An empty field is neither clamped nor reformatted.
    if (!TypedText().IsEmpty()) {
        // The value is always brought into the range; the message only
        // while the user stays in the form.
        const int clamped = ClampForLeaving();
        if (clamped != 0) {
            NotifyParent(EN_CHANGE);
            // The parent's handling of EN_CHANGE may destroy the window; then nothing more is
            // touched.
            if (!vx::edit::WindowStillThere(self))
                return;
            if (!m_bNoWarning && vx::edit::FocusStaysInForm(self, newFocus))
                vx::edit::ShowEditWarning(self, clamped < 0 ? TooSmallMessage() : TooLargeMessage());
            if (!vx::edit::WindowStillThere(self))
                return;
        }
        // Reached also when no clamping was needed, so a non-empty field always ends in standard
        // form.
        ShowStandardForm();
    }
    NotifyParent(EN_KILLFOCUS);
}

/*
 * Handles keyboard, mouse and context-menu input of CVelEdit, editing the masked data in place and
 * keeping caret and selection consistent. OnKeyDown handles navigation, clipboard, undo and
 * deletion keys, and sets m_bSuppressChar so OnChar drops the WM_CHAR such a key produces. OnChar
 * inserts or overwrites printable characters at input positions of the mask. Undo snapshots are
 * grouped by m_nUndoGroupKey: consecutive typing, Backspace or Delete presses share one undo step,
 * while a click or another handled key starts a new one. Each edit ends with RefreshDisplay and
 * SetCaretAndSelection, and, when the data changed, the modified flag and EN_CHANGE to the parent.
 */
#include <algorithm>

#include "edit/CTrackMenu.h"
#include "edit/CVelEdit.h"
#include "platform/gfx/Gfx.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"

// Keyboard, mouse and caret movement.

namespace
{
// GetKeyState sets the sign bit of its result while the key is down.
bool KeyHeld(int virtualKey)
{
    return ::GetKeyState(virtualKey) < 0;
}

// Marks the undo group of a run of typed characters (no key code has it).
constexpr UINT kTypingGroup = 0x10000;
}

// ---- Keyboard ----------------------------------------------------------------

void CVelEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Cleared first so a suppression left by an earlier key that produced no WM_CHAR cannot
    // swallow the next character.
    m_bSuppressChar = 0;
    const bool shift = KeyHeld(VK_SHIFT);
    const bool ctrl = KeyHeld(VK_CONTROL);
    m_nLastKey = nChar;
    bool handled = true;

    switch (nChar) {
    case VK_LEFT:
    case VK_RIGHT:
        // MoveCursor modes: 1 is the previous data position, 2 the next, 3 the start and 4 the
        // end; Shift extends the selection.
        MoveCursor(nChar == VK_LEFT ? 1 : 2, shift, m_nCaret);
        break;
    case VK_HOME:
    case VK_END:
        MoveCursor(nChar == VK_HOME ? 3 : 4, shift, m_nCaret);
        break;
    case VK_UP:
    case VK_DOWN:
        // Up and Down never reach OnChar. When InDialog holds, they step the value through Inc;
        // otherwise focus goes back to the parent.
        m_bSuppressChar = 1;
        if (InDialog()) {
            if (!m_bReadOnly)
                Inc(nChar == VK_UP ? 1 : -1);
        } else if (CWnd* parent = GetParent(); parent != nullptr) {
            parent->SetFocus();
        }
        break;
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE: {
        m_bSuppressChar = 1;
        if (nChar == VK_RETURN) {
            m_bReturnDown = 1;
            m_bReturnPressed = 1;
        }
        // In a dialog or inside a COleControl, Default passes the key on so the host handles it;
        // elsewhere the control hands focus to its parent.
        CWnd* parent = GetParent();
        if (parent != nullptr && (InDialog() || parent->IsKindOf(RUNTIME_CLASS(COleControl))))
            Default();
        else if (parent != nullptr)
            parent->SetFocus();
        break;
    }
    case VK_BACK:
        m_bSuppressChar = 1;
        if (!m_bReadOnly)
            OnBackspace();
        break;
    case VK_DELETE:
        if (!m_bReadOnly) {
            OnDelete(ctrl, shift);
        }
        break;
    // Shift+Insert pastes and Ctrl+Insert copies. Plain Insert toggles insert mode when the
    // control supports it, and resets m_nCaretWidth so UpdateCaret recreates the caret in the new
    // shape.
    case VK_INSERT:
        if (shift)
            OnEditPaste(0, 0);
        else if (ctrl)
            OnEditCopy(0, 0);
        else if (m_bInsertModeCapable && !m_bReadOnly) {
            SetInsertMode(GetInsertMode() ? 0 : 1);
            m_nCaretWidth = 0;
            UpdateCaret();
        }
        break;
    case 'C':
    case 'V':
    case 'X':
    case 'Z':
        // Without Ctrl these letters are ordinary typing: they take the unhandled path and leave
        // the undo group alone.
        if (!ctrl) {
            handled = false;
            break;
        }
        m_bSuppressChar = 1;
        if (nChar == 'C')
            OnEditCopy(0, 0);
        else if (nChar == 'V')
            OnEditPaste(0, 0);
        else if (nChar == 'X')
            OnEditCut(0, 0);
        else
            OnEditUndo(0, 0);
        break;
    default:
        handled = false;
        break;
    }
    // Keys that produce characters keep a typing run together; every other
    // key we handled starts a new undo group.
    if (handled)
        m_nUndoGroupKey = nChar;
    else if (nChar != VK_SHIFT && nChar != VK_CONTROL && nChar != VK_MENU)
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CVelEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN) {
        // A Return that went down elsewhere (the one that opened or focused
        // us) is turned into our own, so the owner's Return handling runs once.
        if (!m_bReturnDown && m_hWnd != nullptr)
            SendMessage(WM_KEYDOWN, VK_RETURN, 0);
        // Cleared in every case so the next Return that went down elsewhere is recognised again.
        m_bReturnDown = 0;
        return;
    }
    CWnd::OnKeyUp(nChar, nRepCnt, nFlags);
}

// A window without a parent asks for nothing. When InDialog holds, only arrows and characters are
// requested, leaving Tab and Return to the dialog; otherwise all keys, including Tab, reach
// OnKeyDown.
UINT CVelEdit::OnGetDlgCode()
{
    if (m_hWnd == nullptr || ::GetParent(m_hWnd) == nullptr)
        return 0;
    if (InDialog())
        return DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTCHARS;
    return DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_HASSETSEL | DLGC_WANTMESSAGE;
}

void CVelEdit::OnChar(UINT nChar, UINT, UINT)
{
    // Each suppression consumes exactly one WM_CHAR.
    if (m_bSuppressChar) {
        m_bSuppressChar = 0;
        return;
    }
    const auto code = static_cast<unsigned char>(nChar & 0xFF);
    // Control characters (Backspace, Ctrl+letters, ...) never become text.
    if (m_bReadOnly || code < 0x20 || code == 0x7F)
        return;
    m_nLastKey = nChar;
    char ch = static_cast<char>(code);

    // The character lands where the selection starts, else at the caret; a
    // literal there is stepped over as the user expects.
    int position = HasSelection() ? m_nSelStart : m_nCaret;
    if (position < Length() && !IsInputPos(position))
        position = GetNextDataPos(position);
    // A negative position is checked as 0. An invalid character beeps and changes nothing.
    if (!IsCharValid(static_cast<UINT>(std::max(position, 0)), ch, m_strMask)) {
        Beep();
        return;
    }

    // Snapshots taken before any change; they become the undo state only if this character starts
    // a typing run.
    const CString beforeMask = m_strMask;
    const CString beforeData = m_strData;
    // A selection goes first. What moved into its place stays: the character
    // is then inserted at the selection's first input position, in overwrite
    // mode too (there is room, the selection freed it).
    bool insert = GetInsertMode() != 0;
    const bool deleted = HasSelection() && PullChar(m_nSelEnd, m_nSelStart, 0);
    if (deleted) {
        insert = true;
        m_nSelEnd = m_nSelStart;
    }

    // Overwrite mode replaces the character at position in m_strData. Insert mode shifts the data
    // through PushChar, which fails and beeps when there is no room. On success, the caret moves
    // to the next data position.
    int caret = position;
    bool typed = true;
    if (!insert) {
        m_strData.SetAt(position, ch);
        caret = GetNextDataPos(position);
    } else if (PushChar(position, ch, 0)) {
        caret = GetNextDataPos(position);
    } else {
        typed = false;
        Beep();
    }
    // A next position that SkipDataPos flags is stepped over once more.
    if (caret < Length() && SkipDataPos(caret))
        caret = GetNextDataPos(caret);
    RefreshDisplay(1);
    if (!typed && !deleted) {
        // Nothing changed (a full mask, a selection of literals only): no
        // notification, no modified flag, the undo step stays as it was.
        return;
    }
    // Only the first character of a run records the snapshot, so one undo removes the whole run.
    // The run ends when a handled key or a click changes m_nUndoGroupKey.
    if (m_nUndoGroupKey != kTypingGroup) {
        m_strUndoMask = beforeMask;
        m_strUndoData = beforeData;
    }
    m_nUndoGroupKey = kTypingGroup;
    m_bModify = 1;
    SetCaretAndSelection(caret, caret, caret);
    NotifyParent(EN_CHANGE);
}

// Deletes the selection, or the data position before the caret. PullChar's undo argument is 1 only
// for the first Backspace of a run, so repeated presses undo together. With no earlier data
// position, nothing changes.
void CVelEdit::OnBackspace()
{
    const bool undo = m_nUndoGroupKey != VK_BACK;
    const CString before = m_strData;
    if (HasSelection()) {
        const int start = m_nSelStart;
        PullChar(m_nSelEnd, start, undo ? 1 : 0);
        RefreshDisplay(1);
        SetCaretAndSelection(start, start, start);
    } else {
        const int previous = GetPrevDataPos(m_nCaret);
        if (previous < 0)
            return;
        PullChar(m_nCaret, previous, undo ? 1 : 0);
        RefreshDisplay(1);
        SetCaretAndSelection(previous, previous, previous);
    }
    // A selection of literals only deletes nothing.
    if (m_strData == before)
        return;
    m_bModify = 1;
    NotifyParent(EN_CHANGE);
}

// Ctrl+Delete clears everything, and Shift+Delete on a selection cuts. Otherwise it works like
// OnBackspace but removes the data position at or after the caret, and the caret stays where it
// was.
void CVelEdit::OnDelete(bool ctrl, bool shift)
{
    if (ctrl) {
        OnDeleteAll();
        return;
    }
    if (shift && HasSelection()) {
        OnEditCut(0, 0);
        return;
    }
    const bool undo = m_nUndoGroupKey != VK_DELETE;
    const CString before = m_strData;
    if (HasSelection()) {
        const int start = m_nSelStart;
        PullChar(m_nSelEnd, start, undo ? 1 : 0);
        RefreshDisplay(1);
        SetCaretAndSelection(start, start, start);
    } else {
        int position = m_nCaret;
        // A caret on a literal first moves to the next input position; at or past the end there is
        // nothing to delete.
        if (position < Length() && !IsInputPos(position))
            position = GetNextDataPos(position);
        if (position >= Length())
            return;
        // PullChar takes the end first and the start second, here a range one data position wide.
        PullChar(GetNextDataPos(position), position, undo ? 1 : 0);
        RefreshDisplay(1);
        SetCaretAndSelection(m_nCaret, m_nCaret, m_nCaret);
    }
    if (m_strData == before)
        return;
    m_bModify = 1;
    NotifyParent(EN_CHANGE);
}

// ---- Caret movement ------------------------------------------------------------

void CVelEdit::MoveCursor(int mode, int extend, int position)
{
    // Only a focused, editable window moves its caret, so read-only controls ignore the arrow keys
    // entirely.
    if (m_bReadOnly || m_hWnd == nullptr || ::GetFocus() != m_hWnd)
        return;
    int target = m_nCaret;
    switch (mode) {
    // Left goes one data position back, and one more if SkipDataPos flags that one.
    case 1:
        target = GetPrevDataPos(m_nCaret);
        if (target >= 0 && SkipDataPos(target))
            target = GetPrevDataPos(target);
        break;
    case 2:
        target = GetNextDataPos(m_nCaret);
        if (target >= 0 && target < Length() && SkipDataPos(target))
            target = GetNextDataPos(target);
        break;
    case 3:
        target = 0;
        break;
    case 4:
        // End uses the display length; the clamp below then limits it to Length().
        target = m_strDisplay.GetLength();
        break;
    // Mode 5 goes to the given position, or to the next input position if the given one is a
    // literal; OnKeyDown passes only modes 1 to 4.
    case 5:
        target = IsInputPos(position) ? position : GetNextDataPos(position);
        break;
    default:
        return;
    }
    // A negative result, meaning no earlier data position, becomes 0.
    target = std::clamp(target, 0, Length());

    // Arguments are caret, start, end. Shift keeps the selection end opposite the caret fixed. For
    // example, with selection 2..5 and caret 5, Shift+Right to 6 gives (6,2,6); with the caret at
    // 2, Shift+Left to 1 gives (1,1,5).
    if (!extend) {
        SetCaretAndSelection(target, target, target);
    } else if (!HasSelection()) {
        SetCaretAndSelection(target, m_nCaret, target);
    } else if (m_nCaret == m_nSelEnd) {
        SetCaretAndSelection(target, m_nSelStart, target);
    } else if (m_nCaret == m_nSelStart) {
        SetCaretAndSelection(target, target, m_nSelEnd);
    } else {
        SetCaretAndSelection(target, m_nCaret, target);
    }
}

// ---- Mouse -------------------------------------------------------------------

void CVelEdit::OnLButtonDown(UINT, CPoint point)
{
    // Focus is requested first; if another window keeps it, the click is ignored.
    if (::GetFocus() != m_hWnd)
        SetFocus();
    if (::GetFocus() != m_hWnd)
        return;
    const int position = GetCursorPosFromPixel(point);
    if (KeyHeld(VK_SHIFT))
        SetCaretAndSelection(position, m_nCaret, position);
    else
        SetCaretAndSelection(position, position, position);
    // A click ends any typing or deletion run for undo, and capture keeps moves arriving at
    // OnMouseMove while the user drags outside the window.
    m_nUndoGroupKey = 0;
    m_bMouseSelecting = 1;
    SetCapture();
}

void CVelEdit::OnMouseMove(UINT, CPoint point)
{
    if (!m_bMouseSelecting || ::GetCapture() != m_hWnd)
        return;
    // The end of the selection that is not the caret is the anchor.
    const int anchor = m_nCaret == m_nSelEnd ? m_nSelStart : m_nSelEnd;
    const int position = GetCursorPosFromPixel(point);
    SetCaretAndSelection(position, anchor, position);
}

void CVelEdit::OnLButtonUp(UINT, CPoint)
{
    m_bMouseSelecting = 0;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CVelEdit::OnLButtonDblClk(UINT, CPoint)
{
    if (::GetFocus() != m_hWnd)
        SetFocus();
    // A double click selects the whole content, not a word.
    SelectAll();
}

void CVelEdit::OnRButtonUp(UINT, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    // The menu opens only for clicks inside the client area and only when InDialog holds.
    if (!client.PtInRect(point) || !InDialog())
        return;
    ClientToScreen(&point);
    ShowContextMenu(point);
}

// Read-only wins over type: 3 for read-only, then 1 for date types, 2 for number types and 0 for
// the rest.
int CVelEdit::ContextMenuVariant()
{
    if (m_bReadOnly)
        return 3;
    if (m_nType == TypeDate || m_nType == TypeBirthDate)
        return 1;
    if (m_nType == TypeInteger || m_nType == TypeAmount)
        return 2;
    return 0;
}

void CVelEdit::ShowContextMenu(CPoint screenPoint)
{
    constexpr UINT kEditMenu = 16120;
    CTrackMenu menu;
    if (!menu.LoadMenu(kEditMenu, ContextMenuVariant()))
        return;
    // Editing items need a writable control. Paste also needs a nonempty display and text on the
    // clipboard, and Delete all needs data from GetData.
    const bool editable = !m_bReadOnly;
    menu.EnableItem(IdUndo, editable && CanUndo());
    menu.EnableItem(IdCut, editable && HasSelection());
    menu.EnableItem(IdCopy, HasSelection());
    menu.EnableItem(IdPaste, editable && Length() > 0 && ::IsClipboardFormatAvailable(CF_TEXT));
    CString data;
    GetData(data, 1);
    menu.EnableItem(IdDeleteAll, editable && !data.IsEmpty());
    menu.EnableItem(IdSelectAll, Length() > 0);
    menu.EnableItem(IdInsertMode, editable && m_bInsertModeCapable);
    menu.CheckItem(IdInsertMode, GetInsertMode() != 0);

    // The handle is kept so the window can be checked after Track returns without relying on the
    // object.
    HWND self = m_hWnd;
    ::HideCaret(self);
    const UINT command = menu.Track(screenPoint, this);
    if (!::IsWindow(self))
        return;   // the window went while the menu was open
    ::ShowCaret(self);
    // The chosen item goes through WM_COMMAND, so menu choices and OnCommand share one dispatch; 0
    // means nothing was chosen.
    if (command != 0)
        SendMessage(WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

BOOL CVelEdit::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IdUndo: OnEditUndo(0, 0); return TRUE;
    case IdCut: OnEditCut(0, 0); return TRUE;
    case IdCopy: OnEditCopy(0, 0); return TRUE;
    case IdPaste: OnEditPaste(0, 0); return TRUE;
    case IdDeleteAll: OnDeleteAll(); return TRUE;
    case IdSelectAll: SelectAll(); return TRUE;
    // Same toggle as plain Insert in OnKeyDown, including the forced caret rebuild.
    case IdInsertMode:
        if (m_bInsertModeCapable && !m_bReadOnly) {
            SetInsertMode(GetInsertMode() ? 0 : 1);
            m_nCaretWidth = 0;
            UpdateCaret();
        }
        return TRUE;
    case IdCalculator: OnRechner(); return TRUE;
    default: return CWnd::OnCommand(wParam, lParam);
    }
}

/*
 * Window procedures for the EDIT and STATIC control classes. EditProc keeps a per-window EditState
 * in a map keyed by handle, created on the window's first message and erased on WM_NCDESTROY. The
 * text itself stays in the window's own text, read and written through DefWindowProcA. Every edit,
 * whether typed, from the clipboard or from EM_REPLACESEL, goes through ReplaceSelection, which
 * filters, limits, records undo, moves the caret and notifies the parent. PlaceCaret and Paint map
 * the byte offsets of anchor and caret to pixels, and StaticProc draws labels, rectangles, frames
 * and etched lines by type.
 */
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/core/CString.h"
#include "platform/gfx/SysColors.h"
#include "platform/sys/MessageBox.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/StandardControls.h"
#include "platform/ui/WindowApi.h"

// "EDIT": a single text with a selection (caret at its moving end).
// Characters replace the selection, Backspace and Delete remove, the arrow,
// Home and End keys move (Shift extends), the clipboard keys and messages
// copy, cut and paste. Every change tells the parent EN_UPDATE and
// EN_CHANGE. The full drawn edit control comes with the drawn controls.

namespace vx::ui
{
namespace
{
// Selection ends are byte offsets into the window text, from 0 to its length and in either order;
// anchor equal to caret means no selection. limit caps the text length in bytes and is 30000 until
// EM_LIMITTEXT. undo holds one level only, and EM_UNDO swaps it with the current text, so a second
// undo brings the change back.
struct EditState
{
    int anchor = 0;        // fixed end of the selection
    int caret = 0;         // moving end
    bool modified = false;
    int limit = 30000;
    std::string undo;      // text before the last change
    bool canUndo = false;
};

std::map<HWND, EditState>& States()
{
    static std::map<HWND, EditState> states;
    return states;
}

// Reads through DefWindowProcA rather than the window's own procedure. The buffer has room for the
// terminator and is then cut back to the reported length.
std::string Text(HWND hWnd)
{
    const int length = static_cast<int>(DefWindowProcA(hWnd, WM_GETTEXTLENGTH, 0, 0));
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    DefWindowProcA(hWnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Writes through DefWindowProcA, so EditProc's own WM_SETTEXT handling, which resets the
// selection, the modified flag and undo, is bypassed when an edit changes the text.
void StoreText(HWND hWnd, const std::string& text)
{
    DefWindowProcA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

LONG Style(HWND hWnd)
{
    return GetWindowLongA(hWnd, GWL_STYLE);
}

// EN_UPDATE comes before EN_CHANGE. The parent may destroy the control while handling EN_UPDATE,
// so EN_CHANGE is sent only if the window still exists.
void Changed(HWND hWnd)
{
    InvalidateRect(hWnd, nullptr, TRUE);
    NotifyParent(hWnd, EN_UPDATE);
    if (IsWindow(hWnd))
        NotifyParent(hWnd, EN_CHANGE);
}

// The text as drawn: a password shows one '*' per character.
std::string ShownText(HWND hWnd)
{
    std::string text = Text(hWnd);
    if (Style(hWnd) & ES_PASSWORD)
        text.assign(text.size(), '*');
    return text;
}

// Where a single line starts in `area`, so caret and selection sit on the
// characters however the line is aligned.
int LineStart(HWND hWnd, HDC dc, const std::string& text, const RECT& area)
{
    const LONG style = Style(hWnd);
    // Multi-line and left-aligned text start at the left edge, as does text wider than the area.
    // Example: in an area 100 pixels wide, a 40-pixel text starts at right - 40 with ES_RIGHT and
    // at left + 30 with ES_CENTER.
    if ((style & ES_MULTILINE) || !(style & (ES_RIGHT | ES_CENTER)))
        return area.left;
    SIZE whole{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &whole);
    const int room = area.right - area.left;
    if (whole.cx >= room)
        return area.left;
    return (style & ES_RIGHT) ? area.right - whole.cx : area.left + (room - whole.cx) / 2;
}

// Does nothing unless the control has focus, since the caret exists only between WM_SETFOCUS and
// WM_KILLFOCUS. The x position is the line start plus the width of the first `caret` characters of
// the shown text, so in a password edit it follows the stars. The area is inset by 2 pixels as in
// Paint, and y is fixed at that inset.
void PlaceCaret(HWND hWnd, const EditState& state)
{
    if (GetFocus() != hWnd)
        return;
    HDC dc = GetDC(hWnd);
    // The control's font is selected before measuring so the widths match the drawn text.
    if (HFONT font = ControlFont(hWnd))
        SelectObject(dc, font);
    const std::string text = ShownText(hWnd);
    RECT area{};
    GetClientRect(hWnd, &area);
    InflateRect(&area, -2, -2);
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), state.caret, &size);
    const int start = LineStart(hWnd, dc, text, area);
    ReleaseDC(hWnd, dc);
    SetCaretPos(start + size.cx, 2);
}

// Replaces the selection; false (and a beep) when the limit or the style forbids.
bool ReplaceSelection(HWND hWnd, EditState& state, std::string insert, bool canUndo)
{
    // The filters run in order. ES_NUMBER refuses the whole insert if any byte is not a digit, so
    // pasting "12a" inserts nothing. An empty insert passes, which lets deletions through.
    const LONG style = Style(hWnd);
    if (style & ES_NUMBER) {
        if (std::any_of(insert.begin(), insert.end(), [](char c) { return c < '0' || c > '9'; })) {
            MessageBeep(0);
            return false;
        }
    }
    // Case is converted before the length check, so the limit applies to the converted text.
    if (style & (ES_UPPERCASE | ES_LOWERCASE)) {
        CString converted(insert.c_str());
        if (style & ES_UPPERCASE)
            converted.MakeUpper();
        else
            converted.MakeLower();
        insert = converted.GetString();
    }
    // A single-line edit drops carriage returns and line feeds, so pasting two lines joins them.
    if (!(style & ES_MULTILINE))
        insert.erase(std::remove_if(insert.begin(), insert.end(), [](char c) { return c == '\r' || c == '\n'; }),
                     insert.end());
    std::string text = Text(hWnd);
    const int from = std::min(state.anchor, state.caret);
    const int to = std::max(state.anchor, state.caret);
    // room is the limit minus the text that stays outside the selection. Example: with limit 10
    // and 8 characters of which 2 are selected, room is 4, so a 6-character insert is cut to its
    // first 4. When there is no room left, a non-empty insert is refused with a beep.
    const int room = state.limit - (static_cast<int>(text.size()) - (to - from));
    if (static_cast<int>(insert.size()) > room) {
        if (room <= 0) {
            MessageBeep(0);
            return false;
        }
        insert.resize(static_cast<std::size_t>(room));
    }
    // Undo is recorded only when the caller asks, and only after the filters and limit have
    // passed, so a refused insert leaves the previous undo text in place.
    if (canUndo) {
        state.undo = text;
        state.canUndo = true;
    }
    text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), insert);
    StoreText(hWnd, text);
    // The caret lands right after the inserted text with no selection. The text is stored first so
    // PlaceCaret measures the new text.
    state.anchor = state.caret = from + static_cast<int>(insert.size());
    state.modified = true;
    PlaceCaret(hWnd, state);
    Changed(hWnd);
    return true;
}

std::string SelectedText(HWND hWnd, const EditState& state)
{
    const std::string text = Text(hWnd);
    const int from = std::min(state.anchor, state.caret);
    const int to = std::max(state.anchor, state.caret);
    return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

// Copies nothing for an empty selection or a password edit, and leaves the clipboard as it was in
// that case. The text is placed as CF_TEXT including its terminating zero.
void Copy(HWND hWnd, const EditState& state)
{
    if (state.anchor == state.caret || (Style(hWnd) & ES_PASSWORD))
        return;
    const std::string selected = SelectedText(hWnd, state);
    if (!OpenClipboard(hWnd))
        return;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, selected.size() + 1);
    if (memory != nullptr) {
        std::memcpy(GlobalLock(memory), selected.c_str(), selected.size() + 1);
        GlobalUnlock(memory);
        SetClipboardData(CF_TEXT, memory);
    }
    CloseClipboard();
}

// Read-only edits ignore paste. strnlen bounds the read by the block size in case the clipboard
// text lacks a terminator. The clipboard is closed before ReplaceSelection, so it is not held open
// while the parent handles EN_UPDATE and EN_CHANGE. Empty clipboard text changes nothing.
void Paste(HWND hWnd, EditState& state)
{
    if ((Style(hWnd) & ES_READONLY) || !OpenClipboard(hWnd))
        return;
    std::string text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        auto memory = reinterpret_cast<HGLOBAL>(data);
        if (const char* bytes = static_cast<const char*>(GlobalLock(memory))) {
            text.assign(bytes, strnlen(bytes, GlobalSize(memory)));
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    if (!text.empty())
        ReplaceSelection(hWnd, state, text, true);
}

// The position is clamped to 0 through the text length, so Left at 0 or Right at the end stays
// put. Without `extend` the anchor follows and the selection collapses. Repainting without erasing
// redraws the selection highlight.
void MoveCaret(HWND hWnd, EditState& state, int position, bool extend)
{
    const int length = static_cast<int>(Text(hWnd).size());
    state.caret = std::clamp(position, 0, length);
    if (!extend)
        state.anchor = state.caret;
    PlaceCaret(hWnd, state);
    InvalidateRect(hWnd, nullptr, FALSE);
}

// The parent picks the background through WM_CTLCOLORSTATIC for read-only or disabled edits and
// through WM_CTLCOLOREDIT otherwise. No parent, or a parent returning no brush, gives
// COLOR_WINDOW.
void Paint(HWND hWnd, const EditState& state)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hWnd, &paint);
    RECT client{};
    GetClientRect(hWnd, &client);
    HWND parent = GetParent(hWnd);
    const LONG style = Style(hWnd);
    const UINT colourMessage = (style & ES_READONLY) || !IsWindowEnabled(hWnd) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessageA(parent, colourMessage, reinterpret_cast<WPARAM>(dc),
                                                                reinterpret_cast<LPARAM>(hWnd)))
                        : nullptr;
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_WINDOW));
    if (HFONT font = ControlFont(hWnd))
        SelectObject(dc, font);
    std::string text = Text(hWnd);
    if (style & ES_PASSWORD)
        text.assign(text.size(), '*');
    RECT area = client;
    InflateRect(&area, -2, -2);
    SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(hWnd))
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    // Single-line text is centred vertically and never wrapped, while multi-line text wraps at
    // words. DT_NOPREFIX shows an & as typed.
    const UINT align = (style & ES_RIGHT) ? DT_RIGHT : (style & ES_CENTER) ? DT_CENTER : DT_LEFT;
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area,
              align | DT_NOPREFIX | ((style & ES_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER));
    const int from = std::min(state.anchor, state.caret);
    const int to = std::max(state.anchor, state.caret);
    // The highlight is drawn only for a focused single-line edit. It inverts the pixels between
    // the widths of the first `from` and the first `to` characters, offset by the same line start
    // the caret uses.
    if (from != to && GetFocus() == hWnd && !(style & ES_MULTILINE)) {
        SIZE before{};
        SIZE through{};
        GetTextExtentPoint32A(dc, text.c_str(), from, &before);
        GetTextExtentPoint32A(dc, text.c_str(), to, &through);
        const int start = LineStart(hWnd, dc, text, area);
        RECT selection{start + before.cx, area.top, start + through.cx, area.bottom};
        InvertRect(dc, &selection);
    }
    EndPaint(hWnd, &paint);
}
}

LRESULT EditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The style is read once per message, so a change made by EM_SETREADONLY shows from the next
    // message on.
    EditState& state = States()[hWnd];
    const LONG style = Style(hWnd);
    const bool readOnly = (style & ES_READONLY) != 0;
    switch (message) {
    // After the state is erased, the break still passes the message on to DefWindowProcA.
    case WM_NCDESTROY:
        States().erase(hWnd);
        ForgetControlFont(hWnd);
        break;
    case WM_GETDLGCODE: {
        // Every edit claims characters, arrow keys and selection; multi-line edits also claim all
        // keys.
        UINT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
        if (style & ES_MULTILINE)
            code |= DLGC_WANTALLKEYS;
        // Return reaches a single-line edit only when it asks for it.
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && (style & ES_WANTRETURN))
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    // A nonzero lParam asks for an immediate redraw with the new font.
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        if (lParam)
            InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    // Setting the text from outside resets the selection to the start, clears the modified flag
    // and drops undo, then notifies the parent like an edit. Internal changes avoid this reset by
    // storing through DefWindowProcA.
    case WM_SETTEXT: {
        DefWindowProcA(hWnd, message, wParam, lParam);
        state.anchor = state.caret = 0;
        state.modified = false;
        state.canUndo = false;
        PlaceCaret(hWnd, state);
        Changed(hWnd);
        return TRUE;
    }
    case WM_PAINT:
        Paint(hWnd, state);
        return 0;
    // Paint fills the whole background itself, so erasing is skipped.
    case WM_ERASEBKGND:
        return 1;
    // The caret is 1 pixel wide and 14 high and is placed before it is shown. Both focus changes
    // repaint, so the selection highlight appears or disappears.
    case WM_SETFOCUS:
        CreateCaret(hWnd, nullptr, 1, 14);
        PlaceCaret(hWnd, state);
        ShowCaret(hWnd);
        InvalidateRect(hWnd, nullptr, FALSE);
        NotifyParent(hWnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        DestroyCaret();
        InvalidateRect(hWnd, nullptr, FALSE);
        NotifyParent(hWnd, EN_KILLFOCUS);
        return 0;
    // A click moves the caret to the end of the text and clears the selection, whatever point was
    // clicked. SetFocus runs focus handlers that may destroy the control, hence the IsWindow
    // check.
    case WM_LBUTTONDOWN:
        if (GetFocus() != hWnd)
            SetFocus(hWnd);
        if (IsWindow(hWnd))
            MoveCaret(hWnd, States()[hWnd], static_cast<int>(Text(hWnd).size()), false);
        return 0;
    // The clipboard characters are handled before the read-only test. Copy always works, while
    // paste and the deleting half of cut check read-only themselves.
    case WM_CHAR: {
        const auto ch = static_cast<unsigned char>(wParam);
        if (ch == 3) {            // Ctrl+C
            Copy(hWnd, state);
            return 0;
        }
        if (ch == 22) {           // Ctrl+V
            Paste(hWnd, state);
            return 0;
        }
        if (ch == 24) {           // Ctrl+X
            Copy(hWnd, state);
            if (!readOnly && state.anchor != state.caret)
                ReplaceSelection(hWnd, state, std::string(), true);
            return 0;
        }
        if (readOnly)
            return 0;
        // Backspace with no selection selects the one byte before the caret and deletes it; at
        // position 0 nothing happens. With a selection it deletes the selection.
        if (ch == '\b') {
            if (state.anchor == state.caret && state.caret > 0)
                state.anchor = state.caret - 1;
            if (state.anchor != state.caret)
                ReplaceSelection(hWnd, state, std::string(), true);
            return 0;
        }
        // Return inserts CR LF in a multi-line edit. In a single-line edit it is below 0x20 and is
        // dropped, like Tab and the other control characters.
        if (ch == '\r' && (style & ES_MULTILINE)) {
            ReplaceSelection(hWnd, state, "\r\n", true);
            return 0;
        }
        // Bytes 0x80 and above are inserted as they are; only control characters and DEL are
        // dropped.
        if (ch >= 0x20 && ch != 0x7F)
            ReplaceSelection(hWnd, state, std::string(1, static_cast<char>(ch)), true);
        return 0;
    }
    case WM_KEYDOWN: {
        // GetKeyState is negative while the key is down.
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        const int length = static_cast<int>(Text(hWnd).size());
        switch (wParam) {
        // Movement keys work in read-only edits too, and Shift extends the selection from the
        // anchor.
        case VK_LEFT: MoveCaret(hWnd, state, state.caret - 1, shift); return 0;
        case VK_RIGHT: MoveCaret(hWnd, state, state.caret + 1, shift); return 0;
        case VK_HOME: MoveCaret(hWnd, state, 0, shift); return 0;
        case VK_END: MoveCaret(hWnd, state, length, shift); return 0;
        // Delete with no selection selects the byte after the caret. Shift+Delete acts as cut: it
        // copies, then deletes only an existing selection.
        case VK_DELETE:
            if (readOnly)
                return 0;
            if (shift) {
                Copy(hWnd, state);
            } else if (state.anchor == state.caret && state.caret < length) {
                state.anchor = state.caret + 1;
            }
            if (state.anchor != state.caret)
                ReplaceSelection(hWnd, state, std::string(), true);
            return 0;
        // Shift+Insert pastes and Ctrl+Insert copies. Keys not handled here fall through to
        // DefWindowProcA.
        case VK_INSERT:
            if (shift)
                Paste(hWnd, state);
            else if (GetKeyState(VK_CONTROL) < 0)
                Copy(hWnd, state);
            return 0;
        default:
            break;
        }
        break;
    }
    // The packed result holds only 16 bits of each offset, while the optional DWORD pointers
    // receive the full values.
    case EM_GETSEL: {
        const int from = std::min(state.anchor, state.caret);
        const int to = std::max(state.anchor, state.caret);
        if (wParam != 0)
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(from);
        if (lParam != 0)
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(to);
        return MAKELRESULT(from, to);
    }
    // A start of -1 removes the selection and keeps the caret, and a negative end selects to the
    // end of the text, so (0, -1) selects everything. Both ends are clamped to the text. Start may
    // exceed end: (5, 2) puts the anchor at 5 and the caret at 2.
    case EM_SETSEL: {
        const int length = static_cast<int>(Text(hWnd).size());
        const auto start = static_cast<int>(static_cast<INT_PTR>(wParam));
        const auto end = static_cast<int>(lParam);
        if (start == -1) {
            state.anchor = state.caret;   // no selection, caret stays
        } else {
            state.anchor = std::clamp(start, 0, length);
            state.caret = end < 0 ? length : std::clamp(end, 0, length);
        }
        PlaceCaret(hWnd, state);
        InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    }
    // A nonzero wParam records undo, and a null lParam inserts nothing, which deletes the
    // selection.
    case EM_REPLACESEL:
        // Programs may replace text even in a read-only edit.
        ReplaceSelection(hWnd, state, lParam ? reinterpret_cast<const char*>(lParam) : "", wParam != 0);
        return 0;
    // Zero means the largest limit, 0x7FFFFFFE, and larger values are capped there so they fit an
    // int. A lower limit does not shorten the existing text; it only restricts later inserts.
    case EM_LIMITTEXT:
        state.limit = wParam == 0 ? 0x7FFFFFFE : static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFE));
        return 0;
    case EM_GETLIMITTEXT:
        return state.limit;
    case EM_GETMODIFY:
        return state.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        state.modified = wParam != 0;
        return 0;
    // Only the style bit changes; paste, typing and the paint colour read it on later messages.
    case EM_SETREADONLY:
        SetWindowLongA(hWnd, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    case EM_CANUNDO:
        return state.canUndo ? TRUE : FALSE;
    // Swaps the stored and current text, so repeated undo toggles between them. It then puts the
    // caret at the end with no selection and notifies the parent, leaving the modified flag as it
    // was.
    case EM_UNDO:
    case WM_UNDO: {
        if (!state.canUndo)
            return FALSE;
        const std::string previous = Text(hWnd);
        StoreText(hWnd, state.undo);
        state.undo = previous;
        state.anchor = state.caret = static_cast<int>(Text(hWnd).size());
        Changed(hWnd);
        return TRUE;
    }
    // Only the flag is cleared; the next undoable change overwrites the stored text.
    case EM_EMPTYUNDOBUFFER:
        state.canUndo = false;
        return 0;
    case WM_COPY:
        Copy(hWnd, state);
        return 0;
    case WM_CUT:
        Copy(hWnd, state);
        if (!readOnly && state.anchor != state.caret)
            ReplaceSelection(hWnd, state, std::string(), true);
        return 0;
    case WM_PASTE:
        Paste(hWnd, state);
        return 0;
    // WM_CLEAR deletes the selection without touching the clipboard.
    case WM_CLEAR:
        if (!readOnly && state.anchor != state.caret)
            ReplaceSelection(hWnd, state, std::string(), true);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

// Static controls keep no EditState; the style is read again on every message.
LRESULT StaticProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    switch (message) {
    case WM_NCDESTROY:
        ForgetControlFont(hWnd);
        break;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_NCHITTEST:
        // Labels let clicks through unless they report them.
        return (style & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        if (lParam)
            InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    // The new text is repainted at once, with the old text erased.
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcA(hWnd, message, wParam, lParam);
        InvalidateRect(hWnd, nullptr, TRUE);
        return result;
    }
    // Clicks are reported to the parent only with SS_NOTIFY; without it WM_NCHITTEST already
    // passes them through.
    case WM_LBUTTONDOWN:
        if (style & SS_NOTIFY)
            NotifyParent(hWnd, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (style & SS_NOTIFY)
            NotifyParent(hWnd, STN_DBLCLK);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    // The background comes from the parent's WM_CTLCOLORSTATIC brush, or COLOR_BTNFACE, and shapes
    // and text are drawn over it.
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(hWnd, &paint);
        RECT client{};
        GetClientRect(hWnd, &client);
        HWND parent = GetParent(hWnd);
        auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessageA(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                                    reinterpret_cast<LPARAM>(hWnd)))
                            : nullptr;
        FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
        if (HFONT font = ControlFont(hWnd))
            SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        // The type bits select one kind of drawing. Icon, bitmap and owner-draw types get only the
        // background here.
        const LONG type = style & SS_TYPEMASK;
        // Filled rectangles and frames in the window frame, desktop and
        // window colours (black, grey and white in the classic scheme).
        static constexpr int kShapeColours[] = {COLOR_WINDOWFRAME, COLOR_BACKGROUND, COLOR_WINDOW};
        // The three filled types follow each other from SS_BLACKRECT, so the offset indexes
        // kShapeColours; the three frame types do the same from SS_BLACKFRAME.
        if (type >= SS_BLACKRECT && type <= SS_GRAYRECT + 1) {
            FillRect(dc, &client, GetSysColorBrush(kShapeColours[type - SS_BLACKRECT]));
        } else if (type >= SS_BLACKFRAME && type <= SS_BLACKFRAME + 2) {
            FrameRect(dc, &client, GetSysColorBrush(kShapeColours[type - SS_BLACKFRAME]));
        } else if (type == SS_ETCHEDFRAME) {
            DrawEdge(dc, &client, EDGE_ETCHED, BF_RECT);
        } else if (type == SS_ETCHEDFRAME - 2 || type == SS_ETCHEDFRAME - 1) {
            // Etched lines: along the top or down the left side.
            DrawEdge(dc, &client, EDGE_ETCHED, type == SS_ETCHEDFRAME - 2 ? BF_TOP : BF_LEFT);
        } else if (type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) {
            // The buffer has room for the terminator GetWindowTextA writes, but only `length`
            // characters are drawn.
            const int length = GetWindowTextLengthA(hWnd);
            std::string text(static_cast<std::size_t>(length) + 1, '\0');
            GetWindowTextA(hWnd, text.data(), length + 1);
            // SS_LEFT, SS_CENTER and SS_RIGHT wrap at words, while SS_SIMPLE and SS_LEFTNOWORDWRAP
            // stay on one line. SS_CENTERIMAGE also forces one line, centred vertically.
            UINT format = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
            format |= (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) ? DT_SINGLELINE : DT_WORDBREAK;
            if (style & SS_NOPREFIX)
                format |= DT_NOPREFIX;
            if (style & SS_CENTERIMAGE)
                format |= DT_SINGLELINE | DT_VCENTER;
            // Disabled labels use the grey text colour. Without SS_NOPREFIX, DrawTextA treats & as
            // a mnemonic marker.
            if (!IsWindowEnabled(hWnd))
                SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
            DrawTextA(dc, text.c_str(), length, &client, format);
        }
        EndPaint(hWnd, &paint);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
}

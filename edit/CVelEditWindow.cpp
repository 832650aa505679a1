/*
 * Implements the window side of a masked edit control that keeps its own text, mask, caret and
 * selection in member fields instead of relying on a system edit control. It can be created by
 * Create, by subclassing a dialog item, or through WM_CREATE; all three set m_bAttached and take
 * read-only from the style, and the latter two can read a mask from the caption. WindowProc sends
 * the standard edit, text and clipboard messages to handlers here, so they never reach default
 * processing. Paste, replace-selection and delete-all take an undo snapshot first. Every editing
 * handler resets m_nUndoGroupKey, sets m_bModify and sends EN_CHANGE to the parent. A calculator
 * command brings forward a window titled "Rechner", or otherwise starts a desktop calculator found
 * on PATH.
 */
#include <algorithm>
#include <cstring>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "edit/CVelEdit.h"
#include "platform/gfx/Gfx.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"

// Creation, the edit messages the control answers itself, focus and the
// owner notifications, clipboard and undo.

// ---- Creation ----------------------------------------------------------------

BOOL CVelEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // CS_DBLCLKS is required for the window to receive double-click messages at all.
    const UINT classStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC;
    LPCSTR className = AfxRegisterWndClass(classStyle, nullptr, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(5)));
    if (className == nullptr || parent == nullptr)
        return FALSE;
    // This flag is set before CWnd::Create because the window's creation messages are handled
    // inside that call. It is reset on failure so that it never claims a window that does not
    // exist.
    m_bCreatedByCall = 1;
    if (!CWnd::Create(className, "", style | WS_CHILD, rect, parent, id)) {
        m_bCreatedByCall = 0;
        return FALSE;
    }
    // OnCreate, which runs inside CWnd::Create, has already set this flag.
    m_bAttached = 1;
    if (style & ES_READONLY)
        m_bReadOnly = 1;
    // SWP_FRAMECHANGED forces the non-client area to be recalculated, so that the scroll-bar frame
    // is laid out at once.
    if (style & WS_VSCROLL)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    return TRUE;
}

int CVelEdit::SubclassEdit(UINT id, CWnd* parent)
{
    // Only a CDialog or CFormView parent is accepted, the same test as InDialog. Any other parent
    // returns 0 before anything is subclassed.
    if (parent == nullptr || !(parent->IsKindOf(RUNTIME_CLASS(CDialog)) || parent->IsKindOf(RUNTIME_CLASS(CFormView))))
        return 0;
    if (!SubclassDlgItem(id, parent))
        return 0;
    m_bAttached = 1;
    if (GetStyle() & ES_READONLY)
        m_bReadOnly = 1;
    // A mask set before subclassing wins over the caption. A caption longer than the 512-byte
    // buffer is truncated by GetWindowTextA.
    if (m_strMask.IsEmpty()) {
        // The item's caption carries the mask, as with a template control.
        char caption[512] = {};
        ::GetWindowTextA(m_hWnd, caption, static_cast<int>(sizeof caption));
        // An empty caption leaves the mask unset.
        if (caption[0] != 0)
            ApplyCaption(caption, false);
    }
    // The frame is recalculated so that the non-client area matches this control rather than the
    // template item.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    Invalidate();
    return 1;
}

int CVelEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_bAttached = 1;
    if (lpCreateStruct->style & ES_READONLY)
        m_bReadOnly = 1;
    // Create passes an empty name, so this runs only for windows created with a real caption, such
    // as template items.
    if (lpCreateStruct->lpszName != nullptr && lpCreateStruct->lpszName[0] != 0)
        ApplyCaption(lpCreateStruct->lpszName, false);
    return 0;
}

// The caption is split at the first bar. For example, "ABC|D" gives bar 3, the mask "ABC" and
// ParseAddInfo("D"). With onlyWithBar set, a caption without a bar changes nothing, and with a bar
// only the part after it is used.
void CVelEdit::ApplyCaption(const CString& caption, bool onlyWithBar)
{
    const int bar = caption.Find('|');
    if (bar < 0) {
        if (!onlyWithBar)
            SetMask(caption);
        return;
    }
    if (!onlyWithBar)
        SetMask(caption.Left(bar));
    CString extra = caption.Mid(bar + 1);
    ParseAddInfo(extra);
}

// The flag is cleared and CWnd::PostNcDestroy is called before delete this, because no member may
// be touched once the object is deleted.
void CVelEdit::PostNcDestroy()
{
    m_bAttached = 0;
    CWnd::PostNcDestroy();
    if (m_bAutoDelete)
        delete this;
}

// ---- Message routing -----------------------------------------------------------

LRESULT CVelEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // These messages must not fall through to CWnd::WindowProc, since the text and selection live
    // in this object's fields. WM_UNDO and EM_UNDO share one handler.
    switch (message) {
    case WM_COPY: return OnEditCopy(wParam, lParam);
    case WM_PASTE: return OnEditPaste(wParam, lParam);
    case WM_CUT: return OnEditCut(wParam, lParam);
    case WM_UNDO:
    case EM_UNDO: return OnEditUndo(wParam, lParam);
    case EM_CANUNDO: return OnEditCanUndo(wParam, lParam);
    case EM_EMPTYUNDOBUFFER: return OnEditEmptyUndoBuffer(wParam, lParam);
    case EM_REPLACESEL: return OnEditReplaceSel(wParam, lParam);
    case WM_CLEAR: return OnClear(wParam, lParam);
    case EM_SETSEL: return OnSetSel(wParam, lParam);
    case EM_GETSEL: return OnGetSel(wParam, lParam);
    case WM_SETTEXT: return OnSetText(wParam, lParam);
    case WM_GETTEXT: return OnGetText(wParam, lParam);
    case WM_GETTEXTLENGTH: return OnGetTextLength(wParam, lParam);
    case EM_SETMODIFY: return OnSetModify(wParam, lParam);
    case EM_GETMODIFY: return OnGetModify(wParam, lParam);
    case EM_SETREADONLY: return OnSetReadOnly(wParam, lParam);
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

LRESULT CVelEdit::OnSetSel(WPARAM wParam, LPARAM lParam)
{
    // wParam is narrowed through INT_PTR, so a -1 start arrives as -1 and clears the selection in
    // SetSel.
    SetSel(static_cast<int>(static_cast<INT_PTR>(wParam)), static_cast<int>(lParam));
    return 0;
}

LRESULT CVelEdit::OnGetSel(WPARAM wParam, LPARAM lParam)
{
    // Either out-pointer may be null. The packed return value holds each position in 16 bits.
    if (wParam != 0)
        *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(m_nSelStart);
    if (lParam != 0)
        *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(m_nSelEnd);
    return MAKELONG(m_nSelStart, m_nSelEnd);
}

LRESULT CVelEdit::OnSetText(WPARAM, LPARAM lParam)
{
    // Only extra information after a bar is taken; the text is the control's.
    const char* text = reinterpret_cast<const char*>(lParam);
    // Returns TRUE even for a null text or a caption that changes nothing.
    if (text != nullptr)
        ApplyCaption(text, true);
    return TRUE;
}

LRESULT CVelEdit::OnGetText(WPARAM wParam, LPARAM lParam)
{
    // As with WM_GETTEXT, wParam is the buffer size and lParam the buffer.
    return GetText(reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
}

LRESULT CVelEdit::OnGetTextLength(WPARAM, LPARAM)
{
    // Measures m_strDisplay, the shown form, not m_strData.
    return m_strDisplay.GetLength();
}

LRESULT CVelEdit::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    // The font handle is only stored, not owned. A non-zero lParam asks for a redraw now, and the
    // caret is recomputed after every font change.
    m_hFont = reinterpret_cast<HFONT>(wParam);
    if (lParam != 0)
        Invalidate();
    UpdateCaret();
    return 0;
}

LRESULT CVelEdit::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hFont);
}

CFont* CVelEdit::GetFont() const
{
    return m_hFont != nullptr ? CFont::FromHandle(m_hFont) : nullptr;
}

LRESULT CVelEdit::OnSetModify(WPARAM wParam, LPARAM)
{
    SetModify(static_cast<int>(wParam));
    return 0;
}

LRESULT CVelEdit::OnGetModify(WPARAM, LPARAM)
{
    return m_bModify;
}

LRESULT CVelEdit::OnSetReadOnly(WPARAM wParam, LPARAM)
{
    // Any non-zero wParam means read-only.
    SetReadOnly(wParam != 0 ? 1 : 0);
    return TRUE;
}

// ---- State -------------------------------------------------------------------

void CVelEdit::SetSel(int start, int end)
{
    // For example, with Length 10, SetSel(7,3) gives caret 7 and selection 3..7, and SetSel(2,-1)
    // gives caret 10 and selection 2..10.
    const int length = Length();
    if (start < 0) {
        // As with edit controls: -1 removes the selection.
        SetCaretAndSelection(m_nCaret, m_nCaret, m_nCaret);
        return;
    }
    if (end < 0 || end > length)
        end = length;
    // The caret always goes to the larger end of the range.
    start = std::min(start, length);
    SetCaretAndSelection(std::max(start, end), std::min(start, end), std::max(start, end));
}

void CVelEdit::GetSel(int& start, int& end) const
{
    start = m_nSelStart;
    end = m_nSelEnd;
}

void CVelEdit::SetCaretAndSelection(int caret, int selStart, int selEnd)
{
    const int length = Length();
    // All three values are clamped to 0..Length, and a reversed selection is swapped, so callers
    // may pass either order. Without a window only the fields change.
    m_nCaret = std::clamp(caret, 0, length);
    m_nSelStart = std::clamp(std::min(selStart, selEnd), 0, length);
    m_nSelEnd = std::clamp(std::max(selStart, selEnd), 0, length);
    if (m_hWnd != nullptr) {
        Invalidate(FALSE);
        UpdateCaret();
    }
}

void CVelEdit::SelectAll()
{
    SetCaretAndSelection(Length(), 0, Length());
}

void CVelEdit::SetReadOnly(int readOnly)
{
    m_bReadOnly = readOnly ? 1 : 0;
    if (m_hWnd != nullptr) {
        // ModifyStyle(remove, add) keeps the ES_READONLY style bit in step with m_bReadOnly, so
        // GetStyle reports the same state.
        ModifyStyle(m_bReadOnly ? 0 : ES_READONLY, m_bReadOnly ? ES_READONLY : 0);
        Invalidate();
    }
}

void CVelEdit::Set3D(int threeD)
{
    // The frame is recalculated because the 3D setting affects the non-client area.
    m_b3D = threeD ? 1 : 0;
    if (m_hWnd != nullptr)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

void CVelEdit::SetColor(DWORD text, DWORD background, DWORD readOnlyText, DWORD readOnlyBackground)
{
    m_clrText = text;
    m_clrBackground = background;
    m_clrReadOnlyText = readOnlyText;
    m_clrReadOnlyBackground = readOnlyBackground;
    // Without a window the colours simply apply at the next paint.
    if (m_hWnd != nullptr)
        Invalidate();
}

void CVelEdit::GetColor(DWORD& text, DWORD& background, DWORD& readOnlyText, DWORD& readOnlyBackground) const
{
    text = m_clrText;
    background = m_clrBackground;
    readOnlyText = m_clrReadOnlyText;
    readOnlyBackground = m_clrReadOnlyBackground;
}

void CVelEdit::SetBehaviorMode(DWORD mode)
{
    m_dwBehaviorMode = mode;
    if (m_hWnd != nullptr) {
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        Invalidate();
    }
}

void CVelEdit::ModifyBehaviorMode(DWORD add, DWORD remove)
{
    // remove is applied before add, so a bit named in both ends up set. For example, mode 3 with
    // remove 1 and add 1 stays 3.
    SetBehaviorMode((m_dwBehaviorMode & ~remove) | add);
}

// ---- Owner and focus ----------------------------------------------------------

bool CVelEdit::InDialog() const
{
    // Uses the same parent test as SubclassEdit.
    CWnd* parent = GetParent();
    return parent != nullptr &&
           (parent->IsKindOf(RUNTIME_CLASS(CDialog)) || parent->IsKindOf(RUNTIME_CLASS(CFormView)));
}

void CVelEdit::NotifyParent(UINT code)
{
    // Nothing is sent before the window exists or when it has no parent.
    if (m_hWnd == nullptr)
        return;
    HWND parent = ::GetParent(m_hWnd);
    if (parent == nullptr)
        return;
    // m_hWnd is copied to a local before sending. The WM_COMMAND carries the control ID in the low
    // word, the code in the high word and the HWND in lParam, like standard edit notifications,
    // and the parent handles it synchronously.
    HWND self = m_hWnd;
    ::SendMessageA(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(::GetDlgCtrlID(self)), code),
                   reinterpret_cast<LPARAM>(self));
}

void CVelEdit::Beep()
{
    ::MessageBeep(MB_ICONEXCLAMATION);
}

void CVelEdit::OnSetFocus(CWnd*)
{
    // m_bNoSetFocusNotify suppresses exactly one EN_SETFOCUS and then clears itself.
    if (m_bNoSetFocusNotify)
        m_bNoSetFocusNotify = 0;
    else
        NotifyParent(EN_SETFOCUS);
    // The parent's EN_SETFOCUS handler runs synchronously and may move the focus elsewhere. In
    // that case the caret and selection setup is skipped.
    if (m_hWnd == nullptr || ::GetFocus() != m_hWnd)
        return;   // the owner moved the focus on
    // A negative GetKeyState result means Return is held at the moment the focus arrives.
    m_bReturnDown = ::GetKeyState(VK_RETURN) < 0 ? 1 : 0;
    m_bReturnPressed = 0;
    // A width of 0 records that no caret exists yet, matching OnKillFocus after DestroyCaret.
    m_nCaretWidth = 0;
    if (m_bAutoSelect)
        SelectAll();
    else
        SetCaretAndSelection(Length(), Length(), Length());
}

void CVelEdit::OnKillFocus(CWnd*)
{
    // Releasing the capture ends any mouse selection drag when the focus leaves.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    m_bMouseSelecting = 0;
    // The fields are zeroed directly rather than through SetCaretAndSelection, so UpdateCaret is
    // not called for a window that is losing focus.
    m_nCaret = m_nSelStart = m_nSelEnd = 0;
    ::DestroyCaret();
    m_nCaretWidth = 0;
    Invalidate(FALSE);
}

// ---- Clipboard and undo -------------------------------------------------------

LRESULT CVelEdit::OnEditCopy(WPARAM, LPARAM)
{
    CString text;
    // Only input positions are copied, and the prompt character becomes a space. For example, with
    // prompt '_', the selected data "1_" copies as "1 ".
    for (int i = m_nSelStart; i < m_nSelEnd; ++i) {
        if (!IsInputPos(i))
            continue;   // literals stay behind
        text += m_strData[i] == m_cPrompt ? ' ' : m_strData[i];
    }
    if (!::OpenClipboard(m_hWnd))
        return 0;
    ::EmptyClipboard();
    // The block has one extra byte because memcpy also copies the CString's terminator. An empty
    // selection still empties the clipboard and stores an empty string, and the handler returns 1
    // even when allocation fails.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(text.GetLength()) + 1);
    if (block != nullptr) {
        // If locking fails the block is freed here; once SetClipboardData accepts it, the
        // clipboard owns it.
        auto* target = static_cast<char*>(::GlobalLock(block));
        if (target != nullptr) {
            std::memcpy(target, static_cast<const char*>(text), static_cast<size_t>(text.GetLength()) + 1);
            ::GlobalUnlock(block);
            ::SetClipboardData(CF_TEXT, block);
        } else {
            ::GlobalFree(block);
        }
    }
    ::CloseClipboard();
    return 1;
}

LRESULT CVelEdit::OnEditPaste(WPARAM, LPARAM)
{
    // A Length of 0 means there are no positions to paste into.
    if (m_bReadOnly || Length() == 0 || !::IsClipboardFormatAvailable(CF_TEXT))
        return 0;
    if (!::OpenClipboard(m_hWnd))
        return 0;
    CString text;
    if (HANDLE data = ::GetClipboardData(CF_TEXT); data != nullptr) {
        const auto* source = static_cast<const char*>(::GlobalLock(data));
        if (source != nullptr) {
            // The block need not be terminated: read no further than its size.
            text = CString(source, static_cast<int>(strnlen(source, ::GlobalSize(data))));
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();

    // IsDataValid gets a writable buffer. ReleaseBuffer runs on both paths and recomputes the
    // length from the terminator.
    if (!IsDataValid(text.GetBuffer(text.GetLength()))) {
        text.ReleaseBuffer();
        return 0;
    }
    text.ReleaseBuffer();
    // The snapshot is taken before any change, so undo restores the text as it was before the
    // paste.
    TakeUndoSnapshot();
    m_nUndoGroupKey = 0;
    SetData(text, 0, 0, 0);
    DynMaske();
    m_bModify = 1;
    // The caret goes to the end whatever the selection was before.
    SetCaretAndSelection(Length(), Length(), Length());
    NotifyParent(EN_CHANGE);
    return 1;
}

LRESULT CVelEdit::OnEditCut(WPARAM, LPARAM)
{
    if (m_bReadOnly || !HasSelection())
        return 0;
    // Copies first. Unlike paste, cut takes no undo snapshot here.
    OnEditCopy(0, 0);
    const CString before = m_strData;
    m_nUndoGroupKey = 0;
    DeleteSelection();
    // DynMaske runs only when the data actually changed.
    if (before != m_strData)
        DynMaske();
    m_bModify = 1;
    NotifyParent(EN_CHANGE);
    return 1;
}

LRESULT CVelEdit::OnEditUndo(WPARAM, LPARAM)
{
    if (m_bReadOnly || !CanUndo())
        return 0;
    // Swapping rather than copying means a second undo restores the undone state. The mask is
    // swapped together with the data.
    std::swap(m_strMask, m_strUndoMask);
    std::swap(m_strData, m_strUndoData);
    // However it came (key, menu, message), an undo ends the typing run: the
    // next character starts a new undo step.
    m_nUndoGroupKey = 0;
    m_bModify = 1;
    // The display is rebuilt from the restored data before SelectAll reads Length.
    RefreshDisplay(1);
    SelectAll();
    NotifyParent(EN_CHANGE);
    return 1;
}

LRESULT CVelEdit::OnEditCanUndo(WPARAM, LPARAM)
{
    return CanUndo();
}

LRESULT CVelEdit::OnEditEmptyUndoBuffer(WPARAM, LPARAM)
{
    m_strUndoMask.Empty();
    m_strUndoData.Empty();
    return 0;
}

LRESULT CVelEdit::OnEditReplaceSel(WPARAM, LPARAM lParam)
{
    const char* text = reinterpret_cast<const char*>(lParam);
    if (m_bReadOnly || text == nullptr)
        return 0;
    TakeUndoSnapshot();
    m_nUndoGroupKey = 0;
    DeleteSelection();
    // DeleteSelection has already moved the caret to the start of the former selection.
    int position = m_nCaret;
    for (const char* p = text; *p != 0; ++p) {
        if (!IsInputPos(position))
            position = GetNextDataPos(position);
        char ch = *p;
        // This check comes after the move because GetNextDataPos may return a position outside
        // 0..Length.
        if (position < 0 || position >= Length())
            break;
        // A character rejected by IsCharValid or PushChar does not advance, so the next character
        // tries the same position. For example, in "a1" with 'a' invalid, '1' lands where 'a'
        // would have gone.
        if (IsCharValid(static_cast<UINT>(position), ch, m_strMask) && PushChar(position, ch, 0))
            position = GetNextDataPos(position);
    }
    m_bModify = 1;
    RefreshDisplay(1);
    SetCaretAndSelection(position, position, position);
    NotifyParent(EN_CHANGE);
    // EM_REPLACESEL always returns 0 here.
    return 0;
}

LRESULT CVelEdit::OnClear(WPARAM, LPARAM)
{
    // Unlike paste, clearing takes no undo snapshot.
    if (m_bReadOnly || !HasSelection())
        return 0;
    m_nUndoGroupKey = 0;
    DeleteSelection();
    m_bModify = 1;
    NotifyParent(EN_CHANGE);
    return 0;
}

void CVelEdit::DeleteSelection()
{
    if (!HasSelection())
        return;
    const int start = m_nSelStart;
    // The selected range is pulled out, then the display is rebuilt before the caret is collapsed
    // to the start.
    PullChar(m_nSelEnd, start, 1);
    RefreshDisplay(1);
    SetCaretAndSelection(start, start, start);
}

void CVelEdit::OnDeleteAll()
{
    if (m_bReadOnly)
        return;
    TakeUndoSnapshot();
    m_nUndoGroupKey = 0;
    // Clears all data whether or not a selection exists.
    ClearDataRange(0, Length());
    DynMaske();
    m_bModify = 1;
    RefreshDisplay(1);
    SetCaretAndSelection(0, 0, 0);
    NotifyParent(EN_CHANGE);
}

// ---- The calculator -------------------------------------------------------------

namespace
{
// The first desktop calculator found on the search path (fixed names only).
CString FindCalculator()
{
    // The names are tried in order, and each is searched across the whole PATH before the next. An
    // earlier name anywhere on PATH therefore wins over a later name in an earlier directory.
    static const char* const candidates[] = {"gnome-calculator", "galculator", "xcalc"};
    const char* path = std::getenv("PATH");
    if (path == nullptr)
        return CString();
    for (const char* name : candidates) {
        const char* start = path;
        while (true) {
            const char* end = std::strchr(start, ':');
            std::string directory(start, end != nullptr ? static_cast<size_t>(end - start) : std::strlen(start));
            // Empty PATH entries are skipped rather than read as the current directory.
            if (!directory.empty()) {
                const std::string candidate = directory + "/" + name;
                // access with X_OK checks execute permission for the real user ID.
                if (::access(candidate.c_str(), X_OK) == 0)
                    return CString(candidate);
            }
            if (end == nullptr)
                break;
            start = end + 1;
        }
    }
    return CString();
}

// Starts the program detached, without a shell; the intermediate child is
// reaped at once so no zombie is left behind.
bool StartDetached(const CString& program)
{
    const std::string file(static_cast<const char*>(program));
    // Double fork: the grandchild calls setsid and execv, while the child exits at once so that
    // waitpid returns promptly and the grandchild is reparented. A true result only means the
    // first fork succeeded. If execv fails, the grandchild falls through to _exit(0).
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (::fork() == 0) {
            ::setsid();
            char* const argv[] = {const_cast<char*>(file.c_str()), nullptr};
            ::execv(file.c_str(), argv);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return true;
}
}

void CVelEdit::OnRechner()
{
    // An existing window titled "Rechner" is restored and activated instead of starting another
    // one.
    if (HWND calculator = ::FindWindowA(nullptr, "Rechner"); calculator != nullptr) {
        if (::IsIconic(calculator))
            ::ShowWindow(calculator, SW_RESTORE);
        ::SetForegroundWindow(calculator);
        ::SetActiveWindow(calculator);
        return;
    }
    // If no calculator is found, nothing happens.
    const CString program = FindCalculator();
    if (!program.IsEmpty())
        StartDetached(program);
}

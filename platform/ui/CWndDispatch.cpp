/*
 * Routes each message delivered to a CWnd. AfxCallWndProc records the message as the current one
 * and calls WindowProc. OnWndMsg then sends WM_COMMAND and WM_NOTIFY through OnCommand and
 * OnNotify; for every other message it tries the ON_MESSAGE and ON_REGISTERED_MESSAGE entries
 * along the message-map chain, then four switch helpers that unpack the parameters for the typed
 * handlers. The current message lives in the shared CWndMap singleton, where Default and
 * ReflectLastMsg read it, so each nested call must put the outer message back. Most default
 * handlers pass the message on with Default(); the parent-side ones first offer a control's
 * notification back to that control through ReflectLastMsg, OnChildNotify and ReflectChildNotify.
 */
#include <exception>

#include "platform/core/CException.h"
#include "platform/ui/CScrollBar.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/internal/CWndMap.h"
#include "platform/ui/internal/GfxBridge.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/WindowApi.h"

// CWnd's message dispatch: message maps first, then the typed handlers.
// The order inside OnWndMsg:
//   1. WM_COMMAND / WM_NOTIFY: reflected to the sending control, then the
//      ON_COMMAND / ON_CONTROL / ON_NOTIFY entries.
//   2. ON_MESSAGE / ON_REGISTERED_MESSAGE entries, the class's own first.
//   3. The typed virtual handlers.

namespace vx::ui
{
// Implemented with the application object.
LRESULT HandleWindowProcException(CException* e, const MSG* msg);
// OnNcDestroy calls this before Detach, while the object and its m_hWnd are still intact.
void WindowGoneFromApplication(CWnd* pWnd);
}

// Function-local statics build one map on the first call; pfnGetBaseMap chains it to CCmdTarget's
// map, so a search that starts here continues into the base class.
const AFX_MSGMAP* CWnd::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {AFX_MSGMAP_ENTRY{}};
    static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, &entries[0]};
    return &map;
}

// DispatchMapped starts its search from this virtual, so the most-derived class's table is
// searched before any base table.
const AFX_MSGMAP* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

// Messages nest: a handler that sends another message re-enters here. The saved copy lets the
// outer message become current again afterwards. Example: during WM_PAINT, a
// SendMessage(WM_GETFONT) makes WM_GETFONT current, and the restore at the end puts WM_PAINT back
// for a later Default() or ReflectLastMsg.
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    auto& map = CWndMap::Instance();
    const MSG saved = map.currentMessage;
    map.currentMessage.hwnd = hWnd;
    map.currentMessage.message = nMsg;
    map.currentMessage.wParam = wParam;
    map.currentMessage.lParam = lParam;
    LRESULT result = 0;
    // Only CException pointers are caught. The application-side handler chooses the result
    // returned to the system, and the exception object is freed with Delete only after that call
    // has used it.
    try {
        result = pWnd->WindowProc(nMsg, wParam, lParam);
    } catch (CException* e) {
        result = vx::ui::HandleWindowProcException(e, &map.currentMessage);
        e->Delete();
    }
    // The lookup keeps this step harmless when the entry is already gone.
    if (nMsg == WM_NCDESTROY) {
        // A class that skipped OnNcDestroy still lets go of the window; the
        // object itself may be gone, so only the map entry is touched.
        if (map.LookupPermanent(hWnd) != nullptr)
            map.RemovePermanent(hWnd);
    }
    // The catch does not return, so this restore runs on both the normal path and the exception
    // path.
    map.currentMessage = saved;
    return result;
}

// A key sent to an edit control inside a dialog goes to the edit's object, if it has one, and then
// to the dialog's object. The owner of the dialog is never reached, because the walk ends at the
// first window without WS_CHILD.
BOOL AfxPreTranslateMessage(MSG* pMsg)
{
    // A null message is never taken.
    if (pMsg == nullptr)
        return FALSE;
    // From the message's window up to its top-level window.
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
        // Only permanent objects are asked, so the walk creates no temporary objects. Windows
        // without a permanent object are still passed through on the way to the parent.
        if (CWnd* pWnd = CWnd::FromHandlePermanent(hWnd)) {
            if (pWnd->PreTranslateMessage(pMsg))
                return TRUE;
        }
        // This test comes after PreTranslateMessage, so the top-level window itself still gets its
        // turn.
        if (!(::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
            break;
    }
    return FALSE;
}

// Entries in a derived class's map hide its base's entries for the same message, because derived
// maps are searched first; the first match wins and its return value becomes the result. A
// registered entry matches only through a non-null pointer to a non-zero id, so an entry whose id
// is still zero matches nothing.
BOOL CWnd::DispatchMapped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        // Each table ends at an End entry; the inner loop relies on that terminator.
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->kind != VxMsgKind::End; ++entry) {
            const bool matches = (entry->kind == VxMsgKind::Message && entry->nMessage == message)
                              || (entry->kind == VxMsgKind::RegisteredMessage && entry->pRegisteredMessage != nullptr
                                  && *entry->pRegisteredMessage != 0 && *entry->pRegisteredMessage == message);
            if (matches) {
                *pResult = entry->pfn(this, wParam, lParam, 0);
                return TRUE;
            }
        }
    }
    return FALSE;
}

// Returns whether anything handled the message. When it returns FALSE, pResult is left as it was
// and WindowProc falls back to DefWindowProc. pResult may be null.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        // A command that nothing handled returns FALSE, so the default procedure still sees it; a
        // handled command answers 1.
        if (!OnCommand(wParam, lParam))
            return FALSE;
        if (pResult != nullptr)
            *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // A notification with no header or no sending window is left to the default procedure.
        if (header == nullptr || header->hwndFrom == nullptr || !OnNotify(wParam, lParam, &result))
            return FALSE;
        if (pResult != nullptr)
            *pResult = result;
        return TRUE;
    }
    // The maps come first, so an ON_MESSAGE entry for, say, WM_PAINT wins over an OnPaint
    // override.
    BOOL handled = DispatchMapped(message, wParam, lParam, &result);
    if (!handled)
        handled = DispatchTyped(message, wParam, lParam, &result);
    if (handled && pResult != nullptr)
        *pResult = result;
    return handled;
}

// Stops at the first helper that recognizes the message. DispatchMouse writes 0 into the result
// even when it declines; OnWndMsg copies the result out only for handled messages.
BOOL CWnd::DispatchTyped(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return DispatchFrame(message, wParam, lParam, pResult) || DispatchKeys(message, wParam, lParam, pResult)
        || DispatchMouse(message, wParam, lParam, pResult) || DispatchChildColour(message, wParam, lParam, pResult);
}

// Unpacks wParam and lParam into each handler's typed arguments and picks the value returned to
// the system. Handlers that return a value pass it through, void handlers give 0, and WM_SIZING
// gives TRUE.
BOOL CWnd::DispatchFrame(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT& r = *pResult;
    switch (message) {
    case WM_CREATE: r = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); return TRUE;
    case WM_NCCREATE: r = OnNcCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); return TRUE;
    case WM_DESTROY: OnDestroy(); r = 0; return TRUE;
    case WM_NCDESTROY: OnNcDestroy(); r = 0; return TRUE;   // `this` may be gone now
    case WM_CLOSE: OnClose(); r = 0; return TRUE;
    case WM_PAINT: OnPaint(); r = 0; return TRUE;
    case WM_ERASEBKGND: r = OnEraseBkgnd(vx::ui::DCObject(reinterpret_cast<HDC>(wParam))); return TRUE;
    case WM_NCPAINT: OnNcPaint(); r = 0; return TRUE;
    case WM_NCCALCSIZE: OnNcCalcSize(static_cast<BOOL>(wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)); r = 0; return TRUE;
    // GET_X_LPARAM sign-extends, so screen points left of or above the primary monitor stay
    // negative: a low word of 0xFFF6 gives x = -10.
    case WM_NCHITTEST: r = OnNcHitTest(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); return TRUE;
    // Sizes are unsigned words: lParam 0x012C00C8 gives cx 200 and cy 300.
    case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); r = 0; return TRUE;
    case WM_SIZING: OnSizing(static_cast<UINT>(wParam), reinterpret_cast<LPRECT>(lParam)); r = TRUE; return TRUE;
    case WM_MOVE: OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); r = 0; return TRUE;
    case WM_WINDOWPOSCHANGING: OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)); r = 0; return TRUE;
    case WM_WINDOWPOSCHANGED: OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam)); r = 0; return TRUE;
    case WM_GETMINMAXINFO: OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); r = 0; return TRUE;
    case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); r = 0; return TRUE;
    case WM_ENABLE: OnEnable(static_cast<BOOL>(wParam)); r = 0; return TRUE;
    case WM_STYLECHANGING: OnStyleChanging(static_cast<int>(wParam), reinterpret_cast<LPSTYLESTRUCT>(lParam)); r = 0; return TRUE;
    case WM_STYLECHANGED: OnStyleChanged(static_cast<int>(wParam), reinterpret_cast<LPSTYLESTRUCT>(lParam)); r = 0; return TRUE;
    case WM_SETTINGCHANGE: OnSettingChange(static_cast<UINT>(wParam), reinterpret_cast<LPCSTR>(lParam)); r = 0; return TRUE;
    case WM_SYSCOLORCHANGE: OnSysColorChange(); r = 0; return TRUE;
    case WM_CANCELMODE: OnCancelMode(); r = 0; return TRUE;
    case WM_ACTIVATE:
        // lParam is the other window and may be null or belong to another thread; FromHandle gives
        // its permanent object, a temporary one, or null. HIWORD(wParam) is the minimized flag.
        OnActivate(LOWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
        r = 0;
        return TRUE;
    case WM_NCACTIVATE: r = OnNcActivate(static_cast<BOOL>(wParam)); return TRUE;
    case WM_SETFOCUS: OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam))); r = 0; return TRUE;
    case WM_KILLFOCUS: OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam))); r = 0; return TRUE;
    case WM_TIMER: OnTimer(static_cast<UINT_PTR>(wParam)); r = 0; return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        // lParam is zero for a window's own scroll bar, so the handler gets a null bar. For a
        // scroll-bar control, its object is used when it is a CScrollBar; otherwise a CScrollBar
        // wrapping the same handle is made, so the handler still receives that type.
        CScrollBar* bar = nullptr;
        if (lParam != 0) {
            CWnd* control = FromHandle(reinterpret_cast<HWND>(lParam));
            bar = dynamic_cast<CScrollBar*>(control);
            if (bar == nullptr && control != nullptr) {
                auto wrapper = std::make_unique<CScrollBar>();
                wrapper->m_hWnd = control->m_hWnd;
                wrapper->m_bTemporary = true;
                // AddTemporary takes ownership of the wrapper.
                bar = static_cast<CScrollBar*>(CWndMap::Instance().AddTemporary(nullptr, std::move(wrapper)));
            }
        }
        // The thumb position arrives in HIWORD(wParam), so only 16 bits of it reach the handler.
        if (message == WM_HSCROLL)
            OnHScroll(LOWORD(wParam), HIWORD(wParam), bar);
        else
            OnVScroll(LOWORD(wParam), HIWORD(wParam), bar);
        r = 0;
        return TRUE;
    }
    case WM_SETFONT: r = OnSetFont(wParam, lParam); return TRUE;
    case WM_GETFONT: r = OnGetFont(wParam, lParam); return TRUE;
    case WM_CONTEXTMENU:
        OnContextMenu(FromHandle(reinterpret_cast<HWND>(wParam)), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        r = 0;
        return TRUE;
    case WM_CAPTURECHANGED: OnCaptureChanged(FromHandle(reinterpret_cast<HWND>(lParam))); r = 0; return TRUE;
    // LOWORD(wParam) is the child event (such as WM_CREATE or WM_LBUTTONDOWN); lParam's meaning
    // depends on that event.
    case WM_PARENTNOTIFY: OnParentNotify(LOWORD(wParam), lParam); r = 0; return TRUE;
    default:
        return FALSE;
    }
}

// lParam's low word is the repeat count and its high word holds the key flags (scan code,
// extended, previous state). Every key handler answers 0, except WM_GETDLGCODE, whose handler's
// value becomes the result.
BOOL CWnd::DispatchKeys(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const UINT key = static_cast<UINT>(wParam);
    const UINT repeat = LOWORD(lParam);
    const UINT flags = HIWORD(lParam);
    switch (message) {
    case WM_KEYDOWN: OnKeyDown(key, repeat, flags); break;
    case WM_KEYUP: OnKeyUp(key, repeat, flags); break;
    case WM_CHAR: OnChar(key, repeat, flags); break;
    case WM_SYSKEYDOWN: OnSysKeyDown(key, repeat, flags); break;
    case WM_SYSKEYUP: OnSysKeyUp(key, repeat, flags); break;
    case WM_SYSCHAR: OnSysChar(key, repeat, flags); break;
    case WM_GETDLGCODE: *pResult = OnGetDlgCode(); return TRUE;
    default: return FALSE;
    }
    *pResult = 0;
    return TRUE;
}

// The point is decoded once for all cases. WM_MOUSEACTIVATE and WM_SETCURSOR re-split lParam into
// a hit-test code and a mouse message. For the non-client messages, wParam is the hit-test code
// and is passed on as flags.
BOOL CWnd::DispatchMouse(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const UINT flags = static_cast<UINT>(wParam);
    LRESULT& r = *pResult;
    r = 0;
    switch (message) {
    case WM_MOUSEMOVE: OnMouseMove(flags, point); return TRUE;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, point); return TRUE;
    case WM_LBUTTONUP: OnLButtonUp(flags, point); return TRUE;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, point); return TRUE;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, point); return TRUE;
    case WM_RBUTTONUP: OnRButtonUp(flags, point); return TRUE;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(flags, point); return TRUE;
    case WM_MBUTTONDOWN: OnMButtonDown(flags, point); return TRUE;
    case WM_MBUTTONUP: OnMButtonUp(flags, point); return TRUE;
    case WM_MOUSEWHEEL:
        // The cast to short keeps the delta's sign: HIWORD 0xFF88 becomes -120, one notch toward
        // the user.
        r = OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), point);
        return TRUE;
    case WM_MOUSELEAVE: OnMouseLeave(); return TRUE;
    case WM_MOUSEHOVER: OnMouseHover(flags, point); return TRUE;
    case WM_MOUSEACTIVATE:
        r = OnMouseActivate(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_SETCURSOR:
        r = OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_NCMOUSEMOVE: OnNcMouseMove(flags, point); return TRUE;
    case WM_NCMOUSELEAVE: OnNcMouseLeave(); return TRUE;
    case WM_NCMOUSEHOVER: OnNcMouseHover(flags, point); return TRUE;
    case WM_NCLBUTTONDOWN: OnNcLButtonDown(flags, point); return TRUE;
    case WM_NCLBUTTONUP: OnNcLButtonUp(flags, point); return TRUE;
    case WM_NCLBUTTONDBLCLK: OnNcLButtonDblClk(flags, point); return TRUE;
    case WM_NCRBUTTONDOWN: OnNcRButtonDown(flags, point); return TRUE;
    default: return FALSE;
    }
}

// message - WM_CTLCOLORMSGBOX turns the seven consecutive WM_CTLCOLOR* ids into the CTLCOLOR_*
// index: WM_CTLCOLOREDIT gives 1 and WM_CTLCOLORSTATIC gives 6.
BOOL CWnd::DispatchChildColour(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        *pResult = reinterpret_cast<LRESULT>(OnCtlColor(vx::ui::DCObject(reinterpret_cast<HDC>(wParam)),
                                                        FromHandle(reinterpret_cast<HWND>(lParam)),
                                                        message - WM_CTLCOLORMSGBOX));
        return TRUE;
    // All three owner-draw messages answer TRUE, whatever the handler did.
    case WM_DRAWITEM:
        OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    case WM_MEASUREITEM:
        OnMeasureItem(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    case WM_DELETEITEM:
        OnDeleteItem(static_cast<int>(wParam), reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        *pResult = TRUE;
        return TRUE;
    default:
        return FALSE;
    }
}

// ---- Commands, notifications and reflection --------------------------------------------

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    // Reflection reaches only a child with a permanent object. The child receives the current
    // message unchanged, so this must be called while the parent is still handling that message.
    CWnd* child = FromHandlePermanent(hWndChild);
    if (child == nullptr)
        return FALSE;
    const MSG& msg = CWndMap::Instance().currentMessage;
    return child->OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

// wParam packs the id in its low word and the notification code in its high word; lParam is the
// control, or null for menus and accelerators. Example: EN_CHANGE from edit 1002 reaches
// OnCmdMsg(1002, EN_CHANGE) if the edit declines. A menu or accelerator command passes code 0, so
// an accelerator's high word of 1 is dropped.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control != nullptr) {
        if (ReflectLastMsg(control))
            return TRUE;   // the control handled its own notification
        if (id == 0)
            return FALSE;
    }
    return OnCmdMsg(id, control != nullptr ? code : 0, nullptr, nullptr);
}

// OnCmdMsg gets the code in the low word and WM_NOTIFY in the high word, so a negative code is
// truncated: NM_CLICK (-2) becomes 0xFFFE. AFX_NOTIFY hands pResult and the header to the entry.
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr)
        return FALSE;
    if (ReflectLastMsg(header->hwndFrom, pResult))
        return TRUE;
    AFX_NOTIFY notify{pResult, header};
    return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(MAKELONG(header->code, WM_NOTIFY)), &notify,
                    nullptr);
}

// Runs on the child. If an override returns FALSE, ReflectLastMsg fails and the parent goes on
// with its own handling.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Looks the message up again under a code offset by WM_REFLECT_BASE, so only the child's
// reflection entries match. Example: EN_CHANGE becomes OnCmdMsg(0, MAKELONG(EN_CHANGE,
// WM_REFLECT_BASE + WM_COMMAND)).
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_COMMAND: {
        const int code = HIWORD(wParam);
        if (OnCmdMsg(0, static_cast<int>(MAKELONG(code, WM_REFLECT_BASE + WM_COMMAND)), nullptr, nullptr)) {
            if (pResult != nullptr)
                *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header == nullptr)
            return FALSE;
        AFX_NOTIFY notify{pResult, header};
        return OnCmdMsg(0, static_cast<int>(MAKELONG(header->code, WM_REFLECT_BASE + WM_NOTIFY)), &notify, nullptr);
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        // A null brush breaks out of the switch to the map lookup below, so a WM_REFLECT_BASE
        // entry for the colour message can still answer.
        HBRUSH brush = CtlColor(vx::ui::DCObject(reinterpret_cast<HDC>(wParam)), message - WM_CTLCOLORMSGBOX);
        if (brush == nullptr)
            break;
        if (pResult != nullptr)
            *pResult = reinterpret_cast<LRESULT>(brush);
        return TRUE;
    }
    default:
        break;
    }
    // Anything else reflects through an ON_MESSAGE(WM_REFLECT_BASE + msg) entry.
    LRESULT result = 0;
    // The bound stops an id that is already reflected from being offset a second time.
    if (message < WM_REFLECT_BASE && DispatchMapped(WM_REFLECT_BASE + message, wParam, lParam, &result)) {
        if (pResult != nullptr)
            *pResult = result;
        return TRUE;
    }
    return FALSE;
}

// ---- Typed handlers: the defaults ---------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// A FALSE result ends the window's creation, so overrides should return the base value unless they
// mean to refuse.
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) { return static_cast<BOOL>(Default()); }
void CWnd::OnDestroy() { Default(); }

// The order matters. The default procedure sees WM_NCDESTROY while the window is still attached.
// The application is told before m_hWnd is cleared. Detach releases the handle, and PostNcDestroy
// comes last because it may delete this.
void CWnd::OnNcDestroy()
{
    Default();
    vx::ui::WindowGoneFromApplication(this);
    Detach();
    // The last call: a self-deleting object deletes itself here.
    PostNcDestroy();
}

void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnNcPaint() { Default(); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSizing(UINT, LPRECT) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnStyleChanging(int, LPSTYLESTRUCT) { Default(); }
void CWnd::OnStyleChanged(int, LPSTYLESTRUCT) { Default(); }
void CWnd::OnSettingChange(UINT, LPCSTR) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
// Returns the default procedure's answer about which keys the control wants.
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnMouseHover(UINT, CPoint) { Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseLeave() { Default(); }
void CWnd::OnNcMouseHover(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return static_cast<BOOL>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }

// Reflection needs the scroll bar's permanent object; when there is none, or the bar declines, the
// message goes to Default.
void CWnd::OnHScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    // A scroll-bar control hears its own notification first.
    if (pScrollBar != nullptr && ReflectLastMsg(pScrollBar->GetSafeHwnd()))
        return;
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    if (pScrollBar != nullptr && ReflectLastMsg(pScrollBar->GetSafeHwnd()))
        return;
    Default();
}

LRESULT CWnd::OnSetFont(WPARAM, LPARAM) { return Default(); }
LRESULT CWnd::OnGetFont(WPARAM, LPARAM) { return Default(); }

// Returns the child's reflected brush, from CtlColor or a reflect entry, when the child answers;
// otherwise the default procedure's brush. pWnd is null when lParam names no window FromHandle can
// map.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT)
{
    LRESULT result = 0;
    if (pWnd != nullptr && ReflectLastMsg(pWnd->GetSafeHwnd(), &result))
        return reinterpret_cast<HBRUSH>(result);
    return reinterpret_cast<HBRUSH>(Default());
}

// Returning null makes ReflectChildNotify try the message map before giving up.
HBRUSH CWnd::CtlColor(CDC*, UINT)
{
    return nullptr;
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct != nullptr && ReflectLastMsg(lpDrawItemStruct->hwndItem))
        return;
    Default();
}

// MEASUREITEMSTRUCT carries no window handle, so the control is found by id among this window's
// children; id 0 goes straight to Default.
void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT)
{
    if (nIDCtl != 0) {
        if (HWND control = ::GetDlgItem(m_hWnd, nIDCtl); control != nullptr && ReflectLastMsg(control))
            return;
    }
    Default();
}

// The struct's hwndItem names the control whose item is being removed, and that control is asked
// first.
void CWnd::OnDeleteItem(int, LPDELETEITEMSTRUCT lpDeleteItemStruct)
{
    if (lpDeleteItemStruct != nullptr && ReflectLastMsg(lpDeleteItemStruct->hwndItem))
        return;
    Default();
}

// Empty defaults that owner-draw controls override.
void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}
void CWnd::MeasureItem(LPMEASUREITEMSTRUCT) {}
void CWnd::OnParentNotify(UINT, LPARAM) { Default(); }

// ---- Data exchange ------------------------------------------------------------------------

void CWnd::DoDataExchange(CDataExchange*)
{
}

// Returns TRUE for any resource name and reads nothing.
BOOL CWnd::ExecuteDlgInit(LPCSTR)
{
    return TRUE;
}

/*
 * Ties CWnd objects to window handles and passes most window operations straight to the window API
 * on m_hWnd. A process-wide CWndMap holds two tables. Permanent objects are joined by Attach,
 * CreateEx or subclassing, and AfxWndProc routes their messages. Temporary wrappers are made on
 * demand by FromHandle and kept by the map until DeleteTempMap clears them. CreateEx parks the
 * object in the map's pendingCreate slot, and the creation hook attaches it and installs
 * AfxWndProc, keeping the previous window procedure in m_pfnSuper for DefWindowProc to fall back
 * on. The relation and state getters return objects through WindowOrNull, so their pointers may be
 * temporary wrappers that must not be kept past DeleteTempMap.
 */
#include "platform/core/MisuseReport.h"
#include "platform/ui/CWnd.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sys/MessageBox.h"
#include "platform/ui/CScrollBar.h"
#include "platform/ui/internal/CWndMap.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/ScrollApi.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/WindowClassTable.h"
#include "platform/ui/internal/WindowSystem.h"
#include "platform/ui/DialogApi.h"
#include "platform/ui/internal/GfxBridge.h"
#include "platform/ui/internal/NullObject.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace
{
// The creation hook: the object waiting in CWndMap joins the new window
// before the window sees its first message.
void AttachPendingObject(HWND hWnd, const CREATESTRUCTA*)
{
    auto& map = CWndMap::Instance();
    // pendingCreate is filled by AfxHookWindowCreate just before CreateWindowExA; an empty slot
    // means no object was parked, so the window is left without one.
    CWnd* pWnd = map.pendingCreate;
    if (pWnd == nullptr)
        return;
    // Clearing the slot first lets only this one window take the object, even if creating it makes
    // further windows; the empty slot is also how AfxUnhookWindowCreate tells CreateEx that the
    // hook ran.
    map.pendingCreate = nullptr;
    pWnd->Attach(hWnd);
    pWnd->PreSubclassWindow();
    // The returned procedure is the one the window had, and it is kept as the super procedure so
    // DefWindowProc can hand unhandled messages to it; it is not kept when it already is
    // AfxWndProc, and a super procedure set earlier (for instance in PreSubclassWindow) is not
    // overwritten.
    auto oldProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    if (oldProc != &AfxWndProc) {
        WNDPROC* super = pWnd->GetSuperWndProcAddr();
        if (*super == nullptr)
            *super = oldProc;
    }
}

// The class is registered on first use and its name is cached in the static; the class has double
// clicks and the arrow cursor, with no brush or icon.
const char* DefaultClassName()
{
    static const char* name = nullptr;
    if (name == nullptr)
        name = AfxRegisterWndClass(CS_DBLCLKS, LoadCursorA(nullptr, IDC_ARROW), nullptr, nullptr);
    return name;
}

// A null handle gives null; otherwise FromHandle decides, which also gives null for a handle that
// is no longer a window and may hand back a temporary wrapper.
CWnd* WindowOrNull(HWND hWnd)
{
    return hWnd ? CWnd::FromHandle(hWnd) : nullptr;
}
}

// ---- Objects and handles ---------------------------------------------------------

const CWnd CWnd::wndTop(HWND_TOP);
// The z-order placeholder objects hold the special insert-after handles, whose values lie in
// -3..1; the destructor skips such handles, and SetWindowPos passes them on unchanged.
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

// Only stores the handle: nothing enters the map, so the object is not permanent and gets no
// messages until Attach.
CWnd::CWnd(HWND hWnd)
{
    m_hWnd = hWnd;
}

CWnd::~CWnd()
{
    const auto value = reinterpret_cast<std::intptr_t>(m_hWnd);
    // Placeholder handles and temporary wrappers have no permanent entry to remove, so destruction
    // does nothing for them.
    if (m_hWnd == nullptr || m_bTemporary || (value >= -3 && value <= 1))
        return;
    auto& map = CWndMap::Instance();
    // Only the object the map holds for this handle unregisters; another object holding the same
    // handle, such as a stack wrapper, leaves the entry alone.
    if (map.LookupPermanent(m_hWnd) == this) {
        if (::IsWindow(m_hWnd)) {
            // The object goes before its window: the window goes too, without
            // coming back to this half-destroyed object.
            vx::ReportMisuse("vxhost: a window object was deleted while its window still existed");
            HWND hWnd = m_hWnd;
            // With the entry gone AfxWndProc finds no object, and the restored previous procedure
            // (or DefWindowProcA when none was saved) takes the messages DestroyWindow sends, such
            // as WM_DESTROY.
            map.RemovePermanent(hWnd);
            if (m_pfnSuper != nullptr)
                SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
            else
                SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefWindowProcA));
            m_hWnd = nullptr;
            ::DestroyWindow(hWnd);
        } else {
            // The window is already gone, so only the stale map entry is dropped.
            map.RemovePermanent(m_hWnd);
        }
    }
}

HWND CWnd::GetSafeHwnd() const noexcept
{
    // Gives null for whatever IsNullObject flags, so callers can take the handle of such an object
    // without reading its field.
    return vx::ui::IsNullObject(this) ? nullptr : m_hWnd;
}

// Looks only in the permanent table and never makes a wrapper, so a live window with no attached
// object gives null.
CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    return CWndMap::Instance().LookupPermanent(hWnd);
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    // The lookup order is: the permanent object, then an existing temporary wrapper, then a new
    // wrapper; null or dead handles give null before any lookup.
    if (hWnd == nullptr || !::IsWindow(hWnd))
        return nullptr;
    auto& map = CWndMap::Instance();
    if (CWnd* permanent = map.LookupPermanent(hWnd))
        return permanent;
    if (CWnd* temporary = map.LookupTemporary(hWnd))
        return temporary;
    // The class name picks the wrapper type, so scroll bars get a CScrollBar; a name longer than
    // 31 characters is cut to fit the buffer, and the cut name is what Fold sees.
    char className[32] = {};
    ::GetClassNameA(hWnd, className, sizeof className);
    std::unique_ptr<CWnd> wrapper = vx::ui::WindowClassTable::Fold(className) == "scrollbar"
        ? std::unique_ptr<CWnd>(new CScrollBar)
        : std::make_unique<CWnd>();
    wrapper->m_hWnd = hWnd;
    // The flag makes the destructor skip the permanent-table work; the map owns the wrapper, so
    // the returned pointer lives only until DeleteTempMap.
    wrapper->m_bTemporary = true;
    return map.AddTemporary(hWnd, std::move(wrapper));
}

void PASCAL CWnd::DeleteTempMap()
{
    // Any pointer returned by FromHandle or by the relation getters must not be used after this.
    CWndMap::Instance().DeleteTemporaries();
}

BOOL CWnd::Attach(HWND hWndNew)
{
    // Fails on a null or dead handle, when this object already holds a handle, or when the window
    // already has a permanent object. On success the object is registered, but the window
    // procedure is not changed here; SubclassWindow and the creation hook do that.
    if (hWndNew == nullptr || m_hWnd != nullptr || !::IsWindow(hWndNew))
        return FALSE;
    auto& map = CWndMap::Instance();
    if (map.LookupPermanent(hWndNew) != nullptr)
        return FALSE;   // a window has one object
    m_hWnd = hWndNew;
    map.SetPermanent(hWndNew, this);
    return TRUE;
}

HWND CWnd::Detach()
{
    // Returns the held handle and clears it. The permanent entry is removed only if it points at
    // this object, so detaching a wrapper that shares the handle leaves the real owner registered;
    // the window itself is untouched.
    HWND hWnd = m_hWnd;
    if (hWnd != nullptr) {
        auto& map = CWndMap::Instance();
        if (map.LookupPermanent(hWnd) == this)
            map.RemovePermanent(hWnd);
    }
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // Attach comes first, so AfxWndProc finds the object as soon as the new procedure is in, and
    // PreSubclassWindow runs before any message is routed to the object.
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    auto oldProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // A null previous procedure is taken as a failed swap, and the attach is undone.
    if (oldProc == nullptr) {
        Detach();
        return FALSE;
    }
    if (oldProc != &AfxWndProc) {
        WNDPROC* super = GetSuperWndProcAddr();
        if (*super == nullptr)
            *super = oldProc;
    }
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    // Fails when the parent is null or has no child with that id; otherwise it subclasses that
    // child.
    HWND parent = CWnd::SafeHwnd(pParent);
    if (parent == nullptr)
        return FALSE;
    HWND item = ::GetDlgItem(parent, static_cast<int>(nID));
    if (item == nullptr)
        return FALSE;
    return SubclassWindow(item);
}

HWND CWnd::UnsubclassWindow()
{
    if (m_hWnd == nullptr)
        return nullptr;
    // Puts back the saved procedure and clears the slot so a later subclass records afresh; with
    // nothing saved the window keeps AfxWndProc, which sends to DefWindowProcA once Detach has
    // removed the object.
    WNDPROC* super = GetSuperWndProcAddr();
    if (*super != nullptr) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*super));
        *super = nullptr;
    }
    return Detach();
}

WNDPROC* CWnd::GetSuperWndProcAddr()
{
    // The slot for the previous window procedure; saving, restoring and DefWindowProc go through
    // this address, while the destructor reads m_pfnSuper directly.
    return &m_pfnSuper;
}

// ---- Creation --------------------------------------------------------------------

void AfxHookWindowCreate(CWnd* pWnd)
{
    // The hook is registered with the window system once per process; after that each call only
    // parks the object, and only one can wait, so a second call before a window appears replaces
    // the first.
    static bool installed = false;
    if (!installed) {
        vx::ui::SetCreateHook(&AttachPendingObject);
        installed = true;
    }
    CWndMap::Instance().pendingCreate = pWnd;
}

BOOL AfxUnhookWindowCreate()
{
    // TRUE when the hook took the object, FALSE when it was still waiting, meaning no window
    // joined it; the slot is empty afterwards either way.
    auto& map = CWndMap::Instance();
    if (map.pendingCreate != nullptr) {
        map.pendingCreate = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Only fills in the default class when none was given; a derived version that returns FALSE
    // makes CreateEx give up.
    if (cs.lpszClass == nullptr)
        cs.lpszClass = DefaultClassName();
    return TRUE;
}

// Runs after the object is attached and before its window procedure is replaced, both from
// SubclassWindow and from the creation hook.
void CWnd::PreSubclassWindow()
{
}

// CreateEx calls this when PreCreateWindow refuses or the hook never ran, so a derived version
// must expect it on those paths too.
void CWnd::PostNcDestroy()
{
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // A held handle fails creation at once, without PostNcDestroy.
    if (m_hWnd != nullptr)
        return FALSE;   // one window per object
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    // hInstance is always passed as null.
    cs.hInstance = nullptr;
    cs.lpCreateParams = lpParam;
    // PreCreateWindow may change any field, including the class, and the window is made from the
    // struct as it leaves it.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // Parking happens right before the call, so the first window created during it takes this
    // object.
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                  cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();   // the window never came: a self-deleting object goes now
    // Success is judged by the handle alone.
    return hWnd != nullptr ? TRUE : FALSE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // The rect becomes position plus size: {10, 20, 110, 70} gives x 10, y 20, width 100, height
    // 50; the control id travels in the menu parameter.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, CWnd::SafeHwnd(pParentWnd),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

// Create makes child windows: WS_POPUP is cleared and WS_CHILD set, so WS_POPUP|WS_VISIBLE becomes
// WS_CHILD|WS_VISIBLE; pContext becomes the creation parameter.
BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, void* pContext)
{
    // Create makes child windows.
    return CreateEx(0, lpszClassName, lpszWindowName, (dwStyle & ~WS_POPUP) | WS_CHILD, rect, pParentWnd, nID,
                    pContext);
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    HWND hWnd = m_hWnd;
    // Whether this object is the permanent one is read before the call, since destroying the
    // window sends it messages.
    const bool permanent = CWndMap::Instance().LookupPermanent(hWnd) == this;
    const BOOL result = ::DestroyWindow(hWnd);
    // A temporary object lets go of the handle it wrapped.
    if (!permanent && m_hWnd == hWnd)
        m_hWnd = nullptr;
    return result;
}

// ---- Messages --------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // These helpers pass m_hWnd to the API as it is, with no check, so a null or dead handle goes
    // straight through.
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::SendNotifyMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendNotifyMessageA(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm) const
{
    // Children are collected first so handlers that make or destroy windows don't disturb the
    // walk; each is checked again with IsWindow before use.
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    for (HWND child : children) {
        if (!::IsWindow(child))
            continue;
        // With bOnlyPerm only windows with a permanent object get the message, through
        // AfxCallWndProc on that object directly; the rest are skipped.
        if (bOnlyPerm) {
            if (CWnd* pWnd = FromHandlePermanent(child))
                AfxCallWndProc(pWnd, child, message, wParam, lParam);
        } else {
            ::SendMessageA(child, message, wParam, lParam);
        }
        if (bDeep && ::IsWindow(child)) {
            // The recursion uses a stack wrapper marked temporary, and its handle is cleared
            // before it goes out of scope, so its destructor does nothing and no map entry is
            // made.
            CWnd wrapper(child);
            wrapper.m_bTemporary = true;
            wrapper.SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
            wrapper.m_hWnd = nullptr;
        }
    }
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

const MSG* PASCAL CWnd::GetCurrentMessage()
{
    // Points into a single process-wide slot, so the pointer stays the same while what it shows
    // changes with the slot.
    return &CWndMap::Instance().currentMessage;
}

LRESULT CWnd::Default()
{
    // Replays the message in that slot through DefWindowProc, so it only makes sense inside a
    // handler for that message.
    const MSG& msg = CWndMap::Instance().currentMessage;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Hands over to the saved previous procedure unless there is none or it is AfxWndProc itself,
    // which would loop the message back into this code; otherwise DefWindowProcA.
    WNDPROC* super = GetSuperWndProcAddr();
    if (*super != nullptr && *super != &AfxWndProc)
        return ::CallWindowProcA(*super, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // OnWndMsg writes the result when it handles the message; an unhandled message takes its
    // result from DefWindowProc.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    // Windows with no permanent object, or whose object now holds another handle, get
    // DefWindowProcA directly, skipping any saved procedure.
    if (pWnd == nullptr || pWnd->m_hWnd != hWnd)
        return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

// ---- Styles, ids, text -------------------------------------------------------------

DWORD CWnd::GetStyle() const
{
    return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const
{
    return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE));
}

namespace
{
BOOL ModifyStyleBits(HWND hWnd, int index, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    // A dead window, or bits that would not change, give FALSE with no frame update. Example:
    // style 0x5, remove 0x1, add 0x8 gives (0x5 & ~0x1) | 0x8 = 0xC. nFlags of 0 skips
    // SetWindowPos; any other flags are added to a call that keeps size, position, z-order and
    // activation.
    if (!::IsWindow(hWnd))
        return FALSE;
    const DWORD style = static_cast<DWORD>(::GetWindowLongA(hWnd, index));
    const DWORD newStyle = (style & ~dwRemove) | dwAdd;
    if (style == newStyle)
        return FALSE;
    ::SetWindowLongA(hWnd, index, static_cast<LONG>(newStyle));
    if (nFlags != 0)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}
}

BOOL PASCAL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    // The static forms work on any handle; the member forms pass m_hWnd.
    return ModifyStyleBits(hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL PASCAL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleBits(hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags);
}

int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}

int CWnd::SetDlgCtrlID(int nID)
{
    // Returns the previous id.
    return static_cast<int>(::SetWindowLongA(m_hWnd, GWL_ID, nID));
}

void CWnd::SetWindowText(LPCSTR lpszString)
{
    ::SetWindowTextA(m_hWnd, lpszString);
}

int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const
{
    // The buffer is sized from the length plus the terminator, and the string is built from the
    // count actually copied, so text that shrinks between the two calls still gives the right
    // length, while text that grows is cut.
    const int length = ::GetWindowTextLengthA(m_hWnd);
    std::string buffer(static_cast<std::size_t>(length) + 1, '\0');
    const int copied = ::GetWindowTextA(m_hWnd, buffer.data(), length + 1);
    rString = CString(buffer.data(), copied);
}

int CWnd::GetWindowTextLength() const
{
    return ::GetWindowTextLengthA(m_hWnd);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    ::SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(vx::ui::FontHandle(pFont)), bRedraw);
}

CFont* CWnd::GetFont() const
{
    auto font = reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
    return vx::ui::FontObject(font);
}

// ---- Relations ---------------------------------------------------------------------

CWnd* CWnd::GetParent() const
{
    return WindowOrNull(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    return WindowOrNull(::SetParent(m_hWnd, CWnd::SafeHwnd(pWndNewParent)));
}

CWnd* CWnd::GetOwner() const
{
    // The owner of a child window is its parent; a top-level window's is its owner.
    return WindowOrNull((GetStyle() & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER));
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    ::SetWindowLongPtrA(m_hWnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(CWnd::SafeHwnd(pOwnerWnd)));
}

CWnd* CWnd::GetTopLevelParent() const
{
    // The IsWindow check makes a dead handle give null here and in GetTopLevelOwner, before
    // GetAncestor sees it.
    if (!::IsWindow(m_hWnd))
        return nullptr;
    return WindowOrNull(::GetAncestor(m_hWnd, GA_ROOT));
}

CWnd* CWnd::GetTopLevelOwner() const
{
    if (!::IsWindow(m_hWnd))
        return nullptr;
    return WindowOrNull(::GetAncestor(m_hWnd, GA_ROOTOWNER));
}

CWnd* CWnd::GetParentOwner() const
{
    HWND hWnd = m_hWnd;
    // Climbs while the window has WS_CHILD and returns the first one without it, which is this
    // window when it isn't a child; a chain that runs out of parents gives null.
    while (hWnd != nullptr && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    return WindowOrNull(hWnd);
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    return WindowOrNull(::GetWindow(m_hWnd, nCmd));
}

CWnd* CWnd::GetTopWindow() const
{
    return WindowOrNull(::GetTopWindow(m_hWnd));
}

CWnd* CWnd::GetNextWindow(UINT nFlag) const
{
    return WindowOrNull(::GetNextWindow(m_hWnd, nFlag));
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return WindowOrNull(::GetDlgItem(m_hWnd, nID));
}

void CWnd::GetDlgItem(int nID, HWND* phWnd) const
{
    // Gives the raw handle without making a wrapper; a null out pointer is ignored.
    if (phWnd != nullptr)
        *phWnd = ::GetDlgItem(m_hWnd, nID);
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    return ::IsChild(m_hWnd, CWnd::SafeHwnd(pWnd));
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const
{
    return WindowOrNull(::ChildWindowFromPoint(m_hWnd, point));
}

CWnd* CWnd::ChildWindowFromPoint(POINT point, UINT nFlags) const
{
    return WindowOrNull(::ChildWindowFromPointEx(m_hWnd, point, nFlags));
}

CWnd* PASCAL CWnd::WindowFromPoint(POINT point)
{
    return WindowOrNull(::WindowFromPoint(point));
}

CWnd* PASCAL CWnd::GetDesktopWindow()
{
    return WindowOrNull(::GetDesktopWindow());
}

CWnd* PASCAL CWnd::FindWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName)
{
    return WindowOrNull(::FindWindowA(lpszClassName, lpszWindowName));
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return WindowOrNull(::GetNextDlgTabItem(m_hWnd, CWnd::SafeHwnd(pWndCtl), bPrevious));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return WindowOrNull(::GetNextDlgGroupItem(m_hWnd, CWnd::SafeHwnd(pWndCtl), bPrevious));
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned);
}

int CWnd::GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const
{
    return static_cast<int>(::GetDlgItemTextA(m_hWnd, nID, lpStr, nMaxCount));
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    // The string is emptied first, so a missing item gives 0 and an empty string. The text is read
    // through a stack wrapper whose handle is cleared before its destructor, so no map entry is
    // made.
    rString.Empty();
    HWND item = ::GetDlgItem(m_hWnd, nID);
    if (item == nullptr)
        return 0;
    CWnd wrapper(item);
    wrapper.m_bTemporary = true;
    wrapper.GetWindowText(rString);
    wrapper.m_hWnd = nullptr;
    return rString.GetLength();
}

void CWnd::SetDlgItemText(int nID, LPCSTR lpszString)
{
    ::SetDlgItemTextA(m_hWnd, nID, lpszString);
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendDlgItemMessageA(m_hWnd, nID, message, wParam, lParam);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    ::CheckDlgButton(m_hWnd, nIDButton, nCheck);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    return ::IsDlgButtonChecked(m_hWnd, nIDButton);
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    // Scans the ids in order and returns the first checked one; 0 means none is checked or first
    // is greater than last, so a checked button with id 0 reads as none.
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (::IsDlgButtonChecked(m_hWnd, id))
            return id;
    }
    return 0;
}

// ---- State and geometry ------------------------------------------------------------

BOOL CWnd::ShowWindow(int nCmdShow)
{
    return ::ShowWindow(m_hWnd, nCmdShow);
}

BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    return ::EnableWindow(m_hWnd, bEnable);
}

BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}

BOOL CWnd::IsZoomed() const
{
    return ::IsZoomed(m_hWnd);
}

BOOL CWnd::AnimateWindow(DWORD dwTime, DWORD dwFlags)
{
    return ::AnimateWindow(m_hWnd, dwTime, dwFlags);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    // A null rect does nothing; otherwise right and bottom become width and height.
    if (lpRect != nullptr)
        MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // The special insert-after values (HWND_TOP, HWND_BOTTOM, ...) travel as
    // pseudo object pointers, as the framework's callers pass them.
    HWND insertAfter = reinterpret_cast<HWND>(const_cast<CWnd*>(pWndInsertAfter));
    // Values -3..1 are placeholder handles passed on as they are; any other value is a real object
    // whose handle is used. So &CWnd::wndTopMost passes its stored HWND_TOPMOST, while a null
    // pointer (0) goes straight through as HWND_TOP.
    const auto value = reinterpret_cast<std::intptr_t>(pWndInsertAfter);
    if (value < -3 || value > 1)
        insertAfter = pWndInsertAfter->m_hWnd;
    return ::SetWindowPos(m_hWnd, insertAfter, x, y, cx, cy, nFlags);
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    ::GetWindowRect(m_hWnd, lpRect);
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    ::GetClientRect(m_hWnd, lpRect);
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    ::ClientToScreen(m_hWnd, lpPoint);
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    // The rect is taken as two points, top-left and bottom-right, each converted; a null rect does
    // nothing.
    if (lpRect == nullptr)
        return;
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    ::ScreenToClient(m_hWnd, lpPoint);
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    if (lpRect == nullptr)
        return;
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&lpRect->right));
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, CWnd::SafeHwnd(pwndTo), reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    ::MapWindowPoints(m_hWnd, CWnd::SafeHwnd(pwndTo), lpPoint, nCount);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    RECT self{};
    ::GetWindowRect(m_hWnd, &self);
    RECT area{};
    // The centring area is the given window, else the parent for a child or the owner for a
    // top-level window, else the screen; an owner or alternate window counts for a top-level
    // window only while visible. The size is kept.
    HWND centre = CWnd::SafeHwnd(pAlternateOwner);
    const bool child = (GetStyle() & WS_CHILD) != 0;
    if (centre == nullptr)
        centre = child ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    if (centre != nullptr && (child || ::IsWindowVisible(centre))) {
        ::GetWindowRect(centre, &area);
    } else {
        const SIZE screen = vx::ui::ScreenSize();
        area = RECT{0, 0, screen.cx, screen.cy};
    }
    const LONG width = self.right - self.left;
    const LONG height = self.bottom - self.top;
    // Centre arithmetic: area 0..800 wide and window 200 wide gives x = (0 + 800 - 200) / 2 = 300.
    POINT topLeft{(area.left + area.right - width) / 2, (area.top + area.bottom - height) / 2};
    // Top-level windows are kept on screen, with the top-left edge winning when the window is
    // larger than the screen: screen 1024, window 300, x 900 gives min(900, 724) = 724. A child's
    // point is turned into parent client coordinates instead.
    if (!child) {
        const SIZE screen = vx::ui::ScreenSize();
        topLeft.x = std::max<LONG>(0, std::min<LONG>(topLeft.x, screen.cx - width));
        topLeft.y = std::max<LONG>(0, std::min<LONG>(topLeft.y, screen.cy - height));
    } else {
        ::ScreenToClient(::GetParent(m_hWnd), &topLeft);
    }
    ::SetWindowPos(m_hWnd, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::BringWindowToTop()
{
    ::BringWindowToTop(m_hWnd);
}

void CWnd::MapDialogRect(LPRECT lpRect) const
{
    ::MapDialogRect(m_hWnd, lpRect);
}

// ---- Painting ----------------------------------------------------------------------

void CWnd::Invalidate(BOOL bErase)
{
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

void CWnd::InvalidateRgn(HRGN hRgn, BOOL bErase)
{
    ::InvalidateRgn(m_hWnd, hRgn, bErase);
}

void CWnd::ValidateRect(LPCRECT lpRect)
{
    ::ValidateRect(m_hWnd, lpRect);
}

void CWnd::ValidateRgn(HRGN hRgn)
{
    ::ValidateRgn(m_hWnd, hRgn);
}

void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, HRGN hRgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, hRgnUpdate, flags);
}

BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL bErase)
{
    return ::GetUpdateRect(m_hWnd, lpRect, bErase);
}

void CWnd::SetRedraw(BOOL bRedraw)
{
    ::SendMessageA(m_hWnd, WM_SETREDRAW, static_cast<WPARAM>(bRedraw), 0);
}

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect)
{
    ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
}

int CWnd::ScrollWindowEx(int dx, int dy, LPCRECT lpRectScroll, LPCRECT lpRectClip, HRGN hRgnUpdate,
                         LPRECT lpRectUpdate, UINT flags)
{
    return ::ScrollWindowEx(m_hWnd, dx, dy, lpRectScroll, lpRectClip, hRgnUpdate, lpRectUpdate, flags);
}

HDC CWnd::BeginPaint(LPPAINTSTRUCT lpPaint)
{
    return ::BeginPaint(m_hWnd, lpPaint);
}

void CWnd::EndPaint(LPPAINTSTRUCT lpPaint)
{
    ::EndPaint(m_hWnd, lpPaint);
}

CDC* CWnd::GetDC()
{
    // Each DC is wrapped by AttachDCObject and goes back through ReleaseDC on the same window,
    // which unwraps it with DetachDCObject first.
    return vx::ui::AttachDCObject(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return vx::ui::AttachDCObject(::GetWindowDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* pDC)
{
    return ::ReleaseDC(m_hWnd, vx::ui::DetachDCObject(pDC));
}

// ---- Scroll bars -------------------------------------------------------------------

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
}

int CWnd::GetScrollPos(int nBar) const
{
    return ::GetScrollPos(m_hWnd, nBar);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    if (lpScrollInfo == nullptr)
        return FALSE;
    // cbSize is filled in for the caller; the API result is dropped, and any non-null struct gives
    // TRUE.
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    if (lpScrollInfo == nullptr)
        return FALSE;
    // cbSize and fMask are set here, overwriting what the caller put there.
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    if (!::GetScrollInfo(m_hWnd, nBar, &info))
        return 0;
    // The highest position the thumb can reach is nMax minus (page - 1), never below nMin: range
    // 0..100 with page 10 gives 91, and page 0 gives 100; unreadable info gives 0.
    const int limit = info.nMax - std::max<int>(static_cast<int>(info.nPage) - 1, 0);
    return std::max(limit, info.nMin);
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    ::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow);
}

BOOL CWnd::EnableScrollBar(int nSBFlags, UINT nArrowFlags)
{
    return ::EnableScrollBar(m_hWnd, static_cast<UINT>(nSBFlags), nArrowFlags);
}

// ---- Timers, focus, capture, caret -------------------------------------------------

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void (*lpfnTimer)(HWND, UINT, UINT_PTR, DWORD))
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return ::KillTimer(m_hWnd, nIDEvent);
}

CWnd* CWnd::SetFocus()
{
    // These return the window that had the focus, activation or capture before, possibly as a
    // temporary wrapper.
    return WindowOrNull(::SetFocus(m_hWnd));
}

CWnd* PASCAL CWnd::GetFocus()
{
    return WindowOrNull(::GetFocus());
}

CWnd* CWnd::SetActiveWindow()
{
    return WindowOrNull(::SetActiveWindow(m_hWnd));
}

CWnd* PASCAL CWnd::GetActiveWindow()
{
    return WindowOrNull(::GetActiveWindow());
}

BOOL CWnd::SetForegroundWindow()
{
    return ::SetForegroundWindow(m_hWnd);
}

CWnd* PASCAL CWnd::GetForegroundWindow()
{
    return WindowOrNull(::GetForegroundWindow());
}

CWnd* CWnd::SetCapture()
{
    return WindowOrNull(::SetCapture(m_hWnd));
}

CWnd* PASCAL CWnd::GetCapture()
{
    return WindowOrNull(::GetCapture());
}

void CWnd::CreateSolidCaret(int nWidth, int nHeight)
{
    ::CreateCaret(m_hWnd, nullptr, nWidth, nHeight);
}

// A null bitmap gives a solid caret and the value 1 a gray one.
void CWnd::CreateGrayCaret(int nWidth, int nHeight)
{
    ::CreateCaret(m_hWnd, reinterpret_cast<HBITMAP>(1), nWidth, nHeight);
}

// Static, since the caret position belongs to the thread, not to one window.
void PASCAL CWnd::SetCaretPos(POINT point)
{
    ::SetCaretPos(point.x, point.y);
}

CPoint PASCAL CWnd::GetCaretPos()
{
    POINT point{};
    ::GetCaretPos(&point);
    return CPoint(point);
}

void CWnd::ShowCaret()
{
    ::ShowCaret(m_hWnd);
}

void CWnd::HideCaret()
{
    ::HideCaret(m_hWnd);
}

BOOL CWnd::OpenClipboard()
{
    return ::OpenClipboard(m_hWnd);
}

CWnd* CWnd::GetLastActivePopup() const
{
    return WindowOrNull(::GetLastActivePopup(m_hWnd));
}

BOOL CWnd::FlashWindow(BOOL)
{
    return ::IsWindow(m_hWnd) && ::GetActiveWindow() == m_hWnd;
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    // A null caption becomes ApplicationTitle; the owner comes from GetSafeHwnd, so a null object
    // owns no box.
    if (lpszCaption == nullptr)
        lpszCaption = vx::ui::ApplicationTitle();
    return ::MessageBoxA(GetSafeHwnd(), lpszText, lpszCaption, nType);
}

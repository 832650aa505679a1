/*
 * Every tool operation builds its TOOLINFOA with ToolInfo, so adding, deleting, retexting,
 * resizing and reading a tool all identify it by the same hwnd and uId. Each method then sends the
 * matching TTM_ message to the tip window. Resource-id overloads pass MAKEINTRESOURCEA pointers,
 * with hinst set to the resource module. The remaining methods each wrap one tooltip setting
 * message.
 */
#include "platform/ui/CToolTipCtrl.h"

#include <vector>

#include "platform/core/Resources.h"
#include "platform/ui/WindowApi.h"

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace
{
// The size of GetText's buffer, which is also passed to the control in wParam.
constexpr int kTextBuffer = 1024;
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    // WS_POPUP is always added, and the zero position and size are left to the control.
    return CWnd::CreateEx(0, "tooltips_class32", nullptr, WS_POPUP | dwStyle, 0, 0, 0, 0, SafeHwnd(pParentWnd),
                          nullptr);
}

// A whole window is its own tool under its handle, reporting to its parent;
// a rectangle tool reports to its window.
TOOLINFOA CToolTipCtrl::ToolInfo(CWnd* pWnd, UINT_PTR nIDTool) const
{
    TOOLINFOA info{};
    info.cbSize = sizeof info;
    HWND window = SafeHwnd(pWnd);
    if (nIDTool == 0) {
        // A whole-window tool is keyed by the parent (or the window itself when it has none) plus
        // the window's handle. Later calls must rebuild exactly this pair to find the tool.
        info.hwnd = ::GetParent(window) != nullptr ? ::GetParent(window) : window;
        info.uFlags = TTF_IDISHWND;
        info.uId = reinterpret_cast<UINT_PTR>(window);
    } else {
        info.hwnd = window;
        info.uId = nIDTool;
    }
    return info;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    if (SafeHwnd(pWnd) == nullptr)
        return FALSE;
    if (lpRectTool != nullptr && nIDTool == 0)
        return FALSE;   // a rectangle needs an id to be told apart
    TOOLINFOA info = ToolInfo(pWnd, nIDTool);
    // A whole-window tool needs no rectangle. An id tool without one gets the client area as it is
    // now, so later size changes need SetToolRect.
    if (lpRectTool != nullptr)
        info.rect = *lpRectTool;
    else if (nIDTool != 0)
        ::GetClientRect(pWnd->m_hWnd, &info.rect);
    // hinst matters when lpszText is a MAKEINTRESOURCEA id from the UINT overload.
    info.hinst = AfxGetResourceHandle();
    // const_cast only satisfies the non-const TOOLINFOA field.
    info.lpszText = const_cast<LPSTR>(lpszText);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    return AddTool(pWnd, MAKEINTRESOURCEA(nIDText), lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    // The window and id must match those given to AddTool.
    TOOLINFOA info = ToolInfo(pWnd, nIDTool);
    SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFOA info = ToolInfo(pWnd, nIDTool);
    info.hinst = AfxGetResourceHandle();
    info.lpszText = const_cast<LPSTR>(lpszText);
    SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool)
{
    UpdateTipText(MAKEINTRESOURCEA(nIDText), pWnd, nIDTool);
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
    // A null rectangle is ignored rather than dereferenced.
    if (lpRect == nullptr)
        return;
    TOOLINFOA info = ToolInfo(pWnd, nIDTool);
    info.rect = *lpRect;
    SendMessage(TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const
{
    // The zero fill makes str read empty if the control writes nothing.
    std::vector<char> buffer(kTextBuffer, '\0');
    TOOLINFOA info = ToolInfo(pWnd, nIDTool);
    info.lpszText = buffer.data();
    SendMessage(TTM_GETTEXTA, static_cast<WPARAM>(buffer.size()), reinterpret_cast<LPARAM>(&info));
    str = buffer.data();
}

int CToolTipCtrl::GetToolCount() const
{
    return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT));
}

void CToolTipCtrl::RelayEvent(LPMSG lpMsg)
{
    // A null message, or a tip window not yet created, is ignored.
    if (lpMsg != nullptr && m_hWnd != nullptr)
        SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg));
}

void CToolTipCtrl::Activate(BOOL bActivate)
{
    SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(bActivate));
}

void CToolTipCtrl::SetDelayTime(UINT nDelay)
{
    // With TTDT_AUTOMATIC the other delays are derived from nDelay; MAKELPARAM puts the time in
    // the low word.
    SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELPARAM(nDelay, 0));
}

void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime)
{
    SendMessage(TTM_SETDELAYTIME, dwDuration, MAKELPARAM(iTime, 0));
}

int CToolTipCtrl::GetDelayTime(DWORD dwDuration) const
{
    return static_cast<int>(SendMessage(TTM_GETDELAYTIME, dwDuration));
}

int CToolTipCtrl::SetMaxTipWidth(int iWidth)
{
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, static_cast<LPARAM>(iWidth)));
}

int CToolTipCtrl::GetMaxTipWidth() const
{
    return static_cast<int>(SendMessage(TTM_GETMAXTIPWIDTH));
}

void CToolTipCtrl::Pop()
{
    SendMessage(TTM_POP);
}

void CToolTipCtrl::Update()
{
    SendMessage(TTM_UPDATE);
}

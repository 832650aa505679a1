/*
 * Keeps each pane's id, style, width and text on the C++ side and pushes them to the native status
 * bar. UpdateAllPanes turns the widths into part edges for SB_SETPARTS, and SendPaneText sends one
 * pane's text with its drawing flags. SetIndicators, SetPaneInfo and SetPaneStyle redo the layout
 * and resend every text, while OnSize redoes only the layout. Every index-taking method checks the
 * index with IsPane and answers 0, empty or FALSE when it is out of range.
 */
#include "platform/ui/CStatusBar.h"

#include <algorithm>

#include "platform/core/Resources.h"
#include "platform/gfx/Gdi.h"
#include "platform/ui/CPaintDC.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SystemMetrics.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/WindowApi.h"

IMPLEMENT_DYNAMIC(CStatusBar, CWnd)

namespace
{
// This mask splits a style: the masked bits stay in m_dwBarStyle, and the rest go to the window.
constexpr DWORD kBarStyleBits = 0x0000FFFF;   // the CBRS_ part of a style
constexpr int kPaneFrame = 8;                 // edges and text margins of one pane
constexpr int kPaneGap = 2;                   // the control's gap between parts
// Only these bits of a pane's style are OR-ed into the SB_SETTEXTA wParam beside the pane index.
constexpr UINT kPaneTypeBits = SBT_NOBORDERS | SBT_POPOUT | SBT_OWNERDRAW;
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    HWND parent = SafeHwnd(pParentWnd);
    if (parent == nullptr)
        return FALSE;
    m_dwBarStyle = dwStyle & kBarStyleBits;
    // Example: WS_CHILD | WS_VISIBLE | CBRS_BOTTOM leaves CBRS_BOTTOM in m_dwBarStyle and gives
    // the window WS_CHILD | WS_VISIBLE plus the low bits of dwCtrlStyle.
    DWORD windowStyle = (dwStyle & ~kBarStyleBits) | (dwCtrlStyle & kBarStyleBits);
    // A bar in a resizable window offers the size grip.
    if (::GetWindowLongA(parent, GWL_STYLE) & WS_THICKFRAME)
        windowStyle |= SBARS_SIZEGRIP;
    const RECT rect{0, 0, 0, 0};
    return CWnd::CreateEx(0, "msctls_statusbar32", nullptr, windowStyle, rect, pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    // A bad count is refused before m_panes is touched, so the old panes survive.
    if (nIDCount < 0 || nIDCount > 255)
        return FALSE;
    // assign drops every old pane. With a count of 0, UpdateAllPanes returns early and the control
    // is not told.
    m_panes.assign(static_cast<std::size_t>(nIDCount), Pane{});
    BOOL allFound = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        Pane& pane = m_panes[static_cast<std::size_t>(i)];
        // A null array makes every pane a separator.
        pane.nID = lpIDArray != nullptr ? lpIDArray[i] : ID_SEPARATOR;
        if (pane.nID == ID_SEPARATOR) {
            pane.nStyle = SBPS_STRETCH;
            continue;
        }
        // On a failed lookup the pane is still kept and measured; the FALSE result only reports
        // that at least one string was missing.
        if (!pane.strText.LoadString(pane.nID))
            allFound = FALSE;
        // TextWidth gives 0 before the window exists, so indicators set before Create get
        // zero-width panes.
        pane.cxText = TextWidth(pane.strText);
    }
    UpdateAllPanes(true);
    return allFound;
}

bool CStatusBar::IsPane(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_panes.size());
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].nID == nIDFind)
            return static_cast<int>(i);
    }
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return IsPane(nIndex) ? m_panes[static_cast<std::size_t>(nIndex)].nID : 0;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (lpRect == nullptr)
        return;
    *lpRect = RECT{};
    // The rectangle was zeroed above, so an invalid index leaves it empty rather than holding the
    // caller's old values.
    if (IsPane(nIndex))
        SendMessage(SB_GETRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect));
}

int CStatusBar::GetCount() const
{
    return static_cast<int>(m_panes.size());
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (!IsPane(nIndex))
        return;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    pane.nID = nID;
    pane.nStyle = nStyle;
    // Negative widths are clamped to 0. Here the width is taken as given rather than measured from
    // the text.
    pane.cxText = std::max(cxWidth, 0);
    UpdateAllPanes(true);
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    if (!IsPane(nIndex)) {
        nID = 0;
        nStyle = 0;
        cxWidth = 0;
        return;
    }
    const Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxText;
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return IsPane(nIndex) ? m_panes[static_cast<std::size_t>(nIndex)].nStyle : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    // An unchanged style skips the relayout.
    if (!IsPane(nIndex) || m_panes[static_cast<std::size_t>(nIndex)].nStyle == nStyle)
        return;
    m_panes[static_cast<std::size_t>(nIndex)].nStyle = nStyle;
    UpdateAllPanes(true);
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate)
{
    if (!IsPane(nIndex))
        return FALSE;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    // Null is treated as empty text. An equal text returns TRUE without sending anything.
    const CString text(lpszNewText != nullptr ? lpszNewText : "");
    if (pane.strText == text)
        return TRUE;
    pane.strText = text;
    // With bUpdate FALSE the text is only stored; it appears at the next full update, and OnSize
    // does not resend it.
    if (bUpdate)
        SendPaneText(nIndex);
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return IsPane(nIndex) ? m_panes[static_cast<std::size_t>(nIndex)].strText : CString();
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const
{
    rString = GetPaneText(nIndex);
}

int CStatusBar::TextWidth(const CString& text) const
{
    if (m_hWnd == nullptr || text.IsEmpty())
        return 0;
    HDC dc = ::GetDC(m_hWnd);
    auto font = reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT));
    // Measures with the control's WM_GETFONT font, or DEFAULT_GUI_FONT when there is none. The old
    // object is reselected before ReleaseDC.
    HGDIOBJ old = ::SelectObject(dc, font != nullptr ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text.GetString(), text.GetLength(), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    return size.cx;
}

void CStatusBar::SendPaneText(int nIndex)
{
    if (m_hWnd == nullptr || !IsPane(nIndex))
        return;
    const Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    // A disabled pane keeps its text but shows none.
    LPCSTR shown = (pane.nStyle & SBPS_DISABLED) ? "" : pane.strText.GetString();
    // Example: pane 2 with SBT_POPOUT sends wParam 2 | SBT_POPOUT.
    SendMessage(SB_SETTEXTA, static_cast<WPARAM>(nIndex) | (pane.nStyle & kPaneTypeBits), reinterpret_cast<LPARAM>(shown));
}

// Fixed panes left of the stretch pane run from the left edge, those right
// of it from the right edge; the stretch pane (the first one marked) fills
// the gap. Without one the first pane takes what is left.
void CStatusBar::UpdateAllPanes(bool updateTexts)
{
    if (m_hWnd == nullptr || m_panes.empty())
        return;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    int end = client.right;
    // The size grip takes the width of a vertical scroll bar at the right end.
    if (GetStyle() & SBARS_SIZEGRIP)
        end -= ::GetSystemMetrics(SM_CXVSCROLL);
    const auto count = static_cast<int>(m_panes.size());
    const auto stretchAt = std::find_if(m_panes.begin(), m_panes.end(), [](const Pane& p) { return (p.nStyle & SBPS_STRETCH) != 0; });
    // Without a stretch pane, stretch is 0, so the left loop does nothing and every pane is placed
    // from the right end.
    const int stretch = stretchAt == m_panes.end() ? 0 : static_cast<int>(stretchAt - m_panes.begin());
    std::vector<int> rights(static_cast<std::size_t>(count), 0);
    int left = 0;
    // Example: widths 40 and 60 before the stretch pane give right edges 48 (0+40+8) and 118
    // (50+60+8).
    for (int i = 0; i < stretch; ++i) {
        left += m_panes[static_cast<std::size_t>(i)].cxText + kPaneFrame;
        rights[static_cast<std::size_t>(i)] = left;
        left += kPaneGap;
    }
    int right = end;
    // Example: with end 500 and a last pane of width 50, that pane's edge is 500 and the next is
    // 440 (500-50-8-2). Edges are clamped at 0 when the bar is too narrow.
    for (int i = count - 1; i >= stretch; --i) {
        rights[static_cast<std::size_t>(i)] = std::max(right, 0);
        right -= m_panes[static_cast<std::size_t>(i)].cxText + kPaneFrame + kPaneGap;
    }
    rights.back() = -1;   // the last part reaches the grip or the end
    SendMessage(SB_SETPARTS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(rights.data()));
    if (updateTexts) {
        for (int i = 0; i < count; ++i)
            SendPaneText(i);
    }
}

void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Only the edges depend on the size, so the texts are not resent.
    UpdateAllPanes(false);
}

void CStatusBar::OnPaint()
{
    // EndPaint runs when dc leaves scope, after DoPaint returns.
    CPaintDC dc(this);
    DoPaint(&dc);
}

void CStatusBar::DoPaint(CDC* pDC)
{
    if (pDC != nullptr)
        DefWindowProc(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()), 0);
}

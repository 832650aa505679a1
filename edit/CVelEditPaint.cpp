/*
 * Draws the control and maps between characters and pixels. The display string is drawn on one
 * line inside the client area narrowed by a margin, left-aligned or, with ES_RIGHT, right-aligned.
 * GetCharCoord gives the x of a character boundary and serves painting, the caret and hit-testing
 * alike, so all three stay in step. The non-client area holds a one- or two-pixel border and, with
 * WS_VSCROLL, up and down arrows. Their pressed and hover state lives in m_nSpinPressed and
 * m_nSpinHover, with -1 for none, and is repainted by sending WM_NCPAINT.
 */
#include <algorithm>

#include "edit/CVelEdit.h"
#include "platform/gfx/Gfx.h"
#include "platform/ui/Ui.h"

// Client painting, the caret, the border and the spin arrows of the
// non-client area.

namespace
{
// Colour value meaning that the matching system colour is used instead.
constexpr DWORD kSystemColour = 0xFFFFFFFFu;
// Pixels left free on each side of the text.
constexpr int kTextMargin = 2;

COLORREF Resolve(DWORD colour, int systemIndex)
{
    return colour == kSystemColour ? ::GetSysColor(systemIndex) : static_cast<COLORREF>(colour);
}

// Selects a font into a device context for its own lifetime and restores the previous object on
// destruction; a null font uses the stock GUI font. Copying is deleted so the restore runs once.
class FontSelection
{
public:
    FontSelection(CDC& dc, HFONT font) : m_dc(dc)
    {
        HGDIOBJ use = font != nullptr ? static_cast<HGDIOBJ>(font) : ::GetStockObject(DEFAULT_GUI_FONT);
        m_previous = dc.SelectObject(use);
    }
    ~FontSelection() { m_dc.SelectObject(m_previous); }
    FontSelection(const FontSelection&) = delete;
    FontSelection& operator=(const FontSelection&) = delete;

private:
    CDC& m_dc;
    HGDIOBJ m_previous = nullptr;
};
}

// A disabled window uses grey text whatever was configured; read-only and normal states have
// separate colours, both defaulting to window text.
COLORREF CVelEdit::TextColour() const
{
    if (m_hWnd != nullptr && !IsWindowEnabled())
        return ::GetSysColor(COLOR_GRAYTEXT);
    return m_bReadOnly ? Resolve(m_clrReadOnlyText, COLOR_WINDOWTEXT) : Resolve(m_clrText, COLOR_WINDOWTEXT);
}

// Disabled backgrounds, and read-only ones by default, use the button face colour; the normal
// default is the window colour.
COLORREF CVelEdit::BackgroundColour() const
{
    if (m_hWnd != nullptr && !IsWindowEnabled())
        return ::GetSysColor(COLOR_BTNFACE);
    return m_bReadOnly ? Resolve(m_clrReadOnlyBackground, COLOR_BTNFACE) : Resolve(m_clrBackground, COLOR_WINDOW);
}

CRect CVelEdit::GetTextClipRect(const RECT& client)
{
    CRect clip(client);
    clip.DeflateRect(kTextMargin, 0);
    return clip;
}

// Returns the x of the boundary before position, measured with the font currently selected in dc,
// after clamping position to 0..display length. With ES_RIGHT, the text ends at the clip's right
// edge: clip right 100, whole width 40 and prefix width 10 give 70.
int CVelEdit::GetCharCoord(CDC* dc, const RECT& client, int position)
{
    const CRect clip = GetTextClipRect(client);
    position = std::clamp(position, 0, m_strDisplay.GetLength());
    const int before = dc->GetTextExtent(m_strDisplay, position).cx;
    if (m_hWnd != nullptr && (GetStyle() & ES_RIGHT)) {
        const int whole = dc->GetTextExtent(m_strDisplay).cx;
        return clip.right - whole + before;
    }
    return clip.left + before;
}

// Checks every boundary and keeps the first with the smallest distance, so ties go left. For
// example, boundaries at 2, 10 and 18 and a click at 14 give distances 12, 4 and 4, and the result
// is index 1.
int CVelEdit::GetCursorPosFromPixel(CPoint point)
{
    if (m_hWnd == nullptr)
        return 0;
    CRect client;
    GetClientRect(&client);
    CClientDC dc(this);
    FontSelection font(dc, m_hFont);
    // The boundary nearest to the point.
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i <= m_strDisplay.GetLength(); ++i) {
        const int distance = std::abs(GetCharCoord(&dc, client, i) - point.x);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void CVelEdit::UpdateCaret()
{
    // Only the focused control owns the caret.
    if (m_hWnd == nullptr || ::GetFocus() != m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    CClientDC dc(this);
    FontSelection font(dc, m_hFont);
    TEXTMETRICA metrics{};
    dc.GetTextMetrics(&metrics);
    // The caret is at most as high as the client area and is centred vertically.
    const int height = std::min<int>(metrics.tmHeight, client.Height());
    const int x = GetCharCoord(&dc, client, m_nCaret);
    int width = 1;
    // Overwrite mode shows a block over the character that will be replaced.
    if (!GetInsertMode() && m_nCaret < m_strDisplay.GetLength())
        width = std::max(1, GetCharCoord(&dc, client, m_nCaret + 1) - x);
    // The caret is recreated only when its width changes; callers reset m_nCaretWidth to 0 to
    // force a rebuild.
    if (width != m_nCaretWidth) {
        CreateSolidCaret(width, height);
        m_nCaretWidth = width;
    }
    SetCaretPos(CPoint(x, client.top + (client.Height() - height) / 2));
    ShowCaret();
}

BOOL CVelEdit::OnEraseBkgnd(CDC*)
{
    return TRUE;   // OnPaint fills everything
}

// Paints in one pass with no erase: fill, text, then the selection redrawn over a highlight
// rectangle. Text is clipped to the margin rectangle and centred vertically.
void CVelEdit::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, BackgroundColour());
    FontSelection font(dc, m_hFont);
    TEXTMETRICA metrics{};
    dc.GetTextMetrics(&metrics);
    const int top = client.top + (client.Height() - metrics.tmHeight) / 2;
    const CRect clip = GetTextClipRect(client);
    dc.IntersectClipRect(&clip);

    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(TextColour());
    // Boundary 0 already includes the right-alignment offset.
    const int x = GetCharCoord(&dc, client, 0);
    dc.TextOut(x, top, m_strDisplay);

    // The selection is shown while the control has the focus.
    if (HasSelection() && ::GetFocus() == m_hWnd) {
        const int from = GetCharCoord(&dc, client, m_nSelStart);
        const int to = GetCharCoord(&dc, client, m_nSelEnd);
        dc.FillSolidRect(from, top, to - from, metrics.tmHeight, ::GetSysColor(COLOR_HIGHLIGHT));
        dc.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
        // The selected substring is drawn from the selection start so it lines up exactly with the
        // text beneath.
        const CString selected = m_strDisplay.Mid(m_nSelStart, m_nSelEnd - m_nSelStart);
        dc.TextOut(from, top, selected);
    }
}

void CVelEdit::OnSize(UINT nType, int cx, int cy)
{
    // Size affects right alignment and vertical centring, so everything is repainted and the caret
    // repositioned.
    CWnd::OnSize(nType, cx, cy);
    Invalidate();
    UpdateCaret();
}

void CVelEdit::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    CWnd::OnStyleChanged(nStyleType, lpStyleStruct);
    // Read-only follows ES_READONLY on every style change, so setting the style directly switches
    // both editing and colours.
    if (nStyleType == GWL_STYLE)
        m_bReadOnly = (lpStyleStruct->styleNew & ES_READONLY) ? 1 : 0;
    Invalidate();
}

void CVelEdit::OnSettingChange(UINT uFlags, LPCSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
    Invalidate();
    // Metrics may have changed, so the caret is forced to be recreated.
    m_nCaretWidth = 0;
    UpdateCaret();
}

// ---- Border and spin arrows ------------------------------------------------------

int CVelEdit::BorderWidth() const
{
    if (m_hWnd == nullptr)
        return 0;
    // WS_BORDER or a client edge makes a frame, and m_b3D chooses the two-pixel sunken edge over
    // the one-pixel line.
    const bool framed = (GetStyle() & WS_BORDER) != 0 || (GetExStyle() & WS_EX_CLIENTEDGE) != 0;
    if (!framed)
        return 0;
    return m_b3D ? 2 : 1;
}

// Window coordinates with the origin at the window's top left. Which 0 is the upper half of a
// scroll-bar-wide strip at the right inside the border; anything else is the lower half. For a
// 100x24 window with border 2 and width 17, this gives (81,2,98,12) and (81,12,98,22). Without
// WS_VSCROLL the rectangle is empty.
CRect CVelEdit::SpinRect(int which) const
{
    if (m_hWnd == nullptr || !(GetStyle() & WS_VSCROLL))
        return CRect(0, 0, 0, 0);
    CRect window;
    GetWindowRect(&window);
    window.OffsetRect(-window.left, -window.top);
    const int border = BorderWidth();
    window.DeflateRect(border, border);
    const int width = ::GetSystemMetrics(SM_CXVSCROLL);
    const int middle = window.top + window.Height() / 2;
    if (which == 0)
        return CRect(window.right - width, window.top, window.right, middle);
    return CRect(window.right - width, middle, window.right, window.bottom);
}

// Removes the border and the arrow strip, matching SpinRect; the clamps stop the rectangle from
// inverting in a very small window.
void CVelEdit::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp)
{
    RECT& rect = lpncsp->rgrc[0];
    const int border = BorderWidth();
    rect.left += border;
    rect.top += border;
    rect.right -= border;
    rect.bottom -= border;
    if (GetStyle() & WS_VSCROLL)
        rect.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    rect.right = std::max(rect.right, rect.left);
    rect.bottom = std::max(rect.bottom, rect.top);
}

void CVelEdit::OnNcPaint()
{
    CWindowDC dc(this);
    CRect window;
    GetWindowRect(&window);
    window.OffsetRect(-window.left, -window.top);
    // A border width of 0 draws no frame.
    if (BorderWidth() == 2) {
        dc.DrawEdge(&window, EDGE_SUNKEN, BF_RECT);
    } else if (BorderWidth() == 1) {
        dc.Draw3dRect(&window, ::GetSysColor(COLOR_WINDOWFRAME), ::GetSysColor(COLOR_WINDOWFRAME));
    }
    for (int which = 0; which < 2; ++which) {
        CRect button = SpinRect(which);
        if (button.IsRectEmpty())
            continue;
        UINT state = which == 0 ? DFCS_SCROLLUP : DFCS_SCROLLDOWN;
        // Pressed takes precedence over hover, and a read-only or disabled control greys both
        // arrows.
        if (m_nSpinPressed == which)
            state |= DFCS_PUSHED;
        else if (m_nSpinHover == which)
            state |= DFCS_HOT;
        if (m_bReadOnly || !IsWindowEnabled())
            state |= DFCS_INACTIVE;
        dc.DrawFrameControl(&button, DFC_SCROLL, state);
    }
}

// Converts to the window-relative frame SpinRect uses; both arrows report HTVSCROLL so the
// non-client button handlers receive the clicks.
LRESULT CVelEdit::OnNcHitTest(CPoint point)
{
    CRect window;
    GetWindowRect(&window);
    const CPoint local(point.x - window.left, point.y - window.top);
    if (SpinRect(0).PtInRect(local) || SpinRect(1).PtInRect(local))
        return HTVSCROLL;
    return CWnd::OnNcHitTest(point);
}

namespace
{
// Returns 0 for up, 1 for down and -1 for neither, using the same conversion as OnNcHitTest.
int SpinUnder(const CVelEdit& edit, CPoint screen, CRect up, CRect down)
{
    CRect window;
    edit.GetWindowRect(&window);
    const CPoint local(screen.x - window.left, screen.y - window.top);
    if (up.PtInRect(local))
        return 0;
    if (down.PtInRect(local))
        return 1;
    return -1;
}
}

void CVelEdit::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest != HTVSCROLL) {
        CWnd::OnNcLButtonDown(nHitTest, point);
        return;
    }
    const int which = SpinUnder(*this, point, SpinRect(0), SpinRect(1));
    if (which < 0)
        return;
    if (::GetFocus() != m_hWnd)
        SetFocus();
    // The pressed look is painted before the step. A read-only control still shows the press but
    // does not step.
    m_nSpinPressed = which;
    // A region argument of 1 repaints the whole frame.
    SendMessage(WM_NCPAINT, 1, 0);
    if (!m_bReadOnly)
        Inc(which == 0 ? 1 : -1);
}

void CVelEdit::OnNcLButtonDblClk(UINT nHitTest, CPoint point)
{
    // A quick second click on an arrow is one more step.
    OnNcLButtonDown(nHitTest, point);
}

void CVelEdit::OnNcLButtonUp(UINT nHitTest, CPoint point)
{
    // A release after an arrow press only clears the pressed state and is not passed on.
    if (m_nSpinPressed >= 0) {
        m_nSpinPressed = -1;
        SendMessage(WM_NCPAINT, 1, 0);
        return;
    }
    CWnd::OnNcLButtonUp(nHitTest, point);
}

void CVelEdit::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    const int hover = nHitTest == HTVSCROLL ? SpinUnder(*this, point, SpinRect(0), SpinRect(1)) : -1;
    // Leave tracking is requested once; OnNcMouseLeave clears the flag so the next move requests
    // it again.
    if (!m_bTrackingNcLeave) {
        TRACKMOUSEEVENT track{};
        track.cbSize = sizeof track;
        track.dwFlags = TME_LEAVE | TME_NONCLIENT;
        track.hwndTrack = m_hWnd;
        m_bTrackingNcLeave = ::TrackMouseEvent(&track) ? 1 : 0;
    }
    // Repainting only when the hovered arrow changes avoids redrawing the frame on every move.
    if (hover != m_nSpinHover) {
        m_nSpinHover = hover;
        SendMessage(WM_NCPAINT, 1, 0);
    }
}

void CVelEdit::OnNcMouseLeave()
{
    m_bTrackingNcLeave = 0;
    // Leaving also releases a pressed arrow, so dragging off it does not leave it drawn pushed.
    if (m_nSpinHover != -1 || m_nSpinPressed != -1) {
        m_nSpinHover = -1;
        m_nSpinPressed = -1;
        SendMessage(WM_NCPAINT, 1, 0);
    }
}


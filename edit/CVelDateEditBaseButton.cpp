/*
 * Draws a calendar button in the date edit's non-client area, handles clicks on it, and opens and
 * closes the drop-down calendar. OnNcCalcSize takes one scroll-bar width off the right of the
 * client area. ButtonRect places the button there in window-relative coordinates; painting, hit
 * testing and the click handlers all use that same rectangle. OnSelectDate keeps an opened
 * calendar in m_pDropDown. CloseDropDown moves it to m_pDropDownGoing, hides it and posts its
 * destruction. m_bDropDownOpening and m_bDropDownClosing are set around the focus changes so the
 * focus handlers do not treat the field as left.
 */
#include <algorithm>

#include "edit/CVelDateDropDown.h"
#include "edit/CVelDateEditBase.h"
#include "platform/gfx/Gfx.h"
#include "platform/ui/Ui.h"

// The calendar button in the non-client area (behaviour flag 4) and the
// drop-down calendar it opens.

namespace
{
// What the non-client hit test answers over the calendar button.
constexpr LRESULT kHitCalendarButton = 19;
}

// Lets std::unique_ptr end a drop-down through DestroyWithObject instead of delete; a null pointer
// is ignored.
void CVelDateEditBase::DropDownDeleter::operator()(CVelDateDropDown* dropDown) const
{
    if (dropDown != nullptr)
        dropDown->DestroyWithObject();
}

// ---- The button ------------------------------------------------------------------------

CRect CVelDateEditBase::ButtonRect() const
{
    // An empty rectangle disables the button: OnNcPaint draws nothing and PtInRect in the hit test
    // never matches.
    if (m_hWnd == nullptr || !(m_dwBehaviorMode & CalendarButton))
        return CRect(0, 0, 0, 0);
    CRect window;
    GetWindowRect(&window);
    // Moves the rectangle to the window's own origin, the frame the hit test and the window DC
    // use; a window at (100,50)-(300,72) becomes (0,0)-(200,22).
    window.OffsetRect(-window.left, -window.top);
    const int border = BorderWidth();
    window.DeflateRect(border, border);
    // Left of the spin arrows when the field has them.
    if (GetStyle() & WS_VSCROLL)
        window.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    const int width = ::GetSystemMetrics(SM_CXVSCROLL);
    // The button is one scroll-bar width wide, but its left edge never passes the frame's left
    // edge, so a very narrow field gets a narrower button.
    return CRect(std::max<int>(window.left, window.right - width), window.top, window.right, window.bottom);
}

void CVelDateEditBase::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp)
{
    CVelEdit::OnNcCalcSize(bCalcValidRects, lpncsp);
    if (!(m_dwBehaviorMode & CalendarButton))
        return;
    RECT& rect = lpncsp->rgrc[0];
    // Reserves the button strip on the right of the client area; std::max keeps right from going
    // below left in a very narrow window.
    rect.right = std::max<LONG>(rect.left, rect.right - ::GetSystemMetrics(SM_CXVSCROLL));
}

void CVelDateEditBase::OnNcPaint()
{
    CVelEdit::OnNcPaint();
    // Recomputed on each paint so the cached rectangle follows size and style changes.
    m_rcButton = ButtonRect();
    if (m_rcButton.IsRectEmpty())
        return;
    CWindowDC dc(this);
    DrawButton(dc);
}

void CVelDateEditBase::DrawButton(CDC& dc)
{
    CRect button = m_rcButton;
    // The button looks sunken for as long as a calendar is open.
    const bool pressed = m_pDropDown != nullptr;
    const bool usable = !m_bReadOnly && IsWindowEnabled();
    dc.FillSolidRect(&button, ::GetSysColor(m_bButtonHover && usable && !pressed ? COLOR_3DLIGHT : COLOR_BTNFACE));
    CRect edge = button;
    dc.DrawEdge(&edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);

    // A small calendar sheet: a frame, a coloured top band, rows of days as dots.
    const int size = std::clamp(std::min(button.Width(), button.Height()) - 6, 7, 14);
    // While sunken, the picture shifts one pixel down and right, like a pressed button face.
    const int offset = pressed ? 1 : 0;
    const int left = button.left + (button.Width() - size) / 2 + offset;
    const int top = button.top + (button.Height() - size) / 2 + offset;
    const CRect sheet(left, top, left + size, top + size);
    const COLORREF ink = ::GetSysColor(usable ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    dc.FillSolidRect(&sheet, ::GetSysColor(COLOR_WINDOW));
    dc.Draw3dRect(&sheet, ink, ink);
    // With size 11, size / 5 is 2, so the band is 2 pixels; it never drops below 2.
    const int band = std::max(2, size / 5);
    dc.FillSolidRect(sheet.left + 1, sheet.top + 1, size - 2, band, usable ? ::GetSysColor(COLOR_ACTIVECAPTION) : ink);
    // Dots go on every second pixel, starting two pixels below the band and stopping two pixels
    // inside the frame.
    for (int y = sheet.top + band + 2; y < sheet.bottom - 2; y += 2)
        for (int x = sheet.left + 2; x < sheet.right - 2; x += 2)
            dc.SetPixelV(x, y, ink);
}

LRESULT CVelDateEditBase::OnNcHitTest(CPoint point)
{
    CRect window;
    GetWindowRect(&window);
    // Converts the screen point into the same window-relative frame ButtonRect returns.
    const CPoint local(point.x - window.left, point.y - window.top);
    if (ButtonRect().PtInRect(local))
        return kHitCalendarButton;
    return CVelEdit::OnNcHitTest(point);
}

void CVelDateEditBase::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest != static_cast<UINT>(kHitCalendarButton)) {
        CVelEdit::OnNcLButtonDown(nHitTest, point);
        return;
    }
    if (m_bReadOnly || !IsWindowEnabled())
        return;
    // A second click on the button closes the open calendar.
    if (m_pDropDown != nullptr) {
        CloseDropDown(DropDownEnd::Cancelled);
        return;
    }
    // Takes the focus first; the calendar opens only if the focus really arrived, since SetFocus
    // can fail or a focus handler can move it elsewhere.
    if (::GetFocus() != m_hWnd)
        SetFocus();
    if (::GetFocus() == m_hWnd)
        OnSelectDate();
}

void CVelDateEditBase::OnNcLButtonDblClk(UINT nHitTest, CPoint point)
{
    // A double click on the button acts as one more single click, so it toggles the calendar
    // rather than reaching the base class.
    if (nHitTest == static_cast<UINT>(kHitCalendarButton))
        OnNcLButtonDown(nHitTest, point);
    else
        CVelEdit::OnNcLButtonDblClk(nHitTest, point);
}

void CVelDateEditBase::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    CVelEdit::OnNcMouseMove(nHitTest, point);
    // Repaints the frame only when the hover state changes, not on every mouse move.
    const int hover = nHitTest == static_cast<UINT>(kHitCalendarButton) ? 1 : 0;
    if (hover != m_bButtonHover) {
        m_bButtonHover = hover;
        SendMessage(WM_NCPAINT, 1, 0);
    }
}

void CVelDateEditBase::OnNcMouseLeave()
{
    CVelEdit::OnNcMouseLeave();
    if (m_bButtonHover) {
        m_bButtonHover = 0;
        SendMessage(WM_NCPAINT, 1, 0);
    }
}

void CVelDateEditBase::OnSize(UINT nType, int cx, int cy)
{
    CVelEdit::OnSize(nType, cx, cy);
    m_rcButton = ButtonRect();
}

void CVelDateEditBase::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct)
{
    CVelEdit::OnStyleChanged(nStyleType, lpStyleStruct);
    m_rcButton = ButtonRect();
}

void CVelDateEditBase::OnSettingChange(UINT uFlags, LPCSTR lpszSection)
{
    CVelEdit::OnSettingChange(uFlags, lpszSection);
    // The button is as wide as a scroll bar, which may have changed.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

// ---- The drop-down calendar ----------------------------------------------------------

void CVelDateEditBase::OnSelectDate()
{
    // Opens nothing while a calendar is already open, without a window, or when read-only.
    if (m_pDropDown != nullptr || m_hWnd == nullptr || m_bReadOnly)
        return;
    DestroyClosedDropDown();
    // The calendar starts on the field's date, else on the reference date.
    CDate date = ReadValue().date;
    if (!date.IstGueltig())
        date = m_dateError.IstGueltig() ? m_dateError : CDate::AktDatum();
    // Tells the focus handlers that the focus moving to the calendar is not the user leaving the
    // field.
    m_bDropDownOpening = true;
    std::unique_ptr<CVelDateDropDown, DropDownDeleter> dropDown(new CVelDateDropDown(this));
    // If Open fails, the unique_ptr's deleter ends the drop-down when it goes out of scope.
    if (!dropDown->Open(date, m_dateMin, m_dateMax)) {
        m_bDropDownOpening = false;
        return;
    }
    // Ownership passes to m_pDropDown only after a successful Open; the repaint then shows the
    // sunken button.
    m_pDropDown = std::move(dropDown);
    SendMessage(WM_NCPAINT, 1, 0);
    m_pDropDown->SetFocus();
    m_bDropDownOpening = false;
}

void CVelDateEditBase::CloseDropDown(DropDownEnd how, CDate chosen)
{
    if (m_pDropDown == nullptr)
        return;
    DestroyClosedDropDown();
    // m_pDropDown is null from here on, so during the SetFocus below only m_bDropDownClosing tells
    // OnSetFocus to hold back EN_SETFOCUS.
    m_pDropDownGoing = std::move(m_pDropDown);
    // SetFocus and the parent notifications can destroy this window, so each later step first
    // checks the saved handle with IsWindow.
    HWND self = m_hWnd;
    // Chosen or cancelled from the calendar: the focus comes back, without a
    // second EN_SETFOCUS.
    if (how != DropDownEnd::FocusLost && ::GetFocus() != m_hWnd) {
        m_bDropDownClosing = true;
        SetFocus();
        m_bDropDownClosing = false;
    }
    if (!::IsWindow(self))
        return;
    m_pDropDownGoing->ShowWindow(SW_HIDE);
    // The calendar is hidden now, and its destruction waits for a posted message, so it is not
    // destroyed inside the call that closes it.
    PostMessage(CVelDateDropDown::DestroyMessage);
    SendMessage(WM_NCPAINT, 1, 0);

    switch (how) {
    case DropDownEnd::Chosen:
        // An invalid chosen date leaves the text as it was.
        if (!chosen.IstGueltig())
            return;
        ShowValue(chosen, vx::edit::kFromDate, vx::edit::kFromDate, true);
        m_bModify = 1;
        NotifyParent(EN_CHANGE);
        return;
    case DropDownEnd::Cancelled:
        return;
    case DropDownEnd::FocusLost:
        // The field was left while the calendar had the focus: what leaving
        // it would have done happens now.
        if (::GetFocus() != m_hWnd) {
            // The field kept no EN_KILLFOCUS while the calendar had the focus, so the leave check
            // and the notification are done here.
            CheckOnLeave(::GetFocus());
            if (::IsWindow(self))
                NotifyParent(EN_KILLFOCUS);
        }
        return;
    }
}

void CVelDateEditBase::DestroyClosedDropDown()
{
    // Resetting runs DropDownDeleter on a calendar that was closed earlier.
    m_pDropDownGoing.reset();
}

void CVelDateEditBase::OnDestroy()
{
    // Both calendars are ended before the base class tears the window down.
    m_pDropDown.reset();
    m_pDropDownGoing.reset();
    CVelEdit::OnDestroy();
}

BOOL CVelDateEditBase::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only an MCN_SELECT coming from the open calendar's own window closes it; any other
    // notification goes to the base class.
    if (header != nullptr && m_pDropDown != nullptr && header->hwndFrom == m_pDropDown->m_hWnd &&
        header->code == MCN_SELECT) {
        const auto* change = reinterpret_cast<const NMSELCHANGE*>(lParam);
        *pResult = 0;
        CloseDropDown(DropDownEnd::Chosen, CMonthCalendar::DateOf(change->stSelStart));
        return TRUE;
    }
    return CVelEdit::OnNotify(wParam, lParam, pResult);
}

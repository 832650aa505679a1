/*
 * Runs the popup month calendar that a date edit opens beneath its field. Open creates a topmost
 * tool window owned by the edit, copies the edit's font, sets the range and selection, then sizes
 * the popup to one month plus its frame and places it under or above the field without activating
 * it. Every key and focus path ends in the edit's CloseDropDown with a reason. Focus loss is
 * judged later, through a posted CheckFocusMessage, so focus moving into a child does not close
 * it. DestroyWithObject and PostNcDestroy together let the object delete itself once its window is
 * gone.
 */
#include "edit/CVelDateDropDown.h"

#include <algorithm>

#include "edit/CVelDateEditBase.h"

IMPLEMENT_DYNAMIC(CVelDateDropDown, CMonthCalendar)

CVelDateDropDown::CVelDateDropDown(CVelDateEditBase* edit) : CMonthCalendar(edit), m_pEdit(edit) {}

bool CVelDateDropDown::Open(CDate date, CDate minimum, CDate maximum)
{
    // Without a live edit window there is nothing to anchor the popup to or to own it, so creation
    // is refused.
    if (m_pEdit == nullptr || m_pEdit->GetSafeHwnd() == nullptr)
        return false;
    CRect field;
    m_pEdit->GetWindowRect(&field);
    // A placeholder 100 by 100 at the field's lower-left corner; the real size is computed below
    // with MCM_GETMINREQRECT, after the font and range are set.
    const CRect start(field.left, field.bottom, field.left + 100, field.bottom + 100);
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, WS_POPUP | WS_BORDER, start, m_pEdit, 0))
        return false;
    if (HFONT font = reinterpret_cast<HFONT>(m_pEdit->SendMessage(WM_GETFONT)); font != nullptr)
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    // Both limits and the selection reach the control as SYSTEMTIME; GDTR_MIN | GDTR_MAX marks
    // both entries of the array as valid.
    SYSTEMTIME range[2] = {TimeOf(minimum), TimeOf(maximum)};
    SendMessage(MCM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(range));
    SYSTEMTIME selection = TimeOf(date);
    SendMessage(MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&selection));

    // One month, plus the frame.
    RECT needed{};
    SendMessage(MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&needed));
    CRect window;
    CRect client;
    GetWindowRect(&window);
    GetClientRect(&client);
    // The minimum client size plus the frame: needed.right 180, window 200 wide and client 196
    // wide give a width of 184.
    const int width = needed.right + window.Width() - client.Width();
    const int height = needed.bottom + window.Height() - client.Height();
    // Below the field; above it when the screen ends first; never off the left
    // or right edge.
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    int top = field.bottom;
    // The popup flips above only when it would run past the bottom and there is room above. With
    // field.bottom 1000, height 180 and a screen 1080 high, 1180 > 1080 moves it to field.top -
    // 180, unless that is negative.
    if (top + height > screenHeight && field.top - height >= 0)
        top = field.top - height;
    // The popup is clamped so its right edge stays on screen, then its left edge. On a screen 1920
    // wide with width 200, a field at 1800 gives 1720; a popup wider than the screen starts at 0.
    const int left = std::max(0, std::min<int>(field.left, screenWidth - width));
    SetWindowPos(&wndTopMost, left, top, width, height, SWP_NOACTIVATE);
    // Shown without activation: the edit hands the focus over itself.
    ShowWindow(SW_SHOWNA);
    return true;
}

// With no window no PostNcDestroy will come, so the object goes at once. Otherwise the flag hands
// the delete to PostNcDestroy, which runs after the window's last message.
void CVelDateDropDown::DestroyWithObject()
{
    if (m_hWnd == nullptr || !::IsWindow(m_hWnd)) {
        delete this;
        return;
    }
    m_bDeleteSelf = true;
    DestroyWindow();
}

void CVelDateDropDown::PostNcDestroy()
{
    // The base runs while the object is still whole; nothing may touch members after the delete.
    CMonthCalendar::PostNcDestroy();
    if (m_bDeleteSelf)
        delete this;
}

bool CVelDateDropDown::Holds(HWND hWnd) const
{
    return hWnd != nullptr && m_hWnd != nullptr && (hWnd == m_hWnd || ::IsChild(m_hWnd, hWnd));
}

LRESULT CVelDateDropDown::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // This acts only while the popup is shown, the focus has settled outside it, and the edit
    // still holds this calendar as its open one. A check posted before a close or a replacement
    // then does nothing.
    if (message == CheckFocusMessage) {
        if (IsWindowVisible() && !Holds(::GetFocus()) && m_pEdit->GetDropDown() == this)
            m_pEdit->CloseDropDown(CVelDateEditBase::DropDownEnd::FocusLost);
        return 0;
    }
    return CMonthCalendar::WindowProc(message, wParam, lParam);
}

void CVelDateDropDown::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_RETURN:
        // Return takes the highlighted day as the chosen date.
        m_pEdit->CloseDropDown(CVelDateEditBase::DropDownEnd::Chosen, GetSelection());
        return;
    case VK_ESCAPE:
    case VK_F4:
        m_pEdit->CloseDropDown(CVelDateEditBase::DropDownEnd::Cancelled);
        return;
    default:
        CMonthCalendar::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
}

void CVelDateDropDown::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Alt+Up or Alt+Down close the calendar as they would a drop-down list.
    if (nChar == VK_UP || nChar == VK_DOWN) {
        m_pEdit->CloseDropDown(CVelDateEditBase::DropDownEnd::Cancelled);
        return;
    }
    CMonthCalendar::OnSysKeyDown(nChar, nRepCnt, nFlags);
}

void CVelDateDropDown::OnKillFocus(CWnd* pNewWnd)
{
    CMonthCalendar::OnKillFocus(pNewWnd);
    // The focus may be on its way to the year edit inside; look once it has settled.
    PostMessage(CheckFocusMessage);
}

BOOL CVelDateDropDown::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const BOOL handled = CMonthCalendar::OnCommand(wParam, lParam);
    // A child edit losing the focus reports EN_KILLFOCUS to the calendar, not WM_KILLFOCUS, so the
    // same delayed check is posted from here.
    if (HIWORD(wParam) == EN_KILLFOCUS)
        PostMessage(CheckFocusMessage);
    return handled;
}

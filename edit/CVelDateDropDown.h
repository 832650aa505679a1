#pragma once

#include "date/CMonthCalendar.h"
#include "frame/VxToolExport.h"

class CVelDateEditBase;

// The month calendar a date edit opens under itself: a popup window that
// holds the focus while it is open. A day chosen with the mouse, Return or
// "Gehe zu Heute" goes into the field (the edit hears MCN_SELECT as the
// calendar's owner); Escape, F4 and Alt+Up close it without a change; the
// focus moving anywhere else closes it as well.
class VXTOOL_API CVelDateDropDown : public CMonthCalendar
{
    DECLARE_DYNAMIC(CVelDateDropDown)

public:
    // Posted to the edit: destroy a closed calendar once its messages are over.
    static constexpr UINT DestroyMessage = WM_USER + 0x3D0;
    // Posted to itself: see whether the focus is still inside.
    static constexpr UINT CheckFocusMessage = WM_USER + 0x3D1;

    explicit CVelDateDropDown(CVelDateEditBase* edit);

    // Opens under the edit's window (above it when there is no room below),
    // showing `date` inside the limits; false when the window cannot be made.
    bool Open(CDate date, CDate minimum, CDate maximum);
    // Whether a window (the focus, say) is the calendar or one of its children.
    bool Holds(HWND hWnd) const;

    // Destroys the window and, once it is gone, the object (at once when it
    // has no window): safe even from inside one of the calendar's messages.
    void DestroyWithObject();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void PostNcDestroy() override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CVelDateEditBase* m_pEdit;   // the edit that opened us (it owns this object)
    bool m_bDeleteSelf = false;  // PostNcDestroy deletes the object
};

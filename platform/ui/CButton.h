#pragma once

#include "platform/ui/CWnd.h"

// A button ("BUTTON"): push button, check box, radio button or group box,
// driven through its BM_ messages. An owner-drawn button (BS_OWNERDRAW) draws
// itself in DrawItem when its parent is a window object (the parent hands the
// WM_DRAWITEM back to the button).
class VXHOST_API CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)

public:
    using CWnd::Create;

    CButton() = default;

    BOOL Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;

    // Owner-drawn buttons override this; the base draws nothing.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

#pragma once

#include "platform/ui/CWnd.h"

// A static control ("STATIC"): a text, a frame, a rectangle or a picture.
class VXHOST_API CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)

public:
    using CWnd::Create;

    CStatic() = default;

    BOOL Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);

    // The picture of an SS_BITMAP or SS_ICON static; the caller keeps owning
    // it. Each setter returns the previous picture.
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
};

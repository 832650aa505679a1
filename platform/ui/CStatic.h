#pragma once

#include "platform/ui/CWnd.h"

// A static control ("STATIC"): a text, a frame or a rectangle.
class VXHOST_API CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)

public:
    using CWnd::Create;

    CStatic() = default;

    BOOL Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);
};

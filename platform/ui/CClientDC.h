#pragma once

#include "platform/gfx/CDC.h"

// The client-area DC of a window (GetDC), released on destruction. A null
// window gives the screen's DC.
class VXHOST_API CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* window);
    ~CClientDC() override;

protected:
    HWND m_hWnd = nullptr;
};

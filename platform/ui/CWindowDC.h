#pragma once

#include "platform/gfx/CDC.h"

// The whole-window DC (GetWindowDC, the non-client area included), released
// on destruction.
class VXHOST_API CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* window);
    ~CWindowDC() override;

protected:
    HWND m_hWnd = nullptr;
};

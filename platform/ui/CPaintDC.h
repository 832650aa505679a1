#pragma once

#include "platform/gfx/CDC.h"
#include "platform/ui/UiStructs.h"

// The DC of a WM_PAINT handler: BeginPaint on construction, EndPaint on
// destruction. Without a window (or when BeginPaint fails) the DC stays empty
// and every drawing call fails harmlessly.
class VXHOST_API CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

protected:
    HWND m_hWnd = nullptr;
};

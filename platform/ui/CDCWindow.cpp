#include "platform/gfx/CDC.h"
#include "platform/gfx/SurfaceDC.h"

#include "platform/ui/CWnd.h"

// CDC::GetWindow is defined with the window classes: the drawing layer knows
// the window of a DC only by its handle.
CWnd* CDC::GetWindow() const
{
    HWND window = ::WindowFromDC(m_hDC);
    return window ? CWnd::FromHandle(window) : nullptr;
}

/*
 * Wraps a window's whole-window DC for one scope: the constructor obtains it and the destructor
 * gives it back.
 */
#include "platform/ui/CWindowDC.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/PaintApi.h"

IMPLEMENT_DYNAMIC(CWindowDC, CDC)

CWindowDC::CWindowDC(CWnd* window)
{
    m_hWnd = window ? window->GetSafeHwnd() : nullptr;
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    if (m_hDC)
        ::ReleaseDC(m_hWnd, Detach());
}

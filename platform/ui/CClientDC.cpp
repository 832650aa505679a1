/*
 * Takes the DC of a window's client area, or the screen's DC for a null window, and hands it back
 * with ReleaseDC on destruction.
 */
#include "platform/ui/CClientDC.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/PaintApi.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)

CClientDC::CClientDC(CWnd* window)
{
    m_hWnd = window ? window->GetSafeHwnd() : nullptr;
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    if (m_hDC)
        ::ReleaseDC(m_hWnd, Detach());
}

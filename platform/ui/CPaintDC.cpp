/*
 * BeginPaint in the constructor is paired with EndPaint in the destructor, both using the stored
 * window handle and m_ps.
 */
#include "platform/ui/CPaintDC.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/PaintApi.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(CWnd* window)
{
    m_hWnd = window ? window->GetSafeHwnd() : nullptr;
    if (m_hWnd)
        Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    if (m_hWnd && m_hDC) {
        ::EndPaint(m_hWnd, &m_ps);
        Detach();
    }
}

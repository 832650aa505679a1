/*
 * Creates pen handles from a colour, from a LOGBRUSH with optional style entries, or from a
 * LOGPEN, and attaches each one. The reads copy the pen's description out through GetObjectA with
 * a fixed structure size.
 */
#include "platform/gfx/CPen.h"

#include "platform/gfx/Gdi.h"

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

CPen::CPen(int style, int width, COLORREF color)
{
    // The constructor drops the BOOL result, so callers check GetSafeHandle to see whether the pen
    // was created.
    CreatePen(style, width, color);
}

CPen::CPen(int style, int width, const LOGBRUSH* brush, int styleCount, const DWORD* styles)
{
    CreatePen(style, width, brush, styleCount, styles);
}

CPen* CPen::FromHandle(HPEN pen)
{
    return static_cast<CPen*>(CGdiObject::FromHandle(pen));
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    return Attach(::CreatePen(style, width, color));
}

BOOL CPen::CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount, const DWORD* styles)
{
    // The signed arguments are cast to the DWORDs that ExtCreatePen takes.
    return Attach(::ExtCreatePen(static_cast<DWORD>(style), static_cast<DWORD>(width), brush,
                                 static_cast<DWORD>(styleCount), styles));
}

BOOL CPen::CreatePenIndirect(LPLOGPEN pen)
{
    return Attach(::CreatePenIndirect(pen));
}

int CPen::GetLogPen(LOGPEN* pen)
{
    return ::GetObjectA(m_hObject, sizeof(LOGPEN), pen);
}

int CPen::GetExtLogPen(EXTLOGPEN* pen)
{
    return ::GetObjectA(m_hObject, sizeof(EXTLOGPEN), pen);
}

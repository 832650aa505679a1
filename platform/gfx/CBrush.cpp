/*
 * Implements CBrush by creating each kind of brush with the matching GDI call and adopting the
 * handle through CGdiObject::Attach. The constructors call these same creators.
 */
#include "platform/gfx/CBrush.h"

#include "platform/gfx/CBitmap.h"
#include "platform/gfx/Gdi.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

CBrush::CBrush(COLORREF color)
{
    // The constructors drop the creator's BOOL, so a failed creation shows only in the handle the
    // object holds.
    CreateSolidBrush(color);
}

CBrush::CBrush(int hatch, COLORREF color)
{
    CreateHatchBrush(hatch, color);
}

CBrush::CBrush(CBitmap* bitmap)
{
    CreatePatternBrush(bitmap);
}

CBrush* CBrush::FromHandle(HBRUSH brush)
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(brush));
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    return Attach(::CreateSolidBrush(color));
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color)
{
    return Attach(::CreateHatchBrush(hatch, color));
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap)
{
    // A null bitmap fails without any GDI call.
    return bitmap ? Attach(::CreatePatternBrush(static_cast<HBITMAP>(*bitmap))) : FALSE;
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* brush)
{
    return Attach(::CreateBrushIndirect(brush));
}

BOOL CBrush::CreateSysColorBrush(int index)
{
    // A brush of its own with the colour, so deleting it is harmless.
    if (index < 0 || index > COLOR_MENUBAR)
        return FALSE;
    // Any index outside 0..COLOR_MENUBAR has already been refused, so GetSysColor is only asked
    // about indexes in that range.
    return Attach(::CreateSolidBrush(::GetSysColor(index)));
}

int CBrush::GetLogBrush(LOGBRUSH* brush)
{
    return ::GetObjectA(m_hObject, sizeof(LOGBRUSH), brush);
}

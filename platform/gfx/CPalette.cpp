/*
 * Wraps palette handles: creation attaches the new handle, and the query and edit calls pass the
 * object through its HPALETTE conversion.
 */
#include "platform/gfx/CPalette.h"

#include "platform/gfx/Gdi.h"

IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

CPalette* CPalette::FromHandle(HPALETTE palette)
{
    return static_cast<CPalette*>(CGdiObject::FromHandle(palette));
}

BOOL CPalette::CreatePalette(LPLOGPALETTE palette)
{
    return Attach(::CreatePalette(palette));
}

int CPalette::GetEntryCount()
{
    WORD count = 0;
    // Asking GetObjectA for a single WORD yields the palette's entry count. A failed call returns
    // 0.
    return ::GetObjectA(m_hObject, sizeof count, &count) ? count : 0;
}

UINT CPalette::GetPaletteEntries(UINT start, UINT count, LPPALETTEENTRY entries) const
{
    return ::GetPaletteEntries(*this, start, count, entries);
}

UINT CPalette::SetPaletteEntries(UINT start, UINT count, LPPALETTEENTRY entries)
{
    return ::SetPaletteEntries(*this, start, count, entries);
}

UINT CPalette::GetNearestPaletteIndex(COLORREF color) const
{
    return ::GetNearestPaletteIndex(*this, color);
}

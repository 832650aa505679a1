#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/GdiTypes.h"

// Palettes are kept for callers that load and select them; on a true-colour
// surface they change nothing.
class VXHOST_API CPalette : public CGdiObject
{
    DECLARE_DYNAMIC(CPalette)
public:
    CPalette() = default;

    static CPalette* FromHandle(HPALETTE palette);
    operator HPALETTE() const noexcept { return reinterpret_cast<HPALETTE>(m_hObject); }

    BOOL CreatePalette(LPLOGPALETTE palette);
    int GetEntryCount();
    UINT GetPaletteEntries(UINT start, UINT count, LPPALETTEENTRY entries) const;
    UINT SetPaletteEntries(UINT start, UINT count, LPPALETTEENTRY entries);
    UINT GetNearestPaletteIndex(COLORREF color) const;
};

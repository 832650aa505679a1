/*
 * Converts between raw font and device-context handles and their wrapper objects. Each function
 * passes null through as null and otherwise defers to the wrapper's own handle lookup.
 */
#include "platform/ui/internal/GfxBridge.h"

#include "platform/gfx/CDC.h"
#include "platform/gfx/CFont.h"

#include "platform/gfx/Gdi.h"

namespace vx::ui
{
HFONT FontHandle(CFont* font)
{
    return font != nullptr ? static_cast<HFONT>(font->GetSafeHandle()) : nullptr;
}

CFont* FontObject(HFONT font)
{
    return font != nullptr ? CFont::FromHandle(font) : nullptr;
}

CDC* AttachDCObject(HDC dc)
{
    return dc != nullptr ? CDC::FromHandle(dc) : nullptr;
}

HDC DetachDCObject(CDC* dc)
{
    return dc != nullptr ? dc->GetSafeHdc() : nullptr;
}

CDC* DCObject(HDC dc)
{
    return AttachDCObject(dc);
}
}

#pragma once

// The records behind GDI handles (host layer only). Each handle value is an id
// in GdiObjectTable; a record lives as long as its handle or a device context
// that still has it selected.

#include <memory>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/gfx/Region.h"
#include "platform/gfx/Surface.h"

namespace vx::gfx
{
class FontFace;

enum class GdiKind
{
    Pen = OBJ_PEN,
    Brush = OBJ_BRUSH,
    Palette = OBJ_PAL,
    Font = OBJ_FONT,
    Bitmap = OBJ_BITMAP,
    Region = OBJ_REGION,
    Icon = 100,         // icons and cursors share the table but are no GDI objects
};

struct GdiObjectData
{
    explicit GdiObjectData(GdiKind kind) : m_kind(kind) {}
    virtual ~GdiObjectData() = default;

    GdiKind m_kind;
    bool m_bStock = false;     // stock objects ignore DeleteObject
};

struct PenData : GdiObjectData
{
    PenData() : GdiObjectData(GdiKind::Pen) {}

    UINT m_style = PS_SOLID;   // PS_ style without type, cap and join bits
    bool m_bGeometric = false;
    UINT m_endCap = PS_ENDCAP_ROUND;
    UINT m_join = PS_JOIN_ROUND;
    int m_width = 1;           // pixels; 0 is drawn as 1
    COLORREF m_color = 0;
    bool m_bDCPen = false;     // DC_PEN: the colour comes from the DC
    bool m_bExtended = false;  // made by ExtCreatePen (GetObject fills EXTLOGPEN)

    bool IsNull() const noexcept { return m_style == PS_NULL; }
};

struct BrushData : GdiObjectData
{
    BrushData() : GdiObjectData(GdiKind::Brush) {}

    UINT m_style = BS_SOLID;
    COLORREF m_color = 0;
    int m_hatch = 0;
    std::shared_ptr<const Surface> m_pattern;   // copy of the bitmap of a pattern brush
    bool m_bMonoPattern = false;                // black/white pattern: text and back colour
    HBITMAP m_hPatternBitmap = nullptr;         // reported by GetObject only
    bool m_bDCBrush = false;                    // DC_BRUSH: the colour comes from the DC

    bool IsNull() const noexcept { return m_style == BS_NULL; }
};

struct FontData : GdiObjectData
{
    FontData() : GdiObjectData(GdiKind::Font) {}

    LOGFONTA m_logFont{};
    std::shared_ptr<FontFace> m_face;   // resolved on first use
};

struct BitmapData : GdiObjectData
{
    BitmapData() : GdiObjectData(GdiKind::Bitmap) {}

    std::shared_ptr<Surface> m_surface = std::make_shared<Surface>();
    bool m_bMonochrome = false;   // pixels are kept black or white
    HDC m_hSelectedInto = nullptr; // a bitmap is selected into one DC at a time
};

struct RegionData : GdiObjectData
{
    RegionData() : GdiObjectData(GdiKind::Region) {}

    Region m_region;
};

struct PaletteData : GdiObjectData
{
    PaletteData() : GdiObjectData(GdiKind::Palette) {}

    std::vector<PALETTEENTRY> m_entries;
};

struct IconData : GdiObjectData
{
    IconData() : GdiObjectData(GdiKind::Icon) {}

    std::shared_ptr<Surface> m_image;   // premultiplied ARGB with its own alpha
    bool m_bCursor = false;
    POINT m_hotspot{};
    bool m_bShared = false;             // LR_SHARED or a system icon: DestroyIcon keeps it
};
}

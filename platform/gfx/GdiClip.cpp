// Clip regions of device contexts, region objects and window regions.

#include <map>
#include <memory>
#include <optional>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiObjectTable.h"
#include "platform/gfx/Raster.h"

using vx::gfx::BrushSampler;
using vx::gfx::DeviceContext;
using vx::gfx::GdiKind;
using vx::gfx::GdiObjectTable;
using vx::gfx::Region;
using vx::gfx::RegionData;

namespace
{
// Every function in this file reaches the process-wide object table through this accessor, so
// device contexts and region handles all resolve against the same table.
GdiObjectTable& Table()
{
    return GdiObjectTable::Instance();
}

DeviceContext* Dc(HDC dc)
{
    return Table().FindDC(dc);
}

// The shared_ptr keeps the region data alive while a call works on it. A handle that is absent
// from the table, or registered under another kind, comes back empty, and callers report that as
// an error.
std::shared_ptr<RegionData> FindRegion(HRGN region)
{
    return Table().Find<RegionData>(region, GdiKind::Region);
}

// Emptiness is checked first, so an empty region is reported as NULLREGION rather than as a
// rectangle.
int Complexity(const Region& region)
{
    if (region.IsEmpty())
        return NULLREGION;
    return region.IsRectangle() ? SIMPLEREGION : COMPLEXREGION;
}

// The DC's drawable area in device coordinates, the caller's clip included.
Region EffectiveDeviceClip(const DeviceContext& dc)
{
    // A DC with no caller clip still yields its whole device area. A stored caller clip only
    // narrows that area and never widens it.
    Region clip = dc.DeviceBounds();
    if (dc.Current().clip)
        clip.Intersect(*dc.Current().clip);
    return clip;
}

// Passing nullopt removes the caller clip. The result describes the effective clip, not the stored
// region: a stored region lying wholly outside the device bounds reports NULLREGION.
int SetClip(DeviceContext& dc, std::optional<Region> clip)
{
    dc.Current().clip = std::move(clip);
    dc.InvalidateClip();
    return Complexity(EffectiveDeviceClip(dc));
}

// The handle given out is the table's key, cast to HRGN. The table's shared pointer owns the data
// until the handle is removed.
HRGN AddRegion(Region region)
{
    auto data = std::make_shared<RegionData>();
    data->m_region = std::move(region);
    return reinterpret_cast<HRGN>(Table().Add(data));
}

// Paints a logical-coordinate region with a brush by a raster operation.
BOOL PaintRegion(HDC dc, const Region& logical, const BrushSampler* brush, unsigned rop3Index)
{
    // Only a translation by LogicalToSurfaceOffset is applied here, with no scaling. A null brush
    // becomes a sampler without a brush, which serves raster operations that never read the
    // pattern.
    DeviceContext* context = Dc(dc);
    if (!context)
        return FALSE;
    Region onSurface = logical;
    const POINT offset = context->LogicalToSurfaceOffset();
    onSurface.Offset(offset.x, offset.y);
    const BrushSampler none(*context, nullptr);
    for (const RECT& rect : onSurface.Rects())
        vx::gfx::PaintRect(*context, rect, brush ? *brush : none, rop3Index);
    return TRUE;
}
}

// ---- Clip regions -----------------------------------------------------------------

int SelectClipRgn(HDC dc, HRGN region)
{
    return ExtSelectClipRgn(dc, region, RGN_COPY);
}

// The range check and the table index both rely on RGN_AND through RGN_COPY being consecutive.
// RGN_COPY returns early, so kOperations is indexed only for the first four modes. Region handles
// are used as device coordinates, unconverted.
int ExtSelectClipRgn(HDC dc, HRGN region, int mode)
{
    DeviceContext* context = Dc(dc);
    if (!context || mode < RGN_AND || mode > RGN_COPY)
        return ERROR;
    // A null region is accepted only with RGN_COPY, where it removes the caller clip.
    if (!region) {
        if (mode != RGN_COPY)
            return ERROR;
        return SetClip(*context, std::nullopt);
    }
    auto data = FindRegion(region);
    if (!data)
        return ERROR;
    if (mode == RGN_COPY)
        return SetClip(*context, data->m_region);
    // With no caller clip, the device bounds stand in for it. For example, RGN_DIFF then leaves
    // the whole DC area minus the region.
    const Region current = context->Current().clip ? *context->Current().clip : context->DeviceBounds();
    static constexpr Region::Operation kOperations[] = {Region::Operation::And, Region::Operation::Or,
                                                        Region::Operation::Xor, Region::Operation::Diff};
    return SetClip(*context, current.Combine(data->m_region, kOperations[mode - RGN_AND]));
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return ERROR;
    // The logical rectangle is converted to device coordinates and normalised, so corners given in
    // reverse order clip the same pixels.
    const RECT device = vx::gfx::NormaliseRect(context->LogicalToDevice(RECT{left, top, right, bottom}));
    Region clip = context->Current().clip ? *context->Current().clip : context->DeviceBounds();
    clip.Intersect(device);
    return SetClip(*context, std::move(clip));
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return ERROR;
    const RECT device = vx::gfx::NormaliseRect(context->LogicalToDevice(RECT{left, top, right, bottom}));
    Region clip = context->Current().clip ? *context->Current().clip : context->DeviceBounds();
    clip.Subtract(device);
    return SetClip(*context, std::move(clip));
}

// The offset is applied in device units to the stored clip only. With no caller clip nothing
// moves, yet the effective complexity is still returned.
int OffsetClipRgn(HDC dc, int dx, int dy)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return ERROR;
    auto& clip = context->Current().clip;
    if (clip) {
        clip->Offset(dx, dy);
        context->InvalidateClip();
    }
    return Complexity(EffectiveDeviceClip(*context));
}

// The bounds are mapped back to logical coordinates. An empty clip yields an all-zero rectangle
// instead of converting empty bounds.
int GetClipBox(HDC dc, LPRECT rect)
{
    DeviceContext* context = Dc(dc);
    if (!context || !rect)
        return ERROR;
    const Region clip = EffectiveDeviceClip(*context);
    *rect = clip.IsEmpty() ? RECT{0, 0, 0, 0} : context->DeviceToLogical(clip.Bounds());
    return Complexity(clip);
}

// Returns -1 for an unknown DC or region. Returns 0 when no caller clip is set, leaving the region
// untouched. Returns 1 after copying the clip in device coordinates.
int GetClipRgn(HDC dc, HRGN region)
{
    DeviceContext* context = Dc(dc);
    auto data = FindRegion(region);
    if (!context || !data)
        return -1;
    if (!context->Current().clip)
        return 0;
    data->m_region = *context->Current().clip;
    return 1;
}

BOOL PtVisible(HDC dc, int x, int y)
{
    DeviceContext* context = Dc(dc);
    if (!context)
        return FALSE;
    // The test runs in device coordinates against the effective clip, so points outside the device
    // bounds are never visible.
    const POINT device = context->LogicalToDevice(POINT{x, y});
    return EffectiveDeviceClip(*context).Contains(device.x, device.y) ? TRUE : FALSE;
}

BOOL RectVisible(HDC dc, LPCRECT rect)
{
    DeviceContext* context = Dc(dc);
    if (!context || !rect)
        return FALSE;
    const RECT device = vx::gfx::NormaliseRect(context->LogicalToDevice(*rect));
    return EffectiveDeviceClip(*context).Intersects(device) ? TRUE : FALSE;
}

// ---- Region objects -------------------------------------------------------------------

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    // Reversed corners are normalised, so CreateRectRgn(10, 10, 0, 0) covers the same pixels as
    // CreateRectRgn(0, 0, 10, 10).
    return AddRegion(Region(vx::gfx::NormaliseRect(RECT{left, top, right, bottom})));
}

HRGN CreateRectRgnIndirect(LPCRECT rect)
{
    return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    return AddRegion(Region::RoundRect(left, top, right, bottom, ellipseWidth, ellipseHeight));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return AddRegion(Region::Ellipse(left, top, right, bottom));
}

HRGN CreateEllipticRgnIndirect(LPCRECT rect)
{
    return rect ? CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    // A count of zero passes the check and is handed to Polygon. Only a negative count or an
    // unknown fill mode fails.
    if (!points || count < 0 || (fillMode != ALTERNATE && fillMode != WINDING))
        return nullptr;
    return AddRegion(Region::Polygon(points, count, fillMode == WINDING));
}

// The second handle is looked up only for modes that read it, so RGN_COPY accepts any second
// argument. The combined region is built before it is assigned, so the destination may be one of
// the operands.
int CombineRgn(HRGN destination, HRGN first, HRGN second, int mode)
{
    auto target = FindRegion(destination);
    auto one = FindRegion(first);
    if (!target || !one || mode < RGN_AND || mode > RGN_COPY)
        return ERROR;
    if (mode == RGN_COPY) {
        target->m_region = one->m_region;
        return Complexity(target->m_region);
    }
    auto two = FindRegion(second);
    if (!two)
        return ERROR;
    static constexpr Region::Operation kOperations[] = {Region::Operation::And, Region::Operation::Or,
                                                        Region::Operation::Xor, Region::Operation::Diff};
    target->m_region = one->m_region.Combine(two->m_region, kOperations[mode - RGN_AND]);
    return Complexity(target->m_region);
}

BOOL EqualRgn(HRGN first, HRGN second)
{
    auto one = FindRegion(first);
    auto two = FindRegion(second);
    // ERROR is 0 here, the same value as FALSE.
    if (!one || !two)
        return ERROR;
    return one->m_region == two->m_region ? TRUE : FALSE;
}

int OffsetRgn(HRGN region, int dx, int dy)
{
    auto data = FindRegion(region);
    if (!data)
        return ERROR;
    data->m_region.Offset(dx, dy);
    return Complexity(data->m_region);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom)
{
    auto data = FindRegion(region);
    if (!data)
        return FALSE;
    data->m_region.SetRect(vx::gfx::NormaliseRect(RECT{left, top, right, bottom}));
    return TRUE;
}

// The point is taken in the region's own coordinates, with no DC mapping.
BOOL PtInRegion(HRGN region, int x, int y)
{
    auto data = FindRegion(region);
    return data && data->m_region.Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, LPCRECT rect)
{
    auto data = FindRegion(region);
    return data && rect && data->m_region.Intersects(vx::gfx::NormaliseRect(*rect)) ? TRUE : FALSE;
}

int GetRgnBox(HRGN region, LPRECT rect)
{
    auto data = FindRegion(region);
    if (!data || !rect)
        return ERROR;
    *rect = data->m_region.Bounds();
    return Complexity(data->m_region);
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush)
{
    DeviceContext* context = Dc(dc);
    auto data = FindRegion(region);
    auto brushData = Table().ResolveBrush(brush);
    if (!context || !data || !brushData)
        return FALSE;
    const BrushSampler sampler(*context, brushData.get());
    // Shifting the packed raster-op code right by 16 gives the byte index that PaintRect expects,
    // the same extraction PatBlt uses.
    return PaintRegion(dc, data->m_region, &sampler, PATCOPY >> 16);
}

BOOL PaintRgn(HDC dc, HRGN region)
{
    DeviceContext* context = Dc(dc);
    auto data = FindRegion(region);
    if (!context || !data)
        return FALSE;
    const BrushSampler sampler(*context, context->Current().brush.get());
    return PaintRegion(dc, data->m_region, &sampler, PATCOPY >> 16);
}

BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height)
{
    DeviceContext* context = Dc(dc);
    auto data = FindRegion(region);
    auto brushData = Table().ResolveBrush(brush);
    if (!context || !data || !brushData || width < 0 || height < 0)
        return FALSE;
    // The frame is what of the region lies within width/height of its outside.
    Region inner = data->m_region;
    // A pixel stays in the inner region only if the pixels width to its left and right and height
    // above and below are also in the region. For a 10x10 rectangle with width 2 and height 1,
    // inner is x 2..8 and y 1..9. The frame is then 2 pixels wide at the sides and 1 tall at top
    // and bottom. A width and height of 0 leave inner equal to the region, so nothing is painted.
    for (const POINT shift : {POINT{width, 0}, POINT{-width, 0}, POINT{0, height}, POINT{0, -height}}) {
        Region moved = data->m_region;
        moved.Offset(shift.x, shift.y);
        inner.Intersect(moved);
    }
    const Region frame = data->m_region.Combine(inner, Region::Operation::Diff);
    const BrushSampler sampler(*context, brushData.get());
    return PaintRegion(dc, frame, &sampler, PATCOPY >> 16);
}

BOOL InvertRgn(HDC dc, HRGN region)
{
    auto data = FindRegion(region);
    if (!Dc(dc) || !data)
        return FALSE;
    // DSTINVERT reads only the destination, so no brush is needed.
    return PaintRegion(dc, data->m_region, nullptr, DSTINVERT >> 16);
}

// ---- Regions as values ---------------------------------------------------------------------

namespace vx::gfx
{
// The region is copied out by value. On an unknown handle the caller's region is left unchanged.
bool RegionOfHandle(HRGN handle, Region& region)
{
    auto data = FindRegion(handle);
    if (!data)
        return false;
    region = data->m_region;
    return true;
}

// Replaces the handle's region outright. Clip regions copied from it earlier are separate values
// and do not change.
bool StoreRegionInHandle(HRGN handle, const Region& region)
{
    auto data = FindRegion(handle);
    if (!data)
        return false;
    data->m_region = region;
    return true;
}
}

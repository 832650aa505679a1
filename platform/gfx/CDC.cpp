/*
 * Wraps a GDI device context in CDC; most methods pass m_hDC straight to the GDI function of the
 * same name and turn output parameters into CPoint, CSize or wrapper objects. A process-wide pair
 * of maps links handles to objects. Attach records a CDC in the permanent map, and FromHandle
 * returns that object or else makes a temporary CDC that DeleteTempMap later discards. Objects
 * selected into or read from the DC come back through CGdiObject::FromHandle as wrapper pointers.
 * A CDC deletes its attached DC when destroyed unless Detach was called first.
 */
#include "platform/gfx/CDC.h"

#include <cstring>
#include <map>
#include <memory>

#include "platform/gfx/CBitmap.h"
#include "platform/gfx/CBrush.h"
#include "platform/gfx/CFont.h"
#include "platform/gfx/CPalette.h"
#include "platform/gfx/CPen.h"
#include "platform/gfx/CRgn.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/SurfaceDC.h"

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace
{
struct DcMaps
{
    // Objects that attached their handle themselves; they are not owned here, and Detach removes
    // them.
    std::map<HDC, CDC*> permanent;
    // Wrappers made by FromHandle for DCs nobody attached; they are owned here until
    // DeleteTempMap.
    std::map<HDC, std::unique_ptr<CDC>> temporary;
};

DcMaps& Maps()
{
    // Allocated once and never freed, so the maps stay usable while other static objects are being
    // destroyed.
    static auto* maps = new DcMaps;
    return *maps;
}

HGDIOBJ HandleOf(const CGdiObject* object)
{
    // A null wrapper passes a null handle on to GDI.
    return object ? object->m_hObject : nullptr;
}
}

CDC::~CDC()
{
    DeleteDC();
}

CDC* CDC::FromHandle(HDC dc)
{
    // Only a live device context gets an object, as with windows.
    const DWORD kind = dc != nullptr ? ::GetObjectType(reinterpret_cast<HGDIOBJ>(dc)) : 0;
    // Any other type, including 0 for a null or dead handle, gets no wrapper.
    if (kind != OBJ_DC && kind != OBJ_MEMDC)
        return nullptr;
    DcMaps& maps = Maps();
    auto permanent = maps.permanent.find(dc);
    if (permanent != maps.permanent.end())
        return permanent->second;
    // operator[] inserts an empty slot on the first lookup, and the slot is filled just below.
    // Later calls for the same handle return the same temporary.
    auto& temporary = maps.temporary[dc];
    if (!temporary) {
        temporary = std::make_unique<CDC>();
        temporary->m_hDC = temporary->m_hAttribDC = dc;
    }
    return temporary.get();
}

void CDC::DeleteTempMap()
{
    // The handles are cleared first because destroying a CDC calls DeleteDC. Without this,
    // clearing the map would delete DCs these wrappers only borrowed.
    for (auto& entry : Maps().temporary)
        entry.second->m_hDC = entry.second->m_hAttribDC = nullptr;   // temporaries never own their DC
    Maps().temporary.clear();
}

BOOL CDC::Attach(HDC dc)
{
    // A CDC holds at most one DC, so attaching over an existing one fails and leaves the old one
    // in place.
    if (!dc || m_hDC)
        return FALSE;
    m_hDC = m_hAttribDC = dc;
    // From now on FromHandle returns this object for dc instead of a temporary. A later Attach of
    // the same handle by another CDC overwrites the entry.
    Maps().permanent[dc] = this;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC dc = m_hDC;
    if (dc) {
        auto& permanent = Maps().permanent;
        auto it = permanent.find(dc);
        // The entry is erased only when it still names this object, so detaching does not drop a
        // newer owner's registration.
        if (it != permanent.end() && it->second == this)
            permanent.erase(it);
    }
    m_hDC = m_hAttribDC = nullptr;
    return dc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    // A null source passes a null DC, which GDI takes as the screen.
    return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr));
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    // Detach unregisters the object and clears its members before the handle is deleted, so the
    // object is empty even if ::DeleteDC fails.
    return ::DeleteDC(Detach());
}

int CDC::SaveDC() { return ::SaveDC(m_hDC); }
BOOL CDC::RestoreDC(int savedLevel) { return ::RestoreDC(m_hDC, savedLevel); }
int CDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }

// ---- Objects ----

CGdiObject* CDC::SelectStockObject(int index)
{
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index)));
}

CPen* CDC::SelectObject(CPen* pen)
{
    // Each overload returns the object selected before, wrapped by CGdiObject::FromHandle and cast
    // to the overload's type.
    return static_cast<CPen*>(CGdiObject::FromHandle(::SelectObject(m_hDC, HandleOf(pen))));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(::SelectObject(m_hDC, HandleOf(brush))));
}

CFont* CDC::SelectObject(CFont* font)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(::SelectObject(m_hDC, HandleOf(font))));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(::SelectObject(m_hDC, HandleOf(bitmap))));
}

int CDC::SelectObject(CRgn* region)
{
    // Regions set the clipping area instead of being selected, so this overload returns
    // SelectClipRgn's region type code. A null region removes the clip.
    return ::SelectClipRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr);
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    // A region needs the clipping path of the CRgn overload, so here it selects nothing and
    // returns nullptr.
    if (object && object->GetObjectType() == OBJ_REGION)
        return nullptr;
    return CGdiObject::FromHandle(::SelectObject(m_hDC, HandleOf(object)));
}

HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    return ::SelectObject(m_hDC, object);
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL forceBackground)
{
    // The previous palette comes back through CPalette::FromHandle, and forceBackground reaches
    // GDI unchanged.
    return CPalette::FromHandle(
        ::SelectPalette(m_hDC, palette ? static_cast<HPALETTE>(*palette) : nullptr, forceBackground));
}

UINT CDC::RealizePalette() { return ::RealizePalette(m_hDC); }

CPen* CDC::GetCurrentPen() const
{
    // The current object is looked up by type and wrapped, the same way SelectObject reports the
    // previous one.
    return static_cast<CPen*>(CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_PEN)));
}

CBrush* CDC::GetCurrentBrush() const
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
}

CFont* CDC::GetCurrentFont() const
{
    return static_cast<CFont*>(CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_FONT)));
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

CPalette* CDC::GetCurrentPalette() const
{
    return static_cast<CPalette*>(CGdiObject::FromHandle(::GetCurrentObject(m_hDC, OBJ_PAL)));
}

// ---- Attributes ----

COLORREF CDC::SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hDC); }
COLORREF CDC::SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hDC); }
int CDC::SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hDC); }
UINT CDC::SetTextAlign(UINT flags) { return ::SetTextAlign(m_hDC, flags); }
UINT CDC::GetTextAlign() const { return ::GetTextAlign(m_hDC); }
int CDC::SetROP2(int mode) { return ::SetROP2(m_hDC, mode); }
int CDC::GetROP2() const { return ::GetROP2(m_hDC); }
int CDC::SetPolyFillMode(int mode) { return ::SetPolyFillMode(m_hDC, mode); }
int CDC::GetPolyFillMode() const { return ::GetPolyFillMode(m_hDC); }
int CDC::SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
int CDC::GetStretchBltMode() const { return ::GetStretchBltMode(m_hDC); }
int CDC::SetMapMode(int mode) { return ::SetMapMode(m_hDC, mode); }
int CDC::GetMapMode() const { return ::GetMapMode(m_hDC); }
COLORREF CDC::SetDCBrushColor(COLORREF color) { return ::SetDCBrushColor(m_hDC, color); }
COLORREF CDC::SetDCPenColor(COLORREF color) { return ::SetDCPenColor(m_hDC, color); }

CPoint CDC::SetBrushOrg(int x, int y)
{
    // previous starts zeroed, so a failing GDI call yields (0, 0). The origin, extent and position
    // methods below follow the same pattern.
    POINT previous{};
    ::SetBrushOrgEx(m_hDC, x, y, &previous);
    return CPoint(previous);
}

CPoint CDC::SetBrushOrg(POINT point) { return SetBrushOrg(point.x, point.y); }

CPoint CDC::GetBrushOrg() const
{
    POINT origin{};
    ::GetBrushOrgEx(m_hDC, &origin);
    return CPoint(origin);
}

// ---- Mapping ----

CPoint CDC::SetViewportOrg(int x, int y)
{
    POINT previous{};
    ::SetViewportOrgEx(m_hDC, x, y, &previous);
    return CPoint(previous);
}

CPoint CDC::SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    POINT previous{};
    ::OffsetViewportOrgEx(m_hDC, dx, dy, &previous);
    return CPoint(previous);
}

CPoint CDC::GetViewportOrg() const
{
    POINT origin{};
    ::GetViewportOrgEx(m_hDC, &origin);
    return CPoint(origin);
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT previous{};
    ::SetWindowOrgEx(m_hDC, x, y, &previous);
    return CPoint(previous);
}

CPoint CDC::SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }

CPoint CDC::OffsetWindowOrg(int dx, int dy)
{
    POINT previous{};
    ::OffsetWindowOrgEx(m_hDC, dx, dy, &previous);
    return CPoint(previous);
}

CPoint CDC::GetWindowOrg() const
{
    POINT origin{};
    ::GetWindowOrgEx(m_hDC, &origin);
    return CPoint(origin);
}

// Returns the previous extent; whether GDI uses the new one depends on the map mode set with
// SetMapMode.
CSize CDC::SetViewportExt(int x, int y)
{
    SIZE previous{};
    ::SetViewportExtEx(m_hDC, x, y, &previous);
    return CSize(previous);
}

CSize CDC::SetWindowExt(int x, int y)
{
    SIZE previous{};
    ::SetWindowExtEx(m_hDC, x, y, &previous);
    return CSize(previous);
}

void CDC::LPtoDP(LPPOINT points, int count) const { ::LPtoDP(m_hDC, points, count); }
// A RECT is laid out as two POINTs, left/top then right/bottom, so both corners are converted in
// one call.
void CDC::LPtoDP(LPRECT rect) const { ::LPtoDP(m_hDC, reinterpret_cast<LPPOINT>(rect), 2); }
void CDC::LPtoDP(LPSIZE) const {}
void CDC::DPtoLP(LPPOINT points, int count) const { ::DPtoLP(m_hDC, points, count); }
void CDC::DPtoLP(LPRECT rect) const { ::DPtoLP(m_hDC, reinterpret_cast<LPPOINT>(rect), 2); }
void CDC::DPtoLP(LPSIZE) const {}

// ---- Clipping ----

int CDC::GetClipBox(LPRECT rect) const { return ::GetClipBox(m_hDC, rect); }

int CDC::SelectClipRgn(CRgn* region)
{
    return ::SelectClipRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr);
}

int CDC::SelectClipRgn(CRgn* region, int mode)
{
    // mode says how the region combines with the current clip, as in ExtSelectClipRgn.
    return ::ExtSelectClipRgn(m_hDC, region ? static_cast<HRGN>(*region) : nullptr, mode);
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    return ::IntersectClipRect(m_hDC, left, top, right, bottom);
}

int CDC::IntersectClipRect(LPCRECT rect)
{
    // A null rectangle returns ERROR without touching the clip.
    return rect ? ::IntersectClipRect(m_hDC, rect->left, rect->top, rect->right, rect->bottom) : ERROR;
}

int CDC::ExcludeClipRect(int left, int top, int right, int bottom)
{
    return ::ExcludeClipRect(m_hDC, left, top, right, bottom);
}

int CDC::ExcludeClipRect(LPCRECT rect)
{
    return rect ? ::ExcludeClipRect(m_hDC, rect->left, rect->top, rect->right, rect->bottom) : ERROR;
}

int CDC::OffsetClipRgn(int dx, int dy) { return ::OffsetClipRgn(m_hDC, dx, dy); }
BOOL CDC::PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
BOOL CDC::PtVisible(POINT point) const { return ::PtVisible(m_hDC, point.x, point.y); }
BOOL CDC::RectVisible(LPCRECT rect) const { return ::RectVisible(m_hDC, rect); }

// ---- Lines and shapes ----

CPoint CDC::MoveTo(int x, int y)
{
    // Returns where the current position was before the move.
    POINT previous{};
    ::MoveToEx(m_hDC, x, y, &previous);
    return CPoint(previous);
}

CPoint CDC::MoveTo(POINT point) { return MoveTo(point.x, point.y); }
BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
BOOL CDC::LineTo(POINT point) { return ::LineTo(m_hDC, point.x, point.y); }

CPoint CDC::GetCurrentPosition() const
{
    POINT position{};
    ::GetCurrentPositionEx(m_hDC, &position);
    return CPoint(position);
}

BOOL CDC::Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
BOOL CDC::Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
BOOL CDC::Rectangle(int left, int top, int right, int bottom) { return ::Rectangle(m_hDC, left, top, right, bottom); }

BOOL CDC::Rectangle(LPCRECT rect)
{
    // The rectangle overloads return FALSE for a null pointer without calling GDI.
    return rect ? ::Rectangle(m_hDC, rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    return ::RoundRect(m_hDC, left, top, right, bottom, ellipseWidth, ellipseHeight);
}

BOOL CDC::RoundRect(LPCRECT rect, POINT ellipse)
{
    return rect ? ::RoundRect(m_hDC, rect->left, rect->top, rect->right, rect->bottom, ellipse.x, ellipse.y) : FALSE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) { return ::Ellipse(m_hDC, left, top, right, bottom); }

BOOL CDC::Ellipse(LPCRECT rect)
{
    return rect ? ::Ellipse(m_hDC, rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    ::FillRect(m_hDC, rect, brush ? static_cast<HBRUSH>(*brush) : nullptr);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    ::FrameRect(m_hDC, rect, brush ? static_cast<HBRUSH>(*brush) : nullptr);
}

void CDC::InvertRect(LPCRECT rect) { ::InvertRect(m_hDC, rect); }
void CDC::DrawFocusRect(LPCRECT rect) { ::DrawFocusRect(m_hDC, rect); }

// ExtTextOut with ETO_OPAQUE and no text paints the rectangle in the background colour, which is
// why that colour is set first. It stays set on the DC afterwards.
void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    ::SetBkColor(m_hDC, color);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF color)
{
    // Width and height become right and bottom: (2, 3, 4, 5) fills from (2, 3) up to but excluding
    // (6, 8).
    const RECT rect{x, y, x + width, y + height};
    FillSolidRect(&rect, color);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    // A null rectangle draws nothing.
    if (rect)
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int width, int height, COLORREF topLeft, COLORREF bottomRight)
{
    // Four one-pixel strips. With (0, 0, 10, 5), the top row covers x 0..8 and the left column y
    // 0..3 in topLeft. The right column at x 9 over y 0..4 and the bottom row at y 4 over x 0..9
    // take bottomRight, so three corners get the bottom-right colour.
    FillSolidRect(x, y, width - 1, 1, topLeft);
    FillSolidRect(x, y, 1, height - 1, topLeft);
    FillSolidRect(x + width - 1, y, 1, height, bottomRight);
    FillSolidRect(x, y + height - 1, width, 1, bottomRight);
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, rect, edge, flags); }
BOOL CDC::DrawFrameControl(LPRECT rect, UINT type, UINT state) { return ::DrawFrameControl(m_hDC, rect, type, state); }

BOOL CDC::FillRgn(CRgn* region, CBrush* brush)
{
    // The region overloads return FALSE without calling GDI when any pointer they take is null.
    return region && brush ? ::FillRgn(m_hDC, *region, *brush) : FALSE;
}

BOOL CDC::FrameRgn(CRgn* region, CBrush* brush, int width, int height)
{
    return region && brush ? ::FrameRgn(m_hDC, *region, *brush, width, height) : FALSE;
}

BOOL CDC::InvertRgn(CRgn* region) { return region ? ::InvertRgn(m_hDC, *region) : FALSE; }
BOOL CDC::PaintRgn(CRgn* region) { return region ? ::PaintRgn(m_hDC, *region) : FALSE; }

BOOL CDC::GradientFill(TRIVERTEX* vertices, ULONG vertexCount, void* mesh, ULONG meshCount, DWORD mode)
{
    // mesh is passed through untyped; vertexCount and meshCount must match the arrays GDI reads.
    return ::GradientFill(m_hDC, vertices, vertexCount, mesh, meshCount, mode);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }
BOOL CDC::DrawIcon(POINT point, HICON icon) { return ::DrawIcon(m_hDC, point.x, point.y, icon); }

COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
COLORREF CDC::GetPixel(POINT point) const { return ::GetPixel(m_hDC, point.x, point.y); }
COLORREF CDC::SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
COLORREF CDC::SetPixel(POINT point, COLORREF color) { return ::SetPixel(m_hDC, point.x, point.y, color); }
BOOL CDC::SetPixelV(int x, int y, COLORREF color) { return ::SetPixelV(m_hDC, x, y, color); }

// ---- Block transfers ----

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) { return ::PatBlt(m_hDC, x, y, width, height, rop); }

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop)
{
    // A null source passes a null DC, which only raster operations that do not read a source can
    // use.
    return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, DWORD rop)
{
    return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, sourceWidth,
                        sourceHeight, rop);
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                         int sourceWidth, int sourceHeight, UINT transparent)
{
    // transparent is the source colour that is left undrawn.
    return ::TransparentBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY,
                            sourceWidth, sourceHeight, transparent);
}

BOOL CDC::AlphaBlend(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                     int sourceHeight, BLENDFUNCTION blend)
{
    return ::AlphaBlend(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, sourceX, sourceY, sourceWidth,
                        sourceHeight, blend);
}

// ---- Text ----

BOOL CDC::TextOut(int x, int y, LPCSTR text, int length) { return ::TextOutA(m_hDC, x, y, text, length); }

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    // The length comes from the CString, so embedded NULs are drawn instead of ending the text.
    return ::TextOutA(m_hDC, x, y, text.GetString(), text.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT length, LPINT advances)
{
    return ::ExtTextOutA(m_hDC, x, y, options, rect, text, length, advances);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, LPINT advances)
{
    return ::ExtTextOutA(m_hDC, x, y, options, rect, text.GetString(), static_cast<UINT>(text.GetLength()), advances);
}

int CDC::DrawText(LPCSTR text, int length, LPRECT rect, UINT format)
{
    // A length of -1 lets DrawTextA measure a NUL-terminated text itself.
    return ::DrawTextA(m_hDC, text, length, rect, format);
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    // The text is the caller's and may not be shortened in place.
    return ::DrawTextA(m_hDC, text.GetString(), text.GetLength(), rect, format & ~DT_MODIFYSTRING);
}

CSize CDC::GetTextExtent(LPCSTR text, int length) const
{
    SIZE size{};
    ::GetTextExtentPoint32A(m_hDC, text, length, &size);
    return CSize(size);
}

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text.GetString(), text.GetLength()); }
// The output variants measure with the same m_hDC as the plain variants.
CSize CDC::GetOutputTextExtent(LPCSTR text, int length) const { return GetTextExtent(text, length); }
CSize CDC::GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
BOOL CDC::GetTextMetrics(LPTEXTMETRICA metrics) const { return ::GetTextMetricsA(m_hDC, metrics); }
BOOL CDC::GetOutputTextMetrics(LPTEXTMETRICA metrics) const { return ::GetTextMetricsA(m_hDC, metrics); }

BOOL CDC::GetCharWidth(UINT first, UINT last, LPINT widths) const
{
    return ::GetCharWidth32A(m_hDC, first, last, widths);
}

BOOL CDC::GetOutputCharWidth(UINT first, UINT last, LPINT widths) const
{
    return ::GetCharWidth32A(m_hDC, first, last, widths);
}

int CDC::GetTextFace(int size, LPSTR face) const { return ::GetTextFaceA(m_hDC, size, face); }

int CDC::GetTextFace(CString& face) const
{
    // Zero-filled so face gets a valid empty string even when GDI writes nothing. The returned
    // length is GDI's, not necessarily face's.
    char buffer[LF_FACESIZE] = {};
    const int length = ::GetTextFaceA(m_hDC, LF_FACESIZE, buffer);
    face = buffer;
    return length;
}

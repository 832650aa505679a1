/*
 * Wraps region handles. Each Create call attaches a new handle, and edits and queries reach GDI
 * through the HRGN conversion of *this. Combining and copying both go through CombineRgn, which
 * writes into a region that must already exist. A null source pointer is passed as a null handle,
 * and a null comparison target gives FALSE.
 */
#include "platform/gfx/CRgn.h"

#include "platform/gfx/Gdi.h"

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

CRgn* CRgn::FromHandle(HRGN region)
{
    return static_cast<CRgn*>(CGdiObject::FromHandle(region));
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    return Attach(::CreateRectRgn(left, top, right, bottom));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    return Attach(::CreateRectRgnIndirect(rect));
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    return Attach(::CreateEllipticRgn(left, top, right, bottom));
}

BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT rect)
{
    return Attach(::CreateEllipticRgnIndirect(rect));
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    return Attach(::CreatePolygonRgn(points, count, fillMode));
}

BOOL CRgn::CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    return Attach(::CreateRoundRectRgn(left, top, right, bottom, ellipseWidth, ellipseHeight));
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom)
{
    ::SetRectRgn(*this, left, top, right, bottom);
}

void CRgn::SetRectRgn(LPCRECT rect)
{
    // A null rect leaves the region unchanged.
    if (rect)
        ::SetRectRgn(*this, rect->left, rect->top, rect->right, rect->bottom);
}

int CRgn::CombineRgn(const CRgn* first, const CRgn* second, int mode)
{
    // A null operand becomes a null handle for GDI. Its int result comes straight from CombineRgn.
    return ::CombineRgn(*this, first ? static_cast<HRGN>(*first) : nullptr,
                        second ? static_cast<HRGN>(*second) : nullptr, mode);
}

int CRgn::CopyRgn(const CRgn* source)
{
    // The copy uses CombineRgn in copy mode, which reads only the first source; *this must already
    // hold a region to receive it.
    return ::CombineRgn(*this, source ? static_cast<HRGN>(*source) : nullptr, nullptr, RGN_COPY);
}

BOOL CRgn::EqualRgn(const CRgn* other) const
{
    // A null other region compares as not equal, without calling GDI.
    return other ? ::EqualRgn(*this, *other) : FALSE;
}

int CRgn::OffsetRgn(int dx, int dy)
{
    return ::OffsetRgn(*this, dx, dy);
}

int CRgn::OffsetRgn(POINT point)
{
    return ::OffsetRgn(*this, point.x, point.y);
}

int CRgn::GetRgnBox(LPRECT rect) const
{
    return ::GetRgnBox(*this, rect);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return ::PtInRegion(*this, x, y);
}

BOOL CRgn::PtInRegion(POINT point) const
{
    return ::PtInRegion(*this, point.x, point.y);
}

BOOL CRgn::RectInRegion(LPCRECT rect) const
{
    return ::RectInRegion(*this, rect);
}

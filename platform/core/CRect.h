/*
 * A rectangle that derives from RECT, so it can be passed wherever a RECT or RECT pointer is
 * expected. Most queries and edits hand the object to the Win32 rectangle functions, such as
 * IsRectEmpty, InflateRect and IntersectRect. The remaining members do the edge arithmetic inline.
 * The operators are built on these members: adding or subtracting a point or size offsets the
 * rectangle, adding or subtracting a rect inflates or deflates it, and & and | intersect and
 * unite. Nothing normalizes the edges on its own; NormalizeRect must be called for that.
 */
#pragma once

#include "platform/core/BasicTypes.h"
#include "platform/core/CPoint.h"
#include "platform/core/CSize.h"

// A rectangle, right and bottom exclusive, usable wherever a RECT* is expected.
class CRect : public RECT
{
public:
    constexpr CRect() noexcept : RECT{0, 0, 0, 0} {}
    constexpr CRect(int l, int t, int r, int b) noexcept : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& rect) noexcept : RECT(rect) {}
    // A null pointer gives the all-zero rectangle instead of being dereferenced.
    CRect(LPCRECT rect) noexcept : RECT(rect != nullptr ? *rect : RECT{0, 0, 0, 0}) {}
    // The size is added to the corner, so a corner of (10,20) and a size of (30,40) give right 40
    // and bottom 60.
    constexpr CRect(POINT topLeft, SIZE size) noexcept
        : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    constexpr CRect(POINT topLeft, POINT bottomRight) noexcept
        : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    // The right edge is exclusive, so (0,0,10,5) has width 10; an unnormalized rectangle gives a
    // negative width.
    constexpr int Width() const noexcept { return right - left; }
    constexpr int Height() const noexcept { return bottom - top; }
    constexpr CSize Size() const noexcept { return CSize(Width(), Height()); }
    // Returns a reference over left and top read as one point, so writing through it moves that
    // corner and leaves right and bottom as they are.
    CPoint& TopLeft() noexcept { return *reinterpret_cast<CPoint*>(&left); }
    CPoint& BottomRight() noexcept { return *reinterpret_cast<CPoint*>(&right); }
    constexpr CPoint TopLeft() const noexcept { return CPoint(left, top); }
    constexpr CPoint BottomRight() const noexcept { return CPoint(right, bottom); }
    // Integer division truncates, so left 1 and right 4 give a center x of 2.
    constexpr CPoint CenterPoint() const noexcept { return CPoint((left + right) / 2, (top + bottom) / 2); }

    operator LPRECT() noexcept { return this; }
    operator LPCRECT() const noexcept { return this; }

    BOOL IsRectEmpty() const noexcept { return ::IsRectEmpty(this); }
    // Only all four edges at zero count as null, so (5,5,5,5) is empty but not null.
    constexpr BOOL IsRectNull() const noexcept { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    BOOL PtInRect(POINT point) const noexcept { return ::PtInRect(this, point); }
    BOOL EqualRect(LPCRECT other) const noexcept { return ::EqualRect(this, other); }

    void SetRect(int l, int t, int r, int b) noexcept { ::SetRect(this, l, t, r, b); }
    void SetRect(POINT topLeft, POINT bottomRight) noexcept { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
    void SetRectEmpty() noexcept { ::SetRectEmpty(this); }
    void CopyRect(LPCRECT source) noexcept { ::CopyRect(this, source); }

    void InflateRect(int dx, int dy) noexcept { ::InflateRect(this, dx, dy); }
    void InflateRect(SIZE size) noexcept { InflateRect(size.cx, size.cy); }
    void InflateRect(LPCRECT by) noexcept;
    // Each edge moves outward by its own amount; the LPCRECT overload feeds a rect's four fields
    // in as these amounts.
    void InflateRect(int l, int t, int r, int b) noexcept { left -= l; top -= t; right += r; bottom += b; }
    void DeflateRect(int dx, int dy) noexcept { ::InflateRect(this, -dx, -dy); }
    void DeflateRect(SIZE size) noexcept { DeflateRect(size.cx, size.cy); }
    void DeflateRect(LPCRECT by) noexcept;
    void DeflateRect(int l, int t, int r, int b) noexcept { left += l; top += t; right -= r; bottom -= b; }

    void OffsetRect(int dx, int dy) noexcept { ::OffsetRect(this, dx, dy); }
    void OffsetRect(POINT point) noexcept { OffsetRect(point.x, point.y); }
    void OffsetRect(SIZE size) noexcept { OffsetRect(size.cx, size.cy); }
    // Right is computed from the old width before left changes; with (2,0,7,0), MoveToX(10) gives
    // left 10 and right 15.
    void MoveToX(int x) noexcept { right = Width() + x; left = x; }
    void MoveToY(int y) noexcept { bottom = Height() + y; top = y; }
    void MoveToXY(int x, int y) noexcept { MoveToX(x); MoveToY(y); }
    void MoveToXY(POINT point) noexcept { MoveToXY(point.x, point.y); }

    BOOL IntersectRect(LPCRECT first, LPCRECT second) noexcept { return ::IntersectRect(this, first, second); }
    BOOL UnionRect(LPCRECT first, LPCRECT second) noexcept { return ::UnionRect(this, first, second); }
    BOOL SubtractRect(LPCRECT source, LPCRECT subtrahend) noexcept { return ::SubtractRect(this, source, subtrahend); }

    // Swaps the edges where left > right or top > bottom.
    void NormalizeRect() noexcept;

    CRect& operator=(const RECT& other) noexcept { RECT::operator=(other); return *this; }
    bool operator==(const RECT& other) const noexcept { return ::EqualRect(this, &other) != FALSE; }
    bool operator!=(const RECT& other) const noexcept { return !(*this == other); }

    CRect& operator+=(POINT point) noexcept { OffsetRect(point); return *this; }
    CRect& operator+=(SIZE size) noexcept { OffsetRect(size); return *this; }
    // Adding a rect inflates the edges by its fields; it does not unite the two rectangles.
    CRect& operator+=(LPCRECT by) noexcept { InflateRect(by); return *this; }
    CRect& operator-=(POINT point) noexcept { OffsetRect(-point.x, -point.y); return *this; }
    CRect& operator-=(SIZE size) noexcept { OffsetRect(-size.cx, -size.cy); return *this; }
    CRect& operator-=(LPCRECT by) noexcept { DeflateRect(by); return *this; }
    // This object is both the destination and the first source of the intersection.
    CRect& operator&=(const RECT& other) noexcept { IntersectRect(this, &other); return *this; }
    CRect& operator|=(const RECT& other) noexcept { UnionRect(this, &other); return *this; }

    CRect operator+(POINT point) const noexcept { CRect r(*this); r.OffsetRect(point); return r; }
    CRect operator+(SIZE size) const noexcept { CRect r(*this); r.OffsetRect(size); return r; }
    CRect operator+(LPCRECT by) const noexcept { CRect r(*this); r.InflateRect(by); return r; }
    CRect operator-(POINT point) const noexcept { CRect r(*this); r.OffsetRect(-point.x, -point.y); return r; }
    CRect operator-(SIZE size) const noexcept { CRect r(*this); r.OffsetRect(-size.cx, -size.cy); return r; }
    CRect operator-(LPCRECT by) const noexcept { CRect r(*this); r.DeflateRect(by); return r; }
    // The result starts empty, and when the rectangles do not overlap the intersection leaves it
    // empty.
    CRect operator&(const RECT& other) const noexcept { CRect r; ::IntersectRect(&r, this, &other); return r; }
    CRect operator|(const RECT& other) const noexcept { CRect r; ::UnionRect(&r, this, &other); return r; }
};

inline void CRect::InflateRect(LPCRECT by) noexcept
{
    // A null pointer leaves the rectangle unchanged.
    if (by != nullptr)
        InflateRect(by->left, by->top, by->right, by->bottom);
}

inline void CRect::DeflateRect(LPCRECT by) noexcept
{
    if (by != nullptr)
        DeflateRect(by->left, by->top, by->right, by->bottom);
}

inline void CRect::NormalizeRect() noexcept
{
    // Each axis is swapped on its own, so (10,0,2,5) becomes (2,0,10,5).
    if (left > right) {
        const LONG swap = left;
        left = right;
        right = swap;
    }
    if (top > bottom) {
        const LONG swap = top;
        top = bottom;
        bottom = swap;
    }
}

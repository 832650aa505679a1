/*
 * A POINT with constexpr construction and offset arithmetic. Adding a SIZE or POINT moves it,
 * subtracting a SIZE moves it back, and subtracting two points gives the CSize between them.
 */
#pragma once

#include "platform/core/BasicTypes.h"
#include "platform/core/CSize.h"

// A position with the arithmetic the geometry code uses.
class CPoint : public POINT
{
public:
    constexpr CPoint() noexcept : POINT{0, 0} {}
    constexpr CPoint(int xPos, int yPos) noexcept : POINT{xPos, yPos} {}
    constexpr CPoint(POINT point) noexcept : POINT(point) {}
    // Takes the SIZE's cx and cy directly as x and y.
    constexpr explicit CPoint(SIZE size) noexcept : POINT{size.cx, size.cy} {}
    // Unpacks the signed 16-bit coordinates of a message parameter.
    constexpr explicit CPoint(LPARAM packed) noexcept
        : POINT{static_cast<short>(packed & 0xFFFF), static_cast<short>((packed >> 16) & 0xFFFF)} {}

    constexpr void Offset(int dx, int dy) noexcept { x += dx; y += dy; }
    constexpr void Offset(POINT point) noexcept { Offset(point.x, point.y); }
    constexpr void Offset(SIZE size) noexcept { Offset(size.cx, size.cy); }
    constexpr void SetPoint(int xPos, int yPos) noexcept { x = xPos; y = yPos; }

    // Compares with any POINT, so a plain POINT can be on the other side.
    constexpr bool operator==(POINT other) const noexcept { return x == other.x && y == other.y; }
    constexpr bool operator!=(POINT other) const noexcept { return !(*this == other); }

    constexpr CPoint& operator+=(SIZE size) noexcept { Offset(size); return *this; }
    // Moves by the negated size through the same Offset path as addition.
    constexpr CPoint& operator-=(SIZE size) noexcept { Offset(-size.cx, -size.cy); return *this; }
    constexpr CPoint& operator+=(POINT point) noexcept { Offset(point); return *this; }
    constexpr CPoint& operator-=(POINT point) noexcept { Offset(-point.x, -point.y); return *this; }

    constexpr CPoint operator+(SIZE size) const noexcept { return CPoint(x + size.cx, y + size.cy); }
    constexpr CPoint operator-(SIZE size) const noexcept { return CPoint(x - size.cx, y - size.cy); }
    constexpr CPoint operator+(POINT point) const noexcept { return CPoint(x + point.x, y + point.y); }
    // The difference is a CSize, not a point: (5, 7) minus (2, 3) gives CSize(3, 4).
    constexpr CSize operator-(POINT point) const noexcept { return CSize(x - point.x, y - point.y); }
    constexpr CPoint operator-() const noexcept { return CPoint(-x, -y); }
};

// Lets SIZE + POINT be written in either order, with the same result as CPoint + SIZE.
constexpr CPoint operator+(SIZE size, POINT point) noexcept
{
    return CPoint(size.cx + point.x, size.cy + point.y);
}

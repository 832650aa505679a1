/*
 * A SIZE with component-wise arithmetic and comparison; it can also be built from a DWORD that
 * packs both extents.
 */
#pragma once

#include "platform/core/BasicTypes.h"

// An extent (or a distance between two points) with the arithmetic the
// geometry code uses.
class CSize : public SIZE
{
public:
    constexpr CSize() noexcept : SIZE{0, 0} {}
    constexpr CSize(int width, int height) noexcept : SIZE{width, height} {}
    constexpr CSize(SIZE size) noexcept : SIZE(size) {}
    // The low 16 bits become cx and the high 16 bits cy, each read as signed, so 0xFFFF0002 gives
    // cx 2 and cy -1.
    constexpr explicit CSize(DWORD packed) noexcept
        : SIZE{static_cast<short>(packed & 0xFFFF), static_cast<short>((packed >> 16) & 0xFFFF)} {}

    constexpr bool operator==(SIZE other) const noexcept { return cx == other.cx && cy == other.cy; }
    constexpr bool operator!=(SIZE other) const noexcept { return !(*this == other); }

    constexpr CSize& operator+=(SIZE other) noexcept { cx += other.cx; cy += other.cy; return *this; }
    constexpr CSize& operator-=(SIZE other) noexcept { cx -= other.cx; cy -= other.cy; return *this; }
    constexpr void SetSize(int width, int height) noexcept { cx = width; cy = height; }

    constexpr CSize operator+(SIZE other) const noexcept { return CSize(cx + other.cx, cy + other.cy); }
    constexpr CSize operator-(SIZE other) const noexcept { return CSize(cx - other.cx, cy - other.cy); }
    constexpr CSize operator-() const noexcept { return CSize(-cx, -cy); }
};

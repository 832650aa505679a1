#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/Gfx.h"

namespace gfxtest
{
// A memory DC with its own colour bitmap, filled with one colour; the probes
// read pixels back through the surface, so they see the whole bitmap whatever
// the DC's clip.
class Canvas
{
public:
    Canvas(int width, int height, COLORREF fill = RGB(255, 255, 255));
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return m_dc; }
    HBITMAP Bitmap() const { return m_bitmap; }
    COLORREF At(int x, int y) const;
    // Pixels of `color` inside the rectangle.
    int Count(COLORREF color, RECT area) const;
    int Count(COLORREF color) const;
    std::vector<std::uint32_t> Pixels() const;
    void Fill(COLORREF color);

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    int m_width;
    int m_height;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
}

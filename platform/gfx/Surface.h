#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/VxHostExport.h"

struct _cairo_surface;

namespace vx::gfx
{
// An off-screen image that device contexts draw into: 32-bit pixels 0xAARRGGBB,
// rows top to bottom. The window system keeps one per top-level window; memory
// bitmaps keep one each. GDI drawing leaves every pixel opaque, so for them the
// stored (premultiplied) value and the plain colour are the same.
class VXHOST_API Surface
{
public:
    // A surface of that size filled with `fill`; sizes below 0 count as 0.
    explicit Surface(int width = 0, int height = 0, std::uint32_t fill = 0xFFFFFFFFu);
    ~Surface();
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;

    int Width() const noexcept { return m_width; }
    int Height() const noexcept { return m_height; }
    bool IsEmpty() const noexcept { return m_width == 0 || m_height == 0; }

    // New size; the pixels of the common area stay, new area gets `fill`.
    void Resize(int width, int height, std::uint32_t fill = 0xFFFFFFFFu);

    // 0 outside the surface.
    std::uint32_t Pixel(int x, int y) const noexcept;
    // Ignored outside the surface.
    void SetPixel(int x, int y, std::uint32_t argb) noexcept;
    // The colour as GDI sees it (0x00BBGGRR, alpha dropped); 0xFFFFFFFF outside.
    std::uint32_t PixelColorRef(int x, int y) const noexcept;

    void Fill(std::uint32_t argb) noexcept;
    void FillRect(int x, int y, int width, int height, std::uint32_t argb) noexcept;

    // Moves the pixels of a rectangle by (dx, dy) within the surface, as window
    // scrolling needs; parts moved outside are dropped, the uncovered source
    // area keeps its old pixels.
    void MoveArea(int x, int y, int width, int height, int dx, int dy) noexcept;

    // Writes the surface as PNG to a host path (UTF-8). The file appears
    // complete or not at all.
    bool SavePng(const std::string& path) const;
    // Reads a PNG file (host path, UTF-8); false leaves the surface unchanged.
    bool LoadPng(const std::string& path);
    // Reads PNG data from memory; false leaves the surface unchanged.
    bool LoadPng(const void* data, std::size_t size);

    // Direct pixel rows for the drawing code; `Stride` is in pixels.
    std::uint32_t* Row(int y) noexcept;
    const std::uint32_t* Row(int y) const noexcept;
    int Stride() const noexcept { return m_stride; }

    // Counts changes of size and storage, so a device context knows when it has
    // to rebuild its drawing state.
    std::uint64_t Generation() const noexcept { return m_generation; }

    // Counts drawing done through device contexts (and SetPixel/Fill/...): the
    // screen back end can tell whether a window needs presenting again.
    std::uint64_t ChangeCount() const noexcept { return m_changes; }
    void MarkChanged() noexcept { ++m_changes; }

    // The cairo image surface over the pixels (host layer only).
    _cairo_surface* CairoSurface() const;

private:
    void Allocate(int width, int height, std::uint32_t fill);
    void Release() noexcept;

    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;                    // pixels per row, at least the width
    std::uint32_t* m_pixels = nullptr;   // owned, m_stride * m_height values
    mutable _cairo_surface* m_cairo = nullptr;  // made on first use, over m_pixels
    std::uint64_t m_generation = 0;
    std::uint64_t m_changes = 0;
};
}

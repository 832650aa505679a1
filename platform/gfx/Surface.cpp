/*
 * Keeps an owned buffer of 32-bit pixels, plus a cairo image surface over the same memory that is
 * made on first use. Pixel reads and writes, fills and area moves clip to the bounds and raise the
 * change count only when they touch pixels. Allocation and every move assignment raise the
 * generation count. PNG export writes through cairo into a temporary file that is renamed over the
 * target. PNG import checks the file, decodes from memory and builds a complete new surface before
 * moving it into this one.
 */
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/gfx/Surface.h"

namespace vx::gfx
{
namespace
{
// Larger images are refused rather than allocated: they can only come from
// broken or hostile files.
constexpr int kMaxSide = 16384;
// 64 << 20 bytes, i.e. 64 MiB; the file reader checks it against the bytes gathered so far.
constexpr std::size_t kMaxPngFile = 64u << 20;

// For example, -3 becomes 0 and 20000 becomes 16384, so an oversized request is capped silently
// rather than refused.
int ClampSide(int side) noexcept
{
    return std::clamp(side, 0, kMaxSide);
}

// A read cursor over caller-owned bytes; offset never passes size, because ReadPngChunk advances
// only after checking the remaining length.
struct PngReader
{
    const unsigned char* data;
    std::size_t size;
    std::size_t offset = 0;
};

cairo_status_t ReadPngChunk(void* closure, unsigned char* out, unsigned int length)
{
    auto* reader = static_cast<PngReader*>(closure);
    // Written as size - offset so that offset + length cannot overflow; a short read makes cairo
    // report a failed surface.
    if (reader->size - reader->offset < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t WritePngChunk(void* closure, const unsigned char* data, unsigned int length)
{
    auto* file = static_cast<std::FILE*>(closure);
    // A short fwrite makes cairo abandon the PNG with a write error.
    return std::fwrite(data, 1, length, file) == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}
}

Surface::Surface(int width, int height, std::uint32_t fill)
{
    Allocate(width, height, fill);
}

Surface::~Surface()
{
    Release();
}

// The copy gets fresh pixels and no cairo surface; CairoSurface makes one over the new buffer when
// needed.
Surface::Surface(const Surface& other)
{
    Allocate(other.m_width, other.m_height, 0);
    for (int y = 0; y < m_height; ++y)
        std::copy_n(other.Row(y), m_width, Row(y));
}

Surface& Surface::operator=(const Surface& other)
{
    if (this != &other) {
        // Copy first, then move: if allocation throws, *this keeps its old contents.
        Surface copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// The members start at their defaults (zero and null), so the Release inside the move assignment
// has nothing to free.
Surface::Surface(Surface&& other) noexcept
{
    *this = std::move(other);
}

Surface& Surface::operator=(Surface&& other) noexcept
{
    if (this != &other) {
        Release();
        m_width = std::exchange(other.m_width, 0);
        m_height = std::exchange(other.m_height, 0);
        m_stride = std::exchange(other.m_stride, 0);
        m_pixels = std::exchange(other.m_pixels, nullptr);
        // The cairo surface travels with the pixels it was made over, so it stays valid.
        m_cairo = std::exchange(other.m_cairo, nullptr);
        // Example: this at 3 and other at 5 give 6 for this, which is above both old values, so
        // any device context tracking either surface sees a change.
        m_generation = std::max(m_generation, other.m_generation) + 1;
        ++other.m_generation;
        ++m_changes;
    }
    return *this;
}

// Both callers are constructors, so nothing is held yet; no earlier storage is freed here.
void Surface::Allocate(int width, int height, std::uint32_t fill)
{
    m_width = ClampSide(width);
    m_height = ClampSide(height);
    m_stride = m_width;
    const std::size_t count = static_cast<std::size_t>(m_stride) * static_cast<std::size_t>(m_height);
    // A zero-sized surface keeps a null buffer; fill_n with a count of 0 writes nothing.
    m_pixels = count ? new std::uint32_t[count] : nullptr;
    std::fill_n(m_pixels, count, fill);
    ++m_generation;
    ++m_changes;
}

void Surface::Release() noexcept
{
    // The cairo surface is destroyed before the memory it points into is deleted.
    if (m_cairo) {
        cairo_surface_destroy(m_cairo);
        m_cairo = nullptr;
    }
    delete[] m_pixels;
    m_pixels = nullptr;
    m_width = m_height = m_stride = 0;
}

void Surface::Resize(int width, int height, std::uint32_t fill)
{
    width = ClampSide(width);
    height = ClampSide(height);
    // An unchanged size returns at once: pixels, fill and counters are left as they are.
    if (width == m_width && height == m_height)
        return;
    // Example: going from 100x50 to 80x70 copies 80 pixels in each of rows 0 to 49; rows 50 to 69
    // keep `fill`. The move assignment below raises the generation.
    Surface resized(width, height, fill);
    const int commonWidth = std::min(width, m_width);
    const int commonHeight = std::min(height, m_height);
    for (int y = 0; y < commonHeight; ++y)
        std::copy_n(Row(y), commonWidth, resized.Row(y));
    *this = std::move(resized);
}

std::uint32_t Surface::Pixel(int x, int y) const noexcept
{
    // Outside reads give 0, which cannot be told apart from a stored transparent black.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return Row(y)[x];
}

void Surface::SetPixel(int x, int y, std::uint32_t argb) noexcept
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    Row(y)[x] = argb;
    ++m_changes;
}

std::uint32_t Surface::PixelColorRef(int x, int y) const noexcept
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0xFFFFFFFFu;
    const std::uint32_t argb = Row(y)[x];
    // The red and blue bytes swap places and alpha is dropped: 0xFF112233 becomes 0x00332211.
    return ((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16);
}

void Surface::Fill(std::uint32_t argb) noexcept
{
    FillRect(0, 0, m_width, m_height, argb);
}

void Surface::FillRect(int x, int y, int width, int height, std::uint32_t argb) noexcept
{
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    // The sums are taken in long long so that a width near INT_MAX cannot overflow. Example: x =
    // -5 and width = 20 on a surface 10 wide gives columns 0 to 9.
    const int right = static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, m_width));
    const int bottom = static_cast<int>(std::min<long long>(static_cast<long long>(y) + height, m_height));
    if (left >= right || top >= bottom)
        return;
    for (int row = top; row < bottom; ++row)
        std::fill(Row(row) + left, Row(row) + right, argb);
    ++m_changes;
}

void Surface::MoveArea(int x, int y, int width, int height, int dx, int dy) noexcept
{
    // Clip the source to the surface, then the destination likewise.
    long long left = std::max(x, 0), top = std::max(y, 0);
    // The next four lines also clip so the destination stays inside. Example: on a surface 100
    // wide, x = 10, width = 50 and dx = 60 give right = min(60, 40), so columns 10 to 39 move to
    // 70 to 99.
    long long right = std::min<long long>(static_cast<long long>(x) + width, m_width);
    long long bottom = std::min<long long>(static_cast<long long>(y) + height, m_height);
    left = std::max<long long>(left, -static_cast<long long>(dx));
    top = std::max<long long>(top, -static_cast<long long>(dy));
    right = std::min<long long>(right, static_cast<long long>(m_width) - dx);
    bottom = std::min<long long>(bottom, static_cast<long long>(m_height) - dy);
    if (left >= right || top >= bottom)
        return;
    const auto count = static_cast<std::size_t>(right - left);
    // memmove, because source and destination share a row when dy is 0.
    auto moveRow = [&](long long row) {
        std::memmove(Row(static_cast<int>(row + dy)) + left + dx, Row(static_cast<int>(row)) + left,
                     count * sizeof(std::uint32_t));
    };
    // Moving down, rows are copied bottom-up so no source row is overwritten before it is read.
    // With dy = 3, row 9 goes to 12 before row 6 goes to 9.
    if (dy > 0) {
        for (long long row = bottom - 1; row >= top; --row)
            moveRow(row);
    } else {
        for (long long row = top; row < bottom; ++row)
            moveRow(row);
    }
    ++m_changes;
}

bool Surface::SavePng(const std::string& path) const
{
    if (IsEmpty() || path.empty())
        return false;
    _cairo_surface* cairo = CairoSurface();
    if (!cairo)
        return false;
    // Makes cairo finish any pending work on the surface before it encodes the pixels.
    cairo_surface_flush(cairo);
    // Write beside the target and rename, so the file is whole or absent.
    const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    const cairo_status_t status = cairo_surface_write_to_png_stream(cairo, WritePngChunk, file);
    // The data is synced to disk before the rename makes it visible under the target name.
    const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    // The rename happens only after every step has succeeded; on failure the temporary file is
    // removed and the target is left as it was.
    if (status != CAIRO_STATUS_SUCCESS || !flushed || !closed
        || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool Surface::LoadPng(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::vector<unsigned char> bytes;
    char buffer[65536];
    // A final partial chunk sets the fail state but leaves gcount() above 0, so it is still
    // appended.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        // The size is checked after each chunk, so reading stops soon after the cap is passed.
        if (bytes.size() > kMaxPngFile)
            return false;
    }
    // An empty file gives size 0, which the signature check rejects.
    return LoadPng(bytes.data(), bytes.size());
}

bool Surface::LoadPng(const void* data, std::size_t size)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!data || size < sizeof signature || std::memcmp(data, signature, sizeof signature) != 0)
        return false;
    PngReader reader{static_cast<const unsigned char*>(data), size};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(ReadPngChunk, &reader);
    // Cairo returns an error surface rather than null, and that surface must still be destroyed.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return false;
    }
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const cairo_format_t format = cairo_image_surface_get_format(image);
    // Only the two 32-bit formats share this surface's pixel layout.
    if (width > kMaxSide || height > kMaxSide
        || (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)) {
        cairo_surface_destroy(image);
        return false;
    }
    cairo_surface_flush(image);
    const unsigned char* bytes = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    Surface loaded(width, height, 0);
    // In RGB24 the top byte carries no alpha, so it is forced opaque; ARGB32 values are copied as
    // cairo stores them, premultiplied.
    const std::uint32_t alphaFill = format == CAIRO_FORMAT_RGB24 ? 0xFF000000u : 0u;
    for (int y = 0; y < height; ++y) {
        // Cairo's stride can exceed width * 4, so each source row is addressed by that stride.
        const auto* source = reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint32_t* target = loaded.Row(y);
        for (int x = 0; x < width; ++x)
            target[x] = source[x] | alphaFill;
    }
    cairo_surface_destroy(image);
    *this = std::move(loaded);
    return true;
}

std::uint32_t* Surface::Row(int y) noexcept
{
    // No bounds check: y must be within [0, height) on a non-empty surface.
    return m_pixels + static_cast<std::ptrdiff_t>(y) * m_stride;
}

const std::uint32_t* Surface::Row(int y) const noexcept
{
    return m_pixels + static_cast<std::ptrdiff_t>(y) * m_stride;
}

// m_cairo is mutable, so this const method can create the surface lazily.
_cairo_surface* Surface::CairoSurface() const
{
    if (IsEmpty())
        return nullptr;
    if (!m_cairo) {
        m_cairo = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(m_pixels),
                                                      CAIRO_FORMAT_ARGB32, m_width, m_height,
                                                      m_stride * static_cast<int>(sizeof(std::uint32_t)));
        // On failure this returns null, and SavePng then returns false.
        if (cairo_surface_status(m_cairo) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(m_cairo);
            m_cairo = nullptr;
            return nullptr;
        }
    } else {
        // Pixels may have been written directly since cairo last looked.
        cairo_surface_mark_dirty(m_cairo);
    }
    return m_cairo;
}
}

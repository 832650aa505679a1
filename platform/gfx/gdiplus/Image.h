#pragma once

#include <memory>

#include "platform/gfx/gdiplus/GdiplusTypes.h"

namespace vx::gfx
{
class Surface;
}

namespace Gdiplus
{
// A picture read from a PNG file. File names are Windows paths; they reach
// the host file system through the path mapping of the host layer. A file
// that cannot be read leaves an empty image whose status tells why.
class VXHOST_API Image
{
public:
    explicit Image(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    virtual ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    static Image* FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    virtual Image* Clone() const;

    UINT GetWidth() const;
    UINT GetHeight() const;
    PixelFormat GetPixelFormat() const { return PixelFormat32bppARGB; }
    Status GetLastStatus() const noexcept { return m_lastStatus; }

    // The premultiplied pixels (host layer only); null when the image is empty.
    std::shared_ptr<vx::gfx::Surface> Pixels() const { return m_pixels; }

protected:
    Image() = default;
    Status Record(Status status) const noexcept { return m_lastStatus = status; }
    Status Load(const WCHAR* filename);

    std::shared_ptr<vx::gfx::Surface> m_pixels;
    mutable Status m_lastStatus = Ok;
};
}

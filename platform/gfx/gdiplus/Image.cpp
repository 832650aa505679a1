/*
 * Loads a PNG named by a Windows path into a shared premultiplied surface and reports its size; an
 * image whose load failed has no surface and reports zero width and height.
 */
#include "platform/gfx/gdiplus/Image.h"

#include <cwchar>
#include <string>
#include <sys/stat.h>

#include "platform/core/Cp1252.h"
#include "platform/gfx/Surface.h"
#include "platform/sys/HostPath.h"

namespace Gdiplus
{
Image::Image(const WCHAR* filename, BOOL)
{
    // The colour management flag is ignored; success or failure shows only in the last status.
    Load(filename);
}

Image::~Image() = default;

Status Image::Load(const WCHAR* filename)
{
    // Dropping the old pixels first means any failure below leaves an empty image.
    m_pixels.reset();
    if (!filename || !*filename)
        return Record(InvalidParameter);
    std::string windowsPath;
    for (const WCHAR* c = filename; *c; ++c)
        windowsPath += static_cast<char>(vx::cp1252::FromUnicode(static_cast<char32_t>(*c)));
    std::string host;
    struct stat info{};
    if (!vx::TryToHostPath(windowsPath.c_str(), host) || ::stat(host.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return Record(FileNotFound);
    auto pixels = std::make_shared<vx::gfx::Surface>();
    if (!pixels->LoadPng(host))
        return Record(UnknownImageFormat);
    m_pixels = std::move(pixels);
    return Record(Ok);
}

Image* Image::FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement)
{
    return new Image(filename, useEmbeddedColorManagement);
}

Image* Image::Clone() const
{
    auto* copy = new Image();
    // Builds a separate Surface from this one rather than sharing the pointer.
    if (m_pixels)
        copy->m_pixels = std::make_shared<vx::gfx::Surface>(*m_pixels);
    copy->m_lastStatus = m_lastStatus;
    return copy;
}

UINT Image::GetWidth() const
{
    return m_pixels ? static_cast<UINT>(m_pixels->Width()) : 0;
}

UINT Image::GetHeight() const
{
    return m_pixels ? static_cast<UINT>(m_pixels->Height()) : 0;
}
}

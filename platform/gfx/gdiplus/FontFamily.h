#pragma once

#include <string>

#include "platform/gfx/gdiplus/GdiplusTypes.h"

namespace Gdiplus
{
class FontCollection;

// A face name. Every name is available: names the host does not have map to
// an installed face of the same kind, as fonts do everywhere in the library.
class VXHOST_API FontFamily
{
public:
    FontFamily() = default;
    explicit FontFamily(const WCHAR* name, const FontCollection* collection = nullptr);

    static const FontFamily* GenericSansSerif();
    static const FontFamily* GenericSerif();
    static const FontFamily* GenericMonospace();

    FontFamily* Clone() const { return new FontFamily(*this); }
    // `name` receives at most 32 characters including the terminator.
    Status GetFamilyName(WCHAR name[32], WORD language = 0) const;
    BOOL IsAvailable() const noexcept { return !m_name.empty(); }
    Status GetLastStatus() const noexcept { return m_lastStatus; }

    const std::wstring& Name() const noexcept { return m_name; }

private:
    std::wstring m_name;
    mutable Status m_lastStatus = Ok;
};
}

/*
 * Holds a family name capped at 31 characters and rejects null or empty names with
 * InvalidParameter. The generic families are built once, on first use, and shared for the rest of
 * the program.
 */
#include "platform/gfx/gdiplus/FontFamily.h"

#include <algorithm>

namespace Gdiplus
{
FontFamily::FontFamily(const WCHAR* name, const FontCollection*)
{
    if (!name || !*name) {
        m_lastStatus = InvalidParameter;
        return;
    }
    m_name = name;
    // Capping the name at 31 lets GetFamilyName always fit it, plus a terminator, into 32
    // characters.
    if (m_name.size() >= 32)
        m_name.resize(31);
}

const FontFamily* FontFamily::GenericSansSerif()
{
    static const FontFamily family(L"Arial");
    return &family;
}

const FontFamily* FontFamily::GenericSerif()
{
    static const FontFamily family(L"Times New Roman");
    return &family;
}

const FontFamily* FontFamily::GenericMonospace()
{
    static const FontFamily family(L"Courier New");
    return &family;
}

Status FontFamily::GetFamilyName(WCHAR name[32], WORD) const
{
    if (!name)
        return m_lastStatus = InvalidParameter;
    const std::size_t count = std::min<std::size_t>(m_name.size(), 31);
    std::copy_n(m_name.begin(), count, name);
    name[count] = L'\0';
    return m_lastStatus = Ok;
}
}

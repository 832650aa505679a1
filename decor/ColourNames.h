#pragma once

#include <span>
#include <string>

#include "frame/VxToolExport.h"
#include "platform/gfx/gdiplus/GdiplusTypes.h"

// The colour words of the style attribute language.
struct ColourName
{
    const char* name;      // lower case
    Gdiplus::ARGB argb;
};

// Finds a colour word without regard to case; true and `out` set when known.
VXTOOL_API bool LookupColourName(const std::string& name, Gdiplus::ARGB& out);

// The table in its fixed order: "transparent" last, after the named web colours.
VXTOOL_API std::span<const ColourName> ColourNameTable();

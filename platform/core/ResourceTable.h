#pragma once

#include <cstddef>

// A module's compiled resources as the resource compiler emits them: strings in
// code page 1252, and typed binary blobs (bitmaps as PNG, menus, dialogs, ...)
// found by numeric id or by name.
struct VxStringResource
{
    unsigned id;
    const char* text;      // code page 1252, NUL-terminated
    std::size_t length;    // bytes without the NUL
};

struct VxBinaryResource
{
    const char* type;      // "BITMAP", "ICON", "MENU", "DIALOG", "PALETTE", ...
    unsigned id;           // 0 when the resource is found by name
    const char* name;      // nullptr when the resource is found by id
    const unsigned char* data;
    std::size_t size;
};

struct VxResourceTable
{
    const VxStringResource* strings;
    std::size_t stringCount;
    const VxBinaryResource* binaries;
    std::size_t binaryCount;
};

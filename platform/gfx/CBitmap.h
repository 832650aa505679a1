/*
 * Declares CBitmap, a CGdiObject whose handle is an HBITMAP. It has loaders for bitmap resources,
 * creators that wrap the GDI bitmap functions, and accessors for its bits and dimensions.
 */
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/GdiTypes.h"

class CDC;

class VXHOST_API CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    CBitmap() = default;

    static CBitmap* FromHandle(HBITMAP bitmap);
    // Reinterprets the stored m_hObject without checking its type. The class's own GDI calls and
    // CBrush::CreatePatternBrush pass the bitmap to GDI through it.
    operator HBITMAP() const noexcept { return reinterpret_cast<HBITMAP>(m_hObject); }

    // From the resource chain (the first module that has the bitmap).
    BOOL LoadBitmap(LPCSTR name);
    BOOL LoadBitmap(UINT id);
    // Grey shades mapped to the system's 3-D colours.
    BOOL LoadMappedBitmap(UINT id, UINT flags = 0, void* colorMap = nullptr, int mapSize = 0);
    BOOL LoadOEMBitmap(UINT id);
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    BOOL CreateBitmapIndirect(LPBITMAP bitmap);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL CreateDiscardableBitmap(CDC* dc, int width, int height);

    int GetBitmap(BITMAP* bitmap);
    DWORD GetBitmapBits(DWORD size, LPVOID bits) const;
    DWORD SetBitmapBits(DWORD size, const void* bits);
    CSize GetBitmapDimension() const;
};

/*
 * Implements CBitmap by passing each call to the matching GDI function and adopting the resulting
 * HBITMAP through CGdiObject::Attach. Bitmap resources are loaded from the module that
 * AfxFindResourceHandle picks for RT_BITMAP.
 */
#include "platform/gfx/CBitmap.h"

#include "platform/core/Resources.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/Gdi.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

CBitmap* CBitmap::FromHandle(HBITMAP bitmap)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(bitmap));
}

BOOL CBitmap::LoadBitmap(LPCSTR name)
{
    if (!name)
        return FALSE;
    // The same name both chooses the module and names the bitmap there, so an id made with
    // MAKEINTRESOURCE works like a string name.
    return Attach(::LoadBitmapA(AfxFindResourceHandle(name, RT_BITMAP), name));
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    return LoadBitmap(MAKEINTRESOURCE(id));
}

BOOL CBitmap::LoadMappedBitmap(UINT id, UINT, void*, int)
{
    LPCSTR name = MAKEINTRESOURCE(id);
    // flags, colorMap and mapSize are not used; only LR_LOADMAP3DCOLORS is applied.
    return Attach(reinterpret_cast<HBITMAP>(
        ::LoadImageA(AfxFindResourceHandle(name, RT_BITMAP), name, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS)));
}

BOOL CBitmap::LoadOEMBitmap(UINT)
{
    // No system bitmaps are built in.
    return FALSE;
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

BOOL CBitmap::CreateBitmapIndirect(LPBITMAP bitmap)
{
    return Attach(::CreateBitmapIndirect(bitmap));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    return Attach(::CreateCompatibleBitmap(dc ? dc->GetSafeHdc() : nullptr, width, height));
}

BOOL CBitmap::CreateDiscardableBitmap(CDC* dc, int width, int height)
{
    return CreateCompatibleBitmap(dc, width, height);
}

int CBitmap::GetBitmap(BITMAP* bitmap)
{
    return ::GetObjectA(m_hObject, sizeof(BITMAP), bitmap);
}

DWORD CBitmap::GetBitmapBits(DWORD size, LPVOID bits) const
{
    // *this becomes the HBITMAP through the conversion operator in the header, and the byte count
    // is cast to LONG for the GDI call.
    return static_cast<DWORD>(::GetBitmapBits(*this, static_cast<LONG>(size), bits));
}

DWORD CBitmap::SetBitmapBits(DWORD size, const void* bits)
{
    return static_cast<DWORD>(::SetBitmapBits(*this, size, bits));
}

CSize CBitmap::GetBitmapDimension() const
{
    SIZE size{};
    ::GetBitmapDimensionEx(*this, &size);
    return CSize(size);
}

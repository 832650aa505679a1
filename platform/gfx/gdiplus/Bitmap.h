#pragma once

#include "platform/gfx/gdiplus/Image.h"

namespace Gdiplus
{
class VXHOST_API Bitmap : public Image
{
public:
    explicit Bitmap(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    // A transparent bitmap of that size.
    Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
    // An opaque copy of a GDI bitmap.
    Bitmap(HBITMAP bitmap, HPALETTE palette);

    static Bitmap* FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    static Bitmap* FromHBITMAP(HBITMAP bitmap, HPALETTE palette);
    Image* Clone() const override;

    Status GetPixel(INT x, INT y, Color* color) const;
    Status SetPixel(INT x, INT y, const Color& color);
    // A new GDI bitmap of the picture laid over `background`.
    Status GetHBITMAP(const Color& background, HBITMAP* bitmap) const;

private:
    Bitmap() = default;
};
}

/*
 * Plain records in the Windows layouts, with their pointer typedefs, for fonts and text metrics,
 * pens and brushes, bitmaps and their headers, icons, gradient vertices, palettes and alpha
 * blending, plus the callback type that font enumeration calls. Several records end in a
 * one-element array whose real length a count field or the header sets, so they are allocated
 * larger than their declared size.
 */
#pragma once

#include "platform/core/WinTypes.h"
#include "platform/gfx/GdiConstants.h"

// The records the drawing functions take and fill.

struct LOGFONTA
{
    LONG lfHeight;          // logical units at 96 DPI: < 0 character height, > 0 cell height
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    CHAR lfFaceName[LF_FACESIZE];   // code page 1252, NUL-terminated
};
// Only the code-page-1252 variants exist, so the unsuffixed names are aliases of them.
typedef LOGFONTA LOGFONT;
typedef LOGFONTA* LPLOGFONTA;
typedef LOGFONTA* LPLOGFONT;
typedef LOGFONTA* PLOGFONT;

struct TEXTMETRICA
{
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
    LONG tmOverhang;
    LONG tmDigitizedAspectX;
    LONG tmDigitizedAspectY;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
};
typedef TEXTMETRICA TEXTMETRIC;
typedef TEXTMETRICA* LPTEXTMETRICA;
typedef TEXTMETRICA* LPTEXTMETRIC;

struct LOGPEN
{
    UINT lopnStyle;
    POINT lopnWidth;        // only x is used
    COLORREF lopnColor;
};
typedef LOGPEN* LPLOGPEN;

struct LOGBRUSH
{
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch;      // hatch style, or the HBITMAP of a pattern brush
};
typedef LOGBRUSH* LPLOGBRUSH;

struct EXTLOGPEN
{
    DWORD elpPenStyle;
    DWORD elpWidth;
    UINT elpBrushStyle;
    COLORREF elpColor;
    ULONG_PTR elpHatch;
    DWORD elpNumEntries;
    // The style entries continue past this one; elpNumEntries counts them.
    DWORD elpStyleEntry[1];
};

struct BITMAP
{
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};
typedef BITMAP* LPBITMAP;
typedef BITMAP* PBITMAP;

struct BITMAPINFOHEADER
{
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;          // > 0 rows bottom-up, < 0 top-down
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

// Channels are stored blue, green, red, the reverse of a COLORREF's byte order.
struct RGBQUAD
{
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO
{
    BITMAPINFOHEADER bmiHeader;
    // The colour table continues past this first entry, as far as the header describes.
    RGBQUAD bmiColors[1];
};
typedef BITMAPINFO* LPBITMAPINFO;

struct ICONINFO
{
    BOOL fIcon;
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
};
typedef ICONINFO* PICONINFO;

typedef USHORT COLOR16;

// A vertex of GradientFill; colour channels are 8.8 fixed point (0xFF00 = full).
struct TRIVERTEX
{
    LONG x;
    LONG y;
    COLOR16 Red;
    COLOR16 Green;
    COLOR16 Blue;
    COLOR16 Alpha;
};
typedef TRIVERTEX* PTRIVERTEX;

struct GRADIENT_RECT
{
    // Both fields index the vertex array passed to GradientFill with these records; the two
    // vertices are opposite corners.
    ULONG UpperLeft;
    ULONG LowerRight;
};
typedef GRADIENT_RECT* PGRADIENT_RECT;

struct GRADIENT_TRIANGLE
{
    // Three indices into the same vertex array, one per corner.
    ULONG Vertex1;
    ULONG Vertex2;
    ULONG Vertex3;
};
typedef GRADIENT_TRIANGLE* PGRADIENT_TRIANGLE;

struct PALETTEENTRY
{
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};
typedef PALETTEENTRY* LPPALETTEENTRY;

struct LOGPALETTE
{
    WORD palVersion;        // 0x300
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];
};
typedef LOGPALETTE* LPLOGPALETTE;

struct BLENDFUNCTION
{
    BYTE BlendOp;
    BYTE BlendFlags;
    // A constant alpha applied to the whole source; 255 leaves it unscaled.
    BYTE SourceConstantAlpha;
    // AC_SRC_ALPHA here means the source carries per-pixel alpha.
    BYTE AlphaFormat;
};
#define AC_SRC_OVER  0x00
#define AC_SRC_ALPHA 0x01

// EnumFontFamiliesExA calls this once per reported family and stops when it returns 0.
typedef int (*FONTENUMPROCA)(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM);

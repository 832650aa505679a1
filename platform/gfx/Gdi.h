#pragma once

// The drawing functions under their Win32 names. Every handle argument is
// checked: a null, deleted or invented handle fails the call (FALSE, null,
// CLR_INVALID, GDI_ERROR or 0, as each function reports failure) and never
// crashes. Text arguments are code page 1252.

#include "platform/core/WinTypes.h"
#include "platform/core/VxHostExport.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/gfx/SysColors.h"
#include "platform/gfx/SystemMetrics.h"

// Standard icons (LoadIcon with a null instance)
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND        MAKEINTRESOURCE(32513)
#define IDI_QUESTION    MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK    MAKEINTRESOURCE(32516)
#define IDI_WINLOGO     MAKEINTRESOURCE(32517)
#define IDI_WARNING     IDI_EXCLAMATION
#define IDI_ERROR       IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK

// ---- Objects --------------------------------------------------------------
VXHOST_API HGDIOBJ GetStockObject(int index);
// Stock objects and system colour brushes are never deleted (TRUE). An object
// still selected into a DC disappears as a handle at once and lives on until
// the DC lets go of it.
VXHOST_API BOOL DeleteObject(HGDIOBJ object);
VXHOST_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
VXHOST_API DWORD GetObjectType(HGDIOBJ object);
VXHOST_API HGDIOBJ GetCurrentObject(HDC dc, UINT type);
// Fills the object's record (LOGPEN, EXTLOGPEN, LOGBRUSH, LOGFONTA, BITMAP,
// WORD palette entry count); with a null buffer returns the size needed.
VXHOST_API int GetObjectA(HGDIOBJ object, int size, LPVOID buffer);
inline int GetObject(HGDIOBJ object, int size, LPVOID buffer) { return GetObjectA(object, size, buffer); }

VXHOST_API HPEN CreatePen(int style, int width, COLORREF color);
VXHOST_API HPEN CreatePenIndirect(const LOGPEN* pen);
VXHOST_API HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount, const DWORD* styles);
VXHOST_API HBRUSH CreateSolidBrush(COLORREF color);
VXHOST_API HBRUSH CreateHatchBrush(int hatch, COLORREF color);
// The brush keeps a copy of the bitmap's pixels.
VXHOST_API HBRUSH CreatePatternBrush(HBITMAP bitmap);
VXHOST_API HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
VXHOST_API COLORREF SetDCBrushColor(HDC dc, COLORREF color);
VXHOST_API COLORREF GetDCBrushColor(HDC dc);
VXHOST_API COLORREF SetDCPenColor(HDC dc, COLORREF color);
VXHOST_API COLORREF GetDCPenColor(HDC dc);

VXHOST_API HFONT CreateFontIndirectA(const LOGFONTA* font);
VXHOST_API HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                             DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                             DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR face);
inline HFONT CreateFontIndirect(const LOGFONTA* font) { return CreateFontIndirectA(font); }
inline HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                        DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                        DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR face)
{
    return CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                       outPrecision, clipPrecision, quality, pitchAndFamily, face);
}

VXHOST_API HPALETTE CreatePalette(const LOGPALETTE* palette);
VXHOST_API HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
VXHOST_API UINT RealizePalette(HDC dc);
VXHOST_API UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, LPPALETTEENTRY entries);
VXHOST_API UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
VXHOST_API UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
VXHOST_API COLORREF GetNearestColor(HDC dc, COLORREF color);

// ---- Bitmaps and icons ----------------------------------------------------
// Bits of 1 bit per pixel (rows padded to 16 bits) or 32 bits per pixel
// (0x00RRGGBB); other depths are refused. Null bits give a black bitmap.
VXHOST_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
VXHOST_API HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
// Always a colour bitmap of the screen's format, also for a memory DC.
VXHOST_API HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
VXHOST_API LONG GetBitmapBits(HBITMAP bitmap, LONG size, LPVOID bits);
VXHOST_API LONG SetBitmapBits(HBITMAP bitmap, DWORD size, const void* bits);
VXHOST_API BOOL GetBitmapDimensionEx(HBITMAP bitmap, LPSIZE size);

// Bitmap resources are PNG images found in the module's resources ("BITMAP"
// or "ICON" type), by numeric id (MAKEINTRESOURCE) or by name.
VXHOST_API HBITMAP LoadBitmapA(HINSTANCE instance, LPCSTR name);
inline HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) { return LoadBitmapA(instance, name); }
VXHOST_API HANDLE LoadImageA(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags);
inline HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int width, int height, UINT flags)
{
    return LoadImageA(instance, name, type, width, height, flags);
}
VXHOST_API HICON LoadIconA(HINSTANCE instance, LPCSTR name);
VXHOST_API HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
inline HICON LoadIcon(HINSTANCE instance, LPCSTR name) { return LoadIconA(instance, name); }
VXHOST_API BOOL DestroyIcon(HICON icon);
VXHOST_API HICON CopyIcon(HICON icon);
VXHOST_API BOOL GetIconInfo(HICON icon, PICONINFO info);
VXHOST_API HICON CreateIconIndirect(PICONINFO info);
VXHOST_API BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
VXHOST_API BOOL DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height, UINT step,
                           HBRUSH flickerFreeBrush, UINT flags);
// An icon's image size, or (0, 0) for a bad handle.
VXHOST_API SIZE GetIconSize(HICON icon);

// ---- Device contexts -------------------------------------------------------
// A memory DC with a 1 x 1 monochrome bitmap selected; `dc` may be null.
VXHOST_API HDC CreateCompatibleDC(HDC dc);
VXHOST_API BOOL DeleteDC(HDC dc);
VXHOST_API int SaveDC(HDC dc);
VXHOST_API BOOL RestoreDC(HDC dc, int savedLevel);
VXHOST_API int GetDeviceCaps(HDC dc, int index);
VXHOST_API BOOL GdiFlush();

VXHOST_API COLORREF SetTextColor(HDC dc, COLORREF color);
VXHOST_API COLORREF GetTextColor(HDC dc);
VXHOST_API COLORREF SetBkColor(HDC dc, COLORREF color);
VXHOST_API COLORREF GetBkColor(HDC dc);
VXHOST_API int SetBkMode(HDC dc, int mode);
VXHOST_API int GetBkMode(HDC dc);
VXHOST_API UINT SetTextAlign(HDC dc, UINT align);
VXHOST_API UINT GetTextAlign(HDC dc);
VXHOST_API int SetROP2(HDC dc, int mode);
VXHOST_API int GetROP2(HDC dc);
VXHOST_API int SetPolyFillMode(HDC dc, int mode);
VXHOST_API int GetPolyFillMode(HDC dc);
VXHOST_API int SetStretchBltMode(HDC dc, int mode);
VXHOST_API int GetStretchBltMode(HDC dc);
VXHOST_API int SetMapMode(HDC dc, int mode);
VXHOST_API int GetMapMode(HDC dc);
VXHOST_API BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous);
VXHOST_API BOOL GetBrushOrgEx(HDC dc, LPPOINT origin);
VXHOST_API BOOL GetCurrentPositionEx(HDC dc, LPPOINT position);

// Mapping is 1:1 with offsets (MM_TEXT); extents are stored and reported only.
VXHOST_API BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
VXHOST_API BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous);
VXHOST_API BOOL GetViewportOrgEx(HDC dc, LPPOINT origin);
VXHOST_API BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous);
VXHOST_API BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous);
VXHOST_API BOOL GetWindowOrgEx(HDC dc, LPPOINT origin);
VXHOST_API BOOL SetViewportExtEx(HDC dc, int x, int y, LPSIZE previous);
VXHOST_API BOOL GetViewportExtEx(HDC dc, LPSIZE extent);
VXHOST_API BOOL SetWindowExtEx(HDC dc, int x, int y, LPSIZE previous);
VXHOST_API BOOL GetWindowExtEx(HDC dc, LPSIZE extent);
VXHOST_API BOOL LPtoDP(HDC dc, LPPOINT points, int count);
VXHOST_API BOOL DPtoLP(HDC dc, LPPOINT points, int count);

// ---- Clipping and regions ---------------------------------------------------
// Regions passed to the clip functions are in device coordinates and copied.
VXHOST_API int SelectClipRgn(HDC dc, HRGN region);
VXHOST_API int ExtSelectClipRgn(HDC dc, HRGN region, int mode);
VXHOST_API int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
VXHOST_API int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
VXHOST_API int OffsetClipRgn(HDC dc, int dx, int dy);
// The smallest rectangle around what can be drawn, in logical coordinates.
VXHOST_API int GetClipBox(HDC dc, LPRECT rect);
// 1 and a copy of the caller's clip region, 0 when none is set, -1 on error.
VXHOST_API int GetClipRgn(HDC dc, HRGN region);
VXHOST_API BOOL PtVisible(HDC dc, int x, int y);
VXHOST_API BOOL RectVisible(HDC dc, LPCRECT rect);

VXHOST_API HRGN CreateRectRgn(int left, int top, int right, int bottom);
VXHOST_API HRGN CreateRectRgnIndirect(LPCRECT rect);
VXHOST_API HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
VXHOST_API HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
VXHOST_API HRGN CreateEllipticRgnIndirect(LPCRECT rect);
VXHOST_API HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
VXHOST_API int CombineRgn(HRGN destination, HRGN first, HRGN second, int mode);
VXHOST_API BOOL EqualRgn(HRGN first, HRGN second);
VXHOST_API int OffsetRgn(HRGN region, int dx, int dy);
VXHOST_API BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
VXHOST_API BOOL PtInRegion(HRGN region, int x, int y);
VXHOST_API BOOL RectInRegion(HRGN region, LPCRECT rect);
VXHOST_API int GetRgnBox(HRGN region, LPRECT rect);
// Region drawing takes logical coordinates.
VXHOST_API BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
VXHOST_API BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height);
VXHOST_API BOOL InvertRgn(HDC dc, HRGN region);
VXHOST_API BOOL PaintRgn(HDC dc, HRGN region);

// ---- Lines and shapes --------------------------------------------------------
// Pixel rules: a line leaves out its last point; a filled rectangle covers
// left..right-1 x top..bottom-1; Rectangle with a pen draws its outline on the
// outermost pixels and with the null pen fills one pixel less to the right and
// bottom.
VXHOST_API BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
VXHOST_API BOOL LineTo(HDC dc, int x, int y);
VXHOST_API BOOL Polyline(HDC dc, const POINT* points, int count);
VXHOST_API BOOL PolylineTo(HDC dc, const POINT* points, DWORD count);
VXHOST_API BOOL Polygon(HDC dc, const POINT* points, int count);
VXHOST_API BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
VXHOST_API BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
VXHOST_API BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// `brush` may also be "(HBRUSH)(COLOR_xxx + 1)".
VXHOST_API int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
VXHOST_API int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
VXHOST_API BOOL InvertRect(HDC dc, const RECT* rect);
// Inverts a dotted frame; drawing it twice restores the pixels.
VXHOST_API BOOL DrawFocusRect(HDC dc, const RECT* rect);
VXHOST_API BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags);
VXHOST_API BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state);
VXHOST_API BOOL GradientFill(HDC dc, PTRIVERTEX vertices, ULONG vertexCount, void* mesh, ULONG meshCount, ULONG mode);

VXHOST_API COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
VXHOST_API BOOL SetPixelV(HDC dc, int x, int y, COLORREF color);
// CLR_INVALID outside the drawable area.
VXHOST_API COLORREF GetPixel(HDC dc, int x, int y);

// ---- Block transfers ---------------------------------------------------------
// Raster operations work on the pixel bytes, so XOR-type operations undo
// themselves exactly. Any ternary raster operation code is accepted.
VXHOST_API BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
VXHOST_API BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);
VXHOST_API BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                           int sourceWidth, int sourceHeight, DWORD rop);
// Copies all source pixels except those of the transparent colour.
VXHOST_API BOOL TransparentBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                               int sourceWidth, int sourceHeight, UINT transparent);
VXHOST_API BOOL AlphaBlend(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                           int sourceWidth, int sourceHeight, BLENDFUNCTION blend);

// ---- Text ------------------------------------------------------------------
VXHOST_API BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
VXHOST_API BOOL ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                            const INT* advances);
// Returns the height of the text (with DT_VCENTER or DT_BOTTOM, the offset of
// its bottom from the rectangle's top); 0 on failure. A length of -1 means a
// NUL-terminated text. With DT_MODIFYSTRING and an ellipsis the shortened text
// is written back only as far as the original length allows.
VXHOST_API int DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
VXHOST_API BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
VXHOST_API BOOL GetTextExtentExPointA(HDC dc, LPCSTR text, int length, int maxExtent, LPINT fit, LPINT extents,
                                      LPSIZE size);
VXHOST_API BOOL GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics);
VXHOST_API BOOL GetCharWidth32A(HDC dc, UINT first, UINT last, LPINT widths);
VXHOST_API int GetTextFaceA(HDC dc, int size, LPSTR face);
inline BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length) { return TextOutA(dc, x, y, text, length); }
inline BOOL ExtTextOut(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                       const INT* advances)
{
    return ExtTextOutA(dc, x, y, options, rect, text, length, advances);
}
inline int DrawText(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format)
{
    return DrawTextA(dc, text, length, rect, format);
}
inline BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, LPSIZE size)
{
    return GetTextExtentPoint32A(dc, text, length, size);
}
inline BOOL GetTextExtentPointA(HDC dc, LPCSTR text, int length, LPSIZE size)
{
    return GetTextExtentPoint32A(dc, text, length, size);
}
inline BOOL GetTextExtentPoint(HDC dc, LPCSTR text, int length, LPSIZE size)
{
    return GetTextExtentPoint32A(dc, text, length, size);
}
inline BOOL GetTextMetrics(HDC dc, LPTEXTMETRICA metrics) { return GetTextMetricsA(dc, metrics); }
inline BOOL GetCharWidthA(HDC dc, UINT first, UINT last, LPINT widths) { return GetCharWidth32A(dc, first, last, widths); }
inline BOOL GetCharWidth(HDC dc, UINT first, UINT last, LPINT widths) { return GetCharWidth32A(dc, first, last, widths); }
inline BOOL GetCharWidth32(HDC dc, UINT first, UINT last, LPINT widths) { return GetCharWidth32A(dc, first, last, widths); }
inline int GetTextFace(HDC dc, int size, LPSTR face) { return GetTextFaceA(dc, size, face); }

// Calls `callback` once per installed font family (face name in lfFaceName).
VXHOST_API int EnumFontFamiliesExA(HDC dc, LOGFONTA* filter, FONTENUMPROCA callback, LPARAM data, DWORD flags);

// MulDiv: (a * b) / c rounded half away from zero, -1 when c is 0.
VXHOST_API int MulDiv(int number, int numerator, int denominator);

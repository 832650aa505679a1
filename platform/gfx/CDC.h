/*
 * Declares the device-context wrapper that drawing code calls, grouped into object selection,
 * attributes, mapping, clipping, shapes, block transfers and text. The output handle m_hDC sits
 * beside a separate m_hAttribDC, and both start null. Most methods take or return the GDI wrappers
 * declared below by pointer. Text output and font selection are virtual, so a subclass can change
 * how text is drawn without touching the other operations.
 */
#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"
#include "platform/core/VxHostExport.h"
#include "platform/gfx/GdiTypes.h"

// Only pointers to these wrappers appear below, so forward declarations are enough and this header
// need not include them.
class CBitmap;
class CBrush;
class CFont;
class CGdiObject;
class CPalette;
class CPen;
class CRgn;
class CWnd;

// The framework's device context. It owns the HDC it created or attached and
// deletes it with itself (the paint and window DCs release theirs instead).
// FromHandle gives the object attached to an HDC or a temporary one that
// lives until DeleteTempMap and never deletes the DC.
class VXHOST_API CDC : public CObject
{
    DECLARE_DYNAMIC(CDC)
public:
    CDC() = default;
    ~CDC() override;
    // Copying is deleted because each CDC owns its HDC; two copies would both delete the same
    // handle.
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Public so framework code can set or read the output handle directly; null means the object
    // holds no DC.
    HDC m_hDC = nullptr;
    // A second handle kept beside the output one; nothing here ties its value to m_hDC.
    HDC m_hAttribDC = nullptr;

    // Both conversions return m_hDC as it is, so a DC that was never created or attached yields
    // nullptr instead of failing.
    operator HDC() const noexcept { return m_hDC; }
    HDC GetSafeHdc() const noexcept { return m_hDC; }
    CWnd* GetWindow() const;

    // A pointer returned for a temporary must not be kept past DeleteTempMap.
    static CDC* FromHandle(HDC dc);
    static void DeleteTempMap();
    BOOL Attach(HDC dc);
    HDC Detach();
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();

    // SaveDC hands back an int level and RestoreDC takes such a level back.
    int SaveDC();
    BOOL RestoreDC(int savedLevel);
    int GetDeviceCaps(int index) const;

    // ---- Objects ----
    CGdiObject* SelectStockObject(int index);
    // The overloads are chosen by wrapper type, so each returns a pointer of the same kind it was
    // given. The region form returns an int instead, and the HGDIOBJ form works on raw handles
    // without wrappers.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    // Font selection is the only virtual selector, so a subclass can change which font text uses
    // while the other selectors stay as they are.
    virtual CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    int SelectObject(CRgn* region);
    CGdiObject* SelectObject(CGdiObject* object);
    HGDIOBJ SelectObject(HGDIOBJ object);
    // The BOOL flag is passed along with the palette; no wrapper type is involved besides
    // CPalette.
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    UINT RealizePalette();
    // These are const getters that still return non-const wrapper pointers, so callers can use the
    // current objects but not change the DC through them.
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;
    CPalette* GetCurrentPalette() const;

    // ---- Attributes ----
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode);
    int GetBkMode() const;
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const;
    int SetROP2(int mode);
    int GetROP2() const;
    int SetPolyFillMode(int mode);
    int GetPolyFillMode() const;
    int SetStretchBltMode(int mode);
    int GetStretchBltMode() const;
    int SetMapMode(int mode);
    int GetMapMode() const;
    CPoint SetBrushOrg(int x, int y);
    CPoint SetBrushOrg(POINT point);
    CPoint GetBrushOrg() const;
    COLORREF SetDCBrushColor(COLORREF color);
    COLORREF SetDCPenColor(COLORREF color);

    // ---- Mapping ----
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point);
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point);
    CPoint OffsetWindowOrg(int dx, int dy);
    CPoint GetWindowOrg() const;
    CSize SetViewportExt(int x, int y);
    CSize SetWindowExt(int x, int y);
    // The count defaults to 1 so a single point can be converted without naming it. The RECT and
    // SIZE overloads convert one value in place.
    void LPtoDP(LPPOINT points, int count = 1) const;
    void LPtoDP(LPRECT rect) const;
    void LPtoDP(LPSIZE size) const;
    void DPtoLP(LPPOINT points, int count = 1) const;
    void DPtoLP(LPRECT rect) const;
    void DPtoLP(LPSIZE size) const;

    // ---- Clipping ----
    int GetClipBox(LPRECT rect) const;
    int SelectClipRgn(CRgn* region);
    int SelectClipRgn(CRgn* region, int mode);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect);
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(LPCRECT rect);
    int OffsetClipRgn(int dx, int dy);
    BOOL PtVisible(int x, int y) const;
    BOOL PtVisible(POINT point) const;
    BOOL RectVisible(LPCRECT rect) const;

    // ---- Lines and shapes ----
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point);
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point);
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const POINT* points, int count);
    BOOL Polygon(const POINT* points, int count);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect);
    BOOL RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    BOOL RoundRect(LPCRECT rect, POINT ellipse);
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(LPCRECT rect);
    void FillRect(LPCRECT rect, CBrush* brush);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void InvertRect(LPCRECT rect);
    void DrawFocusRect(LPCRECT rect);
    // Fills with the colour through the background colour, which stays set.
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int width, int height, COLORREF color);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int width, int height, COLORREF topLeft, COLORREF bottomRight);
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
    BOOL DrawFrameControl(LPRECT rect, UINT type, UINT state);
    BOOL FillRgn(CRgn* region, CBrush* brush);
    BOOL FrameRgn(CRgn* region, CBrush* brush, int width, int height);
    BOOL InvertRgn(CRgn* region);
    BOOL PaintRgn(CRgn* region);
    BOOL GradientFill(TRIVERTEX* vertices, ULONG vertexCount, void* mesh, ULONG meshCount, DWORD mode);
    BOOL DrawIcon(int x, int y, HICON icon);
    BOOL DrawIcon(POINT point, HICON icon);

    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const;
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(POINT point, COLORREF color);
    BOOL SetPixelV(int x, int y, COLORREF color);

    // ---- Block transfers ----
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                    int sourceHeight, DWORD rop);
    BOOL TransparentBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                        int sourceWidth, int sourceHeight, UINT transparent);
    BOOL AlphaBlend(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, int sourceWidth,
                    int sourceHeight, BLENDFUNCTION blend);

    // ---- Text ----
    virtual BOOL TextOut(int x, int y, LPCSTR text, int length);
    BOOL TextOut(int x, int y, const CString& text);
    virtual BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT length, LPINT advances);
    // There is no length parameter, so the length comes from the string itself.
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, LPINT advances);
    virtual int DrawText(LPCSTR text, int length, LPRECT rect, UINT format);
    int DrawText(const CString& text, LPRECT rect, UINT format);
    CSize GetTextExtent(LPCSTR text, int length) const;
    CSize GetTextExtent(const CString& text) const;
    CSize GetOutputTextExtent(LPCSTR text, int length) const;
    CSize GetOutputTextExtent(const CString& text) const;
    BOOL GetTextMetrics(LPTEXTMETRICA metrics) const;
    BOOL GetOutputTextMetrics(LPTEXTMETRICA metrics) const;
    BOOL GetCharWidth(UINT first, UINT last, LPINT widths) const;
    BOOL GetOutputCharWidth(UINT first, UINT last, LPINT widths) const;
    // The int gives the capacity of the caller's buffer; the CString overload needs no size.
    int GetTextFace(int size, LPSTR face) const;
    int GetTextFace(CString& face) const;
};

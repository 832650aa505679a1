/*
 * Declares CBrush, a CGdiObject holding an HBRUSH. The colour, hatch and bitmap constructors
 * create the brush at once, while the default constructor leaves the object empty for a later
 * Create call.
 */
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/GdiTypes.h"

class CBitmap;

class VXHOST_API CBrush : public CGdiObject
{
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    explicit CBrush(COLORREF color);
    CBrush(int hatch, COLORREF color);
    explicit CBrush(CBitmap* bitmap);

    static CBrush* FromHandle(HBRUSH brush);
    operator HBRUSH() const noexcept { return reinterpret_cast<HBRUSH>(m_hObject); }

    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateHatchBrush(int hatch, COLORREF color);
    BOOL CreatePatternBrush(CBitmap* bitmap);
    BOOL CreateBrushIndirect(const LOGBRUSH* brush);
    BOOL CreateSysColorBrush(int index);
    int GetLogBrush(LOGBRUSH* brush);
};

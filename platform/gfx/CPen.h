/*
 * Declares the pen wrapper, with constructors that create the pen right away and an HPEN
 * conversion that reinterprets the stored handle.
 */
#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/GdiTypes.h"

class VXHOST_API CPen : public CGdiObject
{
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color);
    /* The defaults mean no custom style entries and a null style array. */
    CPen(int style, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* styles = nullptr);

    static CPen* FromHandle(HPEN pen);
    operator HPEN() const noexcept { return reinterpret_cast<HPEN>(m_hObject); }

    BOOL CreatePen(int style, int width, COLORREF color);
    BOOL CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* styles = nullptr);
    BOOL CreatePenIndirect(LPLOGPEN pen);
    int GetLogPen(LOGPEN* pen);
    int GetExtLogPen(EXTLOGPEN* pen);
};

#pragma once

#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/GdiTypes.h"

class CDC;

class VXHOST_API CFont : public CGdiObject
{
    DECLARE_DYNAMIC(CFont)
public:
    CFont() = default;

    static CFont* FromHandle(HFONT font);
    operator HFONT() const noexcept { return reinterpret_cast<HFONT>(m_hObject); }

    BOOL CreateFontIndirect(const LOGFONTA* font);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, LPCSTR face);
    // Sizes in tenths of a point, turned into a character height at the DC's
    // (or the screen's) resolution.
    BOOL CreatePointFont(int pointSize, LPCSTR face, CDC* dc = nullptr);
    BOOL CreatePointFontIndirect(const LOGFONTA* font, CDC* dc = nullptr);
    int GetLogFont(LOGFONTA* font);
};

/*
 * Creates font handles from a LOGFONTA, from explicit fields, or from a size in tenths of a point,
 * and attaches each new handle so the CFont owns it. Because Attach fails on a null handle or an
 * occupied object, a failed creation returns FALSE.
 */
#include "platform/gfx/CFont.h"

#include <cstdlib>
#include <cstring>

#include "platform/gfx/CDC.h"
#include "platform/gfx/DisplaySettings.h"
#include "platform/gfx/Gdi.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

CFont* CFont::FromHandle(HFONT font)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(font));
}

BOOL CFont::CreateFontIndirect(const LOGFONTA* font)
{
    return Attach(::CreateFontIndirectA(font));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCSTR face)
{
    return Attach(::CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut,
                                charSet, outPrecision, clipPrecision, quality, pitchAndFamily, face));
}

BOOL CFont::CreatePointFont(int pointSize, LPCSTR face, CDC* dc)
{
    LOGFONTA font{};
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfHeight = pointSize;
    if (face)
        std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&font, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTA* font, CDC* dc)
{
    if (!font)
        return FALSE;
    LOGFONTA copy = *font;
    // A DC that has a handle gives its vertical resolution; otherwise the fixed display DPI is
    // used.
    const int dpi = dc && dc->GetSafeHdc() ? ::GetDeviceCaps(dc->GetSafeHdc(), LOGPIXELSY)
                                           : vx::gfx::DisplaySettings::kDpi;
    // 720 is 72 points per inch times 10. For example, 120 tenths at 96 DPI gives MulDiv(96, 120,
    // 720) = 16, stored as -16. The sign is forced negative whatever the input sign is.
    copy.lfHeight = -std::abs(::MulDiv(dpi, font->lfHeight, 720));
    return CreateFontIndirect(&copy);
}

int CFont::GetLogFont(LOGFONTA* font)
{
    return ::GetObjectA(m_hObject, sizeof(LOGFONTA), font);
}

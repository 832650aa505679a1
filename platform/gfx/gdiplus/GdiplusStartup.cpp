/*
 * Hands out start-up tokens from a counter after checking the requested version; shutdown ignores
 * its token and does nothing.
 */
#include "platform/gfx/gdiplus/GdiplusTypes.h"

namespace Gdiplus
{
namespace
{
ULONG_PTR g_nextToken = 1;
}

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output)
{
    if (!token || !input)
        return InvalidParameter;
    if (input->GdiplusVersion != 1)
        return UnsupportedGdiplusVersion;
    *token = g_nextToken++;
    if (output)
        *output = GdiplusStartupOutput{};
    return Ok;
}

void GdiplusShutdown(ULONG_PTR)
{
}
}

/*
 * Provides two shared read-only formats, each built once on first call. One is the default; the
 * typographic one sets no-clip and no-fit-black-box and turns trimming off.
 */
#include "platform/gfx/gdiplus/StringFormat.h"

namespace Gdiplus
{
const StringFormat* StringFormat::GenericDefault()
{
    static const StringFormat format;
    return &format;
}

const StringFormat* StringFormat::GenericTypographic()
{
    static const StringFormat format = [] {
        StringFormat typographic(StringFormatFlagsNoClip | StringFormatFlagsNoFitBlackBox);
        typographic.SetTrimming(StringTrimmingNone);
        return typographic;
    }();
    return &format;
}
}

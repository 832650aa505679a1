// Feeds arbitrary bytes to the caption syntax of the bitmap text button: the
// split at "|" and the flag parser, once as the button's own text and once as a
// common style text before it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "decor/BmpTextFlagParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    const CString raw(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const CString text(raw.GetString());

    CString caption;
    CString flagsAndName;
    BmpTextFlagParser::SplitText(text, caption, flagsAndName);

    BmpTextFlags flags;
    int autoSize = 0;
    BmpTextFlagParser::Parse(flagsAndName, flags, autoSize);
    const CString name = BmpTextFlagParser::Parse(text, flags, autoSize);
    if (name.GetLength() > text.GetLength() || caption.GetLength() > text.GetLength())
        __builtin_trap();
    return 0;
}

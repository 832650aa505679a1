// Feeds arbitrary bytes to the style attribute parser. The record must come out
// in one piece whatever the text, and reading must end.
#include <cstddef>
#include <cstdint>

#include "decor/StyleParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    // Texts reach the parser as NUL-terminated strings.
    const CString text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const CString terminated(text.GetString());

    RoundCornerStyle style;
    ParseStyleQuietly(style, terminated);
    TokenizeStyle(terminated);
    // A second text on the same record, as the panel applies them.
    ParseStyleQuietly(style, "color:white;radius:2");
    return 0;
}

#pragma once

#include <string_view>

namespace vx::workbook
{
// The order of texts when the server sorts: letters without regard to case,
// umlauts with their base letters (ä as a, ß as ss, as German lists do), an
// unaccented letter before its accented forms, and, when case matters, a
// small letter before its capital.
class SortCollation
{
public:
    // < 0, 0, > 0 for UTF-8 texts.
    static int Compare(std::string_view a, std::string_view b, bool matchCase);
};
}

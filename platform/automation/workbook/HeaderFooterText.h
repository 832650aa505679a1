#pragma once

#include <string>
#include <string_view>

namespace vx::workbook
{
// Page header and footer texts with German codes, as the server takes them:
// &D the date, &U the user's name, &S the page number, &A the number of
// pages, && an ampersand. The file knows the date, page number and count
// under other letters and has no code for the user, whose name is written in.
class HeaderFooterText
{
public:
    static std::string ToFileCodes(std::string_view german, std::string_view userName);
};
}

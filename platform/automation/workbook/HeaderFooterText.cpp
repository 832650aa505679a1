/*
 * Rewrites a German header or footer text into the file's codes in one left-to-right pass.
 * Ordinary characters are copied, and each ampersand is translated together with the letter after
 * it.
 */
#include "platform/automation/workbook/HeaderFooterText.h"

namespace vx::workbook
{
std::string HeaderFooterText::ToFileCodes(std::string_view german, std::string_view userName)
{
    std::string out;
    for (std::size_t i = 0; i < german.size(); ++i) {
        const char c = german[i];
        // Control characters other than a line break become spaces, so a tab or carriage return
        // never reaches the file.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n') {
            out += ' ';
            continue;
        }
        if (c != '&') {
            out += c;
            continue;
        }
        if (i + 1 >= german.size()) {
            out += "&&";   // a lone ampersand at the end is meant as one
            break;
        }
        // The letter after the ampersand is consumed here. So "&&" reaches the default branch and
        // stays "&&", and an unknown code such as "&X" is kept unchanged.
        const char code = german[++i];
        switch (code) {
        case 'S': case 's': out += "&P"; break;
        case 'A': case 'a': out += "&N"; break;
        case 'D': case 'd': out += "&D"; break;
        // The user's name is written in as literal text, with each ampersand in it doubled so the
        // file does not read it as a code; for example "A&B" becomes "A&&B".
        case 'U': case 'u':
            for (const char u : userName)
                out += u == '&' ? std::string("&&") : std::string(1, u);
            break;
        default:
            out += '&';
            out += code;
            break;
        }
    }
    return out;
}
}

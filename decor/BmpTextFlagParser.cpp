/*
 * Parses the bitmap text button's caption syntax as pure text: SplitText cuts the caption off at
 * the first bar, and Parse feeds each character between "(" and ")" to ApplyFlag. Signs and plain
 * letters build up in a FlagPrefix, and each flag letter reads that prefix to set or clear a style
 * bit or a field of BmpTextFlags.
 */
#include "decor/BmpTextFlagParser.h"

#include <cstring>
#include <string>

#include "platform/ui/UiConstants.h"

namespace
{
// The sign run in front of a flag letter and the letters collected since.
struct FlagPrefix
{
    // A letter checks plus before minus, so after "-+" the plus wins.
    int plus = 0;
    int minus = 0;
    std::string letters;

    void ClearCounts() { plus = minus = 0; }
};

void SetBits(DWORD& style, DWORD bits, bool on)
{
    style = on ? (style | bits) : (style & ~bits);
}

// One flag character; `previous` is the character before it in the text.
void ApplyFlag(char ch, char previous, FlagPrefix& prefix, BmpTextFlags& flags, int& autoSize)
{
    switch (ch) {
    case '+':
        ++prefix.plus;
        prefix.letters.clear();
        break;
    case '-':
        ++prefix.minus;
        prefix.plus = 0;
        prefix.letters.clear();
        break;
    case ';':
        prefix.ClearCounts();
        break;
    case ' ':
        break;
    case 'E':
        // "RE" after a sign sets mark; "E" with no letters before it clears it.
        flags.mark = prefix.letters == "R";
        if (prefix.plus)
            flags.frameless = false;
        else if (prefix.minus)
            flags.frameless = true;
        prefix.ClearCounts();
        break;
    case 'F':
        if (prefix.plus) {
            SetBits(flags.style, BS_FLAT, false);
        } else if (prefix.minus) {
            SetBits(flags.style, BS_FLAT, true);
            // "--F" also takes the button out of the tab order.
            if (prefix.minus >= 2)
                SetBits(flags.style, WS_TABSTOP, false);
        }
        // underscore holds only when "_" stands right before the "F".
        flags.underscore = previous == '_';
        prefix.ClearCounts();
        break;
    case 'S':
        if (prefix.plus)
            SetBits(flags.style, BS_TOP, true);
        else if (prefix.minus)
            SetBits(flags.style, BS_TOP, false);
        prefix.ClearCounts();
        break;
    case 'D': {
        // BS_LEFT goes whatever the sign; letters starting with "r", as in "+rD", pick BS_CENTER
        // over BS_RIGHT.
        SetBits(flags.style, BS_LEFT, false);
        const DWORD alignment = (!prefix.letters.empty() && prefix.letters[0] == 'r') ? BS_CENTER : BS_RIGHT;
        if (prefix.plus)
            SetBits(flags.style, alignment, true);
        else if (prefix.minus)
            SetBits(flags.style, alignment, false);
        prefix.letters.clear();
        break;
    }
    // "L", "T" and "D" keep the sign counts, so in "-TL" the one minus turns off both the theme
    // and the line frame; the run lasts until ";" or a letter that clears the counts.
    case 'L':
        if (prefix.plus)
            flags.lineFrame = true;
        else if (prefix.minus)
            flags.lineFrame = false;
        break;
    case 'T':
        if (prefix.plus)
            flags.useTheme = true;
        else if (prefix.minus)
            flags.useTheme = false;
        break;
    case 'A':
        autoSize = 1;
        break;
    case '<':
        ++flags.lessCount;
        flags.mark = true;
        break;
    case '>':
        ++flags.greaterCount;
        flags.mark = true;
        break;
    case '~':
        // A "<" or ">" after "~" counts on from -1.
        flags.lessCount = -1;
        flags.greaterCount = -1;
        flags.mark = true;
        break;
    default:
        prefix.letters += ch;
        break;
    }
}
}

void BmpTextFlagParser::SplitText(const char* text, CString& caption, CString& flagsAndName)
{
    const char* safe = text ? text : "";
    const char* bar = std::strchr(safe, '|');
    if (!bar) {
        caption = safe;
        flagsAndName.Empty();
        return;
    }
    caption = CString(safe, static_cast<int>(bar - safe));
    flagsAndName = bar + 1;
}

CString BmpTextFlagParser::Parse(const char* flagsAndName, BmpTextFlags& flags, int& autoSize)
{
    const char* text = flagsAndName ? flagsAndName : "";
    // Text before the first "(" is dropped: "X(+S)NAME" gives "NAME".
    const char* open = std::strchr(text, '(');
    if (!open)
        return CString(text);

    FlagPrefix prefix;
    for (const char* p = open + 1; *p; ++p) {
        // The first ")" ends the flags; the rest, parentheses included, is the name.
        if (*p == ')')
            return CString(p + 1);
        // The "(" before the first flag is no "_".
        ApplyFlag(*p, p[-1], prefix, flags, autoSize);
    }
    // Flags read before a missing ")" stay applied.
    return CString();
}

/*
 * Turns DrawText input into measured lines. The constructor strips "&" prefixes, then either joins
 * everything into one line or splits at breaks. It expands tabs in each line and wraps it when
 * asked. AddLine then applies any ellipsis and stores the text and its width. The underlined
 * character's index follows the text through each stage and becomes relative to its own line. All
 * widths come from Measure, and the binary searches rely on width growing with the length of the
 * text.
 */
#include "platform/gfx/TextBlock.h"

#include <algorithm>

#include "platform/core/Cp1252.h"
#include "platform/gfx/FontFace.h"
#include "platform/gfx/GdiConstants.h"

namespace vx::gfx
{
namespace
{
constexpr std::string_view kEllipsis = "...";
constexpr int kTabColumns = 8;

bool IsBreak(char c) noexcept
{
    // A lone CR and a lone LF both break a line; the constructor merges CR LF into one break.
    return c == '\r' || c == '\n';
}

// The largest n in [low, high] with fits(n), given fits(low); binary search
// over a monotonic test.
template <typename Test>
std::size_t LargestFitting(std::size_t low, std::size_t high, Test fits)
{
    while (low < high) {
        // The midpoint rounds up so that low = middle always moves forward. With low 1 and high 2,
        // rounding down would test 1 and loop forever.
        const std::size_t middle = low + (high - low + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}
}

int TextBlock::Measure(FontFace& face, std::string_view text)
{
    // Empty text measures 0 without calling the face; other text goes to it as UTF-8.
    return text.empty() ? 0 : face.Measure(cp1252::ToUtf8(text));
}

TextBlock::TextBlock(FontFace& face, std::string_view text, UINT format, int width)
    : m_face(face), m_format(format), m_width(std::max(width, 0))
{
    int underline = -1;
    const std::string display = TakePrefixes(text, underline);
    if (m_format & DT_SINGLELINE) {
        std::string line = display;
        // Breaks become blanks, and no wrapping happens even with DT_WORDBREAK.
        std::replace_if(line.begin(), line.end(), IsBreak, ' ');
        AddLine(ExpandTabs(line), 0, underline);
        return;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t end = start;
        while (end < display.size() && !IsBreak(display[end]))
            ++end;
        const std::string line = ExpandTabs(std::string_view(display).substr(start, end - start));
        // Example: in "ab\ncd" with the underline at 3 (the c), the second line has start 3 and
        // end 5, so its underline is 0.
        const int lineUnderline = underline >= static_cast<int>(start) && underline < static_cast<int>(end)
                                ? underline - static_cast<int>(start) : -1;
        if (m_format & DT_WORDBREAK)
            Wrap(line, static_cast<int>(start), lineUnderline);
        else
            AddLine(line, static_cast<int>(start), lineUnderline);
        if (end >= display.size())
            break;
        // "\r\n" is one break.
        start = end + ((display[end] == '\r' && end + 1 < display.size() && display[end + 1] == '\n') ? 2 : 1);
        // A trailing break adds no empty line: "ab\n" gives one line, while "\n\n" gives two.
        if (start >= display.size())
            break;
    }
}

std::string TextBlock::TakePrefixes(std::string_view text, int& underline) const
{
    underline = -1;
    if (m_format & DT_NOPREFIX)
        return std::string(text);
    std::string display;
    display.reserve(text.size());
    // "&&" gives one "&"; "&F" drops the "&" and records F's index unless DT_HIDEPREFIX is set,
    // and the last such prefix wins. Example: "&File" gives "File" with underline 0.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            display += text[i];
            continue;
        }
        if (i + 1 >= text.size())
            break;                          // a lone "&" at the end shows nothing
        ++i;
        if (text[i] != '&' && !(m_format & DT_HIDEPREFIX))
            underline = static_cast<int>(display.size());
        display += text[i];
    }
    return display;
}

std::string TextBlock::ExpandTabs(std::string_view line) const
{
    if (line.find('\t') == std::string_view::npos)
        return std::string(line);
    // Without DT_EXPANDTABS each tab becomes a single blank.
    if (!(m_format & DT_EXPANDTABS)) {
        std::string plain(line);
        std::replace(plain.begin(), plain.end(), '\t', ' ');
        return plain;
    }
    // Tab stops every eight average characters, filled with blanks.
    const int stop = std::max<int>(kTabColumns * m_face.Metrics().tmAveCharWidth, 1);
    const int blank = std::max(Measure(m_face, " "), 1);
    std::string expanded;
    for (char c : line) {
        if (c != '\t') {
            expanded += c;
            continue;
        }
        const int width = Measure(m_face, expanded);
        // Example: an average width of 7 makes stops every 56 pixels. Text 30 wide with blanks 4
        // wide gets (56 - 30 + 3) / 4 = 7 blanks, rounded up and never fewer than one.
        const int next = (width / stop + 1) * stop;
        expanded.append(static_cast<std::size_t>(std::max(1, (next - width + blank - 1) / blank)), ' ');
    }
    return expanded;
}

void TextBlock::Wrap(std::string_view line, int start, int underline)
{
    if (line.empty()) {
        // An empty line still yields one line, so blank lines keep their height.
        AddLine(std::string(), start, -1);
        return;
    }
    std::size_t position = 0;
    while (position < line.size()) {
        // Candidate ends: before each blank that follows a word, and the end.
        std::size_t best = std::string_view::npos;
        for (std::size_t end = position; end <= line.size(); ++end) {
            // A boundary is the end of the line or a blank that ends a word. The scan stops at the
            // first boundary that does not fit, since later ones are wider still.
            const bool boundary = end == line.size() || (line[end] == ' ' && end > position && line[end - 1] != ' ');
            if (!boundary)
                continue;
            if (Measure(m_face, line.substr(position, end - position)) > m_width)
                break;
            best = end;
        }
        std::size_t next = best;
        if (best == std::string_view::npos) {
            // A word wider than the rectangle is broken where it stops fitting,
            // keeping at least one character per line.
            best = position + LargestFitting(1, line.size() - position, [&](std::size_t count) {
                       return Measure(m_face, line.substr(position, count)) <= m_width;
                   });
            next = best;
        }
        std::string piece(line.substr(position, best - position));
        // Trailing blanks are trimmed from the piece, and the loop below skips leading blanks of
        // the next one; an underline past the piece is dropped.
        while (!piece.empty() && piece.back() == ' ')
            piece.pop_back();
        const int pieceUnderline = underline >= static_cast<int>(position)
                                       && underline < static_cast<int>(position + piece.size())
                                 ? underline - static_cast<int>(position) : -1;
        AddLine(std::move(piece), start + static_cast<int>(position), pieceUnderline);
        while (next < line.size() && line[next] == ' ')
            ++next;
        position = next;
    }
}

void TextBlock::AddLine(std::string text, int, int underline)
{
    TextLine line;
    // Under DT_CALCRECT no ellipsis is applied, so measurement sees the full text.
    const bool ellipsis = (m_format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS))
                       && !(m_format & DT_CALCRECT);
    int width = Measure(m_face, text);
    if (ellipsis && width > m_width) {
        std::string shortened = Ellipsize(text);
        // The prefixed character keeps its underline only while it is still shown.
        if (underline >= 0 && (m_format & DT_PATH_ELLIPSIS))
            underline = -1;
        // kept counts the characters before the "..."; an underline at or beyond it no longer
        // points at a shown character.
        const std::size_t kept = shortened.size() >= kEllipsis.size() ? shortened.size() - kEllipsis.size() : 0;
        if (underline >= static_cast<int>(kept))
            underline = -1;
        text = std::move(shortened);
        width = Measure(m_face, text);
        m_bShortened = true;
    }
    line.text = std::move(text);
    line.width = width;
    line.underline = underline;
    m_lines.push_back(std::move(line));
}

std::string TextBlock::Ellipsize(const std::string& text) const
{
    auto endEllipsis = [&](const std::string& source, bool wholeWords) {
        // n can be 0, which gives "..." alone even when that does not fit.
        const std::size_t count = LargestFitting(0, source.size(), [&](std::size_t n) {
            return Measure(m_face, source.substr(0, n) + std::string(kEllipsis)) <= m_width;
        });
        std::size_t cut = count;
        if (wholeWords && cut < source.size()) {
            // Example: with "Hello world" and 8 characters fitting, the cut moves back to the
            // blank at 5, giving "Hello...".
            const std::size_t blank = source.rfind(' ', cut);
            if (blank != std::string::npos && blank > 0)
                cut = blank;
        }
        std::string result = source.substr(0, cut);
        while (!result.empty() && result.back() == ' ')
            result.pop_back();
        return result + std::string(kEllipsis);
    };
    if (m_format & DT_PATH_ELLIPSIS) {
        const std::size_t slash = text.find_last_of("\\/");
        if (slash != std::string::npos && slash > 0) {
            // The tail keeps its slash: "C:\dir\file.txt" can become "C:\d...\file.txt". With no
            // slash, a slash at 0, or a tail that does not fit, the text is cut at the end without
            // whole words.
            const std::string head = text.substr(0, slash);
            const std::string tail = text.substr(slash);
            if (Measure(m_face, std::string(kEllipsis) + tail) <= m_width) {
                // Keep the file name whole and as much of the front as fits.
                const std::size_t count = LargestFitting(0, head.size(), [&](std::size_t n) {
                    return Measure(m_face, head.substr(0, n) + std::string(kEllipsis) + tail) <= m_width;
                });
                return head.substr(0, count) + std::string(kEllipsis) + tail;
            }
        }
        return endEllipsis(text, false);
    }
    return endEllipsis(text, (m_format & DT_WORD_ELLIPSIS) != 0);
}

int TextBlock::Width() const noexcept
{
    int width = 0;
    for (const auto& line : m_lines)
        width = std::max(width, line.width);
    return width;
}

int TextBlock::Height() const noexcept
{
    // The height is the line count times the font's tmHeight.
    return static_cast<int>(m_lines.size()) * m_face.Metrics().tmHeight;
}
}

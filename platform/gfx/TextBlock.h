#pragma once

// The lines of a DrawText call (host layer only): "&" prefixes taken out,
// tabs expanded, hard line breaks, word wrapping and ellipses applied, each
// line measured. Texts are code page 1252; the face measures them.
//
//   text --prefixes--> display text --lines/tabs--> hard lines
//        --DT_WORDBREAK--> wrapped lines --ellipsis--> lines drawn

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/WinTypes.h"

namespace vx::gfx
{
class FontFace;

struct TextLine
{
    std::string text;       // code page 1252
    int width = 0;          // pixels
    int underline = -1;     // index in `text` of the prefixed character, -1 none
};

class TextBlock
{
public:
    // `width` is the rectangle's width, used for wrapping and ellipses.
    TextBlock(FontFace& face, std::string_view text, UINT format, int width);

    const std::vector<TextLine>& Lines() const noexcept { return m_lines; }
    int Width() const noexcept;
    int Height() const noexcept;
    // Whether an ellipsis shortened a line (DT_MODIFYSTRING writes it back).
    bool Shortened() const noexcept { return m_bShortened; }

    // Measures code page 1252 text with the face.
    static int Measure(FontFace& face, std::string_view text);

private:
    std::string TakePrefixes(std::string_view text, int& underline) const;
    std::string ExpandTabs(std::string_view line) const;
    void Wrap(std::string_view line, int start, int underline);
    void AddLine(std::string text, int start, int underline);
    std::string Ellipsize(const std::string& text) const;

    FontFace& m_face;
    UINT m_format;
    int m_width;
    std::vector<TextLine> m_lines;
    bool m_bShortened = false;
};
}

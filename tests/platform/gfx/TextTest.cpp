/*
 * Tests the text side of the GDI layer through a Canvas: font metrics and extents, TextOutA and
 * ExtTextOutA drawing, and DrawTextA measuring, wrapping, aligning, clipping, prefix handling and
 * ellipsis shortening. Drawing checks read pixels back and find the inked box with
 * TextCanvas::Ink, allowing a pixel of slack at the edges. A TextCanvas keeps its font selected
 * for its whole life. Tests that need another font select it themselves and restore the previous
 * one before deleting it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/gfx/Gfx.h"
#include "tests/platform/gfx/CanvasFixture.h"

using namespace gfxtest;

namespace
{
// Negative heights ask for the character height and positive ones for the cell height, as in GDI;
// a width of 0 lets the font mapper choose.
HFONT MakeFont(const char* face, int height, int weight = FW_NORMAL, bool underline = false)
{
    return CreateFontA(height, 0, 0, 0, weight, FALSE, underline, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

// A canvas with a font selected for the life of the object.
class TextCanvas : public Canvas
{
public:
    TextCanvas(int width, int height, const char* face = "Tahoma", int fontHeight = -11)
        : Canvas(width, height), m_font(MakeFont(face, fontHeight))
    {
        m_previous = SelectObject(Dc(), m_font);
        SetBkMode(Dc(), TRANSPARENT);
    }
    // The previous object goes back into the DC before the font is deleted, so the DC never holds
    // a deleted font.
    ~TextCanvas()
    {
        SelectObject(Dc(), m_previous);
        DeleteObject(m_font);
    }

    SIZE Extent(const char* text) const
    {
        SIZE size{};
        GetTextExtentPoint32A(Dc(), text, static_cast<int>(std::strlen(text)), &size);
        return size;
    }

    // Columns and rows touched by ink of anything but white.
    RECT Ink(RECT area) const
    {
        // Starts inverted (left at the area's right, top at its bottom, and so on), so an area
        // without ink comes back with left >= right; the tests use that as the empty result.
        RECT ink{area.right, area.bottom, area.left, area.top};
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (At(x, y) == kWhite)
                    continue;
                ink.left = std::min<LONG>(ink.left, x);
                ink.top = std::min<LONG>(ink.top, y);
                ink.right = std::max<LONG>(ink.right, x + 1);
                ink.bottom = std::max<LONG>(ink.bottom, y + 1);
            }
        }
        return ink;
    }

private:
    HFONT m_font;
    HGDIOBJ m_previous;
};
}

TEST(Text, ExtentsGrowWithFontSizeAndText)
{
    Canvas canvas(4, 4);
    int previousWidth = 0;
    int previousHeight = 0;
    for (int height : {-8, -11, -16, -24}) {
        HFONT font = MakeFont("Arial", height);
        HGDIOBJ old = SelectObject(canvas.Dc(), font);
        SIZE size{};
        // Each step to a larger font must widen and heighten the same 15-character word; the
        // previous font is restored before the new one is deleted.
        ASSERT_TRUE(GetTextExtentPoint32A(canvas.Dc(), "Buchungsjournal", 15, &size));
        EXPECT_GT(size.cx, previousWidth) << height;
        EXPECT_GT(size.cy, previousHeight) << height;
        EXPECT_GE(size.cy, -height) << "the cell holds the character height";
        previousWidth = size.cx;
        previousHeight = size.cy;
        SelectObject(canvas.Dc(), old);
        DeleteObject(font);
    }
    TextCanvas text(4, 4);
    EXPECT_LT(text.Extent("Summe").cx, text.Extent("Summe gesamt").cx);
    EXPECT_EQ(text.Extent("").cx, 0);
    SIZE size{};
    EXPECT_FALSE(GetTextExtentPoint32A(text.Dc(), nullptr, 3, &size));
}

TEST(Text, MetricsDescribeTheCell)
{
    TextCanvas canvas(4, 4, "Tahoma", -11);
    TEXTMETRICA metrics{};
    ASSERT_TRUE(GetTextMetricsA(canvas.Dc(), &metrics));
    // -11 asks for an 11-pixel character height, so the internal leading is whatever the cell adds
    // on top of 11: a 13-pixel cell gives 2.
    EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
    EXPECT_EQ(metrics.tmInternalLeading, metrics.tmHeight - 11);
    EXPECT_GT(metrics.tmAveCharWidth, 2);
    EXPECT_GE(metrics.tmMaxCharWidth, metrics.tmAveCharWidth);
    // The extent of a one-line string is the full cell height, checked here with a letter that has
    // a descender.
    EXPECT_EQ(metrics.tmHeight, canvas.Extent("Xg").cy);

    // A positive height asks for the cell height.
    HFONT cell = MakeFont("Tahoma", 20);
    HGDIOBJ old = SelectObject(canvas.Dc(), cell);
    ASSERT_TRUE(GetTextMetricsA(canvas.Dc(), &metrics));
    EXPECT_NEAR(metrics.tmHeight, 20, 1);
    SelectObject(canvas.Dc(), old);
    DeleteObject(cell);

    int widths[3] = {};
    // The range 'i'..'k' covers three characters and fills widths[0..2]; a reversed range fails.
    ASSERT_TRUE(GetCharWidth32A(canvas.Dc(), 'i', 'k', widths));
    EXPECT_LT(widths[0], canvas.Extent("W").cx);
    EXPECT_FALSE(GetCharWidth32A(canvas.Dc(), 'k', 'i', widths));
    char face[LF_FACESIZE] = {};
    EXPECT_GT(GetTextFaceA(canvas.Dc(), sizeof face, face), 0);
    EXPECT_STREQ(face, "Tahoma");
}

TEST(Text, BoldAndUmlautsMeasureAsCharacters)
{
    TextCanvas canvas(4, 4, "Arial", -13);
    const SIZE plain = canvas.Extent("Konto");
    HFONT bold = MakeFont("Arial", -13, FW_BOLD);
    HGDIOBJ old = SelectObject(canvas.Dc(), bold);
    SIZE wide{};
    GetTextExtentPoint32A(canvas.Dc(), "Konto", 5, &wide);
    EXPECT_GT(wide.cx, plain.cx);
    SelectObject(canvas.Dc(), old);
    DeleteObject(bold);
    // Code page 1252: one byte per umlaut, measured like its base letter plus dots.
    const SIZE umlaut = canvas.Extent("\xE4");     // a with diaeresis
    const SIZE base = canvas.Extent("a");
    EXPECT_NEAR(umlaut.cx, base.cx, 1);
    // The literal is split into "\xDF" "e" because e is a hex digit, and "\xDFe" would read as a
    // single escape. The sharp s must then add width over "Strae".
    EXPECT_GT(canvas.Extent("Stra\xDF" "e").cx, canvas.Extent("Strae").cx);
}

TEST(Text, TextOutDrawsInTheTextColourAtItsAlignment)
{
    TextCanvas canvas(120, 40);
    SetTextColor(canvas.Dc(), kRed);
    ASSERT_TRUE(TextOutA(canvas.Dc(), 10, 5, "Haben", 5));
    const RECT ink = canvas.Ink(RECT{0, 0, 120, 40});
    const SIZE extent = canvas.Extent("Haben");
    // Ink may start a pixel left of x = 10 and end a pixel past the measured extent.
    EXPECT_GE(ink.left, 9);
    EXPECT_LE(ink.right, 10 + extent.cx + 1);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 5 + extent.cy);
    // Antialiasing blends red with the white ground, which keeps red at 255 and green equal to
    // blue, so those edge pixels count as text colour too.
    int reddish = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            const COLORREF c = canvas.At(x, y);
            reddish += c != kWhite && GetRValue(c) == 255 && GetGValue(c) == GetBValue(c) ? 1 : 0;
        }
    }
    EXPECT_GT(reddish, 10) << "the ink is of the text colour";

    canvas.Fill(kWhite);
    // With TA_RIGHT | TA_BASELINE, (100, 30) names the right end of the text and its baseline
    // rather than its top-left corner.
    SetTextAlign(canvas.Dc(), TA_RIGHT | TA_BASELINE);
    TextOutA(canvas.Dc(), 100, 30, "Haben", 5);
    const RECT right = canvas.Ink(RECT{0, 0, 120, 40});
    EXPECT_LE(right.right, 101);
    EXPECT_GE(right.left, 100 - extent.cx - 1);
    EXPECT_LE(right.bottom, 31) << "no descenders in the word: ink ends at the baseline";

    canvas.Fill(kWhite);
    SetTextAlign(canvas.Dc(), TA_LEFT | TA_TOP);
    SetBkMode(canvas.Dc(), OPAQUE);
    SetBkColor(canvas.Dc(), kBlue);
    // Opaque mode paints the cell from x = 0 up to extent.cx exclusive, so (0,0) is blue and
    // (extent.cx, 0) is still white.
    TextOutA(canvas.Dc(), 0, 0, "Haben", 5);
    EXPECT_EQ(canvas.At(0, 0), kBlue) << "opaque mode fills the text cell";
    EXPECT_EQ(canvas.At(extent.cx, 0), kWhite);
}

TEST(Text, ExtTextOutFillsAndClipsToItsRectangle)
{
    TextCanvas canvas(60, 40);
    SetBkColor(canvas.Dc(), kGreen);
    const RECT rect{5, 5, 25, 35};
    // ETO_OPAQUE fills the whole 20x30 rectangle with the background colour although the canvas is
    // in transparent mode. ETO_CLIPPED keeps the long word from running past x = 25. The bottom
    // corners stay green because one line of text does not reach y = 34.
    ASSERT_TRUE(ExtTextOutA(canvas.Dc(), 5, 5, ETO_OPAQUE | ETO_CLIPPED, &rect, "Sollbetrag", 10, nullptr));
    EXPECT_EQ(canvas.At(5, 34), kGreen);
    EXPECT_EQ(canvas.At(24, 34), kGreen);
    EXPECT_LT(canvas.Count(kGreen, rect), 20 * 30) << "the text is drawn over the fill";
    const RECT outside = canvas.Ink(RECT{25, 0, 60, 40});
    EXPECT_GE(outside.left, outside.right) << "nothing drawn right of the rectangle";
    // An empty text only fills: the framework's solid fill.
    ASSERT_TRUE(ExtTextOutA(canvas.Dc(), 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr));
    // With no text, all 20 * 30 = 600 pixels are green.
    EXPECT_EQ(canvas.Count(kGreen, rect), 20 * 30);
}

TEST(Text, CalcRectMeasuresSingleLinesAndWrappedParagraphs)
{
    TextCanvas canvas(4, 4);
    const SIZE line = canvas.Extent("Bitte w\xE4hlen Sie ein Konto");
    RECT single{10, 10, 20, 20};
    // DT_CALCRECT draws nothing: it returns the height and moves right and bottom so that the
    // rectangle, still starting at (10,10), fits the line exactly.
    const int height = DrawTextA(canvas.Dc(), "Bitte w\xE4hlen Sie ein Konto", -1, &single, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(height, line.cy);
    EXPECT_EQ(single.right - single.left, line.cx);
    EXPECT_EQ(single.bottom - single.top, line.cy);

    const char* paragraph = "Bitte w\xE4hlen Sie ein Konto aus der Liste und best\xE4tigen Sie mit OK";
    RECT wrapped{0, 0, 80, 0};
    const int wrappedHeight = DrawTextA(canvas.Dc(), paragraph, -1, &wrapped, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_GE(wrappedHeight, 3 * line.cy) << "several lines";
    // Wrapped output is a whole number of lines, hence a multiple of the line height.
    EXPECT_EQ(wrappedHeight % line.cy, 0);
    EXPECT_LE(wrapped.right, 80) << "no line wider than the rectangle";
    EXPECT_GT(wrapped.right, 40);

    RECT lines{0, 0, 500, 0};
    // Both "\r\n" and a lone "\n" end a line, giving three lines. The width is that of the widest
    // line, which the expression below picks out of the three extents.
    EXPECT_EQ(DrawTextA(canvas.Dc(), "eins\r\nzwei\ndrei", -1, &lines, DT_CALCRECT), 3 * line.cy);
    EXPECT_EQ(lines.right, canvas.Extent("zwei").cx > canvas.Extent("eins").cx
                               ? std::max(canvas.Extent("zwei").cx, canvas.Extent("drei").cx)
                               : std::max(canvas.Extent("eins").cx, canvas.Extent("drei").cx));

    // A word longer than the rectangle is broken, never lost.
    RECT narrow{0, 0, 30, 0};
    DrawTextA(canvas.Dc(), "Kontokorrentbuchhaltung", -1, &narrow, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_LE(narrow.right, 30);
    EXPECT_GE(narrow.bottom, 2 * line.cy);
}

TEST(Text, WordBreakDrawsEveryLineInsideTheRectangle)
{
    TextCanvas canvas(100, 100);
    SetTextColor(canvas.Dc(), kBlack);
    RECT rect{10, 10, 70, 90};
    const int height = DrawTextA(canvas.Dc(), "eins zwei drei vier f\xFCnf sechs", -1, &rect, DT_WORDBREAK);
    const RECT ink = canvas.Ink(RECT{0, 0, 100, 100});
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 70);
    EXPECT_GT(ink.bottom - ink.top, height / 2) << "more than one line drawn";
    EXPECT_LE(ink.bottom, 10 + height);
}

TEST(Text, EllipsesShortenTextToTheRectangle)
{
    TextCanvas canvas(4, 4);
    char text[] = "Kontenrahmen Einnahmen und Ausgaben";
    const int width = canvas.Extent("Kontenrahmen E").cx;
    RECT rect{0, 0, width, 20};
    // DT_MODIFYSTRING writes the shortened text back into `text`, which is why it is a writable
    // array. The result must fit `width` and end in "...".
    DrawTextA(canvas.Dc(), text, -1, &rect, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_EQ(std::string(text).substr(std::strlen(text) - 3), "...");
    EXPECT_EQ(std::string(text).rfind("Konten", 0), 0u) << "the start stays";
    EXPECT_LE(canvas.Extent(text).cx, width);

    char path[] = "C:\\Programme\\Velmora\\Daten\\Mandant\\journal.xml";
    const int pathWidth = canvas.Extent("C:\\Prog...\\journal.xml").cx;
    RECT pathRect{0, 0, pathWidth, 20};
    DrawTextA(canvas.Dc(), path, -1, &pathRect, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_MODIFYSTRING);
    const std::string shortened = path;
    EXPECT_NE(shortened.find("..."), std::string::npos);
    // The final 12 characters are the backslash plus the 11 of "journal.xml".
    EXPECT_EQ(shortened.substr(shortened.size() - 12), "\\journal.xml") << "the file name stays whole";
    EXPECT_LE(canvas.Extent(path).cx, pathWidth);

    // Text that fits stays untouched.
    char fits[] = "OK";
    RECT wide{0, 0, 200, 20};
    DrawTextA(canvas.Dc(), fits, -1, &wide, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_STREQ(fits, "OK");
}

TEST(Text, EllipsisNeverWritesBeyondTheCallersText)
{
    TextCanvas canvas(4, 4);
    // "abcdefgh" shortened by one letter would be "abcdefg..." (longer): the
    // caller's buffer holds only the original, so it is left alone.
    char buffer[12] = "abcdefgh";
    // Guard bytes behind the terminator at index 8 reveal any write beyond the 8 characters passed
    // as the count.
    buffer[9] = 'Z';
    buffer[10] = 'Y';
    RECT rect{0, 0, canvas.Extent("abcdefg").cx + 2, 20};
    DrawTextA(canvas.Dc(), buffer, 8, &rect, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_EQ(buffer[9], 'Z');
    EXPECT_EQ(buffer[10], 'Y');
    EXPECT_EQ(std::strlen(buffer), 8u);
}

TEST(Text, PrefixesUnderlineAndDoubleAmpersandsShowOne)
{
    TextCanvas canvas(4, 4);
    RECT plain{0, 0, 0, 0};
    RECT prefixed{0, 0, 0, 0};
    DrawTextA(canvas.Dc(), "Datei", -1, &plain, DT_SINGLELINE | DT_CALCRECT);
    DrawTextA(canvas.Dc(), "&Datei", -1, &prefixed, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(prefixed.right, plain.right) << "the ampersand is not shown";
    RECT literal{0, 0, 0, 0};
    DrawTextA(canvas.Dc(), "&Datei", -1, &literal, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    EXPECT_GT(literal.right, plain.right);
    RECT doubled{0, 0, 0, 0};
    DrawTextA(canvas.Dc(), "A&&B", -1, &doubled, DT_SINGLELINE | DT_CALCRECT);
    // A doubled ampersand stands for one literal ampersand, so "A&&B" measures as "A&B".
    EXPECT_EQ(doubled.right, canvas.Extent("A&B").cx);

    // The underline of the prefixed letter adds ink below the baseline.
    TextCanvas left(60, 30), right(60, 30);
    RECT a{0, 0, 60, 30}, b{0, 0, 60, 30};
    DrawTextA(left.Dc(), "Datei", -1, &a, DT_SINGLELINE);
    DrawTextA(right.Dc(), "&Datei", -1, &b, DT_SINGLELINE);
    // The underline under the prefixed D reaches lower than any ink of the plain word, so the
    // prefixed canvas's ink ends further down.
    EXPECT_GT(right.Ink(RECT{0, 0, 60, 30}).bottom, left.Ink(RECT{0, 0, 60, 30}).bottom);
}

TEST(Text, AlignmentInTheRectangle)
{
    TextCanvas canvas(200, 40);
    const SIZE extent = canvas.Extent("1.234,56");
    RECT rect{0, 0, 200, 40};
    const int offset = DrawTextA(canvas.Dc(), "1.234,56", -1, &rect, DT_SINGLELINE | DT_RIGHT | DT_VCENTER);
    // With DT_VCENTER the return value is the bottom of the centred line: for a 13-pixel line, (40
    // - 13) / 2 = 13, plus 13 gives 26.
    EXPECT_EQ(offset, (40 - extent.cy) / 2 + extent.cy);
    RECT ink = canvas.Ink(rect);
    EXPECT_GE(ink.left, 200 - extent.cx - 1);
    EXPECT_GE(ink.top, (40 - extent.cy) / 2);
    canvas.Fill(kWhite);
    DrawTextA(canvas.Dc(), "1.234,56", -1, &rect, DT_SINGLELINE | DT_CENTER | DT_BOTTOM);
    ink = canvas.Ink(rect);
    // Centred ink must sit within 3 pixels of the rectangle's middle, x = 100.
    EXPECT_NEAR((ink.left + ink.right) / 2, 100, 3);
    EXPECT_GE(ink.top, 40 - extent.cy);
}

TEST(Text, DrawTextClipsUnlessAskedNotTo)
{
    TextCanvas canvas(100, 30);
    RECT rect{0, 0, 20, 30};
    DrawTextA(canvas.Dc(), "Buchungstext", -1, &rect, DT_SINGLELINE);
    RECT outside = canvas.Ink(RECT{20, 0, 100, 30});
    EXPECT_GE(outside.left, outside.right);
    // Same 20-pixel rectangle, but DT_NOCLIP lets the rest of the word reach past x = 20.
    DrawTextA(canvas.Dc(), "Buchungstext", -1, &rect, DT_SINGLELINE | DT_NOCLIP);
    outside = canvas.Ink(RECT{20, 0, 100, 30});
    EXPECT_LT(outside.left, outside.right);
    EXPECT_EQ(DrawTextA(canvas.Dc(), "x", -1, nullptr, 0), 0);
}

TEST(Text, FacesMapToInstalledFontsOfTheirKind)
{
    TextCanvas proportional(4, 4, "MS Sans Serif", -11);
    // A proportional face gives i and W different widths and a fixed-pitch face the same; an
    // unknown face still maps to some font that measures text.
    EXPECT_NE(proportional.Extent("iiii").cx, proportional.Extent("WWWW").cx);
    TextCanvas fixed(4, 4, "Courier New", -12);
    EXPECT_EQ(fixed.Extent("iiii").cx, fixed.Extent("WWWW").cx);
    TextCanvas unknown(4, 4, "Keine Schrift", -12);
    EXPECT_GT(unknown.Extent("Text").cx, 0);
}

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "decor/DrawRoundCorner.h"
#include "decor/StyleParser.h"
#include "platform/gfx/Gfx.h"
#include "tests/support/TestHome.h"

namespace
{
constexpr std::uint32_t kBackground = 0xFF102030;

// A surface of the given size filled with kBackground and a DC drawing on it.
class Canvas
{
public:
    Canvas(int width, int height)
        : m_surface(std::make_shared<vx::gfx::Surface>(width, height, kBackground)),
          m_dc(vx::gfx::CreateSurfaceDC(m_surface, POINT{0, 0}, RECT{0, 0, width, height}))
    {
    }
    ~Canvas() { DeleteDC(m_dc); }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return m_dc; }
    std::uint32_t At(int x, int y) const { return m_surface->Pixel(x, y) | 0xFF000000u; }
    const vx::gfx::Surface& Pixels() const { return *m_surface; }

private:
    std::shared_ptr<vx::gfx::Surface> m_surface;
    HDC m_dc;
};

RoundCornerStyle Style(const char* text)
{
    RoundCornerStyle style;
    const StyleParseResult result = ParseStyleQuietly(style, text);
    EXPECT_TRUE(result.syntaxErrors.empty() && result.tokenError.IsEmpty()) << text;
    return style;
}

int Channel(std::uint32_t argb, int shift)
{
    return static_cast<int>((argb >> shift) & 0xFF);
}

TEST(ClampCornerRadii, PairsOfOneSideShareTheHeight)
{
    struct Case
    {
        const char* text;
        int height;
        RoundCornerRadii expected;
    };
    const Case cases[] = {
        {"radius-top:10", 12, {10, 10, 0, 0}},   // 10 + 0 does not exceed 12
        {"radius:10", 12, {6, 6, 6, 6}},         // 20 > 12: each 10 * 12 / 20
        {"radius:6", 12, {6, 6, 6, 6}},          // exactly the height: unchanged
        {"radius-top-left:9;radius-bottom-left:3;radius-top-right:20", 6, {4, 6, 1, 0}},
        {"radius:5", 0, {0, 0, 0, 0}},
        {"radius:2147483647", 100, {50, 50, 50, 50}},
    };
    for (const Case& c : cases) {
        const RoundCornerRadii r = ClampCornerRadii(Style(c.text), c.height);
        EXPECT_EQ(r.topLeft, c.expected.topLeft) << c.text;
        EXPECT_EQ(r.topRight, c.expected.topRight) << c.text;
        EXPECT_EQ(r.bottomLeft, c.expected.bottomLeft) << c.text;
        EXPECT_EQ(r.bottomRight, c.expected.bottomRight) << c.text;
    }
    RoundCornerStyle negative;
    negative.radiusTopLeft = -7;
    EXPECT_EQ(ClampCornerRadii(negative, 10).topLeft, 0);
}

TEST(DrawRoundCorner, FillsInsideBordersTheEdgeAndLeavesTheCornersAlone)
{
    Canvas canvas(60, 30);
    DrawRoundCorner(Style("color:#FF336699;border:1px #FFFF0000;radius:8"), 0, 0, 60, 30, canvas.Dc(), false);

    EXPECT_EQ(canvas.At(30, 15), 0xFF336699u);          // inside
    EXPECT_EQ(canvas.At(30, 0), 0xFFFF0000u);           // top edge
    EXPECT_EQ(canvas.At(30, 29), 0xFFFF0000u);          // bottom edge (y2 = bottom - 1)
    EXPECT_EQ(canvas.At(0, 15), 0xFFFF0000u);           // left edge
    EXPECT_EQ(canvas.At(59, 15), 0xFFFF0000u);          // right edge
    for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {59, 0}, {58, 1}, {0, 29}, {59, 29}})
        EXPECT_EQ(canvas.At(x, y), kBackground) << x << "," << y;
}

// A style that says nothing draws nothing: no fill (the default fill is
// transparent), no border, no picture, in either state.
TEST(DrawRoundCorner, ANewStyleDrawsNothing)
{
    const RoundCornerStyle style;
    for (bool highlighted : {false, true}) {
        Canvas canvas(20, 10);
        DrawRoundCorner(style, 0, 0, 20, 10, canvas.Dc(), highlighted);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(canvas.At(x, y), kBackground) << x << "," << y << " highlighted " << highlighted;
    }
}

TEST(DrawRoundCorner, SquareCornersWithoutRadius)
{
    Canvas canvas(20, 10);
    DrawRoundCorner(Style("color:#FF00FF00"), 0, 0, 20, 10, canvas.Dc(), false);
    EXPECT_EQ(canvas.At(1, 1), 0xFF00FF00u);
    EXPECT_EQ(canvas.At(18, 8), 0xFF00FF00u);
}

// A square frame one pixel wide is closed at all four corners, the bottom
// right one included, whatever the width and height.
TEST(DrawRoundCorner, OnePixelSquareBordersCloseEveryCorner)
{
    for (auto [width, height] : {std::pair{20, 10}, {7, 7}, {2, 2}}) {
        Canvas canvas(width + 4, height + 4);
        DrawRoundCorner(Style("color:#FF00FF00;border:1px #FFFF0000"), 2, 2, 2 + width, 2 + height, canvas.Dc(), false);
        for (auto [x, y] : {std::pair{2, 2}, {1 + width, 2}, {2, 1 + height}, {1 + width, 1 + height}})
            EXPECT_EQ(canvas.At(x, y), 0xFFFF0000u) << width << "x" << height << " at " << x << "," << y;
        // Nothing outside the rectangle.
        for (auto [x, y] : {std::pair{1, 1}, {2 + width, 2 + height}, {2 + width, 2}, {2, 2 + height}})
            EXPECT_EQ(canvas.At(x, y), kBackground) << width << "x" << height << " at " << x << "," << y;
    }
    // A wider pen runs round the corners too: a 3-pixel frame on the outline
    // 2..11 x 2..7 covers 1..12 x 1..8 without a notch.
    Canvas wide(14, 10);
    DrawRoundCorner(Style("border:3px #FFFF0000"), 2, 2, 12, 8, wide.Dc(), false);
    for (auto [x, y] : {std::pair{1, 1}, {12, 1}, {1, 8}, {12, 8}, {3, 3}, {10, 6}})
        EXPECT_EQ(wide.At(x, y), 0xFFFF0000u) << x << "," << y;
    EXPECT_EQ(wide.At(4, 4), kBackground);
}

TEST(DrawRoundCorner, TransparentFillLeavesTheBackground)
{
    Canvas canvas(20, 10);
    DrawRoundCorner(Style("color:#E6E6E6"), 0, 0, 20, 10, canvas.Dc(), false);
    EXPECT_EQ(canvas.At(10, 5), kBackground);
}

TEST(DrawRoundCorner, GradientRunsInItsDirection)
{
    struct Case
    {
        const char* text;
        int nearX, nearY, farX, farY;
    };
    const Case cases[] = {
        {"color:(#FFFF0000,#FF0000FF,horizontal)", 1, 20, 98, 20},
        {"color:(#FFFF0000,#FF0000FF,vertical)", 50, 1, 50, 38},
        {"color:(#FFFF0000,#FF0000FF,2)", 1, 1, 98, 38},
        {"color:(#FFFF0000,#FF0000FF,3)", 98, 1, 1, 38},   // upper right to lower left
    };
    for (const Case& c : cases) {
        Canvas canvas(100, 40);
        DrawRoundCorner(Style(c.text), 0, 0, 100, 40, canvas.Dc(), false);
        const std::uint32_t near = canvas.At(c.nearX, c.nearY);
        const std::uint32_t far = canvas.At(c.farX, c.farY);
        EXPECT_GT(Channel(near, 16), 200) << c.text;   // red end
        EXPECT_LT(Channel(near, 0), 55) << c.text;
        EXPECT_GT(Channel(far, 0), 200) << c.text;     // blue end
        EXPECT_LT(Channel(far, 16), 55) << c.text;
    }
}

TEST(DrawRoundCorner, UnknownGradientModeDrawsNoFill)
{
    Canvas canvas(20, 10);
    DrawRoundCorner(Style("color:(red,blue,7);border:1px black"), 0, 0, 20, 10, canvas.Dc(), false);
    EXPECT_EQ(canvas.At(10, 5), kBackground);
    EXPECT_EQ(canvas.At(10, 0), 0xFF000000u);
}

TEST(DrawRoundCorner, HighlightedStateUsesItsOwnFillAndBorders)
{
    const RoundCornerStyle style =
        Style("normal-color:#FF00FF00;highlight-color:#FF0000FF;normal-border:1px red;highlight-border:2px white");
    Canvas normal(20, 12);
    DrawRoundCorner(style, 0, 0, 20, 12, normal.Dc(), false);
    Canvas highlighted(20, 12);
    DrawRoundCorner(style, 0, 0, 20, 12, highlighted.Dc(), true);

    EXPECT_EQ(normal.At(10, 6), 0xFF00FF00u);
    EXPECT_EQ(normal.At(10, 0), 0xFFFF0000u);
    EXPECT_EQ(highlighted.At(10, 6), 0xFF0000FFu);
    EXPECT_EQ(highlighted.At(10, 0), 0xFFFFFFFFu);
}

TEST(DrawRoundCorner, SidesAreDrawnTopRightBottomLeft)
{
    // Each corner pixel belongs to two sides; the later one shows.
    Canvas canvas(20, 10);
    DrawRoundCorner(Style("color:white;normal-border-top:1px #FFFF0000;normal-border-right:1px #FF00FF00;"
                          "normal-border-bottom:1px #FF0000FF;normal-border-left:1px #FFFFFF00"),
                    0, 0, 20, 10, canvas.Dc(), false);
    EXPECT_EQ(canvas.At(10, 0), 0xFFFF0000u);
    EXPECT_EQ(canvas.At(19, 5), 0xFF00FF00u);
    EXPECT_EQ(canvas.At(10, 9), 0xFF0000FFu);
    EXPECT_EQ(canvas.At(0, 5), 0xFFFFFF00u);
    EXPECT_EQ(canvas.At(19, 0), 0xFF00FF00u);   // top, then right
    EXPECT_EQ(canvas.At(0, 0), 0xFFFFFF00u);    // top, then left
    EXPECT_EQ(canvas.At(19, 9), 0xFF0000FFu);   // right, then bottom
    EXPECT_EQ(canvas.At(0, 9), 0xFFFFFF00u);    // bottom, then left
}

TEST(DrawRoundCorner, ReversedAndEmptyRectanglesAreSafe)
{
    Canvas canvas(20, 10);
    // right < left: the outline runs between the two edges all the same.
    DrawRoundCorner(Style("color:#FF00FF00"), 15, 0, 5, 10, canvas.Dc(), false);
    EXPECT_EQ(canvas.At(8, 5), 0xFF00FF00u);
    EXPECT_EQ(canvas.At(17, 5), kBackground);

    // A rectangle without width or height runs from the pixel before its
    // position to its position: one pixel filled, nothing else touched.
    Canvas small(20, 10);
    DrawRoundCorner(Style("color:red"), 5, 5, 5, 5, small.Dc(), false);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(small.At(x, y), x == 4 && y == 4 ? 0xFFFF0000u : kBackground) << x << "," << y;
    }
    // Huge radius and border widths stay within the drawing calls.
    Canvas huge(20, 10);
    DrawRoundCorner(Style("color:red;radius:2147483647;border:2147483647px blue"), 5, 5, 5, 5, huge.Dc(), false);
    DrawRoundCorner(Style("color:red"), 5, 5, 6, 6, nullptr, false);

    // The largest rectangle lies beyond what the drawing calls take: it is
    // drawn whole or not at all, never as a stray part.
    Canvas extreme(20, 10);
    DrawRoundCorner(Style("color:red"), INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, extreme.Dc(), false);
    const std::uint32_t first = extreme.At(0, 0);
    EXPECT_TRUE(first == kBackground || first == 0xFFFF0000u) << first;
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(extreme.At(x, y), first) << x << "," << y;
    }
}

class DrawRoundCornerPicture : public testing::Test
{
protected:
    void SetUp() override
    {
        // A 4 x 4 picture: opaque pure red.
        vx::gfx::Surface picture(4, 4, 0xFFFF0000u);
        m_file = vxtest::MakeTempDir("picture") + "/red.png";
        ASSERT_TRUE(picture.SavePng(m_file));
    }

    RoundCornerStyle PictureStyle(const std::string& extra)
    {
        RoundCornerStyle style;
        ParseStyleQuietly(style, CString("color:#FFFFFFFF;imgPos:(2,3)" + extra));
        style.imageSource = CString(m_file);
        return style;
    }

    std::string m_file;
};

// A picture named and nothing else said: at the top left, in its own size,
// opaque and in its own colours.
TEST_F(DrawRoundCornerPicture, APictureWithoutFurtherAttributes)
{
    RoundCornerStyle style;
    style.imageSource = CString(m_file);
    Canvas canvas(12, 10);
    DrawRoundCorner(style, 1, 1, 11, 9, canvas.Dc(), false);
    EXPECT_EQ(canvas.At(1, 1), 0xFFFF0000u);
    EXPECT_EQ(canvas.At(4, 4), 0xFFFF0000u);
    EXPECT_EQ(canvas.At(5, 5), kBackground);
    EXPECT_EQ(canvas.At(0, 0), kBackground);
}

TEST_F(DrawRoundCornerPicture, PictureAtItsPositionInItsOwnSize)
{
    Canvas canvas(20, 12);
    DrawRoundCorner(PictureStyle(""), 0, 0, 20, 12, canvas.Dc(), false);
    EXPECT_EQ(canvas.At(2, 3), 0xFFFF0000u);
    EXPECT_EQ(canvas.At(5, 6), 0xFFFF0000u);
    EXPECT_EQ(canvas.At(6, 7), 0xFFFFFFFFu);
    EXPECT_EQ(canvas.At(1, 3), 0xFFFFFFFFu);
}

TEST_F(DrawRoundCornerPicture, PictureScaledToTheGivenSize)
{
    Canvas canvas(20, 12);
    DrawRoundCorner(PictureStyle(";imgSize:(8,6)"), 0, 0, 20, 12, canvas.Dc(), false);
    EXPECT_EQ(canvas.At(9, 8), 0xFFFF0000u);
    EXPECT_EQ(canvas.At(10, 9), 0xFFFFFFFFu);
}

TEST_F(DrawRoundCornerPicture, GreyingAndOpacity)
{
    Canvas grey(20, 12);
    DrawRoundCorner(PictureStyle(";imgGray:100"), 0, 0, 20, 12, grey.Dc(), false);
    const std::uint32_t g = grey.At(3, 4);
    EXPECT_NEAR(Channel(g, 16), 85, 2);   // 255 / 3 in each channel
    EXPECT_NEAR(Channel(g, 8), 85, 2);
    EXPECT_NEAR(Channel(g, 0), 85, 2);

    Canvas invisible(20, 12);
    DrawRoundCorner(PictureStyle(";imgAlpha:0"), 0, 0, 20, 12, invisible.Dc(), false);
    EXPECT_EQ(invisible.At(3, 4), 0xFFFFFFFFu);

    Canvas half(20, 12);
    DrawRoundCorner(PictureStyle(";imgAlpha:50"), 0, 0, 20, 12, half.Dc(), false);
    const std::uint32_t h = half.At(3, 4);
    EXPECT_NEAR(Channel(h, 16), 255, 2);
    EXPECT_NEAR(Channel(h, 8), 128, 3);
}

TEST_F(DrawRoundCornerPicture, MissingOrBrokenPictureIsSkipped)
{
    Canvas canvas(20, 12);
    RoundCornerStyle style = PictureStyle("");
    style.imageSource = "C:\\gibt\\es\\nicht.png";
    DrawRoundCorner(style, 0, 0, 20, 12, canvas.Dc(), false);
    EXPECT_EQ(canvas.At(3, 4), 0xFFFFFFFFu);
}
}

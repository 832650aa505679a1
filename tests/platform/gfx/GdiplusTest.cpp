/*
 * Checks the GDI+ layer by drawing onto plain canvases and reading the pixels back. It covers
 * paths filled and outlined, pen placement on whole coordinates, linear gradients in four
 * directions, a colour matrix applied while drawing a PNG, text kept inside its layout rectangle,
 * and the status codes returned for bad handles and arguments. Each test builds a Canvas from the
 * fixture and wraps its DC in a Graphics object. At and Count then read colours back, so every
 * expectation names exact pixel colours or counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/Gfx.h"
#include "platform/sys/HostPath.h"
#include "tests/platform/gfx/CanvasFixture.h"
#include "tests/support/TestHome.h"

using namespace gfxtest;
using namespace Gdiplus;

namespace
{
// One closed figure: a quarter arc of radius r in each top corner (in the
// square of side 2r, sweeping clockwise), straight sides and a square bottom.
void RoundedTop(GraphicsPath& path, int x1, int y1, int x2, int y2, int r)
{
    // Start angle 180 with a sweep of 90 runs from the left edge to the top edge of the 2r square,
    // so with r = 10 at (0, 0) the arc meets the top line at (10, 0).
    path.AddArc(x1, y1, 2 * r, 2 * r, 180.0f, 90.0f);
    path.AddLine(x1 + r, y1, x2 - r, y1);
    // The second arc square starts at x2 - 2r, so with x2 = 39 and r = 10 it spans x 19..39 and
    // sweeps from the top edge (270) to the right edge.
    path.AddArc(x2 - 2 * r, y1, 2 * r, 2 * r, 270.0f, 90.0f);
    path.AddLine(x2, y1 + r, x2, y2);
    path.AddLine(x2, y2, x1, y2);
    // CloseFigure joins the bottom-left corner back to the start of the first arc, which gives the
    // left side that the outline test finds at (0, 20).
    path.CloseFigure();
}

std::wstring Wide(const std::string& text)
{
    // Converts each byte to one wide character by value, which keeps ASCII text unchanged.
    return std::wstring(text.begin(), text.end());
}
}

TEST(Gdiplus, RoundedPathIsFilledInsideAndUntouchedOutsideTheArc)
{
    Canvas canvas(40, 30);
    Graphics graphics(canvas.Dc());
    // Default smoothing means no antialiasing, which is what makes the two-colour pixel count
    // below exact.
    EXPECT_EQ(graphics.GetSmoothingMode(), SmoothingModeDefault);
    GraphicsPath path;
    // The figure spans the 40 x 30 canvas with corners of radius 10, so (0, 0) and (1, 1) lie
    // outside the top-left arc while (5, 5) lies inside it.
    RoundedTop(path, 0, 0, 39, 29, 10);
    SolidBrush brush(Color(255, 0, 0, 255));
    ASSERT_EQ(graphics.FillPath(&brush, &path), Ok);
    EXPECT_EQ(canvas.At(0, 0), kWhite) << "outside the top-left arc";
    EXPECT_EQ(canvas.At(1, 1), kWhite);
    EXPECT_EQ(canvas.At(39, 0), kWhite) << "outside the top-right arc";
    EXPECT_EQ(canvas.At(10, 1), kBlue) << "inside, just below the top edge";
    EXPECT_EQ(canvas.At(20, 15), kBlue);
    EXPECT_EQ(canvas.At(0, 28), kBlue) << "square bottom corner";
    EXPECT_EQ(canvas.At(5, 5), kBlue) << "inside the arc";
    // No smoothing: only the two colours appear.
    EXPECT_EQ(canvas.Count(kWhite) + canvas.Count(kBlue), 40 * 30);

    // Drawn with a pen, the same figure is an outline: the arc and the sides,
    // nothing inside.
    Canvas outline(40, 30);
    Graphics onOutline(outline.Dc());
    Pen pen(Color(255, 0, 0, 255));
    // The same path object is reused, and a 1-pixel pen strokes it without filling.
    ASSERT_EQ(onOutline.DrawPath(&pen, &path), Ok);
    EXPECT_EQ(outline.At(20, 0), kBlue) << "the top side";
    EXPECT_EQ(outline.At(0, 20), kBlue) << "the left side, closing the figure";
    EXPECT_EQ(outline.At(39, 20), kBlue) << "the right side";
    EXPECT_EQ(outline.At(3, 3), kBlue) << "on the arc";
    EXPECT_EQ(outline.At(0, 0), kWhite) << "outside the arc";
    EXPECT_EQ(outline.At(20, 15), kWhite) << "inside";
}

TEST(Gdiplus, OnePixelPenSitsOnWholeCoordinates)
{
    Canvas canvas(20, 10);
    Graphics graphics(canvas.Dc());
    Pen pen(Color(255, 255, 0, 0));
    ASSERT_EQ(graphics.DrawLine(&pen, 2, 3, 12, 3), Ok);
    EXPECT_EQ(canvas.At(5, 3), kRed);
    // Rows 2 and 4 must stay free of red: a 1-pixel pen on y = 3 covers that row alone and does
    // not spill half a pixel either way.
    EXPECT_EQ(canvas.Count(kRed, RECT{0, 2, 20, 3}) + canvas.Count(kRed, RECT{0, 4, 20, 5}), 0);
    SolidBrush green(Color(255, 0, 255, 0));
    ASSERT_EQ(graphics.FillRectangle(&green, 0, 5, 4, 3), Ok);
    // A filled 4 x 3 rectangle covers exactly 4 * 3 = 12 pixels, with no extra row or column at
    // the far edges.
    EXPECT_EQ(canvas.Count(kGreen), 12);
}

TEST(Gdiplus, LinearGradientReachesBothEndColours)
{
    struct Case { LinearGradientMode mode; POINT first; POINT last; POINT sameAsFirst; };
    const Case cases[] = {
        {LinearGradientModeHorizontal, {0, 10}, {29, 10}, {0, 19}},
        {LinearGradientModeVertical, {10, 0}, {10, 19}, {29, 0}},
        {LinearGradientModeForwardDiagonal, {0, 0}, {29, 19}, {0, 0}},
        {LinearGradientModeBackwardDiagonal, {29, 0}, {0, 19}, {29, 0}},
    };
    for (const Case& c : cases) {
        Canvas canvas(30, 20);
        Graphics graphics(canvas.Dc());
        // The brush rectangle is one pixel smaller than the filled area, so the far column or row
        // must still read as the second colour rather than wrapping back to the first.
        LinearGradientBrush brush(Rect(0, 0, 29, 19), Color(255, 255, 0, 0), Color(255, 0, 0, 255), c.mode);
        ASSERT_EQ(graphics.FillRectangle(&brush, Rect(0, 0, 30, 20)), Ok);
        const COLORREF first = canvas.At(c.first.x, c.first.y);
        const COLORREF last = canvas.At(c.last.x, c.last.y);
        // End colours may be off by up to 15 per channel, since the gradient is interpolated.
        EXPECT_GE(GetRValue(first), 240) << c.mode;
        EXPECT_LE(GetBValue(first), 15) << c.mode;
        EXPECT_GE(GetBValue(last), 240) << c.mode;
        EXPECT_LE(GetRValue(last), 15) << c.mode << ": no stripe of the first colour at the far end";
        // For horizontal mode, (0, 19) is in the same column as the start point and must match it
        // exactly; for the diagonal modes the point is the start point itself.
        EXPECT_EQ(canvas.At(c.sameAsFirst.x, c.sameAsFirst.y), first) << c.mode;
    }
}

TEST(Gdiplus, ColourMatrixGreysAnImageAndScalesItsAlpha)
{
    // The PNG is written through the engine's Surface and then loaded by path, so the Bitmap
    // constructor's file loading is tested as well.
    const std::string directory = vxtest::MakeTempDir("gdiplus");
    vx::gfx::Surface picture(4, 4, 0xFFFF0000u);   // opaque red
    ASSERT_TRUE(picture.SavePng(directory + "/rot.png"));
    const std::wstring path = Wide(vx::FromHostPath(directory + "/rot.png").GetString());
    Bitmap image(path.c_str());
    ASSERT_EQ(image.GetLastStatus(), Ok);
    EXPECT_EQ(image.GetWidth(), 4u);

    // The style renderer's matrix with full greying and full opacity.
    const REAL g = 1.0f, third = g / 3, keep = 1 - 2 * g / 3;
    // With g = 1 every colour entry is 1/3, so pure red (255, 0, 0) becomes (85, 85, 85); the
    // fourth row keeps alpha as it is.
    ColorMatrix grey = {{{keep, third, third, 0, 0},
                         {third, keep, third, 0, 0},
                         {third, third, keep, 0, 0},
                         {0, 0, 0, 1.0f, 0},
                         {0, 0, 0, 0, 1}}};
    ImageAttributes attributes;
    ASSERT_EQ(attributes.SetColorMatrix(&grey), Ok);
    Canvas canvas(8, 8, kWhite);
    Graphics graphics(canvas.Dc());
    ASSERT_EQ(graphics.DrawImage(&image, Rect(2, 2, 4, 4), 0, 0, 4, 4, UnitPixel, &attributes), Ok);
    const COLORREF greyed = canvas.At(3, 3);
    EXPECT_EQ(GetRValue(greyed), GetGValue(greyed));
    EXPECT_EQ(GetGValue(greyed), GetBValue(greyed));
    EXPECT_NEAR(GetRValue(greyed), 85, 2);
    EXPECT_EQ(canvas.At(1, 1), kWhite);

    // Half opacity over white.
    grey.m[3][3] = 0.5f;
    attributes.SetColorMatrix(&grey);
    canvas.Fill(kWhite);
    graphics.DrawImage(&image, Rect(2, 2, 4, 4), 0, 0, 4, 4, UnitPixel, &attributes);
    EXPECT_NEAR(GetRValue(canvas.At(3, 3)), (85 + 255) / 2, 3);

    // Without attributes the picture is copied as it is.
    graphics.DrawImage(&image, 0, 0);
    EXPECT_EQ(canvas.At(0, 0), kRed);

    // A path that does not exist leaves the bitmap in the FileNotFound state, and drawing it must
    // then report a failure.
    Bitmap missing(L"C:\\gibt\\es\\nicht.png");
    EXPECT_EQ(missing.GetLastStatus(), FileNotFound);
    EXPECT_NE(graphics.DrawImage(&missing, 0, 0), Ok);
}

TEST(Gdiplus, DrawStringStaysInItsLayoutRectangle)
{
    Canvas canvas(120, 30);
    Graphics graphics(canvas.Dc());
    Font font(L"Tahoma", 8, FontStyleBold);
    ASSERT_EQ(font.GetLastStatus(), Ok);
    SolidBrush ink(Color(255, 0x36, 0x50, 0x92));
    // The layout rectangle spans x 10..70 and y 6..26; the loop below counts every non-white pixel
    // and sorts it by whether it falls there.
    ASSERT_EQ(graphics.DrawString(L"Buchungen", -1, &font, RectF(10, 6, 60, 20), nullptr, &ink), Ok);
    int inside = 0, outside = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 120; ++x) {
            if (canvas.At(x, y) == kWhite)
                continue;
            (x >= 10 && x < 70 && y >= 6 && y < 26 ? inside : outside)++;
        }
    }
    // More than 20 inked pixels inside shows the text was drawn at all; zero outside shows none of
    // it escaped the rectangle.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    RectF bounds;
    ASSERT_EQ(graphics.MeasureString(L"Buchungen", -1, &font, PointF(0, 0), &bounds), Ok);
    EXPECT_GT(bounds.Width, 30);
    EXPECT_GT(bounds.Height, 8);
    EXPECT_EQ(graphics.DrawString(nullptr, -1, &font, PointF(0, 0), &ink), InvalidParameter);
}

TEST(Gdiplus, BadTargetsAndArgumentsReportAStatus)
{
    // A handle value that names no DC makes the Graphics constructor record InvalidParameter, and
    // a draw call on that object then reports WrongState.
    Graphics broken(reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0xBAD)));
    EXPECT_EQ(broken.GetLastStatus(), InvalidParameter);
    Pen pen(Color(255, 0, 0, 0));
    GraphicsPath path;
    path.AddLine(0, 0, 5, 5);
    EXPECT_EQ(broken.DrawPath(&pen, &path), WrongState);
    Canvas canvas(4, 4);
    Graphics graphics(canvas.Dc());
    EXPECT_EQ(graphics.DrawPath(nullptr, &path), InvalidParameter);
    EXPECT_EQ(graphics.FillPath(nullptr, &path), InvalidParameter);
    // A negative arc width is refused with InvalidParameter.
    EXPECT_EQ(path.AddArc(0.0f, 0.0f, -1.0f, 4.0f, 0.0f, 90.0f), InvalidParameter);
    Font noFace(L"", 8);
    EXPECT_NE(noFace.GetLastStatus(), Ok);
    ULONG_PTR token = 0;
    GdiplusStartupInput input;
    // Startup must hand out a non-zero token, which is passed back to GdiplusShutdown.
    EXPECT_EQ(GdiplusStartup(&token, &input, nullptr), Ok);
    EXPECT_NE(token, 0u);
    GdiplusShutdown(token);
}

/*
 * Checks GDI raster operations pixel by pixel: XOR-style drawing that undoes itself, the ternary
 * BitBlt codes against per-channel expectations, colour-keyed and mask-based transparent blits,
 * stretching and mirroring, overlapping copies, hatch and pattern brushes with their origin, and
 * refused calls. Tests fill fixture canvases with known colours and then compare single pixels,
 * counts or whole pixel snapshots. Each step that selects a pen or brush puts the previous object
 * back before deleting its own.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Gfx.h"
#include "tests/platform/gfx/CanvasFixture.h"

using namespace gfxtest;

namespace
{
// Fills a canvas with a pattern of distinct colours, so a changed pixel shows.
void Scatter(Canvas& canvas, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            SetPixel(canvas.Dc(), x, y, RGB(x * 13 + y, y * 29 + 7, (x ^ y) * 17));
    }
}
}

TEST(RasterOps, XorDrawingTwiceRestoresEveryPixel)
{
    Canvas canvas(32, 24);
    Scatter(canvas, 32, 24);
    // A full pixel snapshot: each step below must differ from it after one call and equal it after
    // the second.
    const auto before = canvas.Pixels();
    HDC dc = canvas.Dc();
    const RECT frame{3, 2, 29, 21};

    struct Step
    {
        const char* name;
        // A plain function pointer, so the lambdas below must not capture anything.
        void (*draw)(HDC, const RECT&);
    };
    // Each step restores the ROP mode and the objects it selected, so the second call runs under
    // the same DC state as the first.
    const Step steps[] = {
        {"DrawFocusRect", [](HDC dc, const RECT& r) { DrawFocusRect(dc, &r); }},
        {"InvertRect", [](HDC dc, const RECT& r) { InvertRect(dc, &r); }},
        {"PatBlt PATINVERT", [](HDC dc, const RECT& r) {
             // The hatch is XORed with the destination, so applying PATINVERT twice cancels
             // whatever the hatch colour.
             HBRUSH brush = CreateHatchBrush(HS_DIAGCROSS, RGB(90, 200, 30));
             HGDIOBJ old = SelectObject(dc, brush);
             PatBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, PATINVERT);
             SelectObject(dc, old);
             DeleteObject(brush);
         }},
        {"R2_XORPEN frame", [](HDC dc, const RECT& r) {
             HPEN pen = CreatePen(PS_SOLID, 1, RGB(200, 100, 50));
             HGDIOBJ old = SelectObject(dc, pen);
             // The null brush keeps Rectangle from filling, so only the frame drawn by the pen is
             // XORed.
             HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
             const int mode = SetROP2(dc, R2_XORPEN);
             Rectangle(dc, r.left, r.top, r.right, r.bottom);
             SetROP2(dc, mode);
             SelectObject(dc, oldBrush);
             SelectObject(dc, old);
             DeleteObject(pen);
         }},
        {"R2_NOT wide line", [](HDC dc, const RECT& r) {
             HPEN pen = CreatePen(PS_SOLID, 3, kBlack);
             HGDIOBJ old = SelectObject(dc, pen);
             // R2_NOT ignores the pen colour and inverts each pixel the 3-pixel line covers, so
             // inverting twice restores it.
             const int mode = SetROP2(dc, R2_NOT);
             MoveToEx(dc, r.left, r.top, nullptr);
             LineTo(dc, r.right, r.bottom);
             SetROP2(dc, mode);
             SelectObject(dc, old);
             DeleteObject(pen);
         }},
    };
    // The steps run one after another on the same canvas, so each one starts from the snapshot
    // only because the step before it restored every pixel.
    for (const Step& step : steps) {
        step.draw(dc, frame);
        EXPECT_NE(canvas.Pixels(), before) << step.name << " changed nothing";
        step.draw(dc, frame);
        EXPECT_EQ(canvas.Pixels(), before) << step.name << " is not its own inverse";
    }
}

TEST(RasterOps, BitBltOperationsCombineSourcePatternAndDestination)
{
    const COLORREF source = RGB(0xF0, 0x0F, 0x55);
    const COLORREF destination = RGB(0x3C, 0xC3, 0xAA);
    const COLORREF pattern = RGB(0x11, 0x22, 0x44);
    auto r = [](COLORREF c) { return GetRValue(c); };
    auto g = [](COLORREF c) { return GetGValue(c); };
    auto b = [](COLORREF c) { return GetBValue(c); };
    // combine applies op to each channel as (pattern, source, destination) and masks to 8 bits,
    // since ~ on an int gives a negative value: ~0xF0 & 0xFF = 0x0F.
    auto combine = [&](auto op) {
        return RGB(op(r(pattern), r(source), r(destination)) & 0xFF, op(g(pattern), g(source), g(destination)) & 0xFF,
                   op(b(pattern), b(source), b(destination)) & 0xFF);
    };
    struct Case
    {
        DWORD rop;
        COLORREF expected;
    };
    // For DSPDxax the source bits choose between pattern and destination: in red, ((0x11 ^ 0x3C) &
    // 0xF0) ^ 0x3C = 0x1C, the pattern's high nibble and the destination's low nibble.
    const Case cases[] = {
        {SRCCOPY, source},
        {SRCAND, combine([](int, int s, int d) { return s & d; })},
        {SRCPAINT, combine([](int, int s, int d) { return s | d; })},
        {SRCINVERT, combine([](int, int s, int d) { return s ^ d; })},
        {NOTSRCCOPY, combine([](int, int s, int) { return ~s; })},
        {DSTINVERT, combine([](int, int, int d) { return ~d; })},
        {MERGECOPY, combine([](int p, int s, int) { return p & s; })},
        {PATCOPY, pattern},
        {PATINVERT, combine([](int p, int, int d) { return p ^ d; })},
        {BLACKNESS, kBlack},
        {WHITENESS, kWhite},
        {0x00E20746 /* DSPDxax */, combine([](int p, int s, int d) { return ((p ^ d) & s) ^ d; })},
    };
    Canvas from(4, 4, source);
    for (const Case& c : cases) {
        Canvas to(4, 4, destination);
        // The pattern operand is the brush selected into the destination DC.
        HBRUSH brush = CreateSolidBrush(pattern);
        HGDIOBJ old = SelectObject(to.Dc(), brush);
        // Only the 2 x 2 block at (1, 1) is transferred, so the corners (0, 0) and (3, 3) must
        // keep the destination colour for every code.
        EXPECT_TRUE(BitBlt(to.Dc(), 1, 1, 2, 2, from.Dc(), 0, 0, c.rop));
        EXPECT_EQ(to.At(1, 1), c.expected) << std::hex << c.rop;
        EXPECT_EQ(to.At(0, 0), destination) << std::hex << c.rop;
        EXPECT_EQ(to.At(3, 3), destination) << std::hex << c.rop;
        SelectObject(to.Dc(), old);
        DeleteObject(brush);
    }
}

TEST(RasterOps, TransparentBltLeavesTheKeyColourUnpainted)
{
    Canvas sprite(4, 4, RGB(255, 0, 255));
    SetPixel(sprite.Dc(), 1, 1, kRed);
    SetPixel(sprite.Dc(), 2, 2, kBlue);
    Canvas target(8, 8, kGreen);
    // Sprite (1, 1) lands at target (3, 3) and sprite (2, 2) at (4, 4). The 14 key pixels leave
    // the green underneath, so 64 - 2 pixels stay green.
    ASSERT_TRUE(TransparentBlt(target.Dc(), 2, 2, 4, 4, sprite.Dc(), 0, 0, 4, 4, RGB(255, 0, 255)));
    EXPECT_EQ(target.At(3, 3), kRed);
    EXPECT_EQ(target.At(4, 4), kBlue);
    EXPECT_EQ(target.Count(kGreen), 64 - 2);
    // Stretched to double size the two pixels become four each.
    Canvas large(8, 8, kGreen);
    // Scaling 4 x 4 to 8 x 8 turns each sprite pixel into a 2 x 2 block.
    ASSERT_TRUE(TransparentBlt(large.Dc(), 0, 0, 8, 8, sprite.Dc(), 0, 0, 4, 4, RGB(255, 0, 255)));
    EXPECT_EQ(large.Count(kRed), 4);
    EXPECT_EQ(large.Count(kBlue), 4);
}

TEST(RasterOps, MonochromeMaskGivesTheClassicTransparentBlit)
{
    // The mask trick: source pixels of the background colour turn white in a
    // monochrome mask; AND with the mask and OR with the masked source.
    const COLORREF key = RGB(255, 0, 255);
    Canvas sprite(4, 4, key);
    SetPixel(sprite.Dc(), 1, 2, kRed);
    HDC maskDc = CreateCompatibleDC(sprite.Dc());
    HBITMAP mask = CreateBitmap(4, 4, 1, 1, nullptr);
    HGDIOBJ oldMask = SelectObject(maskDc, mask);
    SetBkColor(sprite.Dc(), key);
    // Colour to monochrome: pixels equal to the source DC's background colour become 1 (white),
    // all others 0 (black).
    BitBlt(maskDc, 0, 0, 4, 4, sprite.Dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(maskDc, 0, 0), kWhite);
    EXPECT_EQ(GetPixel(maskDc, 1, 2), kBlack);

    Canvas target(4, 4, kGreen);
    // Monochrome to colour uses the target's colours: 1 bits become the background white and 0
    // bits the text black. The AND therefore keeps green where the key was and clears the sprite's
    // pixel to black.
    SetBkColor(target.Dc(), kWhite);
    SetTextColor(target.Dc(), kBlack);
    BitBlt(target.Dc(), 0, 0, 4, 4, maskDc, 0, 0, SRCAND);
    // Now 1 bits map to black and 0 bits to white, so ANDing the sprite turns the key black and
    // keeps red.
    SetBkColor(sprite.Dc(), kBlack);
    SetTextColor(sprite.Dc(), kWhite);
    BitBlt(sprite.Dc(), 0, 0, 4, 4, maskDc, 0, 0, SRCAND);   // key pixels to black
    // OR onto the target puts red into the cleared pixel and adds nothing where the sprite is
    // black, leaving 15 green pixels.
    BitBlt(target.Dc(), 0, 0, 4, 4, sprite.Dc(), 0, 0, SRCPAINT);
    EXPECT_EQ(target.At(1, 2), kRed);
    EXPECT_EQ(target.Count(kGreen), 15);
    SelectObject(maskDc, oldMask);
    DeleteObject(mask);
    DeleteDC(maskDc);
}

TEST(RasterOps, StretchBltScalesAndMirrors)
{
    Canvas source(2, 1);
    SetPixel(source.Dc(), 0, 0, kRed);
    SetPixel(source.Dc(), 1, 0, kBlue);
    Canvas target(4, 2);
    // Doubling 2 x 1 to 4 x 2 gives each source pixel a 2 x 2 block.
    ASSERT_TRUE(StretchBlt(target.Dc(), 0, 0, 4, 2, source.Dc(), 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(target.Count(kRed, RECT{0, 0, 2, 2}), 4);
    EXPECT_EQ(target.Count(kBlue, RECT{2, 0, 4, 2}), 4);
    // A negative width mirrors: the destination runs leftward from x = 3, so source red lands at x
    // = 3 and blue at x = 0.
    ASSERT_TRUE(StretchBlt(target.Dc(), 3, 0, -4, 2, source.Dc(), 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(target.At(0, 0), kBlue);
    EXPECT_EQ(target.At(3, 0), kRed);
}

TEST(RasterOps, OverlappingBlitWithinOneBitmapReadsTheOldPixels)
{
    Canvas canvas(6, 1);
    for (int x = 0; x < 6; ++x)
        SetPixel(canvas.Dc(), x, 0, RGB(x * 40, 0, 0));
    // Source and destination overlap by five pixels. The copy must act as if every pixel is read
    // before any is written, so each pixel takes its old left neighbour instead of the first
    // colour being smeared along the row.
    BitBlt(canvas.Dc(), 1, 0, 5, 1, canvas.Dc(), 0, 0, SRCCOPY);
    for (int x = 1; x < 6; ++x)
        EXPECT_EQ(canvas.At(x, 0), RGB((x - 1) * 40, 0, 0)) << x;
}

TEST(RasterOps, HatchAndPatternBrushesFollowTheBrushOrigin)
{
    Canvas canvas(16, 16);
    HBRUSH hatch = CreateHatchBrush(HS_CROSS, kBlack);
    HGDIOBJ old = SelectObject(canvas.Dc(), hatch);
    SetBkMode(canvas.Dc(), TRANSPARENT);
    PatBlt(canvas.Dc(), 0, 0, 16, 16, PATCOPY);
    // Each line is 16 pixels long, and the 4 crossings would be counted twice: 2 * (16 + 16) - 4 =
    // 60.
    const int lines = canvas.Count(kBlack);
    EXPECT_EQ(lines, 2 * (16 + 16) - 4) << "two vertical and two horizontal lines in 16 x 16";
    EXPECT_EQ(canvas.Count(kWhite), 256 - lines) << "transparent gaps keep the pixels";
    SetBkMode(canvas.Dc(), OPAQUE);
    SetBkColor(canvas.Dc(), kRed);
    // In opaque mode the gaps take the background colour, so exactly the 256 - 60 non-line pixels
    // turn red.
    PatBlt(canvas.Dc(), 0, 0, 16, 16, PATCOPY);
    EXPECT_EQ(canvas.Count(kRed), 256 - lines);
    SelectObject(canvas.Dc(), old);
    DeleteObject(hatch);

    // A 2 x 1 pattern repeats across the area.
    Canvas tile(2, 1);
    SetPixel(tile.Dc(), 0, 0, kRed);
    SetPixel(tile.Dc(), 1, 0, kBlue);
    HBRUSH pattern = CreatePatternBrush(tile.Bitmap());
    old = SelectObject(canvas.Dc(), pattern);
    // The 2 x 1 tile repeats from the brush origin: with origin 0, even x are red and odd x blue.
    PatBlt(canvas.Dc(), 0, 0, 16, 16, PATCOPY);
    EXPECT_EQ(canvas.At(4, 3), kRed);
    EXPECT_EQ(canvas.At(5, 3), kBlue);
    // Moving the brush origin one pixel right shifts the tile, so (4, 3) now shows blue.
    SetBrushOrgEx(canvas.Dc(), 1, 0, nullptr);
    PatBlt(canvas.Dc(), 0, 0, 16, 16, PATCOPY);
    EXPECT_EQ(canvas.At(4, 3), kBlue);
    SelectObject(canvas.Dc(), old);
    DeleteObject(pattern);
}

TEST(RasterOps, RefusedTransfers)
{
    Canvas canvas(4, 4);
    // A raster code that reads a source is refused by PatBlt, and by BitBlt without a source DC.
    // BLACKNESS needs no source and fills the 2 x 2 block.
    EXPECT_FALSE(PatBlt(canvas.Dc(), 0, 0, 2, 2, SRCCOPY)) << "PatBlt has no source";
    EXPECT_FALSE(BitBlt(canvas.Dc(), 0, 0, 2, 2, nullptr, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(canvas.Dc(), 0, 0, 2, 2, nullptr, 0, 0, BLACKNESS)) << "no source needed";
    EXPECT_EQ(canvas.Count(kBlack), 4);
    // Bitmap creation returns a null handle for the depth asked for here, for a huge size and for
    // a negative width.
    EXPECT_EQ(CreateBitmap(10, 10, 1, 24, nullptr), nullptr) << "unsupported depth";
    EXPECT_EQ(CreateCompatibleBitmap(canvas.Dc(), 100000, 100000), nullptr) << "too large";
    EXPECT_EQ(CreateCompatibleBitmap(canvas.Dc(), -1, 4), nullptr);
}

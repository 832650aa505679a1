/*
 * Exercises vx::gfx::Surface, an ARGB pixel buffer whose PixelColorRef drops the alpha byte:
 * resizing, reads and writes off the edge, overlapping moves, and PNG saving and loading. Reads
 * outside the buffer give 0, or 0xFFFFFFFF as a colour reference. Writes outside are dropped, and
 * a failed load keeps the surface's size and pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/gfx/Gfx.h"
#include "tests/support/TestHome.h"

using vx::gfx::Surface;

namespace
{
constexpr std::uint32_t kRedArgb = 0xFFFF0000u;
constexpr std::uint32_t kBlueArgb = 0xFF0000FFu;
}

TEST(Surface, ResizeKeepsTheCommonAreaAndFillsTheRest)
{
    Surface surface(4, 3, kRedArgb);
    surface.SetPixel(3, 2, kBlueArgb);
    const auto generation = surface.Generation();
    // The old 4x3 pixels stay at the top-left, including the blue one at (3,2); only the new
    // columns 4..5 and rows 3..4 take the green fill.
    surface.Resize(6, 5, 0xFF00FF00u);
    EXPECT_EQ(surface.Width(), 6);
    EXPECT_EQ(surface.Height(), 5);
    EXPECT_EQ(surface.Pixel(0, 0), kRedArgb);
    EXPECT_EQ(surface.Pixel(3, 2), kBlueArgb);
    EXPECT_EQ(surface.Pixel(5, 4), 0xFF00FF00u);
    EXPECT_GT(surface.Generation(), generation);
    surface.Resize(2, 2);
    EXPECT_EQ(surface.Pixel(1, 1), kRedArgb);
    EXPECT_EQ(surface.Pixel(2, 2), 0u) << "outside reads as 0";
}

TEST(Surface, AccessOutsideIsHarmlessAndColorRefDropsAlpha)
{
    Surface surface(2, 2, 0xFF102030u);
    surface.SetPixel(-1, 0, kRedArgb);
    surface.SetPixel(0, 5, kRedArgb);
    // FillRect takes a width and height: x runs from -10 to -10 + 11 = 1 exclusive, and y
    // likewise, so on the 2x2 surface only (0,0) is painted.
    surface.FillRect(-10, -10, 11, 11, kBlueArgb);   // only (0,0) lies inside
    EXPECT_EQ(surface.Pixel(0, 0), kBlueArgb);
    EXPECT_EQ(surface.Pixel(1, 1), 0xFF102030u);
    EXPECT_EQ(surface.PixelColorRef(1, 1), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(surface.PixelColorRef(9, 9), 0xFFFFFFFFu);
    Surface empty(-5, 3);
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(Surface, MoveAreaScrollsWithOverlap)
{
    Surface surface(1, 5, 0);
    for (int y = 0; y < 5; ++y)
        surface.SetPixel(0, y, 0xFF000000u | static_cast<std::uint32_t>(y));
    // Rows 0..3 hold 0xFF000000..0xFF000003. Moving them down one must read each source row before
    // it is overwritten, so row 4 ends as 0xFF000003. A top-down copy would smear row 0's value
    // into every row.
    surface.MoveArea(0, 0, 1, 4, 0, 1);     // rows 0..3 down by one
    EXPECT_EQ(surface.Pixel(0, 1), 0xFF000000u);
    EXPECT_EQ(surface.Pixel(0, 4), 0xFF000003u);
    EXPECT_EQ(surface.Pixel(0, 0), 0xFF000000u) << "uncovered source keeps its old pixel";
}

TEST(Surface, PngRoundTripAndFailedWriteLeavesNoFile)
{
    const std::string directory = vxtest::MakeTempDir("png");
    Surface surface(3, 2, kRedArgb);
    surface.SetPixel(2, 1, kBlueArgb);
    const std::string path = directory + "/shot.png";
    ASSERT_TRUE(surface.SavePng(path));
    Surface loaded;
    ASSERT_TRUE(loaded.LoadPng(path));
    EXPECT_EQ(loaded.Width(), 3);
    EXPECT_EQ(loaded.Pixel(2, 1), kBlueArgb);
    EXPECT_EQ(loaded.Pixel(0, 0), kRedArgb);

    // The missing subdirectory makes the save fail; the loop below then checks that the failed
    // write left nothing of its own in the directory.
    EXPECT_FALSE(surface.SavePng(directory + "/missing/shot.png"));
    EXPECT_TRUE(std::filesystem::is_empty(directory + "/") == false);
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        EXPECT_EQ(entry.path().filename(), "shot.png") << "no temporary file stays behind";
}

TEST(Surface, BrokenPngIsRejectedAndTheSurfaceKept)
{
    const std::string directory = vxtest::MakeTempDir("png");
    Surface surface(1, 1, kRedArgb);
    const std::string path = directory + "/broken.png";
    ASSERT_TRUE(surface.SavePng(path));
    // Cutting the valid file to 30 bytes leaves a damaged PNG; each failed load below must keep
    // the 1x1 red surface.
    std::filesystem::resize_file(path, 30);
    EXPECT_FALSE(surface.LoadPng(path));
    const unsigned char junk[] = {1, 2, 3};
    EXPECT_FALSE(surface.LoadPng(junk, sizeof junk));
    EXPECT_FALSE(surface.LoadPng(nullptr, 0));
    EXPECT_EQ(surface.Width(), 1);
    EXPECT_EQ(surface.Pixel(0, 0), kRedArgb);
}

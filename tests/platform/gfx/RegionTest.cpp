/*
 * Checks vx::gfx::Region as a set of pixels: boolean combinations of two squares, equality that
 * ignores how a region was built, rounded and elliptic shapes, and the two polygon fill rules.
 * Area and Contains serve as the probes for every expectation.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Gfx.h"

using vx::gfx::Region;

namespace
{
// Sums the areas of the rectangles from Rects. The sum equals the pixel count only while those
// rectangles do not overlap, and the area expectations below rely on that.
int Area(const Region& region)
{
    int area = 0;
    for (const RECT& rect : region.Rects())
        area += (rect.right - rect.left) * (rect.bottom - rect.top);
    return area;
}
}

TEST(Region, CombinationsOfTwoOverlappingSquares)
{
    const Region a(0, 0, 10, 10);
    const Region b(5, 5, 15, 15);
    struct Case { Region::Operation operation; int area; bool containsOverlap; bool containsOnlyA; };
    // Each square covers 100 pixels, and they share the 5x5 block from (5,5) to (10,10). And keeps
    // 25, Or gives 100 + 100 - 25 = 175, Xor gives 175 - 25 = 150, and Diff gives 100 - 25 = 75.
    // (7,7) lies in the shared block, (1,1) only in a, and (20,20) in neither.
    const Case cases[] = {
        {Region::Operation::And, 25, true, false},
        {Region::Operation::Or, 175, true, true},
        {Region::Operation::Xor, 150, false, true},
        {Region::Operation::Diff, 75, false, true},
    };
    for (const Case& c : cases) {
        const Region result = a.Combine(b, c.operation);
        EXPECT_EQ(Area(result), c.area) << static_cast<int>(c.operation);
        EXPECT_EQ(result.Contains(7, 7), c.containsOverlap) << static_cast<int>(c.operation);
        EXPECT_EQ(result.Contains(1, 1), c.containsOnlyA) << static_cast<int>(c.operation);
        EXPECT_FALSE(result.Contains(20, 20));
    }
}

TEST(Region, EqualPixelSetsCompareEqualWhateverTheirHistory)
{
    Region pieces(0, 0, 5, 10);
    pieces.Unite(RECT{5, 0, 10, 10});
    EXPECT_EQ(pieces, Region(0, 0, 10, 10));
    EXPECT_TRUE(pieces.IsRectangle());
    Region holed(0, 0, 10, 10);
    holed.Subtract(RECT{3, 3, 6, 6});
    EXPECT_FALSE(holed.IsRectangle());
    EXPECT_FALSE(holed.Contains(4, 4));
    EXPECT_EQ(holed.Bounds().right, 10);
    holed.Unite(RECT{3, 3, 6, 6});
    EXPECT_EQ(holed, Region(0, 0, 10, 10));
}

TEST(Region, RoundedCornersLeaveTheCornerPixelsOut)
{
    const Region round = Region::RoundRect(0, 0, 20, 20, 10, 10);
    EXPECT_FALSE(round.Contains(0, 0));
    EXPECT_FALSE(round.Contains(19, 19));
    EXPECT_TRUE(round.Contains(10, 0));
    EXPECT_TRUE(round.Contains(0, 10));
    EXPECT_TRUE(round.Contains(10, 10));
    EXPECT_EQ(round.Bounds().right, 20);
    const Region ellipse = Region::Ellipse(0, 0, 10, 6);
    EXPECT_TRUE(ellipse.Contains(5, 3));
    EXPECT_FALSE(ellipse.Contains(0, 0));
}

TEST(Region, PolygonFillRules)
{
    // A five-pointed star: its centre is outside with even-odd, inside with winding.
    const POINT star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    EXPECT_FALSE(Region::Polygon(star, 5, false).Contains(50, 50));
    EXPECT_TRUE(Region::Polygon(star, 5, true).Contains(50, 50));
    // Two points enclose no area, so the region is empty; a null point list gives an empty region
    // as well.
    EXPECT_TRUE(Region::Polygon(star, 2, true).IsEmpty());
    EXPECT_TRUE(Region::Polygon(nullptr, 5, true).IsEmpty());
}

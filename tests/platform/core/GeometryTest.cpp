/*
 * Checks the rectangle, point and size types and the free rectangle functions. It covers
 * measuring, normalising, hit-testing with exclusive right and bottom edges, intersection and
 * union, moving and resizing, and the word, byte and colour packing macros. The free functions
 * return false for null pointer arguments.
 */
#include <gtest/gtest.h>

#include "platform/core/WinTypes.h"

namespace
{
TEST(Geometry, RectMeasuresAndNormalises)
{
    CRect rect(10, 20, 110, 70);
    EXPECT_EQ(rect.Width(), 100);
    EXPECT_EQ(rect.Height(), 50);
    EXPECT_EQ(rect.Size(), CSize(100, 50));
    EXPECT_EQ(rect.CenterPoint(), CPoint(60, 45));
    EXPECT_EQ(rect.TopLeft(), CPoint(10, 20));
    rect.BottomRight() = CPoint(30, 40);
    EXPECT_EQ(rect, CRect(10, 20, 30, 40));

    // Left exceeds right and top exceeds bottom, so the rect counts as empty. It is not null
    // because its coordinates are nonzero. NormalizeRect swaps them into order.
    CRect flipped(5, 8, 1, 2);
    EXPECT_TRUE(flipped.IsRectEmpty());
    EXPECT_FALSE(flipped.IsRectNull());
    flipped.NormalizeRect();
    EXPECT_EQ(flipped, CRect(1, 2, 5, 8));
    EXPECT_TRUE(CRect().IsRectNull());
}

TEST(Geometry, PointsOnTheRightAndBottomEdgeAreOutside)
{
    const CRect rect(0, 0, 10, 10);
    EXPECT_TRUE(rect.PtInRect(CPoint(0, 0)));
    EXPECT_TRUE(rect.PtInRect(CPoint(9, 9)));
    EXPECT_FALSE(rect.PtInRect(CPoint(10, 5)));
    EXPECT_FALSE(rect.PtInRect(CPoint(5, 10)));
    EXPECT_FALSE(PtInRect(nullptr, POINT{1, 1}));
}

TEST(Geometry, IntersectionAndUnion)
{
    struct Case { RECT a; RECT b; BOOL intersects; RECT intersection; RECT unionRect; };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, TRUE, {5, 5, 10, 10}, {0, 0, 15, 15}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {0, 0, 0, 0}, {0, 0, 20, 10}},    // touching only
        {{0, 0, 10, 10}, {2, 2, 2, 8}, FALSE, {0, 0, 0, 0}, {0, 0, 10, 10}},       // empty one
        {{0, 0, 0, 0}, {0, 0, 0, 0}, FALSE, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // The result is prefilled with ones, so a failed intersection must visibly clear it to
        // zeros.
        RECT result{1, 1, 1, 1};
        EXPECT_EQ(IntersectRect(&result, &c.a, &c.b), c.intersects);
        EXPECT_TRUE(EqualRect(&result, &c.intersection));
        UnionRect(&result, &c.a, &c.b);
        EXPECT_TRUE(EqualRect(&result, &c.unionRect));
    }
    // & intersects and | unites: x overlaps on 5..10 and y on 0..5.
    EXPECT_EQ(CRect(0, 0, 10, 10) & CRect(5, -5, 20, 5), CRect(5, 0, 10, 5));
    EXPECT_EQ(CRect(0, 0, 1, 1) | CRect(4, 4, 5, 5), CRect(0, 0, 5, 5));
    EXPECT_FALSE(IntersectRect(nullptr, &cases[0].a, &cases[0].b));
}

TEST(Geometry, MovingInflatingAndTheFreeFunctions)
{
    CRect rect(0, 0, 10, 10);
    rect.OffsetRect(5, -5);
    EXPECT_EQ(rect, CRect(5, -5, 15, 5));
    rect.InflateRect(1, 2);
    EXPECT_EQ(rect, CRect(4, -7, 16, 7));
    // The four values shrink left, top, right and bottom separately: 4+1, -7+2, 16-3 and 7-4.
    rect.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(rect, CRect(5, -5, 13, 3));
    rect += CPoint(1, 1);
    rect -= CSize(1, 1);
    EXPECT_EQ(rect, CRect(5, -5, 13, 3));
    // MoveToXY shifts the top-left corner and keeps the 8 by 8 size.
    rect.MoveToXY(0, 0);
    EXPECT_EQ(rect, CRect(0, 0, 8, 8));

    RECT plain{};
    EXPECT_TRUE(SetRect(&plain, 1, 2, 3, 4));
    EXPECT_TRUE(OffsetRect(&plain, 1, 1));
    // (1,2,3,4) offset by one becomes (2,3,4,5), and inflating by one gives (1,2,5,6).
    EXPECT_TRUE(InflateRect(&plain, 1, 1));
    RECT copy{};
    EXPECT_TRUE(CopyRect(&copy, &plain));
    EXPECT_TRUE(EqualRect(&copy, CRect(1, 2, 5, 6)));
    EXPECT_TRUE(IsRectEmpty(CRect(3, 3, 3, 9)));
    EXPECT_FALSE(SetRect(nullptr, 0, 0, 1, 1));
    EXPECT_FALSE(CopyRect(&copy, nullptr));
}

TEST(Geometry, PackingMacrosKeepSignedCoordinates)
{
    // -5 is packed as a 16-bit word. GET_X_LPARAM sign-extends it back to -5, whereas LOWORD would
    // give 65531.
    const LPARAM packed = MAKELPARAM(-5, 300);
    EXPECT_EQ(GET_X_LPARAM(packed), -5);
    EXPECT_EQ(GET_Y_LPARAM(packed), 300);
    EXPECT_EQ(LOWORD(0x12345678), 0x5678);
    EXPECT_EQ(HIWORD(0x12345678), 0x1234);
    EXPECT_EQ(MAKEWORD(0x34, 0x12), 0x1234);
    EXPECT_EQ(LOBYTE(0x1234), 0x34);
    EXPECT_EQ(HIBYTE(0x1234), 0x12);
    EXPECT_EQ(CPoint(packed), CPoint(-5, 300));
    // RGB puts red in the lowest byte, so the value reads as 0x00BBGGRR.
    const COLORREF colour = RGB(0x11, 0x22, 0x33);
    EXPECT_EQ(colour, 0x00332211u);
    EXPECT_EQ(GetRValue(colour), 0x11);
    EXPECT_EQ(GetGValue(colour), 0x22);
    EXPECT_EQ(GetBValue(colour), 0x33);
    // Small integers made with MAKEINTRESOURCE count as resource ids, while a real string pointer
    // does not.
    EXPECT_TRUE(IS_INTRESOURCE(MAKEINTRESOURCE(16000)));
    EXPECT_FALSE(IS_INTRESOURCE("BITMAP"));
}
}

/*
 * Draws edges and frame controls into small canvases filled with red and checks which system
 * colour lands on each side. The tests also check how BF_ADJUST shrinks the rectangle, that only
 * the requested sides are drawn, and that frame-control states change the picture. A red pixel
 * marks a place the drawing did not touch.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Gfx.h"
#include "tests/platform/gfx/CanvasFixture.h"

using namespace gfxtest;

TEST(Edges, RaisedAndSunkenEdgesUseTheThreeDColours)
{
    struct Case
    {
        UINT edge;
        int outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    };
    // Each row gives the system colours of the outer and inner borders for one edge style, on the
    // top-left and bottom-right sides.
    const Case cases[] = {
        {EDGE_RAISED, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
        {EDGE_SUNKEN, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
        {EDGE_ETCHED, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
        {EDGE_BUMP, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
    };
    for (const Case& c : cases) {
        Canvas canvas(12, 12, kRed);
        // Right and bottom are exclusive, so the outer border lies in columns 1 and 10 and the
        // inner border in columns 2 and 9, which is where the probes look.
        RECT rect{1, 1, 11, 11};
        ASSERT_TRUE(DrawEdge(canvas.Dc(), &rect, c.edge, BF_RECT | BF_MIDDLE | BF_ADJUST));
        EXPECT_EQ(canvas.At(1, 5), GetSysColor(c.outerTopLeft)) << c.edge;
        EXPECT_EQ(canvas.At(10, 5), GetSysColor(c.outerBottomRight)) << c.edge;
        EXPECT_EQ(canvas.At(2, 5), GetSysColor(c.innerTopLeft)) << c.edge;
        EXPECT_EQ(canvas.At(9, 5), GetSysColor(c.innerBottomRight)) << c.edge;
        EXPECT_EQ(canvas.At(10, 1), GetSysColor(c.outerBottomRight)) << "the far corners go with bottom-right";
        // BF_MIDDLE fills the inside with the button face colour.
        EXPECT_EQ(canvas.At(5, 5), GetSysColor(COLOR_BTNFACE)) << c.edge;
        EXPECT_EQ(canvas.At(0, 0), kRed);
        // BF_ADJUST moves each side in by both borders, one pixel each, so left 1 becomes 3 and
        // bottom 11 becomes 9.
        EXPECT_EQ(rect.left, 3);
        EXPECT_EQ(rect.bottom, 9);
    }
}

TEST(Edges, OnlyTheRequestedSidesAreDrawn)
{
    Canvas canvas(10, 10, kRed);
    RECT rect{0, 0, 10, 10};
    DrawEdge(canvas.Dc(), &rect, BDR_SUNKENOUTER, BF_BOTTOM);
    // A sunken outer border on the bottom alone draws one 10-pixel row in the highlight colour,
    // which is the sunken outer bottom colour from the table above, and nothing else in that
    // colour.
    EXPECT_EQ(canvas.Count(GetSysColor(COLOR_BTNHIGHLIGHT)), 10);
    EXPECT_EQ(canvas.At(0, 0), kRed);
    EXPECT_EQ(rect.bottom, 10) << "without BF_ADJUST the rectangle stays";
}

TEST(Edges, FrameControlsShowTheirState)
{
    // Returns the whole image so that two states can be compared pixel for pixel; any difference
    // counts.
    auto draw = [](UINT type, UINT state) {
        Canvas canvas(16, 16, kRed);
        RECT rect{0, 0, 16, 16};
        EXPECT_TRUE(DrawFrameControl(canvas.Dc(), &rect, type, state));
        return canvas.Pixels();
    };
    EXPECT_NE(draw(DFC_BUTTON, DFCS_BUTTONCHECK), draw(DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED));
    EXPECT_NE(draw(DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED),
              draw(DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE));
    EXPECT_NE(draw(DFC_BUTTON, DFCS_BUTTONRADIO), draw(DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED));
    EXPECT_NE(draw(DFC_BUTTON, DFCS_BUTTONPUSH), draw(DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED));
    EXPECT_NE(draw(DFC_BUTTON, DFCS_BUTTONPUSH), draw(DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT));
    EXPECT_NE(draw(DFC_SCROLL, DFCS_SCROLLUP), draw(DFC_SCROLL, DFCS_SCROLLDOWN));
    EXPECT_NE(draw(DFC_SCROLL, DFCS_SCROLLLEFT), draw(DFC_SCROLL, DFCS_SCROLLRIGHT));
    // The combo box arrow is drawn exactly like the down arrow.
    EXPECT_EQ(draw(DFC_SCROLL, DFCS_SCROLLDOWN), draw(DFC_SCROLL, DFCS_SCROLLCOMBOBOX));
    EXPECT_NE(draw(DFC_SCROLL, DFCS_SCROLLDOWN), draw(DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_INACTIVE));

    Canvas canvas(16, 16, kRed);
    RECT rect{0, 0, 16, 16};
    DrawFrameControl(canvas.Dc(), &rect, DFC_SCROLL, DFCS_SCROLLDOWN);
    // The central 8 by 8 area holds more than 3 pixels in the text colour.
    EXPECT_GT(canvas.Count(GetSysColor(COLOR_BTNTEXT), RECT{4, 4, 12, 12}), 3) << "an arrow in the middle";
    EXPECT_EQ(canvas.Count(kRed), 0) << "the button covers its rectangle";
    RECT check{0, 0, 13, 13};
    Canvas box(13, 13, kRed);
    DrawFrameControl(box.Dc(), &check, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    EXPECT_GT(box.Count(GetSysColor(COLOR_WINDOWTEXT), RECT{2, 2, 11, 11}), 6) << "a tick";
    EXPECT_EQ(box.At(6, 1), GetSysColor(COLOR_3DDKSHADOW));
    // An unknown control type is refused.
    EXPECT_FALSE(DrawFrameControl(box.Dc(), &check, 99, 0));
}

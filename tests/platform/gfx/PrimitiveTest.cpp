/*
 * Checks plain GDI primitives against exact pixel results: line end points, rectangle fills and
 * outlines, styled pens, ellipses, polygon fill modes, clipping, coordinate origins, gradient
 * fills and device contexts that draw onto a shared Surface. Every test draws onto a Canvas from
 * the fixture and reads colours back with At and Count. Each expectation therefore spells out
 * which pixels a call must and must not touch. The Selected helper keeps a pen or brush in the DC
 * for one scope and then restores the previous object before deleting its own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/gfx/Gfx.h"
#include "tests/platform/gfx/CanvasFixture.h"

using namespace gfxtest;

namespace
{
// A pen or brush selected for the life of the object.
class Selected
{
public:
    // Takes ownership of object: it stays selected into dc until the destructor runs, and the
    // object it replaced is kept so it can be restored.
    Selected(HDC dc, HGDIOBJ object) : m_dc(dc), m_object(object), m_previous(SelectObject(dc, object)) {}
    // Puts the previous object back first, because GDI does not delete an object that is still
    // selected into a DC, and then deletes the owned one.
    ~Selected()
    {
        SelectObject(m_dc, m_previous);
        DeleteObject(m_object);
    }

private:
    HDC m_dc;
    HGDIOBJ m_object;
    HGDIOBJ m_previous;
};
}

TEST(Primitives, AOnePixelLineLeavesOutItsEndPoint)
{
    Canvas canvas(16, 16);
    Selected pen(canvas.Dc(), CreatePen(PS_SOLID, 1, kBlack));
    MoveToEx(canvas.Dc(), 0, 0, nullptr);
    // From (0, 0) to (10, 0) the pixels x 0..9 are drawn and x = 10 is not, while the current
    // position still moves to (10, 0).
    LineTo(canvas.Dc(), 10, 0);
    EXPECT_EQ(canvas.Count(kBlack, RECT{0, 0, 10, 1}), 10);
    EXPECT_EQ(canvas.At(10, 0), kWhite);
    EXPECT_EQ(canvas.Count(kBlack), 10);
    POINT position{};
    GetCurrentPositionEx(canvas.Dc(), &position);
    EXPECT_EQ(position.x, 10);

    // Vertical and diagonal: one pixel per step, the end left out.
    MoveToEx(canvas.Dc(), 2, 2, nullptr);
    LineTo(canvas.Dc(), 2, 7);
    // The rectangle reaches y = 7, so an end point drawn by mistake would raise the count above
    // the 5 pixels y 2..6.
    EXPECT_EQ(canvas.Count(kBlack, RECT{2, 2, 3, 8}), 5);
    MoveToEx(canvas.Dc(), 5, 5, nullptr);
    LineTo(canvas.Dc(), 10, 10);
    for (int i = 5; i < 10; ++i)
        EXPECT_EQ(canvas.At(i, i), kBlack) << i;
    EXPECT_EQ(canvas.At(10, 10), kWhite);
}

TEST(Primitives, FillRectCoversLeftToRightMinusOne)
{
    Canvas canvas(12, 12);
    const RECT rect{2, 3, 7, 9};
    HBRUSH brush = CreateSolidBrush(kRed);
    EXPECT_TRUE(FillRect(canvas.Dc(), &rect, brush));
    // {2, 3, 7, 9} covers x 2..6 and y 3..8, 5 * 6 = 30 pixels; right and bottom are exclusive, as
    // the two white checks confirm.
    EXPECT_EQ(canvas.Count(kRed), 5 * 6);
    EXPECT_EQ(canvas.At(2, 3), kRed);
    EXPECT_EQ(canvas.At(6, 8), kRed);
    EXPECT_EQ(canvas.At(7, 8), kWhite);
    EXPECT_EQ(canvas.At(6, 9), kWhite);
    const RECT inverted{7, 9, 2, 3};
    // With left > right and top > bottom the rectangle has no pixels; it is not swapped into a
    // valid one.
    FillRect(canvas.Dc(), &inverted, CreateSolidBrush(kBlue));
    EXPECT_EQ(canvas.Count(kBlue), 0) << "an inverted rectangle is empty";
    DeleteObject(brush);

    // A system colour index + 1 works as a brush.
    const RECT corner{0, 0, 1, 1};
    // A brush handle equal to a system colour index plus one fills with that system colour without
    // creating a brush.
    FillRect(canvas.Dc(), &corner, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNSHADOW + 1)));
    EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
}

TEST(Primitives, RectangleOutlineInteriorAndTheNullPen)
{
    Canvas canvas(12, 12);
    {
        Selected pen(canvas.Dc(), CreatePen(PS_SOLID, 1, kBlack));
        Selected brush(canvas.Dc(), CreateSolidBrush(kGreen));
        // The box 1,1..6,5 covers x 1..5 and y 1..4. The pen takes the outer ring: 5 pixels on the
        // top and bottom rows and 2 more on each side, 14 in all. The brush fills the 3 x 2
        // inside.
        Rectangle(canvas.Dc(), 1, 1, 6, 5);
    }
    EXPECT_EQ(canvas.Count(kBlack), 2 * 5 + 2 * 2) << "outline on the outermost pixels";
    EXPECT_EQ(canvas.At(5, 4), kBlack);
    EXPECT_EQ(canvas.At(6, 4), kWhite);
    EXPECT_EQ(canvas.Count(kGreen), 3 * 2);

    canvas.Fill(kWhite);
    // With the null pen no outline is drawn, and the fill shrinks to x 1..4, y 1..3 (4 x 3 = 12).
    SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
    {
        Selected brush(canvas.Dc(), CreateSolidBrush(kGreen));
        Rectangle(canvas.Dc(), 1, 1, 6, 5);
    }
    EXPECT_EQ(canvas.Count(kGreen), 4 * 3) << "one pixel less to the right and bottom";
    EXPECT_EQ(canvas.At(1, 1), kGreen);
    EXPECT_EQ(canvas.At(5, 1), kWhite);
}

TEST(Primitives, StyledPensLeaveGapsThatOpaqueModeFills)
{
    Canvas canvas(40, 4);
    Selected pen(canvas.Dc(), CreatePen(PS_DOT, 1, kBlack));
    // Transparent background mode leaves the gaps of the dotted line untouched, so they stay
    // white.
    SetBkMode(canvas.Dc(), TRANSPARENT);
    MoveToEx(canvas.Dc(), 0, 0, nullptr);
    LineTo(canvas.Dc(), 30, 0);
    const int dots = canvas.Count(kBlack, RECT{0, 0, 30, 1});
    EXPECT_GT(dots, 0);
    EXPECT_LT(dots, 30);
    EXPECT_EQ(canvas.Count(kWhite, RECT{0, 0, 30, 1}), 30 - dots);

    // In opaque mode the gaps are painted with the background colour, and the dots must match the
    // count from the transparent line.
    SetBkMode(canvas.Dc(), OPAQUE);
    SetBkColor(canvas.Dc(), kRed);
    MoveToEx(canvas.Dc(), 0, 2, nullptr);
    LineTo(canvas.Dc(), 30, 2);
    EXPECT_EQ(canvas.Count(kBlack, RECT{0, 2, 30, 3}), dots);
    EXPECT_EQ(canvas.Count(kRed, RECT{0, 2, 30, 3}), 30 - dots);
}

TEST(Primitives, EllipseAndRoundRectStayInsideTheirBox)
{
    Canvas canvas(30, 30);
    Selected pen(canvas.Dc(), CreatePen(PS_SOLID, 1, kBlack));
    Selected brush(canvas.Dc(), CreateSolidBrush(kBlue));
    // The ellipse box 5..25 is exclusive on the right and bottom like Rectangle, so no black may
    // appear in rows 0..4 or columns 25..29, while the outline touches the top at (15, 5).
    Ellipse(canvas.Dc(), 5, 5, 25, 25);
    EXPECT_EQ(canvas.At(15, 15), kBlue);
    EXPECT_EQ(canvas.At(5, 5), kWhite) << "the corner of the box is outside";
    EXPECT_EQ(canvas.Count(kBlack, RECT{0, 0, 30, 5}) + canvas.Count(kBlack, RECT{25, 0, 30, 30}), 0);
    EXPECT_EQ(canvas.At(15, 5), kBlack) << "the outline touches the top";

    canvas.Fill(kWhite);
    // With 8 x 8 corners the box corner (2, 2) stays white, while the middle of the top edge (10,
    // 2) is outline.
    RoundRect(canvas.Dc(), 2, 2, 20, 20, 8, 8);
    EXPECT_EQ(canvas.At(2, 2), kWhite);
    EXPECT_EQ(canvas.At(10, 2), kBlack);
    EXPECT_EQ(canvas.At(10, 10), kBlue);
    EXPECT_EQ(canvas.Count(kBlack, RECT{20, 0, 30, 30}), 0);
}

TEST(Primitives, PolygonFillsByTheFillMode)
{
    Canvas canvas(100, 100);
    SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
    Selected brush(canvas.Dc(), CreateSolidBrush(kRed));
    // The five points are joined in star order, so the edges cross and enclose a central pentagon;
    // (50, 50) lies in it and (50, 20) in the top point.
    const POINT star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    // The default ALTERNATE mode leaves the pentagon open because a ray from it crosses an even
    // number of edges. WINDING fills any area the outline winds around, so the second call fills
    // the centre.
    Polygon(canvas.Dc(), star, 5);
    EXPECT_EQ(canvas.At(50, 50), kWhite) << "alternate leaves the centre open";
    EXPECT_EQ(canvas.At(50, 20), kRed);
    SetPolyFillMode(canvas.Dc(), WINDING);
    Polygon(canvas.Dc(), star, 5);
    EXPECT_EQ(canvas.At(50, 50), kRed);
}

TEST(Primitives, ClipRectanglesAndRegionsAreRespected)
{
    Canvas canvas(20, 20);
    HDC dc = canvas.Dc();
    HBRUSH red = CreateSolidBrush(kRed);
    const RECT all{0, 0, 20, 20};

    // The clip becomes 5..15 in both directions, 10 x 10 = 100 pixels. Cutting out the 2 x 2 hole
    // 8..10 makes the region complex and leaves 96.
    EXPECT_EQ(IntersectClipRect(dc, 5, 5, 15, 15), SIMPLEREGION);
    EXPECT_EQ(ExcludeClipRect(dc, 8, 8, 10, 10), COMPLEXREGION);
    FillRect(dc, &all, red);
    EXPECT_EQ(canvas.Count(kRed), 100 - 4);
    EXPECT_EQ(canvas.At(4, 4), kWhite);
    EXPECT_EQ(canvas.At(8, 8), kWhite);
    RECT box{};
    // GetClipBox gives the bounding box of the region, which ignores the hole, while PtVisible
    // tests the region itself.
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.right, 15);
    EXPECT_FALSE(PtVisible(dc, 9, 9));
    EXPECT_TRUE(PtVisible(dc, 5, 5));

    canvas.Fill(kWhite);
    HRGN round = CreateEllipticRgn(0, 0, 20, 20);
    // SelectClipRgn replaces the earlier rectangle clip rather than adding to it, and the corner
    // (0, 0) falls outside the ellipse.
    EXPECT_EQ(SelectClipRgn(dc, round), COMPLEXREGION);
    DeleteObject(round);   // the DC keeps its own copy
    FillRect(dc, &all, red);
    EXPECT_EQ(canvas.At(0, 0), kWhite);
    EXPECT_EQ(canvas.At(10, 10), kRed);
    // A null region removes the clip entirely, so the next fill covers all 20 x 20 = 400 pixels.
    EXPECT_EQ(SelectClipRgn(dc, nullptr), SIMPLEREGION);
    FillRect(dc, &all, red);
    EXPECT_EQ(canvas.Count(kRed), 400);
    DeleteObject(red);
}

TEST(Primitives, ClippingAppliesToLinesTextAndBlits)
{
    Canvas canvas(40, 40);
    Canvas source(40, 40, kBlue);
    HDC dc = canvas.Dc();
    // Everything after this is clipped to x 10..19, y 10..19: a 3-pixel line, text at the origin,
    // a copy that lies wholly outside, and an inversion of the whole canvas. The four strips
    // around the clip rectangle must all stay white.
    IntersectClipRect(dc, 10, 10, 20, 20);
    Selected pen(dc, CreatePen(PS_SOLID, 3, kBlack));
    MoveToEx(dc, 0, 15, nullptr);
    LineTo(dc, 40, 15);
    TextOutA(dc, 0, 0, "WWWWWWWWWW", 10);
    BitBlt(dc, 0, 25, 40, 10, source.Dc(), 0, 0, SRCCOPY);
    BitBlt(dc, 0, 0, 40, 40, source.Dc(), 0, 0, DSTINVERT);
    const RECT outside[] = {{0, 0, 40, 10}, {0, 20, 40, 40}, {0, 10, 10, 20}, {20, 10, 40, 20}};
    for (const RECT& area : outside)
        EXPECT_EQ(canvas.Count(kWhite, area), (area.right - area.left) * (area.bottom - area.top));
}

TEST(Primitives, OriginsMoveDrawingAndLogicalCoordinates)
{
    Canvas canvas(20, 20);
    HDC dc = canvas.Dc();
    // Device point = logical point - window origin + viewport origin, so logical (0, 0) maps to (0
    // - 2 + 10, 0 - 0 + 5) = (8, 5).
    SetViewportOrgEx(dc, 10, 5, nullptr);
    SetWindowOrgEx(dc, 2, 0, nullptr);
    SetPixel(dc, 0, 0, kRed);
    EXPECT_EQ(canvas.At(8, 5), kRed);
    EXPECT_EQ(GetPixel(dc, 0, 0), kRed);
    POINT point{0, 0};
    LPtoDP(dc, &point, 1);
    EXPECT_EQ(point.x, 8);
    EXPECT_EQ(point.y, 5);
    DPtoLP(dc, &point, 1);
    EXPECT_EQ(point.x, 0);
    RECT box{};
    // The clip box is reported in logical units: device (0, 0) maps back to (0 + 2 - 10, 0 - 5) =
    // (-8, -5).
    GetClipBox(dc, &box);
    EXPECT_EQ(box.left, -8);
    EXPECT_EQ(box.top, -5);
    // A point outside the canvas yields CLR_INVALID instead of a colour.
    EXPECT_EQ(GetPixel(dc, 100, 100), CLR_INVALID);
}

TEST(Primitives, SurfaceDcDrawsAtItsOriginWithinTheVisibleRegion)
{
    auto surface = std::make_shared<vx::gfx::Surface>(50, 40, 0xFFFFFFFFu);
    HWND window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x1234));
    vx::gfx::Region visible(0, 0, 10, 10);
    visible.Subtract(RECT{0, 0, 5, 5});     // a sibling covers the top-left
    // The DC draws onto the 50 x 40 surface with its origin at (20, 10). It is limited to the 10 x
    // 10 visible region minus its top-left 5 x 5 quarter, and the window handle is only a value
    // for WindowFromDC to hand back.
    HDC dc = vx::gfx::CreateSurfaceDC(surface, POINT{20, 10}, visible, window);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(WindowFromDC(dc), window);
    EXPECT_EQ(vx::gfx::SurfaceOfDC(dc), surface);
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(dc)), static_cast<DWORD>(OBJ_DC));

    // A rectangle far larger than the surface is held back by the visible region alone, so exactly
    // 100 - 25 = 75 surface pixels change. DC (0, 0) is surface (20, 10), inside the covered part;
    // DC (9, 9) is surface (29, 19).
    const RECT all{-100, -100, 100, 100};
    FillRect(dc, &all, GetSysColorBrush(COLOR_3DDKSHADOW));
    const COLORREF dark = GetSysColor(COLOR_3DDKSHADOW);
    int painted = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 50; ++x)
            painted += surface->PixelColorRef(x, y) == dark ? 1 : 0;
    }
    EXPECT_EQ(painted, 100 - 25);
    EXPECT_EQ(surface->PixelColorRef(20, 10), kWhite) << "covered part";
    EXPECT_EQ(surface->PixelColorRef(29, 19), dark);
    EXPECT_EQ(GetPixel(dc, 9, 9), dark);

    // The caller's clip narrows the visible region, never widens it.
    IntersectClipRect(dc, -100, -100, 100, 100);
    RECT box{};
    GetClipBox(dc, &box);
    EXPECT_EQ(box.right, 10);

    // A moved window draws at its new place with its new visible area.
    ASSERT_TRUE(vx::gfx::SetSurfaceDCGeometry(dc, POINT{0, 0}, vx::gfx::Region(0, 0, 3, 3)));
    SelectClipRgn(dc, nullptr);
    SetPixel(dc, 1, 1, kRed);
    EXPECT_EQ(surface->PixelColorRef(1, 1), kRed);
    EXPECT_EQ(SetPixel(dc, 4, 4, kRed), CLR_INVALID);
    // After DeleteDC the handle no longer maps to a window, and no DC is made without a surface.
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_EQ(WindowFromDC(dc), nullptr);
    EXPECT_EQ(vx::gfx::CreateSurfaceDC(nullptr, POINT{0, 0}, RECT{0, 0, 1, 1}), nullptr);
}

TEST(Primitives, GradientFillHitsBothEndColours)
{
    Canvas canvas(20, 10);
    // TRIVERTEX channels are 16 bits wide, so 0xFF00 gives 0xFF: red at the top-left vertex (0, 0)
    // and blue at the bottom-right one (20, 10).
    TRIVERTEX vertices[2] = {{0, 0, 0xFF00, 0, 0, 0}, {20, 10, 0, 0, 0xFF00, 0}};
    GRADIENT_RECT mesh{0, 1};
    ASSERT_TRUE(GradientFill(canvas.Dc(), vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_H));
    // The rectangle ends at x = 20, exclusive, so column 0 is pure red and column 19 pure blue,
    // while the middle column mixes both.
    EXPECT_EQ(canvas.At(0, 5), kRed);
    EXPECT_EQ(canvas.At(19, 5), kBlue);
    const COLORREF middle = canvas.At(10, 5);
    EXPECT_GT(GetRValue(middle), 0);
    EXPECT_GT(GetBValue(middle), 0);
    EXPECT_EQ(canvas.At(3, 0), canvas.At(3, 9)) << "horizontal: each column one colour";

    // The vertical mode runs the same colours from row 0 to row 9.
    ASSERT_TRUE(GradientFill(canvas.Dc(), vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_V));
    EXPECT_EQ(canvas.At(5, 0), kRed);
    EXPECT_EQ(canvas.At(5, 9), kBlue);
    // Vertex index 7 lies past the two vertices given, so the call fails.
    GRADIENT_RECT bad{0, 7};
    EXPECT_FALSE(GradientFill(canvas.Dc(), vertices, 2, &bad, 1, GRADIENT_FILL_RECT_H));
}

/*
 * Checks the framework wrappers over GDI and windows. CDC, CBitmap, CPen, CBrush, CFont and CRgn
 * are used on memory DCs, temporary wrappers come from FromHandle and its maps, window regions are
 * checked for ownership, and the DC classes are bound to a window. Selecting a wrapper returns a
 * wrapper for the previous object, found by its handle. Each previous object is put back before
 * the wrappers go out of scope.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/gfx/Gfx.h"
#include "platform/ui/Ui.h"
#include "tests/platform/gfx/CanvasFixture.h"

using namespace gfxtest;

TEST(FrameworkClasses, MemoryDcWithBitmapPenAndBrush)
{
    // This CDC is never attached to a DC; it is kept to show that an empty CDC fails its calls.
    CDC screen;
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&memory, 10, 10));
    CBitmap* previous = memory.SelectObject(&bitmap);
    ASSERT_NE(previous, nullptr);
    memory.FillSolidRect(0, 0, 10, 10, kWhite);
    EXPECT_EQ(memory.GetBkColor(), kWhite) << "the solid fill leaves its colour as background";

    CPen pen(PS_SOLID, 1, kRed);
    CBrush brush(kBlue);
    CPen* oldPen = memory.SelectObject(&pen);
    CBrush* oldBrush = memory.SelectObject(&brush);
    // A fresh memory DC starts with the stock black pen, and the returned wrapper is a CPen found
    // for that handle.
    EXPECT_EQ(oldPen->GetSafeHandle(), GetStockObject(BLACK_PEN));
    EXPECT_TRUE(oldPen->IsKindOf(RUNTIME_CLASS(CPen)));
    memory.Rectangle(0, 0, 10, 10);
    // Rectangle draws the outline with the pen and fills the inside with the brush, so a corner is
    // red and the centre blue.
    EXPECT_EQ(memory.GetPixel(0, 0), kRed);
    EXPECT_EQ(memory.GetPixel(5, 5), kBlue);
    EXPECT_EQ(memory.GetCurrentPen(), &pen) << "an attached object is found by its handle";
    memory.SelectObject(oldPen);
    memory.SelectObject(oldBrush);

    // Top and left take the first colour, and right and bottom take the second; the corners (9, 0)
    // and (0, 9) go with the second.
    memory.Draw3dRect(0, 0, 10, 10, kGreen, kBlack);
    EXPECT_EQ(memory.GetPixel(0, 0), kGreen);
    EXPECT_EQ(memory.GetPixel(9, 0), kBlack);
    EXPECT_EQ(memory.GetPixel(0, 9), kBlack);
    // Draw3dRect draws only the border and leaves the earlier blue fill inside.
    EXPECT_EQ(memory.GetPixel(5, 5), kBlue);
    memory.SelectObject(previous);
    EXPECT_EQ(screen.GetSafeHdc(), nullptr);
    EXPECT_FALSE(screen.Rectangle(0, 0, 1, 1)) << "an empty CDC fails its calls";
}

TEST(FrameworkClasses, PointFontsAndLogFonts)
{
    CFont font;
    // The size is in tenths of a point, so 80 is 8 points. At 96 pixels per inch, 8 * 96 / 72 =
    // 10.67, which rounds to a height of -11; the negative sign marks a character height.
    ASSERT_TRUE(font.CreatePointFont(80, "MS Sans Serif"));
    LOGFONTA logFont{};
    ASSERT_EQ(font.GetLogFont(&logFont), static_cast<int>(sizeof logFont));
    EXPECT_EQ(logFont.lfHeight, -11);
    EXPECT_STREQ(logFont.lfFaceName, "MS Sans Serif");
    logFont.lfWeight = FW_BOLD;
    logFont.lfHeight = 100;
    CFont bold;
    // CreatePointFontIndirect also reads lfHeight as tenths of a point, so 100 becomes 10 * 96 /
    // 72 = 13.33, giving -13.
    ASSERT_TRUE(bold.CreatePointFontIndirect(&logFont));
    LOGFONTA readBack{};
    bold.GetLogFont(&readBack);
    EXPECT_EQ(readBack.lfHeight, -13);
    EXPECT_EQ(readBack.lfWeight, FW_BOLD);
    CFont again;
    EXPECT_TRUE(again.CreateFontIndirect(&readBack));
    EXPECT_FALSE(again.CreateFontIndirect(&readBack)) << "a wrapper holds one handle";
}

TEST(FrameworkClasses, TemporaryWrappersNeverDeleteTheirHandle)
{
    HBRUSH handle = CreateSolidBrush(kRed);
    CBrush* temporary = CBrush::FromHandle(handle);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(static_cast<HBRUSH>(*temporary), handle);
    EXPECT_EQ(CBrush::FromHandle(handle), temporary);
    // Clearing the temporary map frees the wrapper but never the brush itself.
    CGdiObject::DeleteTempMap();
    EXPECT_EQ(GetObjectType(handle), static_cast<DWORD>(OBJ_BRUSH)) << "still alive";
    {
        CBrush owner;
        // Once attached, owner is the wrapper found for the handle, and its destructor deletes the
        // brush.
        owner.Attach(handle);
        EXPECT_EQ(CBrush::FromHandle(handle), &owner);
    }
    EXPECT_EQ(GetObjectType(handle), 0u) << "the owner deleted it";

    HDC dc = CreateCompatibleDC(nullptr);
    CDC* temporaryDc = CDC::FromHandle(dc);
    EXPECT_EQ(temporaryDc->GetSafeHdc(), dc);
    CDC::DeleteTempMap();
    EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(dc)), static_cast<DWORD>(OBJ_MEMDC));
    DeleteDC(dc);
}

TEST(FrameworkClasses, RegionsCombineAndFill)
{
    CRgn a, b, result;
    a.CreateRectRgn(0, 0, 10, 10);
    b.CreateRoundRectRgn(5, 5, 20, 20, 6, 6);
    // An empty region to receive the result, because CombineRgn writes into an existing region.
    result.CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(result.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
    EXPECT_TRUE(result.PtInRegion(2, 2));
    EXPECT_TRUE(result.PtInRegion(15, 15));
    EXPECT_FALSE(result.PtInRegion(19, 19)) << "the rounded corner";
    RECT box{};
    // The bounding box of the union runs from 0 to 20.
    EXPECT_EQ(result.GetRgnBox(&box), COMPLEXREGION);
    EXPECT_EQ(box.right, 20);

    Canvas canvas(20, 20);
    // A temporary wrapper over the canvas DC, which the canvas still owns.
    CDC* dc = CDC::FromHandle(canvas.Dc());
    CBrush green(kGreen);
    EXPECT_TRUE(dc->FillRgn(&result, &green));
    EXPECT_EQ(canvas.At(15, 15), kGreen);
    // This point is inside the union's box but cut off by the rounded corner, so the white fill
    // remains.
    EXPECT_EQ(canvas.At(19, 19), kWhite);
    CRgn copy;
    copy.CreateRectRgn(0, 0, 0, 0);
    copy.CopyRgn(&result);
    EXPECT_TRUE(copy.EqualRgn(&result));
    // Moving the copy one pixel to the right is enough to make the regions differ.
    copy.OffsetRgn(1, 0);
    EXPECT_FALSE(copy.EqualRgn(&result));
}

// A window's region, as its caller sees it: handed over to the system (the
// caller's handle is gone), read back as a copy, removed on request and
// gone with the window.
TEST(FrameworkClasses, WindowRegionsAreOwnedByTheWindow)
{
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 40, 40, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    HRGN region = CreateRoundRectRgn(0, 0, 30, 30, 10, 10);
    EXPECT_TRUE(SetWindowRgn(window, region, FALSE));
    EXPECT_EQ(GetObjectType(region), 0u) << "the region passed to the system";
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(window, copy), COMPLEXREGION);
    EXPECT_FALSE(PtInRegion(copy, 0, 0)) << "the rounded corner";
    EXPECT_TRUE(PtInRegion(copy, 15, 15));
    // The copy is the caller's: changing it leaves the window's region alone.
    OffsetRgn(copy, 100, 100);
    HRGN again = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetWindowRgn(window, again), COMPLEXREGION);
    EXPECT_TRUE(PtInRegion(again, 15, 15));
    EXPECT_TRUE(SetWindowRgn(window, nullptr, FALSE));
    // With the region removed, the window reports ERROR instead of a region.
    EXPECT_EQ(GetWindowRgn(window, copy), ERROR);
    // A region goes with its window; a handle that is no window takes none.
    EXPECT_TRUE(SetWindowRgn(window, CreateRectRgn(0, 0, 5, 5), FALSE));
    DestroyWindow(window);
    // After DestroyWindow the handle is no longer a window, so region queries fail.
    EXPECT_EQ(GetWindowRgn(window, copy), ERROR);
    HRGN kept = CreateRectRgn(0, 0, 5, 5);
    EXPECT_FALSE(SetWindowRgn(window, kept, FALSE));
    EXPECT_NE(GetObjectType(kept), 0u) << "a refused region stays the caller's";
    DeleteObject(kept);
    DeleteObject(again);
    DeleteObject(copy);
}

TEST(FrameworkClasses, WindowDcsDrawIntoTheWindowsSurface)
{
    HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30, nullptr, nullptr, nullptr,
                                  nullptr);
    ASSERT_NE(window, nullptr);
    CWnd* object = CWnd::FromHandle(window);
    // Declared outside the DC's scope to show that the window's surface outlives the client DC and
    // keeps what was drawn.
    std::shared_ptr<vx::gfx::Surface> surface;
    {
        CClientDC dc(object);
        ASSERT_NE(dc.GetSafeHdc(), nullptr);
        ASSERT_NE(dc.GetWindow(), nullptr);
        EXPECT_EQ(dc.GetWindow()->GetSafeHwnd(), window);
        dc.FillSolidRect(0, 0, 5, 5, kRed);
        // SurfaceOfDC returns shared ownership of the window's surface.
        surface = vx::gfx::SurfaceOfDC(dc);
    }
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->PixelColorRef(2, 2), kRed);
    {
        CPaintDC paint(object);
        EXPECT_NE(paint.GetSafeHdc(), nullptr);
        // A paint DC for the same window draws into the same surface as the client DC.
        EXPECT_EQ(vx::gfx::SurfaceOfDC(paint), surface);
    }
    {
        CWindowDC whole(object);
        EXPECT_NE(whole.GetSafeHdc(), nullptr);
    }
    DestroyWindow(window);
    // A DC class given no window has no handle, and its drawing calls fail.
    CPaintDC noWindow(nullptr);
    EXPECT_EQ(noWindow.GetSafeHdc(), nullptr);
    EXPECT_FALSE(noWindow.TextOut(0, 0, "x", 1));
}

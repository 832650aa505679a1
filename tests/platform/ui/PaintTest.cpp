/*
 * Checks when and how the simulated windows paint. WM_PAINT follows the posted messages, parents
 * paint before children, the background brush fills the client area, and update regions merge and
 * clear. WM_SETREDRAW suspends painting, WS_CLIPCHILDREN protects child pixels, scrolling moves
 * pixels and invalidates the uncovered strip, and the caret blinks by inverting its rectangle.
 * Pixels are read back with vx::ui::ClientPixel in the client coordinates of the given window, and
 * RunUntilIdle delivers pending paints.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/gfx/Gfx.h"

using uitest::Journal;
using uitest::Messages;
namespace sim = vx::ui::sim;

namespace
{
class PaintTest : public uitest::UiTest
{
};

TEST_F(PaintTest, PaintComesWhenTheQueueIsEmptyAfterPostedMessages)
{
    HWND top = MakeTopLevel();
    PostMessageA(top, WM_USER + 1, 0, 0);
    uitest::ClearJournal();
    sim::RunUntilIdle();
    // The posted message is handled first and WM_PAINT only once the queue is empty; the
    // non-client and erase messages are expected after it.
    const auto order = Messages({WM_USER + 1, WM_PAINT, WM_NCPAINT, WM_ERASEBKGND}, top);
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_PAINT, WM_NCPAINT, WM_ERASEBKGND}));
    // Painted once: nothing more to do.
    uitest::ClearJournal();
    // The first pass validated the window, so a second pass paints nothing.
    sim::RunUntilIdle();
    EXPECT_TRUE(Messages({WM_PAINT}).empty());
}

TEST_F(PaintTest, ParentsPaintBeforeTheirChildren)
{
    HWND top = MakeTopLevel();
    HWND child = MakeChild(top, 1, RECT{10, 10, 60, 60});
    uitest::ClearJournal();
    sim::RunUntilIdle();
    std::vector<HWND> painted;
    for (const auto& entry : Journal()) {
        if (entry.message == WM_PAINT)
            painted.push_back(entry.hWnd);
    }
    // The top-level window is expected to paint first, then its child.
    EXPECT_EQ(painted, (std::vector<HWND>{top, child}));
}

TEST_F(PaintTest, TheBackgroundBrushFillsTheClientArea)
{
    HWND top = MakeTopLevel();
    sim::RunUntilIdle();
    // The recorder class paints COLOR_WINDOW.
    EXPECT_EQ(vx::ui::ClientPixel(top, 5, 5), GetSysColor(COLOR_WINDOW));
    // A point outside the client area is expected to read as 0xFFFFFFFF.
    EXPECT_EQ(vx::ui::ClientPixel(top, 1000, 5), 0xFFFFFFFFu);
}

TEST_F(PaintTest, InvalidationAccumulatesAndValidationClears)
{
    HWND top = MakeTopLevel();
    sim::RunUntilIdle();
    RECT first{10, 10, 20, 20};
    RECT second{30, 5, 40, 15};
    InvalidateRect(top, &first, FALSE);
    InvalidateRect(top, &second, FALSE);
    RECT update{};
    // The update rectangle is the bounding box of both: left min(10,30)=10, top min(10,5)=5, right
    // max(20,40)=40, bottom max(20,15)=20.
    ASSERT_TRUE(GetUpdateRect(top, &update, FALSE));
    EXPECT_EQ(update.left, 10);
    EXPECT_EQ(update.top, 5);
    EXPECT_EQ(update.right, 40);
    EXPECT_EQ(update.bottom, 20);
    // A null rectangle validates the whole window, so nothing is left to paint.
    ValidateRect(top, nullptr);
    EXPECT_FALSE(GetUpdateRect(top, &update, FALSE));
    uitest::ClearJournal();
    sim::RunUntilIdle();
    EXPECT_TRUE(Messages({WM_PAINT}).empty());
}

TEST_F(PaintTest, RedrawOffHidesTheWindowFromPaintingUntilSwitchedOn)
{
    HWND top = MakeTopLevel();
    sim::RunUntilIdle();
    SendMessageA(top, WM_SETREDRAW, FALSE, 0);
    InvalidateRect(top, nullptr, TRUE);
    uitest::ClearJournal();
    sim::RunUntilIdle();
    EXPECT_TRUE(Messages({WM_PAINT}).empty());
    SendMessageA(top, WM_SETREDRAW, TRUE, 0);
    // RDW_UPDATENOW paints at once, without RunUntilIdle, and the invalidation held back while
    // redraw was off yields a single WM_PAINT.
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(Messages({WM_PAINT}, top).size(), 1u);
}

LRESULT RedPainterProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint{};
        // Fills the whole client area red between BeginPaint and EndPaint; the brush is deleted
        // after each use.
        HDC dc = BeginPaint(hWnd, &paint);
        RECT client{};
        GetClientRect(hWnd, &client);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &client, red);
        DeleteObject(red);
        EndPaint(hWnd, &paint);
        return 0;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

TEST_F(PaintTest, ClipChildrenKeepsTheParentOffItsChildren)
{
    WNDCLASSA wndClass{};
    wndClass.lpfnWndProc = RedPainterProc;
    wndClass.lpszClassName = "UiTestRedPainter";
    RegisterClassA(&wndClass);
    HWND clipping = CreateWindowExA(0, "UiTestRedPainter", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 100, 100,
                                    nullptr, nullptr, nullptr, nullptr);
    HWND child = MakeChild(clipping, 1, RECT{20, 20, 60, 60});
    sim::RunUntilIdle();
    // Pixel (5,5) of the child is (25,25) of the parent, inside the child rectangle. It keeps the
    // child's background while the rest of the parent is red.
    EXPECT_EQ(vx::ui::ClientPixel(clipping, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(vx::ui::ClientPixel(child, 5, 5), GetSysColor(COLOR_WINDOW));
    // A later paint of the parent alone leaves the child's pixels.
    InvalidateRect(clipping, nullptr, FALSE);
    UpdateWindow(clipping);
    EXPECT_EQ(vx::ui::ClientPixel(child, 5, 5), GetSysColor(COLOR_WINDOW));
    DestroyWindow(clipping);
    UnregisterClassA("UiTestRedPainter", nullptr);
}

TEST_F(PaintTest, ScrollingMovesPixelsAndInvalidatesTheUncoveredStrip)
{
    WNDCLASSA wndClass{};
    wndClass.lpfnWndProc = RedPainterProc;
    wndClass.lpszClassName = "UiTestRedPainter2";
    RegisterClassA(&wndClass);
    HWND hWnd = CreateWindowExA(0, "UiTestRedPainter2", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                                nullptr, nullptr);
    sim::RunUntilIdle();
    // Mark one pixel, scroll it up by 10.
    auto surface = vx::ui::WindowSurface(hWnd);
    surface->SetPixel(50, 50, 0xFF0000FFu);
    RECT update{};
    // Scrolling by -10 moves the marked pixel from row 50 to row 40. It also uncovers rows 90 to
    // 100 of the 100-pixel-high window, which are returned and left pending as the update
    // rectangle.
    EXPECT_EQ(ScrollWindowEx(hWnd, 0, -10, nullptr, nullptr, nullptr, &update, SW_INVALIDATE), 2);
    EXPECT_EQ(vx::ui::ClientPixel(hWnd, 50, 40), RGB(0, 0, 255));
    EXPECT_EQ(update.top, 90);
    EXPECT_EQ(update.bottom, 100);
    RECT pending{};
    ASSERT_TRUE(GetUpdateRect(hWnd, &pending, FALSE));
    EXPECT_EQ(pending.top, 90);
    DestroyWindow(hWnd);
    UnregisterClassA("UiTestRedPainter2", nullptr);
}
}

namespace
{
TEST_F(PaintTest, TheCaretBlinksByInvertingItsRectangle)
{
    HWND top = MakeTopLevel();
    sim::RunUntilIdle();
    const COLORREF background = vx::ui::ClientPixel(top, 10, 10);
    // A 2x12 caret at (10,5) covers x 10 to 11 and y 5 to 16, so (10,10) lies inside it and
    // (12,10) does not.
    ASSERT_TRUE(CreateCaret(top, nullptr, 2, 12));
    SetCaretPos(10, 5);
    ShowCaret(top);
    EXPECT_NE(vx::ui::ClientPixel(top, 10, 10), background);
    EXPECT_EQ(vx::ui::ClientPixel(top, 12, 10), background) << "two pixels wide";
    // Each blink time toggles the inverted rectangle: off after one, on again after two.
    sim::AdvanceClock(GetCaretBlinkTime());
    EXPECT_EQ(vx::ui::ClientPixel(top, 10, 10), background) << "the blink's off phase";
    sim::AdvanceClock(GetCaretBlinkTime());
    EXPECT_NE(vx::ui::ClientPixel(top, 10, 10), background);
    HideCaret(top);
    EXPECT_EQ(vx::ui::ClientPixel(top, 10, 10), background);
    // HideCaret restores the pixels and counts one hide. DestroyCaret clears the owner, after
    // which ShowCaret fails.
    EXPECT_EQ(vx::ui::GetCaretInfo().hideCount, 1);
    DestroyCaret();
    EXPECT_EQ(vx::ui::GetCaretInfo().owner, nullptr);
    EXPECT_FALSE(ShowCaret(top));
}
}

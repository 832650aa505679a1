/*
 * Checks simulated scroll bars, both a window's standard vertical bar and a SCROLLBAR control.
 * Setting a range shows the bar and narrows the client area, and positions are clamped to the
 * range and page. Clicks, held arrows and thumb drags produce WM_VSCROLL codes, which
 * VerticalScrolls gathers from the journal so each step can compare them after clearing it.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/UiTestSupport.h"

using uitest::Journal;
namespace sim = vx::ui::sim;

namespace
{
class ScrollBarTest : public uitest::UiTest
{
protected:
    // Returns the (code, position) pairs, taken from the low and high words of wParam, of the
    // WM_VSCROLL messages one window received, in order.
    std::vector<std::pair<WORD, WORD>> VerticalScrolls(HWND hWnd)
    {
        std::vector<std::pair<WORD, WORD>> codes;
        for (const auto& entry : Journal()) {
            if (entry.hWnd == hWnd && entry.message == WM_VSCROLL)
                codes.emplace_back(LOWORD(entry.wParam), HIWORD(entry.wParam));
        }
        return codes;
    }
};

TEST_F(ScrollBarTest, RangeShowsTheBarAndShrinksTheClientArea)
{
    HWND hWnd = MakeTopLevel(WS_POPUP | WS_VISIBLE);
    RECT before{};
    GetClientRect(hWnd, &before);
    SetScrollRange(hWnd, SB_VERT, 0, 100, TRUE);
    EXPECT_NE(GetWindowLongA(hWnd, GWL_STYLE) & WS_VSCROLL, 0);
    RECT after{};
    GetClientRect(hWnd, &after);
    // The vertical bar takes 16 pixels from the client width.
    EXPECT_EQ(after.right, before.right - 16);
    // An empty range hides it again.
    SetScrollRange(hWnd, SB_VERT, 0, 0, TRUE);
    EXPECT_EQ(GetWindowLongA(hWnd, GWL_STYLE) & WS_VSCROLL, 0);
}

TEST_F(ScrollBarTest, PositionsAreKeptInsideTheRangeAndPage)
{
    HWND hWnd = MakeTopLevel(WS_POPUP | WS_VISIBLE);
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 200, 0};
    // Range 0 to 99 with page 10 allows positions up to 99-10+1=90, so 200 is clamped to 90.
    // SetScrollPos then returns that old 90 and clamps -5 to 0.
    EXPECT_EQ(SetScrollInfo(hWnd, SB_VERT, &info, TRUE), 90);
    EXPECT_EQ(SetScrollPos(hWnd, SB_VERT, -5, TRUE), 90);
    EXPECT_EQ(GetScrollPos(hWnd, SB_VERT), 0);
}

TEST_F(ScrollBarTest, ClicksOnArrowsPagesAndThumbDragsScroll)
{
    HWND hWnd = MakeTopLevel(WS_POPUP | WS_VISIBLE);
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 0, 0};
    SetScrollInfo(hWnd, SB_VERT, &info, TRUE);
    sim::RunUntilIdle();
    RECT client{};
    GetClientRect(hWnd, &client);
    // Adding 8 lands in the middle of the 16-pixel bar.
    const LONG barX = client.right + 8;   // the bar lies right of the client area
    uitest::ClearJournal();
    sim::Click(hWnd, POINT{barX, client.bottom - 4});   // down arrow
    EXPECT_EQ(VerticalScrolls(hWnd), (std::vector<std::pair<WORD, WORD>>{{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}));

    uitest::ClearJournal();
    // With the thumb at the top, bottom-40 lies between the thumb and the down arrow.
    sim::Click(hWnd, POINT{barX, client.bottom - 40});  // below the thumb
    EXPECT_EQ(VerticalScrolls(hWnd).front().first, SB_PAGEDOWN);

    // Holding the arrow down repeats it.
    uitest::ClearJournal();
    sim::MouseDown(hWnd, POINT{barX, 4});
    // The 550 ms hold on the up arrow is written as 400 plus three steps of 50. At least four
    // codes are expected, ending with SB_ENDSCROLL, even though position 0 cannot go further up.
    sim::AdvanceClock(400 + 50 * 3);
    sim::MouseUp(hWnd, POINT{barX, 4});
    const auto repeated = VerticalScrolls(hWnd);
    EXPECT_GE(repeated.size(), 4u);
    EXPECT_EQ(repeated.back().first, SB_ENDSCROLL);

    // Drag the thumb (at the top: position 0) half way down.
    uitest::ClearJournal();
    // The track is the client height less the two 16-pixel arrows. Moving the thumb by half of
    // that should report a position near 50 of 0 to 99 in SB_THUMBPOSITION, within 6.
    sim::Drag(hWnd, POINT{barX, 20}, POINT{barX, 20 + (client.bottom - 32) / 2}, 4);
    const auto drag = VerticalScrolls(hWnd);
    ASSERT_GE(drag.size(), 3u);
    EXPECT_EQ(drag[0].first, SB_THUMBTRACK);
    EXPECT_EQ(drag[drag.size() - 2].first, SB_THUMBPOSITION);
    EXPECT_NEAR(drag[drag.size() - 2].second, 50, 6);
    EXPECT_EQ(drag.back().first, SB_ENDSCROLL);
    // The program decides the position: the bar has not moved by itself.
    EXPECT_EQ(GetScrollPos(hWnd, SB_VERT), 0);
}

TEST_F(ScrollBarTest, ScrollBarControlsReportToTheirParent)
{
    HWND top = MakeTopLevel();
    // A vertical bar control with id 5, which the next line gives the range 0 to 10.
    HWND bar = CreateWindowExA(0, "SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 10, 10, 16, 200, top,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(5)), nullptr, nullptr);
    SetScrollRange(bar, SB_CTL, 0, 10, TRUE);
    sim::RunUntilIdle();
    uitest::ClearJournal();
    // (8,195) is near the bottom of the 200-pixel bar, on its down arrow. The codes go to the
    // parent with the bar's handle in lParam.
    sim::Click(bar, POINT{8, 195});
    std::vector<WORD> codes;
    for (const auto& entry : Journal()) {
        if (entry.hWnd == top && entry.message == WM_VSCROLL) {
            codes.push_back(LOWORD(entry.wParam));
            EXPECT_EQ(reinterpret_cast<HWND>(entry.lParam), bar);
        }
    }
    EXPECT_EQ(codes, (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL}));
}
}

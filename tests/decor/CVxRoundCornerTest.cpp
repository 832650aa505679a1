/*
 * Tests the rounded panel control: its class registration, its style texts, what it paints, and
 * the title buttons it lays out, highlights and reports clicks from. The fixture puts a 160 x 32
 * panel into a recording parent and styles it with a fill, a 1-pixel border and radius 8. It also
 * makes three bitmaps for title buttons. Pixel repaints everything before reading one client
 * pixel. The mouse helpers send simulated input to the panel, so hot state, cursor and posted
 * messages can be checked.
 */
#include <gtest/gtest.h>

#include "decor/CVxRoundCorner.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "platform/ui/InputSimulation.h"
#include "tests/decor/DecorTestWindows.h"

namespace
{
using decortest::MakeBitmap;
using decortest::RecordingWindow;

constexpr COLORREF kFill = RGB(0x33, 0x66, 0x99);
constexpr COLORREF kBorder = RGB(0xFF, 0x00, 0x00);
constexpr COLORREF kNormalButton = RGB(0x00, 0xC0, 0x00);
constexpr COLORREF kHotButton = RGB(0x00, 0x00, 0xFF);

class RoundCornerPanel : public testing::Test
{
protected:
    void SetUp() override
    {
        vx::ui::ResetMessageQueue();
        ASSERT_TRUE(m_parent.Open(300, 120));
        // The client rect (10, 10, 170, 42) gives a 160 x 32 panel; 4711 is its control id.
        ASSERT_TRUE(m_panel.Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 170, 42), &m_parent, 4711));
        m_panel.SetStyle("color:#FF336699;border:1px #FFFF0000;radius:8");
        // A 16 x 12 button, magenta in its top-left pixel; the hot one blue.
        m_normal = MakeBitmap(16, 12, [](int x, int y) { return x == 0 && y == 0 ? 0xFF00FFu : 0x00C000u; });
        m_hot = MakeBitmap(16, 12, [](int, int) { return 0x0000FFu; });
        m_narrow = MakeBitmap(8, 8, [](int, int) { return 0x808080u; });
    }

    void TearDown() override
    {
        m_panel.DestroyWindow();
        m_parent.DestroyWindow();
        // The bitmaps are deleted after the panel is gone, so it cannot paint with them
        // afterwards.
        DeleteObject(m_normal);
        DeleteObject(m_hot);
        DeleteObject(m_narrow);
    }

    COLORREF Pixel(int x, int y)
    {
        vx::ui::PaintAll();
        return vx::ui::ClientPixel(m_panel.GetSafeHwnd(), x, y);
    }

    void MoveTo(int x, int y) { vx::ui::sim::MouseMove(m_panel.GetSafeHwnd(), POINT{x, y}); }
    void Press(int x, int y) { vx::ui::sim::MouseDown(m_panel.GetSafeHwnd(), POINT{x, y}); }
    void Release(int x, int y) { vx::ui::sim::MouseUp(m_panel.GetSafeHwnd(), POINT{x, y}); }
    void Click(int x, int y) { vx::ui::sim::Click(m_panel.GetSafeHwnd(), POINT{x, y}); }

    RecordingWindow m_parent;
    CVxRoundCorner m_panel;
    HBITMAP m_normal = nullptr;
    HBITMAP m_hot = nullptr;
    HBITMAP m_narrow = nullptr;
};

TEST(RoundCornerClass, RegistersOnceWithItsAttributes)
{
    // Registering twice succeeds both times; with a null instance the class is found under the
    // resource handle.
    EXPECT_TRUE(CVxRoundCorner::RegisterControlClass(nullptr));
    EXPECT_TRUE(CVxRoundCorner::RegisterControlClass(nullptr));
    WNDCLASSA wc{};
    ASSERT_TRUE(GetClassInfoA(AfxGetResourceHandle(), "VxRoundCorner", &wc));
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_OWNDC));
    EXPECT_EQ(wc.lpfnWndProc, &DefWindowProcA);
    EXPECT_EQ(wc.hbrBackground, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(5)));
    EXPECT_EQ(wc.hCursor, nullptr);
}

TEST_F(RoundCornerPanel, TakesClicksAndKnowsItsRuntimeClass)
{
    // SS_NOTIFY lets the static control receive mouse input.
    EXPECT_TRUE(m_panel.GetStyle() & SS_NOTIFY);
    EXPECT_TRUE(m_panel.IsKindOf(RUNTIME_CLASS(CVxRoundCorner)));
    EXPECT_TRUE(m_panel.IsKindOf(RUNTIME_CLASS(CStatic))) << "a static control to the framework";
    EXPECT_STREQ(m_panel.GetRuntimeClass()->m_lpszClassName, "CVxRoundCorner");
}

TEST_F(RoundCornerPanel, StyleTextsApplyOneAfterAnother)
{
    // A later style text changes only the attributes it names: radius-top sets the top corners,
    // while the bottom radius and the fill keep the fixture's values.
    m_panel.SetStyle("radius-top:4");
    EXPECT_EQ(m_panel.GetRoundCornerStyle().radiusTopLeft, 4);
    EXPECT_EQ(m_panel.GetRoundCornerStyle().radiusBottomLeft, 8);
    EXPECT_EQ(m_panel.GetRoundCornerStyle().normalFill.colour1, 0xFF336699u);

    vx::ScopedMessageBoxRecorder boxes;
    // A parse error shows one message box, but the colour parsed before the stray character still
    // takes effect.
    m_panel.SetStyle("color:black&");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().caption.Std(), "Error parsing the attribute string");
    EXPECT_EQ(m_panel.GetRoundCornerStyle().normalFill.colour1, 0xFF000000u);
}

TEST_F(RoundCornerPanel, PaintsFillBorderAndLeavesTheCorners)
{
    // The panel is 160 x 32, so the top row 0 and the right column 159 are border and the middle
    // is fill.
    EXPECT_EQ(Pixel(80, 16), kFill);
    EXPECT_EQ(Pixel(80, 0), kBorder);
    EXPECT_EQ(Pixel(159, 16), kBorder);
    // Outside the radius-8 curve, the corner pixel is neither fill nor border.
    const COLORREF corner = Pixel(0, 0);
    EXPECT_NE(corner, kFill);
    EXPECT_NE(corner, kBorder);
}

TEST_F(RoundCornerPanel, CaptionInTahomaBoldBlue)
{
    // A light fill lets the blue caption stand out.
    m_panel.SetStyle("color:#FFF0F0F0");
    m_panel.SetWindowText("Buchungen");
    vx::ui::PaintAll();
    int blue = 0;
    for (int y = 6; y < 24; ++y) {
        for (int x = 10; x < 80; ++x)
            blue += decortest::IsBluish(vx::ui::ClientPixel(m_panel.GetSafeHwnd(), x, y)) ? 1 : 0;
    }
    EXPECT_GT(blue, 20);
    // Nothing of it left of the inset or above it.
    for (int y = 0; y < 32; ++y)
        EXPECT_FALSE(decortest::IsBluish(vx::ui::ClientPixel(m_panel.GetSafeHwnd(), 8, y))) << y;
}

TEST_F(RoundCornerPanel, TitleButtonsStandRightAlignedAndCentred)
{
    m_panel.AddTitleButton(501, m_normal, m_hot, nullptr);
    m_panel.AddTitleButton(502, m_narrow, nullptr, nullptr);
    // Buttons stand right to left from x 150, 10 inside the right edge, with a 1-pixel gap: 150 -
    // 16 = 134, then 134 - 1 - 8 = 125; both are centred on row 16, giving y 10..22 and 12..20.
    EXPECT_EQ(m_panel.GetTitleButtonRect(0), CRect(134, 10, 150, 22));
    EXPECT_EQ(m_panel.GetTitleButtonRect(1), CRect(125, 12, 133, 20));

    EXPECT_EQ(Pixel(140, 15), kNormalButton);
    EXPECT_EQ(Pixel(134, 10), kFill);            // magenta is not drawn
    EXPECT_EQ(Pixel(128, 15), RGB(0x80, 0x80, 0x80));
}

TEST_F(RoundCornerPanel, PointerOverAButtonMakesItHot)
{
    m_panel.AddTitleButton(501, m_normal, m_hot, nullptr);
    m_panel.AddTitleButton(502, m_narrow, nullptr, nullptr);

    MoveTo(140, 15);
    EXPECT_TRUE(m_panel.IsTitleButtonHot(0));
    EXPECT_FALSE(m_panel.IsTitleButtonHot(1));
    // The hand cursor shows over a button, and the arrow shows elsewhere.
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    EXPECT_EQ(Pixel(140, 15), kHotButton);

    MoveTo(128, 15);
    EXPECT_FALSE(m_panel.IsTitleButtonHot(0));
    EXPECT_TRUE(m_panel.IsTitleButtonHot(1));
    EXPECT_EQ(Pixel(128, 15), RGB(0x80, 0x80, 0x80));   // no hot bitmap: the normal one

    MoveTo(40, 15);
    EXPECT_FALSE(m_panel.IsTitleButtonHot(1));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));

    // Leaving the panel for its parent clears the hot button.
    MoveTo(140, 15);
    EXPECT_TRUE(m_panel.IsTitleButtonHot(0));
    vx::ui::sim::MouseMove(m_parent.GetSafeHwnd(), POINT{250, 100});
    EXPECT_FALSE(m_panel.IsTitleButtonHot(0));
    EXPECT_EQ(Pixel(140, 15), kNormalButton);
}

TEST_F(RoundCornerPanel, ClickPostsTheTitleButtonMessage)
{
    m_panel.AddTitleButton(501, m_normal, m_hot, nullptr);
    Click(140, 15);
    // The click reaches the parent as message 1596, with 0 in wParam and the button id in lParam.
    const auto clicks = m_parent.Received(1596);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].wParam, 0u);
    EXPECT_EQ(clicks[0].lParam, 501);
}

TEST_F(RoundCornerPanel, ClickGoesToTheGivenTarget)
{
    RecordingWindow target;
    ASSERT_TRUE(target.Open(50, 50));
    m_panel.AddTitleButton(77, m_normal, nullptr, &target);
    Click(140, 15);
    EXPECT_EQ(target.Received(1596).size(), 1u);
    EXPECT_TRUE(m_parent.Received(1596).empty());
    target.DestroyWindow();

    // A target gone by the time of the click gets nothing, and nothing breaks.
    Click(140, 15);
    EXPECT_TRUE(m_parent.Received(1596).empty());
}

TEST_F(RoundCornerPanel, NoMessageWithoutIdentifierOrOutsideAButton)
{
    // A button with id 0 sends nothing.
    m_panel.AddTitleButton(0, m_normal, nullptr, nullptr);
    Click(140, 15);
    Click(40, 15);
    EXPECT_TRUE(m_parent.Received(1596).empty());
}

TEST_F(RoundCornerPanel, PressAndReleaseMustMeetOnTheSameButton)
{
    m_panel.AddTitleButton(501, m_normal, nullptr, nullptr);
    m_panel.AddTitleButton(502, m_narrow, nullptr, nullptr);
    // Pressed over the first button and released over the second, so it is not a click.
    Press(140, 15);
    MoveTo(128, 15);
    Release(128, 15);
    EXPECT_TRUE(m_parent.Received(1596).empty());
}
}

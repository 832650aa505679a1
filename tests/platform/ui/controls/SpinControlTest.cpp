// The up-down control: clicks and held arrows step the position (the parent
// may refuse or change each step), the buddy shows it and steps it with the
// arrow keys.
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/Gfx.h"
#include "tests/platform/ui/controls/ControlTestSupport.h"

namespace sim = vx::ui::sim;

namespace
{
// The fixture has a 100-by-22-pixel edit as buddy and a 16-by-22-pixel up-down control, both
// children of the notify frame.
class SpinControlTest : public uitest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_frame.CreateTop());
        ASSERT_TRUE(m_buddy.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{20, 20, 120, 42}, &m_frame, 100));
        // By default the buddy shows the position as an integer, the control sits at the buddy's
        // right end, and the arrow keys step it.
        Make(UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS);
    }
    void Make(DWORD style)
    {
        // The old control is destroyed first because each new one reuses id 101.
        if (m_spin.GetSafeHwnd() != nullptr)
            m_spin.DestroyWindow();
        ASSERT_TRUE(m_spin.Create(WS_CHILD | WS_VISIBLE | style, RECT{0, 0, 16, 22}, &m_frame, 101));
        m_spin.SetBuddy(&m_buddy);
        m_spin.SetRange(0, 100);
        // SetPos comes after SetBuddy, so the new buddy gets the text "5".
        m_spin.SetPos(5);
        vx::ui::PaintAll();
    }
    std::string BuddyText() const
    {
        CString text;
        m_buddy.GetWindowText(text);
        return text.GetString();
    }
    // The control is 22 pixels high: y 4 lies in the upper (up) arrow and y 17 in the lower (down)
    // arrow.
    POINT UpArrow() const { return POINT{8, 4}; }
    POINT DownArrow() const { return POINT{8, 17}; }

    controltest::NotifyFrame m_frame;
    CEdit m_buddy;
    CSpinButtonCtrl m_spin;
};

TEST_F(SpinControlTest, SitsInsideTheBuddysRightEndAndShowsThePosition)
{
    CRect buddy;
    m_buddy.GetWindowRect(&buddy);
    CRect spin;
    m_spin.GetWindowRect(&spin);
    // With UDS_ALIGNRIGHT the buddy gives up the control's width, so together they still span 100
    // pixels.
    EXPECT_EQ(buddy.Width(), 100 - spin.Width());
    EXPECT_EQ(spin.left, buddy.right);
    EXPECT_EQ(spin.top, buddy.top);
    EXPECT_EQ(spin.Height(), buddy.Height());
    EXPECT_EQ(BuddyText(), "5");
}

TEST_F(SpinControlTest, AHeldArrowRepeatsAfterTheFirstDelay)
{
    sim::MouseDown(m_spin.m_hWnd, UpArrow());
    EXPECT_EQ(m_spin.GetPos32(), 6) << "the press itself steps";
    // The first repeat comes at 500 ms after the press, not before.
    sim::AdvanceClock(499);
    EXPECT_EQ(m_spin.GetPos32(), 6);
    sim::AdvanceClock(1);
    EXPECT_EQ(m_spin.GetPos32(), 7);
    // 300 ms more at 100 ms per step gives three steps, 7 to 10.
    sim::AdvanceClock(300);
    EXPECT_EQ(m_spin.GetPos32(), 10) << "then every 100 ms";
    sim::MouseUp(m_spin.m_hWnd, UpArrow());
    sim::AdvanceClock(1000);
    EXPECT_EQ(m_spin.GetPos32(), 10);
    EXPECT_EQ(BuddyText(), "10");

    // A click is one press, so it takes exactly one step down.
    sim::Click(m_spin.m_hWnd, DownArrow());
    EXPECT_EQ(m_spin.GetPos32(), 9);
}

TEST_F(SpinControlTest, ThePressedArrowSinksUntilReleased)
{
    // (1, 1) lies in the up arrow and (1, 12) in the down arrow; both are sampled before any
    // press.
    const COLORREF lit = vx::ui::ClientPixel(m_spin.m_hWnd, 1, 1);
    const COLORREF otherLit = vx::ui::ClientPixel(m_spin.m_hWnd, 1, 12);
    sim::MouseDown(m_spin.m_hWnd, UpArrow());
    vx::ui::PaintAll();
    EXPECT_NE(vx::ui::ClientPixel(m_spin.m_hWnd, 1, 1), lit);
    EXPECT_EQ(vx::ui::ClientPixel(m_spin.m_hWnd, 1, 12), otherLit) << "the other arrow stays raised";
    // Dragged off the arrow it rises; back on it, it sinks again.
    sim::MouseMove(m_spin.m_hWnd, POINT{40, 4});
    vx::ui::PaintAll();
    EXPECT_EQ(vx::ui::ClientPixel(m_spin.m_hWnd, 1, 1), lit);
    sim::MouseMove(m_spin.m_hWnd, UpArrow());
    vx::ui::PaintAll();
    EXPECT_NE(vx::ui::ClientPixel(m_spin.m_hWnd, 1, 1), lit);
    sim::MouseUp(m_spin.m_hWnd, UpArrow());
    vx::ui::PaintAll();
    EXPECT_EQ(vx::ui::ClientPixel(m_spin.m_hWnd, 1, 1), lit);
}

struct DeltaCase
{
    const char* name;
    bool refuse;
    // With 0, the delta in the notification stays as the control sent it.
    int newDelta;      // 0: leave the delta alone
    int expected;      // position after one click up from 5
};

TEST_F(SpinControlTest, TheParentDecidesEachStepInDeltaPos)
{
    const DeltaCase cases[] = {
        {"refused", true, 0, 5},
        {"accepted", false, 0, 6},
        {"delta changed", false, 10, 15},
        {"changed beyond the range", false, 500, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_spin.SetPos(5);
        int seenPos = -1;
        int seenDelta = 0;
        // The lambda captures c by reference and is reassigned on each pass, so it always answers
        // for the current case; a non-zero result refuses the step.
        m_frame.onNotify = [&](NMHDR* header, LRESULT& result) {
            if (header->code != UDN_DELTAPOS)
                return false;
            auto* change = reinterpret_cast<NMUPDOWN*>(header);
            seenPos = change->iPos;
            seenDelta = change->iDelta;
            if (c.newDelta != 0)
                change->iDelta = c.newDelta;
            result = c.refuse ? 1 : 0;
            return true;
        };
        sim::Click(m_spin.m_hWnd, UpArrow());
        // The parent sees the position before the step and the control's own delta of 1, whatever
        // it writes back.
        EXPECT_EQ(seenPos, 5);
        EXPECT_EQ(seenDelta, 1);
        EXPECT_EQ(m_spin.GetPos32(), c.expected);
        EXPECT_EQ(BuddyText(), std::to_string(c.expected));
    }
}

TEST_F(SpinControlTest, HeldRepeatsHonourRefusals)
{
    // The parent lets the position climb to 7 and no further.
    m_frame.onNotify = [](NMHDR* header, LRESULT& result) {
        if (header->code != UDN_DELTAPOS)
            return false;
        auto* change = reinterpret_cast<NMUPDOWN*>(header);
        // Refuses any step that would land above 7: from 5, the steps to 6 and 7 pass and every
        // later one is refused.
        result = change->iPos + change->iDelta > 7 ? 1 : 0;
        return true;
    };
    sim::MouseDown(m_spin.m_hWnd, UpArrow());
    sim::AdvanceClock(1000);
    sim::MouseUp(m_spin.m_hWnd, UpArrow());
    EXPECT_EQ(m_spin.GetPos32(), 7);
    // Over 1000 ms the press and the repeats kept notifying even after refusals began.
    EXPECT_GT(m_frame.Count(UDN_DELTAPOS), 5u) << "it kept asking";
}

TEST_F(SpinControlTest, ArrowKeysInTheBuddyStepFromWhatWasTyped)
{
    m_buddy.SetFocus();
    sim::KeyPress(VK_UP);
    EXPECT_EQ(m_spin.GetPos32(), 6);
    EXPECT_EQ(BuddyText(), "6");
    sim::KeyPress(VK_DOWN);
    sim::KeyPress(VK_DOWN);
    EXPECT_EQ(BuddyText(), "4");

    m_buddy.SetSel(0, -1);
    sim::TypeText("42");
    // The typed "42" replaced the selection, and the step starts from that text, giving 43 rather
    // than 5.
    sim::KeyPress(VK_UP);
    EXPECT_EQ(BuddyText(), "43");
    EXPECT_EQ(m_spin.GetPos32(), 43);

    // Without UDS_ARROWKEYS the keys stay the buddy's.
    Make(UDS_SETBUDDYINT | UDS_ALIGNRIGHT);
    m_buddy.SetFocus();
    sim::KeyPress(VK_UP);
    EXPECT_EQ(m_spin.GetPos32(), 5);
}

TEST_F(SpinControlTest, LargeNumbersGetThousandsSeparatorsUnlessSwitchedOff)
{
    struct Case
    {
        DWORD style;
        int position;
        int base;
        const char* shown;
    };
    const Case cases[] = {
        {UDS_SETBUDDYINT, 12345, 10, "12.345"},
        {UDS_SETBUDDYINT, -1234567, 10, "-1.234.567"},
        {UDS_SETBUDDYINT, 999, 10, "999"},
        {UDS_SETBUDDYINT | UDS_NOTHOUSANDS, 12345, 10, "12345"},
        {UDS_SETBUDDYINT, 255, 16, "0x00FF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Make(c.style);
        // The range is widened so that -1,234,567 is not clamped.
        m_spin.SetRange32(-2000000, 2000000);
        // In base 16 the expected text is "0x00FF" for 255, as the last case shows.
        m_spin.SetBase(c.base);
        m_spin.SetPos32(c.position);
        EXPECT_EQ(BuddyText(), c.shown);
        // The position must survive the separators and the hex form in the buddy's text.
        EXPECT_EQ(m_spin.GetPos32(), c.position) << "read back from the buddy";
    }
}
}

// The tool tip: shown after the initial delay for the tool under the mouse,
// hidden on leaving, on a click and after the autopop delay; callback texts
// come from the tool's owner.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/gfx/Gfx.h"
#include "tests/platform/ui/controls/ControlTestSupport.h"

namespace sim = vx::ui::sim;

namespace
{
// The frame holds two children: m_tool, id 100, registered with the text "Speichern", and m_other,
// id 101, to the right and with no tool.
class ToolTipTest : public uitest::UiTest
{
public:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_frame.CreateTop());
        m_tool = MakeChild(m_frame.m_hWnd, 100, RECT{20, 20, 120, 50});
        m_other = MakeChild(m_frame.m_hWnd, 101, RECT{200, 20, 300, 50});
        ASSERT_TRUE(m_tip.Create(&m_frame));
        ASSERT_TRUE(m_tip.AddTool(CWnd::FromHandle(m_tool), "Speichern"));
    }
    // The mouse moves there, and the owner relays the message as it would
    // from PreTranslateMessage.
    void Hover(HWND window, POINT client, UINT message = WM_MOUSEMOVE)
    {
        // Only a move shifts the simulated pointer; other messages are just relayed at the given
        // point.
        if (message == WM_MOUSEMOVE)
            sim::MouseMove(window, client);
        MSG msg{};
        msg.hwnd = window;
        msg.message = message;
        // The client point is packed into lParam as in a real mouse message.
        msg.lParam = MAKELPARAM(client.x, client.y);
        m_tip.RelayEvent(&msg);
    }
    bool Shown() const { return m_tip.IsWindowVisible() != FALSE; }

    controltest::NotifyFrame m_frame;
    HWND m_tool = nullptr;
    HWND m_other = nullptr;
    CToolTipCtrl m_tip;
};

TEST_F(ToolTipTest, ShowsAfterTheInitialDelayBelowTheCursor)
{
    struct Case
    {
        int initial;   // 0: the default
        unsigned wait;
    };
    // The default initial delay is 500 ms; passing -1 restores it, and an explicit 120 is used as
    // given.
    for (const Case c : {Case{0, 500}, Case{120, 120}}) {
        SCOPED_TRACE(c.wait);
        m_tip.SetDelayTime(TTDT_INITIAL, c.initial == 0 ? -1 : c.initial);
        EXPECT_EQ(m_tip.GetDelayTime(TTDT_INITIAL), static_cast<int>(c.wait));
        Hover(m_tool, POINT{50, 10});
        // One millisecond short of the delay the tip is hidden; the move inside the tool must not
        // restart the timer, or the last millisecond would not show it.
        sim::AdvanceClock(c.wait - 1);
        EXPECT_FALSE(Shown());
        Hover(m_tool, POINT{52, 11});   // moving inside the tool does not restart it
        sim::AdvanceClock(1);
        ASSERT_TRUE(Shown());

        POINT cursor{50, 10};
        ClientToScreen(m_tool, &cursor);
        CRect tip;
        m_tip.GetWindowRect(&tip);
        // The tip appears below the cursor, less than 40 pixels down, with its left edge within 2
        // pixels of the cursor.
        EXPECT_GE(tip.top, cursor.y);
        EXPECT_LT(tip.top, cursor.y + 40);
        EXPECT_NEAR(tip.left, cursor.x, 2);
        EXPECT_GT(tip.Width(), 30) << "fits \"Speichern\"";
        EXPECT_LT(tip.Width(), 120);
        EXPECT_LT(tip.Height(), 30);
        // Leaving the tool hides the tip, so the next case starts fresh and TTN_SHOW is counted
        // once per case.
        Hover(m_frame.m_hWnd, POINT{5, 5});
    }
    EXPECT_EQ(m_frame.Count(TTN_SHOW), 2u);
}

TEST_F(ToolTipTest, IsDrawnInTheInfoColoursWithAFrame)
{
    Hover(m_tool, POINT{50, 10});
    sim::AdvanceClock(500);
    vx::ui::PaintAll();
    CRect client;
    m_tip.GetClientRect(&client);
    // The left edge is in the frame colour and the inside near the top right in the info
    // background; text pixels are the inner ones that differ from it.
    EXPECT_EQ(vx::ui::ClientPixel(m_tip.m_hWnd, 0, client.Height() / 2), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(vx::ui::ClientPixel(m_tip.m_hWnd, client.Width() - 2, 1), GetSysColor(COLOR_INFOBK));
    int textPixels = 0;
    for (int x = 1; x < client.Width() - 1; ++x)
        for (int y = 1; y < client.Height() - 1; ++y)
            textPixels += vx::ui::ClientPixel(m_tip.m_hWnd, x, y) != GetSysColor(COLOR_INFOBK) ? 1 : 0;
    EXPECT_GT(textPixels, 20);
}

TEST_F(ToolTipTest, GoesAwayOnLeavingAClickOrTheAutopopDelay)
{
    struct Case
    {
        const char* name;
        void (*hide)(ToolTipTest&);
    };
    // Each case hides the tip in its own way and must send one TTN_POP: a relayed move off the
    // tool, a move onto m_other that is never relayed and is noticed within 100 ms, a relayed
    // click, the 5000 ms autopop, or Pop.
    const Case cases[] = {
        {"relayed move off the tool", [](ToolTipTest& t) { t.Hover(t.m_frame.m_hWnd, POINT{5, 5}); }},
        {"pointer left unseen", [](ToolTipTest& t) { sim::MouseMove(t.m_other, POINT{5, 5}); sim::AdvanceClock(100); }},
        {"button press", [](ToolTipTest& t) { t.Hover(t.m_tool, POINT{50, 10}, WM_LBUTTONDOWN); }},
        {"autopop", [](ToolTipTest& t) { sim::AdvanceClock(4999); EXPECT_TRUE(t.Shown()); sim::AdvanceClock(1); }},
        {"TTM_POP", [](ToolTipTest& t) { t.m_tip.Pop(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded codes are cleared so Count sees only this case, and the pointer first goes
        // to the frame so the tool is entered anew.
        m_frame.codes.clear();
        Hover(m_frame.m_hWnd, POINT{5, 5});
        Hover(m_tool, POINT{50, 10});
        sim::AdvanceClock(500);
        ASSERT_TRUE(Shown());
        c.hide(*this);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(m_frame.Count(TTN_POP), 1u);
    }
}

TEST_F(ToolTipTest, StaysDownAfterAClickOrAutopopUntilThePointerComesAgain)
{
    Hover(m_tool, POINT{50, 10});
    sim::AdvanceClock(500);
    // After a click the tip stays down through further moves inside the tool, even after 2000 ms.
    Hover(m_tool, POINT{50, 10}, WM_LBUTTONDOWN);
    Hover(m_tool, POINT{51, 10});
    sim::AdvanceClock(2000);
    EXPECT_FALSE(Shown());

    // Leaving and entering again rearms it; after the autopop a move inside the tool does not
    // bring it back.
    Hover(m_frame.m_hWnd, POINT{5, 5});
    Hover(m_tool, POINT{50, 10});
    sim::AdvanceClock(500);
    EXPECT_TRUE(Shown());
    sim::AdvanceClock(5000);
    Hover(m_tool, POINT{52, 10});
    sim::AdvanceClock(1000);
    EXPECT_FALSE(Shown());
}

TEST_F(ToolTipTest, InactiveNeverShows)
{
    // While inactive the tip is never shown and no TTN_SHOW goes out; deactivating a shown tip
    // hides it at once.
    m_tip.Activate(FALSE);
    Hover(m_tool, POINT{50, 10});
    sim::AdvanceClock(2000);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(m_frame.Count(TTN_SHOW), 0u);

    m_tip.Activate(TRUE);
    Hover(m_frame.m_hWnd, POINT{5, 5});
    Hover(m_tool, POINT{50, 10});
    sim::AdvanceClock(500);
    EXPECT_TRUE(Shown());
    m_tip.Activate(FALSE);
    EXPECT_FALSE(Shown());
}

TEST_F(ToolTipTest, CallbackTextIsAskedOfTheOwnerWhenTheTipComes)
{
    m_tip.DelTool(CWnd::FromHandle(m_tool));
    // Added without text, the tool gets its text from the owner.
    ASSERT_TRUE(m_tip.AddTool(CWnd::FromHandle(m_tool)));   // callback text by default
    int asked = 0;
    // Other notifications return false and go on as usual; TTN_NEEDTEXT gets a short text the
    // first time and a much longer one after that; idFrom is the tool's window handle.
    m_frame.onNotify = [&](NMHDR* header, LRESULT&) {
        if (header->code != TTN_NEEDTEXT)
            return false;
        ++asked;
        EXPECT_EQ(header->idFrom, reinterpret_cast<UINT_PTR>(m_tool));
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
        std::strcpy(info->szText, asked == 1 ? "Kurz" : "Ein deutlich l\xE4ngerer Hinweistext");
        return true;
    };
    Hover(m_tool, POINT{50, 10});
    // The owner is not asked until the tip actually comes at 500 ms.
    sim::AdvanceClock(499);
    EXPECT_EQ(asked, 0);
    sim::AdvanceClock(1);
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(Shown());
    CRect shortTip;
    m_tip.GetWindowRect(&shortTip);

    // Update asks the owner again and resizes the tip to the longer text.
    m_tip.Update();
    EXPECT_EQ(asked, 2);
    CRect longTip;
    m_tip.GetWindowRect(&longTip);
    EXPECT_GT(longTip.Width(), shortTip.Width() + 50);

    // An owner with nothing to say gets no tip.
    m_frame.onNotify = [](NMHDR*, LRESULT&) { return true; };
    Hover(m_frame.m_hWnd, POINT{5, 5});
    Hover(m_tool, POINT{50, 10});
    sim::AdvanceClock(1000);
    EXPECT_FALSE(Shown());
}

TEST_F(ToolTipTest, ALongTextWrapsAtTheMaximumWidth)
{
    m_tip.UpdateTipText("Geben Sie hier Ihren Suchtext ein. Genauere Informationen finden Sie in der Onlinehilfe.",
                        CWnd::FromHandle(m_tool));
    Hover(m_tool, POINT{50, 10});
    sim::AdvanceClock(500);
    CRect oneLine;
    m_tip.GetWindowRect(&oneLine);
    // Limiting the width to 150 and updating makes the text wrap onto at least two lines.
    m_tip.SetMaxTipWidth(150);
    m_tip.Update();
    CRect wrapped;
    m_tip.GetWindowRect(&wrapped);
    EXPECT_LE(wrapped.Width(), 150);
    EXPECT_GT(wrapped.Height(), 2 * oneLine.Height() - 10);
    EXPECT_GT(oneLine.Width(), 300);
}

TEST_F(ToolTipTest, ASubclassingToolNeedsNoRelaying)
{
    TOOLINFOA info{};
    info.cbSize = sizeof info;
    // TTF_SUBCLASS makes the tip watch m_other's own mouse messages, so no RelayEvent is needed;
    // the tool is id 7 covering only the given rect.
    info.uFlags = TTF_SUBCLASS;
    info.hwnd = m_other;
    info.uId = 7;
    info.rect = RECT{0, 0, 50, 30};   // the left half only
    info.lpszText = const_cast<LPSTR>("Links");
    ASSERT_TRUE(m_tip.SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
    // (75, 10) lies in the right half, outside the tool's rect.
    sim::MouseMove(m_other, POINT{75, 10});
    sim::AdvanceClock(1000);
    EXPECT_FALSE(Shown());
    sim::MouseMove(m_other, POINT{25, 10});
    sim::AdvanceClock(500);
    EXPECT_TRUE(Shown());
    CString text;
    m_tip.GetText(text, CWnd::FromHandle(m_other), 7);
    EXPECT_STREQ(text.GetString(), "Links");

    // Once the tool is gone its window is left as it was.
    const LONG_PTR procWithTip = GetWindowLongPtrA(m_other, GWLP_WNDPROC);
    m_tip.SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_FALSE(Shown());
    // Removing the tool takes the tip's window procedure off m_other, and mouse moves still reach
    // the window.
    EXPECT_NE(GetWindowLongPtrA(m_other, GWLP_WNDPROC), procWithTip);
    uitest::ClearJournal();
    sim::MouseMove(m_other, POINT{20, 10});
    EXPECT_FALSE(uitest::Messages({WM_MOUSEMOVE}, m_other).empty());
}
}

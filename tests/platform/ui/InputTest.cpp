/*
 * Drives simulated focus, capture, mouse, keyboard, wheel and non-client input through the
 * vx::ui::sim helpers, then checks the window messages that the recorder windows log in the
 * journal. Each test builds windows with the UiTest fixture and usually clears the journal once
 * setup is done. It then triggers one input action and reads the journal, either directly or
 * through Messages, which keeps only the listed message kinds in arrival order. Several tests call
 * RunUntilIdle first, so pending creation and paint traffic is handled before the journal is
 * cleared.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/UiTestSupport.h"

using uitest::Journal;
using uitest::Messages;
namespace sim = vx::ui::sim;

namespace
{
// Adds nothing to uitest::UiTest; it only gives these tests their own fixture name.
class InputTest : public uitest::UiTest
{
};

TEST_F(InputTest, FocusChangeTellsBothWindowsAboutTheOther)
{
    HWND top = MakeTopLevel();
    HWND first = MakeChild(top, 1, RECT{0, 0, 50, 20});
    HWND second = MakeChild(top, 2, RECT{0, 30, 50, 50});
    // Focus is placed on the first child before clearing, so the journal afterwards holds only the
    // switch between the two children.
    SetFocus(first);
    uitest::ClearJournal();
    EXPECT_EQ(SetFocus(second), first);
    // Exactly two entries are expected, so the top-level window gets nothing. Each focus message
    // names the other window in wParam: the new focus for the loser, the old focus for the winner.
    ASSERT_EQ(Journal().size(), 2u);
    EXPECT_EQ(Journal()[0].hWnd, first);
    EXPECT_EQ(Journal()[0].message, static_cast<UINT>(WM_KILLFOCUS));
    EXPECT_EQ(reinterpret_cast<HWND>(Journal()[0].wParam), second);
    EXPECT_EQ(Journal()[1].hWnd, second);
    EXPECT_EQ(Journal()[1].message, static_cast<UINT>(WM_SETFOCUS));
    EXPECT_EQ(reinterpret_cast<HWND>(Journal()[1].wParam), first);
    EXPECT_EQ(GetFocus(), second);
}

TEST_F(InputTest, FocusIntoAnotherTopLevelWindowActivatesItFirst)
{
    HWND one = MakeTopLevel(WS_OVERLAPPED | WS_VISIBLE, "one");
    HWND two = MakeTopLevel(WS_OVERLAPPED | WS_VISIBLE, "two");
    HWND inOne = MakeChild(one, 1, RECT{0, 0, 10, 10});
    // The window created last is the active one, so focusing a child of the first must activate
    // that top-level window first.
    EXPECT_EQ(GetActiveWindow(), two);
    uitest::ClearJournal();
    SetFocus(inOne);
    // No window filter is given here, so the activation and focus messages of both windows are
    // collected together in journal order.
    const auto order = Messages({WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS});
    // The old window keeps the focus until the new one's activation takes it.
    EXPECT_EQ(order, (std::vector<UINT>{WM_ACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_SETFOCUS, WM_KILLFOCUS, WM_SETFOCUS}));
    EXPECT_EQ(GetActiveWindow(), one);
    EXPECT_EQ(GetFocus(), inOne);
}

TEST_F(InputTest, CaptureChangesAreAnnouncedToTheLoser)
{
    HWND top = MakeTopLevel();
    HWND first = MakeChild(top, 1, RECT{0, 0, 50, 20});
    HWND second = MakeChild(top, 2, RECT{0, 30, 50, 50});
    SetCapture(first);
    uitest::ClearJournal();
    // SetCapture returns the previous capture window. The loser gets WM_CAPTURECHANGED with the
    // new owner's handle in lParam, which the next check reads from the last journal entry.
    EXPECT_EQ(SetCapture(second), first);
    EXPECT_EQ(Messages({WM_CAPTURECHANGED}, first).size(), 1u);
    EXPECT_EQ(Journal().back().lParam, reinterpret_cast<LPARAM>(second));
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Messages({WM_CAPTURECHANGED}, second).size(), 1u);
    // On release there is no new owner, so lParam is zero.
    EXPECT_EQ(Journal().back().lParam, 0);
}

TEST_F(InputTest, CaptureTakesTheMouseOutsideTheWindow)
{
    HWND top = MakeTopLevel();
    HWND left = MakeChild(top, 1, RECT{0, 0, 100, 100});
    HWND right = MakeChild(top, 2, RECT{200, 0, 300, 100});
    // Settles the creation traffic before capture is set, so none of it lands after the journal is
    // cleared.
    sim::RunUntilIdle();
    SetCapture(left);
    uitest::ClearJournal();
    // The pointer is over the right child, yet with capture the move goes to the left child only.
    sim::MouseMove(right, POINT{10, 10});
    ASSERT_FALSE(Messages({WM_MOUSEMOVE}, left).empty());
    EXPECT_TRUE(Messages({WM_MOUSEMOVE}, right).empty());
    // Client coordinates of the capturing window, outside its area.
    const auto& move = Journal().back();
    // Worked case: point (10,10) in the right child, whose client starts at x 200 in the parent,
    // is (210,10) in the parent. The left child starts at (0,0), so the captured move carries x
    // 210, beyond its 100-pixel width.
    EXPECT_EQ(GET_X_LPARAM(move.lParam), 210);
    EXPECT_EQ(GET_Y_LPARAM(move.lParam), 10);
}

TEST_F(InputTest, ClickInAnInactiveWindowActivatesThenSetsCursorThenPresses)
{
    HWND one = MakeTopLevel(WS_OVERLAPPED | WS_VISIBLE, "one");
    SetWindowPos(one, nullptr, 0, 0, 300, 200, SWP_NOZORDER);
    HWND two = MakeTopLevel(WS_OVERLAPPED | WS_VISIBLE, "two");
    // The two top-level windows are placed side by side, at x 0 and x 500 and each 300 wide, so a
    // click on one cannot land on the other.
    SetWindowPos(two, nullptr, 500, 0, 300, 200, SWP_NOZORDER);
    HWND target = MakeChild(one, 1, RECT{10, 10, 110, 60});
    sim::RunUntilIdle();
    EXPECT_EQ(GetActiveWindow(), two);
    uitest::ClearJournal();
    sim::Click(target, POINT{5, 5});
    // The press: activation first, then the cursor, then the button.
    auto position = [&](HWND hWnd, UINT message, std::size_t from = 0) {
        for (std::size_t i = from; i < Journal().size(); ++i) {
            if (Journal()[i].hWnd == hWnd && Journal()[i].message == message)
                return i;
        }
        return Journal().size();
    };
    // position returns the index of the first matching entry at or after from, or the journal size
    // when none matches. Each search starts where the previous match was found, so the lookups
    // follow the required sequence.
    const std::size_t mouseActivate = position(target, WM_MOUSEACTIVATE);
    const std::size_t activate = position(one, WM_ACTIVATE, mouseActivate);
    const std::size_t cursor = position(target, WM_SETCURSOR, activate);
    // The button-down is searched from the start. The comparisons below require it to come after
    // the cursor message, and press < size proves it was found at all.
    const std::size_t press = position(target, WM_LBUTTONDOWN);
    EXPECT_LT(mouseActivate, activate);
    EXPECT_LT(activate, cursor);
    EXPECT_LT(cursor, press);
    EXPECT_LT(press, Journal().size());
    EXPECT_EQ(GetActiveWindow(), one);
}

TEST_F(InputTest, DoubleClicksOnlyForClassesThatAskForThem)
{
    HWND top = MakeTopLevel();
    HWND recorder = MakeChild(top, 1, RECT{0, 0, 100, 100});
    HWND plain = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 150, 0, 100, 100, top, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    sim::RunUntilIdle();
    uitest::ClearJournal();
    // The recorder class gets WM_LBUTTONDBLCLK for the second press of a double click.
    sim::DoubleClick(recorder, POINT{10, 10});
    EXPECT_EQ(Messages({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}, recorder),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
    // Two presses too far apart in time are two single clicks.
    uitest::ClearJournal();
    sim::Click(recorder, POINT{10, 10});
    // The 600 ms between the clicks is expected to exceed the double-click interval, so both
    // presses come as WM_LBUTTONDOWN.
    sim::AdvanceClock(600);
    sim::Click(recorder, POINT{10, 10});
    EXPECT_EQ(Messages({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}, recorder),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
}

TEST_F(InputTest, TypedTextGivesKeysAndCharactersWithShiftForCapitals)
{
    HWND top = MakeTopLevel();
    HWND child = MakeChild(top, 1, RECT{0, 0, 100, 100});
    SetFocus(child);
    uitest::ClearJournal();
    // Bytes above 0x7F are expected to reach WM_CHAR unchanged as their byte values, next to the
    // plain letters and punctuation.
    sim::TypeText("Ab!\xE4\x80");
    std::vector<WPARAM> characters;
    for (const auto& entry : Journal()) {
        if (entry.hWnd == child && entry.message == WM_CHAR)
            characters.push_back(entry.wParam);
    }
    EXPECT_EQ(characters, (std::vector<WPARAM>{'A', 'b', '!', 0xE4, 0x80}));
    // The key-down of "A" came with Shift down and the repeat and scan bits.
    for (const auto& entry : Journal()) {
        if (entry.message == WM_KEYDOWN && entry.wParam == 'A') {
            // Key-message lParam layout: bits 0 to 15 hold the repeat count (1) and bits 16 to 23
            // the scan code (expected 0x1E). Bit 31 is the transition state, clear on key-down and
            // set on key-up.
            EXPECT_EQ(entry.lParam & 0xFFFF, 1);
            EXPECT_EQ((entry.lParam >> 16) & 0xFF, 0x1E);
            EXPECT_EQ(entry.lParam & (LPARAM{1} << 31), 0);
        }
        if (entry.message == WM_KEYUP && entry.wParam == 'A') {
            EXPECT_NE(entry.lParam & (LPARAM{1} << 31), 0);
        }
    }
    // GetKeyState is negative while a key is down, so a non-negative result means Shift was
    // released after the capital.
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);   // released again

    // Shift goes down around the capital only.
    uitest::ClearJournal();
    sim::TypeText("Ab");
    // Only the child's key messages are collected. The expected list shows Shift wrapping 'A' but
    // not 'b', and the lowercase letter goes out as virtual key 'B'.
    std::vector<std::pair<UINT, WPARAM>> keys;
    for (const auto& entry : Journal()) {
        if (entry.hWnd == child && (entry.message == WM_KEYDOWN || entry.message == WM_KEYUP))
            keys.emplace_back(entry.message, entry.wParam);
    }
    EXPECT_EQ(keys, (std::vector<std::pair<UINT, WPARAM>>{{WM_KEYDOWN, VK_SHIFT},
                                                          {WM_KEYDOWN, 'A'},
                                                          {WM_KEYUP, 'A'},
                                                          {WM_KEYUP, VK_SHIFT},
                                                          {WM_KEYDOWN, 'B'},
                                                          {WM_KEYUP, 'B'}}));
}

LRESULT ShiftProbeProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // On a Tab key-down, records a WM_USER entry whose wParam is 1 when GetKeyState reports Shift
    // down at that moment and 0 otherwise. Every message then goes on to DefWindowProcA.
    if (message == WM_KEYDOWN && wParam == VK_TAB)
        uitest::Journal().push_back(uitest::Recorded{hWnd, WM_USER, static_cast<WPARAM>(GetKeyState(VK_SHIFT) < 0), 0});
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

TEST_F(InputTest, KeyStateIsThatOfTheMessageBeingHandled)
{
    WNDCLASSA wndClass{};
    wndClass.lpfnWndProc = ShiftProbeProc;
    wndClass.lpszClassName = "UiTestShiftProbe";
    // A class of its own is needed so the probe procedure sees the key messages. It is destroyed
    // and unregistered at the end so the name can be registered again.
    RegisterClassA(&wndClass);
    HWND top = MakeTopLevel();
    HWND probe = CreateWindowExA(0, "UiTestShiftProbe", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top, nullptr, nullptr, nullptr);
    SetFocus(probe);
    uitest::ClearJournal();
    sim::KeyPress(VK_TAB, sim::Shift);
    sim::KeyPress(VK_TAB);
    std::vector<WPARAM> shiftSeen;
    for (const auto& entry : Journal()) {
        if (entry.hWnd == probe && entry.message == WM_USER)
            shiftSeen.push_back(entry.wParam);
    }
    // The result 1 then 0 shows that the Shift state seen inside the handler belongs to the Tab
    // press being handled, not to the previous one.
    EXPECT_EQ(shiftSeen, (std::vector<WPARAM>{1, 0}));
    DestroyWindow(top);
    UnregisterClassA("UiTestShiftProbe", nullptr);
}

TEST_F(InputTest, AltKeysAreSystemKeys)
{
    HWND top = MakeTopLevel();
    HWND child = MakeChild(top, 1, RECT{0, 0, 100, 100});
    SetFocus(child);
    uitest::ClearJournal();
    sim::KeyPress('X', sim::Alt);
    // Alt and X each produce WM_SYSKEYDOWN, and the character comes as WM_SYSCHAR; no plain
    // WM_KEYDOWN or WM_CHAR is expected.
    EXPECT_EQ(Messages({WM_SYSKEYDOWN, WM_SYSCHAR, WM_KEYDOWN, WM_CHAR}, child),
              (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYDOWN, WM_SYSCHAR}));
}

TEST_F(InputTest, MouseLeaveComesWhenTheMouseLeavesATrackedWindow)
{
    HWND top = MakeTopLevel();
    HWND left = MakeChild(top, 1, RECT{0, 0, 100, 100});
    HWND right = MakeChild(top, 2, RECT{150, 0, 250, 100});
    // The pointer must already be inside the left child when tracking starts.
    sim::MouseMove(left, POINT{50, 50});
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, left, 0};
    ASSERT_TRUE(TrackMouseEvent(&track));
    uitest::ClearJournal();
    sim::MouseMove(left, POINT{60, 50});
    EXPECT_TRUE(Messages({WM_MOUSELEAVE}, left).empty());
    // Leaving for the right child ends the tracking with one WM_MOUSELEAVE.
    sim::MouseMove(right, POINT{10, 10});
    EXPECT_EQ(Messages({WM_MOUSELEAVE}, left).size(), 1u);
    // Tracking ends with the leave.
    sim::MouseMove(left, POINT{10, 10});
    sim::MouseMove(right, POINT{10, 10});
    // The journal is not cleared, so the count staying at 1 shows that re-entering and leaving
    // sent nothing new without a fresh TrackMouseEvent call.
    EXPECT_EQ(Messages({WM_MOUSELEAVE}, left).size(), 1u);
}

TEST_F(InputTest, HoverComesAfterTheMouseRestsLongEnough)
{
    HWND top = MakeTopLevel();
    HWND child = MakeChild(top, 1, RECT{0, 0, 100, 100});
    sim::MouseMove(child, POINT{20, 30});
    TRACKMOUSEEVENT track{sizeof track, TME_HOVER, child, 200};
    TrackMouseEvent(&track);
    uitest::ClearJournal();
    // With a hover time of 200 ms, nothing comes at 150 ms. At 210 ms one WM_MOUSEHOVER arrives,
    // whose lParam holds the client position where the pointer rests, (20,30).
    sim::AdvanceClock(150);
    EXPECT_TRUE(Messages({WM_MOUSEHOVER}, child).empty());
    sim::AdvanceClock(60);
    ASSERT_EQ(Messages({WM_MOUSEHOVER}, child).size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(Journal().back().lParam), 20);
    EXPECT_EQ(GET_Y_LPARAM(Journal().back().lParam), 30);
}

TEST_F(InputTest, TheWheelGoesToTheFocusAndUpToItsParent)
{
    HWND top = MakeTopLevel();
    HWND child = MakeChild(top, 1, RECT{0, 0, 100, 100});
    HWND other = MakeChild(top, 2, RECT{150, 0, 250, 100});
    SetFocus(child);
    uitest::ClearJournal();
    // The wheel is turned over the other child, but the message goes to the focus window and is
    // expected once more at its parent, never at the window under the pointer.
    sim::Wheel(other, POINT{5, 5}, -WHEEL_DELTA);
    ASSERT_EQ(Messages({WM_MOUSEWHEEL}, child).size(), 1u);
    EXPECT_EQ(Messages({WM_MOUSEWHEEL}, top).size(), 1u);
    EXPECT_TRUE(Messages({WM_MOUSEWHEEL}, other).empty());
    for (const auto& entry : Journal()) {
        if (entry.message == WM_MOUSEWHEEL && entry.hWnd == child) {
            // The signed delta in the high word of wParam keeps its sign.
            EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(entry.wParam), -WHEEL_DELTA);
        }
    }
}

TEST_F(InputTest, ClicksOnADisabledWindowAreRefused)
{
    HWND top = MakeTopLevel();
    HWND child = MakeChild(top, 1, RECT{0, 0, 100, 100});
    // Disabling the top-level window is enough to refuse clicks on its enabled child.
    EnableWindow(top, FALSE);
    vx::ScopedMessageBoxRecorder recorder;
    uitest::ClearJournal();
    sim::Click(child, POINT{5, 5});
    EXPECT_TRUE(Messages({WM_LBUTTONDOWN}).empty());
    // The refused click is expected to beep, which the recorder captures.
    EXPECT_FALSE(recorder.Beeps().empty());
}

TEST_F(InputTest, NonClientClicksCarryTheHitCode)
{
    // A popup with WS_CAPTION, so its client area starts below a caption and negative client y
    // reaches the caption.
    HWND top = CreateWindowExA(0, uitest::RecorderClass(), "framed", WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 200, 150,
                               nullptr, nullptr, nullptr, nullptr);
    sim::RunUntilIdle();
    uitest::ClearJournal();
    // The caption lies above the client area.
    sim::Click(top, POINT{50, -8});
    // The press and release in the caption come as non-client messages only, and the button-down
    // carries HTCAPTION in wParam.
    const auto order = Messages({WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_LBUTTONDOWN}, top);
    EXPECT_EQ(order, (std::vector<UINT>{WM_NCLBUTTONDOWN, WM_NCLBUTTONUP}));
    for (const auto& entry : Journal()) {
        if (entry.message == WM_NCLBUTTONDOWN) {
            EXPECT_EQ(entry.wParam, static_cast<WPARAM>(HTCAPTION));
        }
    }
}
}

namespace
{
TEST_F(InputTest, NonClientTrackingEndsWhenTheMouseEntersTheClientArea)
{
    HWND top = CreateWindowExA(0, uitest::RecorderClass(), "framed", WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 200, 150,
                               nullptr, nullptr, nullptr, nullptr);
    sim::MouseMove(top, POINT{50, -8});   // on the caption
    // TME_NONCLIENT tracks leaving the non-client area; moving within the caption keeps the
    // tracking alive.
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE | TME_NONCLIENT, top, 0};
    ASSERT_TRUE(TrackMouseEvent(&track));
    uitest::ClearJournal();
    sim::MouseMove(top, POINT{60, -8});
    EXPECT_TRUE(Messages({WM_NCMOUSELEAVE}, top).empty());
    sim::MouseMove(top, POINT{60, 20});   // into the client area of the same window
    // Entering the client area of the same window ends non-client tracking with WM_NCMOUSELEAVE;
    // no client WM_MOUSELEAVE is expected.
    EXPECT_EQ(Messages({WM_NCMOUSELEAVE, WM_MOUSELEAVE}, top), (std::vector<UINT>{WM_NCMOUSELEAVE}));
}
}

/*
 * Checks the simulated timers against a frozen host clock. Each test makes a recorder window,
 * drains its startup messages with RunUntilIdle and clears the journal. It then sets timers and
 * moves time on, either through AdvanceClock or straight through HostClock::Advance. The helper
 * Timers reads the WM_TIMER deliveries back from the shared journal, so a test sees only what
 * reached the window procedure; timers with their own procedure bypass it. The fixture's teardown
 * destroys leftover windows and resets the queue, so every test counts from zero.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/sys/HostClock.h"

namespace
{
class TimerTest : public uitest::UiTest
{
};

// Collects in arrival order the wParam (the timer id) of each WM_TIMER that the recorder procedure
// logged for hWnd. An empty result means no timer message reached that window.
std::vector<WPARAM> Timers(HWND hWnd)
{
    std::vector<WPARAM> ids;
    for (const auto& entry : uitest::Journal()) {
        if (entry.hWnd == hWnd && entry.message == WM_TIMER)
            ids.push_back(entry.wParam);
    }
    return ids;
}

TEST_F(TimerTest, FiresOncePerPeriodAsTheClockAdvances)
{
    HWND top = MakeTopLevel();
    vx::ui::sim::RunUntilIdle();
    uitest::ClearJournal();
    // With a window and a nonzero id, SetTimer returns that id, so 7u shows the timer was
    // accepted.
    ASSERT_EQ(SetTimer(top, 7, 100, nullptr), 7u);
    // 99 ms is one short of the 100 ms period, so nothing may fire yet; the next 1 ms completes
    // the first period.
    vx::ui::sim::AdvanceClock(99);
    EXPECT_TRUE(Timers(top).empty());
    vx::ui::sim::AdvanceClock(1);
    EXPECT_EQ(Timers(top), (std::vector<WPARAM>{7}));
    // 300 more ms complete three more periods (at 200, 300 and 400), giving 1 + 3 = 4 messages in
    // all.
    vx::ui::sim::AdvanceClock(300);
    EXPECT_EQ(Timers(top).size(), 4u);
    EXPECT_TRUE(KillTimer(top, 7));
    // After KillTimer the count stays at 4 across ten more periods. A second KillTimer on the same
    // id fails because the timer is gone.
    vx::ui::sim::AdvanceClock(1000);
    EXPECT_EQ(Timers(top).size(), 4u);
    EXPECT_FALSE(KillTimer(top, 7));
}

TEST_F(TimerTest, ManyElapsedPeriodsGiveOneMessage)
{
    HWND top = MakeTopLevel();
    vx::ui::sim::RunUntilIdle();
    uitest::ClearJournal();
    SetTimer(top, 1, 50, nullptr);
    // Moving the host clock directly skips the loop, so twenty 50 ms periods pass unseen;
    // RunUntilIdle must then deliver one WM_TIMER, not twenty.
    vx::HostClock::Advance(1000);   // the loop did not run meanwhile
    vx::ui::sim::RunUntilIdle();
    EXPECT_EQ(Timers(top).size(), 1u);
}

TEST_F(TimerTest, SettingAnExistingTimerRestartsItsPeriod)
{
    HWND top = MakeTopLevel();
    vx::ui::sim::RunUntilIdle();
    uitest::ClearJournal();
    SetTimer(top, 3, 100, nullptr);
    vx::ui::sim::AdvanceClock(80);
    // Setting id 3 again at 80 ms restarts its period, so it is next due at 180 ms, not 100. After
    // 160 ms nothing has fired, and the 20 ms more that reach 180 give exactly one message.
    SetTimer(top, 3, 100, nullptr);
    vx::ui::sim::AdvanceClock(80);
    EXPECT_TRUE(Timers(top).empty());
    vx::ui::sim::AdvanceClock(20);
    EXPECT_EQ(Timers(top).size(), 1u);
}

// Every (window, id) pair passed to RecordingTimerProc, in call order. It lives across tests, so
// the test clears it before use.
std::vector<std::pair<HWND, UINT_PTR>> g_procCalls;

void RecordingTimerProc(HWND hWnd, UINT message, UINT_PTR id, DWORD)
{
    EXPECT_EQ(message, static_cast<UINT>(WM_TIMER));
    g_procCalls.emplace_back(hWnd, id);
}

TEST_F(TimerTest, TimerProceduresAreCalledInsteadOfTheWindow)
{
    HWND top = MakeTopLevel();
    vx::ui::sim::RunUntilIdle();
    uitest::ClearJournal();
    g_procCalls.clear();
    SetTimer(top, 5, 40, RecordingTimerProc);
    // A null window makes a thread timer; the id argument 0 is not used and SetTimer picks the id,
    // which the test reads back and kills at the end.
    const UINT_PTR threadTimer = SetTimer(nullptr, 0, 60, RecordingTimerProc);
    EXPECT_NE(threadTimer, 0u);
    // At 60 ms the 40 ms window timer has fired once and the 60 ms thread timer once, in that
    // order. Both go to the procedure, so no WM_TIMER reaches the window's journal.
    vx::ui::sim::AdvanceClock(60);
    const std::vector<std::pair<HWND, UINT_PTR>> expected{{top, 5}, {nullptr, threadTimer}};
    EXPECT_EQ(g_procCalls, expected);
    EXPECT_TRUE(Timers(top).empty());
    KillTimer(nullptr, threadTimer);
}

TEST_F(TimerTest, APostedTimerMessageWithAnUnknownProcedureIsIgnored)
{
    HWND top = MakeTopLevel();
    vx::ui::sim::RunUntilIdle();
    uitest::ClearJournal();
    // Must not call through the made-up pointer.
    PostMessageA(top, WM_TIMER, 1, static_cast<LPARAM>(0x1234));
    // The lParam of WM_TIMER carries a timer procedure; here it is a value no timer was set with,
    // and nothing may reach the window's journal either.
    vx::ui::sim::RunUntilIdle();
    EXPECT_TRUE(Timers(top).empty());
}

TEST_F(TimerTest, TimersDieWithTheirWindow)
{
    HWND top = MakeTopLevel();
    HWND child = MakeChild(top, 1, RECT{0, 0, 10, 10});
    SetTimer(child, 1, 10, nullptr);
    // Destroying the parent destroys the child and with it the child's timer, so none is pending
    // and NextTimerDue reports -1.
    DestroyWindow(top);
    EXPECT_EQ(vx::ui::NextTimerDue(), -1);
}

TEST_F(TimerTest, ATimerWakesAWaitingLoopWithAFrozenClock)
{
    HWND top = MakeTopLevel();
    vx::ui::sim::RunUntilIdle();
    SetTimer(top, 9, 250, nullptr);
    const std::uint64_t before = vx::HostClock::Ticks();
    MSG msg{};
    // No message is queued, so GetMessageA must move the frozen clock on to the timer's due time
    // instead of blocking. The test checks that the clock moved exactly 250 ticks and that
    // GetTickCount reads the low 32 bits of the host clock.
    ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(vx::HostClock::Ticks() - before, 250u);
    EXPECT_EQ(GetTickCount(), static_cast<std::uint32_t>(vx::HostClock::Ticks()));
}
}

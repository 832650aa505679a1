/*
 * Checks the simulated message queue. Sent messages run at once and may nest, while posted ones
 * wait for the loop and arrive in order. WM_QUIT comes only after the posted messages, PeekMessage
 * filters by window and message range, registered message numbers are shared by name, and a
 * destroyed window's posted messages are dropped. Tests read results through UserMessages over the
 * journal or straight from GetMessageA and PeekMessageA.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/UiTestSupport.h"

using uitest::Journal;

namespace
{
class MessageQueueTest : public uitest::UiTest
{
};

// Collects, in journal order, the messages one window got in the range WM_USER to WM_USER+99, as
// offsets from WM_USER, so a posted WM_USER+1 shows as 1.
std::vector<UINT> UserMessages(HWND hWnd)
{
    std::vector<UINT> result;
    for (const auto& entry : Journal()) {
        if (entry.hWnd == hWnd && entry.message >= WM_USER && entry.message < WM_USER + 100)
            result.push_back(entry.message - WM_USER);
    }
    return result;
}

TEST_F(MessageQueueTest, SendIsImmediateAndPostWaitsForTheLoopInOrder)
{
    HWND top = MakeTopLevel();
    uitest::ClearJournal();
    PostMessageA(top, WM_USER + 1, 0, 0);
    PostMessageA(top, WM_USER + 2, 0, 0);
    SendMessageA(top, WM_USER + 3, 0, 0);
    // Only the sent message has arrived; the posted ones wait for RunUntilIdle and then follow in
    // posting order.
    EXPECT_EQ(UserMessages(top), (std::vector<UINT>{3}));
    vx::ui::sim::RunUntilIdle();
    EXPECT_EQ(UserMessages(top), (std::vector<UINT>{3, 1, 2}));
}

// A procedure that sends to itself while handling a message: the inner call
// runs to its end inside the outer one.
LRESULT ReentrantProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Every message is journaled on entry, so nested calls show up before the outer call's
    // follow-up entry.
    uitest::Journal().push_back(uitest::Recorded{hWnd, message, wParam, lParam});
    if (message == WM_USER + 10 && wParam < 3) {
        const LRESULT inner = SendMessageA(hWnd, WM_USER + 10, wParam + 1, 0);
        // After the inner call returns, a WM_USER+50 entry records this level's wParam and the
        // inner result.
        uitest::Journal().push_back(uitest::Recorded{hWnd, WM_USER + 50, wParam, inner});
        return inner + 1;
    }
    if (message == WM_USER + 10)
        return 100;
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

TEST_F(MessageQueueTest, SendMessageIsReentrant)
{
    WNDCLASSA wndClass{};
    wndClass.lpfnWndProc = ReentrantProc;
    wndClass.lpszClassName = "UiTestReentrant";
    RegisterClassA(&wndClass);
    HWND hWnd = CreateWindowExA(0, "UiTestReentrant", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    uitest::ClearJournal();
    // Trace: wParam 0 sends 1, 1 sends 2 and 2 sends 3. Level 3 returns 100, then level 2 returns
    // 101, level 1 returns 102 and level 0 returns 103. The journal therefore holds the four +10
    // entries on the way in, then the +50 entries for 2, 1 and 0 on the way out.
    EXPECT_EQ(SendMessageA(hWnd, WM_USER + 10, 0, 0), 103);
    std::vector<std::pair<UINT, WPARAM>> order;
    for (const auto& entry : Journal())
        order.emplace_back(entry.message - WM_USER, entry.wParam);
    const std::vector<std::pair<UINT, WPARAM>> expected{{10, 0}, {10, 1}, {10, 2}, {10, 3}, {50, 2}, {50, 1}, {50, 0}};
    EXPECT_EQ(order, expected);
    DestroyWindow(hWnd);
    UnregisterClassA("UiTestReentrant", nullptr);
}

TEST_F(MessageQueueTest, QuitEndsGetMessageAfterThePostedMessages)
{
    HWND top = MakeTopLevel();
    vx::ui::sim::RunUntilIdle();
    PostMessageA(top, WM_USER + 1, 0, 0);
    // The quit is posted between the two user messages, yet GetMessageA returns both of them
    // before reporting WM_QUIT with a FALSE result and exit code 7 in wParam.
    PostQuitMessage(7);
    PostMessageA(top, WM_USER + 2, 0, 0);
    MSG msg{};
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(MessageQueueTest, GetMessageFailsInsteadOfWaitingForeverWhenNothingCanArrive)
{
    MakeTopLevel();
    vx::ui::sim::RunUntilIdle();
    MSG msg{};
    testing::internal::CaptureStderr();
    // With every queue empty and nothing that could post later, GetMessageA returns -1 and writes
    // a note containing "no timer" to stderr instead of blocking.
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no timer"), std::string::npos);
}

TEST_F(MessageQueueTest, PeekFiltersByWindowAndRange)
{
    HWND first = MakeTopLevel();
    HWND second = MakeTopLevel();
    vx::ui::sim::RunUntilIdle();
    PostMessageA(first, WM_USER + 1, 0, 0);
    PostMessageA(second, WM_USER + 2, 0, 0);
    MSG msg{};
    // The window filter picks the second window's message even though the first window's was
    // posted earlier.
    ASSERT_TRUE(PeekMessageA(&msg, second, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 2));
    // The range WM_USER+2 is empty now. PM_NOREMOVE then leaves the first message in place for the
    // PM_REMOVE after it, which empties the queue.
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER + 2, WM_USER + 2, PM_REMOVE));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER + 10, PM_REMOVE));
}

TEST_F(MessageQueueTest, RegisteredMessagesAreSharedPerNameWithoutCase)
{
    const UINT first = RegisterWindowMessageA("MSWHEEL_ROLLMSG");
    // Registered numbers lie in 0xC000 to 0xFFFF, and the same name in any letter case gives the
    // same number. An empty or null name gives 0.
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_EQ(RegisterWindowMessageA("mswheel_rollmsg"), first);
    EXPECT_NE(RegisterWindowMessageA("UiTestOtherMessage"), first);
    EXPECT_EQ(RegisterWindowMessageA(""), 0u);
    EXPECT_EQ(RegisterWindowMessageA(nullptr), 0u);
}

TEST_F(MessageQueueTest, MessagesPostedToAWindowDieWithIt)
{
    HWND top = MakeTopLevel();
    vx::ui::sim::RunUntilIdle();
    PostMessageA(top, WM_USER + 1, 0, 0);
    // Destroying the window drops the message posted to it.
    DestroyWindow(top);
    MSG msg{};
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER + 10, PM_REMOVE));
}
}

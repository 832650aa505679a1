/*
 * Checks the message sequences of creating and destroying recorder windows, and that calls on
 * destroyed or invented handles fail without effect. Creation must run WM_NCCREATE through WM_MOVE
 * in a fixed order and keep the title. Destruction sends WM_DESTROY from the top of the tree down
 * and WM_NCDESTROY from the leaves up.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/UiTestSupport.h"

using uitest::Journal;
using uitest::Messages;

namespace
{
class WindowLifecycleTest : public uitest::UiTest
{
};

TEST_F(WindowLifecycleTest, CreationSendsNcCreateCalcSizeCreateSizeMoveInOrder)
{
    HWND top = MakeTopLevel(WS_OVERLAPPED);
    ASSERT_NE(top, nullptr);
    // Messages keeps only these five for top, so other creation messages may come in between
    // without failing the check.
    const auto order = Messages({WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}, top);
    EXPECT_EQ(order, (std::vector<UINT>{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}));
    char text[16] = {};
    // GetWindowTextA returns the length without the terminator, 3 for "top".
    EXPECT_EQ(GetWindowTextA(top, text, sizeof text), 3);
    EXPECT_STREQ(text, "top");
}

TEST_F(WindowLifecycleTest, DestroyNotifiesParentFirstAndFreesChildrenFirst)
{
    HWND top = MakeTopLevel(WS_OVERLAPPED);
    HWND child = MakeChild(top, 1, RECT{0, 0, 50, 50});
    HWND grandchild = MakeChild(child, 2, RECT{0, 0, 10, 10});
    uitest::ClearJournal();
    ASSERT_TRUE(DestroyWindow(top));
    std::vector<std::pair<HWND, UINT>> order;
    for (const auto& entry : Journal()) {
        if (entry.message == WM_DESTROY || entry.message == WM_NCDESTROY)
            order.emplace_back(entry.hWnd, entry.message);
    }
    // WM_DESTROY goes parent first and WM_NCDESTROY child first, so a parent's last message comes
    // after all its descendants are gone.
    const std::vector<std::pair<HWND, UINT>> expected{
        {top, WM_DESTROY}, {child, WM_DESTROY}, {grandchild, WM_DESTROY},
        {grandchild, WM_NCDESTROY}, {child, WM_NCDESTROY}, {top, WM_NCDESTROY}};
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(grandchild));
}

TEST_F(WindowLifecycleTest, CallsOnDestroyedOrMadeUpHandlesFailCleanly)
{
    HWND top = MakeTopLevel();
    DestroyWindow(top);
    // A value no window was created with, which must be handled like the destroyed handle.
    HWND bogus = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0xDEADBEEF));
    for (HWND gone : {top, bogus}) {
        SetLastError(0);
        // SendMessageA returns 0 and sets ERROR_INVALID_WINDOW_HANDLE; each following call must
        // return its failure value.
        EXPECT_EQ(SendMessageA(gone, WM_USER, 0, 0), 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
        EXPECT_FALSE(PostMessageA(gone, WM_USER, 0, 0));
        EXPECT_FALSE(SetWindowPos(gone, nullptr, 0, 0, 1, 1, SWP_NOZORDER));
        EXPECT_FALSE(ShowWindow(gone, SW_SHOW));
        EXPECT_FALSE(DestroyWindow(gone));
        EXPECT_EQ(SetFocus(gone), nullptr);
        EXPECT_EQ(GetWindowLongPtrA(gone, GWLP_WNDPROC), 0);
        RECT rect{};
        EXPECT_FALSE(GetClientRect(gone, &rect));
        EXPECT_EQ(SetTimer(gone, 1, 100, nullptr), 0u);
        EXPECT_EQ(CWnd::FromHandle(gone), nullptr);
    }
}
}

/*
 * Tests for the clipboard: text round trips through global memory blocks, the open and close
 * discipline, the freeing of blocks by EmptyClipboard, and copy and paste in an EDIT control.
 * TextBlock builds the moveable block that SetClipboardData takes over. A block the clipboard
 * refuses stays with the caller, who must free it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/platform/ui/UiTestSupport.h"

namespace sim = vx::ui::sim;

namespace
{
class ClipboardTest : public uitest::UiTest
{
};

// Allocates strlen + 1 bytes so the terminating zero is stored too, and unlocks the block before
// returning, so the caller gets a handle with no lock held.
HGLOBAL TextBlock(const char* text)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::memcpy(GlobalLock(memory), text, std::strlen(text) + 1);
    GlobalUnlock(memory);
    return memory;
}

TEST_F(ClipboardTest, TextMakesTheRoundTrip)
{
    HWND top = MakeTopLevel();
    ASSERT_TRUE(OpenClipboard(top));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_NE(SetClipboardData(CF_TEXT, TextBlock("Stra\xDF" "e\t12")), nullptr);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    // The window that had the clipboard open while it was filled becomes the clipboard owner.
    EXPECT_EQ(GetClipboardOwner(), top);

    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE data = GetClipboardData(CF_TEXT);
    ASSERT_NE(data, nullptr);
    // Nine characters plus the terminating zero: the block keeps the size it was allocated with.
    EXPECT_EQ(GlobalSize(data), 10u);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(data)), "Stra\xDF" "e\t12");
    GlobalUnlock(data);
    CloseClipboard();
}

TEST_F(ClipboardTest, TheClipboardMustBeOpenAndIsOpenedByOneWindowAtATime)
{
    HWND first = MakeTopLevel();
    HWND second = MakeTopLevel();
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    HGLOBAL block = TextBlock("x");
    // Setting data without an open clipboard fails and the block is not taken, so the test frees
    // it.
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);
    GlobalFree(block);
    ASSERT_TRUE(OpenClipboard(first));
    EXPECT_FALSE(OpenClipboard(second));
    CloseClipboard();
    // Closing a second time fails.
    EXPECT_FALSE(CloseClipboard());
}

TEST_F(ClipboardTest, EmptyingFreesTheBlocksAndBadHandlesFail)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = TextBlock("old");
    SetClipboardData(CF_TEXT, block);
    EmptyClipboard();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    // The clipboard freed the block: it is no block any more.
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalFree(block), block);
    CloseClipboard();
    HGLOBAL bogus = reinterpret_cast<HGLOBAL>(static_cast<std::uintptr_t>(0x99));
    // A handle that was never allocated gives size 0 and no pointer.
    EXPECT_EQ(GlobalSize(bogus), 0u);
    EXPECT_EQ(GlobalLock(bogus), nullptr);
}

TEST_F(ClipboardTest, EditControlsCopyAndPasteThroughIt)
{
    HWND top = MakeTopLevel();
    HWND edit = CreateWindowExA(0, "EDIT", "Hallo Welt", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, top, nullptr, nullptr, nullptr);
    SetFocus(edit);
    // Selects from index 6 to the end, which is the word after the space.
    SendMessageA(edit, EM_SETSEL, 6, -1);
    sim::KeyPress('C', sim::Control);
    std::string text;
    ASSERT_TRUE(vx::ui::ClipboardText(text));
    EXPECT_EQ(text, "Welt");
    // The paste replaces the still-selected "Welt" with the new text.
    vx::ui::SetClipboardText("Leute");
    sim::KeyPress('V', sim::Control);
    char buffer[32] = {};
    GetWindowTextA(edit, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Hallo Leute");
}
}

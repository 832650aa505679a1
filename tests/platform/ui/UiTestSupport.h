#pragma once

#include <string>
#include <vector>

#include "platform/sys/WinError.h"
#include "platform/sys/MessageBox.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "platform/ui/Ui.h"

// Helpers of the window-system tests: a class whose procedure records every
// message, and a fixture that leaves no window, timer or input behind.
namespace uitest
{
struct Recorded
{
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Every message to a window of the class "UiTestRecorder" lands here.
std::vector<Recorded>& Journal();
// The messages of interest (those listed) in the order they came.
std::vector<UINT> Messages(const std::vector<UINT>& ofInterest, HWND only = nullptr);
void ClearJournal();
// Registers "UiTestRecorder" once (CS_DBLCLKS, arrow cursor, white brush).
const char* RecorderClass();

class UiTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // A visible top-level recorder window, 400 x 300 at (100, 100).
    HWND MakeTopLevel(DWORD style = WS_OVERLAPPED | WS_VISIBLE, const char* text = "top");
    HWND MakeChild(HWND parent, int id, RECT rect, DWORD style = WS_CHILD | WS_VISIBLE);
};
}

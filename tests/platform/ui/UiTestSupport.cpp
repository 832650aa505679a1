/*
 * Implements the shared fixture and its recorder window class. RecorderProc appends every message
 * to one process-wide journal before default handling, and Messages filters that journal by
 * message and window. SetUp freezes the host clock and empties the queue and journal. TearDown
 * destroys all top-level windows, resets the queue, clears the framework's temporary window map
 * and the journal, then releases the clock, so tests never see each other's state. MakeTopLevel
 * and MakeChild create recorder windows, registering the class on first use.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/sys/HostClock.h"

namespace uitest
{
std::vector<Recorded>& Journal()
{
    // A function-local static: one journal for every test in the process, created on first call.
    static std::vector<Recorded> journal;
    return journal;
}

void ClearJournal()
{
    Journal().clear();
}

// Keeps arrival order. With only null every window counts, otherwise entries of other windows are
// skipped; a message listed twice in ofInterest is still reported once per entry.
std::vector<UINT> Messages(const std::vector<UINT>& ofInterest, HWND only)
{
    std::vector<UINT> result;
    for (const auto& entry : Journal()) {
        if (only != nullptr && entry.hWnd != only)
            continue;
        if (std::find(ofInterest.begin(), ofInterest.end(), entry.message) != ofInterest.end())
            result.push_back(entry.message);
    }
    return result;
}

namespace
{
LRESULT RecorderProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The message is logged before DefWindowProcA runs, so messages sent from inside default
    // handling appear after the one that caused them.
    Journal().push_back(Recorded{hWnd, message, wParam, lParam});
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
}

const char* RecorderClass()
{
    // registered stays false when RegisterClassA fails, so the next call tries again; the name is
    // returned either way.
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wndClass{};
        wndClass.style = CS_DBLCLKS;
        wndClass.lpfnWndProc = RecorderProc;
        wndClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wndClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(5 + 1));
        wndClass.lpszClassName = "UiTestRecorder";
        registered = RegisterClassA(&wndClass) != 0;
    }
    return "UiTestRecorder";
}

void UiTest::SetUp()
{
    vx::HostClock::Freeze(1700000000000);
    vx::ui::ResetMessageQueue();
    ClearJournal();
}

void UiTest::TearDown()
{
    // Whatever a test left open goes, so the next one starts clean.
    std::vector<HWND> windows;
    // Handles are collected first and destroyed afterwards, so no window is destroyed while
    // EnumWindows is still walking the list.
    EnumWindows([](HWND hWnd, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(hWnd);
        return TRUE;
    }, reinterpret_cast<LPARAM>(&windows));
    for (HWND hWnd : windows)
        DestroyWindow(hWnd);
    // The queue is reset after the windows are gone, so anything their destruction queued is
    // dropped as well.
    vx::ui::ResetMessageQueue();
    CWnd::DeleteTempMap();
    ClearJournal();
    vx::HostClock::Release();
}

HWND UiTest::MakeTopLevel(DWORD style, const char* text)
{
    return CreateWindowExA(0, RecorderClass(), text, style, 100, 100, 400, 300, nullptr, nullptr, nullptr, nullptr);
}

HWND UiTest::MakeChild(HWND parent, int id, RECT rect, DWORD style)
{
    // The RECT becomes position and size: RECT{10, 20, 60, 70} gives x 10, y 20, width 50 and
    // height 50. The control id travels in the menu argument.
    return CreateWindowExA(0, RecorderClass(), "child", style, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                           nullptr);
}
}

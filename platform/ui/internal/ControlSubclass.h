#pragma once

#include <functional>

#include "platform/core/WinTypes.h"

// Lets a control listen to the messages of another window (a tool of a tool
// tip, the buddy of an up-down control) by chaining in front of its procedure.
// Each listener sees a message before the window does and may swallow it.
// Listeners go with their control; the chained procedure is taken out again
// only while nobody chained after it, so later subclassing stays intact.
namespace vx::ui
{
// Return true to swallow the message (the window's own procedure then does
// not see it and `result` is the answer).
using MessageListener = std::function<bool(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

// One listener per (window, owner); a second call replaces the first.
void ListenToWindow(HWND hWnd, HWND owner, MessageListener listener);
void StopListening(HWND hWnd, HWND owner);
// Every listener the owner installed, on any window.
void StopAllListening(HWND owner);
}

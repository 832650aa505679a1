#pragma once

#include <cstdint>
#include <deque>

#include "platform/core/WinTypes.h"
#include "platform/ui/UiStructs.h"

namespace vx::ui
{
// One raw input event, as the keyboard or mouse produced it. It becomes a
// window message only when the loop takes it, so focus, capture and key
// state are those of that moment (as on the real system).
struct InputEvent
{
    enum class Kind { Key, Mouse };
    Kind kind = Kind::Key;
    // Keys
    UINT virtualKey = 0;
    bool down = false;
    UINT scanCode = 0;
    bool extended = false;
    unsigned char character = 0;   // VK_PACKET: the code page 1252 character
    // Mouse: WM_MOUSEMOVE, WM_LBUTTONDOWN, ..., WM_MOUSEWHEEL
    UINT mouseMessage = 0;
    POINT screen{};
    short wheelDelta = 0;
    DWORD time = 0;
};

// The posted messages and the raw input of the thread.
class MessageQueue
{
public:
    static MessageQueue& Instance();

    void Post(const MSG& msg) { m_posted.push_back(msg); }
    void PostInput(const InputEvent& event) { m_input.push_back(event); }
    void PostQuit(int exitCode)
    {
        m_quitPending = true;
        m_quitCode = exitCode;
    }

    // One message without waiting, in the system's order (posted, input,
    // quit, paint, timer). False when none matches the filter.
    bool Take(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove);
    bool HasInput() const { return !m_input.empty(); }
    bool HasPosted() const { return !m_posted.empty(); }
    DWORD Status() const;
    void Clear();
    void RemoveWindow(HWND hWnd);

    MSG lastMessage{};              // GetMessagePos / GetMessageTime
    int sendDepth = 0;              // SendMessage calls in progress

private:
    bool Matches(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax) const;
    bool InRange(UINT message, UINT filterMin, UINT filterMax) const;
    bool TakePosted(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove);
    bool TakeInput(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove);
    bool TakePaint(MSG& msg, HWND filter, UINT filterMin, UINT filterMax);
    bool TakeTimer(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove);

    std::deque<MSG> m_posted;
    std::deque<InputEvent> m_input;
    bool m_quitPending = false;
    int m_quitCode = 0;
};
}

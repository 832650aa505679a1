#pragma once

#include <array>
#include <cstdint>

#include "platform/core/WinTypes.h"
#include "platform/ui/internal/MessageQueue.h"
#include "platform/ui/UiStructs.h"

namespace vx::ui
{
// Keyboard and mouse state of the thread and the routing of raw input to
// windows: key state tables, double-click detection, mouse tracking
// (TrackMouseEvent) and the hit test, activation and cursor messages a click
// gives.
class InputState
{
public:
    static InputState& Instance();

    // ---- Keys ------------------------------------------------------------------
    // GetKeyState: as of the last key message taken from the queue.
    SHORT KeyState(int virtualKey) const;
    // GetAsyncKeyState: as of the last input event produced.
    SHORT AsyncKeyState(int virtualKey) const;
    void SetKeyStateTable(const BYTE* table);
    void GetKeyStateTable(BYTE* table) const;
    void ApplyAsync(const InputEvent& event);
    void ResetKeys();

    // ---- Turning input into messages ------------------------------------------
    // The window that would receive the event now (no messages sent).
    HWND PreviewTarget(const InputEvent& event, UINT& message) const;
    // Routes the event: updates state, sends the hit test, activation and
    // cursor messages, and fills msg. False when the event is swallowed.
    bool Route(const InputEvent& event, MSG& msg);

    // ---- Mouse tracking --------------------------------------------------------
    BOOL Track(TRACKMOUSEEVENT& request);
    // Hover timeouts that came due become posted WM_MOUSEHOVER messages.
    void CheckHover(std::uint64_t now);
    // When the next hover timeout falls due (host-clock ticks), or -1.
    long long HoverDue() const;
    void ForgetWindow(HWND hWnd);
    HWND MouseWindow() const noexcept { return m_mouseWindow; }

private:
    bool RouteKey(const InputEvent& event, MSG& msg);
    bool RouteMouse(const InputEvent& event, MSG& msg);
    UINT ApplyDoubleClick(HWND target, UINT message, POINT screen, bool nonClient, DWORD time);
    void UpdateTracking(HWND target, bool nonClient, POINT screen);
    WPARAM MouseKeyFlags() const;
    void ApplyKey(BYTE* table, const InputEvent& event) const;

    std::array<BYTE, 256> m_keys{};       // thread key state
    std::array<BYTE, 256> m_asyncKeys{};  // state at input time

    // Double clicks: the last button press.
    UINT m_lastClickMessage = 0;
    HWND m_lastClickWindow = nullptr;
    POINT m_lastClickPoint{};
    DWORD m_lastClickTime = 0;
    bool m_lastClickWasDouble = false;

    // TrackMouseEvent state.
    HWND m_trackWindow = nullptr;
    DWORD m_trackFlags = 0;
    DWORD m_hoverTime = 0;
    std::uint64_t m_hoverDue = 0;
    POINT m_hoverPoint{};
    bool m_hoverArmed = false;

    HWND m_mouseWindow = nullptr;         // window under the mouse at the last move
    bool m_mouseNonClient = false;
};
}

/*
 * Turns test calls into the input events a device would produce. Each event updates the
 * asynchronous key table at once and is queued for the message loop to route later. Each call then
 * runs the loop until idle, unless a DeferInput is alive; a process-wide nesting counter tracks
 * those. AdvanceClock steps the host clock from one due time to the next, so timers, hover and
 * caret blinks fire in order.
 */
#include "platform/ui/InputSimulation.h"

#include <algorithm>

#include "platform/sys/HostClock.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/internal/InputState.h"
#include "platform/ui/internal/KeyboardLayout.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/internal/MessageQueue.h"
#include "platform/ui/internal/TimerTable.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/WindowInternals.h"

namespace vx::ui::sim
{
namespace
{
// Counts live DeferInput objects. They may nest, and input is settled only at depth 0.
int& DeferDepth()
{
    static int depth = 0;
    return depth;
}

DWORD Now()
{
    return static_cast<DWORD>(vx::HostClock::Ticks());
}

void Settle()
{
    if (DeferDepth() == 0)
        vx::ui::RunUntilIdle();
}

// The asynchronous state changes at posting time, so GetAsyncKeyState already sees a key the loop
// has not yet taken. TypeText depends on this.
void PostKey(UINT virtualKey, bool down, unsigned char character = 0)
{
    InputEvent event{};
    event.kind = InputEvent::Kind::Key;
    event.virtualKey = virtualKey;
    event.down = down;
    event.scanCode = KeyboardLayout::ScanCode(virtualKey);
    event.extended = KeyboardLayout::IsExtended(virtualKey);
    event.character = character;
    event.time = Now();
    InputState::Instance().ApplyAsync(event);
    MessageQueue::Instance().PostInput(event);
}

void PostMouse(UINT message, POINT screen, short wheel = 0)
{
    InputEvent event{};
    event.kind = InputEvent::Kind::Mouse;
    event.mouseMessage = message;
    event.screen = screen;
    event.wheelDelta = wheel;
    event.time = Now();
    InputState::Instance().ApplyAsync(event);
    MessageQueue::Instance().PostInput(event);
}

POINT ToScreen(HWND hWnd, POINT client)
{
    POINT screen = client;
    if (hWnd != nullptr)
        ClientToScreen(hWnd, &screen);
    return screen;
}

UINT DownMessage(Button button)
{
    return button == Button::Left ? WM_LBUTTONDOWN : button == Button::Right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
}

UINT UpMessage(Button button)
{
    return button == Button::Left ? WM_LBUTTONUP : button == Button::Right ? WM_RBUTTONUP : WM_MBUTTONUP;
}

void ModifiersDown(UINT modifiers)
{
    if (modifiers & Control) PostKey(VK_CONTROL, true);
    if (modifiers & Alt) PostKey(VK_MENU, true);
    if (modifiers & Shift) PostKey(VK_SHIFT, true);
}

// Modifiers are released in the reverse of the order they were pressed.
void ModifiersUp(UINT modifiers)
{
    if (modifiers & Shift) PostKey(VK_SHIFT, false);
    if (modifiers & Alt) PostKey(VK_MENU, false);
    if (modifiers & Control) PostKey(VK_CONTROL, false);
}
}

DeferInput::DeferInput()
{
    ++DeferDepth();
}

DeferInput::~DeferInput()
{
    --DeferDepth();
}

void KeyDown(UINT virtualKey)
{
    PostKey(virtualKey, true);
    Settle();
}

void KeyUp(UINT virtualKey)
{
    PostKey(virtualKey, false);
    Settle();
}

void KeyPress(UINT virtualKey, UINT modifiers)
{
    ModifiersDown(modifiers);
    PostKey(virtualKey, true);
    PostKey(virtualKey, false);
    ModifiersUp(modifiers);
    Settle();
}

void TypeText(std::string_view text)
{
    for (char raw : text) {
        const auto ch = static_cast<unsigned char>(raw);
        // Both '\r' and '\n' press Return, so "\r\n" gives two presses.
        if (ch == '\r' || ch == '\n') {
            PostKey(VK_RETURN, true);
            PostKey(VK_RETURN, false);
            continue;
        }
        const KeyboardLayout::Stroke stroke = KeyboardLayout::KeyFor(ch);
        // A character with no key goes out as VK_PACKET carrying the character itself. Routing
        // puts the character where the scan code would go.
        if (stroke.virtualKey == 0) {
            PostKey(VK_PACKET, true, ch);
            PostKey(VK_PACKET, false, ch);
            continue;
        }
        // Shift is added only when the character needs it and Shift is not already held. For
        // example, TypeText("A") inside KeyDown(VK_SHIFT) posts only the A key. A SHORT with
        // 0x8000 set is negative, hence the < 0 test.
        const bool shiftHeld = GetAsyncKeyState(VK_SHIFT) < 0;
        const bool needShift = stroke.shift && !shiftHeld;
        if (needShift)
            PostKey(VK_SHIFT, true);
        PostKey(stroke.virtualKey, true);
        PostKey(stroke.virtualKey, false);
        if (needShift)
            PostKey(VK_SHIFT, false);
    }
    Settle();
}

void MouseMoveScreen(POINT screen)
{
    PostMouse(WM_MOUSEMOVE, screen);
    Settle();
}

void MouseMove(HWND hWnd, POINT client)
{
    MouseMoveScreen(ToScreen(hWnd, client));
}

void MouseDown(HWND hWnd, POINT client, Button button)
{
    const POINT screen = ToScreen(hWnd, client);
    // A move to the point goes first, so cursor, hover and tracking state see where the press
    // happens.
    PostMouse(WM_MOUSEMOVE, screen);
    PostMouse(DownMessage(button), screen);
    Settle();
}

void MouseUp(HWND hWnd, POINT client, Button button)
{
    const POINT screen = ToScreen(hWnd, client);
    PostMouse(WM_MOUSEMOVE, screen);
    PostMouse(UpMessage(button), screen);
    Settle();
}

void Click(HWND hWnd, POINT client, Button button, UINT modifiers)
{
    const POINT screen = ToScreen(hWnd, client);
    ModifiersDown(modifiers);
    PostMouse(WM_MOUSEMOVE, screen);
    PostMouse(DownMessage(button), screen);
    PostMouse(UpMessage(button), screen);
    ModifiersUp(modifiers);
    Settle();
}

// Sends two press and release pairs at one point. Whether the second press becomes a double click
// is decided at routing, from time, distance and the class style.
void DoubleClick(HWND hWnd, POINT client, Button button)
{
    const POINT screen = ToScreen(hWnd, client);
    PostMouse(WM_MOUSEMOVE, screen);
    for (int i = 0; i < 2; ++i) {
        PostMouse(DownMessage(button), screen);
        PostMouse(UpMessage(button), screen);
    }
    Settle();
}

void Drag(HWND hWnd, POINT from, POINT to, int steps, Button button)
{
    // Fewer than one step counts as one. Example: from x 0 to x 10 in 4 steps moves to 2, 5, 7 and
    // 10 by integer division, and the last step always lands on the end point.
    steps = std::max(steps, 1);
    const POINT start = ToScreen(hWnd, from);
    const POINT end = ToScreen(hWnd, to);
    PostMouse(WM_MOUSEMOVE, start);
    PostMouse(DownMessage(button), start);
    // Each step is taken by the loop before the next is made, as a hand moves.
    Settle();
    for (int i = 1; i <= steps; ++i) {
        const POINT point{start.x + (end.x - start.x) * i / steps, start.y + (end.y - start.y) * i / steps};
        PostMouse(WM_MOUSEMOVE, point);
        Settle();
    }
    PostMouse(UpMessage(button), end);
    Settle();
}

void Wheel(HWND hWnd, POINT client, int delta)
{
    const POINT screen = ToScreen(hWnd, client);
    PostMouse(WM_MOUSEMOVE, screen);
    // Deltas outside the 16-bit range are clamped, because the event carries a short.
    PostMouse(WM_MOUSEWHEEL, screen, static_cast<short>(std::clamp(delta, -32768, 32767)));
    Settle();
}

// Each pass takes the earliest due time among timers, hover and the caret blink, where negative
// means none. It stops once that time is past the target; otherwise it moves the clock up to it
// and runs the loop. Example: target now+100 with a timer due at now+30; the clock goes to +30,
// the loop fires the timer, and the last step moves the remaining 70.
void AdvanceClock(unsigned milliseconds)
{
    const std::uint64_t target = vx::HostClock::Ticks() + milliseconds;
    vx::ui::RunUntilIdle();
    for (;;) {
        long long next = TimerTable::Instance().NextDue();
        const long long hover = InputState::Instance().HoverDue();
        if (hover >= 0 && (next < 0 || hover < next))
            next = hover;
        const long long blink = CaretBlinkDue();
        if (blink >= 0 && (next < 0 || blink < next))
            next = blink;
        if (next < 0 || static_cast<std::uint64_t>(next) > target)
            break;
        const std::uint64_t now = vx::HostClock::Ticks();
        // An already-due time only runs the loop; the clock never moves backwards.
        if (static_cast<std::uint64_t>(next) > now)
            vx::HostClock::Advance(static_cast<std::uint64_t>(next) - now);
        vx::ui::RunUntilIdle();
    }
    const std::uint64_t now = vx::HostClock::Ticks();
    if (target > now)
        vx::HostClock::Advance(target - now);
    vx::ui::RunUntilIdle();
}

int RunUntilIdle()
{
    return vx::ui::RunUntilIdle();
}
}

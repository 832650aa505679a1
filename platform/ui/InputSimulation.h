#pragma once

#include <string_view>

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"

// Input simulation for tests: keys, text, mouse and clock, entering the
// system where a real keyboard and mouse would, so focus, capture, hit
// testing, activation, double clicks and key state behave as for a user.
// Each call queues its input and then runs the message loop until idle
// (see vx::ui::RunUntilIdle); inside a DeferInput scope the input is only
// queued, for a modal loop started afterwards (DoModal) to take.
//
// Mouse positions are client coordinates of the window given (the input
// goes to whatever window is really under that point, or to the capture).
namespace vx::ui::sim
{
enum Modifier : UINT
{
    NoModifier = 0,
    Shift = 1,
    Control = 2,
    Alt = 4,
};

enum class Button
{
    Left,
    Right,
    Middle,
};

VXHOST_API void KeyDown(UINT virtualKey);
VXHOST_API void KeyUp(UINT virtualKey);
// Down and up, with the modifiers held around it.
VXHOST_API void KeyPress(UINT virtualKey, UINT modifiers = NoModifier);
// Code page 1252 text as a keyboard types it: Shift for capitals and shifted
// symbols, characters without a key as VK_PACKET; '\n' and '\r' press Return,
// '\t' presses Tab.
VXHOST_API void TypeText(std::string_view text);

VXHOST_API void MouseMove(HWND hWnd, POINT client);
VXHOST_API void MouseDown(HWND hWnd, POINT client, Button button = Button::Left);
VXHOST_API void MouseUp(HWND hWnd, POINT client, Button button = Button::Left);
VXHOST_API void Click(HWND hWnd, POINT client, Button button = Button::Left, UINT modifiers = NoModifier);
VXHOST_API void DoubleClick(HWND hWnd, POINT client, Button button = Button::Left);
// Press at `from`, move in `steps` steps to `to`, release there.
VXHOST_API void Drag(HWND hWnd, POINT from, POINT to, int steps = 4, Button button = Button::Left);
// One notch is WHEEL_DELTA (120); positive turns away from the user.
VXHOST_API void Wheel(HWND hWnd, POINT client, int delta);
VXHOST_API void MouseMoveScreen(POINT screen);

// Moves the host clock forward, firing every timer that comes due on the way
// at its time (the loop runs after each).
VXHOST_API void AdvanceClock(unsigned milliseconds);
// Handles everything pending now: posted messages, input, paints, due timers.
VXHOST_API int RunUntilIdle();

// While one lives, simulated input is queued but the loop is not run.
class VXHOST_API DeferInput
{
public:
    DeferInput();
    ~DeferInput();
    DeferInput(const DeferInput&) = delete;
    DeferInput& operator=(const DeferInput&) = delete;
};
}

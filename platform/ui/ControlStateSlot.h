#pragma once

#include <memory>
#include <typeinfo>

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"

// The own state of a control (an edit's text, a list's items, a tip's tools)
// is kept on its window record, never in a table by handle. A control's
// window procedure takes its state once at the start of a message and keeps
// the pointer: the record, and with it the state, outlives a destruction from
// inside that message until the last message running on the window has
// returned, so no re-lookup is needed afterwards.
//
//     LRESULT MyControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
//     {
//         MyControlState* state = vx::ui::ControlStateOf<MyControlState>(hWnd);
//         if (state == nullptr)
//             return DefWindowProcA(hWnd, message, wParam, lParam);
//         ...   // state stays valid even when a notification destroys hWnd
//     }
namespace vx::ui
{
// Base of every control state; a state's destructor frees what it owns
// (fonts it made, bitmaps it holds) when the record goes.
struct VXHOST_API ControlState
{
    virtual ~ControlState();
};

// The state of the given kind on a live window, or null (bad or destroyed
// handle, or no state of that kind yet).
VXHOST_API ControlState* FindControlStateOfKind(HWND hWnd, const std::type_info& kind);
// Puts a state on a live window and returns it; null (and the state dropped)
// for a bad or destroyed handle. A state of the same kind is replaced.
VXHOST_API ControlState* AttachControlState(HWND hWnd, std::unique_ptr<ControlState> state);

// Keeps a window's record, and so its states, from going while the holder
// lives, even when the window is destroyed meanwhile. For code that reaches
// the state of another window (an open list and its combo box) or works on a
// window outside of its messages (a dialog being built).
class VXHOST_API WindowHold
{
public:
    explicit WindowHold(HWND hWnd);
    ~WindowHold();
    WindowHold(const WindowHold&) = delete;
    WindowHold& operator=(const WindowHold&) = delete;

private:
    std::shared_ptr<void> m_record;
};

// The state of kind T of a live window, or null when it has none.
template <class T>
T* FindControlState(HWND hWnd)
{
    return static_cast<T*>(FindControlStateOfKind(hWnd, typeid(T)));
}

// The state of kind T of a live window, made on first use; null for a bad or
// destroyed handle.
template <class T>
T* ControlStateOf(HWND hWnd)
{
    if (T* existing = FindControlState<T>(hWnd))
        return existing;
    return static_cast<T*>(AttachControlState(hWnd, std::make_unique<T>()));
}
}

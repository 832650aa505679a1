#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/gfx/Region.h"
#include "platform/ui/ControlStateSlot.h"
#include "platform/ui/UiStructs.h"

namespace vx::gfx
{
class Surface;
}

// Internal records of the window system; callers only ever see handles.
namespace vx::ui
{
struct WindowClass
{
    std::string name;                 // as registered (compared without case)
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int classExtraBytes = 0;
    int windowExtraBytes = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::string menuName;
    bool system = false;              // one of the standard classes
    bool unregistered = false;        // taken off the table; windows keep it alive
    std::vector<unsigned char> classExtra;
    int windowCount = 0;
};

// One scroll bar: the bars of WS_HSCROLL/WS_VSCROLL windows and the bar of a
// scroll-bar control share it.
struct ScrollBarState
{
    int minimum = 0;
    int maximum = 0;
    UINT page = 0;
    int position = 0;
    int trackPosition = 0;
    bool tracking = false;            // the thumb is being dragged
    UINT disabledArrows = 0;          // ESB_DISABLE_... bits
};

struct WindowRecord
{
    HWND handle = nullptr;
    std::shared_ptr<WindowClass> windowClass;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;            // the desktop for top-level windows
    HWND owner = nullptr;             // top-level windows only
    std::vector<HWND> children;       // z-order, topmost first
    RECT window{};                    // in the parent's client coordinates
    RECT client{};                    // relative to the window's top-left corner
    LONG_PTR id = 0;                  // child id, or the menu of a top-level window
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    std::string text;                 // code page 1252
    std::vector<unsigned char> extra; // cbWndExtra bytes

    // Painting state, in client coordinates.
    vx::gfx::Region update;
    bool erasePending = false;
    bool framePending = false;        // WM_NCPAINT due
    bool internalPaint = false;       // RDW_INTERNALPAINT
    std::uint64_t paintGeneration = 0; // counts invalidations (a paint that asked for more)
    std::shared_ptr<vx::gfx::Surface> surface;  // top-level windows only
    std::optional<vx::gfx::Region> shape;       // SetWindowRgn (kept, not clipped by)

    ScrollBarState horizontal;
    ScrollBarState vertical;
    ScrollBarState control;           // scroll-bar controls (SB_CTL)
    bool horizontalShown = false;     // what the frame currently makes room for
    bool verticalShown = false;

    bool created = false;             // WM_CREATE has been answered
    bool destroying = false;          // DestroyWindow has begun
    bool destroyed = false;           // gone from the table

    // Control states by kind (ControlStateSlot.h); a window usually has one,
    // a subclassed or superclassed control may carry the state of each layer.
    // They go with the record, which lives until the last message running on
    // the window has returned (SendMessage holds it).
    std::vector<std::unique_ptr<ControlState>> controlStates;
};
}

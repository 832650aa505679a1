#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/UiStructs.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/WindowClassTable.h"
#include "platform/ui/internal/WindowRecord.h"

// The process-wide state of the window system, in one place: the window
// table, the class table, and the input state (focus, activation, capture).
// Queues, timers, caret and clipboard keep their own objects beside it.
//
// Records are held by shared pointers: a window destroyed in the middle of
// one of its own messages stays readable until that message returns, while
// its handle already fails every lookup.
namespace vx::ui
{
class WindowSystem
{
public:
    static WindowSystem& Instance();

    // ---- Table ---------------------------------------------------------------
    // The live record of a handle, or null (sets ERROR_INVALID_WINDOW_HANDLE).
    WindowRecord* Get(HWND hWnd) const;
    // The same without touching the last error.
    WindowRecord* Peek(HWND hWnd) const;
    std::shared_ptr<WindowRecord> Hold(HWND hWnd) const;
    HWND Desktop() const noexcept { return m_desktop; }
    std::shared_ptr<WindowRecord> NewRecord();
    void Remove(HWND hWnd);
    std::size_t Count() const noexcept { return m_windows.size(); }

    WindowClassTable& Classes() noexcept { return m_classes; }

    // ---- Tree ----------------------------------------------------------------
    bool IsDesktop(HWND hWnd) const noexcept { return hWnd == m_desktop; }
    bool IsTopLevel(const WindowRecord& record) const noexcept { return record.parent == m_desktop; }
    // The top-level window containing hWnd (itself when top-level).
    HWND TopLevel(HWND hWnd) const;
    bool IsDescendant(HWND ancestor, HWND hWnd) const;
    // WS_VISIBLE on the window and every ancestor.
    bool IsVisibleChain(HWND hWnd) const;
    bool IsEnabledChain(HWND hWnd) const;
    void Link(WindowRecord& parent, HWND child, HWND insertAfter);
    void Unlink(WindowRecord& record);
    // The windows of a subtree, parents before children, in z-order.
    std::vector<HWND> Subtree(HWND root) const;

    // ---- Coordinates ---------------------------------------------------------
    // Screen position of the window's top-left corner and of its client area.
    POINT WindowOrigin(const WindowRecord& record) const;
    POINT ClientOrigin(const WindowRecord& record) const;
    // The window's rectangle in its top-level window's coordinates.
    RECT RectInTopLevel(const WindowRecord& record) const;

    // ---- Input state ---------------------------------------------------------
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    HCURSOR cursor = nullptr;
    int cursorShowCount = 0;
    POINT cursorPos{};              // screen coordinates of the mouse

    // The creation hook of the framework.
    CreateHook createHook = nullptr;
    SIZE screen{1280, 1024};

private:
    WindowSystem();

    std::unordered_map<std::uintptr_t, std::shared_ptr<WindowRecord>> m_windows;
    std::uintptr_t m_nextHandle = 0x10010;
    HWND m_desktop = nullptr;
    WindowClassTable m_classes;
};

inline HWND HandleOf(std::uintptr_t value) noexcept { return reinterpret_cast<HWND>(value); }
inline std::uintptr_t ValueOf(HWND hWnd) noexcept { return reinterpret_cast<std::uintptr_t>(hWnd); }
}

/*
 * Creates and destroys windows over the records held by WindowSystem, in the order listed in the
 * comment below. CreateWindowExA resolves the class, fills a new record and links it under its
 * parent or under the desktop. It then sends the creation messages, and after each send it checks
 * that the handle still exists, because a window procedure may destroy its own window.
 * DestroyWindow marks the whole subtree as destroying, hides the window and destroys the windows
 * it owns. SendDestroy then walks the tree top-down and FreeWindow bottom-up; FreeWindow releases
 * timers, caret, input state and queued messages and lowers the class's window count before each
 * record is removed.
 */
#include <algorithm>

#include "platform/gfx/Gdi.h"
#include "platform/sys/WinError.h"
#include "platform/ui/internal/InputState.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/internal/MessageQueue.h"
#include "platform/ui/internal/Painting.h"
#include "platform/ui/internal/TimerTable.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/WindowInternals.h"
#include "platform/ui/internal/WindowSystem.h"

// Creation: record -> creation hook -> WM_NCCREATE -> WM_NCCALCSIZE ->
// WM_CREATE -> WM_SIZE, WM_MOVE -> WM_PARENTNOTIFY -> shown if WS_VISIBLE.
// Destruction: WM_PARENTNOTIFY -> hidden -> owned windows destroyed ->
// WM_DESTROY to the window, then its children -> WM_NCDESTROY to the
// children, the window last -> record gone.

using vx::ui::WindowRecord;
using vx::ui::WindowSystem;

namespace
{
// Resolves the class of a creation call.
std::shared_ptr<vx::ui::WindowClass> FindCreationClass(LPCSTR className, HINSTANCE instance)
{
    // A class that is not visible to this instance falls back to any application class with the
    // same name, so creation still succeeds with a foreign instance handle.
    auto& classes = WindowSystem::Instance().Classes();
    auto found = classes.Find(className, instance);
    if (found == nullptr)
        found = classes.FindAnyInstance(className);
    return found;
}

// Walks up from a child window, sending WM_PARENTNOTIFY to each ancestor. The walk stops below the
// desktop, and also after notifying an ancestor that is not itself a child or that has
// WS_EX_NOPARENTNOTIFY. That ancestor still receives the message, but the ancestors above it do
// not. A window that is not a child, or that has WS_EX_NOPARENTNOTIFY itself, notifies no one.
void NotifyParents(WindowRecord& record, UINT event)
{
    auto& system = WindowSystem::Instance();
    if (!(record.style & WS_CHILD) || (record.exStyle & WS_EX_NOPARENTNOTIFY))
        return;
    HWND child = record.handle;
    // The low word holds the event and the high word holds the child id, cut to 16 bits. For
    // example, WM_CREATE with id 0x1234 gives a high word of 0x1234, and an id of 0x12345 also
    // gives 0x2345.
    const WPARAM wParam = MAKEWPARAM(event, static_cast<WORD>(record.id));
    HWND parent = record.parent;
    while (parent != nullptr && !system.IsDesktop(parent)) {
        WindowRecord* parentRecord = system.Peek(parent);
        if (parentRecord == nullptr)
            break;
        SendMessageA(parent, WM_PARENTNOTIFY, wParam, reinterpret_cast<LPARAM>(child));
        // The parent is looked up again after the send, because its handler may have destroyed it.
        parentRecord = system.Peek(parent);
        if (parentRecord == nullptr || !(parentRecord->style & WS_CHILD)
            || (parentRecord->exStyle & WS_EX_NOPARENTNOTIFY))
            break;
        parent = parentRecord->parent;
    }
}

// Tells the window and then its children that they are being destroyed.
void SendDestroy(HWND hWnd)
{
    // The order is pre-order: a window receives WM_DESTROY before any of its children do.
    auto& system = WindowSystem::Instance();
    if (system.Peek(hWnd) == nullptr)
        return;
    SendMessageA(hWnd, WM_DESTROY, 0, 0);
    WindowRecord* record = system.Peek(hWnd);
    if (record == nullptr)
        return;
    // The list of children is copied, because the handlers can change the live list while this
    // loop runs.
    const std::vector<HWND> children = record->children;
    for (HWND child : children) {
        if (WindowRecord* childRecord = system.Peek(child)) {
            // Marking the child before sending lets a nested DestroyWindow on it return TRUE at
            // once instead of starting a second destruction.
            childRecord->destroying = true;
            SendDestroy(child);
        }
    }
}

// Frees the children first, then the window itself.
void FreeWindow(HWND hWnd)
{
    // The order is post-order, so children are freed before their parent. The holder keeps the
    // record alive through WM_NCDESTROY and Unlink, and the class count is read from it after the
    // window has left the tree.
    auto& system = WindowSystem::Instance();
    std::shared_ptr<WindowRecord> record = system.Hold(hWnd);
    if (record == nullptr)
        return;
    const std::vector<HWND> children = record->children;
    for (HWND child : children)
        FreeWindow(child);
    vx::ui::TimerTable::Instance().KillWindow(hWnd);
    vx::ui::CaretWindowGone(hWnd);
    vx::ui::InputState::Instance().ForgetWindow(hWnd);
    SetWindowRgn(hWnd, nullptr, FALSE);   // the window's region goes with it
    SendMessageA(hWnd, WM_NCDESTROY, 0, 0);
    // Queued messages are removed after WM_NCDESTROY, so anything posted from inside that handler
    // is dropped as well.
    vx::ui::MessageQueue::Instance().RemoveWindow(hWnd);
    system.Unlink(*record);
    // Top-level windows owned by this one lose their owner.
    if (const WindowRecord* desktop = system.Peek(system.Desktop())) {
        for (HWND top : desktop->children) {
            if (WindowRecord* topRecord = system.Peek(top); topRecord && topRecord->owner == hWnd)
                topRecord->owner = nullptr;
        }
    }
    if (record->windowClass)
        --record->windowClass->windowCount;
    system.Remove(hWnd);
}
}

namespace vx::ui
{
// The hook runs once per creation, before WM_NCCREATE, and receives the new handle and the
// CREATESTRUCTA. The previous hook is returned so that a caller can restore it later.
CreateHook SetCreateHook(CreateHook hook)
{
    CreateHook previous = WindowSystem::Instance().createHook;
    WindowSystem::Instance().createHook = hook;
    return previous;
}
}

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
    auto& system = WindowSystem::Instance();
    auto windowClass = FindCreationClass(className, instance);
    if (windowClass == nullptr) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    const bool child = (style & WS_CHILD) != 0;
    // HWND_MESSAGE is treated as no parent, so the window becomes an ordinary top-level window
    // with no owner.
    if (parent == HWND_MESSAGE)
        parent = nullptr;
    if (parent != nullptr && system.Get(parent) == nullptr)
        return nullptr;
    // A WS_CHILD window needs a real parent window; the desktop does not count.
    if (child && (parent == nullptr || system.IsDesktop(parent))) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }

    // 1. Where it goes.
    if (child) {
        // For a child, a default position means (0,0) and a default size means 0 by 0.
        if (x == CW_USEDEFAULT)
            x = y = 0;
        if (width == CW_USEDEFAULT)
            width = height = 0;
    } else {
        if (x == CW_USEDEFAULT)
            x = y = 0;
        if (width == CW_USEDEFAULT) {
            // A default top-level size is three quarters of the screen. For example, a 1024x768
            // screen gives a window of 768x576.
            width = system.screen.cx * 3 / 4;
            height = system.screen.cy * 3 / 4;
        }
        // Overlapped top-level windows always gain WS_CLIPSIBLINGS and WS_CAPTION, which adds a
        // caption to their frame insets.
        if (!(style & WS_POPUP))
            style |= WS_CLIPSIBLINGS | WS_CAPTION;
    }
    width = std::max(width, 0);
    height = std::max(height, 0);

    // 2. The record.
    auto record = system.NewRecord();
    HWND hWnd = record->handle;
    record->windowClass = windowClass;
    // The count is raised before any message is sent, so the failure paths through FreeWindow or
    // DestroyWindow bring it back down.
    ++windowClass->windowCount;
    record->proc = windowClass->proc;
    // WS_VISIBLE is held back until the end. The window is shown through ShowWindow only after all
    // the creation messages have been sent.
    record->style = style & ~WS_VISIBLE;
    record->exStyle = exStyle;
    record->instance = instance;
    record->extra.assign(static_cast<std::size_t>(windowClass->windowExtraBytes), 0);
    // The menu handle serves as the child id, which NotifyParents places in the high word of
    // WM_PARENTNOTIFY.
    record->id = reinterpret_cast<LONG_PTR>(menu);
    // The rectangle is stored as given, relative to the parent; GetWindowRect converts it to
    // screen coordinates through WindowOrigin.
    record->window = RECT{x, y, x + width, y + height};
    record->horizontal.maximum = record->vertical.maximum = 100;
    if (child) {
        record->parent = parent;
    } else {
        record->parent = system.Desktop();
        // The owner is the top-level ancestor of the given parent, not the parent itself.
        record->owner = parent ? system.TopLevel(parent) : nullptr;
    }
    if (WindowRecord* parentRecord = system.Peek(record->parent))
        system.Link(*parentRecord, hWnd, child ? HWND_BOTTOM : HWND_TOP);
    if (!child)
        vx::ui::UpdateSurfaceSize(*record);

    CREATESTRUCTA create{};
    create.lpCreateParams = param;
    create.hInstance = instance;
    create.hMenu = menu;
    create.hwndParent = parent;
    create.cy = height;
    create.cx = width;
    create.y = y;
    create.x = x;
    create.style = static_cast<LONG>(style);
    create.lpszName = windowName;
    create.lpszClass = className;
    create.dwExStyle = exStyle;

    if (system.createHook != nullptr)
        system.createHook(hWnd, &create);

    // 3. Non-client creation and the client area.
    if (!SendMessageA(hWnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
        FreeWindow(hWnd);
        return nullptr;
    }
    WindowRecord* live = system.Peek(hWnd);
    if (live == nullptr)
        return nullptr;
    // The created flag is still false at this point, so CalcClientRect sends the short form of
    // WM_NCCALCSIZE, with wParam FALSE and a single RECT.
    live->client = vx::ui::CalcClientRect(*live, live->window, true);
    live = system.Peek(hWnd);
    if (live == nullptr)
        return nullptr;

    // 4. WM_CREATE; -1 refuses the window.
    if (SendMessageA(hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(hWnd);
        return nullptr;
    }
    live = system.Peek(hWnd);
    if (live == nullptr)
        return nullptr;
    // Once created is set, every later WM_NCCALCSIZE uses the full NCCALCSIZE_PARAMS form.
    live->created = true;
    const LONG clientWidth = live->client.right - live->client.left;
    const LONG clientHeight = live->client.bottom - live->client.top;
    SendMessageA(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(clientWidth, clientHeight));
    live = system.Peek(hWnd);
    if (live == nullptr)
        return nullptr;
    // The client origin in the parent's coordinates is the window's left/top plus the client
    // offset inside the window.
    SendMessageA(hWnd, WM_MOVE, 0,
                 MAKELPARAM(live->window.left + live->client.left, live->window.top + live->client.top));
    live = system.Peek(hWnd);
    if (live == nullptr)
        return nullptr;
    NotifyParents(*live, WM_CREATE);

    // 5. Shown last, as ShowWindow would.
    if ((style & WS_VISIBLE) && system.Peek(hWnd) != nullptr)
        ShowWindow(hWnd, child ? SW_SHOW : SW_SHOW);
    // The result is null if any handler, including one run by ShowWindow, destroyed the window.
    return system.Peek(hWnd) ? hWnd : nullptr;
}

BOOL IsWindow(HWND hWnd)
{
    return WindowSystem::Instance().Peek(hWnd) != nullptr ? TRUE : FALSE;
}

BOOL DestroyWindow(HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    std::shared_ptr<WindowRecord> record = system.Hold(hWnd);
    // The desktop can never be destroyed.
    if (record == nullptr || system.IsDesktop(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (record->destroying)
        return TRUE;   // already on its way (a nested call from its own messages)
    record->destroying = true;

    // Parents are notified while the window is still intact and visible.
    NotifyParents(*record, WM_DESTROY);

    // Hidden first: focus, activation and capture leave it.
    if (record->style & WS_VISIBLE) {
        const bool topLevel = system.IsTopLevel(*record);
        SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE
                         | (topLevel ? 0 : 0));
    }
    vx::ui::LeaveWindow(hWnd, true);

    // Windows it owns go before it.
    if (system.IsTopLevel(*record)) {
        std::vector<HWND> owned;
        if (const WindowRecord* desktop = system.Peek(system.Desktop())) {
            for (HWND top : desktop->children) {
                if (const WindowRecord* topRecord = system.Peek(top); topRecord && topRecord->owner == hWnd)
                    owned.push_back(top);
            }
        }
        for (HWND window : owned)
            DestroyWindow(window);
    }

    // The whole subtree is marked before any WM_DESTROY is sent, so a handler that calls
    // DestroyWindow on a descendant gets an early TRUE.
    for (HWND member : system.Subtree(hWnd)) {
        if (WindowRecord* memberRecord = system.Peek(member))
            memberRecord->destroying = true;
    }
    SendDestroy(hWnd);
    FreeWindow(hWnd);
    return TRUE;
}

/*
 * Keeps every window record in a map keyed by handle value, and the singleton's constructor makes
 * the desktop record first. Records link upward by parent handle and downward through each
 * parent's ordered child list. The walks here climb parents through Peek, so a handle missing from
 * the map ends a chain. Window rects are relative to the parent's client area and are summed up
 * the chain into screen positions.
 */
#include "platform/ui/internal/WindowSystem.h"

#include <algorithm>

#include "platform/gfx/DisplaySettings.h"
#include "platform/sys/WinError.h"
#include "platform/ui/internal/WindowInternals.h"

namespace vx::ui
{
namespace
{
LRESULT DesktopProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
}

WindowSystem& WindowSystem::Instance()
{
    // Built on first use, with the desktop record and standard classes already in place.
    static WindowSystem system;
    return system;
}

WindowSystem::WindowSystem()
{
    WNDCLASSEXA desktopClass{};
    desktopClass.cbSize = sizeof desktopClass;
    desktopClass.lpfnWndProc = DesktopProc;
    desktopClass.lpszClassName = "#32769";
    screen = SIZE{vx::gfx::DisplaySettings::ScreenWidth(), vx::gfx::DisplaySettings::ScreenHeight()};
    // The desktop record spans the screen, with a client area equal to its window rect.
    auto record = NewRecord();
    record->windowClass = m_classes.Register(desktopClass, true);
    record->proc = DesktopProc;
    record->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    record->window = RECT{0, 0, screen.cx, screen.cy};
    record->client = record->window;
    record->created = true;
    m_desktop = record->handle;
    RegisterStandardClasses(m_classes);
}

std::shared_ptr<WindowRecord> WindowSystem::NewRecord()
{
    auto record = std::make_shared<WindowRecord>();
    record->handle = HandleOf(m_nextHandle);
    m_nextHandle += 4;
    m_windows.emplace(ValueOf(record->handle), record);
    return record;
}

WindowRecord* WindowSystem::Peek(HWND hWnd) const
{
    if (hWnd == nullptr)
        return nullptr;
    auto it = m_windows.find(ValueOf(hWnd));
    return it == m_windows.end() ? nullptr : it->second.get();
}

WindowRecord* WindowSystem::Get(HWND hWnd) const
{
    WindowRecord* record = Peek(hWnd);
    // Peek stays silent, while Get reports an unknown handle through SetLastError for API callers.
    if (record == nullptr)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return record;
}

std::shared_ptr<WindowRecord> WindowSystem::Hold(HWND hWnd) const
{
    if (hWnd == nullptr)
        return nullptr;
    auto it = m_windows.find(ValueOf(hWnd));
    return it == m_windows.end() ? nullptr : it->second;
}

void WindowSystem::Remove(HWND hWnd)
{
    auto it = m_windows.find(ValueOf(hWnd));
    if (it == m_windows.end())
        return;
    // The record is marked before it is erased, so a holder from Hold can see the window is gone;
    // the parent's child list is changed only by Unlink.
    it->second->destroyed = true;
    m_windows.erase(it);
}

HWND WindowSystem::TopLevel(HWND hWnd) const
{
    // Climbs until the parent is null or the desktop. Example: C inside B inside top-level A gives
    // A, and a parent missing from the map gives null.
    const WindowRecord* record = Peek(hWnd);
    while (record != nullptr && record->parent != nullptr && record->parent != m_desktop)
        record = Peek(record->parent);
    return record == nullptr ? nullptr : record->handle;
}

bool WindowSystem::IsDescendant(HWND ancestor, HWND hWnd) const
{
    const WindowRecord* record = Peek(hWnd);
    while (record != nullptr && record->parent != nullptr) {
        if (record->parent == ancestor)
            return true;
        record = Peek(record->parent);
    }
    return false;
}

bool WindowSystem::IsVisibleChain(HWND hWnd) const
{
    const WindowRecord* record = Peek(hWnd);
    if (record == nullptr)
        return false;
    // Every window up to and including the desktop needs WS_VISIBLE; a chain that ends without
    // reaching the desktop counts as visible.
    while (record != nullptr) {
        if (!(record->style & WS_VISIBLE))
            return false;
        if (record->handle == m_desktop)
            return true;
        record = Peek(record->parent);
    }
    return true;
}

bool WindowSystem::IsEnabledChain(HWND hWnd) const
{
    const WindowRecord* record = Peek(hWnd);
    if (record == nullptr)
        return false;
    while (record != nullptr && record->handle != m_desktop) {
        if (record->style & WS_DISABLED)
            return false;
        record = Peek(record->parent);
    }
    return true;
}

void WindowSystem::Link(WindowRecord& parent, HWND child, HWND insertAfter)
{
    auto& list = parent.children;
    // Removing first makes relinking a move, never a duplicate.
    list.erase(std::remove(list.begin(), list.end(), child), list.end());
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        list.insert(list.begin(), child);
        return;
    }
    if (insertAfter == HWND_BOTTOM) {
        list.push_back(child);
        return;
    }
    // An insertAfter that is not in the list puts the child at the front. Example: with [A,B,C],
    // linking C after A gives [A,C,B].
    auto it = std::find(list.begin(), list.end(), insertAfter);
    if (it == list.end())
        list.insert(list.begin(), child);
    else
        list.insert(it + 1, child);
}

void WindowSystem::Unlink(WindowRecord& record)
{
    WindowRecord* parent = Peek(record.parent);
    if (parent == nullptr)
        return;
    auto& list = parent->children;
    list.erase(std::remove(list.begin(), list.end(), record.handle), list.end());
}

std::vector<HWND> WindowSystem::Subtree(HWND root) const
{
    std::vector<HWND> result;
    std::vector<HWND> pending{root};
    while (!pending.empty()) {
        HWND hWnd = pending.back();
        pending.pop_back();
        const WindowRecord* record = Peek(hWnd);
        if (record == nullptr)
            continue;
        result.push_back(hWnd);
        // Children are pushed in reverse so they pop in list order. Example: R with [A,B] and A
        // with [A1] gives R, A, A1, B; unknown handles are skipped.
        for (auto it = record->children.rbegin(); it != record->children.rend(); ++it)
            pending.push_back(*it);
    }
    return result;
}

POINT WindowSystem::WindowOrigin(const WindowRecord& record) const
{
    // The parent's client origin is added because window is relative to it; children of the
    // desktop already hold screen coordinates. Example: a parent at (100,50) with client offset
    // (4,22) and a child at (10,10) give (114,82).
    POINT origin{record.window.left, record.window.top};
    if (record.handle == m_desktop)
        return POINT{0, 0};
    const WindowRecord* parent = Peek(record.parent);
    if (parent != nullptr && parent->handle != m_desktop) {
        const POINT parentClient = ClientOrigin(*parent);
        origin.x += parentClient.x;
        origin.y += parentClient.y;
    }
    return origin;
}

POINT WindowSystem::ClientOrigin(const WindowRecord& record) const
{
    POINT origin = WindowOrigin(record);
    origin.x += record.client.left;
    origin.y += record.client.top;
    return origin;
}

RECT WindowSystem::RectInTopLevel(const WindowRecord& record) const
{
    const WindowRecord* top = Peek(TopLevel(record.handle));
    // The rect keeps its size and is moved so the top-level window's origin is (0,0); a top-level
    // window itself gives (0,0,width,height).
    const POINT origin = WindowOrigin(record);
    const POINT topOrigin = top ? WindowOrigin(*top) : POINT{0, 0};
    const LONG x = origin.x - topOrigin.x;
    const LONG y = origin.y - topOrigin.y;
    return RECT{x, y, x + (record.window.right - record.window.left), y + (record.window.bottom - record.window.top)};
}
}

#include "platform/ui/internal/ControlSubclass.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/ui/WindowApi.h"

namespace vx::ui
{
namespace
{
struct Chained
{
    WNDPROC previous = nullptr;
    std::vector<std::pair<HWND, MessageListener>> listeners;   // owner, listener
};

std::map<HWND, Chained>& ChainedWindows()
{
    static std::map<HWND, Chained> windows;
    return windows;
}

LRESULT ChainedProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto it = ChainedWindows().find(hWnd);
    if (it == ChainedWindows().end())
        return DefWindowProcA(hWnd, message, wParam, lParam);
    const WNDPROC previous = it->second.previous;
    // A listener may remove itself or others while it runs.
    const auto listeners = it->second.listeners;
    for (const auto& [owner, listener] : listeners) {
        LRESULT result = 0;
        if (IsWindow(owner) && listener && listener(hWnd, message, wParam, lParam, result))
            return result;
    }
    const LRESULT result = CallWindowProcA(previous, hWnd, message, wParam, lParam);
    if (message == WM_NCDESTROY)
        ChainedWindows().erase(hWnd);
    return result;
}

void Unchain(HWND hWnd)
{
    auto it = ChainedWindows().find(hWnd);
    if (it == ChainedWindows().end() || !it->second.listeners.empty())
        return;
    if (!IsWindow(hWnd)) {
        ChainedWindows().erase(it);
        return;
    }
    // Someone chained after us calls ChainedProc still: stay, as a pass-through.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC)) != ChainedProc)
        return;
    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(it->second.previous));
    ChainedWindows().erase(it);
}
}

void ListenToWindow(HWND hWnd, HWND owner, MessageListener listener)
{
    if (!IsWindow(hWnd))
        return;
    auto it = ChainedWindows().find(hWnd);
    if (it == ChainedWindows().end()) {
        const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
        if (previous == nullptr)
            return;
        it = ChainedWindows().emplace(hWnd, Chained{previous, {}}).first;
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ChainedProc));
    }
    auto& listeners = it->second.listeners;
    auto existing = std::find_if(listeners.begin(), listeners.end(), [&](const auto& entry) { return entry.first == owner; });
    if (existing != listeners.end())
        existing->second = std::move(listener);
    else
        listeners.emplace_back(owner, std::move(listener));
}

void StopListening(HWND hWnd, HWND owner)
{
    auto it = ChainedWindows().find(hWnd);
    if (it == ChainedWindows().end())
        return;
    auto& listeners = it->second.listeners;
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [&](const auto& entry) { return entry.first == owner; }),
                    listeners.end());
    Unchain(hWnd);
}

void StopAllListening(HWND owner)
{
    std::vector<HWND> windows;
    for (const auto& [hWnd, chained] : ChainedWindows())
        windows.push_back(hWnd);
    for (HWND hWnd : windows)
        StopListening(hWnd, owner);
}
}

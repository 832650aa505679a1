#include "platform/ui/internal/ControlSubclass.h"

#include <algorithm>
#include <vector>

#include "platform/ui/ControlStateSlot.h"
#include "platform/ui/WindowApi.h"

namespace vx::ui
{
namespace
{
// On a window others listen to: the procedure we chained in front of and the
// listeners in the order they came.
struct Chained : ControlState
{
    WNDPROC previous = nullptr;  // the procedure that was there before us
    bool installed = false;      // ChainedProc is (or stays, as a pass-through) in the chain
    std::vector<std::pair<HWND, MessageListener>> listeners;   // owner, listener
};

// On a listening control: the windows it listens to, so that it can stop
// listening to all of them when it goes.
struct Listening : ControlState
{
    std::vector<HWND> windows;
};

LRESULT ChainedProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Chained* chained = FindControlState<Chained>(hWnd);
    if (chained == nullptr)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    // A listener may remove itself or others while it runs, or destroy the
    // window; the state is held until this message returns.
    const auto listeners = chained->listeners;
    for (const auto& [owner, listener] : listeners) {
        LRESULT result = 0;
        if (IsWindow(owner) && listener && listener(hWnd, message, wParam, lParam, result))
            return result;
    }
    return CallWindowProcA(chained->previous, hWnd, message, wParam, lParam);
}

void Unchain(HWND hWnd, Chained& chained)
{
    if (!chained.installed || !chained.listeners.empty() || !IsWindow(hWnd))
        return;
    // Someone chained after us calls ChainedProc still: stay, as a pass-through.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC)) != ChainedProc)
        return;
    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(chained.previous));
    chained.installed = false;
}

void Remember(HWND owner, HWND hWnd)
{
    if (Listening* listening = ControlStateOf<Listening>(owner))
        if (std::find(listening->windows.begin(), listening->windows.end(), hWnd) == listening->windows.end())
            listening->windows.push_back(hWnd);
}
}

void ListenToWindow(HWND hWnd, HWND owner, MessageListener listener)
{
    Chained* chained = ControlStateOf<Chained>(hWnd);
    if (chained == nullptr)
        return;
    if (!chained->installed) {
        const auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
        if (previous == nullptr)
            return;
        chained->previous = previous;
        chained->installed = true;
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ChainedProc));
    }
    auto& listeners = chained->listeners;
    auto existing = std::find_if(listeners.begin(), listeners.end(), [&](const auto& entry) { return entry.first == owner; });
    if (existing != listeners.end())
        existing->second = std::move(listener);
    else
        listeners.emplace_back(owner, std::move(listener));
    Remember(owner, hWnd);
}

void StopListening(HWND hWnd, HWND owner)
{
    if (Listening* listening = FindControlState<Listening>(owner))
        std::erase(listening->windows, hWnd);
    Chained* chained = FindControlState<Chained>(hWnd);
    if (chained == nullptr)
        return;
    std::erase_if(chained->listeners, [&](const auto& entry) { return entry.first == owner; });
    Unchain(hWnd, *chained);
}

void StopAllListening(HWND owner)
{
    Listening* listening = FindControlState<Listening>(owner);
    if (listening == nullptr)
        return;
    const std::vector<HWND> windows = std::move(listening->windows);
    listening->windows.clear();
    for (HWND hWnd : windows)
        StopListening(hWnd, owner);
}
}

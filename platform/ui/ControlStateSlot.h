#pragma once

#include <memory>

#include "platform/ui/internal/WindowRecord.h"
#include "platform/ui/internal/WindowSystem.h"

// Typed access to the control states kept on window records. A control's
// window procedure takes its state once at the start of a message and keeps
// the pointer: the record (and with it the state) outlives a destruction from
// inside that message, so no re-lookup is needed afterwards.
namespace vx::ui
{
// The state of kind T on a record, or null when it has none.
template <class T>
T* FindControlState(WindowRecord& record)
{
    for (const std::unique_ptr<ControlState>& state : record.controlStates)
        if (T* typed = dynamic_cast<T*>(state.get()))
            return typed;
    return nullptr;
}

// The state of kind T of a live window, or null for a bad or destroyed handle.
template <class T>
T* FindControlState(HWND hWnd)
{
    WindowRecord* record = WindowSystem::Instance().Peek(hWnd);
    return record ? FindControlState<T>(*record) : nullptr;
}

// The state of kind T of a live window, made on first use; null for a bad or
// destroyed handle.
template <class T>
T* ControlStateOf(HWND hWnd)
{
    WindowRecord* record = WindowSystem::Instance().Peek(hWnd);
    if (record == nullptr)
        return nullptr;
    if (T* existing = FindControlState<T>(*record))
        return existing;
    record->controlStates.push_back(std::make_unique<T>());
    return static_cast<T*>(record->controlStates.back().get());
}
}

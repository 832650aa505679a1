/*
 * Stores control states on the window record, at most one per exact dynamic type, in the record's
 * controlStates list. Lookups compare the typeid of each stored state with the kind asked for.
 */
#include "platform/ui/ControlStateSlot.h"

#include <typeindex>

#include "platform/ui/internal/WindowRecord.h"
#include "platform/ui/internal/WindowSystem.h"

namespace vx::ui
{
ControlState::~ControlState() = default;

WindowHold::WindowHold(HWND hWnd) : m_record(WindowSystem::Instance().Hold(hWnd))
{
}

WindowHold::~WindowHold() = default;

// Matches the exact type only, so a state derived from the asked kind is not found under the base.
ControlState* FindControlStateOfKind(HWND hWnd, const std::type_info& kind)
{
    WindowRecord* record = WindowSystem::Instance().Peek(hWnd);
    if (record == nullptr)
        return nullptr;
    for (const std::unique_ptr<ControlState>& state : record->controlStates)
        if (typeid(*state) == kind)
            return state.get();
    return nullptr;
}

ControlState* AttachControlState(HWND hWnd, std::unique_ptr<ControlState> state)
{
    WindowRecord* record = WindowSystem::Instance().Peek(hWnd);
    if (record == nullptr || state == nullptr)
        return nullptr;
    for (std::unique_ptr<ControlState>& existing : record->controlStates) {
        if (typeid(*existing) == typeid(*state)) {
            // Replacing destroys the old state, so pointers to it from earlier lookups no longer
            // hold.
            existing = std::move(state);
            return existing.get();
        }
    }
    record->controlStates.push_back(std::move(state));
    return record->controlStates.back().get();
}
}

#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/UiStructs.h"

class CWnd;

// Which object belongs to which window: the permanent map (objects that own
// their window) and the temporary objects made for foreign windows, freed
// when the loop goes idle. Also the per-thread message state of the
// framework (the message being handled, the object waiting for its window).
class CWndMap
{
public:
    static CWndMap& Instance();

    CWnd* LookupPermanent(HWND hWnd) const;
    void SetPermanent(HWND hWnd, CWnd* pWnd);
    void RemovePermanent(HWND hWnd);
    CWnd* LookupTemporary(HWND hWnd) const;
    CWnd* AddTemporary(HWND hWnd, std::unique_ptr<CWnd> pWnd);
    // Temporary objects that must outlive the next idle call (scroll bars
    // handed to a handler) go here as well.
    void DeleteTemporaries();

    MSG currentMessage{};         // what Default() passes on
    CWnd* pendingCreate = nullptr; // the object the next new window joins

private:
    std::unordered_map<HWND, CWnd*> m_permanent;
    std::unordered_map<HWND, std::unique_ptr<CWnd>> m_temporary;
    std::vector<std::unique_ptr<CWnd>> m_retired;   // freed at the next idle
};

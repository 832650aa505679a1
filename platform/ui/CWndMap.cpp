#include "platform/ui/internal/CWndMap.h"

#include "platform/ui/CWnd.h"

CWndMap& CWndMap::Instance()
{
    static CWndMap* map = new CWndMap;   // lives past static destruction: windows may die late
    return *map;
}

CWnd* CWndMap::LookupPermanent(HWND hWnd) const
{
    auto it = m_permanent.find(hWnd);
    return it == m_permanent.end() ? nullptr : it->second;
}

void CWndMap::SetPermanent(HWND hWnd, CWnd* pWnd)
{
    m_permanent[hWnd] = pWnd;
    // A window that gets its own object no longer needs a temporary one;
    // the temporary stays valid until idle for callers that hold it.
    auto it = m_temporary.find(hWnd);
    if (it != m_temporary.end()) {
        m_retired.push_back(std::move(it->second));
        m_temporary.erase(it);
    }
}

void CWndMap::RemovePermanent(HWND hWnd)
{
    m_permanent.erase(hWnd);
}

CWnd* CWndMap::LookupTemporary(HWND hWnd) const
{
    auto it = m_temporary.find(hWnd);
    return it == m_temporary.end() ? nullptr : it->second.get();
}

CWnd* CWndMap::AddTemporary(HWND hWnd, std::unique_ptr<CWnd> pWnd)
{
    CWnd* raw = pWnd.get();
    if (hWnd == nullptr) {
        m_retired.push_back(std::move(pWnd));
        return raw;
    }
    m_temporary[hWnd] = std::move(pWnd);
    return raw;
}

void CWndMap::DeleteTemporaries()
{
    auto temporary = std::move(m_temporary);
    auto retired = std::move(m_retired);
    m_temporary.clear();
    m_retired.clear();
    for (auto& entry : temporary)
        entry.second->m_hWnd = nullptr;   // never destroy a foreign window
    for (auto& wnd : retired)
        wnd->m_hWnd = nullptr;
}

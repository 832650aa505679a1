/*
 * Keeps a process-wide, mutex-guarded map from programmatic id to factory, seeded with the
 * workbook application object, and starts servers from it. Registration swaps or removes entries
 * under the lock. Creation copies the factory under the lock and calls it after the lock is
 * released, so a factory may itself register servers without blocking on the non-recursive mutex.
 */
#include "platform/automation/AutomationServers.h"

#include <map>
#include <mutex>
#include <string>

#include "platform/automation/workbook/ApplicationObject.h"
#include "platform/core/CString.h"

namespace
{
struct NoCase
{
    bool operator()(const std::string& a, const std::string& b) const
    {
        // Ordering ignores case, so "excel.application" finds the same entry as
        // "Excel.Application".
        return CString(a).CompareNoCase(b.c_str()) < 0;
    }
};

struct ServerTable
{
    std::mutex lock;
    std::map<std::string, vx::AutomationServerFactory, NoCase> factories {
        {"Excel.Application", &vx::workbook::ApplicationObject::Create},
    };
};

ServerTable& Table()
{
    static ServerTable table;
    return table;
}
}

namespace vx
{
AutomationServerFactory RegisterAutomationServer(const char* progId, AutomationServerFactory factory)
{
    if (progId == nullptr || *progId == '\0')
        return {};
    ServerTable& table = Table();
    std::lock_guard guard(table.lock);
    AutomationServerFactory previous;
    // The old entry is taken out first, so the old factory is returned and an empty new factory
    // leaves the id unregistered.
    if (auto it = table.factories.find(progId); it != table.factories.end()) {
        previous = std::move(it->second);
        table.factories.erase(it);
    }
    if (factory)
        table.factories.emplace(progId, std::move(factory));
    return previous;
}

HRESULT CreateAutomationServer(const char* progId, IDispatch** server)
{
    if (server == nullptr)
        return E_POINTER;
    *server = nullptr;
    if (progId == nullptr || *progId == '\0')
        return CO_E_CLASSSTRING;
    AutomationServerFactory factory;
    {
        ServerTable& table = Table();
        std::lock_guard guard(table.lock);
        auto it = table.factories.find(progId);
        if (it == table.factories.end())
            return REGDB_E_CLASSNOTREG;
        // A copy, so the call below runs without holding the lock.
        factory = it->second;
    }
    return factory(server);
}
}

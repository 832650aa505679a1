#pragma once

#include <functional>

#include "platform/automation/Dispatch.h"
#include "platform/core/VxHostExport.h"

// The automation servers of the process, found by programmatic id (compared
// without case). "Excel.Application" is the workbook server of this layer.
namespace vx
{
// Starts a server: S_OK and a new reference in `server`, or a failure status.
using AutomationServerFactory = std::function<HRESULT(IDispatch** server)>;

// Registers `factory` under `progId` (an empty factory removes the entry) and
// returns the factory registered before, if any.
VXHOST_API AutomationServerFactory RegisterAutomationServer(const char* progId, AutomationServerFactory factory);

// CO_E_CLASSSTRING for an empty id, REGDB_E_CLASSNOTREG for an unknown one,
// else what the server's factory reports.
VXHOST_API HRESULT CreateAutomationServer(const char* progId, IDispatch** server);
}

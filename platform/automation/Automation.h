#pragma once

// Late-bound automation of the host layer: values (VARIANT, COleVariant,
// SAFEARRAY, COleSafeArray), automation strings, the dispatch driver, the
// registry of automation servers and the shared argument constants. The
// workbook server answers "Excel.Application"; its settings are in
// workbook/WorkbookSettings.h.
#include "platform/automation/AutomationConstants.h"
#include "platform/automation/AutomationServers.h"
#include "platform/automation/AutomationTypes.h"
#include "platform/automation/Bstr.h"
#include "platform/automation/COleDispatchDriver.h"
#include "platform/automation/COleSafeArray.h"
#include "platform/automation/COleVariant.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/SafeArray.h"
#include "platform/automation/Variant.h"
#include "platform/automation/workbook/WorkbookSettings.h"

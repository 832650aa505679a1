/*
 * Defines the shared argument variants once, as exported constant globals.
 */
#include "platform/automation/AutomationConstants.h"

const COleVariant covTrue(static_cast<short>(TRUE));
const COleVariant covFalse(static_cast<short>(FALSE));
const COleVariant covOptional(static_cast<long>(DISP_E_PARAMNOTFOUND), VT_ERROR);

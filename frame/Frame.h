#pragma once

// Module frame and module services, the application base (with its fault
// reports) and the small shared helpers.
#include "frame/VxToolExport.h"
#include "frame/ModuleFrame.h"
#include "frame/DataTools.h"
#include "frame/ModuleServices.h"
#include "frame/NumberFormatAndChecks.h"
#include "frame/ClassRegistration.h"
#include "frame/Status.h"
#include "frame/ComboFillers.h"
#include "frame/VXAppBase.h"

#pragma once

// Module frame and module services. Several files share this folder; each is
// included when present.
#include "frame/VxToolExport.h"
#if __has_include("frame/ModuleFrame.h")
#include "frame/ModuleFrame.h"
#endif
#if __has_include("frame/DataTools.h")
#include "frame/DataTools.h"
#endif
#if __has_include("frame/ModuleServices.h")
#include "frame/ModuleServices.h"
#endif
#if __has_include("frame/NumberFormatAndChecks.h")
#include "frame/NumberFormatAndChecks.h"
#endif
#if __has_include("frame/ClassRegistration.h")
#include "frame/ClassRegistration.h"
#endif
#if __has_include("frame/Status.h")
#include "frame/Status.h"
#endif
#if __has_include("frame/ComboFillers.h")
#include "frame/ComboFillers.h"
#endif
#if __has_include("frame/VXAppBase.h")
#include "frame/VXAppBase.h"
#endif

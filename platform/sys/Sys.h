#pragma once

// System services of the host layer: the clock, message boxes, last error,
// registry, INI files, paths and files, special folders, module version
// records, run-time loading and the code page setting.
#include "platform/sys/HostClock.h"
#include "platform/sys/WinError.h"
#include "platform/sys/MessageBox.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "platform/sys/HostPath.h"
#include "platform/sys/FileApi.h"
#include "platform/sys/CFile.h"
#include "platform/sys/PrivateProfile.h"
#include "platform/sys/Registry.h"
#include "platform/sys/SpecialFolders.h"
#include "platform/sys/VersionInfo.h"
#include "platform/sys/DynamicLibrary.h"
#include "platform/sys/CodePage.h"

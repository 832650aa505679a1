#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"

// Debug mode and module information: the version and the version strings of
// the application or of a named module, read from its version record.

// The value "Debug" under HKEY_LOCAL_MACHINE\Software\Velmora, read once and
// kept; 0 when it is missing or unreadable.
VXTOOL_API long IsVxDebugMode();
// Sets the kept value; -1 makes the next IsVxDebugMode read the registry again.
VXTOOL_API void SetVxDebugMode(long mode);

// The four version numbers of a module (null: the application's executable;
// a name with a dot: that file; else the loaded module of that name).
// productVersion 1: product version, 0: file version, -1: the product version
// of a named module or the file version of the application. Every output
// given is written, 0 on failure. Non-zero on success.
VXTOOL_API int VxGetModuleVersion(unsigned* major, unsigned* minor, unsigned* build, unsigned* revision,
                                  int productVersion = -1, const char* module = nullptr);
// The same as text: "%u.%02u" when shortForm is non-zero, else
// "%u.%02u.%02u.%04u"; empty on failure.
VXTOOL_API int VxGetModuleVersion(CString& text, int shortForm = 1, int productVersion = -1,
                                  const char* module = nullptr);
// major.minor of the application's file version.
VXTOOL_API CString GetLibVersion();

// item 0 "CompanyName", 1 "FileDescription", 2 "LegalCopyright", 3 "SpecialBuild".
VXTOOL_API int VxGetModuleInformation(CString& text, int item, const char* module = nullptr);
// Any string value of the record, German block first, then the English one.
VXTOOL_API int VxGetModuleInformation(CString& text, const char* key, const char* module = nullptr);

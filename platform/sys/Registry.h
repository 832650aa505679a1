#pragma once

#include <string>

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/sys/WinError.h"

// The registry: HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE, each one database
// in the settings home (readable by the user only). Key and value names
// compare without case and keep the case they were created with; a value
// written is on the disk when the call returns; several processes may use the
// registry at once. A damaged store fails the calls with ERROR_BADDB.

#define HKEY_CLASSES_ROOT   ((HKEY)(ULONG_PTR)0x80000000u)
#define HKEY_CURRENT_USER   ((HKEY)(ULONG_PTR)0x80000001u)
#define HKEY_LOCAL_MACHINE  ((HKEY)(ULONG_PTR)0x80000002u)
#define HKEY_USERS          ((HKEY)(ULONG_PTR)0x80000003u)

typedef DWORD REGSAM;
typedef LONG LSTATUS;

#define MAXIMUM_ALLOWED          0x02000000u
#define GENERIC_ALL              0x10000000u
#define GENERIC_EXECUTE          0x20000000u
#define GENERIC_WRITE            0x40000000u
#define GENERIC_READ             0x80000000u

#define KEY_QUERY_VALUE          0x0001u
#define KEY_SET_VALUE            0x0002u
#define KEY_CREATE_SUB_KEY       0x0004u
#define KEY_ENUMERATE_SUB_KEYS   0x0008u
#define KEY_NOTIFY               0x0010u
#define KEY_CREATE_LINK          0x0020u
#define KEY_WOW64_64KEY          0x0100u
#define KEY_WOW64_32KEY          0x0200u
#define KEY_READ                 0x20019u
#define KEY_EXECUTE              KEY_READ
#define KEY_WRITE                0x20006u
#define KEY_ALL_ACCESS           0xF003Fu

#define REG_NONE                 0u
#define REG_SZ                   1u
#define REG_EXPAND_SZ            2u
#define REG_BINARY               3u
#define REG_DWORD                4u
#define REG_DWORD_LITTLE_ENDIAN  4u
#define REG_DWORD_BIG_ENDIAN     5u
#define REG_LINK                 6u
#define REG_MULTI_SZ             7u
#define REG_QWORD                11u

#define REG_OPTION_NON_VOLATILE  0x0u
#define REG_OPTION_VOLATILE      0x1u
#define REG_CREATED_NEW_KEY      0x1u
#define REG_OPENED_EXISTING_KEY  0x2u

VXHOST_API LSTATUS RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options,
                                   REGSAM access, void* securityAttributes, PHKEY result, LPDWORD disposition);
VXHOST_API LSTATUS RegCreateKeyA(HKEY key, LPCSTR subKey, PHKEY result);
VXHOST_API LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
VXHOST_API LSTATUS RegOpenKeyA(HKEY key, LPCSTR subKey, PHKEY result);
VXHOST_API LSTATUS RegCloseKey(HKEY key);
VXHOST_API LSTATUS RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                                    LPDWORD dataSize);
VXHOST_API LSTATUS RegSetValueExA(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data,
                                  DWORD dataSize);
VXHOST_API LSTATUS RegDeleteValueA(HKEY key, LPCSTR valueName);
// Deletes a key that has no subkeys (ERROR_ACCESS_DENIED otherwise).
VXHOST_API LSTATUS RegDeleteKeyA(HKEY key, LPCSTR subKey);
// Subkeys come in order of their names without regard to case.
VXHOST_API LSTATUS RegEnumKeyA(HKEY key, DWORD index, LPSTR name, DWORD nameSize);
VXHOST_API LSTATUS RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved,
                                 LPSTR keyClass, LPDWORD classSize, FILETIME* lastWriteTime);
// Values come in the order they were first written.
VXHOST_API LSTATUS RegEnumValueA(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved,
                                 LPDWORD type, LPBYTE data, LPDWORD dataSize);
VXHOST_API LSTATUS RegQueryInfoKeyA(HKEY key, LPSTR keyClass, LPDWORD classSize, LPDWORD reserved,
                                    LPDWORD subKeys, LPDWORD maxSubKeyLength, LPDWORD maxClassLength,
                                    LPDWORD values, LPDWORD maxValueNameLength, LPDWORD maxValueLength,
                                    LPDWORD securityDescriptorSize, FILETIME* lastWriteTime);

namespace vx
{
// Closes the databases (open keys stay valid and reopen them on next use):
// for tests that damage or replace a store, and before a fork.
VXHOST_API void CloseRegistryStores();
// The database file of a root ("" for another handle).
VXHOST_API std::string RegistryStorePath(HKEY root);
}

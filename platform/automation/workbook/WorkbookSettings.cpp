/*
 * Reads and writes the workbook server's settings as named values under kKey in HKEY_CURRENT_USER.
 * Each access opens the key, reads or writes one value and closes the key again before returning.
 * Reads fall back to defaults when a value is missing: empty text, false, the documents folder or
 * "xdg-open".
 */
#include "platform/automation/workbook/WorkbookSettings.h"

#include <cstring>

#include "platform/sys/Registry.h"
#include "platform/sys/SpecialFolders.h"

namespace vx::workbook
{
namespace
{
// Returns empty text when the key or value is missing, or when the value is not REG_SZ or
// REG_EXPAND_SZ. At most 1023 bytes are read, so the last byte stays free for the terminator; a
// longer value makes the query fail and also gives empty text.
CString ReadText(const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, WorkbookSettings::kKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    char buffer[1024] = {};
    DWORD size = sizeof buffer - 1;
    DWORD type = 0;
    const LSTATUS status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    // The returned size may or may not count a stored terminator, so the clamp keeps the index
    // inside the buffer and the text is always ended.
    buffer[std::min<DWORD>(size, sizeof buffer - 1)] = '\0';
    return CString(buffer);
}

bool Write(const char* name, DWORD type, const void* data, DWORD size)
{
    HKEY key = nullptr;
    // Creates the key when it is missing, so the first write of any setting succeeds.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, WorkbookSettings::kKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    const LSTATUS status = RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool WriteText(const char* name, const char* text)
{
    // A null text stores an empty string, and ExportFolder and Opener then treat it like a missing
    // value.
    const char* value = text == nullptr ? "" : text;
    // The size counts the terminating zero, as REG_SZ data carries it; "abc" is stored as 4 bytes.
    return Write(name, REG_SZ, value, static_cast<DWORD>(std::strlen(value) + 1));
}
}

CString WorkbookSettings::ExportFolderSetting()
{
    return ReadText("Exportordner");
}

CString WorkbookSettings::ExportFolder()
{
    CString folder = ExportFolderSetting();
    if (!folder.IsEmpty())
        return folder;
    // The documents folder is used when the setting is empty or missing.
    char documents[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents);
    return CString(documents);
}

bool WorkbookSettings::SetExportFolder(const char* windowsPath)
{
    return WriteText("Exportordner", windowsPath);
}

bool WorkbookSettings::OpenAfterSaving()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    const LSTATUS status = RegQueryValueExA(key, "Oeffnen", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    // Only a REG_DWORD counts, and any non-zero value means true; a missing key or another value
    // type gives false.
    return status == ERROR_SUCCESS && type == REG_DWORD && value != 0;
}

bool WorkbookSettings::SetOpenAfterSaving(bool open)
{
    const DWORD value = open ? 1 : 0;
    return Write("Oeffnen", REG_DWORD, &value, sizeof value);
}

CString WorkbookSettings::Opener()
{
    CString program = ReadText("Programm");
    return program.IsEmpty() ? CString("xdg-open") : program;
}

bool WorkbookSettings::SetOpener(const char* program)
{
    return WriteText("Programm", program);
}
}

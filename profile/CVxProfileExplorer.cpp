/*
 * Walks the subkeys of the installed-applications key one per call by a stored index, copying six
 * string values of each subkey into an info record. The key is opened and closed on each call, so
 * a subkey added or removed between calls can shift what the index points at.
 */
#include "profile/CVxProfileExplorer.h"

#include <vector>

#include "platform/sys/Registry.h"

namespace
{
CString ReadText(HKEY key, const char* name)
{
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return CString();
    // One extra zeroed byte ends the text even when the stored string has no terminator.
    std::vector<BYTE> data(static_cast<std::size_t>(size) + 1, 0);
    if (RegQueryValueExA(key, name, nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
        return CString();
    return CString(reinterpret_cast<const char*>(data.data()));
}
}

int CVxProfileExplorer::GetFirstVxApp(CVxProfileAppInfo* info)
{
    m_nIndex = 0;
    return GetNextVxApp(info);
}

int CVxProfileExplorer::GetNextVxApp(CVxProfileAppInfo* info)
{
    HKEY installed = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Velmora\\Installiert", 0, KEY_READ, &installed) != ERROR_SUCCESS)
        return 0;
    char name[261] = {};
    int found = 0;
    if (RegEnumKeyA(installed, m_nIndex, name, sizeof name) == ERROR_SUCCESS) {
        HKEY app = nullptr;
        // A subkey that cannot be opened still counts as found: its info gets empty fields and
        // only the key name.
        const bool opened = RegOpenKeyExA(installed, name, 0, KEY_READ, &app) == ERROR_SUCCESS;
        if (info != nullptr) {
            info->m_strName = opened ? ReadText(app, "Name") : CString();
            info->m_strConfig = opened ? ReadText(app, "Config") : CString();
            info->m_strExe = opened ? ReadText(app, "Exe") : CString();
            info->m_strLeg = opened ? ReadText(app, "Leg") : CString();
            info->m_strSysinfo = opened ? ReadText(app, "Sysinfo") : CString();
            info->m_strLDC = opened ? ReadText(app, "LDC") : CString();
            info->m_strKeyName = name;
        }
        if (opened)
            RegCloseKey(app);
        // The index moves on even for a null info, so passing null skips an application.
        ++m_nIndex;
        found = 1;
    }
    RegCloseKey(installed);
    return found;
}

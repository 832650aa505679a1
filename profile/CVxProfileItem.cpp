/*
 * Splits an item path into location, key path and value name, and turns them into a registry key
 * or an INI file and section. The base name comes from the owning profile, else from one kept when
 * the item left a profile, else from the running application. Typed items call OpenRegistryPath,
 * GetIniFileName and GetIniSection from their Load and Save; Delete here serves both kinds of
 * storage.
 */
#include "profile/CVxProfileItem.h"

#include "profile/CVxProfile.h"
#include "platform/sys/PrivateProfile.h"
#include "platform/sys/Registry.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_DYNCREATE(CVxProfileItem, CObject)

namespace
{
const char* const kVelmoraKey = "Software\\Velmora";

int LocationOf(const CString& word)
{
    if (word.CompareNoCase("HKLM") == 0)
        return VX_PROFILE_HKLM;
    if (word.CompareNoCase("HKCU") == 0)
        return VX_PROFILE_HKCU;
    if (word.CompareNoCase("INI") == 0)
        return VX_PROFILE_INI;
    return 0;
}

const char* LocationWord(int location)
{
    switch (location) {
    case VX_PROFILE_HKLM: return "HKLM";
    case VX_PROFILE_INI: return "INI";
    // Every location other than HKLM or INI is written as HKCU, the same root GetRootKey picks.
    default: return "HKCU";
    }
}

CString Text(const char* text)
{
    return CString(text != nullptr ? text : "");
}
}

CVxProfileItem::CVxProfileItem(const char* path, int immediate)
{
    Create(path, immediate);
}

void CVxProfileItem::Create(const char* path, int immediate)
{
    m_bImmediate = immediate;
    m_pProfile = nullptr;
    // Re-creating an item drops its profile link and kept base name, so its base name then comes
    // from the application.
    m_keptBaseName.reset();
    m_strKeyPath.Empty();
    m_strValueName.Empty();

    CString rest = Text(path);
    m_nLocation = VX_PROFILE_HKCU;
    // "HKLM\Editor\Window\Width" gives location HKLM, key path "Editor\Window", value name
    // "Width"; "Editor\Width" has no location word, so it stays HKCU with key path "Editor".
    const int firstSeparator = rest.Find('\\');
    const CString head = firstSeparator < 0 ? rest : rest.Left(firstSeparator);
    if (const int location = LocationOf(head); location != 0) {
        m_nLocation = location;
        ExtractPathHead(rest);
    } else if (firstSeparator == 0) {
        // A leading backslash names no location.
        ExtractPathHead(rest);
    }
    // A lone remaining component has no backslash, so it becomes the value name and the key path
    // is empty.
    m_strValueName = ExtractPathTail(rest);
    m_strKeyPath = rest;
}

void CVxProfileItem::SetLocation(const char* location)
{
    if (const int value = LocationOf(Text(location)); value != 0)
        m_nLocation = value;
}

int CVxProfileItem::Attach(CVxProfile* profile)
{
    m_pProfile = profile;
    m_keptBaseName.reset();
    return 1;
}

void CVxProfileItem::DetachKeepingPlace()
{
    if (m_pProfile != nullptr)
        m_keptBaseName = m_pProfile->GetBaseName();
    m_pProfile = nullptr;
}

CString CVxProfileItem::GetPath() const
{
    CString path = LocationWord(m_nLocation);
    if (!m_strKeyPath.IsEmpty())
        path += "\\" + m_strKeyPath;
    // An empty key path adds no doubled backslash: "HKCU\Width".
    path += "\\" + m_strValueName;
    return path;
}

CString CVxProfileItem::GetBaseName() const
{
    if (m_pProfile != nullptr)
        return m_pProfile->GetBaseName();
    if (m_keptBaseName)
        return *m_keptBaseName;
    const CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return CString();
    // INI items, and applications that use a registry key, take the profile name; others take the
    // application name.
    if (m_nLocation == VX_PROFILE_INI || app->m_pszRegistryKey != nullptr)
        return Text(app->m_pszProfileName);
    return Text(app->m_pszAppName);
}

CString CVxProfileItem::GetRegistryKeyPath() const
{
    // With the full-path flag both the fixed prefix and the base name are left out.
    if (m_bFullPath)
        return m_strKeyPath;
    // Empty parts add no empty key names.
    CString key = kVelmoraKey;
    const CString baseName = GetBaseName();
    if (!baseName.IsEmpty())
        key += "\\" + baseName;
    if (!m_strKeyPath.IsEmpty())
        key += "\\" + m_strKeyPath;
    return key;
}

CString CVxProfileItem::GetIniSection() const
{
    // Only the first component names the section: "Editor\Window" gives "Editor".
    const int separator = m_strKeyPath.Find('\\');
    return separator < 0 ? m_strKeyPath : m_strKeyPath.Left(separator);
}

HKEY CVxProfileItem::GetRootKey() const
{
    return m_nLocation == VX_PROFILE_HKLM ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

HKEY CVxProfileItem::OpenRegistryPath(unsigned long access) const
{
    const CString key = GetRegistryKeyPath();
    HKEY result = nullptr;
    // KEY_WRITE creates missing keys and asks for read access too; any other access needs the key
    // to exist.
    const LSTATUS status = access == KEY_WRITE
        ? RegCreateKeyExA(GetRootKey(), key, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ, nullptr,
                          &result, nullptr)
        : RegOpenKeyExA(GetRootKey(), key, 0, static_cast<REGSAM>(access), &result);
    return status == ERROR_SUCCESS ? result : nullptr;
}

int CVxProfileItem::Delete(int deleteKey)
{
    if (m_nLocation == VX_PROFILE_INI) {
        const CString file = GetIniFileName();
        const CString section = GetIniSection();
        if (file.IsEmpty() || section.IsEmpty() || m_strValueName.IsEmpty())
            return 0;
        // A null string makes WritePrivateProfileStringA remove the entry rather than write one.
        return WritePrivateProfileStringA(section, m_strValueName, nullptr, file) ? 1 : 0;
    }
    HKEY key = OpenRegistryPath(KEY_WRITE);
    if (key == nullptr)
        return 0;
    // With deleteKey the value name is used as the name of a subkey.
    const LSTATUS status = deleteKey ? RegDeleteKeyA(key, m_strValueName) : RegDeleteValueA(key, m_strValueName);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? 1 : 0;
}

CString CVxProfileItem::ExtractPathHead(CString& path)
{
    const int separator = path.Find('\\');
    if (separator < 0) {
        CString whole = path;
        path.Empty();
        return whole;
    }
    CString head = path.Left(separator);
    path = path.Mid(separator + 1);
    return head;
}

CString CVxProfileItem::ExtractPathTail(CString& path)
{
    const int separator = path.ReverseFind('\\');
    if (separator < 0) {
        CString whole = path;
        path.Empty();
        return whole;
    }
    CString tail = path.Mid(separator + 1);
    path = path.Left(separator);
    return tail;
}

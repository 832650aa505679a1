/*
 * Keeps a setting as text with a default and loads or saves it as a registry string value or an
 * INI entry, chosen by the item's location. Typed items convert through SetCurrentText and
 * ReadText, which save or load at once when the item is immediate. After a failed Load the current
 * text is the default. Exists runs a Load with a marker as default to tell a stored value from a
 * defaulted one.
 */
#include "profile/CVxProfileStrBase.h"

#include <cstring>
#include <vector>

#include "platform/sys/PrivateProfile.h"
#include "platform/sys/Registry.h"

IMPLEMENT_DYNCREATE(CVxProfileStrBase, CVxProfileItem)

CVxProfileStrBase::CVxProfileStrBase(const char* path, const char* defaultText, int immediate)
    : CVxProfileItem(path, immediate)
{
    SetDefaultValue(defaultText);
    m_strValue = m_strDefault;
}

int CVxProfileStrBase::SetDefaultValue(const char* text)
{
    // A null default keeps the previous default, which is empty for a new item.
    if (text != nullptr)
        m_strDefault = text;
    return 1;
}

int CVxProfileStrBase::Load()
{
    switch (m_nLocation) {
    case VX_PROFILE_HKLM:
    case VX_PROFILE_HKCU: return LoadFromRegistry();
    case VX_PROFILE_INI: return LoadFromIni();
    default: return 0;
    }
}

int CVxProfileStrBase::LoadFromRegistry()
{
    // The whole value is read, however long: a cut text would be saved back cut.
    HKEY key = OpenRegistryPath(KEY_READ);
    DWORD type = 0;
    DWORD size = 0;
    bool loaded = false;
    if (key != nullptr && RegQueryValueExA(key, m_strValueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        // The size comes from the first query; the extra zeroed byte ends text stored without a
        // terminator.
        std::vector<BYTE> data(static_cast<std::size_t>(size) + 1, 0);
        DWORD read = size;
        if (RegQueryValueExA(key, m_strValueName, nullptr, &type, data.data(), &read) == ERROR_SUCCESS) {
            if (type == REG_SZ || type == REG_EXPAND_SZ) {
                m_strValue = reinterpret_cast<const char*>(data.data());
                loaded = true;
            } else if (type == REG_DWORD && read == sizeof(DWORD)) {
                DWORD number = 0;
                std::memcpy(&number, data.data(), sizeof number);
                m_strValue.Format("%lu", static_cast<unsigned long>(number));
                loaded = true;
            }
        }
    }
    if (key != nullptr)
        RegCloseKey(key);
    if (!loaded)
        m_strValue = m_strDefault;
    return loaded ? 1 : 0;
}

int CVxProfileStrBase::LoadFromIni()
{
    const CString file = GetIniFileName();
    const CString section = GetIniSection();
    if (file.IsEmpty() || section.IsEmpty() || m_strValueName.IsEmpty()) {
        m_strValue = m_strDefault;
        return 0;
    }
    // Grow the buffer until the entry fits, so a long entry is never cut.
    std::vector<char> buffer(256);
    DWORD length = 0;
    for (;;) {
        length = GetPrivateProfileStringA(section, m_strValueName, m_strDefault, buffer.data(),
                                          static_cast<DWORD>(buffer.size()), file);
        // GetPrivateProfileStringA returns size minus one when it cuts: with 256 bytes a
        // 300-character entry returns 255, 255 + 1 is not below 256, so the buffer grows to 1024
        // and the read repeats. A 255-character entry also costs one extra read. Growth stops at
        // 16777216 bytes.
        if (length + 1 < buffer.size() || buffer.size() >= (1u << 24))
            break;
        buffer.resize(buffer.size() * 4);
    }
    m_strValue = CString(buffer.data(), static_cast<int>(length));
    // The length also counts a returned default, so a missing entry with a non-empty default
    // returns 1; Exists tells these apart by its marker.
    return length > 0 ? 1 : 0;
}

int CVxProfileStrBase::Save()
{
    if (m_nLocation == VX_PROFILE_INI) {
        const CString file = GetIniFileName();
        const CString section = GetIniSection();
        if (file.IsEmpty() || section.IsEmpty() || m_strValueName.IsEmpty())
            return 0;
        return WritePrivateProfileStringA(section, m_strValueName, m_strValue, file) ? 1 : 0;
    }
    if (m_nLocation != VX_PROFILE_HKLM && m_nLocation != VX_PROFILE_HKCU)
        return 0;
    HKEY key = OpenRegistryPath(KEY_WRITE);
    if (key == nullptr)
        return 0;
    const LSTATUS status = RegSetValueExA(key, m_strValueName, 0, REG_SZ,
                                          reinterpret_cast<const BYTE*>(m_strValue.GetString()),
                                          static_cast<DWORD>(m_strValue.GetLength() + 1));
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? 1 : 0;
}

int CVxProfileStrBase::Exists()
{
    const CString savedDefault = m_strDefault;
    const CString savedValue = m_strValue;
    // With the marker as default, a missing or unreadable value reads back as the marker; default
    // and value are restored afterwards.
    m_strDefault = kInvalidMarker;
    const int loaded = Load();
    const int exists = loaded && m_strValue != kInvalidMarker ? 1 : 0;
    m_strDefault = savedDefault;
    m_strValue = savedValue;
    return exists;
}

void CVxProfileStrBase::SetCurrentText(const CString& text)
{
    m_strValue = text;
    if (m_bImmediate)
        Save();
}

const CString& CVxProfileStrBase::ReadText()
{
    if (m_bImmediate)
        Load();
    return m_strValue;
}

CVxProfileStrBase::operator const char*()
{
    // The pointer points into the stored text and holds only until the next assignment or load.
    return ReadText().GetString();
}

const char* CVxProfileStrBase::operator=(const char* text)
{
    SetCurrentText(CString(text != nullptr ? text : ""));
    // The stored text is returned, not the argument, so a null argument yields "".
    return m_strValue.GetString();
}

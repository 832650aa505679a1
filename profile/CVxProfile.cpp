/*
 * Keeps profile items in a map keyed by their path and owns them. AddProfileItem enters an item,
 * first taking it out of any profile that held it, and keeps an item it displaces alive in
 * m_replacedItems. The destructor deletes each distinct item from the map and that list once.
 * Load, Save and SetLocation pass on to each entered item, and Load and Save report 1 only when
 * every item succeeded. ReadProfileLevel and ReadIniSection find the names under a registry key or
 * in the INI file named by the base name, and create one item per name through CreateProfileItem,
 * so a path already entered is replaced rather than duplicated.
 */
#include "profile/CVxProfile.h"

#include <cstring>
#include <set>
#include <vector>

#include "platform/sys/PrivateProfile.h"
#include "platform/sys/Registry.h"
#include "platform/ui/CWinApp.h"
#include "profile/CVxProfileStrBase.h"
#include "profile/CVxProfileString.h"

IMPLEMENT_DYNAMIC(CVxProfile, CMapStringToOb)

namespace
{
// A NUL-separated list as the INI functions return it.
std::vector<CString> SplitList(const std::vector<char>& buffer, DWORD length)
{
    std::vector<CString> items;
    const char* cursor = buffer.data();
    const char* end = buffer.data() + length;
    // The walk ends at `length` or at an empty item, which is the double NUL that closes the list;
    // each item runs up to its own NUL.
    while (cursor < end && *cursor != '\0') {
        const std::size_t size = std::strlen(cursor);
        items.emplace_back(cursor, static_cast<int>(size));
        cursor += size + 1;
    }
    return items;
}

// Reads a list (section names, or the keys of a section) in full: the buffer
// starts as large as the store's customary one and grows when the list was cut.
std::vector<CString> ReadIniList(const char* section, const char* file)
{
    std::vector<char> buffer(10240 + 2);
    for (;;) {
        const DWORD length = GetPrivateProfileStringA(section, nullptr, "", buffer.data(),
                                                      static_cast<DWORD>(buffer.size()), file);
        // The INI call returns size - 2 when the list was cut, so only a shorter length means it
        // fits. For example, size 10242 and length 10240 fail the test and the buffer grows
        // fourfold to 40968; at 16 MiB (1 << 24) whatever was read is returned.
        if (length + 2 < buffer.size() || buffer.size() >= (1u << 24))
            return SplitList(buffer, length);
        buffer.resize(buffer.size() * 4);
    }
}
}

CVxProfile::CVxProfile(const char* baseName)
{
    InitHashTable(10);
    SetBaseName(baseName);
}

CVxProfile::~CVxProfile()
{
    // An item entered under two paths is still deleted once.
    std::set<CObject*> items;
    POSITION position = GetStartPosition();
    while (position != nullptr) {
        CString path;
        CObject* item = nullptr;
        GetNextAssoc(position, path, item);
        items.insert(item);
    }
    // Replaced items are no longer in the map but are still owned here, so they join the set. The
    // map is emptied before any delete, so no entry points at a deleted item.
    items.insert(m_replacedItems.begin(), m_replacedItems.end());
    m_replacedItems.clear();
    RemoveAll();
    for (CObject* item : items)
        delete item;
}

void CVxProfile::SetBaseName(const char* baseName)
{
    m_strBaseName = baseName != nullptr ? baseName : "";
}

CString CVxProfile::GetBaseName() const
{
    // An empty base name falls back to the application's profile name, and to an empty string when
    // there is no app or no name; ReadIniSection then reads nothing.
    if (!m_strBaseName.IsEmpty())
        return m_strBaseName;
    const CWinApp* app = AfxGetApp();
    return CString(app != nullptr && app->m_pszProfileName != nullptr ? app->m_pszProfileName : "");
}

void CVxProfile::ForgetItem(CVxProfileItem* item)
{
    // Nothing is deleted here: the item leaves the replaced list and its first map entry, and
    // whoever adds it next owns it.
    std::erase(m_replacedItems, item);
    POSITION position = GetStartPosition();
    while (position != nullptr) {
        CString path;
        CObject* entry = nullptr;
        GetNextAssoc(position, path, entry);
        if (entry == item) {
            RemoveKey(path);
            return;
        }
    }
}

CVxProfileItem* CVxProfile::AddProfileItem(CVxProfileItem* item)
{
    if (item == nullptr)
        return nullptr;
    // An item owned by another profile leaves that one first, and one re-added here leaves its old
    // entry, so afterwards it sits under its current path only.
    if (CVxProfile* previousOwner = item->GetProfile(); previousOwner != nullptr && previousOwner != this)
        previousOwner->ForgetItem(item);
    else if (previousOwner == this)
        ForgetItem(item);
    const CString path = item->GetPath();
    CObject* replaced = nullptr;
    if (Lookup(path, replaced) && replaced != item) {
        // A caller may still hold the replaced item (the one CreateProfileItem
        // returned before a level was read): it lives on until the profile goes.
        RemoveKey(path);
        m_replacedItems.push_back(static_cast<CVxProfileItem*>(replaced));
    }
    SetAt(path, item);
    item->Attach(this);
    return item;
}

CVxProfileItem* CVxProfile::CreateProfileItem(CRuntimeClass* itemClass, const char* path, const char* defaultText,
                                              int immediate)
{
    // A null class or one not derived from CVxProfileItem yields null, as does a created object
    // that does not cast; that object is deleted.
    if (itemClass == nullptr || !itemClass->IsDerivedFrom(RUNTIME_CLASS(CVxProfileItem)))
        return nullptr;
    CObject* object = itemClass->CreateObject();
    auto* item = DYNAMIC_DOWNCAST(CVxProfileItem, object);
    if (item == nullptr) {
        delete object;
        return nullptr;
    }
    item->Create(path, immediate);
    // Only text items take defaultText, and they start at that value; for other classes it is
    // ignored.
    if (auto* textItem = DYNAMIC_DOWNCAST(CVxProfileStrBase, item)) {
        textItem->SetDefaultValue(defaultText);
        textItem->ResetToDefault();
    }
    return AddProfileItem(item);
}

CVxProfileItem* CVxProfile::GetProfileItem(const char* fullPath) const
{
    CObject* item = nullptr;
    if (fullPath == nullptr || !Lookup(fullPath, item))
        return nullptr;
    return static_cast<CVxProfileItem*>(item);
}

int CVxProfile::RemoveProfileItem(const char* fullPath)
{
    CVxProfileItem* item = GetProfileItem(fullPath);
    if (item == nullptr)
        return 0;
    // The item is neither deleted nor put on m_replacedItems, so this profile no longer tracks it
    // and the destructor will not delete it. The result is 1 when an item was found, else 0.
    RemoveKey(fullPath);
    item->DetachKeepingPlace();
    return 1;
}

CVxProfileItem* CVxProfile::GetFirstProfileItem(POSITION& position, const char* prefix) const
{
    position = GetStartPosition();
    return GetNextProfileItem(position, prefix);
}

CVxProfileItem* CVxProfile::GetNextProfileItem(POSITION& position, const char* prefix) const
{
    // A null or empty prefix matches every item; otherwise the path must begin with the prefix,
    // compared with case. Items come in the map's hash order, not path order.
    const std::size_t prefixLength = prefix != nullptr ? std::strlen(prefix) : 0;
    while (position != nullptr) {
        CString path;
        CObject* item = nullptr;
        GetNextAssoc(position, path, item);
        if (prefixLength == 0 || std::strncmp(path, prefix, prefixLength) == 0)
            return static_cast<CVxProfileItem*>(item);
    }
    return nullptr;
}

int CVxProfile::Load()
{
    // Every item is loaded even after a failure; an empty profile yields 1.
    int all = 1;
    POSITION position = GetStartPosition();
    while (position != nullptr) {
        CString path;
        CObject* item = nullptr;
        GetNextAssoc(position, path, item);
        if (!static_cast<CVxProfileItem*>(item)->Load())
            all = 0;
    }
    return all;
}

int CVxProfile::Save()
{
    int all = 1;
    POSITION position = GetStartPosition();
    while (position != nullptr) {
        CString path;
        CObject* item = nullptr;
        GetNextAssoc(position, path, item);
        if (!static_cast<CVxProfileItem*>(item)->Save())
            all = 0;
    }
    return all;
}

void CVxProfile::SetLocation(const char* location)
{
    POSITION position = GetStartPosition();
    while (position != nullptr) {
        CString path;
        CObject* item = nullptr;
        GetNextAssoc(position, path, item);
        static_cast<CVxProfileItem*>(item)->SetLocation(location);
    }
}

int CVxProfile::ReadProfileLevel(CRuntimeClass* itemClass, const char* path)
{
    CString rest = path != nullptr ? path : "";
    const CString head = CVxProfileItem::ExtractPathHead(rest);
    // The head, compared without case, picks the store: INI goes to ReadIniSection with the rest
    // of the path, HKLM and HKCU to the registry, and any other head returns 0.
    if (head.CompareNoCase("INI") == 0)
        return ReadIniSection(itemClass, rest);
    if (head.CompareNoCase("HKLM") != 0 && head.CompareNoCase("HKCU") != 0)
        return 0;

    // A probe item for a value below the path names the key of the path. It is
    // attached (for the base name) but never entered, so no item of the
    // collection is touched.
    const CString level = path;
    CVxProfileString probe(level + "\\dummy", "", 0);
    probe.Attach(this);
    HKEY key = nullptr;
    {
        // The probe's location picks the root hive; a key that cannot be opened for reading
        // returns 0.
        const HKEY root = probe.GetLocation() == VX_PROFILE_HKLM ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
        if (RegOpenKeyExA(root, probe.GetRegistryKeyPath(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return 0;
    }
    std::vector<CString> names;
    // Value names come first, then subkey names. Each enumeration stops at its first error, which
    // includes a name too long for the 261-byte buffer.
    for (DWORD index = 0;; ++index) {
        char name[261] = {};
        DWORD nameSize = sizeof name;
        if (RegEnumValueA(key, index, name, &nameSize, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name);
    }
    for (DWORD index = 0;; ++index) {
        char name[261] = {};
        if (RegEnumKeyA(key, index, name, sizeof name) != ERROR_SUCCESS)
            break;
        names.emplace_back(name);
    }
    // The key is closed before the items are created; each name becomes an item at level\name,
    // replacing any item already entered there.
    RegCloseKey(key);
    for (const CString& name : names)
        CreateProfileItem(itemClass, level + "\\" + name, "", 0);
    return 1;
}

int CVxProfile::ReadIniSection(CRuntimeClass* itemClass, const char* section)
{
    const CString file = GetBaseName();
    // With no base name there is no file to read, yet the call reports success.
    if (file.IsEmpty())
        return 1;
    std::vector<CString> sections;
    // No section means every section of the file; each key becomes an item at INI\section\key.
    if (section == nullptr || *section == '\0')
        sections = ReadIniList(nullptr, file);
    else
        sections.emplace_back(section);
    for (const CString& name : sections) {
        for (const CString& key : ReadIniList(name, file))
            CreateProfileItem(itemClass, "INI\\" + name + "\\" + key, "", 0);
    }
    return 1;
}

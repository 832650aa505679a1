#pragma once

#include <vector>

#include "platform/core/CMapStringToOb.h"
#include "platform/core/CString.h"
#include "profile/CVxProfileItem.h"

struct CRuntimeClass;

// A keyed collection of profile items (by full path) that loads and saves
// them together and can fill itself from a registry key or an INI file. The
// collection owns its items and deletes them when it goes.
class VXTOOL_API CVxProfile : public CMapStringToOb
{
    DECLARE_DYNAMIC(CVxProfile)

public:
    explicit CVxProfile(const char* baseName = nullptr);
    ~CVxProfile() override;

    CVxProfile(const CVxProfile&) = delete;
    CVxProfile& operator=(const CVxProfile&) = delete;

    void SetBaseName(const char* baseName);
    // The own base name, or the application's profile name when that is empty.
    CString GetBaseName() const;

    // Enters the item under its full path and makes the profile its owner. An
    // item of the same path that was there before leaves the map but stays
    // alive (callers may still hold it) until the profile goes; an item owned
    // by another profile leaves that one first. Returns the item.
    CVxProfileItem* AddProfileItem(CVxProfileItem* item);
    // A new item of the class (null for a null or unsuitable class), created
    // from the path, with the default text when it is a text item.
    CVxProfileItem* CreateProfileItem(CRuntimeClass* itemClass, const char* path, const char* defaultText,
                                      int immediate);
    CVxProfileItem* GetProfileItem(const char* fullPath) const;
    // Takes the item out without deleting it: the caller owns it then.
    int RemoveProfileItem(const char* fullPath);

    // The next item (in map order) whose full path begins with the prefix
    // (with case); null at the end.
    CVxProfileItem* GetFirstProfileItem(POSITION& position, const char* prefix) const;
    CVxProfileItem* GetNextProfileItem(POSITION& position, const char* prefix) const;

    // Every item is tried; 1 only when all succeeded.
    int Load();
    int Save();
    void SetLocation(const char* location);

    // Adds an item for every value and subkey of a registry path
    // ("HKLM\..." / "HKCU\...") or every key of an INI section ("INI\section",
    // "INI" alone for all sections). 0 when the key cannot be opened or the
    // path names no location.
    int ReadProfileLevel(CRuntimeClass* itemClass, const char* path);

protected:
    int ReadIniSection(CRuntimeClass* itemClass, const char* section);

private:
    // Removes the entry that holds this very item (whatever its key).
    void ForgetItem(CVxProfileItem* item);

    CString m_strBaseName;
    std::vector<CVxProfileItem*> m_replacedItems;   // replaced in the map, still owned
};

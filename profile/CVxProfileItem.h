#pragma once

#include <optional>

#include "frame/VxToolExport.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CVxProfile;

// Where a profile item lives: the first component of its path.
enum VxProfileLocation
{
    VX_PROFILE_HKLM = 1,
    VX_PROFILE_HKCU = 2,
    VX_PROFILE_INI = 3,
};

// One named setting, addressed by a path "HKLM|HKCU|INI\key path\value name".
// Registry items live below "Software\Velmora\<base name>\<key path>" (or
// below the key path itself when the full-path flag is set); INI items live
// in the INI file named by the base name, in the section named by the first
// component of the key path. The base item stores nothing itself: the typed
// items convert values and implement Load and Save. No operation throws or
// shows a message: failures are results.
class VXTOOL_API CVxProfileItem : public CObject
{
    DECLARE_DYNCREATE(CVxProfileItem)

public:
    CVxProfileItem() = default;
    explicit CVxProfileItem(const char* path, int immediate = 0);
    ~CVxProfileItem() override = default;

    // Sets the immediate flag, detaches from the profile and splits the path.
    // A path that starts with none of "HKLM", "HKCU", "INI" is taken as a key
    // path below "HKCU" (nothing of it is dropped).
    void Create(const char* path, int immediate);
    // "HKLM", "HKCU" or "INI"; another word leaves the location unchanged.
    void SetLocation(const char* location);
    void SetFullPath(int fullPath) { m_bFullPath = fullPath; }
    int Attach(CVxProfile* profile);
    // Leaves the profile but keeps the base name it had there, so the item's
    // registry key or INI file stays where it was.
    void DetachKeepingPlace();

    CString GetPath() const;
    CString GetKey() const { return m_strValueName; }
    CString GetKeyPath() const { return m_strKeyPath; }
    int GetLocation() const { return m_nLocation; }
    int IsImmediate() const { return m_bImmediate; }
    int IsFullPath() const { return m_bFullPath; }
    CVxProfile* GetProfile() const { return m_pProfile; }

    // The registry key of the item, relative to its root.
    CString GetRegistryKeyPath() const;
    // The name the item's registry key or INI file is made of.
    CString GetBaseName() const;
    // INI items: the section (first component of the key path).
    CString GetIniSection() const;

    virtual int Load() { return 0; }
    virtual int Save() { return 0; }

    // Registry: deletes the value, or with deleteKey the subkey named by the
    // value name (which must have no subkeys). INI: removes the entry.
    int Delete(int deleteKey);

    // Remove and return the part before the first backslash / after the last
    // one; without a backslash the whole text is returned and path emptied.
    static CString ExtractPathHead(CString& path);
    static CString ExtractPathTail(CString& path);

protected:
    // KEY_WRITE creates the key, any other access opens it; null on failure.
    // The caller closes the key.
    HKEY OpenRegistryPath(unsigned long access) const;
    HKEY GetRootKey() const;
    // The INI file of the item; empty when there is none to name.
    CString GetIniFileName() const { return GetBaseName(); }

    int m_bImmediate = 0;                 // every read loads, every assignment saves
    int m_nLocation = VX_PROFILE_HKCU;
    CString m_strKeyPath;                 // between location and value name
    CString m_strValueName;               // last component of the path
    int m_bFullPath = 0;                  // non-zero: the key path is the whole key
    CVxProfile* m_pProfile = nullptr;     // owning collection or null
    std::optional<CString> m_keptBaseName; // base name of a profile the item was taken out of
};

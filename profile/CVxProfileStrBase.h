#pragma once

#include "profile/CVxProfileItem.h"

// A profile item stored as text: a default text and the current value. The
// typed subclasses convert their values to and from this text.
class VXTOOL_API CVxProfileStrBase : public CVxProfileItem
{
    DECLARE_DYNCREATE(CVxProfileStrBase)

public:
    CVxProfileStrBase() = default;
    CVxProfileStrBase(const char* path, const char* defaultText, int immediate);

    // Registry: reads the value (1), or makes the default the current value
    // (0). INI: reads the entry with the default as fallback; 1 when the read
    // returned any characters.
    int Load() override;
    // Registry: writes the text as REG_SZ; INI: writes the entry.
    int Save() override;
    // 1 only when the setting is stored and does not equal the marker text.
    int Exists();

    int SetDefaultValue(const char* text);
    CString GetDefaultValue() const { return m_strDefault; }
    // Makes the default the current value without touching the store.
    void ResetToDefault() { m_strValue = m_strDefault; }
    // The current text (loaded first when immediate).
    operator const char*();
    // Stores the text as the current value (saved at once when immediate).
    const char* operator=(const char* text);

    // The text that marks a missing value while Exists probes the store.
    static constexpr const char* kInvalidMarker = "~~~~INVALID_VALUE~~~~";

protected:
    // The current value as it stands, without loading.
    const CString& CurrentText() const { return m_strValue; }
    void SetCurrentText(const CString& text);
    // Loads first when the item is immediate.
    const CString& ReadText();

    CString m_strDefault;
    CString m_strValue;

private:
    int LoadFromRegistry();
    int LoadFromIni();
};

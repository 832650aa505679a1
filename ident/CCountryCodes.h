#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"
#include "platform/xml/CXmlDocument.h"

class CStringList;
class CWordArray;

// Countries by two-letter code, three-digit numeric code and German name,
// answered from an XML document:
//   <Country_Codes><Country_Entry><Alpha2_Code>DE</Alpha2_Code>
//   <Numeric_Code>280</Numeric_Code><Name>Deutschland</Name></Country_Entry>...
// The library carries one built-in document (58 entries); a caller may load
// another. Lookups compare exactly (case-sensitive). An empty document, or
// one that failed to load, answers every question with "not found".
//
// Documents are never changed once loaded, so copies share them: copying is
// cheap and a later load into either object leaves the other as it was. The
// built-in document is parsed once per process.
class VXTOOL_API CCountryCodes
{
public:
    CCountryCodes();
    // Loads `xml` as LoadXML does.
    explicit CCountryCodes(const char* xml);
    CCountryCodes(const CCountryCodes& other) = default;
    CCountryCodes& operator=(const CCountryCodes& other) = default;
    ~CCountryCodes();

    // 1 on success, else 0 (also for a null argument). A failed load leaves
    // the object empty.
    int Load(const char* path);
    int LoadXML(const char* xml);

    // 1 when there is no Country_Entry.
    int IsEmpty() const;
    int FindAlpha2Code(const char* code) const;
    int FindName(const char* name) const;
    // Numeric codes compare as numbers: 40 finds "040".
    int FindNumericCode(short code) const;
    // The empty string when there is no such entry.
    CString GetNameByAlpha2Code(const char* code) const;
    // -1 when there is no such entry or its code is no number.
    short GetNumericCodeByAlpha2Code(const char* code) const;
    // These append in document order; the lists are not cleared first.
    void GetAlpha2Codes(CStringList& out) const;
    void GetNames(CStringList& out) const;
    // Entries whose code is no number from 0 to 32767 are left out.
    void GetNumericCodes(CWordArray& out) const;

    // The text of the built-in document (code page 1252, no declaration).
    static const char* BuiltInXml() noexcept;

private:
    void AdoptText(const char* xml);

    CXmlDocument m_document;   // shared between copies, never changed in place
};

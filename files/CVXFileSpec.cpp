/*
 * Validates and stores a lower-case file name, and splits it at its last dot into base name and
 * extension. The checked setters refuse invalid characters or names over 255 characters and leave
 * the name as it was. The forgiving setters drop those characters and cut the length instead. The
 * base-name and extension setters rebuild the whole name and pass it through the matching
 * file-name setter.
 */
#include "files/CVXFileSpec.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CVXFileSpec, CObject)

namespace
{
CString WithoutInvalidChars(const char* text)
{
    CString result;
    for (const char* p = text ? text : ""; *p != '\0'; ++p) {
        if (!CVXFileSpec::IsInvalidNameChar(*p))
            result.AppendChar(*p);
    }
    return result;
}

// An empty extension adds no dot: ("report", "") gives "report", and ("report", "txt") gives
// "report.txt".
CString Joined(const CString& baseName, const CString& extender)
{
    return extender.IsEmpty() ? baseName : baseName + "." + extender;
}
}

CVXFileSpec::CVXFileSpec(const char* fileName)
{
    SetFileName(fileName);
}

CVXFileSpec::~CVXFileSpec() = default;

bool CVXFileSpec::IsInvalidNameChar(char ch)
{
    auto byte = static_cast<unsigned char>(ch);
    // Control bytes 1 to 31 and the listed separators count as invalid; '*' and '?' pass, so a
    // search pattern can be stored.
    return (byte >= 1 && byte <= 31) || std::strchr("<>\"|:/\\", ch) != nullptr;
}

bool CVXFileSpec::HasInvalidNameChar(const char* text)
{
    for (const char* p = text ? text : ""; *p != '\0'; ++p) {
        if (IsInvalidNameChar(*p))
            return true;
    }
    return false;
}

int CVXFileSpec::SetFileName(const char* fileName)
{
    CString name = fileName ? fileName : "";
    if (HasInvalidNameChar(name) || name.GetLength() > kMaxNameLength)
        return 0;
    // MakeLower lowers the name in place, so mixed-case input is stored lower case. An empty name
    // is accepted and clears the spec.
    m_strFileName = name.MakeLower();
    return 1;
}

int CVXFileSpec::SetBaseName(const char* baseName)
{
    if (HasInvalidNameChar(baseName))
        return 0;
    return SetFileName(Joined(baseName ? baseName : "", GetExtender()));
}

int CVXFileSpec::SetExtender(const char* extender)
{
    if (HasInvalidNameChar(extender))
        return 0;
    return SetFileName(Joined(GetBaseName(), extender ? extender : ""));
}

void CVXFileSpec::ForceSetFileName(const char* fileName)
{
    CString name = WithoutInvalidChars(fileName);
    // The cut comes after joining, so an over-long base name pushes the extension off the end.
    name.Truncate(std::min(name.GetLength(), kMaxNameLength));
    m_strFileName = name.MakeLower();
}

void CVXFileSpec::ForceSetBaseName(const char* baseName)
{
    ForceSetFileName(Joined(WithoutInvalidChars(baseName), GetExtender()));
}

void CVXFileSpec::ForceSetExtender(const char* extender)
{
    ForceSetFileName(Joined(GetBaseName(), WithoutInvalidChars(extender)));
}

CString CVXFileSpec::GetBaseName() const
{
    // The last dot splits: "archive.tar.gz" gives the base "archive.tar", and ".profile" gives an
    // empty base name.
    int dot = m_strFileName.ReverseFind('.');
    return dot < 0 ? m_strFileName : m_strFileName.Left(dot);
}

CString CVXFileSpec::GetExtender() const
{
    int dot = m_strFileName.ReverseFind('.');
    return dot < 0 ? CString() : m_strFileName.Mid(dot + 1);
}

int CVXFileSpec::SetTime(CTime time)
{
    m_time = time;
    return 1;
}

int CVXFileSpec::SetLength(long length)
{
    m_lLength = length;
    return 1;
}

int CVXFileSpec::SetAttributes(CFile::Attribute attributes)
{
    m_attributes = attributes;
    return 1;
}

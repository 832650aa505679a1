#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/CTime.h"
#include "platform/sys/CFile.h"

// A file name (lower case, base name and extension joined by ".") with the
// status fields an enumeration fills in and three free fields for the caller.
class VXTOOL_API CVXFileSpec : public CObject
{
    DECLARE_DYNAMIC(CVXFileSpec)
public:
    CVXFileSpec() = default;
    // Empty when the name is refused.
    explicit CVXFileSpec(const char* fileName);
    CVXFileSpec(const CVXFileSpec& other) = default;
    CVXFileSpec& operator=(const CVXFileSpec& other) = default;
    ~CVXFileSpec() override;

    // Checked setters: 0 and nothing changes when the text is refused.
    int SetFileName(const char* fileName);
    int SetBaseName(const char* baseName);
    int SetExtender(const char* extender);
    // Forgiving setters: invalid characters are dropped, the name is cut to
    // 255 characters; something is always stored.
    void ForceSetFileName(const char* fileName);
    void ForceSetBaseName(const char* baseName);
    void ForceSetExtender(const char* extender);

    CString GetFileName() const { return m_strFileName; }
    CString GetBaseName() const;
    CString GetExtender() const;

    int SetTime(CTime time);
    int SetLength(long length);
    int SetAttributes(CFile::Attribute attributes);
    CTime GetTime() const { return m_time; }
    long GetLength() const { return m_lLength; }
    CFile::Attribute GetAttributes() const { return m_attributes; }

    int GetBool1() const { return m_iBool1; }
    void SetBool1(int value) { m_iBool1 = value; }
    long GetKSize() const { return m_lKSize; }
    void SetKSize(long value) { m_lKSize = value; }
    long GetLNumber() const { return m_lNumber; }
    void SetLNumber(long value) { m_lNumber = value; }

    // Only the name goes; the status fields stay.
    void Empty() { m_strFileName.Empty(); }
    int IsEmpty() const { return m_strFileName.IsEmpty() ? 1 : 0; }

    // Case-sensitive order of the file names.
    bool operator==(const CVXFileSpec& other) const { return m_strFileName.Compare(other.m_strFileName) == 0; }
    bool operator!=(const CVXFileSpec& other) const { return !(*this == other); }
    bool operator<(const CVXFileSpec& other) const { return m_strFileName.Compare(other.m_strFileName) < 0; }
    bool operator<=(const CVXFileSpec& other) const { return m_strFileName.Compare(other.m_strFileName) <= 0; }
    bool operator>(const CVXFileSpec& other) const { return m_strFileName.Compare(other.m_strFileName) > 0; }
    bool operator>=(const CVXFileSpec& other) const { return m_strFileName.Compare(other.m_strFileName) >= 0; }

    // Characters a file name may not hold (wildcards are allowed).
    static bool IsInvalidNameChar(char ch);
    static bool HasInvalidNameChar(const char* text);

private:
    static constexpr int kMaxNameLength = 255;

    CString m_strFileName;
    CTime m_time;                              // last modification
    long m_lLength = 0;
    CFile::Attribute m_attributes = CFile::normal;
    int m_iBool1 = 0;                          // free for the caller
    long m_lKSize = 0;                         // free for the caller
    long m_lNumber = 0;                        // free for the caller
};

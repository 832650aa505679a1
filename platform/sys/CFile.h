#pragma once

#include "platform/core/AfxExceptions.h"
#include "platform/core/CFileException.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/CTime.h"
#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/sys/FileApi.h"

// What CFile::GetStatus tells about a file.
struct CFileStatus
{
    CTime m_ctime;              // last status change
    CTime m_mtime;              // last modification
    CTime m_atime;              // last access
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0;       // CFile::Attribute bits
    BYTE m_padding = 0;
    char m_szFullName[_MAX_PATH] = {};   // full Windows path
};

// A binary file on the host, opened by its Windows path. Failures throw
// CFileException* (the caller deletes it), except Open, which reports them in
// the exception object it is given.
class VXHOST_API CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        osNoBuffer = 0x10000,
        osWriteThrough = 0x20000,
        osRandomAccess = 0x40000,
        osSequentialScan = 0x80000,
    };

    enum Attribute : BYTE
    {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20,
    };

    enum SeekPosition : UINT
    {
        begin = 0x0,
        current = 0x1,
        end = 0x2,
    };

    CFile() = default;
    // Opens at once; throws CFileException* on failure.
    CFile(LPCSTR fileName, UINT openFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual BOOL Open(LPCSTR fileName, UINT openFlags, CFileException* error = nullptr);
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG length);
    // Puts what was written on the disk.
    virtual void Flush();
    virtual void Close();
    // Closes without reporting errors.
    virtual void Abort();

    BOOL IsOpen() const { return m_descriptor >= 0; }
    BOOL GetStatus(CFileStatus& status) const;
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;
    virtual CString GetFilePath() const { return m_strFileName; }
    virtual void SetFilePath(LPCSTR path) { m_strFileName = path ? path : ""; }

    // FALSE when the file does not exist (or the name has wildcards).
    static BOOL PASCAL GetStatus(LPCSTR fileName, CFileStatus& status);
    // Sets the times (those that are not zero) and the read-only attribute.
    static void PASCAL SetStatus(LPCSTR fileName, const CFileStatus& status);
    static void PASCAL Rename(LPCSTR oldName, LPCSTR newName);
    static void PASCAL Remove(LPCSTR fileName);

    // The cause of CFileException that fits a Win32 error code.
    static int CauseFromWin32Error(DWORD error);

    CString m_strFileName;

private:
    void ThrowLastError() const;

    int m_descriptor = -1;
    bool m_writable = false;
};

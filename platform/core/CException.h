#pragma once

#include "platform/core/BasicTypes.h"
#include "platform/core/CObject.h"
#include "platform/core/VxHostExport.h"

class CString;

// The base of the framework's exceptions. They are thrown as pointers
// (`throw new CFileException(...)`) and whoever catches one calls Delete().
class VXHOST_API CException : public CObject
{
    DECLARE_DYNAMIC(CException)
public:
    explicit CException(BOOL autoDelete = TRUE) noexcept : m_bAutoDelete(autoDelete) {}
    ~CException() override;

    // Frees the exception unless it is a shared static instance.
    void Delete() noexcept;

    // Copies the message (truncated, always NUL-terminated) into the buffer;
    // FALSE when the exception has no message or the buffer is unusable.
    virtual BOOL GetErrorMessage(LPSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const;
    // The message as a string; empty when there is none.
    CString GetErrorMessageText() const;

    // Shows the message in the framework's message box (style `type`) and
    // returns the answer. `messageId` names a string resource used when the
    // exception itself has no message.
    virtual int ReportError(UINT type = 0, UINT messageId = 0);

protected:
    // Writes `text` into the caller's buffer as GetErrorMessage promises.
    static BOOL CopyMessage(const char* text, LPSTR buffer, UINT maxLength) noexcept;

    BOOL m_bAutoDelete = TRUE;
};

// Deletes a caught exception when the handler of the TRY/CATCH macros ends,
// unless THROW_LAST passed it on.
class VXHOST_API VxCatchCleanup
{
public:
    explicit VxCatchCleanup(CException* exception) noexcept : m_pException(exception) {}
    ~VxCatchCleanup();
    VxCatchCleanup(const VxCatchCleanup&) = delete;
    VxCatchCleanup& operator=(const VxCatchCleanup&) = delete;
    void Release() noexcept { m_pException = nullptr; }

private:
    CException* m_pException = nullptr;
};

#define TRY try {
#define CATCH(class_name, e) } catch (class_name* e) { VxCatchCleanup vxCatchCleanup(e);
#define AND_CATCH(class_name, e) } catch (class_name* e) { VxCatchCleanup vxCatchCleanup(e);
#define END_CATCH }
#define CATCH_ALL(e) } catch (CException* e) { VxCatchCleanup vxCatchCleanup(e);
#define AND_CATCH_ALL(e) } catch (CException* e) { VxCatchCleanup vxCatchCleanup(e);
#define END_CATCH_ALL }
#define THROW(e) throw e
#define THROW_LAST() do { vxCatchCleanup.Release(); throw; } while (false)

#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/VxExceptionRecord.h"
#include "frame/VxToolExport.h"
#include "platform/core/CException.h"
#include "platform/core/CString.h"

namespace Velmora::Common::Exception
{
// A hardware fault (access violation, division by zero, ...) turned into an
// exception object. It is thrown and caught by pointer; the catcher calls
// Delete. The object keeps its own copy of the fault record and registers, so
// they stay valid after the faulting frames are gone.
class VXTOOL_API CVXSeException : public CException
{
    DECLARE_DYNAMIC(CVXSeException)

public:
    static constexpr int kStackDepth = 32;

    CVXSeException(UINT code, EXCEPTION_POINTERS* info);
    CVXSeException(const CVXSeException& other);
    CVXSeException& operator=(const CVXSeException&) = delete;
    ~CVXSeException() override = default;

    // A fault is described inside its signal handler, where the heap may be in
    // the middle of a change: the exceptions come from a small reserve made
    // when the library loads (the heap only once that is used up).
    static void* operator new(std::size_t size);
    static void operator delete(void* object) noexcept;

    // The text of the fault; 0 (with "Unbekannter Fehler") for an unknown code.
    int GetErrorMessage(CString& text, UINT* helpContext = nullptr) const;
    // Copies the text when it fits the buffer (1), else an empty text (0).
    BOOL GetErrorMessage(LPSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const override;
    int ReportError(UINT type = 0, UINT helpId = 0) override;

    UINT GetSeCode() const { return m_nSeCode; }
    EXCEPTION_POINTERS* GetSePointers() { return m_pointers.ExceptionRecord != nullptr ? &m_pointers : nullptr; }
    std::uint64_t GetExceptionAddress() const { return m_record.ExceptionAddress; }

    // The report blocks: fault, registers and call chain.
    void FormatDump(CString& text) const;
    void FormatRegs(CString& text) const;
    void FormatStack(CString& text) const;

    // Return addresses of the call chain, 0 where none is known.
    std::uint64_t m_Stack[kStackDepth] = {};

    // The name of a fault code ("ACCESS_VIOLATION"), null when unknown.
    static const char* CodeName(UINT code);

private:
    UINT m_nSeCode = 0;
    bool m_hasRecord = false;          // false when made without fault data
    EXCEPTION_RECORD m_record;
    CONTEXT m_context;
    EXCEPTION_POINTERS m_pointers;     // points at the two copies above
};
}

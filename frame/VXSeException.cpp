/*
 * Carries one structured exception as a CException: its code, a copy of the exception record and
 * the register context, and a stack array, formatted as text for reports. Instances come from
 * eight static slots, each claimed and released with an atomic flag. They fall back to the heap
 * only when all slots are taken or the object is too large. GetErrorMessage gives a one-line
 * description. FormatDump, FormatRegs and FormatStack give the blocks of a problem report.
 */
#include "frame/VXSeException.h"

#include <atomic>
#include <cstring>

#include "platform/sys/MessageBox.h"

namespace Velmora::Common::Exception
{
IMPLEMENT_DYNAMIC(CVXSeException, CException)

namespace
{
struct CodeNameEntry
{
    UINT code;
    const char* name;
};

const CodeNameEntry kCodeNames[] = {
    {EXCEPTION_GUARD_PAGE, "GUARD_PAGE"},
    {EXCEPTION_DATATYPE_MISALIGNMENT, "DATATYPE_MISALIGNMENT"},
    {EXCEPTION_BREAKPOINT, "BREAKPOINT"},
    {EXCEPTION_SINGLE_STEP, "SINGLE_STEP"},
    {EXCEPTION_ACCESS_VIOLATION, "ACCESS_VIOLATION"},
    {EXCEPTION_IN_PAGE_ERROR, "IN_PAGE_ERROR"},
    {EXCEPTION_INVALID_HANDLE, "INVALID_HANDLE"},
    {EXCEPTION_ILLEGAL_INSTRUCTION, "ILLEGAL_INSTRUCTION"},
    {EXCEPTION_NONCONTINUABLE_EXCEPTION, "NONCONTINUABLE_EXCEPTION"},
    {EXCEPTION_INVALID_DISPOSITION, "INVALID_DISPOSITION"},
    {EXCEPTION_ARRAY_BOUNDS_EXCEEDED, "ARRAY_BOUNDS_EXCEEDED"},
    {EXCEPTION_FLT_DENORMAL_OPERAND, "FLT_DENORMAL_OPERAND"},
    {EXCEPTION_FLT_DIVIDE_BY_ZERO, "FLT_DIVIDE_BY_ZERO"},
    {EXCEPTION_FLT_INEXACT_RESULT, "FLT_INEXACT_RESULT"},
    {EXCEPTION_FLT_INVALID_OPERATION, "FLT_INVALID_OPERATION"},
    {EXCEPTION_FLT_OVERFLOW, "FLT_OVERFLOW"},
    {EXCEPTION_FLT_STACK_CHECK, "FLT_STACK_CHECK"},
    {EXCEPTION_FLT_UNDERFLOW, "FLT_UNDERFLOW"},
    {EXCEPTION_INT_DIVIDE_BY_ZERO, "INT_DIVIDE_BY_ZERO"},
    {EXCEPTION_INT_OVERFLOW, "INT_OVERFLOW"},
    {EXCEPTION_PRIV_INSTRUCTION, "PRIV_INSTRUCTION"},
    {EXCEPTION_STACK_OVERFLOW, "STACK_OVERFLOW"},
};

// Addresses are printed with every digit of the host's pointer width: a cut
// address would point somewhere else.
constexpr int kAddressDigits = static_cast<int>(sizeof(void*) * 2);
using Address = unsigned long long;
}

namespace
{
// The reserve of fault exceptions: enough for faults on a few threads at once
// or one caught while another is still being reported.
constexpr std::size_t kReserveSlots = 8;
// Raw, suitably aligned storage; a slot holds an object only between a claiming operator new and
// its operator delete.
alignas(CVXSeException) unsigned char g_reserve[kReserveSlots][sizeof(CVXSeException)];
std::atomic<bool> g_reserveTaken[kReserveSlots] = {};

void* TakeFromReserve()
{
    for (std::size_t slot = 0; slot < kReserveSlots; ++slot) {
        bool expected = false;
        // compare_exchange lets exactly one thread move a slot from free to taken, so two faults
        // at once never share a slot.
        if (g_reserveTaken[slot].compare_exchange_strong(expected, true))
            return g_reserve[slot];
    }
    return nullptr;
}

bool GiveBackToReserve(void* object) noexcept
{
    for (std::size_t slot = 0; slot < kReserveSlots; ++slot) {
        if (object == g_reserve[slot]) {
            // Only addresses that are the start of a slot are released; anything else is left for
            // the global delete.
            g_reserveTaken[slot].store(false);
            return true;
        }
    }
    return false;
}
}

void* CVXSeException::operator new(std::size_t size)
{
    // A derived type larger than CVXSeException does not fit a slot and always comes from the
    // heap.
    if (size <= sizeof(CVXSeException))
        if (void* slot = TakeFromReserve())
            return slot;
    return ::operator new(size);
}

void CVXSeException::operator delete(void* object) noexcept
{
    if (object != nullptr && !GiveBackToReserve(object))
        ::operator delete(object);
}

CVXSeException::CVXSeException(UINT code, EXCEPTION_POINTERS* info) : m_nSeCode(code)
{
    if (info != nullptr && info->ExceptionRecord != nullptr) {
        m_record = *info->ExceptionRecord;
        // The chain pointer to a nested record is cleared, so the copy holds no pointer into the
        // original record's memory.
        m_record.ExceptionRecord = nullptr;
        m_hasRecord = true;
    }
    if (info != nullptr && info->ContextRecord != nullptr)
        m_context = *info->ContextRecord;
    // m_pointers is aimed at this object's own members, so it stays valid after the caller's
    // exception information is gone. The copy constructor rebuilds it for the same reason instead
    // of copying other's pointers.
    if (m_hasRecord)
        m_pointers = EXCEPTION_POINTERS{&m_record, &m_context};
}

CVXSeException::CVXSeException(const CVXSeException& other)
    : CException(), m_nSeCode(other.m_nSeCode), m_hasRecord(other.m_hasRecord), m_record(other.m_record),
      m_context(other.m_context)
{
    std::memcpy(m_Stack, other.m_Stack, sizeof m_Stack);
    if (m_hasRecord)
        m_pointers = EXCEPTION_POINTERS{&m_record, &m_context};
}

const char* CVXSeException::CodeName(UINT code)
{
    // Linear search of the table; a code not listed gives nullptr.
    for (const CodeNameEntry& entry : kCodeNames) {
        if (entry.code == code)
            return entry.name;
    }
    return nullptr;
}

int CVXSeException::GetErrorMessage(CString& text, UINT* helpContext) const
{
    if (helpContext != nullptr)
        *helpContext = 0;
    const char* name = CodeName(m_nSeCode);
    if (name == nullptr) {
        // Unlisted codes get only this generic text and return 0 instead of 1.
        text = "Unbekannter Fehler";
        return 0;
    }
    const auto address = static_cast<Address>(m_record.ExceptionAddress);
    if (m_nSeCode == EXCEPTION_ACCESS_VIOLATION) {
        // For an access violation, the first information value is nonzero for a write and zero for
        // a read, and the second is the address touched. Addresses are printed with kAddressDigits
        // digits, 16 on a 64-bit build.
        text.Format("Exception %s (0x%.8x) at address 0x%.*llx trying to %s address 0x%.*llx.", name, m_nSeCode,
                    kAddressDigits, address, m_record.ExceptionInformation[0] != 0 ? "write" : "read",
                    kAddressDigits, static_cast<Address>(m_record.ExceptionInformation[1]));
    } else {
        text.Format("Exception %s (0x%.8x) at address 0x%.*llx.", name, m_nSeCode, kAddressDigits, address);
    }
    return 1;
}

BOOL CVXSeException::GetErrorMessage(LPSTR buffer, UINT maxLength, UINT* helpContext) const
{
    CString text;
    GetErrorMessage(text, helpContext);
    if (buffer == nullptr || maxLength == 0)
        return FALSE;
    // Copies only when the whole text plus its terminator fits. Example: a 40-character text with
    // maxLength 40 leaves an empty buffer and returns FALSE rather than a shortened text.
    if (static_cast<UINT>(text.GetLength()) < maxLength) {
        std::memcpy(buffer, text.GetString(), static_cast<std::size_t>(text.GetLength()) + 1);
        return TRUE;
    }
    buffer[0] = '\0';
    return FALSE;
}

int CVXSeException::ReportError(UINT type, UINT helpId)
{
    CString text;
    GetErrorMessage(text);
    return AfxMessageBox(text, type, helpId);
}

void CVXSeException::FormatDump(CString& text) const
{
    // This uses the code in the copied record, not m_nSeCode. Other codes show access type "NA"
    // and access address 0.
    const bool accessViolation = m_record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION;
    text.Format("Exception      : %.8x\r\nAddress        : %.*llx\r\nAccess Type    : %s\r\nAccess Address : %.*llx\r\n",
                static_cast<unsigned>(m_record.ExceptionCode), kAddressDigits,
                static_cast<Address>(m_record.ExceptionAddress),
                accessViolation ? (m_record.ExceptionInformation[0] != 0 ? "write" : "read") : "NA", kAddressDigits,
                accessViolation ? static_cast<Address>(m_record.ExceptionInformation[1]) : 0ull);
}

void CVXSeException::FormatRegs(CString& text) const
{
    const CONTEXT& c = m_context;
    const int d = kAddressDigits;
    // The register prefix follows the pointer width: "R" on a 64-bit build, so the first field
    // reads RAX.
    const char* const a = sizeof(void*) == 8 ? "R" : "E";
    text.Format("Registers      : %sAX=%.*llx CS=%.4x %sIP=%.*llx EFLGS=%.8x\r\n"
                "               : %sBX=%.*llx SS=%.4x %sSP=%.*llx %sBP=%.*llx\r\n"
                "               : %sCX=%.*llx DS=%.4x %sSI=%.*llx FS=%.4x\r\n"
                "               : %sDX=%.*llx ES=%.4x %sDI=%.*llx GS=%.4x\r\n",
                a, d, static_cast<Address>(c.Rax), c.SegCs, a, d, static_cast<Address>(c.Rip), c.EFlags,
                a, d, static_cast<Address>(c.Rbx), c.SegSs, a, d, static_cast<Address>(c.Rsp), a, d,
                static_cast<Address>(c.Rbp),
                a, d, static_cast<Address>(c.Rcx), c.SegDs, a, d, static_cast<Address>(c.Rsi), c.SegFs,
                a, d, static_cast<Address>(c.Rdx), c.SegEs, a, d, static_cast<Address>(c.Rdi), c.SegGs);
}

void CVXSeException::FormatStack(CString& text) const
{
    text = "Stack Trace    : ";
    for (int i = 0; i < kStackDepth; ++i) {
        // Four addresses per line: with a depth of 8, entries 0-3 go on the first line and 4-7 on
        // an indented second line.
        if (i > 0 && i % 4 == 0)
            text += "\r\n               : ";
        else if (i > 0)
            text += ' ';
        text.AppendFormat("%.*llx", kAddressDigits, static_cast<Address>(m_Stack[i]));
    }
    text += "\r\n";
}
}

#pragma once

#include <cstdint>

#include "platform/core/WinTypes.h"

// What the fault handling knows about one hardware fault, in the shape the
// problem reports print: the record (code, address, parameters) and the
// register context. On a 64-bit host every register and address field holds
// the full 64 bits.

#define EXCEPTION_MAXIMUM_PARAMETERS 15

struct EXCEPTION_RECORD
{
    DWORD ExceptionCode = 0;
    DWORD ExceptionFlags = 0;
    EXCEPTION_RECORD* ExceptionRecord = nullptr;   // a nested record, unused here
    std::uint64_t ExceptionAddress = 0;            // the faulting instruction
    DWORD NumberParameters = 0;
    // Access violations: [0] 0 read, 1 write, 8 execute; [1] the address.
    std::uint64_t ExceptionInformation[EXCEPTION_MAXIMUM_PARAMETERS] = {};
};

// The general-purpose registers of the faulting thread (x86: the 32-bit
// registers, x86-64: the 64-bit ones; zero on other hosts).
struct CONTEXT
{
    std::uint64_t Rax = 0, Rbx = 0, Rcx = 0, Rdx = 0;
    std::uint64_t Rsi = 0, Rdi = 0, Rbp = 0, Rsp = 0;
    std::uint64_t Rip = 0;
    std::uint32_t EFlags = 0;
    std::uint16_t SegCs = 0, SegSs = 0, SegDs = 0, SegEs = 0, SegFs = 0, SegGs = 0;
};

struct EXCEPTION_POINTERS
{
    EXCEPTION_RECORD* ExceptionRecord = nullptr;
    CONTEXT* ContextRecord = nullptr;
};

// Fault codes the reports name.
#define EXCEPTION_GUARD_PAGE               0x80000001u
#define EXCEPTION_DATATYPE_MISALIGNMENT    0x80000002u
#define EXCEPTION_BREAKPOINT               0x80000003u
#define EXCEPTION_SINGLE_STEP              0x80000004u
#define EXCEPTION_ACCESS_VIOLATION         0xC0000005u
#define EXCEPTION_IN_PAGE_ERROR            0xC0000006u
#define EXCEPTION_INVALID_HANDLE           0xC0000008u
#define EXCEPTION_ILLEGAL_INSTRUCTION      0xC000001Du
#define EXCEPTION_NONCONTINUABLE_EXCEPTION 0xC0000025u
#define EXCEPTION_INVALID_DISPOSITION      0xC0000026u
#define EXCEPTION_ARRAY_BOUNDS_EXCEEDED    0xC000008Cu
#define EXCEPTION_FLT_DENORMAL_OPERAND     0xC000008Du
#define EXCEPTION_FLT_DIVIDE_BY_ZERO       0xC000008Eu
#define EXCEPTION_FLT_INEXACT_RESULT       0xC000008Fu
#define EXCEPTION_FLT_INVALID_OPERATION    0xC0000090u
#define EXCEPTION_FLT_OVERFLOW             0xC0000091u
#define EXCEPTION_FLT_STACK_CHECK          0xC0000092u
#define EXCEPTION_FLT_UNDERFLOW            0xC0000093u
#define EXCEPTION_INT_DIVIDE_BY_ZERO       0xC0000094u
#define EXCEPTION_INT_OVERFLOW             0xC0000095u
#define EXCEPTION_PRIV_INSTRUCTION         0xC0000096u
#define EXCEPTION_STACK_OVERFLOW           0xC00000FDu

#include "frame/VXSeExceptionHandling.h"

#include <execinfo.h>
#include <signal.h>
#include <sys/uio.h>
#include <ucontext.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>

using Velmora::Common::Exception::CVXSeException;

namespace
{
// The thread whose faults go through the translator.
thread_local bool t_translatorInstalled = false;
// Set while a fault is being described: a fault inside that is fatal.
thread_local bool t_describingFault = false;

// The stack the handler runs on, so that a stack overflow is reported too:
// the overflowing stack has no room left for the handler. One per thread
// that installs the translator; it lives as long as the thread.
constexpr std::size_t kAlternateStackSize = 256 * 1024;
struct AlternateStack
{
    std::unique_ptr<char[]> memory;
    ~AlternateStack()
    {
        if (memory == nullptr)
            return;
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
    }
};
thread_local AlternateStack t_alternateStack;

void UseAlternateStack()
{
    if (t_alternateStack.memory != nullptr)
        return;
    auto memory = std::make_unique<char[]>(kAlternateStackSize);
    stack_t stack{};
    stack.ss_sp = memory.get();
    stack.ss_size = kAlternateStackSize;
    stack.ss_flags = 0;
    if (sigaltstack(&stack, nullptr) == 0)
        t_alternateStack.memory = std::move(memory);
}

struct DescribingGuard
{
    DescribingGuard() { t_describingFault = true; }
    ~DescribingGuard() { t_describingFault = false; }
};

// Whether `size` bytes at `address` can be read, without touching them.
bool IsReadable(std::uint64_t address, std::size_t size)
{
    if (address == 0)
        return false;
    char buffer[16];
    iovec local{buffer, size};
    iovec remote{reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)), size};
    return process_vm_readv(getpid(), &local, 1, &remote, 1, 0) == static_cast<ssize_t>(size);
}

// The call chain by the saved frame pointers, from the faulting frame.
void WalkFramePointers(std::uint64_t frame, std::uint64_t* stack, int depth)
{
    for (int slot = 0; slot < depth; ++slot) {
        std::uint64_t saved[2] = {};   // saved frame pointer, return address
        if (!IsReadable(frame, sizeof saved))
            break;
        std::memcpy(saved, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(frame)), sizeof saved);
        // The chain runs up the stack; anything else is no chain.
        if (saved[0] == 0 || saved[0] <= frame)
            break;
        stack[slot] = saved[1];
        frame = saved[0];
    }
}

// The call chain from the unwind tables: the frames after the faulting
// instruction. False when the fault is not found on the current stack.
bool WalkUnwindTables(std::uint64_t faultAddress, std::uint64_t* stack, int depth)
{
    void* frames[96] = {};
    const int count = backtrace(frames, 96);
    for (int i = 0; i < count; ++i) {
        if (reinterpret_cast<std::uintptr_t>(frames[i]) != faultAddress)
            continue;
        for (int slot = 0; slot < depth && i + 1 + slot < count; ++slot)
            stack[slot] = reinterpret_cast<std::uintptr_t>(frames[i + 1 + slot]);
        return true;
    }
    return false;
}

void DescribeContext(const ucontext_t* uc, CONTEXT& context)
{
#if defined(__x86_64__)
    const greg_t* r = uc->uc_mcontext.gregs;
    context.Rax = static_cast<std::uint64_t>(r[REG_RAX]);
    context.Rbx = static_cast<std::uint64_t>(r[REG_RBX]);
    context.Rcx = static_cast<std::uint64_t>(r[REG_RCX]);
    context.Rdx = static_cast<std::uint64_t>(r[REG_RDX]);
    context.Rsi = static_cast<std::uint64_t>(r[REG_RSI]);
    context.Rdi = static_cast<std::uint64_t>(r[REG_RDI]);
    context.Rbp = static_cast<std::uint64_t>(r[REG_RBP]);
    context.Rsp = static_cast<std::uint64_t>(r[REG_RSP]);
    context.Rip = static_cast<std::uint64_t>(r[REG_RIP]);
    context.EFlags = static_cast<std::uint32_t>(r[REG_EFL]);
    const auto segments = static_cast<std::uint64_t>(r[REG_CSGSFS]);
    context.SegCs = static_cast<std::uint16_t>(segments & 0xFFFF);
    context.SegGs = static_cast<std::uint16_t>((segments >> 16) & 0xFFFF);
    context.SegFs = static_cast<std::uint16_t>((segments >> 32) & 0xFFFF);
    // The data segments are not saved with the signal; in user mode they do
    // not change, so the current ones are those of the fault.
    std::uint16_t ss = 0, ds = 0, es = 0;
    asm volatile("mov %%ss, %0" : "=r"(ss));
    asm volatile("mov %%ds, %0" : "=r"(ds));
    asm volatile("mov %%es, %0" : "=r"(es));
    context.SegSs = ss;
    context.SegDs = ds;
    context.SegEs = es;
#elif defined(__i386__)
    const greg_t* r = uc->uc_mcontext.gregs;
    context.Rax = static_cast<std::uint32_t>(r[REG_EAX]);
    context.Rbx = static_cast<std::uint32_t>(r[REG_EBX]);
    context.Rcx = static_cast<std::uint32_t>(r[REG_ECX]);
    context.Rdx = static_cast<std::uint32_t>(r[REG_EDX]);
    context.Rsi = static_cast<std::uint32_t>(r[REG_ESI]);
    context.Rdi = static_cast<std::uint32_t>(r[REG_EDI]);
    context.Rbp = static_cast<std::uint32_t>(r[REG_EBP]);
    context.Rsp = static_cast<std::uint32_t>(r[REG_ESP]);
    context.Rip = static_cast<std::uint32_t>(r[REG_EIP]);
    context.EFlags = static_cast<std::uint32_t>(r[REG_EFL]);
    context.SegCs = static_cast<std::uint16_t>(r[REG_CS]);
    context.SegSs = static_cast<std::uint16_t>(r[REG_SS]);
    context.SegDs = static_cast<std::uint16_t>(r[REG_DS]);
    context.SegEs = static_cast<std::uint16_t>(r[REG_ES]);
    context.SegFs = static_cast<std::uint16_t>(r[REG_FS]);
    context.SegGs = static_cast<std::uint16_t>(r[REG_GS]);
#else
    (void)uc;
    (void)context;
#endif
}

// Whether a segmentation fault was a write (1), an instruction fetch (8) or a read (0).
std::uint64_t AccessKind(const ucontext_t* uc)
{
#if defined(__x86_64__) || defined(__i386__)
    const auto error = static_cast<std::uint64_t>(uc->uc_mcontext.gregs[REG_ERR]);
    if (error & 0x10)
        return 8;
    return (error & 0x2) ? 1 : 0;
#else
    (void)uc;
    return 0;
#endif
}

void DescribeFault(int signalNumber, const siginfo_t* info, const ucontext_t* uc, unsigned code,
                   EXCEPTION_RECORD& record, CONTEXT& context)
{
    DescribeContext(uc, context);
    record.ExceptionCode = code;
    record.ExceptionAddress = context.Rip;
    if (record.ExceptionAddress == 0 && signalNumber != SIGSEGV)
        record.ExceptionAddress = reinterpret_cast<std::uintptr_t>(info->si_addr);
    if (code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_IN_PAGE_ERROR) {
        record.NumberParameters = 2;
        record.ExceptionInformation[0] = AccessKind(uc);
        record.ExceptionInformation[1] = reinterpret_cast<std::uintptr_t>(info->si_addr);
    }
}

void FaultHandler(int signalNumber, siginfo_t* info, void* rawContext)
{
    const unsigned code = info != nullptr ? vx::SeCodeOfSignal(signalNumber, info->si_code) : 0;
    // A signal sent by someone else, or a fault while a fault is described:
    // the signal's own action ends the process.
    if (code == 0 || t_describingFault || rawContext == nullptr) {
        signal(signalNumber, SIG_DFL);
        if (info == nullptr || info->si_code <= 0)
            raise(signalNumber);
        return;
    }
    DescribingGuard guard;
    EXCEPTION_RECORD record;
    CONTEXT context;
    DescribeFault(signalNumber, info, static_cast<const ucontext_t*>(rawContext), code, record, context);
    EXCEPTION_POINTERS pointers{&record, &context};
    if (t_translatorInstalled)
        VXSeTranslator(code, &pointers);
    VXUnhandledSeTranslator(&pointers);
}
}

void VXSeTranslator(unsigned code, EXCEPTION_POINTERS* info)
{
    auto* exception = new CVXSeException(code, info);
    const CONTEXT* context = info != nullptr ? info->ContextRecord : nullptr;
    if (context != nullptr) {
        // Builds without frame pointers leave the chain to the unwind tables.
        if (!WalkUnwindTables(context->Rip, exception->m_Stack, CVXSeException::kStackDepth))
            WalkFramePointers(context->Rbp, exception->m_Stack, CVXSeException::kStackDepth);
    }
    throw exception;
}

long VXUnhandledSeTranslator(EXCEPTION_POINTERS* info)
{
    throw new CVXSeException(0, info);
}

namespace vx
{
unsigned SeCodeOfSignal(int signalNumber, int signalCode)
{
    // Only the kernel reports faults; a sent signal carries a code <= 0.
    if (signalCode <= 0)
        return 0;
    switch (signalNumber) {
    case SIGSEGV: return EXCEPTION_ACCESS_VIOLATION;
    case SIGBUS: return signalCode == BUS_ADRALN ? EXCEPTION_DATATYPE_MISALIGNMENT : EXCEPTION_IN_PAGE_ERROR;
    case SIGILL:
        return signalCode == ILL_PRVOPC || signalCode == ILL_PRVREG ? EXCEPTION_PRIV_INSTRUCTION
                                                                    : EXCEPTION_ILLEGAL_INSTRUCTION;
    case SIGFPE:
        switch (signalCode) {
        case FPE_INTDIV: return EXCEPTION_INT_DIVIDE_BY_ZERO;
        case FPE_INTOVF: return EXCEPTION_INT_OVERFLOW;
        case FPE_FLTDIV: return EXCEPTION_FLT_DIVIDE_BY_ZERO;
        case FPE_FLTOVF: return EXCEPTION_FLT_OVERFLOW;
        case FPE_FLTUND: return EXCEPTION_FLT_UNDERFLOW;
        case FPE_FLTRES: return EXCEPTION_FLT_INEXACT_RESULT;
        case FPE_FLTSUB: return EXCEPTION_ARRAY_BOUNDS_EXCEEDED;
        default: return EXCEPTION_FLT_INVALID_OPERATION;
        }
    default: return 0;
    }
}

void InstallSeTranslator()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        // The unwinder loads its helpers on first use; that must not happen
        // inside a fault.
        void* frames[4];
        backtrace(frames, 4);
        struct sigaction action {};
        action.sa_sigaction = FaultHandler;
        // No deferral: the handler leaves by throwing, so the signal must not
        // stay blocked for the next fault. On the alternate stack of the
        // thread where there is one (a stack overflow leaves no room on the
        // thread's own stack).
        action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (int signalNumber : {SIGSEGV, SIGBUS, SIGILL, SIGFPE})
            sigaction(signalNumber, &action, nullptr);
    });
    UseAlternateStack();
    t_translatorInstalled = true;
}
}

/*
 * Checks how CVXAppBase turns hardware faults and thrown exceptions inside window message handlers
 * into a single error report while the message loop keeps running. CFaultyWnd maps private
 * messages to handlers that write through null, divide by zero, recurse without end, throw a
 * CMemoryException or fault beside destructible locals. The fixture installs exception handling
 * with error number 4711 and sends these messages while a ScopedMessageBoxRecorder captures the
 * boxes. Further tests build CVXSeException directly to check its messages, register dump, stack
 * formatting and copying, as well as the mapping from signals to fault codes. Child processes
 * cover stack overflow and cleanup of locals during unwinding.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstdint>
#include <string>

#include "frame/VXAppBase.h"
#include "platform/core/CMemoryException.h"
#include "platform/core/CString.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "platform/ui/Ui.h"

using Velmora::Common::Exception::CVXSeException;

namespace
{
// Kept out of the optimiser's sight so the faults really happen.
volatile int* volatile g_nullTarget = nullptr;
volatile int g_zero = 0;

// Leaf functions without local objects: unwinding starts at the faulting
// instruction without needing anything of the frame. The faults are the point,
// so sanitizer builds must let them happen.
#define VX_REAL_FAULT __attribute__((noinline, no_sanitize("address", "undefined")))

VX_REAL_FAULT void WriteThroughNull()
{
    *g_nullTarget = 1;
}

VX_REAL_FAULT int DivideByZero(int value)
{
    // With g_zero at 0 this raises an integer division by zero, which the report is expected to
    // show as code c0000094.
    return value / g_zero;
}

volatile int g_noEnd = -1;   // a depth never reached: the recursion ends only by overflow
int g_destroyed = 0;

// Every call keeps a frame of its own until the stack runs out.
VX_REAL_FAULT int Recurse(int depth)
{
    if (depth == g_noEnd)
        return 0;
    // The 512-byte array keeps each frame large, so the stack runs out after a bounded depth.
    // Adding one of its elements after the recursive call keeps that call from becoming a tail
    // call.
    volatile char pad[512];
    pad[depth % sizeof pad] = static_cast<char>(depth);
    return Recurse(depth + 1) + pad[(depth + 1) % sizeof pad];
}

struct Counted
{
    // Every destruction is counted; FaultOnce compares g_destroyed with the number of Counted
    // locals it expects to be unwound.
    ~Counted() { ++g_destroyed; }
};

// The fault lies in this very frame, beside a string and a counted local:
// this file is built with -fnon-call-exceptions, so both are destroyed.
VX_REAL_FAULT int FaultBesideAString()
{
    Counted counted;
    CString local("Zeile");
    // Both locals are fully built before the null write below, so unwinding from that instruction
    // has both destructors to run; FaultOnce expects one Counted destruction.
    local += " 1";
    *g_nullTarget = local.GetLength();
    return local.GetLength();
}

// Called through these, so the compiler cannot conclude that they never throw.
void (*volatile g_writeThroughNull)() = WriteThroughNull;
int (*volatile g_divideByZero)(int) = DivideByZero;
int (*volatile g_recurse)(int) = Recurse;
int (*volatile g_faultBesideAString)() = FaultBesideAString;

// Private message numbers above WM_USER; the message map routes each to exactly one handler of
// CFaultyWnd.
constexpr UINT kWriteNull = WM_USER + 1;
constexpr UINT kDivide = WM_USER + 2;
constexpr UINT kThrowUser = WM_USER + 3;
constexpr UINT kPing = WM_USER + 4;
constexpr UINT kRecurse = WM_USER + 5;
constexpr UINT kFaultBesideAString = WM_USER + 6;

class CFaultyWnd : public CWnd
{
public:
    LRESULT OnWriteNull(WPARAM, LPARAM)
    {
        // The 1 is returned only if the call comes back, which the fault prevents.
        g_writeThroughNull();
        return 1;
    }
    LRESULT OnDivide(WPARAM wParam, LPARAM)
    {
        return g_divideByZero(static_cast<int>(wParam));
    }
    // Throws a heap-allocated exception pointer rather than a fault; the report for it names
    // VxHandleException instead of VxHandleSeException.
    LRESULT OnThrowUser(WPARAM, LPARAM) { throw new CMemoryException(); }
    LRESULT OnPing(WPARAM, LPARAM) { return 77; }
    LRESULT OnRecurse(WPARAM, LPARAM) { return g_recurse(0); }
    LRESULT OnFaultBesideAString(WPARAM, LPARAM) { return g_faultBesideAString(); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFaultyWnd, CWnd)
    ON_MESSAGE(kWriteNull, OnWriteNull)
    ON_MESSAGE(kDivide, OnDivide)
    ON_MESSAGE(kThrowUser, OnThrowUser)
    ON_MESSAGE(kPing, OnPing)
    ON_MESSAGE(kRecurse, OnRecurse)
    ON_MESSAGE(kFaultBesideAString, OnFaultBesideAString)
END_MESSAGE_MAP()

class CTestApp : public CVXAppBase
{
public:
    // The using declaration below exposes the base class's VxInitExceptionhandling to the fixture
    // and to FaultOnce.
    CTestApp() : CVXAppBase("Fehlertest") {}
    using CVXAppBase::VxInitExceptionhandling;
};

std::uintptr_t CodeAddress(void (*function)())
{
    // The function's address as an integer, used to check that a reported fault address lies
    // within its first 64 bytes.
    return reinterpret_cast<std::uintptr_t>(function);
}

// The hex number after a label of the dump ("Address        : ").
std::uint64_t DumpValue(const std::string& text, const std::string& label)
{
    const std::size_t at = text.find(label);
    // A missing label gives all bits set, which fails both the comparison with 0 and any
    // address-range check.
    if (at == std::string::npos)
        return ~0ull;
    // Reads the 16 hex digits right after the label; for example "Access Address :
    // 0000000000000000" gives 0.
    return std::stoull(text.substr(at + label.size(), 16), nullptr, 16);
}

class VXAppBaseExceptionTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Handling is installed before the window exists, and every report is expected to carry
        // 4711 as its error number.
        app.VxInitExceptionhandling(4711);
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, "faulty", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    }

    CTestApp app;
    CFaultyWnd wnd;
};

TEST_F(VXAppBaseExceptionTest, NullWriteInAHandlerGivesOneAccessViolationReport)
{
    vx::ScopedMessageBoxRecorder boxes(IDOK);
    wnd.SendMessage(kWriteNull, 0, 0);
    ASSERT_EQ(boxes.Count(), 1u);
    const std::string text = boxes.Last().text.GetString();
    // The suite's dialog: caption = title, then number and details.
    EXPECT_STREQ(boxes.Last().caption, "Nicht behandelter Fehler in der Anwendung!");
    EXPECT_NE(text.find("Fehlernummer: 4711"), std::string::npos) << text;
    EXPECT_NE(text.find("Exception      : c0000005"), std::string::npos) << text;
    EXPECT_NE(text.find("Access Type    : write"), std::string::npos) << text;
    // A write through null reports access address 0, and the fault address must fall within the
    // first 64 bytes of WriteThroughNull.
    EXPECT_EQ(DumpValue(text, "Access Address : "), 0u);
    const std::uint64_t address = DumpValue(text, "Address        : ");
    EXPECT_GE(address, CodeAddress(&WriteThroughNull));
    EXPECT_LT(address, CodeAddress(&WriteThroughNull) + 64);
    EXPECT_NE(text.find("Funktion: CVXAppBase::VxHandleSeException"), std::string::npos);
    EXPECT_NE(text.find("Stack Trace    : "), std::string::npos);

    // The loop goes on: the window still answers, and the next fault is
    // reported again (the signal is not left blocked).
    EXPECT_EQ(wnd.SendMessage(kPing, 0, 0), 77);
    wnd.SendMessage(kWriteNull, 0, 0);
    EXPECT_EQ(boxes.Count(), 2u);
}

TEST_F(VXAppBaseExceptionTest, IntegerDivisionByZeroGivesItsOwnCode)
{
    vx::ScopedMessageBoxRecorder boxes(IDOK);
    wnd.SendMessage(kDivide, 5, 0);
    ASSERT_EQ(boxes.Count(), 1u);
    const std::string text = boxes.Last().text.GetString();
    // As with the float overflow further down, a code other than an access violation shows NA as
    // its access type.
    EXPECT_NE(text.find("Exception      : c0000094"), std::string::npos) << text;
    EXPECT_NE(text.find("Access Type    : NA"), std::string::npos) << text;
    const std::uint64_t address = DumpValue(text, "Address        : ");
    const auto divide = reinterpret_cast<std::uintptr_t>(&DivideByZero);
    EXPECT_GE(address, divide);
    EXPECT_LT(address, divide + 64);
}

TEST_F(VXAppBaseExceptionTest, TheFaultCarriesRegistersAndCallChain)
{
    // Called with no message handler in between, the fault reaches this catch as a CVXSeException
    // pointer, which is released with Delete at the end.
    CVXSeException* caught = nullptr;
    try {
        g_writeThroughNull();
    } catch (CVXSeException* e) {
        caught = e;
    }
    ASSERT_NE(caught, nullptr);
    EXPECT_EQ(caught->GetSeCode(), EXCEPTION_ACCESS_VIOLATION);
    EXCEPTION_POINTERS* pointers = caught->GetSePointers();
    ASSERT_NE(pointers, nullptr);
    // The registers are the full 64-bit ones of the fault.
    EXPECT_EQ(pointers->ContextRecord->Rip, caught->GetExceptionAddress());
    // The test expects an Rsp above 0xFFFFFFFF, which shows that the stack pointer was kept with
    // its full 64 bits rather than cut to 32.
    EXPECT_GT(pointers->ContextRecord->Rsp, 0xFFFFFFFFull);
    CString regs;
    caught->FormatRegs(regs);
    CString rip;
    // The register dump must contain RIP as 16 lowercase hex digits equal to the exception
    // address.
    rip.Format("RIP=%016llx", static_cast<unsigned long long>(caught->GetExceptionAddress()));
    EXPECT_NE(std::string(regs).find(rip.GetString()), std::string::npos) << regs.GetString();
    // The first return address lies in this test function's caller chain.
    EXPECT_NE(caught->m_Stack[0], 0u);

    CString message;
    EXPECT_EQ(caught->GetErrorMessage(message), 1);
    EXPECT_NE(std::string(message).find("ACCESS_VIOLATION (0xc0000005)"), std::string::npos);
    EXPECT_NE(std::string(message).find("trying to write address 0x0000000000000000."), std::string::npos);
    caught->Delete();
}

TEST_F(VXAppBaseExceptionTest, FallsBackToThePlainBoxWithoutTheLibraryOrItsFunction)
{
    // One name per fallback case, a library file that cannot be found and one without the dialog
    // function; both must give the plain box with the hand icon.
    for (const char* library : {"VxBasicsFehlt.dll", "vxhost"}) {
        SCOPED_TRACE(library);
        app.m_strErrorDialogLibrary = library;
        vx::ScopedMessageBoxRecorder boxes(IDOK);
        wnd.SendMessage(kDivide, 1, 0);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_STREQ(boxes.Last().caption, "Fehlermeldung");
        EXPECT_EQ(boxes.Last().style, MB_ICONHAND);
        const std::string text = boxes.Last().text.GetString();
        // rfind from position 0 matches only at the start. The text must therefore begin with the
        // error number, the title and the fixed details block, and the fault dump follows after
        // it.
        EXPECT_EQ(text.rfind("Fehler: #4711\nNicht behandelter Fehler in der Anwendung!\n\nDetailinformationen:\n"
                             "Code: -1\nInterner Anwendungsfehler\nDetails:\n\n",
                             0),
                  0u)
            << text;
        EXPECT_NE(text.find("Exception      : c0000094"), std::string::npos);
    }
}

TEST_F(VXAppBaseExceptionTest, OtherExceptionsGiveOneReportWithTheirMessage)
{
    vx::ScopedMessageBoxRecorder boxes(IDOK);
    wnd.SendMessage(kThrowUser, 0, 0);
    ASSERT_EQ(boxes.Count(), 1u);
    const std::string text = boxes.Last().text.GetString();
    // The CMemoryException is reported with code 0xffffffff and the source line recorded in
    // VxHandleException.
    EXPECT_NE(text.find("Code: 0xffffffff - Unknown error 0xFFFFFFFF"), std::string::npos) << text;
    EXPECT_NE(text.find("Funktion: CVXAppBase::VxHandleException\nLine: 882"), std::string::npos) << text;
}

TEST(VXSeExceptionTest, MessagesForKnownAndUnknownCodes)
{
    EXCEPTION_RECORD record;
    record.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
    // ExceptionInformation[0] of 0 marks a read access, and [1] holds the accessed address, so the
    // message says "trying to read address 0x...1234".
    record.ExceptionAddress = 0x401000;
    record.ExceptionInformation[0] = 0;
    record.ExceptionInformation[1] = 0x1234;
    CONTEXT context;
    EXCEPTION_POINTERS pointers{&record, &context};

    CVXSeException read(EXCEPTION_ACCESS_VIOLATION, &pointers);
    CString text;
    EXPECT_EQ(read.GetErrorMessage(text), 1);
    EXPECT_STREQ(text, "Exception ACCESS_VIOLATION (0xc0000005) at address 0x0000000000401000 trying to read "
                       "address 0x0000000000001234.");

    record.ExceptionCode = EXCEPTION_FLT_OVERFLOW;
    CVXSeException overflow(EXCEPTION_FLT_OVERFLOW, &pointers);
    overflow.GetErrorMessage(text);
    EXPECT_STREQ(text, "Exception FLT_OVERFLOW (0xc0000091) at address 0x0000000000401000.");
    CString dump;
    overflow.FormatDump(dump);
    // For a code other than an access violation, the dump shows NA and an access address of 0.
    EXPECT_NE(std::string(dump).find("Access Type    : NA\r\nAccess Address : 0000000000000000\r\n"),
              std::string::npos);

    // The unhandled-exception filter passes code 0.
    CVXSeException unknown(0, &pointers);
    UINT help = 5;
    // Code 0 gives the generic German text and a return of 0, and the help ID passed in as 5 is
    // reset to 0.
    EXPECT_EQ(unknown.GetErrorMessage(text, &help), 0);
    EXPECT_STREQ(text, "Unbekannter Fehler");
    EXPECT_EQ(help, 0u);

    char small[8] = "xxxxxxx";
    // "Exception ACCESS_VIOLATION ..." cannot fit into 8 bytes, so the call fails and leaves an
    // empty string instead of a truncated message.
    EXPECT_FALSE(read.GetErrorMessage(small, sizeof small));
    EXPECT_STREQ(small, "");
    char large[256] = {};
    EXPECT_TRUE(read.GetErrorMessage(large, sizeof large));

    // A copy owns its own record.
    CVXSeException copy(read);
    record.ExceptionAddress = 0;
    ASSERT_NE(copy.GetSePointers(), nullptr);
    EXPECT_EQ(copy.GetExceptionAddress(), 0x401000u);
}

TEST(VXSeExceptionTest, StackTraceIsFourAddressesALine)
{
    CVXSeException e(0, nullptr);
    // Entries numbered from 1 make their order visible in the formatted text.
    for (int i = 0; i < CVXSeException::kStackDepth; ++i)
        e.m_Stack[i] = static_cast<std::uint64_t>(i + 1);
    CString text;
    e.FormatStack(text);
    const std::string stack = text.GetString();
    EXPECT_EQ(stack.rfind("Stack Trace    : 0000000000000001 0000000000000002 0000000000000003 0000000000000004\r\n"
                          "               : 0000000000000005 ",
                          0),
              0u)
        << stack;
    std::size_t lines = 0;
    for (std::size_t at = stack.find("\r\n"); at != std::string::npos; at = stack.find("\r\n", at + 2))
        ++lines;
    // Each line ends in CRLF, so counting CRLF pairs counts lines.
    EXPECT_EQ(lines, 8u);
}

TEST(VXSeExceptionTest, UnhandledFilterThrowsCodeZeroWithoutCallChain)
{
    EXCEPTION_RECORD record;
    record.ExceptionCode = EXCEPTION_ACCESS_VIOLATION;
    CONTEXT context;
    EXCEPTION_POINTERS pointers{&record, &context};
    try {
        // The unhandled-exception translator throws instead of returning. If nothing were thrown,
        // the catch body and its checks would not run.
        VXUnhandledSeTranslator(&pointers);
    } catch (CVXSeException* e) {
        EXPECT_EQ(e->GetSeCode(), 0u);
        for (std::uint64_t address : e->m_Stack)
            EXPECT_EQ(address, 0u);
        e->Delete();
    }
}

TEST(VXSeExceptionTest, SignalsMapToFaultCodes)
{
    EXPECT_EQ(vx::SeCodeOfSignal(SIGSEGV, SEGV_MAPERR), EXCEPTION_ACCESS_VIOLATION);
    EXPECT_EQ(vx::SeCodeOfSignal(SIGFPE, FPE_INTDIV), EXCEPTION_INT_DIVIDE_BY_ZERO);
    EXPECT_EQ(vx::SeCodeOfSignal(SIGFPE, FPE_FLTDIV), EXCEPTION_FLT_DIVIDE_BY_ZERO);
    EXPECT_EQ(vx::SeCodeOfSignal(SIGILL, ILL_ILLOPC), EXCEPTION_ILLEGAL_INSTRUCTION);
    EXPECT_EQ(vx::SeCodeOfSignal(SIGBUS, BUS_ADRALN), EXCEPTION_DATATYPE_MISALIGNMENT);
    EXPECT_EQ(vx::SeCodeOfSignal(SIGBUS, BUS_ADRERR), EXCEPTION_IN_PAGE_ERROR);
    // Sent signals are no faults.
    EXPECT_EQ(vx::SeCodeOfSignal(SIGSEGV, SI_USER), 0u);
    // Signals outside the fault set map to 0 whatever their code.
    EXPECT_EQ(vx::SeCodeOfSignal(SIGTERM, 1), 0u);
}

TEST(VXSeExceptionDeathTest, SentFaultSignalsKeepTheirDefaultAction)
{
    // In the child the translator is installed and the process raises SIGSEGV itself. The default
    // action must still kill it with that signal instead of producing a report.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            vx::InstallSeTranslator();
            std::raise(SIGSEGV);
        },
        testing::KilledBySignal(SIGSEGV), "");
}

// In a child process: one fault through a window message, then the checks;
// the exit code tells the parent what went wrong (0: one report, the window
// answers, the locals destroyed as expected, a clean exit).
int FaultOnce(UINT message, int expectedDestroyed)
{
    CTestApp app;
    app.VxInitExceptionhandling(4711);
    CFaultyWnd wnd;
    if (!wnd.CreateEx(0, nullptr, "faulty", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr))
        return 10;
    vx::ScopedMessageBoxRecorder boxes(IDOK);
    wnd.SendMessage(message, 0, 0);
    if (boxes.Count() != 1)
        return 20 + static_cast<int>(boxes.Count());
    if (std::string(boxes.Last().text.GetString()).find("c0000005") == std::string::npos)
        return 30;
    if (wnd.SendMessage(kPing, 0, 0) != 77)
        return 40;
    if (g_destroyed != expectedDestroyed)
        return 50 + g_destroyed;
    wnd.DestroyWindow();
    return 0;
}

TEST(FaultReportDeathTest, EndlessRecursionGivesOneReportAndTheProgramGoesOn)
{
    // A stack overflow must still be reported once as an access violation with the loop going on;
    // Recurse has no Counted local, so 0 destructions are expected.
    EXPECT_EXIT(std::exit(FaultOnce(kRecurse, 0)), testing::ExitedWithCode(0), "");
}

TEST(FaultReportDeathTest, AFaultBesideALocalStringLeavesTheFrameCleanly)
{
    // Exactly one Counted destruction is expected, from the local in FaultBesideAString unwound
    // after its null write.
    EXPECT_EXIT(std::exit(FaultOnce(kFaultBesideAString, 1)), testing::ExitedWithCode(0), "");
}
}

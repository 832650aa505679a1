// Faults that used to end the process are reported once and the program goes
// on: endless recursion (the handler runs on its own stack) and a fault in a
// frame that holds a CString (left cleanly, its locals destroyed). Each runs
// in a child process that must then exit cleanly.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frame/VXAppBase.h"
#include "platform/core/CString.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "platform/ui/Ui.h"

namespace
{
volatile int* volatile g_nullTarget = nullptr;
volatile int g_noEnd = -1;   // a depth never reached: the recursion ends only by overflow
int g_destroyed = 0;

#define VX_REAL_FAULT __attribute__((noinline, no_sanitize("address", "undefined")))

// Every call keeps a frame of its own until the stack runs out.
VX_REAL_FAULT int Recurse(int depth)
{
    if (depth == g_noEnd)
        return 0;
    volatile char pad[512];
    pad[depth % sizeof pad] = static_cast<char>(depth);
    return Recurse(depth + 1) + pad[(depth + 1) % sizeof pad];
}

struct Counted
{
    ~Counted() { ++g_destroyed; }
};

// The fault lies in this very frame, beside a string and a counted local:
// this file is built with -fnon-call-exceptions, so both are destroyed.
VX_REAL_FAULT int FaultBesideAString()
{
    Counted counted;
    CString local("Zeile");
    local += " 1";
    *g_nullTarget = local.GetLength();
    return local.GetLength();
}

int (*volatile g_recurse)(int) = Recurse;
int (*volatile g_faultBesideAString)() = FaultBesideAString;

constexpr UINT kRecurse = WM_USER + 1;
constexpr UINT kFaultBesideAString = WM_USER + 2;
constexpr UINT kPing = WM_USER + 3;

class CFaultyWnd : public CWnd
{
public:
    LRESULT OnRecurse(WPARAM, LPARAM) { return g_recurse(0); }
    LRESULT OnFaultBesideAString(WPARAM, LPARAM) { return g_faultBesideAString(); }
    LRESULT OnPing(WPARAM, LPARAM) { return 77; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFaultyWnd, CWnd)
    ON_MESSAGE(kRecurse, OnRecurse)
    ON_MESSAGE(kFaultBesideAString, OnFaultBesideAString)
    ON_MESSAGE(kPing, OnPing)
END_MESSAGE_MAP()

class CTestApp : public CVXAppBase
{
public:
    CTestApp() : CVXAppBase("Fehlertest") {}
    using CVXAppBase::VxInitExceptionhandling;
};

// In the child: one fault through a window message, then the checks; the
// exit code tells the parent what went wrong (0: one report, the window
// answers, locals destroyed as expected).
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
    EXPECT_EXIT(std::exit(FaultOnce(kRecurse, 0)), testing::ExitedWithCode(0), "");
}

TEST(FaultReportDeathTest, AFaultBesideALocalStringLeavesTheFrameCleanly)
{
    EXPECT_EXIT(std::exit(FaultOnce(kFaultBesideAString, 1)), testing::ExitedWithCode(0), "");
}
}

/*
 * Exercises CStatus, a static status-line service that writes into one window registered by
 * SetCWnd together with an int idle flag. Each fixture builds a visible STATIC popup and hands it
 * to the service, so reading the window's text back shows what Out, OutProzent and Restore wrote.
 * The string table kStrings supplies resource IDs 22001 and 22002 for the ID overloads. Writing
 * clears the idle flag, and a Save/Restore pair brings back either the earlier text or, when saved
 * while idle, the idle text with the flag set again.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/Status.h"
#include "platform/core/ModuleRegistry.h"
#include "platform/core/ResourceTable.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "platform/ui/Ui.h"

namespace
{
const VxStringResource kStrings[] = {
    {22001, "Daten werden geladen", 20},
    {22002, "Bitte warten\nnoch etwas", 24},
};
const VxResourceTable kTable{kStrings, 2, nullptr, 0};

class StatusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registering kTable as the application's resources lets Out(unsigned short) and
        // OutProzent resolve IDs 22001 and 22002.
        vx::ModuleRegistry::SetApplicationResources(&kTable);
        m_line = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 20, nullptr, nullptr, nullptr, nullptr);
        // m_wnd wraps the raw handle so it can be passed to SetCWnd; TearDown detaches it before
        // destroying the window, so the wrapper no longer refers to a destroyed handle.
        m_wnd.Attach(m_line);
    }
    void TearDown() override
    {
        m_wnd.Detach();
        DestroyWindow(m_line);
    }

    CString Text() const
    {
        char buffer[256] = {};
        GetWindowTextA(m_line, buffer, sizeof buffer);
        return CString(buffer);
    }

    HWND m_line = nullptr;
    CWnd m_wnd;
    // The flag the service clears on output and sets back to 1 when restoring an idle state.
    int m_idle = 1;
};

// The status line is set once per process and cannot be unset: the state
// before any window is looked at in a fresh child process.
TEST(StatusWithoutWindowTest, EverythingIsANoOpBeforeAWindowIsSet)
{
    // The threadsafe style runs the body in a freshly started copy of the binary, so no status
    // window registered by another test in this process is present there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            vx::ScopedMessageBoxRecorder boxes;
            char text[] = "nichts";
            EXPECT_EQ(CStatus::Out(text), 0);
            EXPECT_EQ(CStatus::OutProzent(1, 50), 0);
            CStatus status;
            EXPECT_EQ(status.Save(), 0);
            EXPECT_EQ(status.Restore(), 0);
            EXPECT_EQ(CStatus::SetCWnd(nullptr, nullptr), 0);
            EXPECT_EQ(boxes.Count(), 0u);
            std::exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(StatusTest, OutShowsTheFirstLineAndClearsTheIdleFlag)
{
    CStatus::SetCWnd(&m_wnd, &m_idle);
    char text[] = "Zeile eins\nZeile zwei";
    EXPECT_EQ(CStatus::Out(text), 0);
    EXPECT_EQ(Text(), CString("Zeile eins"));
    EXPECT_EQ(m_idle, 0);
    CString other("Andere Zeile");
    CStatus::Out(other);
    EXPECT_EQ(Text(), CString("Andere Zeile"));
    // A resource ID is looked up in kStrings, and as with literal text only the part before the
    // first newline reaches the window.
    CStatus::Out(static_cast<unsigned short>(22002));
    EXPECT_EQ(Text(), CString("Bitte warten"));
}

TEST_F(StatusTest, PercentagesAreCappedAtAHundred)
{
    CStatus::SetCWnd(&m_wnd, &m_idle);
    struct Case
    {
        unsigned short percent;
        const char* expected;
    };
    // Each case expects the resource text, a comma, two spaces, the number and " %". 250 shows as
    // 100, so values above a hundred are capped.
    for (const Case& test : {Case{0, "Daten werden geladen,  0 %"}, Case{42, "Daten werden geladen,  42 %"},
                             Case{100, "Daten werden geladen,  100 %"}, Case{250, "Daten werden geladen,  100 %"}}) {
        CStatus::OutProzent(22001, test.percent);
        EXPECT_EQ(Text(), CString(test.expected)) << test.percent;
    }
}

TEST_F(StatusTest, SaveAndRestorePutTheTextBack)
{
    CStatus::SetCWnd(&m_wnd, &m_idle);
    char before[] = "Vorher";
    CStatus::Out(before);
    CStatus status;
    status.Save();
    char during[] = "Liste wird neu sortiert...";
    CStatus::Out(during);
    status.Restore();
    EXPECT_EQ(Text(), CString("Vorher"));
}

TEST_F(StatusTest, SavingWhileIdleRestoresTheIdleText)
{
    m_idle = 1;
    CStatus::SetCWnd(&m_wnd, &m_idle);
    SetWindowTextA(m_line, "irgendwas");
    CStatus status;
    status.Save();
    char during[] = "Arbeit";
    CStatus::Out(during);
    EXPECT_EQ(m_idle, 0);
    status.Restore();
    // Because the flag was 1 at Save, Restore writes the idle text "Bereit" rather than the
    // earlier "irgendwas", and the flag returns from 0 to 1.
    EXPECT_EQ(Text(), CString("Bereit"));
    EXPECT_EQ(m_idle, 1);
}

TEST_F(StatusTest, RestoreWithoutSaveAssertsAndChangesNothing)
{
    CStatus::SetCWnd(&m_wnd, &m_idle);
    SetWindowTextA(m_line, "bleibt");
    vx::ScopedMessageBoxRecorder boxes;
    CStatus status;
    // Restore without a prior Save returns 0 and raises exactly one assertion box naming m_fSaved,
    // leaving the window's text as it was.
    EXPECT_EQ(status.Restore(), 0);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Last().text.Find("m_fSaved"), -1);
    EXPECT_EQ(Text(), CString("bleibt"));
}

TEST_F(StatusTest, AStatusWindowThatIsGoneIsSkipped)
{
    HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    auto* wrapper = new CWnd;
    wrapper->Attach(gone);
    // The service is given a wrapper whose window and object are both destroyed right after
    // registration.
    CStatus::SetCWnd(wrapper, &m_idle);
    wrapper->DestroyWindow();
    delete wrapper;   // the service still holds the pointer; it must not use it
    char text[] = "ins Leere";
    EXPECT_EQ(CStatus::Out(text), 0);
    // Both calls still return 0 with the registered window gone.
    EXPECT_EQ(CStatus::OutProzent(22001, 10), 0);
}
}

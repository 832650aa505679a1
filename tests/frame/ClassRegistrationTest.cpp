/*
 * Tests the window-class helpers. RegisterAliasClass copies an existing class under a new name
 * with a forwarding procedure, and VxRegisterOwnClass registers a class and reports a failure in a
 * German box. It also checks the bitmap-button class, the wheel message and the colour resolution,
 * which are set up when the library loads. Alias registration uses a fixed number of slots that
 * last for the whole process, so that test runs in a child process through EXPECT_EXIT.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "frame/ClassRegistration.h"
#include "frame/ModuleFrame.h"
#include "platform/core/Resources.h"
#include "platform/gfx/Gfx.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "platform/ui/Ui.h"

namespace
{
std::vector<std::pair<HWND, UINT>>& Seen()
{
    // A function-local static exists before any window sends a message, and OriginalProc appends
    // to it from inside SendMessageA.
    static std::vector<std::pair<HWND, UINT>> seen;
    return seen;
}

LRESULT OriginalProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only WM_USER and above are recorded, so creation and system messages do not disturb the
    // exact comparison after each send.
    if (message >= WM_USER)
        Seen().emplace_back(hWnd, message);
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

void CheckAliasesForwardAndStopAtFive()
{
    const HINSTANCE instance = AfxGetResourceHandle();
    WNDCLASSA original{};
    original.style = CS_GLOBALCLASS | CS_DBLCLKS;
    original.lpfnWndProc = OriginalProc;
    original.hInstance = instance;
    original.lpszClassName = "AliasOriginal";
    ASSERT_NE(RegisterClassA(&original), 0);

    // Copying from a class that does not exist returns 0 and registers nothing.
    EXPECT_EQ(RegisterAliasClass("ignored", "NoSuchClassToCopy", "AliasNever"), 0);
    EXPECT_EQ(RegisterAliasClass(nullptr, nullptr, "AliasNull"), 1);
    std::set<WNDPROC> procedures;
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "Alias" + std::to_string(i);
        ASSERT_EQ(RegisterAliasClass(nullptr, "AliasOriginal", name.c_str()), 1) << name;
        WNDCLASSA alias{};
        ASSERT_TRUE(GetClassInfoA(instance, name.c_str(), &alias));
        // The alias drops CS_GLOBALCLASS but keeps the other style bits, such as CS_DBLCLKS.
        EXPECT_EQ(alias.style & CS_GLOBALCLASS, 0u);
        EXPECT_EQ(alias.style & CS_DBLCLKS, static_cast<UINT>(CS_DBLCLKS));
        // The alias gets a forwarding procedure rather than OriginalProc itself, yet the message
        // sent below must reach OriginalProc exactly once with the alias window's handle.
        EXPECT_NE(alias.lpfnWndProc, &OriginalProc);
        procedures.insert(alias.lpfnWndProc);
        HWND hWnd = CreateWindowExA(0, name.c_str(), "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, instance, nullptr);
        Seen().clear();
        SendMessageA(hWnd, WM_USER + i, 0, 0);
        EXPECT_EQ(Seen(), (std::vector<std::pair<HWND, UINT>>{{hWnd, static_cast<UINT>(WM_USER + i)}}));
        DestroyWindow(hWnd);
    }
    // Five distinct procedures show that each slot forwards through a procedure of its own.
    EXPECT_EQ(procedures.size(), 5u) << "each alias has a procedure of its own";
    // The sixth is answered with 1 and registers nothing.
    EXPECT_EQ(RegisterAliasClass(nullptr, "AliasOriginal", "Alias6"), 1);
    WNDCLASSA sixth{};
    EXPECT_FALSE(GetClassInfoA(instance, "Alias6", &sixth));
}

// The five alias slots are taken once per process, for good: the check runs in
// a fresh child process, so that it holds however often the suite runs.
TEST(ClassRegistrationTest, AliasesForwardToTheCopiedProcedureAndStopAtFive)
{
    // The "threadsafe" style re-executes the test binary for the child instead of forking, so the
    // child starts with no alias slots taken.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CheckAliasesForwardAndStopAtFive();
            std::exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(ClassRegistrationTest, OwnClassesAreRegisteredOnceAndFailuresShowTheGermanBox)
{
    vx::ScopedMessageBoxRecorder boxes;
    // A second registration of the same name also returns 1 and shows no box, so an existing class
    // counts as success.
    EXPECT_EQ(VxRegisterOwnClass(nullptr, "VxTestOwn", CS_DBLCLKS, OriginalProc, nullptr, nullptr, nullptr), 1);
    WNDCLASSA registered{};
    ASSERT_TRUE(GetClassInfoA(AfxGetResourceHandle(), "VxTestOwn", &registered));
    EXPECT_EQ(registered.lpfnWndProc, &OriginalProc);
    EXPECT_EQ(VxRegisterOwnClass(nullptr, "VxTestOwn", CS_DBLCLKS, OriginalProc, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(boxes.Count(), 0u);

    // A name no class can have fails: the box, and still 1.
    EXPECT_EQ(VxRegisterOwnClass(nullptr, "", 0, OriginalProc, nullptr, nullptr, nullptr), 1);
    ASSERT_EQ(boxes.Count(), 1u);
    // The class name is shown between angle brackets, here empty.
    EXPECT_EQ(boxes.Last().text, CString("Fensterklasse <> konnte nicht registriert werden."));
    EXPECT_EQ(boxes.Last().caption, CString("Fehler beim Registrieren eines Objektes"));
    EXPECT_EQ(boxes.Last().style, static_cast<UINT>(MB_ICONHAND | MB_SYSTEMMODAL));
    EXPECT_EQ(boxes.Last().owner, nullptr);
    // With the extra false argument the failure returns 0 and shows no box.
    EXPECT_EQ(VxRegisterOwnClass(nullptr, "", 0, OriginalProc, nullptr, nullptr, nullptr, false), 0);
    EXPECT_EQ(boxes.Count(), 1u);
}

TEST(ClassRegistrationTest, TheBitmapButtonClassExistsFromLoadAndBehavesAsAButton)
{
    WNDCLASSA bitmapButton{};
    ASSERT_TRUE(GetClassInfoA(GetVxToolDll(), "VelBmpBttn", &bitmapButton));
    // The class sits in the tool library's instance with CS_PARENTDC and VxBmpBttnClassProc as its
    // procedure.
    EXPECT_EQ(bitmapButton.style, static_cast<UINT>(CS_PARENTDC));
    EXPECT_EQ(bitmapButton.lpfnWndProc, &VxBmpBttnClassProc);
    WNDCLASSA button{};
    GetClassInfoA(nullptr, "BUTTON", &button);
    // VxBmpBttnButtonProc is the system BUTTON procedure, and the hook below forwards to it.
    EXPECT_EQ(VxBmpBttnButtonProc(), button.lpfnWndProc);
    // Registering again returns 1 while the existing class has the library's procedure, but 0 when
    // the procedure differs.
    EXPECT_EQ(VxRegisterBmpBttnClass(GetVxToolDll()), 1) << "the class is there with its own hook";
    // A class of that name with another procedure is not ours.
    EXPECT_EQ(VxRegisterButtonSuperclass(GetVxToolDll(), "VelBmpBttn", CS_PARENTDC, OriginalProc, nullptr), 0);

    // Without the bitmap button's hook the class is a plain button.
    const WNDPROC installed = VxSetBmpBttnHook(nullptr);
    HWND top = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    HWND check = CreateWindowExA(0, "VelBmpBttn", "Wahl", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 0, 80, 20, top,
                                 nullptr, AfxGetInstanceHandle(), nullptr);
    ASSERT_NE(check, nullptr) << "a template of the application finds the library's class";
    vx::ui::sim::Click(check, POINT{5, 5});
    // With no hook, a click toggles the auto-checkbox just as a plain button would.
    EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);

    // The button code's hook sees the messages once installed.
    static int hookCalls = 0;
    VxSetBmpBttnHook([](HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        ++hookCalls;
        // Forwarding to the button procedure keeps the normal button behaviour, checked by
        // BM_GETCHECK below.
        return CallWindowProcA(VxBmpBttnButtonProc(), hWnd, message, wParam, lParam);
    });
    SendMessageA(check, BM_SETCHECK, BST_UNCHECKED, 0);
    EXPECT_GT(hookCalls, 0);
    EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    VxSetBmpBttnHook(installed);
    DestroyWindow(top);
}

TEST(ClassRegistrationTest, TheWheelMessageAndTheColourResolutionAreThereFromLoad)
{
    // RegisterWindowMessageA returns the same value for the same name, and registered messages lie
    // at 0xC000 or above.
    EXPECT_EQ(VxMsWheelRollMessage, RegisterWindowMessageA("MSWHEEL_ROLLMSG"));
    EXPECT_GE(VxMsWheelRollMessage, 0xC000u);
    EXPECT_EQ(VXGetColorResolution(1, 1), 32);
    // Deep colour without a palette.
    EXPECT_EQ(VXGetColorResolution(0, 0), 2);
}
}

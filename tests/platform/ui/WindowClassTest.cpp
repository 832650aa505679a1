/*
 * Tests class registration and the window tree built from it. Local classes are keyed by instance
 * and name, CS_GLOBALCLASS classes are found from any instance, and a class with live windows
 * cannot be unregistered. Superclassing a standard class must keep that class's behaviour. The
 * later tests use the fixture's recorder windows to check parent, owner and z-order links,
 * coordinate mapping, the messages of moving, showing and enabling, and tree enumeration. Windows
 * left open are destroyed by the fixture's teardown.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/UiTestSupport.h"

namespace
{
class WindowClassTest : public uitest::UiTest
{
};

// Turns a plain number into an instance handle; in these tests the values serve only as distinct
// keys for class lookup.
HINSTANCE Instance(std::uintptr_t value)
{
    return reinterpret_cast<HINSTANCE>(value);
}

LRESULT PlainProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

TEST_F(WindowClassTest, ClassesBelongToTheirInstanceUnlessGlobal)
{
    WNDCLASSA wndClass{};
    wndClass.lpfnWndProc = PlainProc;
    wndClass.hInstance = Instance(0x500000);
    wndClass.lpszClassName = "UiTestLocal";
    ASSERT_NE(RegisterClassA(&wndClass), 0);
    SetLastError(0);
    // Registering the same name under the same instance fails the second time with
    // ERROR_CLASS_ALREADY_EXISTS. SetLastError(0) first makes sure the code comes from this call.
    EXPECT_EQ(RegisterClassA(&wndClass), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    // Another instance may have a class of the same name.
    wndClass.hInstance = Instance(0x600000);
    EXPECT_NE(RegisterClassA(&wndClass), 0);
    WNDCLASSA found{};
    // Lookup ignores case, so "uitestlocal" finds "UiTestLocal". It returns the class of the
    // instance asked for, and an instance without such a class finds nothing.
    EXPECT_TRUE(GetClassInfoA(Instance(0x500000), "uitestlocal", &found));
    EXPECT_EQ(found.hInstance, Instance(0x500000));
    EXPECT_FALSE(GetClassInfoA(Instance(0x700000), "UiTestLocal", &found));

    // The same struct is reused with instance 0x600000; CS_GLOBALCLASS makes this class visible
    // from 0x700000 as well.
    wndClass.style = CS_GLOBALCLASS;
    wndClass.lpszClassName = "UiTestGlobal";
    ASSERT_NE(RegisterClassA(&wndClass), 0);
    EXPECT_TRUE(GetClassInfoA(Instance(0x700000), "UiTestGlobal", &found));
    // Each class is removed under the instance it was registered with, since the fixture's
    // teardown unregisters no classes.
    EXPECT_TRUE(UnregisterClassA("UiTestLocal", Instance(0x500000)));
    EXPECT_TRUE(UnregisterClassA("UiTestLocal", Instance(0x600000)));
    EXPECT_TRUE(UnregisterClassA("UiTestGlobal", Instance(0x600000)));
}

TEST_F(WindowClassTest, AClassWithWindowsCannotGo)
{
    WNDCLASSA wndClass{};
    wndClass.lpfnWndProc = PlainProc;
    wndClass.lpszClassName = "UiTestBusy";
    RegisterClassA(&wndClass);
    HWND hWnd = CreateWindowExA(0, "UiTestBusy", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    // While hWnd lives, the class cannot go and the error is ERROR_CLASS_HAS_WINDOWS; after
    // DestroyWindow the same call succeeds.
    EXPECT_FALSE(UnregisterClassA("UiTestBusy", nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
    DestroyWindow(hWnd);
    EXPECT_TRUE(UnregisterClassA("UiTestBusy", nullptr));
}

// The standard BUTTON procedure, kept aside so ButtonHook can forward to it.
WNDPROC g_buttonProc = nullptr;
int g_hookCalls = 0;

// Counts every message, then passes it on unchanged through CallWindowProcA.
LRESULT ButtonHook(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ++g_hookCalls;
    return CallWindowProcA(g_buttonProc, hWnd, message, wParam, lParam);
}

TEST_F(WindowClassTest, SuperclassingAStandardClassKeepsItsBehaviour)
{
    WNDCLASSA button{};
    // Superclassing: the BUTTON class info is copied, its procedure saved and replaced by
    // ButtonHook, and the copy registered under a new name.
    ASSERT_TRUE(GetClassInfoA(nullptr, "BUTTON", &button));
    g_buttonProc = button.lpfnWndProc;
    button.lpfnWndProc = ButtonHook;
    button.style = CS_PARENTDC;
    button.lpszClassName = "UiTestSuperButton";
    ASSERT_NE(RegisterClassA(&button), 0);
    HWND top = MakeTopLevel();
    HWND check = CreateWindowExA(0, "UiTestSuperButton", "x", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 0, 0, 50, 20,
                                 top, reinterpret_cast<HMENU>(static_cast<INT_PTR>(9)), nullptr, nullptr);
    g_hookCalls = 0;
    // The click must pass through the hook, check the auto-checkbox, and notify the recorder
    // parent with WM_COMMAND carrying id 9 and BN_CLICKED.
    vx::ui::sim::Click(check, POINT{5, 5});
    EXPECT_GT(g_hookCalls, 0);
    EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    bool clicked = false;
    for (const auto& entry : uitest::Journal())
        clicked |= entry.hWnd == top && entry.message == WM_COMMAND && entry.wParam == MAKEWPARAM(9, BN_CLICKED);
    EXPECT_TRUE(clicked);
    DestroyWindow(top);
    UnregisterClassA("UiTestSuperButton", nullptr);
}

TEST_F(WindowClassTest, FrameworkClassNamesAreSharedPerAttributeSet)
{
    // Equal attribute sets give back the same name pointer, and a different set gives a different
    // name. The class found under that name has the style asked for.
    LPCSTR first = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadCursorA(nullptr, IDC_ARROW));
    LPCSTR again = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadCursorA(nullptr, IDC_ARROW));
    LPCSTR other = AfxRegisterWndClass(CS_DBLCLKS);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_STRNE(first, other);
    WNDCLASSA found{};
    ASSERT_TRUE(GetClassInfoA(nullptr, first, &found));
    EXPECT_EQ(found.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
    HWND hWnd = CreateWindowExA(0, first, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(hWnd, nullptr);
}

TEST_F(WindowClassTest, CreationWithAnUnknownClassFails)
{
    SetLastError(0);
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClassAnywhere", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
    // A child needs a parent.
    EXPECT_EQ(CreateWindowExA(0, "BUTTON", "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(WindowClassTest, RelationsAndZOrderFollowCreation)
{
    HWND top = MakeTopLevel();
    HWND a = MakeChild(top, 1, RECT{0, 0, 10, 10});
    HWND b = MakeChild(top, 2, RECT{0, 0, 10, 10});
    HWND c = MakeChild(top, 3, RECT{0, 0, 10, 10});
    // Children keep creation order, a then b then c. GetWindow walks that order and GetDlgItem
    // finds a child by its id.
    EXPECT_EQ(GetWindow(top, GW_CHILD), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
    EXPECT_EQ(GetWindow(c, GW_HWNDPREV), b);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetDlgItem(top, 2), b);
    EXPECT_EQ(GetParent(b), top);
    EXPECT_TRUE(IsChild(top, c));
    EXPECT_FALSE(IsChild(a, top));
    // HWND_TOP moves c to the front of the sibling list, so c becomes the first child.
    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetWindow(top, GW_CHILD), c);
    EXPECT_EQ(GetParent(top), nullptr);
    // The parent passed is the child b, so the popup's owner becomes b's top-level window, and
    // GetParent and GW_OWNER both report top.
    HWND popup = CreateWindowExA(0, uitest::RecorderClass(), "", WS_POPUP, 0, 0, 1, 1, b, nullptr, nullptr, nullptr);
    EXPECT_EQ(GetParent(popup), top) << "the owner of a popup is its parent";
    EXPECT_EQ(GetWindow(popup, GW_OWNER), top);
    // Owned windows go with their owner.
    DestroyWindow(top);
    EXPECT_FALSE(IsWindow(popup));
}

TEST_F(WindowClassTest, CoordinatesMapBetweenWindowsAndTheScreen)
{
    // A one-pixel border puts top's client origin at (101, 51). The child at (10, 20) inside it
    // then has its client origin at (111, 71), and being 50 high its bottom at 121.
    HWND top = CreateWindowExA(0, uitest::RecorderClass(), "", WS_POPUP | WS_BORDER | WS_VISIBLE, 100, 50, 200, 100,
                               nullptr, nullptr, nullptr, nullptr);
    HWND child = MakeChild(top, 1, RECT{10, 20, 60, 70});
    POINT point{0, 0};
    ClientToScreen(child, &point);
    EXPECT_EQ(point.x, 111);
    EXPECT_EQ(point.y, 71);
    RECT window{};
    GetWindowRect(child, &window);
    EXPECT_EQ(window.left, 111);
    EXPECT_EQ(window.bottom, 121);
    POINT mapped{5, 5};
    // Between windows only the child's offset in top's client area counts, so (5, 5) becomes (15,
    // 25).
    MapWindowPoints(child, top, &mapped, 1);
    EXPECT_EQ(mapped.x, 15);
    EXPECT_EQ(mapped.y, 25);
    // (115, 75) lies inside the child, and (100, 50) is top's border corner, still top.
    // ChildWindowFromPoint takes top's client coordinates and returns top itself when no child is
    // hit, and a hidden child is not hit.
    EXPECT_EQ(WindowFromPoint(POINT{115, 75}), child);
    EXPECT_EQ(WindowFromPoint(POINT{100, 50}), top);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{15, 25}), child);
    EXPECT_EQ(ChildWindowFromPoint(top, POINT{150, 25}), top);
    ShowWindow(child, SW_HIDE);
    EXPECT_EQ(WindowFromPoint(POINT{115, 75}), top);
}

TEST_F(WindowClassTest, MovingSendsPositionMessagesAndSize)
{
    HWND top = MakeTopLevel();
    HWND child = MakeChild(top, 1, RECT{0, 0, 10, 10});
    uitest::ClearJournal();
    MoveWindow(child, 5, 6, 30, 40, TRUE);
    // The order for a move that also resizes. The last logged entry is WM_SIZE, whose lParam holds
    // the client size 30 x 40 of the borderless child.
    const auto order = uitest::Messages({WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}, child);
    EXPECT_EQ(order, (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}));
    EXPECT_EQ(uitest::Journal().back().lParam, MAKELPARAM(30, 40));
    // Moving only: no WM_SIZE.
    uitest::ClearJournal();
    // Only x changes and the size stays 30 x 40, so WM_MOVE comes alone.
    MoveWindow(child, 7, 6, 30, 40, TRUE);
    EXPECT_EQ(uitest::Messages({WM_MOVE, WM_SIZE}, child), (std::vector<UINT>{WM_MOVE}));
}

TEST_F(WindowClassTest, ShowAndEnableAnnounceThemselves)
{
    HWND top = MakeTopLevel();
    HWND child = MakeChild(top, 1, RECT{0, 0, 10, 10}, WS_CHILD);
    uitest::ClearJournal();
    // ShowWindow and EnableWindow return the earlier state. The child made without WS_VISIBLE was
    // hidden, so the first ShowWindow gives FALSE. Each change sends one WM_SHOWWINDOW or
    // WM_ENABLE, two of each here.
    EXPECT_FALSE(ShowWindow(child, SW_SHOW));
    EXPECT_TRUE(IsWindowVisible(child));
    EXPECT_TRUE(ShowWindow(child, SW_HIDE));
    EXPECT_EQ(uitest::Messages({WM_SHOWWINDOW}, child).size(), 2u);
    EXPECT_FALSE(EnableWindow(child, FALSE));
    EXPECT_TRUE(EnableWindow(child, TRUE));
    EXPECT_EQ(uitest::Messages({WM_ENABLE}, child).size(), 2u);
    // A hidden parent hides its children.
    ShowWindow(child, SW_SHOW);
    ShowWindow(top, SW_HIDE);
    EXPECT_FALSE(IsWindowVisible(child));
}

TEST_F(WindowClassTest, EnumChildWindowsVisitsTheWholeTreeAndStopsWhenAsked)
{
    HWND top = MakeTopLevel();
    HWND a = MakeChild(top, 1, RECT{0, 0, 10, 10});
    MakeChild(a, 2, RECT{0, 0, 5, 5});
    MakeChild(top, 3, RECT{0, 0, 10, 10});
    std::vector<int> ids;
    // Enumeration goes depth first: child 1, then its own child 2, then 3.
    EnumChildWindows(top, [](HWND hWnd, LPARAM list) {
        reinterpret_cast<std::vector<int>*>(list)->push_back(GetDlgCtrlID(hWnd));
        return TRUE;
    }, reinterpret_cast<LPARAM>(&ids));
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    int count = 0;
    // The callback returns FALSE on its second call, which stops the walk and makes
    // EnumChildWindows return FALSE; count 2 shows no further call was made.
    EXPECT_FALSE(EnumChildWindows(top, [](HWND, LPARAM counter) {
        return ++*reinterpret_cast<int*>(counter) < 2 ? TRUE : FALSE;
    }, reinterpret_cast<LPARAM>(&count)));
    EXPECT_EQ(count, 2);
    // FindWindowA matches class and title of a top-level window; a null class matches any class.
    EXPECT_EQ(FindWindowA("UiTestRecorder", "top"), top);
    EXPECT_EQ(FindWindowA(nullptr, "nobody"), nullptr);
}
}

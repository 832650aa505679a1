/*
 * Tests for CWnd: message-map dispatch of private, registered, command and reflected messages,
 * subclassing of windows made outside CWnd, self-destruction inside a handler, temporary objects
 * from FromHandle, refused creation, window text, style changes and window long attributes.
 * CLoggingWnd appends one string per handled message to its log, and each test compares that log
 * with the expected order. Raw windows come from the fixture's MakeTopLevel and MakeChild, and
 * uitest::Messages filters the recorded journal by message and window to show what raw procedures
 * saw.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/UiTestSupport.h"

using uitest::Journal;
using uitest::Messages;
namespace sim = vx::ui::sim;

namespace
{
class CWndTest : public uitest::UiTest
{
};

// A window object that logs what reaches it and through which path.
class CLoggingWnd : public CWnd
{
public:
    // One entry per handled message, in arrival order; tests compare the whole vector.
    std::vector<std::string> log;
    UINT registered = 0;
    // When set, the object deletes itself in PostNcDestroy, so it must then have been allocated
    // with new.
    bool deleteOnNcDestroy = false;
    // Set to true by the destructor, which lets a test see that self-deletion happened without
    // touching the freed object.
    bool* deletedFlag = nullptr;
    // Makes OnKeyDown destroy the window instead of passing the key on to the base class.
    bool destroyInKeyDown = false;

    ~CLoggingWnd() override
    {
        if (deletedFlag != nullptr)
            *deletedFlag = true;
    }

    LRESULT OnPing(WPARAM wParam, LPARAM lParam)
    {
        log.push_back("ping " + std::to_string(wParam));
        // Sends of WM_USER + 5 return wParam + lParam, so 3 and 4 give 7.
        return static_cast<LRESULT>(wParam + lParam);
    }
    LRESULT OnRegistered(WPARAM wParam, LPARAM)
    {
        log.push_back("registered " + std::to_string(wParam));
        return 5;
    }
    void OnOkClicked() { log.push_back("ok clicked"); }
    void OnChildChange() { log.push_back("child change"); }

protected:
    int OnCreate(LPCREATESTRUCT create) override
    {
        log.push_back("create");
        return CWnd::OnCreate(create);
    }
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        log.push_back("keydown " + std::to_string(nChar) + " " + std::to_string(nRepCnt));
        if (destroyInKeyDown) {
            DestroyWindow();   // `this` may be gone now: nothing after it
            return;
        }
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    void OnDestroy() override
    {
        log.push_back("destroy");
        CWnd::OnDestroy();
    }
    void PostNcDestroy() override
    {
        // Runs after WM_NCDESTROY, the last message a window receives, so no handler touches the
        // object after the delete.
        if (deleteOnNcDestroy)
            delete this;
    }

    DECLARE_MESSAGE_MAP()
};

// Id of the registered message that the map below sends to OnRegistered; it is zero until the
// first test registers it.
UINT g_registeredPing = 0;

BEGIN_MESSAGE_MAP(CLoggingWnd, CWnd)
    ON_WM_CREATE()
    ON_MESSAGE(WM_USER + 5, OnPing)
    ON_REGISTERED_MESSAGE(g_registeredPing, OnRegistered)
    ON_BN_CLICKED(IDOK, OnOkClicked)
END_MESSAGE_MAP()

// A child that handles its own change notification before its parent.
class CReflectingWnd : public CWnd
{
public:
    // Must point at a live vector before any EN_CHANGE reaches the child, because OnOwnChange
    // writes through it without a check.
    std::vector<std::string>* log = nullptr;
    void OnOwnChange() { log->push_back("reflected change"); }
    DECLARE_MESSAGE_MAP()
};

// The child's own map takes the EN_CHANGE that arrives at its parent as WM_COMMAND.
BEGIN_MESSAGE_MAP(CReflectingWnd, CWnd)
    ON_CONTROL_REFLECT(EN_CHANGE, OnOwnChange)
END_MESSAGE_MAP()

TEST_F(CWndTest, MessageMapsReachPrivateRegisteredAndCommandHandlers)
{
    // Registered before the window exists, so the map entry already compares against the real id
    // when the message is sent.
    g_registeredPing = RegisterWindowMessageA("UiTestRegisteredPing");
    CLoggingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "logger", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    EXPECT_EQ(wnd.log.front(), "create");
    EXPECT_EQ(wnd.SendMessage(WM_USER + 5, 3, 4), 7);
    EXPECT_EQ(wnd.SendMessage(g_registeredPing, 9, 0), 5);
    // A raw BUTTON child with id IDOK; its click notification goes to the parent as WM_COMMAND,
    // and the map routes it to OnOkClicked.
    HWND button = CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 50, 20, wnd.m_hWnd,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), nullptr, nullptr);
    sim::Click(button, POINT{5, 5});
    EXPECT_EQ(wnd.log, (std::vector<std::string>{"create", "ping 3", "registered 9", "ok clicked"}));
    // A CWnd that created its window is that handle's permanent map entry.
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    wnd.DestroyWindow();
    // DestroyWindow detaches the object by clearing m_hWnd.
    EXPECT_EQ(wnd.m_hWnd, nullptr);
}

TEST_F(CWndTest, AChildHandlesItsOwnReflectedNotification)
{
    CLoggingWnd parent;
    parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr);
    CReflectingWnd child;
    child.log = &parent.log;
    ASSERT_TRUE(child.Create(nullptr, "child", WS_VISIBLE, CRect(0, 0, 20, 20), &parent, 44));
    parent.log.clear();
    // The parent receives the notification, but only the child's reflected handler logs it,
    // because the parent's map has no EN_CHANGE entry.
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(44, EN_CHANGE), reinterpret_cast<LPARAM>(child.m_hWnd));
    EXPECT_EQ(parent.log, (std::vector<std::string>{"reflected change"}));
}

// Plain window procedure for a class not made by CWnd: it journals only WM_KEYDOWN and WM_USER + 7
// and passes every message on to DefWindowProcA.
LRESULT CountingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KEYDOWN || message == WM_USER + 7)
        uitest::Journal().push_back(uitest::Recorded{hWnd, message, wParam, lParam});
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

TEST_F(CWndTest, SubclassingPutsTheObjectInFrontOfTheOldProcedureAndUnsubclassingUndoesIt)
{
    WNDCLASSA wndClass{};
    wndClass.lpfnWndProc = CountingProc;
    wndClass.lpszClassName = "UiTestCounting";
    RegisterClassA(&wndClass);
    HWND hWnd = CreateWindowExA(0, "UiTestCounting", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    CLoggingWnd wnd;
    // Subclassing swaps in the framework's window procedure and keeps the old one in m_pfnSuper.
    ASSERT_TRUE(wnd.SubclassWindow(hWnd));
    // A second, temporary object cannot subclass a window that is already attached to wnd.
    EXPECT_FALSE(CLoggingWnd().SubclassWindow(hWnd)) << "a window has one object";
    EXPECT_EQ(wnd.m_pfnSuper, &CountingProc);
    ::SendMessageA(hWnd, WM_KEYDOWN, 'Q', 1);
    // The object saw it first and passed it on to the old procedure.
    EXPECT_EQ(wnd.log, (std::vector<std::string>{"keydown 81 1"}));
    // The journal count shows that the message reached CountingProc exactly once.
    EXPECT_EQ(Messages({WM_KEYDOWN}, hWnd).size(), 1u);
    // Unsubclassing returns the handle, puts CountingProc back and removes the handle from the
    // permanent map.
    EXPECT_EQ(wnd.UnsubclassWindow(), hWnd);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC)), &CountingProc);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    ::SendMessageA(hWnd, WM_KEYDOWN, 'Q', 1);
    // The second key reaches only CountingProc: the log stays at one entry while the journal grows
    // to two.
    EXPECT_EQ(wnd.log.size(), 1u);
    EXPECT_EQ(Messages({WM_KEYDOWN}, hWnd).size(), 2u);
    DestroyWindow(hWnd);
    UnregisterClassA("UiTestCounting", nullptr);
}

TEST_F(CWndTest, SubclassDlgItemFindsTheChildById)
{
    HWND top = MakeTopLevel();
    HWND child = MakeChild(top, 77, RECT{0, 0, 10, 10});
    CWnd parent;
    parent.Attach(top);
    CLoggingWnd item;
    // No child has id 78, so SubclassDlgItem fails and item stays unattached.
    EXPECT_FALSE(item.SubclassDlgItem(78, &parent));
    ASSERT_TRUE(item.SubclassDlgItem(77, &parent));
    EXPECT_EQ(item.m_hWnd, child);
    EXPECT_EQ(item.GetDlgCtrlID(), 77);
    parent.Detach();
}

TEST_F(CWndTest, AWindowDestroyedInItsOwnHandlerSurvivesTheRestOfTheCall)
{
    bool deleted = false;
    // Allocated on the heap because PostNcDestroy deletes it; the test never deletes it itself.
    auto* wnd = new CLoggingWnd;
    wnd->deleteOnNcDestroy = true;
    wnd->deletedFlag = &deleted;
    wnd->CreateEx(0, nullptr, "self", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr);
    HWND hWnd = wnd->m_hWnd;
    // Set after creation, so only the key sent below triggers destruction.
    wnd->destroyInKeyDown = true;
    // The handler destroys its window (and the object deletes itself after
    // WM_NCDESTROY); the send returns without touching freed memory.
    ::SendMessageA(hWnd, WM_KEYDOWN, 'A', 1);
    // Checked through the flag the destructor set, not through wnd, which no longer exists.
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

TEST_F(CWndTest, FromHandleGivesTemporaryObjectsForForeignWindows)
{
    HWND top = MakeTopLevel();
    // A window with no CWnd of its own gets a temporary object from FromHandle, and repeated calls
    // return the same object until DeleteTempMap.
    CWnd* temporary = CWnd::FromHandle(top);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, top);
    EXPECT_EQ(CWnd::FromHandle(top), temporary);
    EXPECT_EQ(CWnd::FromHandlePermanent(top), nullptr);
    CWnd::DeleteTempMap();
    // The foreign window is untouched by the temporary object's end.
    EXPECT_TRUE(IsWindow(top));
    // A null handle maps to a null pointer, not to a temporary object.
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
}

class CRefusingWnd : public CWnd
{
public:
    // Written by PostNcDestroy without a check, so it must be set before CreateEx.
    bool* postNcDestroyCalled = nullptr;

protected:
    // Returning -1 from OnCreate makes the creation fail.
    int OnCreate(LPCREATESTRUCT) override { return -1; }
    void PostNcDestroy() override { *postNcDestroyCalled = true; }
};

TEST_F(CWndTest, ARefusedCreationFailsAndDetaches)
{
    bool called = false;
    CRefusingWnd wnd;
    wnd.postNcDestroyCalled = &called;
    EXPECT_FALSE(wnd.CreateEx(0, nullptr, "no", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    // Even a refused creation ends with PostNcDestroy and leaves m_hWnd null.
    EXPECT_TRUE(called);
    // A class that does not exist fails before any window exists.
    CRefusingWnd missing;
    bool missingCalled = false;
    missing.postNcDestroyCalled = &missingCalled;
    EXPECT_FALSE(missing.CreateEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
    // PostNcDestroy runs even when no window was made, so cleanup placed there happens on both
    // kinds of failure shown here.
    EXPECT_TRUE(missingCalled);
}

TEST_F(CWndTest, WindowTextTravelsAsCodePage1252)
{
    CLoggingWnd wnd;
    wnd.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
    // Bytes above 0x7F pass through unchanged in both directions.
    wnd.SetWindowText("Gr\xFC\xDF" "e \x80");
    CString text;
    wnd.GetWindowText(text);
    EXPECT_EQ(text, CString("Gr\xFC\xDF" "e \x80"));
    // The length counts bytes, seven here, with each non-ASCII character taking one byte.
    EXPECT_EQ(wnd.GetWindowTextLength(), 7);
    char small[4] = {};
    // With a four-byte buffer, three characters are copied and a terminating zero is added; the
    // return value is the number of characters copied.
    EXPECT_EQ(wnd.GetWindowText(small, sizeof small), 3);
    EXPECT_STREQ(small, "Gr\xFC");
}

TEST_F(CWndTest, StyleChangesAreAnnouncedAndModifyStyleReportsChange)
{
    HWND top = MakeTopLevel();
    CWnd* wnd = CWnd::FromHandle(top);
    uitest::ClearJournal();
    // ModifyStyle returns true only when the style actually changes; the second call finds
    // WS_GROUP already set.
    EXPECT_TRUE(wnd->ModifyStyle(0, WS_GROUP));
    EXPECT_FALSE(wnd->ModifyStyle(0, WS_GROUP));
    // Only the call that changed the style produced a WM_STYLECHANGING and WM_STYLECHANGED pair.
    EXPECT_EQ(Messages({WM_STYLECHANGING, WM_STYLECHANGED}, top), (std::vector<UINT>{WM_STYLECHANGING, WM_STYLECHANGED}));
    EXPECT_NE(wnd->GetStyle() & WS_GROUP, 0u);
    // WS_CHILD cannot be switched on a live window.
    wnd->ModifyStyle(0, WS_CHILD);
    EXPECT_EQ(wnd->GetStyle() & WS_CHILD, 0u);
}

TEST_F(CWndTest, LongAttributesRefusePointersInTheirThirtyTwoBitForm)
{
    HWND top = MakeTopLevel();
    SetLastError(0);
    // The 32-bit getter refuses GWL_WNDPROC, returning 0 and setting ERROR_INVALID_INDEX, while
    // the pointer-sized getter returns the procedure.
    EXPECT_EQ(GetWindowLongA(top, GWL_WNDPROC), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
    EXPECT_NE(GetWindowLongPtrA(top, GWLP_WNDPROC), 0);
    SetWindowLongPtrA(top, GWLP_USERDATA, 0x1234);
    EXPECT_EQ(GetWindowLongPtrA(top, GWLP_USERDATA), 0x1234);
    // Extra bytes outside the class's share fail.
    SetLastError(0);
    // The failure returns 0, which looks like a stored 0 except through GetLastError; that is why
    // the error was cleared first.
    EXPECT_EQ(GetWindowLongPtrA(top, 64), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
}
}

// Every standard control survives being destroyed from inside each
// notification it sends: the parent destroys the control (or itself, and the
// control with it) while handling the notification, and the control's own
// message, still running, must neither read freed state nor act on the dead
// window. Run under the address sanitizer this catches any use after free.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/Gfx.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace sim = vx::ui::sim;

namespace
{
// What the parent waits for, and whom it destroys when it comes.
struct Trigger
{
    UINT message = 0;      // WM_COMMAND, WM_NOTIFY, or another message the control sends its parent
    UINT code = 0;         // notification code (WM_COMMAND and WM_NOTIFY only)
    HWND control = nullptr;
    HWND victim = nullptr; // the control or the parent
    int skip = 0;          // matching messages let through first
    // Counts the destroys actually done; the tests expect at least one, or exactly one for tool
    // tips.
    int fired = 0;
};
// Global because a window procedure has no other way to reach the test's state; each run sets it
// after creating the windows and resets it before teardown.
Trigger g_trigger;

// For WM_COMMAND the code is the high word of wParam and the sender is lParam; for WM_NOTIFY both
// come from the NMHDR. Any other message matches on its id alone, so code and control are ignored
// for WM_DRAWITEM, WM_DELETEITEM and WM_VSCROLL.
bool Matches(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != g_trigger.message)
        return false;
    if (message == WM_COMMAND)
        return HIWORD(wParam) == g_trigger.code && reinterpret_cast<HWND>(lParam) == g_trigger.control;
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        return header != nullptr && header->code == g_trigger.code && header->hwndFrom == g_trigger.control;
    }
    return true;
}

// The first `skip` matches pass to DefWindowProcA; the next match destroys the victim and returns
// 0 without default handling. Example: with skip = 2 the third match destroys. Once the victim is
// gone IsWindow fails, so later matches fall through and `fired` stops rising.
LRESULT CALLBACK DestroyingParentProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Matches(message, wParam, lParam) && g_trigger.skip > 0) {
        --g_trigger.skip;
    } else if (Matches(message, wParam, lParam) && IsWindow(g_trigger.victim)) {
        ++g_trigger.fired;
        DestroyWindow(g_trigger.victim);
        return 0;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

const char* ParentClass()
{
    // Registration runs once per process through the static initialiser; a null class name comes
    // back if it failed.
    static const bool registered = [] {
        WNDCLASSEXA wndClass{};
        wndClass.cbSize = sizeof wndClass;
        wndClass.style = CS_DBLCLKS;
        wndClass.lpfnWndProc = DestroyingParentProc;
        wndClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wndClass.lpszClassName = "DestroyingParent";
        return RegisterClassExA(&wndClass) != 0;
    }();
    return registered ? "DestroyingParent" : nullptr;
}

// The pair each user action receives.
struct Made
{
    HWND parent;
    HWND control;
};

// One scenario: which control to make, which message or notification the parent waits for, and
// what the user does to cause it.
struct Case
{
    const char* name;
    const char* className;
    DWORD style;
    RECT rect;
    UINT message;
    UINT code;
    std::function<void(const Made&)> act;   // what the user does
};

// Adds "Eintrag 0" to "Eintrag N-1", choosing the combo or list message by class name.
void Fill(HWND control, const char* className, int count)
{
    const bool combo = std::string(className) == "COMBOBOX";
    for (int i = 0; i < count; ++i) {
        const std::string text = "Eintrag " + std::to_string(i);
        SendMessageA(control, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
}

void Focus(HWND control)
{
    SetFocus(control);
}

// The tool was added without TTF_SUBCLASS, so besides the simulated move the same WM_MOUSEMOVE is
// relayed to the tip with TTM_RELAYEVENT.
void Hover(HWND tip, HWND tool, POINT at)
{
    sim::MouseMove(tool, at);
    MSG msg{};
    msg.hwnd = tool;
    msg.message = WM_MOUSEMOVE;
    msg.lParam = MAKELPARAM(at.x, at.y);
    SendMessageA(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

// Sizes: 100 x 30 for buttons, edits and statics, 150 x 100 for lists, 150 x 110 for combos.
const RECT kButton{10, 10, 110, 40};
const RECT kList{10, 10, 160, 110};
const RECT kCombo{10, 10, 160, 120};

std::vector<Case> Cases()
{
    // Each factory returns an action that captures its argument by value, so the table below can
    // build its entries inline.
    const auto click = [](POINT at) { return [at](const Made& s) { sim::Click(s.control, at); }; };
    const auto doubleClick = [](POINT at) { return [at](const Made& s) { sim::DoubleClick(s.control, at); }; };
    // Focus first so the keystroke reaches the control and not the parent.
    const auto key = [](UINT vk, UINT modifiers = sim::NoModifier) {
        return [vk, modifiers](const Made& s) {
            Focus(s.control);
            sim::KeyPress(vk, modifiers);
        };
    };
    const auto type = [](const char* text) {
        return [text](const Made& s) {
            Focus(s.control);
            sim::TypeText(text);
        };
    };
    const auto focus = [](const Made& s) { Focus(s.control); };
    // Focus the control, then move focus to the parent, so the control sends its focus-lost
    // notification.
    const auto focusAway = [](const Made& s) {
        Focus(s.control);
        SetFocus(s.parent);
    };
    // F4 opens the drop list; the second key then acts on the open list.
    const auto openThen = [](UINT vk) {
        return [vk](const Made& s) {
            Focus(s.control);
            sim::KeyPress(VK_F4);
            sim::KeyPress(vk);
        };
    };
    // The open list is found by its class; if it is missing, the ASSERT ends only this action, and
    // the run still reports the failure.
    const auto chooseInOpenList = [](const Made& s) {
        Focus(s.control);
        sim::KeyPress(VK_F4);
        HWND list = FindWindowA("ComboLBox", nullptr);
        ASSERT_NE(list, nullptr);
        sim::Click(list, POINT{20, 1 + 2 * 16 + 8});
    };
    const DWORD dropList = CBS_DROPDOWNLIST | WS_VSCROLL;
    return {
        {"button click", "BUTTON", BS_PUSHBUTTON, kButton, WM_COMMAND, BN_CLICKED, click({20, 10})},
        {"button Space", "BUTTON", BS_AUTOCHECKBOX, kButton, WM_COMMAND, BN_CLICKED, key(VK_SPACE)},
        {"radio click", "BUTTON", BS_AUTORADIOBUTTON, kButton, WM_COMMAND, BN_CLICKED, click({20, 10})},
        {"button focus", "BUTTON", BS_PUSHBUTTON | BS_NOTIFY, kButton, WM_COMMAND, BN_SETFOCUS, focus},
        {"button focus lost", "BUTTON", BS_PUSHBUTTON | BS_NOTIFY, kButton, WM_COMMAND, BN_KILLFOCUS, focusAway},
        {"owner-drawn button", "BUTTON", BS_OWNERDRAW, kButton, WM_DRAWITEM, 0, [](const Made&) { vx::ui::PaintAll(); }},
        {"edit update", "EDIT", ES_AUTOHSCROLL, kButton, WM_COMMAND, EN_UPDATE, type("a")},
        {"edit change", "EDIT", ES_AUTOHSCROLL, kButton, WM_COMMAND, EN_CHANGE, type("ab")},
        {"edit paste", "EDIT", ES_AUTOHSCROLL, kButton, WM_COMMAND, EN_CHANGE,
         [](const Made& s) {
             // The text is set by WM_SETTEXT, not typed; EN_CHANGE is expected from that.
             Focus(s.control);
             SendMessageA(s.control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Text"));
         }},
        {"multi-line edit Return", "EDIT", ES_MULTILINE | ES_WANTRETURN, kList, WM_COMMAND, EN_CHANGE, key(VK_RETURN)},
        {"edit focus", "EDIT", 0, kButton, WM_COMMAND, EN_SETFOCUS, focus},
        {"edit focus lost", "EDIT", 0, kButton, WM_COMMAND, EN_KILLFOCUS, focusAway},
        {"static click", "STATIC", SS_NOTIFY, kButton, WM_COMMAND, STN_CLICKED, click({5, 5})},
        {"static double click", "STATIC", SS_NOTIFY, kButton, WM_COMMAND, STN_DBLCLK, doubleClick({5, 5})},
        {"list Down", "LISTBOX", LBS_NOTIFY, kList, WM_COMMAND, LBN_SELCHANGE, key(VK_DOWN)},
        {"list End", "LISTBOX", LBS_NOTIFY | WS_VSCROLL, kList, WM_COMMAND, LBN_SELCHANGE, key(VK_END)},
        {"list click", "LISTBOX", LBS_NOTIFY, kList, WM_COMMAND, LBN_SELCHANGE, click({20, 20})},
        {"list double click", "LISTBOX", LBS_NOTIFY, kList, WM_COMMAND, LBN_DBLCLK, doubleClick({20, 20})},
        {"list drag", "LISTBOX", LBS_NOTIFY, kList, WM_COMMAND, LBN_SELCHANGE,
         [](const Made& s) { sim::Drag(s.control, POINT{20, 4}, POINT{20, 60}); }},
        {"list focus", "LISTBOX", LBS_NOTIFY, kList, WM_COMMAND, LBN_SETFOCUS, focus},
        {"multiple list Space", "LISTBOX", LBS_NOTIFY | LBS_MULTIPLESEL, kList, WM_COMMAND, LBN_SELCHANGE, key(VK_SPACE)},
        {"extended list Shift+Down", "LISTBOX", LBS_NOTIFY | LBS_EXTENDEDSEL, kList, WM_COMMAND, LBN_SELCHANGE,
         key(VK_DOWN, sim::Shift)},
        {"extended list click", "LISTBOX", LBS_NOTIFY | LBS_EXTENDEDSEL, kList, WM_COMMAND, LBN_SELCHANGE,
         click({20, 40})},
        {"owner-drawn list paint", "LISTBOX", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, kList, WM_DRAWITEM, 0,
         [](const Made&) { vx::ui::PaintAll(); }},
        {"owner-drawn list reset", "LISTBOX", LBS_OWNERDRAWFIXED, kList, WM_DELETEITEM, 0,
         [](const Made& s) { SendMessageA(s.control, LB_RESETCONTENT, 0, 0); }},
        {"owner-drawn list delete", "LISTBOX", LBS_OWNERDRAWFIXED, kList, WM_DELETEITEM, 0,
         [](const Made& s) { SendMessageA(s.control, LB_DELETESTRING, 1, 0); }},
        {"combo Down", "COMBOBOX", dropList, kCombo, WM_COMMAND, CBN_SELCHANGE, key(VK_DOWN)},
        {"combo letter", "COMBOBOX", dropList, kCombo, WM_COMMAND, CBN_SELCHANGE, type("E")},
        {"combo wheel", "COMBOBOX", dropList, kCombo, WM_COMMAND, CBN_SELCHANGE,
         [](const Made& s) {
             Focus(s.control);
             sim::Wheel(s.control, POINT{20, 10}, -WHEEL_DELTA);
         }},
        {"combo F4", "COMBOBOX", dropList, kCombo, WM_COMMAND, CBN_DROPDOWN, key(VK_F4)},
        {"combo click opens", "COMBOBOX", dropList, kCombo, WM_COMMAND, CBN_DROPDOWN, click({140, 10})},
        {"combo open Down", "COMBOBOX", dropList, kCombo, WM_COMMAND, CBN_SELCHANGE, openThen(VK_DOWN)},
        {"combo open Return", "COMBOBOX", dropList, kCombo, WM_COMMAND, CBN_SELENDOK, openThen(VK_RETURN)},
        {"combo open Escape", "COMBOBOX", dropList, kCombo, WM_COMMAND, CBN_SELENDCANCEL, openThen(VK_ESCAPE)},
        {"combo close up", "COMBOBOX", dropList, kCombo, WM_COMMAND, CBN_CLOSEUP, openThen(VK_F4)},
        {"combo open list click", "COMBOBOX", dropList, kCombo, WM_COMMAND, CBN_SELCHANGE,
         chooseInOpenList},
        {"combo open list chosen", "COMBOBOX", dropList, kCombo, WM_COMMAND, CBN_SELENDOK,
         chooseInOpenList},
        {"combo focus", "COMBOBOX", dropList, kCombo, WM_COMMAND, CBN_SETFOCUS, focus},
        {"combo focus lost while open", "COMBOBOX", dropList, kCombo, WM_COMMAND, CBN_KILLFOCUS,
         [](const Made& s) {
             Focus(s.control);
             sim::KeyPress(VK_F4);
             SetFocus(s.parent);
         }},
        {"combo edit update", "COMBOBOX", CBS_DROPDOWN | WS_VSCROLL, kCombo, WM_COMMAND, CBN_EDITUPDATE, type("x")},
        {"combo edit change", "COMBOBOX", CBS_DROPDOWN | WS_VSCROLL, kCombo, WM_COMMAND, CBN_EDITCHANGE, type("x")},
        {"combo edit Down", "COMBOBOX", CBS_DROPDOWN | WS_VSCROLL, kCombo, WM_COMMAND, CBN_SELCHANGE, key(VK_DOWN)},
        {"simple combo click", "COMBOBOX", CBS_SIMPLE, kCombo, WM_COMMAND, CBN_SELCHANGE, click({20, 40})},
        {"simple combo double click", "COMBOBOX", CBS_SIMPLE, kCombo, WM_COMMAND, CBN_DBLCLK, doubleClick({20, 40})},
        {"owner-drawn combo reset", "COMBOBOX", dropList | CBS_OWNERDRAWFIXED, kCombo, WM_DELETEITEM, 0,
         [](const Made& s) { SendMessageA(s.control, CB_RESETCONTENT, 0, 0); }},
        {"up-down arrow", "msctls_updown32", 0, RECT{10, 10, 30, 50}, WM_NOTIFY, UDN_DELTAPOS, click({8, 5})},
        {"up-down scroll", "msctls_updown32", 0, RECT{10, 10, 30, 50}, WM_VSCROLL, 0, click({8, 35})},
        {"up-down held arrow", "msctls_updown32", 0, RECT{10, 10, 30, 50}, WM_VSCROLL, 0,
         [](const Made& s) {
             // The first step goes through; the repeat timer's step is the one that dies.
             g_trigger.skip = 2;
             sim::MouseDown(s.control, POINT{8, 5});
             // The button is held for 700 ms of simulated time so the repeat timer steps; with
             // skip = 2, the third matching WM_VSCROLL is the one whose handler destroys.
             sim::AdvanceClock(700);
             sim::MouseUp(s.control, POINT{8, 5});
         }},
    };
}

class DestroyInsideNotificationTest : public uitest::UiTest
{
protected:
    // A fresh parent for every run; the control gets id 100 and WS_TABSTOP added to its style.
    Made Make(const Case& c)
    {
        HWND parent = CreateWindowExA(0, ParentClass(), "Eltern", WS_OVERLAPPED | WS_VISIBLE, 100, 100, 400, 300,
                                      nullptr, nullptr, nullptr, nullptr);
        HWND control = CreateWindowExA(0, c.className, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | c.style, c.rect.left,
                                       c.rect.top, c.rect.right - c.rect.left, c.rect.bottom - c.rect.top, parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(100)), nullptr, nullptr);
        const std::string name = c.className;
        // Lists and combos get 12 items, so Down, End, clicks and drags have something to select.
        if (name == "LISTBOX" || name == "COMBOBOX") {
            Fill(control, c.className, 12);
            // Without strings, Fill's text pointers would be stored as item values and those
            // strings end when Fill returns; giving each item the number 1000 + i replaces them.
            if ((c.style & (LBS_OWNERDRAWFIXED | CBS_OWNERDRAWFIXED)) && !(c.style & LBS_HASSTRINGS)) {
                // Lists without strings keep values: give every item one.
                for (int i = 0; i < 12; ++i)
                    SendMessageA(control, name == "LISTBOX" ? LB_SETITEMDATA : CB_SETITEMDATA, i, 1000 + i);
            }
        }
        return Made{parent, control};
    }
};

TEST_F(DestroyInsideNotificationTest, EveryControlSurvivesItsDestructionInsideEachNotification)
{
    for (const Case& c : Cases()) {
        // Each case runs twice: once the control is the victim, once the parent, which takes the
        // control with it.
        for (const bool parentGoes : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (parentGoes ? ", parent destroyed" : ", control destroyed"));
            const Made setup = Make(c);
            ASSERT_NE(setup.control, nullptr);
            // Set only after Make, so messages sent during creation and filling cannot trigger.
            g_trigger = Trigger{c.message, c.code, setup.control, parentGoes ? setup.parent : setup.control, 0, 0};
            c.act(setup);
            // Drains posted messages and timers so late notifications still arrive.
            sim::RunUntilIdle();
            EXPECT_GE(g_trigger.fired, 1) << "the notification came";
            EXPECT_FALSE(IsWindow(setup.control));
            // The parent must survive exactly when the control was the victim.
            EXPECT_EQ(IsWindow(setup.parent) != FALSE, !parentGoes);
            // Reset before teardown, so messages sent while the leftover parent is destroyed
            // cannot match.
            g_trigger = Trigger{};
            if (IsWindow(setup.parent))
                DestroyWindow(setup.parent);
            sim::RunUntilIdle();
        }
    }
}

TEST_F(DestroyInsideNotificationTest, AToolTipSurvivesItsDestructionWhenItShowsOrHides)
{
    for (const UINT code : {static_cast<UINT>(TTN_SHOW), static_cast<UINT>(TTN_POP)}) {
        for (const bool parentGoes : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(code)) + (parentGoes ? ", parent destroyed" : ", tip destroyed"));
            HWND parent = CreateWindowExA(0, ParentClass(), "Eltern", WS_OVERLAPPED | WS_VISIBLE, 100, 100, 400, 300,
                                          nullptr, nullptr, nullptr, nullptr);
            HWND tool = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 20, 20, 100, 30, parent, nullptr,
                                        nullptr, nullptr);
            // A popup owned by the parent; TTF_IDISHWND with the tool's handle as uId makes the
            // whole child window the tool, and notifications go to info.hwnd, the parent.
            HWND tip = CreateWindowExA(WS_EX_TOPMOST, "tooltips_class32", "", WS_POPUP, 0, 0, 0, 0, parent, nullptr,
                                       nullptr, nullptr);
            ASSERT_NE(tip, nullptr);
            TOOLINFOA info{};
            info.cbSize = sizeof info;
            info.uFlags = TTF_IDISHWND;
            info.hwnd = parent;
            info.uId = reinterpret_cast<UINT_PTR>(tool);
            info.lpszText = const_cast<LPSTR>("Speichern");
            ASSERT_TRUE(SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info)));
            g_trigger = Trigger{WM_NOTIFY, code, tip, parentGoes ? parent : tip, 0, 0};
            Hover(tip, tool, POINT{50, 10});
            // 600 ms passes the initial delay so the tip shows; if it still exists, 6000 ms more
            // lets it pop.
            sim::AdvanceClock(600);
            if (IsWindow(tip))
                sim::AdvanceClock(6000);   // autopop
            sim::RunUntilIdle();
            // Exactly one destroy: once the victim is gone, later matches are not counted.
            EXPECT_EQ(g_trigger.fired, 1);
            EXPECT_FALSE(IsWindow(tip));
            g_trigger = Trigger{};
            if (IsWindow(parent))
                DestroyWindow(parent);
            sim::RunUntilIdle();
        }
    }
}
}

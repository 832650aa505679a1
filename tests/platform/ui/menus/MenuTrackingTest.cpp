// TrackPopupMenu driven like a user: the owner opens the menu from a posted
// message, simulated keys and clicks choose, and what the owner gets back
// (the id, WM_COMMAND, WM_INITMENUPOPUP) and what the popup shows are checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <vector>

#include "platform/gfx/Gfx.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace sim = vx::ui::sim;

namespace
{
// The test posts this private message to the owner so that TrackPopupMenu runs inside the owner's
// window procedure, dispatched from the message loop, rather than being called straight from the
// test body.
constexpr UINT kOpen = WM_APP + 1;
// The timer id that paces the steps while the menu is open. It is killed as soon as TrackPopupMenu
// returns, so a tick left over from one Track cannot run a step of the next one.
constexpr UINT_PTR kStepTimer = 7;

// What the owner window does and saw; reset by the fixture.
struct OwnerState
{
    HMENU menu = nullptr;
    UINT flags = 0;
    // TrackPopupMenu takes its position in screen coordinates, so this is a screen point, not an
    // owner client point.
    POINT at{150, 150};
    // Starts at -1 so a test can tell that TrackPopupMenu never ran apart from a 0 or FALSE
    // result.
    BOOL result = -1;
    std::vector<UINT> commands;                // WM_COMMAND ids that arrived
    int initPopups = 0;                        // WM_INITMENUPOPUP count
    std::function<void(HMENU)> onInitPopup;    // the owner's menu preparation
    std::deque<std::function<void()>> steps;   // run one per timer tick while the menu is open
};

// The window procedure has no pointer to the fixture, so it and the tests share this one static.
// Because it outlives each test, SetUp assigns a fresh OwnerState to it.
OwnerState& Owner()
{
    static OwnerState state;
    return state;
}

// The kOpen branch blocks inside TrackPopupMenu until the menu closes. The steps depend on
// WM_TIMER, WM_INITMENUPOPUP and WM_COMMAND still reaching this procedure while the menu's loop
// runs.
LRESULT CALLBACK OwnerProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    OwnerState& owner = Owner();
    switch (message) {
    case kOpen:
        // The timer starts only when there are steps. With no steps, the keys queued by Track
        // before opening must close the menu by themselves.
        if (!owner.steps.empty())
            SetTimer(hWnd, kStepTimer, 20, nullptr);
        owner.result = TrackPopupMenu(owner.menu, owner.flags, owner.at.x, owner.at.y, 0, hWnd, nullptr);
        KillTimer(hWnd, kStepTimer);
        return 0;
    case WM_TIMER:
        if (wParam == kStepTimer) {
            // Each tick runs at most one step, so a step sees the menu in the state that the
            // previous step left and the menu's loop has since handled.
            sim::DeferInput defer;   // the menu's own loop takes the input
            // Once the steps run out, every later tick presses Escape again. A menu left with a
            // submenu open therefore needs one tick per level, because Escape closes only the
            // innermost level.
            if (owner.steps.empty()) {
                sim::KeyPress(VK_ESCAPE);   // a menu the steps left open must not hang the test
                return 0;
            }
            // The step is taken off the queue before it runs. If the step pumps messages, a tick
            // handled during it then cannot start the same step a second time.
            auto step = std::move(owner.steps.front());
            owner.steps.pop_front();
            step();
        }
        return 0;
    case WM_INITMENUPOPUP:
        // The tests expect 1 after opening only the top level, and 0 under TPM_NONOTIFY.
        ++owner.initPopups;
        // wParam is the popup about to be shown, so the callback can enable or change items before
        // they are drawn or chosen.
        if (owner.onInitPopup)
            owner.onInitPopup(reinterpret_cast<HMENU>(wParam));
        return 0;
    case WM_COMMAND:
        // The command id is in the low word of wParam.
        owner.commands.push_back(LOWORD(wParam));
        return 0;
    default:
        return DefWindowProcA(hWnd, message, wParam, lParam);
    }
}

// Registers the class once and returns its name on every call. If RegisterClassA fails, registered
// stays false and the next call tries again.
const char* OwnerClass()
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = OwnerProc;
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        // In Win32, a system colour index plus one stands for that colour's brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        wc.lpszClassName = "MenuTestOwner";
        registered = RegisterClassA(&wc) != 0;
    }
    return "MenuTestOwner";
}

// The sum of the three channels, from 0 for black to 765 for white.
int Brightness(COLORREF colour)
{
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
}

bool IsDark(COLORREF colour)
{
    // The threshold is 200 of 765. For example, RGB(60,60,60) sums to 180 and counts as dark,
    // while RGB(128,128,128) sums to 384 and does not.
    return colour != 0xFFFFFFFFu && Brightness(colour) < 200;
}

class MenuTracking : public uitest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The positions used by the tests are as follows. In m_menu: 0 is item 101, 1 is the
        // separator, 2 is grey item 102, 3 is checked item 103, 4 is item 104 and 5 opens m_sub.
        // In m_sub: 0 is 201 and 1 is 202.
        Owner() = OwnerState{};
        m_sub = CreatePopupMenu();
        AppendMenuA(m_sub, MF_STRING, 201, "&Drucken");
        AppendMenuA(m_sub, MF_STRING, 202, "&Export");
        m_menu = CreatePopupMenu();
        AppendMenuA(m_menu, MF_STRING, 101, "&Neu\tStrg+N");
        AppendMenuA(m_menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(m_menu, MF_STRING | MF_GRAYED, 102, "&Grau");
        AppendMenuA(m_menu, MF_STRING | MF_CHECKED, 103, "&Speichern");
        // The literal is split so that the hex escape ends before the following 'e', which is also
        // a hex digit and would otherwise be read as part of the escape.
        AppendMenuA(m_menu, MF_STRING, 104, "S&chlie\xDF" "en");
        // With MF_POPUP the id argument carries the submenu handle. m_sub then belongs to m_menu,
        // and TearDown destroys only m_menu.
        AppendMenuA(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(m_sub), "&Weitere");
        Owner().menu = m_menu;
        m_owner = CreateWindowExA(0, OwnerClass(), "Besitzer", WS_OVERLAPPED | WS_VISIBLE, 100, 100, 400, 300,
                                  nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_owner, nullptr);
        // Activating and focusing the owner before the test, then running until idle, lets the
        // simulated keys reach it without activation messages still pending.
        SetActiveWindow(m_owner);
        SetFocus(m_owner);
        sim::RunUntilIdle();
    }
    void TearDown() override
    {
        // DestroyMenu also destroys the submenus attached to the menu, m_sub included.
        DestroyMenu(m_menu);
        UiTest::TearDown();
    }

    // Opens the menu from a posted message, with keys queued for it and
    // steps run while it is open; returns what TrackPopupMenu returned.
    BOOL Track(UINT flags, const std::vector<UINT>& keys, std::deque<std::function<void()>> steps = {})
    {
        // kOpen reads the flags and steps from the shared state, so they must be in place before
        // the message is posted.
        Owner().flags = flags;
        Owner().steps = std::move(steps);
        {
            // The post and the key presses share one deferred block, so the keys are queued behind
            // kOpen. They are therefore only handled once the menu's own loop is running.
            sim::DeferInput defer;
            PostMessageA(m_owner, kOpen, 0, 0);
            for (UINT key : keys)
                sim::KeyPress(key);
        }
        // Dispatching kOpen does not come back until the menu closes, so after this line the
        // result is final.
        sim::RunUntilIdle();
        EXPECT_EQ(vx::ui::OpenMenuWindow(), nullptr) << "the popup is gone afterwards";
        return Owner().result;
    }

    // The centre of an item of an open level, in that level's client coordinates.
    static POINT Centre(HMENU menu, int level, UINT position)
    {
        // With a null window, GetMenuItemRect gives a screen rectangle. It is mapped into the
        // popup of the given level, where 0 is the top menu and 1 is the submenu. For example, a
        // screen rect of 10,30 to 110,50 gives 60,40 before the mapping.
        RECT rect{};
        EXPECT_TRUE(GetMenuItemRect(nullptr, menu, position, &rect));
        POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        ScreenToClient(vx::ui::OpenMenuWindow(level), &point);
        return point;
    }
    // Maps both corners of a top-level item into the top popup's client space, so the rows can be
    // cut into pixel areas.
    static RECT ClientRow(HMENU menu, UINT position)
    {
        RECT rect{};
        EXPECT_TRUE(GetMenuItemRect(nullptr, menu, position, &rect));
        POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
        ScreenToClient(vx::ui::OpenMenuWindow(0), &corners[0]);
        ScreenToClient(vx::ui::OpenMenuWindow(0), &corners[1]);
        return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    }
    // The area is half-open, so right and bottom are not read. An empty or inverted rect counts 0.
    static int CountPixels(HWND window, RECT area, const std::function<bool(COLORREF)>& test)
    {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += test(vx::ui::ClientPixel(window, x, y)) ? 1 : 0;
        return count;
    }

    HMENU m_menu = nullptr;
    HMENU m_sub = nullptr;
    HWND m_owner = nullptr;
};
}

TEST_F(MenuTracking, KeysChooseSkippingSeparatorsAndGreyItems)
{
    struct Case
    {
        const char* what;
        std::vector<UINT> keys;
        UINT expected;
    };
    // Traced on the positions of m_menu. The first Down makes 101 hot. A second Down skips the
    // separator and grey item 102 and reaches 103. Up from no hot item wraps to the submenu item,
    // and Return opens the submenu with its first item hot. 'C' is the key letter of item 104, and
    // 'W' then 'E' go through the submenu to 202.
    const Case cases[] = {
        {"Down, Return: the first", {VK_DOWN, VK_RETURN}, 101},
        {"over the line and the grey item", {VK_DOWN, VK_DOWN, VK_RETURN}, 103},
        {"Up wraps round to the submenu", {VK_UP, VK_RETURN, VK_RETURN}, 201},
        {"Down past the end wraps to the top", {VK_UP, VK_DOWN, VK_RETURN}, 101},
        {"Right opens the submenu", {VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN}, 202},
        {"Left closes it again", {VK_UP, VK_RIGHT, VK_LEFT, VK_UP, VK_RETURN}, 104},
        {"Escape closes only the submenu", {VK_UP, VK_RIGHT, VK_ESCAPE, VK_UP, VK_RETURN}, 104},
        {"key letter", {'C'}, 104},
        {"key letters through the submenu", {'W', 'E'}, 202},
        {"a grey item's letter does nothing", {'G', VK_ESCAPE}, 0},
        {"Escape dismisses", {VK_ESCAPE}, 0},
        {"Return without a hot item dismisses", {VK_RETURN}, 0},
        {"Alt dismisses", {VK_MENU}, 0},
    };
    // All cases share one fixture. With TPM_RETURNCMD the command list must stay empty across
    // every case.
    for (const auto& c : cases) {
        EXPECT_EQ(Track(TPM_RETURNCMD, c.keys), static_cast<BOOL>(c.expected)) << c.what;
        EXPECT_TRUE(Owner().commands.empty()) << c.what << ": no WM_COMMAND with TPM_RETURNCMD";
    }
    EXPECT_EQ(GetFocus(), m_owner) << "the owner keeps the focus";
    EXPECT_EQ(GetActiveWindow(), m_owner);
}

TEST_F(MenuTracking, MouseChoosesEnabledItemsOnlyAndAPressOutsideDismisses)
{
    // Clicks on the line and on the grey item leave the menu open.
    EXPECT_EQ(Track(TPM_RETURNCMD, {},
                    {[&] {
                        // All three clicks happen in one step. Only the third, on position 4, may
                        // close the menu, so any earlier close would make the result differ from
                        // 104.
                        HWND popup = vx::ui::OpenMenuWindow();
                        sim::Click(popup, Centre(m_menu, 0, 1));
                        sim::Click(popup, Centre(m_menu, 0, 2));
                        sim::Click(popup, Centre(m_menu, 0, 4));
                    }}),
              104);

    // A press on the owner or on no window at all dismisses: the menu is
    // gone before the next step would run.
    for (POINT outside : {POINT{300, 200}, POINT{-60, -60}}) {
        // The second step would choose 101 with 'N'. A result of 0 and stillOpen still false show
        // that the first click closed the menu, and that the killed timer kept the second step
        // from running.
        bool stillOpen = false;
        EXPECT_EQ(Track(TPM_RETURNCMD, {},
                        {[&] { sim::Click(m_owner, outside); },
                         [&] {
                             stillOpen = true;
                             sim::KeyPress('N');
                         }}),
                  0)
            << outside.x;
        EXPECT_FALSE(stillOpen) << outside.x;
    }

    // Hovering the submenu opens it; a click inside it chooses.
    bool opened = false;
    // The first step only hovers over position 5. The submenu is checked on the next tick, and if
    // it did not open, Escape ends the menu so the test cannot hang.
    EXPECT_EQ(Track(TPM_RETURNCMD, {},
                    {[&] { sim::MouseMove(vx::ui::OpenMenuWindow(), Centre(m_menu, 0, 5)); },
                     [&] {
                         opened = vx::ui::OpenMenuWindow(1) != nullptr;
                         if (opened)
                             sim::Click(vx::ui::OpenMenuWindow(1), Centre(m_sub, 1, 1));
                         else
                             sim::KeyPress(VK_ESCAPE);
                     }}),
              202);
    EXPECT_TRUE(opened);
}

TEST_F(MenuTracking, OwnerPreparesTheMenuAndGetsTheCommand)
{
    // WM_INITMENUPOPUP comes before the menu shows, so enabling there counts.
    Owner().onInitPopup = [&](HMENU menu) {
        // Only the top menu is changed. Down, Down then lands on 102 instead of skipping it as it
        // does in the key test.
        if (menu == m_menu)
            EnableMenuItem(menu, 102, MF_BYCOMMAND | MF_ENABLED);
    };
    EXPECT_EQ(Track(TPM_RETURNCMD, {VK_DOWN, VK_DOWN, VK_RETURN}), 102);
    EXPECT_EQ(Owner().initPopups, 1);
    // Removing the callback and greying 102 again gives the rest of this test the menu as SetUp
    // built it.
    Owner().onInitPopup = nullptr;
    EnableMenuItem(m_menu, 102, MF_BYCOMMAND | MF_GRAYED);

    // Without TPM_RETURNCMD the choice arrives as WM_COMMAND.
    EXPECT_EQ(Track(0, {'S'}), TRUE);
    // Without TPM_RETURNCMD, TrackPopupMenu returns TRUE for a choice and sends the id, here 103
    // from 'S', as WM_COMMAND.
    EXPECT_EQ(Owner().commands, std::vector<UINT>{103});
    Owner().commands.clear();
    EXPECT_EQ(Track(0, {VK_ESCAPE}), FALSE);
    EXPECT_TRUE(Owner().commands.empty());

    // TPM_NONOTIFY: no preparation, no command.
    Owner().initPopups = 0;
    // 102 is grey again and no notification is sent that could enable it, so the same keys now
    // reach 103.
    EXPECT_EQ(Track(TPM_RETURNCMD | TPM_NONOTIFY, {VK_DOWN, VK_DOWN, VK_RETURN}), 103);
    EXPECT_EQ(Track(TPM_NONOTIFY, {'S'}), TRUE);
    EXPECT_EQ(Owner().initPopups, 0);
    EXPECT_TRUE(Owner().commands.empty());
}

TEST_F(MenuTracking, CheckedGreyHotAndSeparatorRowsLookDifferent)
{
    int checkMarks = 0;
    int uncheckedMarks = 0;
    int darkInGrey = 0;
    int greyInGrey = 0;
    int darkInPlain = 0;
    COLORREF line = 0;
    COLORREF background = 0;
    COLORREF hotBefore = 0;
    COLORREF hotAfter = 0;
    Track(TPM_RETURNCMD, {},
          {[&] {
               // All readings are taken in one step while the popup is open and nothing is hot
               // yet. The hover comes last, and its effect is read on the next tick.
               HWND popup = vx::ui::OpenMenuWindow();
               const RECT checked = ClientRow(m_menu, 3);
               const RECT plain = ClientRow(m_menu, 4);
               const RECT grey = ClientRow(m_menu, 2);
               const RECT separator = ClientRow(m_menu, 1);
               // A strip from 2 to 20 pixels into the row, inset 2 pixels top and bottom, is taken
               // as the check-mark column. The text is sampled from 22 to 80 pixels in.
               auto checkColumn = [](RECT row) { return RECT{row.left + 2, row.top + 2, row.left + 20, row.bottom - 2}; };
               checkMarks = CountPixels(popup, checkColumn(checked), IsDark);
               uncheckedMarks = CountPixels(popup, checkColumn(plain), IsDark);
               const RECT greyText{grey.left + 22, grey.top, grey.left + 80, grey.bottom};
               darkInGrey = CountPixels(popup, greyText, IsDark);
               // Smoothed grey ink: clearly darker than the menu, never black.
               const int menuBrightness = Brightness(GetSysColor(COLOR_MENU));
               // Counts ink that is not dark but at least 90 below the menu colour. For example,
               // if the menu colour sums to 720, the limit is 630: RGB(160,160,160), which sums to
               // 480, counts, while black is excluded by IsDark.
               greyInGrey = CountPixels(popup, greyText, [&](COLORREF c) {
                   return !IsDark(c) && Brightness(c) < menuBrightness - 90;
               });
               darkInPlain = CountPixels(popup, RECT{plain.left + 22, plain.top, plain.left + 80, plain.bottom}, IsDark);
               // x = 20, at the middle of the separator row.
               line = vx::ui::ClientPixel(popup, 20, (separator.top + separator.bottom) / 2);
               background = vx::ui::ClientPixel(popup, plain.left + 1, plain.top + 2);
               // A pixel 3 pixels into row 0, read before any hover, to compare with the same
               // pixel once the row is hot.
               hotBefore = vx::ui::ClientPixel(popup, 3, ClientRow(m_menu, 0).top + 2);
               // Setting VX_MENU_SHOT to a file path saves a PNG of the popup there.
               if (const char* shot = std::getenv("VX_MENU_SHOT"))
                   vx::ui::SaveWindowPng(popup, shot);
               sim::MouseMove(popup, Centre(m_menu, 0, 0));
           },
           [&] {
               hotAfter = vx::ui::ClientPixel(vx::ui::OpenMenuWindow(), 3, ClientRow(m_menu, 0).top + 2);
               sim::KeyPress(VK_ESCAPE);
           }});
    EXPECT_GT(checkMarks, 5) << "the check mark";
    EXPECT_EQ(uncheckedMarks, 0);
    EXPECT_GT(darkInPlain, 10) << "black text";
    EXPECT_EQ(darkInGrey, 0) << "grey text has nothing black";
    EXPECT_GT(greyInGrey, 5) << "grey text";
    EXPECT_EQ(line, GetSysColor(COLOR_BTNSHADOW)) << "the separator";
    EXPECT_EQ(background, GetSysColor(COLOR_MENU));
    EXPECT_EQ(hotBefore, GetSysColor(COLOR_MENU));
    EXPECT_EQ(hotAfter, GetSysColor(COLOR_HIGHLIGHT)) << "hover highlights";
}

TEST_F(MenuTracking, PopupIsAlignedAndKeptOnTheScreen)
{
    // The screen size feeds the corner cases and the bounds checks below.
    const SIZE screen = vx::ui::ScreenSize();
    struct Case
    {
        const char* what;
        UINT flags;
        POINT at;
    };
    const Case cases[] = {
        {"top left at the point", TPM_LEFTALIGN | TPM_TOPALIGN, {300, 200}},
        {"bottom right at the point", TPM_RIGHTALIGN | TPM_BOTTOMALIGN, {300, 200}},
        {"too far right and down", TPM_LEFTALIGN, {screen.cx - 5, screen.cy - 5}},
        {"too far left and up", TPM_RIGHTALIGN | TPM_BOTTOMALIGN, {5, 5}},
    };
    for (const auto& c : cases) {
        RECT rect{};
        // The kOpen handler reads this point, so it is set before each Track.
        Owner().at = c.at;
        Track(TPM_RETURNCMD | c.flags, {}, {[&] {
                  GetWindowRect(vx::ui::OpenMenuWindow(), &rect);
                  sim::KeyPress(VK_ESCAPE);
              }});
        EXPECT_GE(rect.left, 0) << c.what;
        EXPECT_GE(rect.top, 0) << c.what;
        EXPECT_LE(rect.right, screen.cx) << c.what;
        EXPECT_LE(rect.bottom, screen.cy) << c.what;
        // rect starts zeroed, so a step that never ran fails here, and a menu that was laid out
        // must be wider than 80 pixels.
        EXPECT_GT(rect.right - rect.left, 80) << c.what;
        // Only the two cases at (300,200) have an exact edge to check. The cases near the corners
        // are only required to stay on the screen.
        if (c.at.x == 300 && (c.flags & TPM_RIGHTALIGN)) {
            EXPECT_EQ(rect.right, 300) << c.what;
            EXPECT_EQ(rect.bottom, 200) << c.what;
        } else if (c.at.x == 300) {
            EXPECT_EQ(rect.left, 300) << c.what;
            EXPECT_EQ(rect.top, 200) << c.what;
        }
    }
}

TEST_F(MenuTracking, EmptyMenuBadOwnerAndSecondTrackFail)
{
    HMENU empty = CreatePopupMenu();
    EXPECT_EQ(TrackPopupMenu(empty, TPM_RETURNCMD, 10, 10, 0, m_owner, nullptr), 0);
    DestroyMenu(empty);
    // The window is created and destroyed at once, so its handle is no longer valid.
    HWND gone = CreateWindowExA(0, OwnerClass(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    // Clearing the error first means the code checked next can only come from TrackPopupMenu.
    SetLastError(0);
    EXPECT_EQ(TrackPopupMenu(m_menu, TPM_RETURNCMD, 10, 10, 0, gone, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));

    // A menu opened while one is open is refused; the first goes on.
    BOOL second = -1;
    DWORD error = 0;
    EXPECT_EQ(Track(TPM_RETURNCMD, {},
                    {[&] {
                        // The error is read right after the refused call, before KeyPress can set
                        // another. 'N' then chooses 101 in the first menu, which shows that menu
                        // still works.
                        second = TrackPopupMenu(m_sub, TPM_RETURNCMD, 10, 10, 0, m_owner, nullptr);
                        error = GetLastError();
                        sim::KeyPress('N');
                    }}),
              101);
    EXPECT_EQ(second, FALSE);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_POPUP_ALREADY_ACTIVE));
}

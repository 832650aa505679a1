// The SDL2 display under a private Xvfb: the screen shows exactly what the
// window painted, and SDL input reaches the controls as a user's would.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/backend/SdlDisplay.h"
#include "platform/backend/WindowedMessageBox.h"
#include "platform/gfx/Surface.h"
#include "platform/ui/Ui.h"
#include "tests/platform/backend/XvfbServer.h"
#include "tests/support/TestHome.h"

namespace
{
// Each test gets its own Xvfb server, an opened SdlDisplay and a top window with an edit (ID 1)
// and an auto check box (ID 2), shown as one screen window. m_server is declared before m_display,
// so it is built first and destroyed last, and the display closes while its server still runs.
class SdlDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // After a skip in SetUp, TearDown still runs. m_top is still null then, so nothing is
        // destroyed.
        if (m_server.Display().empty())
            GTEST_SKIP() << "Xvfb is not available";
        ::setenv("DISPLAY", m_server.Display().c_str(), 1);
        std::string reason;
        ASSERT_TRUE(m_display.Open(&reason)) << reason;
        m_top = CreateWindowExA(0, "STATIC", "Probe", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 50, 50, 320, 200,
                                nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_top, nullptr);
        m_edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 22, m_top,
                                 reinterpret_cast<HMENU>(1), nullptr, nullptr);
        m_check = CreateWindowExA(0, "BUTTON", "Aktiv", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 50, 150, 20,
                                  m_top, reinterpret_cast<HMENU>(2), nullptr, nullptr);
        // Show gives the top window its screen window. SdlWindowId relies on it being the only one
        // until a popup opens.
        ASSERT_TRUE(m_display.Show(m_top));
    }
    void TearDown() override
    {
        // Tests that destroy the top window themselves set m_top to null first, so it is never
        // destroyed twice.
        if (m_top != nullptr)
            DestroyWindow(m_top);
    }
    // The one screen window of the test.
    static std::uint32_t SdlWindowId()
    {
        // Returns the lowest live ID, or 0 when there is none. While a popup is open this is not
        // necessarily the top window's ID.
        for (std::uint32_t id = 1; id < 64; ++id) {
            if (SDL_GetWindowFromID(id) != nullptr)
                return id;
        }
        return 0;
    }
    // A point of the control in the coordinates of the whole screen window.
    POINT OnScreenWindow(HWND control, int x, int y)
    {
        // SDL mouse coordinates count from the outer corner of the whole screen window, frame and
        // caption included, so the point goes to the screen and the window's outer origin is
        // subtracted. For example, a screen point (66,110) with the window at (50,50) gives
        // (16,60).
        POINT point{x, y};
        ClientToScreen(control, &point);
        RECT window{};
        GetWindowRect(m_top, &window);
        return POINT{point.x - window.left, point.y - window.top};
    }

    backendtest::XvfbServer m_server;
    vx::backend::SdlDisplay m_display;
    HWND m_top = nullptr;
    HWND m_edit = nullptr;
    HWND m_check = nullptr;
};

TEST_F(SdlDisplayTest, ScreenShowsExactlyWhatWasPainted)
{
    // Gives the edit non-ASCII text, so the comparison also covers how such glyphs are painted.
    SetWindowTextA(m_edit, "Gr\xFC\xDF" "e");
    const std::string dir = vxtest::MakeTempDir("sdl");
    const std::string shown = dir + "/shown.png";
    const std::string painted = dir + "/painted.png";
    // One picture is taken from the SDL screen and the other from the window's own painting. Their
    // RGB values must match at every pixel.
    ASSERT_TRUE(m_display.CaptureShown(m_top, shown.c_str()));
    ASSERT_TRUE(vx::ui::SaveWindowPng(m_top, painted.c_str()));
    vx::gfx::Surface a;
    vx::gfx::Surface b;
    ASSERT_TRUE(a.LoadPng(shown));
    ASSERT_TRUE(b.LoadPng(painted));
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    int different = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            different += (a.Pixel(x, y) & 0xFFFFFFu) != (b.Pixel(x, y) & 0xFFFFFFu) ? 1 : 0;
    EXPECT_EQ(different, 0);
    // A null window cannot be captured and yields false.
    EXPECT_FALSE(m_display.CaptureShown(nullptr, shown.c_str()));
}

TEST_F(SdlDisplayTest, TextInputAndClicksReachTheControls)
{
    SetFocus(m_edit);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text event is addressed to the test's screen window, so it reaches the focused edit.
    text.text.windowID = SdlWindowId();
    // The UTF-8 input is converted to single-byte code-page text. The expected result shows that a
    // character with no such form is dropped, while the space before it stays.
    std::strcpy(text.text.text, "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xE4\xB8\xAD");   // the last has no 1252 form
    ASSERT_EQ(SDL_PushEvent(&text), 1);
    ASSERT_TRUE(m_display.Step());
    char typed[64] = {};
    GetWindowTextA(m_edit, typed, sizeof typed);
    EXPECT_STREQ(typed, "Gr\xFC\xDF" "e \x80 ");

    // A point inside the check box, converted to screen-window coordinates.
    const POINT box = OnScreenWindow(m_check, 6, 10);
    // Both the down and the up event are queued before the single Step that handles them.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event click{};
        click.type = type;
        click.button.windowID = text.text.windowID;
        click.button.button = SDL_BUTTON_LEFT;
        click.button.clicks = 1;
        click.button.x = box.x;
        click.button.y = box.y;
        ASSERT_EQ(SDL_PushEvent(&click), 1);
    }
    ASSERT_TRUE(m_display.Step());
    EXPECT_EQ(SendMessageA(m_check, BM_GETCHECK, 0, 0), BST_CHECKED);

    // Closing the screen window closes the window behind it.
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.windowID = text.text.windowID;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    ASSERT_EQ(SDL_PushEvent(&close), 1);
    ASSERT_TRUE(m_display.Step());
    // A further Step, whose result is not checked, runs before the window is tested as gone.
    m_display.Step();
    EXPECT_FALSE(IsWindow(m_top));
    EXPECT_FALSE(m_display.HasWindows());
    // The window is already destroyed, so TearDown must not destroy it again.
    m_top = nullptr;
}

// Same as the helper of the date test. A failed ASSERT returns only from this helper.
void PushKey(SDL_Keycode key)
{
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&press), 1);
}

TEST_F(SdlDisplayTest, MessageBoxIsADialogAnsweredFromTheKeyboard)
{
    vx::MessageBoxRecord box;
    box.text = "Sollen die \xC4nderungen gespeichert werden?";
    box.caption = "Galerie";
    // MB_DEFBUTTON2 makes the second button, No, the default.
    box.style = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    box.owner = m_top;
    // Enter presses the default button, here the second.
    PushKey(SDLK_RETURN);
    // The key was queued before the call. PresentMessageBox runs its own loop, takes the key and
    // returns IDNO.
    EXPECT_EQ(vx::backend::PresentMessageBox(m_display, box), IDNO);
    EXPECT_TRUE(IsWindowEnabled(m_top)) << "the owner works again";

    // Through the system's call once installed; Escape cancels where it may.
    vx::backend::ScopedWindowedMessageBoxes windowed(m_display);
    // While `windowed` lives, MessageBoxA goes through the display. Escape is queued before the
    // box opens.
    PushKey(SDLK_ESCAPE);
    EXPECT_EQ(MessageBoxA(m_top, "Weiter?", "Galerie", MB_OKCANCEL), IDCANCEL);
    // Tab moves to the next button before Enter.
    PushKey(SDLK_TAB);
    PushKey(SDLK_RETURN);
    // Without MB_DEFBUTTON2 the first button starts out focused, so Tab moves to No before Enter
    // presses it.
    EXPECT_EQ(MessageBoxA(m_top, "Weiter?", "Galerie", MB_YESNO), IDNO);
}

// Queues a window event for the given SDL window. data1 and data2 carry the event's values, such
// as a new width and height.
void PushWindowEvent(std::uint32_t window, Uint8 what, int data1 = 0, int data2 = 0)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

// Queues one left-button event at a point given in screen-window coordinates.
void PushButton(std::uint32_t window, Uint32 type, POINT at)
{
    SDL_Event click{};
    click.type = type;
    click.button.windowID = window;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.clicks = 1;
    click.button.x = at.x;
    click.button.y = at.y;
    ASSERT_EQ(SDL_PushEvent(&click), 1);
}

TEST_F(SdlDisplayTest, SizeFollowsTheScreenWindowAndTheProgram)
{
    const std::uint32_t id = SdlWindowId();
    SDL_Window* screen = SDL_GetWindowFromID(id);
    ASSERT_NE(screen, nullptr);
    // The user drags the frame: the window takes the size.
    PushWindowEvent(id, SDL_WINDOWEVENT_RESIZED, 400, 260);
    // The RESIZED event carries the new size 400x260 in data1 and data2. The top window's outer
    // rectangle must take that size.
    ASSERT_TRUE(m_display.Step());
    RECT rect{};
    GetWindowRect(m_top, &rect);
    EXPECT_EQ(rect.right - rect.left, 400);
    EXPECT_EQ(rect.bottom - rect.top, 260);
    // The program resizes its window: the screen window follows and shows it all.
    SetWindowPos(m_top, nullptr, 0, 0, 300, 180, SWP_NOMOVE | SWP_NOZORDER);
    // The Step carries the size the program set over to the screen window.
    ASSERT_TRUE(m_display.Step());
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(screen, &width, &height);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 180);
    const std::string shown = vxtest::MakeTempDir("sdl") + "/shown.png";
    // A capture at the new size shows that the whole window is on screen, not a part of it.
    ASSERT_TRUE(m_display.CaptureShown(m_top, shown.c_str()));
    vx::gfx::Surface picture;
    ASSERT_TRUE(picture.LoadPng(shown));
    EXPECT_EQ(picture.Width(), 300);
    EXPECT_EQ(picture.Height(), 180);
}

TEST_F(SdlDisplayTest, TheClipboardIsSharedWithTheDesktop)
{
    // The program's clipboard text is single-byte with CRLF. On the desktop side it is expected as
    // UTF-8 with a plain LF.
    vx::ui::SetClipboardText("Gr\xFC\xDF" "e\r\nZeile");
    ASSERT_TRUE(m_display.Step());
    char* desktop = SDL_GetClipboardText();
    ASSERT_NE(desktop, nullptr);
    EXPECT_STREQ(desktop, "Gr\xC3\xBC\xC3\x9F" "e\nZeile");
    // SDL_GetClipboardText returns memory that the caller must release with SDL_free.
    SDL_free(desktop);

    // Another program copies; a paste in the edit takes that text.
    ASSERT_EQ(SDL_SetClipboardText("Stra\xC3\x9F" "e \xE2\x9C\x93"), 0);
    // The paste goes to the focused edit.
    SetFocus(m_edit);
    SDL_Event paste{};
    paste.type = SDL_KEYDOWN;
    paste.key.windowID = SdlWindowId();
    paste.key.keysym.sym = SDLK_v;
    // A key-down of V with the left Ctrl modifier, which is what a user's Ctrl+V looks like.
    paste.key.keysym.mod = KMOD_LCTRL;
    ASSERT_EQ(SDL_PushEvent(&paste), 1);
    ASSERT_TRUE(m_display.Step());
    char typed[64] = {};
    GetWindowTextA(m_edit, typed, sizeof typed);
    // A character with no single-byte form becomes '?' on paste, whereas text input drops it.
    EXPECT_STREQ(typed, "Stra\xDF" "e ?") << "a character without a 1252 form arrives as '?'";
}

TEST_F(SdlDisplayTest, AnOpenComboListIsAScreenWindowOfItsOwn)
{
    // A drop-down list combo with three items, placed at y 90 below the check box.
    HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10, 90, 150, 100,
                                 m_top, reinterpret_cast<HMENU>(3), nullptr, nullptr);
    for (const char* text : {"Januar", "Februar", "M\xE4rz"})
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    const std::uint32_t id = SdlWindowId();
    // The point (140,8) lies near the right edge of the 150-wide combo, where its arrow is.
    const POINT arrow = OnScreenWindow(combo, 140, 8);
    PushButton(id, SDL_MOUSEBUTTONDOWN, arrow);
    PushButton(id, SDL_MOUSEBUTTONUP, arrow);
    ASSERT_TRUE(m_display.Step());
    ASSERT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    // While the list is open it holds the mouse capture, which is how the test finds the list
    // window.
    HWND list = GetCapture();
    ASSERT_NE(list, nullptr);

    // The list has a borderless screen window where the list stands.
    SDL_Window* popup = nullptr;
    // Stops at the first live SDL window other than the top window's own.
    for (std::uint32_t other = 1; other < 64 && popup == nullptr; ++other) {
        if (other != id && SDL_GetWindowFromID(other) != nullptr)
            popup = SDL_GetWindowFromID(other);
    }
    ASSERT_NE(popup, nullptr);
    RECT open{};
    GetWindowRect(list, &open);
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(popup, &x, &y);
    EXPECT_EQ(x, open.left);
    EXPECT_EQ(y, open.top);
    EXPECT_TRUE(SDL_GetWindowFlags(popup) & SDL_WINDOW_BORDERLESS);

    // A click in it chooses; the screen window goes with the list.
    const std::uint32_t popupId = SDL_GetWindowID(popup);
    // The click at y 25 inside the popup is expected to land on the second item, index 1.
    PushButton(popupId, SDL_MOUSEBUTTONDOWN, POINT{20, 1 + 16 + 8});
    PushButton(popupId, SDL_MOUSEBUTTONUP, POINT{20, 1 + 16 + 8});
    ASSERT_TRUE(m_display.Step());
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
    // After the choice, both the list window and its screen window are gone.
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(SDL_GetWindowFromID(popupId), nullptr);
}

TEST_F(SdlDisplayTest, AWaitingMessageLoopTakesRealInput)
{
    // A modal loop (a dialog, a tracked menu) waits inside GetMessage; the
    // display feeds it what the user does meanwhile.
    SetFocus(m_edit);
    PushKey(SDLK_ESCAPE);
    MSG msg{};
    // Takes at most 100 messages and stops at the first WM_KEYDOWN. It also stops when GetMessage
    // returns 0 for WM_QUIT or -1 for an error, so the test cannot hang.
    for (int taken = 0; taken < 100 && GetMessageA(&msg, nullptr, 0, 0) > 0 && msg.message != WM_KEYDOWN; ++taken)
        DispatchMessageA(&msg);   // paints come first and must be handled to go away
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(VK_ESCAPE));
    // The key goes to the window that has the focus, which is the edit.
    EXPECT_EQ(msg.hwnd, m_edit);
}

// A control that opens a context menu on the right button and keeps the choice.
class MenuOwner : public CWnd
{
public:
    // Holds the command ID the menu returned, or 0 when it was dismissed without a choice.
    UINT m_chosen = 0;
    bool m_opened = false;

protected:
    void OnContextMenu(CWnd*, CPoint pos) override
    {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 11, "&Eins");
        menu.AppendMenu(MF_STRING, 22, "&Zwei");
        m_opened = true;
        // With TPM_RETURNCMD, TrackPopupMenu returns the chosen ID rather than posting WM_COMMAND,
        // and it returns only when the menu closes.
        m_chosen = static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, pos.x, pos.y, this));
    }
};

TEST_F(SdlDisplayTest, AContextMenuIsChosenWithTheRealKeyboard)
{
    MenuOwner owner;
    // Creates a static child of the top window with control ID 5, which the right click targets.
    ASSERT_TRUE(owner.Create("STATIC", "", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(10, 100, 200, 150), CWnd::FromHandle(m_top), 5));
    const std::uint32_t id = SdlWindowId();
    const POINT at = OnScreenWindow(owner.m_hWnd, 20, 20);
    // A right-button down and up at the same point, pushed before any Step.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event click{};
        click.type = type;
        click.button.windowID = id;
        click.button.button = SDL_BUTTON_RIGHT;
        click.button.clicks = 1;
        click.button.x = at.x;
        click.button.y = at.y;
        ASSERT_EQ(SDL_PushEvent(&click), 1);
    }
    // These wait in the desktop's queue until the open menu asks for input.
    PushKey(SDLK_DOWN);
    // The first Down marks the first item (11) and the second marks the second (22), which Return
    // then chooses.
    PushKey(SDLK_DOWN);
    PushKey(SDLK_RETURN);
    // One Step delivers the right click. The menu's own loop then takes the three queued keys
    // before the Step returns.
    ASSERT_TRUE(m_display.Step());
    EXPECT_TRUE(owner.m_opened);
    EXPECT_EQ(owner.m_chosen, 22u);
    owner.DestroyWindow();
}
}

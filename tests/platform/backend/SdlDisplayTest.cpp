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
class SdlDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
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
        ASSERT_TRUE(m_display.Show(m_top));
    }
    void TearDown() override
    {
        if (m_top != nullptr)
            DestroyWindow(m_top);
    }
    // The one screen window of the test.
    static std::uint32_t SdlWindowId()
    {
        for (std::uint32_t id = 1; id < 64; ++id) {
            if (SDL_GetWindowFromID(id) != nullptr)
                return id;
        }
        return 0;
    }
    // A point of the control in the coordinates of the whole screen window.
    POINT OnScreenWindow(HWND control, int x, int y)
    {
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
    SetWindowTextA(m_edit, "Gr\xFC\xDF" "e");
    const std::string dir = vxtest::MakeTempDir("sdl");
    const std::string shown = dir + "/shown.png";
    const std::string painted = dir + "/painted.png";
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
    EXPECT_FALSE(m_display.CaptureShown(nullptr, shown.c_str()));
}

TEST_F(SdlDisplayTest, TextInputAndClicksReachTheControls)
{
    SetFocus(m_edit);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = SdlWindowId();
    std::strcpy(text.text.text, "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xE4\xB8\xAD");   // the last has no 1252 form
    ASSERT_EQ(SDL_PushEvent(&text), 1);
    ASSERT_TRUE(m_display.Step());
    char typed[64] = {};
    GetWindowTextA(m_edit, typed, sizeof typed);
    EXPECT_STREQ(typed, "Gr\xFC\xDF" "e \x80 ");

    const POINT box = OnScreenWindow(m_check, 6, 10);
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
    m_display.Step();
    EXPECT_FALSE(IsWindow(m_top));
    EXPECT_FALSE(m_display.HasWindows());
    m_top = nullptr;
}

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
    box.style = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    box.owner = m_top;
    // Enter presses the default button, here the second.
    PushKey(SDLK_RETURN);
    EXPECT_EQ(vx::backend::PresentMessageBox(m_display, box), IDNO);
    EXPECT_TRUE(IsWindowEnabled(m_top)) << "the owner works again";

    // Through the system's call once installed; Escape cancels where it may.
    vx::backend::ScopedWindowedMessageBoxes windowed(m_display);
    PushKey(SDLK_ESCAPE);
    EXPECT_EQ(MessageBoxA(m_top, "Weiter?", "Galerie", MB_OKCANCEL), IDCANCEL);
    // Tab moves to the next button before Enter.
    PushKey(SDLK_TAB);
    PushKey(SDLK_RETURN);
    EXPECT_EQ(MessageBoxA(m_top, "Weiter?", "Galerie", MB_YESNO), IDNO);
}
}

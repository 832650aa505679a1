// The date edit's drop-down calendar on the SDL2 display under a private Xvfb:
// it opens as a screen window of its own under the field, takes the real
// keyboard, and goes away with its screen window when a day is chosen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "edit/Edit.h"
#include "platform/backend/SdlDisplay.h"
#include "platform/ui/Ui.h"
#include "tests/platform/backend/XvfbServer.h"

namespace
{
// Queues a key-down with no window ID, which the display handles on its next Step. A failed ASSERT
// here returns only from this helper, not from the test.
void PushKey(SDL_Keycode key)
{
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&press), 1);
}

// Scans SDL window IDs 1 to 63 and returns the first live window whose ID is not `besides`, or
// nullptr when there is none.
SDL_Window* OtherScreenWindow(std::uint32_t besides)
{
    for (std::uint32_t id = 1; id < 64; ++id) {
        if (id != besides && SDL_GetWindowFromID(id) != nullptr)
            return SDL_GetWindowFromID(id);
    }
    return nullptr;
}

TEST(DateDropDownSdlTest, CalendarIsAScreenWindowTakingTheRealKeyboard)
{
    backendtest::XvfbServer server;
    // Without a server the test is skipped rather than failed.
    if (server.Display().empty())
        GTEST_SKIP() << "Xvfb is not available";
    ::setenv("DISPLAY", server.Display().c_str(), 1);
    vx::backend::SdlDisplay display;
    std::string reason;
    ASSERT_TRUE(display.Open(&reason)) << reason;

    // Fixes the current date for the duration of the test and resets it at the end, so no later
    // test sees it.
    CDate::SetAktDatum(CDate(4, 7, 2025));
    ASSERT_EQ(CVelEdit::RegisterControlClasses(nullptr), 1);
    vx::ui::DialogTemplate layout;
    std::string error;
    ASSERT_TRUE(vx::ui::DialogTemplate::Parse("DIALOG 20 20 160 80\n"
                                              "STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION\n"
                                              "CAPTION \"Datum\"\n"
                                              "CONTROL \"XXXXXXXXXX|+d\" 201 VelDatum WS_BORDER | WS_TABSTOP 5 5 80 12\n",
                                              layout, &error))
        << error;
    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(layout, nullptr));
    ASSERT_TRUE(display.Show(dialog.m_hWnd));
    // Finds the permanent object behind control 201. DYNAMIC_DOWNCAST yields null when that object
    // is not a CVelDateEdit.
    auto* date = DYNAMIC_DOWNCAST(CVelDateEdit, CWnd::FromHandlePermanent(::GetDlgItem(dialog, 201)));
    ASSERT_NE(date, nullptr);
    date->SetValue(CDate(10, 3, 2024));
    date->SetFocus();
    // The dialog is still the only screen window here, so the first live ID is its own. The
    // calendar's window is later told apart from it.
    std::uint32_t dialogId = 0;
    for (std::uint32_t id = 1; id < 64 && dialogId == 0; ++id)
        dialogId = SDL_GetWindowFromID(id) != nullptr ? id : 0;

    // F4 opens the drop-down within a single Step.
    PushKey(SDLK_F4);
    ASSERT_TRUE(display.Step());
    CVelDateDropDown* calendar = date->GetDropDown();
    ASSERT_NE(calendar, nullptr);
    SDL_Window* popup = OtherScreenWindow(dialogId);
    ASSERT_NE(popup, nullptr);
    CRect open;
    calendar->GetWindowRect(&open);
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(popup, &x, &y);
    // The borderless popup stands exactly where the calendar window's rectangle says it does.
    EXPECT_EQ(x, open.left);
    EXPECT_EQ(y, open.top);
    EXPECT_TRUE(SDL_GetWindowFlags(popup) & SDL_WINDOW_BORDERLESS);

    const std::uint32_t popupId = SDL_GetWindowID(popup);
    // Right moves the day from 10 to 11 and Return takes it. Both keys wait in the queue and are
    // handled by one Step.
    PushKey(SDLK_RIGHT);
    PushKey(SDLK_RETURN);
    ASSERT_TRUE(display.Step());
    // A further Step, whose result goes unchecked, runs before the closed state is checked.
    display.Step();
    EXPECT_EQ(date->GetDropDown(), nullptr);
    CDate value;
    date->GetValue(&value);
    EXPECT_EQ(value, CDate(11, 3, 2024));
    // Choosing a day gives the keyboard focus back to the date field itself.
    EXPECT_EQ(::GetFocus(), date->m_hWnd);
    EXPECT_EQ(SDL_GetWindowFromID(popupId), nullptr);

    dialog.DestroyWindow();
    CDate::SetAktDatum(CDate());
}
}

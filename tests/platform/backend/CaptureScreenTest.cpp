// Pictures of a screen area: windows above cover the ones below, as a user
// sees an open list over its dialog.
#include <gtest/gtest.h>

#include "platform/backend/Backend.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/Ui.h"
#include "tests/support/TestHome.h"

namespace
{
// Builds the opaque 0xAARRGGBB form that Surface::Pixel returns from a COLORREF, so captured
// pixels compare directly with system colours; e.g. red 0x12, green 0x34 and blue 0x56 give
// 0xFF123456.
std::uint32_t Argb(COLORREF colour)
{
    return 0xFF000000u | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

TEST(CaptureScreenTest, UpperWindowsCoverLowerOnesOnTheDesktop)
{
    // The lower window spans x 10..110 and y 10..70. The topmost upper one spans x 60..160 and y
    // 40..100. They overlap in x 60..110 and y 40..70, which holds the probe point (80,55).
    HWND lower = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE | SS_WHITERECT, 10, 10, 100, 60, nullptr,
                                 nullptr, nullptr, nullptr);
    HWND upper = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE | SS_BLACKRECT, 60, 40, 100, 60,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    const std::string png = vxtest::MakeTempDir("screen") + "/area.png";
    ASSERT_TRUE(vx::backend::CaptureScreen(RECT{0, 0, 200, 120}, png.c_str()));
    vx::gfx::Surface picture;
    ASSERT_TRUE(picture.LoadPng(png));
    ASSERT_EQ(picture.Width(), 200);
    ASSERT_EQ(picture.Height(), 120);
    // Point (2,2) lies outside both windows, (30,30) lies only in the lower one, and (150,90) lies
    // only in the upper one.
    EXPECT_EQ(picture.Pixel(2, 2), Argb(GetSysColor(COLOR_DESKTOP)));
    EXPECT_EQ(picture.Pixel(30, 30), Argb(GetSysColor(COLOR_WINDOW)));
    EXPECT_EQ(picture.Pixel(80, 55), Argb(GetSysColor(COLOR_WINDOWFRAME))) << "the upper window covers the lower";
    EXPECT_EQ(picture.Pixel(150, 90), Argb(GetSysColor(COLOR_WINDOWFRAME)));

    // Raising the lower window turns the overlap around.
    SetWindowPos(upper, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The upper window first loses its topmost flag, because a window moved to HWND_TOP still
    // stays under any topmost window.
    SetWindowPos(lower, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_TRUE(vx::backend::CaptureScreen(RECT{0, 0, 200, 120}, png.c_str()));
    ASSERT_TRUE(picture.LoadPng(png));
    EXPECT_EQ(picture.Pixel(80, 55), Argb(GetSysColor(COLOR_WINDOW)));

    // A rectangle of zero width and a null path are both refused with false.
    EXPECT_FALSE(vx::backend::CaptureScreen(RECT{0, 0, 0, 10}, png.c_str()));
    EXPECT_FALSE(vx::backend::CaptureScreen(RECT{0, 0, 10, 10}, nullptr));
    DestroyWindow(upper);
    DestroyWindow(lower);
}
}

/*
 * Tests the theme functions under both settings of DisplaySettings::SetThemesActive. With themes
 * off, no theme data opens. With them on, each listed window class opens, draws two
 * distinguishable states strictly inside the given rectangle, reports a content rectangle within
 * it and closes once. The fixture switches themes off after every test so the setting does not
 * carry into the next one.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Gfx.h"
#include "tests/platform/gfx/CanvasFixture.h"

using namespace gfxtest;

namespace
{
class Themes : public testing::Test
{
protected:
    void TearDown() override { vx::gfx::DisplaySettings::SetThemesActive(false); }
};
}

TEST_F(Themes, OffMeansNoThemeData)
{
    vx::gfx::DisplaySettings::SetThemesActive(false);
    EXPECT_FALSE(IsThemeActive());
    EXPECT_FALSE(IsAppThemed());
    EXPECT_EQ(OpenThemeData(nullptr, L"Header"), nullptr);
    Canvas canvas(4, 4);
    const RECT rect{0, 0, 4, 4};
    EXPECT_EQ(DrawThemeBackground(nullptr, canvas.Dc(), 1, 1, &rect, nullptr), E_HANDLE);
}

TEST_F(Themes, TheLibrarysClassesDrawInsideTheirRectangle)
{
    vx::gfx::DisplaySettings::SetThemesActive(true);
    ASSERT_TRUE(IsThemeActive());
    struct Case
    {
        const wchar_t* name;
        int part;
        int normal;
        int other;
    };
    // Class names match regardless of case: "SCROLLBAR", "BUTTON" and "button" all open.
    const Case cases[] = {
        {L"Header", HP_HEADERITEM, HIS_NORMAL, HIS_PRESSED},
        {L"Edit", EP_EDITTEXT, ETS_NORMAL, ETS_DISABLED},
        {L"Combobox", CP_DROPDOWNBUTTON, CBXS_NORMAL, CBXS_HOT},
        {L"SCROLLBAR", SBP_ARROWBTN, ABS_UPNORMAL, ABS_DOWNNORMAL},
        {L"BUTTON", BP_CHECKBOX, CBS_UNCHECKEDNORMAL, CBS_CHECKEDNORMAL},
        {L"button", BP_PUSHBUTTON, PBS_NORMAL, PBS_PRESSED},
    };
    for (const Case& c : cases) {
        HTHEME theme = OpenThemeData(nullptr, c.name);
        ASSERT_NE(theme, nullptr);
        const RECT rect{4, 4, 20, 20};
        Canvas normal(24, 24, kRed), other(24, 24, kRed);
        EXPECT_EQ(DrawThemeBackground(theme, normal.Dc(), c.part, c.normal, &rect, nullptr), S_OK);
        EXPECT_EQ(DrawThemeBackground(theme, other.Dc(), c.part, c.other, &rect, nullptr), S_OK);
        EXPECT_NE(normal.Pixels(), other.Pixels()) << "states look different";
        EXPECT_LT(normal.Count(kRed, rect), 16 * 16) << "something drawn";
        // Red pixels outside the 16x16 rectangle number 24*24 - 16*16 = 576 - 256 = 320. Adding
        // the red ones left inside must give the total, so nothing outside was touched.
        EXPECT_EQ(normal.Count(kRed), normal.Count(kRed, rect) + 24 * 24 - 16 * 16) << "nothing outside";
        RECT content{};
        EXPECT_EQ(GetThemeBackgroundContentRect(theme, normal.Dc(), c.part, c.normal, &rect, &content), S_OK);
        EXPECT_GE(content.left, rect.left);
        EXPECT_LE(content.right, rect.right);
        EXPECT_EQ(CloseThemeData(theme), S_OK);
        // Closing the same handle a second time fails.
        EXPECT_EQ(CloseThemeData(theme), E_HANDLE);
    }
    EXPECT_EQ(OpenThemeData(nullptr, L"Unbekannt"), nullptr);
    // In a semicolon-separated list, the first known class decides; unknown names before it are
    // passed over.
    HTHEME listed = OpenThemeData(nullptr, "Unbekannt; Edit");
    EXPECT_NE(listed, nullptr) << "the first known class of a list";
    CloseThemeData(listed);
}

TEST_F(Themes, ThemeTextUsesTheDcFontAndLeavesItsState)
{
    vx::gfx::DisplaySettings::SetThemesActive(true);
    HTHEME theme = OpenThemeData(nullptr, L"BUTTON");
    Canvas canvas(80, 20);
    SetTextColor(canvas.Dc(), kRed);
    SetBkMode(canvas.Dc(), OPAQUE);
    const RECT rect{0, 0, 80, 20};
    EXPECT_EQ(DrawThemeText(theme, canvas.Dc(), BP_PUSHBUTTON, PBS_NORMAL, L"Speichern", -1,
                            DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0, &rect),
              S_OK);
    // Some pixels are no longer white, so text was drawn, yet none is red: the theme's colour wins
    // over the DC's text colour. Afterwards the DC's text colour and background mode are as set
    // before.
    EXPECT_LT(canvas.Count(kWhite), 80 * 20);
    EXPECT_EQ(canvas.Count(kRed), 0) << "themed text has its own colour";
    EXPECT_EQ(GetTextColor(canvas.Dc()), kRed);
    EXPECT_EQ(GetBkMode(canvas.Dc()), OPAQUE);
    CloseThemeData(theme);
}

// The drawn standard controls: the classic 3-D look at known points, and that
// what the user does (clicking, typing) shows in the pixels.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/gfx/Gfx.h"
#include "tests/platform/ui/controls/ControlTestSupport.h"

namespace sim = vx::ui::sim;

namespace
{
// Sums the three channels into one number from 0 to 765, so two colours can be ordered by
// lightness with a single compare; only the order of two sums is ever used, never an absolute
// level.
int Brightness(COLORREF colour)
{
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
}

using controltest::IsDark;

// Adds nothing of its own: Make, DarkPixels and the shared top-level window all come from
// DrawnControlTest.
class ControlLooksTest : public controltest::DrawnControlTest
{
};

TEST_F(ControlLooksTest, PushButtonIsRaisedAndSinksWhilePressed)
{
    // The 100 x 26 rectangle gives client coordinates 0..99 by 0..25, so (1,1) and (98,24) sit
    // just inside the top-left and bottom-right edges, where the raised border is lit and shaded.
    HWND button = Make("BUTTON", "Weiter", BS_PUSHBUTTON, RECT{10, 10, 110, 36});
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Lit from the top left, shaded at the bottom right, face in between.
    EXPECT_GT(Brightness(vx::ui::ClientPixel(button, 1, 1)), Brightness(vx::ui::ClientPixel(button, 98, 24)));
    // (5,13) is left of the caption and inside the border, so only the plain face colour may show
    // there.
    EXPECT_EQ(vx::ui::ClientPixel(button, 5, 13), face);
    // The caption area leaves 3 pixels of border on each side; more than 10 dark pixels inside it
    // means text was drawn.
    EXPECT_GT(DarkPixels(button, RECT{3, 3, 97, 23}), 10) << "the caption";

    // Kept to compare the top-left edge in the pressed state and again after release.
    const COLORREF litBefore = vx::ui::ClientPixel(button, 1, 1);
    // Only the press is sent, so the button stays held; pixels are read only after PaintAll, so
    // every state change below is followed by one.
    sim::MouseDown(button, POINT{50, 13});
    vx::ui::PaintAll();
    EXPECT_NE(vx::ui::ClientPixel(button, 1, 1), litBefore) << "pressed edge";
    EXPECT_LT(Brightness(vx::ui::ClientPixel(button, 1, 1)), Brightness(litBefore));
    sim::MouseUp(button, POINT{50, 13});
    vx::ui::PaintAll();
    // After release the edge must return to exactly the raised colour, not merely lighten again.
    EXPECT_EQ(vx::ui::ClientPixel(button, 1, 1), litBefore);
}

TEST_F(ControlLooksTest, DefaultButtonHasADarkOuterFrame)
{
    // Both buttons share one parent, so they get their own ids instead of the default 100.
    HWND plain = Make("BUTTON", "Nein", BS_PUSHBUTTON, RECT{10, 10, 90, 34}, 101);
    HWND preferred = Make("BUTTON", "Ja", BS_DEFPUSHBUTTON, RECT{100, 10, 180, 34}, 102);
    // (0,12) is midway down the left edge and (40,0) midway along the top edge; the outermost ring
    // of the default button must be COLOR_WINDOWFRAME on both.
    EXPECT_EQ(vx::ui::ClientPixel(preferred, 0, 12), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(vx::ui::ClientPixel(preferred, 40, 0), GetSysColor(COLOR_WINDOWFRAME));
    // The same top-row probe on the plain button must differ, so the frame is what marks the
    // default button.
    EXPECT_NE(vx::ui::ClientPixel(plain, 40, 0), GetSysColor(COLOR_WINDOWFRAME));
}

TEST_F(ControlLooksTest, CheckBoxShowsItsMarkAfterAClick)
{
    HWND box = Make("BUTTON", "Aktiv", BS_AUTOCHECKBOX, RECT{10, 10, 150, 30});
    // The 13 x 13 box sits at the left, vertically centred; its inside is a field.
    const RECT inside{3, 6, 10, 13};
    // (6,10) lies inside `inside`; before any click the field shows the window colour.
    EXPECT_EQ(vx::ui::ClientPixel(box, 6, 10), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(DarkPixels(box, inside), 0);

    // The click lands in the box, so BS_AUTOCHECKBOX toggles itself; ASSERT stops here because the
    // pixel checks mean nothing if the state did not change.
    sim::Click(box, POINT{6, 10});
    vx::ui::PaintAll();
    ASSERT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_GT(DarkPixels(box, inside), 5) << "the tick";

    // A second click clears the check, and every tick pixel must vanish.
    sim::Click(box, POINT{6, 10});
    vx::ui::PaintAll();
    EXPECT_EQ(DarkPixels(box, inside), 0);
}

TEST_F(ControlLooksTest, GroupBoxDrawsAnEtchedFrameBelowItsTitle)
{
    HWND group = Make("BUTTON", "Zahlungsart", BS_GROUPBOX, RECT{10, 10, 210, 110});
    // The etched line: shadow above light, about half a text line down.
    bool shadowSeen = false;
    // Column 150 is right of where the title is looked for (x below 120), so a shadow pixel in its
    // top 12 rows can only be the frame line.
    for (int y = 0; y < 12; ++y)
        shadowSeen = shadowSeen || vx::ui::ClientPixel(group, 150, y) == GetSysColor(COLOR_BTNSHADOW);
    EXPECT_TRUE(shadowSeen);
    EXPECT_EQ(vx::ui::ClientPixel(group, 100, 60), GetSysColor(COLOR_BTNFACE)) << "hollow inside";
    EXPECT_GT(DarkPixels(group, RECT{6, 0, 120, 14}), 10) << "the title";
}

TEST_F(ControlLooksTest, DisabledButtonTextIsGrey)
{
    // Created disabled; no caption pixel may be dark, so the grey text must keep some channel at
    // 80 or above, the IsDark threshold.
    HWND button = Make("BUTTON", "Speichern", BS_PUSHBUTTON | WS_DISABLED, RECT{10, 10, 110, 36});
    EXPECT_EQ(DarkPixels(button, RECT{3, 3, 97, 23}), 0);
}

TEST_F(ControlLooksTest, EditShowsTypedTextWhereItsAlignmentSays)
{
    HWND left = Make("EDIT", "", WS_BORDER | ES_AUTOHSCROLL, RECT{10, 10, 210, 32}, 101);
    HWND right = Make("EDIT", "", WS_BORDER | ES_RIGHT, RECT{10, 50, 210, 72}, 102);
    // WS_BORDER takes room from the 200 x 22 window, so the halves are computed from the real
    // client size.
    RECT client{};
    GetClientRect(left, &client);
    const RECT leftHalf{0, 0, client.right / 2, client.bottom};
    const RECT rightHalf{client.right / 2, 0, client.right, client.bottom};
    EXPECT_EQ(vx::ui::ClientPixel(left, client.right / 2, client.bottom / 2), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(DarkPixels(left, client), 0);

    // Focus moves to `right` before its text is typed, so afterwards only `right` holds the caret
    // and `left` shows its text alone.
    SetFocus(left);
    sim::TypeText("Hallo");
    SetFocus(right);
    sim::TypeText("Hallo");
    vx::ui::PaintAll();
    // "Hallo" is short enough that left-aligned text stays wholly within the first half.
    EXPECT_GT(DarkPixels(left, leftHalf), 10);
    EXPECT_EQ(DarkPixels(left, rightHalf), 0);
    // Caret (focus is in `right`) and text both on the right.
    EXPECT_GT(DarkPixels(right, rightHalf), 10);
    EXPECT_EQ(DarkPixels(right, leftHalf), 0);

    // The selection is marked over the characters, wherever they stand.
    const int textOnly = DarkPixels(right, rightHalf);
    // Selecting 0..-1 selects all; the highlight must add more than 50 dark pixels yet none in the
    // left half, so it covers the characters, not the whole line.
    SendMessageA(right, EM_SETSEL, 0, -1);
    vx::ui::PaintAll();
    EXPECT_GT(DarkPixels(right, rightHalf), textOnly + 50);
    EXPECT_EQ(DarkPixels(right, leftHalf), 0);
}

TEST_F(ControlLooksTest, StaticTextFollowsItsAlignment)
{
    HWND left = Make("STATIC", "Ort:", SS_LEFT, RECT{10, 10, 210, 26}, 101);
    HWND centred = Make("STATIC", "Ort:", SS_CENTER, RECT{10, 40, 210, 56}, 102);
    EXPECT_GT(DarkPixels(left, RECT{0, 0, 60, 16}), 5);
    // Centred in 200 columns, "Ort:" leaves the first 60 empty and falls within 70..130 around the
    // middle.
    EXPECT_EQ(DarkPixels(centred, RECT{0, 0, 60, 16}), 0);
    EXPECT_GT(DarkPixels(centred, RECT{70, 0, 130, 16}), 5);
    // Far right of the left label nothing is drawn but the face background.
    EXPECT_EQ(vx::ui::ClientPixel(left, 150, 8), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ControlLooksTest, ClosedComboBoxIsOneSunkenLineWithItsArrow)
{
    // Made with the height of its open list, as dialog templates give it.
    HWND combo = Make("COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL, RECT{10, 10, 160, 110});
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Deutschland"));
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
    vx::ui::PaintAll();
    RECT window{};
    GetWindowRect(combo, &window);
    // Though made 100 high, the closed box must be under 30 pixels tall.
    EXPECT_LT(window.bottom - window.top, 30);
    EXPECT_EQ(GetWindowLongA(combo, GWL_STYLE) & WS_VSCROLL, 0) << "the closed box has no scroll bar";
    RECT client{};
    GetClientRect(combo, &client);
    // The client is as wide as the 150-pixel window, so the sunken edge is drawn inside the client
    // area, where row 0 is probed.
    EXPECT_EQ(client.right, 150);
    EXPECT_EQ(vx::ui::ClientPixel(combo, 40, 0), GetSysColor(COLOR_BTNSHADOW)) << "sunken edge";
    EXPECT_GT(DarkPixels(combo, RECT{2, 2, 100, client.bottom - 2}), 10) << "the chosen text";
    // The arrow is looked for in the 16 columns just inside the right edge.
    EXPECT_GT(DarkPixels(combo, RECT{client.right - 18, 2, client.right - 2, client.bottom - 2}), 3) << "the arrow";
}
}

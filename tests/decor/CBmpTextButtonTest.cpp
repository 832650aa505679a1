/*
 * Tests the bitmap-and-text button in two ways: as a window made from its registered class name,
 * and as an owner-drawn button drawn into an off-screen surface. Before each test the fixture
 * registers the class and opens a dialog. Afterwards it resets the class-wide common styles and
 * colours so they cannot reach the next test. A window text holds a caption, then a bar, then
 * optional flags in parentheses and either a bitmap name or a #id reference to a sibling. Most
 * tests set such a text and check the parsed caption, style, flags or bitmap. The drawing fixture
 * calls DrawItem directly and probes single pixels of the surface, using images from StateBitmap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "decor/CBmpTextButton.h"
#include "frame/ModuleFrame.h"
#include "platform/ui/InputSimulation.h"
#include "tests/decor/DecorTestWindows.h"

namespace
{
using decortest::MakeBitmap;
using decortest::RecordingWindow;

// Default control id for buttons made by Create and for the DRAWITEMSTRUCT of the drawing tests;
// tests that need siblings pass their own ids instead.
constexpr int kButtonId = 1977;

// The drawing entry point, for drawing into a surface of the test's own.
class DrawableButton : public CBmpTextButton
{
public:
    using CBmpTextButton::DrawItem;
};

class BmpTextButton : public testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts with an empty simulated message queue, so nothing posted in an earlier
        // test is delivered here.
        vx::ui::ResetMessageQueue();
        m_instance = AfxGetInstanceHandle();
        // Registration must succeed before any window of the class is made; registering again also
        // returns true, so doing it in every test is harmless.
        ASSERT_TRUE(CBmpTextButton::RegisterBmpBttnClass(m_instance));
        ASSERT_TRUE(m_dialog.Open(300, 200));
    }

    void TearDown() override
    {
        // The common styles and colours are class-wide; passing null resets them, so settings one
        // test made for m_dialog do not affect later tests.
        CBmpTextButton::SetCommonStyles(nullptr, nullptr);
        CBmpTextButton::SetCommonColors(nullptr, 0, nullptr);
        m_dialog.DestroyWindow();
    }

    // A button made from its class name, as a dialog template makes it.
    CBmpTextButton* Create(const char* text, int id = kButtonId, CWnd* parent = nullptr,
                           DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT rect = {10, 10, 90, 34})
    {
        // The id travels in the HMENU argument, as for any child window; the parent defaults to
        // the fixture dialog.
        HWND hWnd = CreateWindowExA(0, "VelBmpBttn", text, style, rect.left, rect.top, rect.right - rect.left,
                                    rect.bottom - rect.top, (parent ? parent : &m_dialog)->GetSafeHwnd(),
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), m_instance, nullptr);
        // The class's window procedure attaches the C++ object itself, so FromHandlePermanent
        // finds it; dynamic_cast gives null if no object is attached or it is of another type.
        return dynamic_cast<CBmpTextButton*>(CWnd::FromHandlePermanent(hWnd));
    }

    static CString Text(CWnd* wnd)
    {
        CString text;
        wnd->GetWindowText(text);
        return text;
    }

    static CSize Size(CWnd* wnd)
    {
        CRect rect;
        wnd->GetWindowRect(&rect);
        return rect.Size();
    }

    // A bitmap of `columns` x 4 state images of w x h, each of its own colour.
    static CBitmap* StateBitmap(CBitmap& bitmap, int columns, int w, int h)
    {
        // Row y / h picks the state image and column x / w the animation column; for w = h = 10,
        // pixel (25, 12) is column 2 of row 1, colour 0x00FF00 + 2.
        bitmap.Attach(MakeBitmap(columns * w, 4 * h, [w, h](int x, int y) {
            // In bitmap order 0x00RRGGBB: red for normal, green for pressed, blue for hot and grey
            // for disabled, as the drawing tests check.
            static const std::uint32_t states[4] = {0xFF0000u, 0x00FF00u, 0x0000FFu, 0x808080u};
            // Only the top-left pixel of each image gets the key, so a 10 x 10 image shows 99
            // pixels in its own colour.
            if (x % w == 0 && y % h == 0)
                return 0xFF00FFu;   // the transparent key
            return states[y / h] + static_cast<std::uint32_t>(x / w);
        }));
        // Returned so it can go straight to SetBitmap, which takes the handle over; afterwards the
        // CBitmap's handle is null.
        return &bitmap;
    }

    HINSTANCE m_instance = nullptr;
    RecordingWindow m_dialog;
};

TEST_F(BmpTextButton, ClassIsASuperclassOfButton)
{
    EXPECT_TRUE(CBmpTextButton::RegisterBmpBttnClass(m_instance));   // again: already ours
    WNDCLASSA wc{};
    ASSERT_TRUE(GetClassInfoA(m_instance, "VelBmpBttn", &wc));
    // The class style is exactly CS_PARENTDC, so the button paints with its parent's DC.
    EXPECT_EQ(wc.style, static_cast<UINT>(CS_PARENTDC));
}

TEST_F(BmpTextButton, ClassRegisteredWhenTheLibraryLoadedMakesButtonsToo)
{
    // Made with the library's instance handle rather than the test's, so the class must also be
    // known under that module.
    HWND hWnd = CreateWindowExA(0, "VelBmpBttn", "Weiter|(-F)", WS_CHILD | WS_VISIBLE, 0, 0, 80, 24,
                                m_dialog.GetSafeHwnd(), nullptr, GetVxToolDll(), nullptr);
    auto* button = dynamic_cast<CBmpTextButton*>(CWnd::FromHandlePermanent(hWnd));
    ASSERT_NE(button, nullptr);
    // The text after the bar is parsed on creation: the caption loses it, and -F sets BS_FLAT.
    EXPECT_EQ(button->GetCaption().Std(), "Weiter");
    EXPECT_TRUE(button->GetStyle() & BS_FLAT);
}

TEST_F(BmpTextButton, WindowOfTheClassGetsAButtonObject)
{
    // An empty caption, flags and a bitmap name: +S gives BS_TOP, -T turns the theme off, -E makes
    // the button frameless and -F gives BS_FLAT, while the tab stop from the creation style stays.
    CBmpTextButton* button = Create("|(+S-F-T-E)IDB_FILTER_BITMAP_GO");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsKindOf(RUNTIME_CLASS(CButton))) << "a button to the framework";
    // The window text keeps only the caption, which is empty here.
    EXPECT_EQ(Text(button).Std(), "");
    const DWORD style = button->GetStyle();
    EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_OWNERDRAW));
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_TRUE(style & BS_TOP);
    EXPECT_TRUE(style & BS_FLAT);
    EXPECT_TRUE(style & WS_TABSTOP);
    EXPECT_FALSE(button->GetFlags().useTheme);
    EXPECT_TRUE(button->GetFlags().frameless);
    BITMAP info{};
    ASSERT_TRUE(button->GetBitmapInfo(info));
    // The 16 x 16 size is that of the named resource bitmap.
    EXPECT_EQ(info.bmWidth, 16);
    EXPECT_EQ(info.bmHeight, 16);
    button->DestroyWindow();   // the object goes with its window
}

TEST_F(BmpTextButton, CaptionWithoutFlagsKeepsTheBitmap)
{
    CBmpTextButton* button = Create("|BMP_SUM");
    ASSERT_NE(button, nullptr);
    CBitmap* bitmap = button->GetBitmap();
    ASSERT_NE(bitmap, nullptr);
    const DWORD style = button->GetStyle();
    // A text without a bar replaces only the caption; bitmap and style stay as they were.
    button->SetWindowText("OK");
    EXPECT_EQ(Text(button).Std(), "OK");
    EXPECT_EQ(button->GetCaption().Std(), "OK");
    EXPECT_EQ(button->GetBitmap(), bitmap);
    EXPECT_EQ(button->GetStyle(), style);
}

TEST_F(BmpTextButton, NameWithoutParenthesesLoadsThatBitmap)
{
    CBmpTextButton* button = Create("Start");
    ASSERT_NE(button, nullptr);
    const DWORD style = button->GetStyle();
    // After the bar, a name without parentheses is taken as a bitmap name.
    button->SetWindowText("Suchen|BMP_SUM");
    EXPECT_EQ(Text(button).Std(), "Suchen");
    EXPECT_NE(button->GetBitmap(), nullptr);
    EXPECT_EQ(button->GetStyle(), style);

    // A name without resource leaves the button without a bitmap.
    button->SetWindowText("Suchen|IDB_X");
    EXPECT_EQ(Text(button).Std(), "Suchen");
    EXPECT_EQ(button->GetBitmap(), nullptr);
    EXPECT_EQ(button->GetStyle(), style);
}

TEST_F(BmpTextButton, TwoMinusSignsBeforeFAlsoDropTheTabStop)
{
    CBmpTextButton* button = Create("Weiter");
    ASSERT_NE(button, nullptr);
    // -F sets BS_FLAT but keeps the tab stop; --F also removes WS_TABSTOP.
    button->SetWindowText("Weiter|(-F)");
    EXPECT_TRUE(button->GetStyle() & BS_FLAT);
    EXPECT_TRUE(button->GetStyle() & WS_TABSTOP);
    button->SetWindowText("Weiter|(--F)");
    EXPECT_TRUE(button->GetStyle() & BS_FLAT);
    EXPECT_FALSE(button->GetStyle() & WS_TABSTOP);
}

TEST_F(BmpTextButton, AutoSizeFitsOneImage)
{
    CBmpTextButton* button = Create("Los");
    ASSERT_NE(button, nullptr);
    CBitmap bitmap;
    // Two columns of 24 x 16 images in four state rows make a 48 x 64 bitmap.
    button->SetBitmap(StateBitmap(bitmap, 2, 24, 16), 2);
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);   // taken over

    struct Case
    {
        const char* text;
        CSize size;
    };
    // +A fits one image plus a 2-pixel margin on each side, 24 + 4 by 16 + 4; -E drops the margin;
    // with +S the height covers all four rows, 4 * 16 + 4 = 68.
    const Case cases[] = {
        {"Los|(+A)", CSize(28, 20)},     // a quarter of the height, plus the frame
        {"Los|(+A-E)", CSize(24, 16)},   // frameless: no margin
        {"Los|(+S+E+A)", CSize(28, 68)}, // BS_TOP: the whole height
    };
    for (const Case& c : cases) {
        button->SetWindowText(c.text);
        EXPECT_EQ(Size(button), c.size) << c.text;
    }
    // Auto-sizing changes only the size; the top-left stays where Create put it, at (10, 10) in
    // the dialog's client area.
    CRect rect;
    button->GetWindowRect(&rect);
    m_dialog.ScreenToClient(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(10, 10));
}

TEST_F(BmpTextButton, CommonStyleTextAppliesToTheButtonsOfItsDialog)
{
    RecordingWindow otherDialog;
    ASSERT_TRUE(otherDialog.Open(100, 100));
    // (-T) becomes the default only for buttons whose parent is m_dialog.
    CBmpTextButton::SetCommonStyles("(-T)", &m_dialog);

    CBmpTextButton* plain = Create("Hallo", 1);
    CBmpTextButton* own = Create("Hallo|(+T)", 2);
    CBmpTextButton* elsewhere = Create("Hallo", 3, &otherDialog);
    ASSERT_TRUE(plain && own && elsewhere);
    // A button's own flags win over the common ones, and a button in another dialog keeps the
    // theme.
    EXPECT_FALSE(plain->GetFlags().useTheme);
    EXPECT_TRUE(own->GetFlags().useTheme);
    EXPECT_TRUE(elsewhere->GetFlags().useTheme);
    otherDialog.DestroyWindow();
}

TEST_F(BmpTextButton, ColourSlotsFallBackToCommonThenSystemColours)
{
    CBmpTextButton* button = Create("Farbe");
    ASSERT_NE(button, nullptr);
    // With nothing set, slots fall back to system colours: slot 0 to the button face, slot 2 to
    // the button text.
    EXPECT_EQ(button->GetColor(0), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(button->GetColor(2), GetSysColor(COLOR_BTNTEXT));

    // UnsetColour in slot 1 lets that slot fall through to the system colour.
    COLORREF common[3] = {RGB(1, 2, 3), CBmpTextButton::UnsetColour, RGB(7, 8, 9)};
    CBmpTextButton::SetCommonColors(common, 3, &m_dialog);
    common[0] = RGB(99, 99, 99);   // the values were copied
    EXPECT_EQ(button->GetColor(0), RGB(1, 2, 3));
    EXPECT_EQ(button->GetColor(1), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(button->GetColor(2), RGB(7, 8, 9));

    COLORREF own[2] = {0xE6E6E6, 0xE6E6E6};
    // Own colours cover only the first two slots; slot 2 still comes from the common set.
    button->SetColors(own, 2);
    EXPECT_EQ(button->GetColor(0), 0xE6E6E6u);
    EXPECT_EQ(button->GetColor(1), 0xE6E6E6u);
    EXPECT_EQ(button->GetColor(2), RGB(7, 8, 9));

    COLORREF many[10] = {};
    button->SetColors(many, 10);   // counts beyond the slots are cut
    // Slots 0..5 exist, so index 5 takes the zero, while -1 and 6 are out of range and give
    // UnsetColour.
    EXPECT_EQ(button->GetColor(5), 0u);
    EXPECT_EQ(button->GetColor(-1), CBmpTextButton::UnsetColour);
    EXPECT_EQ(button->GetColor(6), CBmpTextButton::UnsetColour);
}

TEST_F(BmpTextButton, HashReferenceSharesTheSiblingsBitmap)
{
    CBmpTextButton* first = Create("Eins", 101);
    CBmpTextButton* second = Create("Zwei|#101", 102);
    ASSERT_TRUE(first && second);
    // The sibling has no bitmap yet, so the reference gives none.
    EXPECT_EQ(second->GetBitmap(), nullptr);

    first->SetWindowText("Eins|BMP_SUM");
    // The reference is resolved when the text is set, so it is set again after the sibling got its
    // bitmap; both then hold the same bitmap object.
    second->SetWindowText("Zwei|#101");
    ASSERT_NE(first->GetBitmap(), nullptr);
    EXPECT_EQ(second->GetBitmap(), first->GetBitmap());

    // Without such a sibling the bitmap stays.
    second->SetWindowText("Zwei|#999");
    EXPECT_EQ(second->GetBitmap(), first->GetBitmap());
    // A non-numeric id is also ignored.
    second->SetWindowText("Zwei|#abc");
    EXPECT_EQ(second->GetBitmap(), first->GetBitmap());
}

TEST_F(BmpTextButton, SiblingLoadsItsOwnTextFirst)
{
    // Made hidden from a template: its text still holds the name, and the
    // window is not yet asked for anything.
    CBmpTextButton* first = Create("|(+S)BMP_SUM", 201);
    ASSERT_NE(first, nullptr);
    CBitmap none;
    first->SetBitmap(&none);
    // DefWindowProc stores the text without the button's own handling, so it is not parsed here;
    // the first button's bitmap can only come from the second resolving #201, which makes the
    // first parse its own text.
    first->DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("|(+S)BMP_SUM"));
    CBmpTextButton* second = Create("|#201", 202);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first->GetBitmap(), nullptr);
    EXPECT_EQ(second->GetBitmap(), first->GetBitmap());
}

TEST_F(BmpTextButton, ReferencesInACircleEnd)
{
    CBmpTextButton* a = Create("A", 301);
    CBmpTextButton* b = Create("B", 302);
    ASSERT_TRUE(a && b);
    // Both texts are stored unparsed and form a cycle: A refers to 302, and B refers back to 301.
    a->DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("A|#302"));
    b->DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("B|#301"));
    // Resolving A leads through B back to A, and B then refers to itself; each lookup ends and
    // leaves the bitmap null.
    a->SetWindowText("A|#302");
    b->SetWindowText("B|#302");   // itself
    EXPECT_EQ(a->GetBitmap(), nullptr);
    EXPECT_EQ(b->GetBitmap(), nullptr);
}

TEST_F(BmpTextButton, CheckState)
{
    CBmpTextButton* button = Create("Auswahl");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->SendMessage(BM_GETCHECK), BST_UNCHECKED);
    button->SendMessage(BM_SETCHECK, BST_CHECKED);
    EXPECT_EQ(button->SendMessage(BM_GETCHECK), BST_CHECKED);
    button->SendMessage(BM_SETCHECK, BST_INDETERMINATE);
    EXPECT_EQ(button->SendMessage(BM_GETCHECK), BST_INDETERMINATE);
    // A value outside the three check states reads back as unchecked.
    button->SendMessage(BM_SETCHECK, 77);
    EXPECT_EQ(button->SendMessage(BM_GETCHECK), BST_UNCHECKED);
}

TEST_F(BmpTextButton, AnimationStepsTheColumnsByTimer)
{
    CBmpTextButton* button = Create("");
    ASSERT_NE(button, nullptr);
    CBitmap bitmap;
    // Four columns of 8 x 8 images, so columns 0..3 are valid.
    button->SetBitmap(StateBitmap(bitmap, 4, 8, 8), 4);
    // Runs from column 1 to column 3, one step per 100 ms, once; column 1 shows at once.
    button->Animate(1, 3, 100, 1);
    EXPECT_TRUE(button->IsAnimating());
    EXPECT_EQ(button->GetCurrBitmapColumn(), 1);

    // After 100 ms column 2, after 200 ms column 3; a single run then stops on the last column.
    const int expected[] = {2, 3, 3};
    for (int column : expected) {
        vx::ui::sim::AdvanceClock(100);
        EXPECT_EQ(button->GetCurrBitmapColumn(), column);
    }
    EXPECT_FALSE(button->IsAnimating());

    button->Animate(0, 3, 100, 0);    // endless until stopped
    vx::ui::sim::AdvanceClock(600);
    // Six steps of 100 ms from column 0 wrap past 3: 1, 2, 3, 0, 1, 2.
    EXPECT_EQ(button->GetCurrBitmapColumn(), 2);
    // All zeros stop the animation.
    button->Animate(0, 0, 0, 0);
    EXPECT_FALSE(button->IsAnimating());

    button->SetBitmapColumn(17);
    // A column beyond the bitmap is clamped to the last one, 3.
    EXPECT_EQ(button->GetCurrBitmapColumn(), 3);
    // A column count of 0 is taken as 1, and the current column resets to 0.
    button->SetBitmapColumns(0);
    EXPECT_EQ(button->GetBitmapColumns(), 1);
    EXPECT_EQ(button->GetCurrBitmapColumn(), 0);
}

// The tip the user sees when the pointer rests on the button: shown, changed
// while it shows, and gone once the text is cleared or the tip switched off.
TEST_F(BmpTextButton, TipText)
{
    CBmpTextButton* button = Create("|(+S-F-T-E)IDB_FILTER_BITMAP_GO");
    ASSERT_NE(button, nullptr);
    // Moves the pointer and lets a second pass, giving the tooltip time to appear.
    auto hover = [&](POINT point) {
        vx::ui::sim::MouseMove(button->GetSafeHwnd(), point);
        vx::ui::sim::AdvanceClock(1000);
    };
    auto shownTip = [&]() -> HWND {
        // Finds the first window of the standard tooltip class and counts it only while it is
        // visible.
        HWND tip = ::FindWindowExA(nullptr, nullptr, "tooltips_class32", nullptr);
        return tip != nullptr && ::IsWindowVisible(tip) ? tip : nullptr;
    };
    auto width = [](HWND window) {
        RECT rect{};
        ::GetWindowRect(window, &rect);
        return rect.right - rect.left;
    };

    button->SetTipText("Suchen");
    EXPECT_EQ(button->GetTipText().Std(), "Suchen");
    hover(POINT{5, 5});
    HWND tip = shownTip();
    ASSERT_NE(tip, nullptr) << "no tip under the pointer";
    const int shortWidth = width(tip);

    // Changed while it shows: the tip shows the new text at once.
    button->SetTipText("Zur\xFC" "cksetzen und neu suchen");
    EXPECT_EQ(button->GetTipText().Std(), "Zur\xFC" "cksetzen und neu suchen");
    ASSERT_EQ(shownTip(), tip);
    // The longer text widens the shown tip by more than 20 pixels, so the tip was resized in
    // place.
    EXPECT_GT(width(tip), shortWidth + 20);

    // Cleared: the tip goes and does not come back.
    button->SetTipText(static_cast<const char*>(nullptr));
    EXPECT_TRUE(button->GetTipText().IsEmpty());
    EXPECT_EQ(shownTip(), nullptr);
    // Hovering two different points checks that no tip comes back.
    hover(POINT{20, 8});
    hover(POINT{6, 6});
    EXPECT_EQ(shownTip(), nullptr);

    // Switched off: a text is kept but not shown.
    button->SetTipText("Suchen");
    button->EnableToolTip(FALSE);
    hover(POINT{10, 10});
    EXPECT_EQ(shownTip(), nullptr);
    button->EnableToolTip(TRUE);
    hover(POINT{12, 12});
    EXPECT_NE(shownTip(), nullptr);
    // HideTip hides the tip shown by the last hover.
    button->HideTip();
    EXPECT_EQ(shownTip(), nullptr);
}

// Draws 40 x 30 buttons into an off-screen surface instead of a window, so single pixels can be
// probed after each DrawItem call.
class BmpTextButtonDrawing : public BmpTextButton
{
protected:
    static constexpr int kWidth = 40;
    static constexpr int kHeight = 30;

    // Draws the button into a fresh surface and keeps it for probing.
    void Draw(DrawableButton& button, UINT state = 0)
    {
        // Each call gets a fresh surface, so nothing from an earlier draw remains.
        m_surface = std::make_shared<vx::gfx::Surface>(kWidth, kHeight, 0xFF000000u);
        HDC dc = vx::gfx::CreateSurfaceDC(m_surface, POINT{0, 0}, RECT{0, 0, kWidth, kHeight});
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = kButtonId;
        item.itemAction = ODA_DRAWENTIRE;
        // Takes ODS_ flags such as ODS_SELECTED or ODS_DISABLED, which pick the state row of the
        // image.
        item.itemState = state;
        item.hwndItem = button.GetSafeHwnd();
        item.hDC = dc;
        item.rcItem = RECT{0, 0, kWidth, kHeight};
        // Called directly, as the parent would on WM_DRAWITEM; the DC is deleted afterwards, while
        // m_surface keeps the pixels.
        button.DrawItem(&item);
        DeleteDC(dc);
    }

    COLORREF At(int x, int y) const { return m_surface->PixelColorRef(x, y); }

    bool Make(DrawableButton& button, const char* text)
    {
        // Made from the standard BUTTON class with BS_OWNERDRAW rather than the registered class;
        // the text is still parsed into caption and flags.
        return button.Create("BUTTON", text, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, kWidth, kHeight),
                             &m_dialog, kButtonId) != FALSE;
    }

    std::shared_ptr<vx::gfx::Surface> m_surface;
};

TEST_F(BmpTextButtonDrawing, ShowsTheImageOfTheStateAndColumn)
{
    DrawableButton button;
    ASSERT_TRUE(Make(button, "|(+rD)"));
    CBitmap bitmap;
    button.SetBitmap(StateBitmap(bitmap, 2, 10, 10), 2);

    // Centred: the image spans 15..24 x 10..19 (pressed: one pixel further).
    Draw(button);
    // (20, 15) lies inside the image, which starts at x = (40 - 10) / 2 = 15 and y = (30 - 10) / 2
    // = 10; the normal row is red.
    EXPECT_EQ(At(20, 15), RGB(0xFF, 0, 0));
    EXPECT_EQ(At(15, 10), GetSysColor(COLOR_BTNFACE));   // the key colour is not drawn
    Draw(button, ODS_SELECTED);
    // Selected picks the green second row.
    EXPECT_EQ(At(20, 15), RGB(0, 0xFF, 0));
    Draw(button, ODS_DISABLED);
    // Disabled picks the grey fourth row.
    EXPECT_EQ(At(20, 15), RGB(0x80, 0x80, 0x80));

    button.SetBitmapColumn(1);
    Draw(button);
    // Column 1 adds 1 to the colour, which lands in the blue byte of the COLORREF.
    EXPECT_EQ(At(20, 15), RGB(0xFF, 0, 1));

    button.SetBitmapColumn(0);
    // A pointer over the button picks the blue hot row until the pointer moves away.
    vx::ui::sim::MouseMove(button.GetSafeHwnd(), POINT{5, 5});
    Draw(button);
    EXPECT_EQ(At(20, 15), RGB(0, 0, 0xFF));
    vx::ui::sim::MouseMove(m_dialog.GetSafeHwnd(), POINT{200, 150});
    Draw(button);
    EXPECT_EQ(At(20, 15), RGB(0xFF, 0, 0));
    button.DestroyWindow();
}

TEST_F(BmpTextButtonDrawing, FrameUnlessFrameless)
{
    DrawableButton button;
    // (-T) draws the plain edge, not a themed one, so the edge colours are the system ones.
    ASSERT_TRUE(Make(button, "|(-T)"));
    Draw(button);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(At(20, 15), face);
    EXPECT_EQ(At(1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));       // raised edge
    EXPECT_EQ(At(kWidth - 1, kHeight - 1), GetSysColor(COLOR_3DDKSHADOW));

    // -E drops the edge, so the corners show the face.
    button.SetWindowText("|(-E)");
    Draw(button);
    EXPECT_EQ(At(1, 1), face);
    EXPECT_EQ(At(kWidth - 1, kHeight - 1), face);

    // Slots 0 and 1 set the face, and slot 4 sets the colour of the line frame drawn with +L.
    COLORREF colours[5] = {RGB(1, 2, 3), RGB(1, 2, 3), RGB(0, 0, 0), RGB(0, 0, 0), RGB(200, 0, 0)};
    button.SetColors(colours, 5);
    button.SetWindowText("|(+E+L)");
    Draw(button);
    EXPECT_EQ(At(0, 0), RGB(200, 0, 0));   // the line frame in its slot colour
    EXPECT_EQ(At(20, 15), RGB(1, 2, 3));
    button.DestroyWindow();
}

TEST_F(BmpTextButtonDrawing, CaptionIsDrawn)
{
    DrawableButton button;
    ASSERT_TRUE(Make(button, "Hallo|(-T)"));
    COLORREF colours[3] = {RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0xC0)};
    button.SetColors(colours, 3);
    Draw(button);
    // Text is anti-aliased, so pixels are counted with IsBluish rather than matched against the
    // exact slot 2 colour.
    int caption = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            caption += decortest::IsBluish(At(x, y)) ? 1 : 0;
    }
    EXPECT_GT(caption, 10);
    button.DestroyWindow();
}

// A caption too long for the button is shortened; the image keeps its place
// and its size in every alignment, and the caption stays inside the frame.
TEST_F(BmpTextButtonDrawing, ALongCaptionLeavesRoomForTheImage)
{
    const struct
    {
        const char* text;
        DWORD extraStyle;
    } cases[] = {
        {"Ein sehr langer Beschriftungstext|(-T+D)", 0},         // right
        {"Ein sehr langer Beschriftungstext|(-T+rD)", 0},        // centred
        {"Ein sehr langer Beschriftungstext|(-T)", BS_LEFT},     // left
    };
    // Each case gets a fresh button with a single 10 x 10 image beside a caption far longer than
    // the 40-pixel width.
    for (const auto& c : cases) {
        DrawableButton button;
        ASSERT_TRUE(Make(button, c.text));
        if (c.extraStyle != 0)
            button.ModifyStyle(0, c.extraStyle);
        CBitmap bitmap;
        button.SetBitmap(StateBitmap(bitmap, 1, 10, 10), 1);
        COLORREF colours[3] = {RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0xC0)};
        button.SetColors(colours, 3);
        Draw(button);
        int image = 0;
        int imageLeft = kWidth;
        int imageRight = -1;
        int captionLeft = kWidth;
        int captionRight = -1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (At(x, y) == RGB(0xFF, 0, 0)) {
                    ++image;
                    imageLeft = std::min(imageLeft, x);
                    imageRight = std::max(imageRight, x);
                } else if (decortest::IsBluish(At(x, y))) {
                    captionLeft = std::min(captionLeft, x);
                    captionRight = std::max(captionRight, x);
                }
            }
        }
        EXPECT_EQ(image, 99) << c.text;   // the whole image but its key pixel
        ASSERT_GE(captionRight, 0) << c.text;
        // The caption lies wholly to the right of the image and ends by column 37, inside the
        // 2-pixel frame.
        EXPECT_GT(captionLeft, imageRight) << c.text;
        EXPECT_LT(captionRight, kWidth - 2) << c.text;
        // The image starts after the frame.
        EXPECT_GE(imageLeft, 2) << c.text;
        button.DestroyWindow();
    }
}

// Image-only buttons (one image, "+S", as in the filter and sum bars) show
// when they are disabled (a grey image) and when the pointer is over them.
TEST_F(BmpTextButtonDrawing, ImageOnlyButtonsShowDisabledAndHover)
{
    DrawableButton button;
    ASSERT_TRUE(Make(button, "|(+S-F-T-E)"));
    CBitmap bitmap;
    // One image only, with no state rows to choose from, so the disabled and hover looks must be
    // drawn from this single image.
    bitmap.Attach(MakeBitmap(10, 10, [](int x, int y) { return x == 0 && y == 0 ? 0xFF00FFu : 0x0000FFu; }));
    button.SetBitmap(&bitmap, 1);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);

    Draw(button);
    const COLORREF normal = At(20, 15);
    EXPECT_EQ(normal, RGB(0, 0, 0xFF));
    EXPECT_EQ(At(0, 0), face);

    Draw(button, ODS_DISABLED);
    const COLORREF disabled = At(20, 15);
    EXPECT_NE(disabled, normal);
    // Disabled gives a grey: red and green each lie within 8 of blue.
    EXPECT_LE(std::abs(GetRValue(disabled) - GetBValue(disabled)), 8) << std::hex << disabled;
    EXPECT_LE(std::abs(GetGValue(disabled) - GetBValue(disabled)), 8) << std::hex << disabled;
    EXPECT_EQ(At(0, 0), face);

    vx::ui::sim::MouseMove(button.GetSafeHwnd(), POINT{5, 5});
    Draw(button);
    EXPECT_EQ(At(20, 15), normal);
    // Hover draws a frame in the hot-light colour out to the very corners, while the image stays
    // the same.
    EXPECT_EQ(At(0, 0), GetSysColor(COLOR_HOTLIGHT));
    EXPECT_EQ(At(kWidth - 1, kHeight - 1), GetSysColor(COLOR_HOTLIGHT));
    // Disabled, the pointer changes nothing.
    Draw(button, ODS_DISABLED);
    EXPECT_EQ(At(0, 0), face);
    vx::ui::sim::MouseMove(m_dialog.GetSafeHwnd(), POINT{200, 150});
    Draw(button);
    // Moving the pointer away removes the hover frame.
    EXPECT_EQ(At(0, 0), face);
    button.DestroyWindow();
}

// The "<" and ">" marks have their own room: a caption that fills the button
// is shortened before it reaches them.
TEST_F(BmpTextButtonDrawing, MarksKeepClearOfTheCaption)
{
    // Each mark is first drawn without a caption to learn its pixels in text colour and the
    // columns they span.
    for (const char* flags : {"(-T>>)", "(-T<)", "(-T~)"}) {
        DrawableButton button;
        ASSERT_TRUE(Make(button, (std::string("|") + flags).c_str()));
        Draw(button);
        std::vector<std::pair<int, int>> marks;
        int left = kWidth;
        int right = -1;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (At(x, y) == GetSysColor(COLOR_BTNTEXT)) {
                    marks.emplace_back(x, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        ASSERT_FALSE(marks.empty()) << flags;

        button.SetWindowText((std::string("Eine Beschriftung, die nicht passt|") + flags).c_str());
        Draw(button);
        int caption = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Dark means any pixel that is not the face colour, inside the 2-pixel frame.
                const bool dark = At(x, y) != GetSysColor(COLOR_BTNFACE) && x > 1 && x < kWidth - 2 && y > 1 &&
                                  y < kHeight - 2;
                const bool isMark = std::find(marks.begin(), marks.end(), std::pair{x, y}) != marks.end();
                // In the mark's columns, plus one column on each side, only mark pixels may be
                // dark; dark pixels elsewhere are counted as caption.
                if (x >= left - 1 && x <= right + 1)
                    EXPECT_TRUE(!dark || isMark) << flags << " caption over the marks at " << x << "," << y;
                else
                    caption += dark ? 1 : 0;
            }
        }
        // More than 20 dark pixels show the caption was drawn, only shortened.
        EXPECT_GT(caption, 20) << flags;
        button.DestroyWindow();
    }
}

TEST_F(BmpTextButtonDrawing, WindowPaintsThroughItsParent)
{
    // Made as a 30 x 30 window this time and painted by the normal paint cycle, not by a direct
    // DrawItem call.
    CBmpTextButton* button = Create("|(+rD-E--F+S)BMP_SUM", kButtonId, nullptr,
                                    WS_CHILD | WS_VISIBLE, RECT{10, 10, 40, 40});
    ASSERT_NE(button, nullptr);
    COLORREF colours[2] = {RGB(0xE6, 0xE6, 0xE6), RGB(0xE6, 0xE6, 0xE6)};
    button->SetColors(colours, 2);
    vx::ui::PaintAll();
    // The sum sign is navy on the face colour.
    int navy = 0;
    int face = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const COLORREF pixel = vx::ui::ClientPixel(button->GetSafeHwnd(), x, y);
            navy += pixel == RGB(0, 0, 0x80) ? 1 : 0;
            face += pixel == RGB(0xE6, 0xE6, 0xE6) ? 1 : 0;
        }
    }
    EXPECT_GT(navy, 20);
    // More than 500 of the 900 pixels are face, so the face came from slots 0 and 1.
    EXPECT_GT(face, 500);
}
}

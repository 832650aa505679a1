// Picture statics: the bitmap given with STM_SETIMAGE is drawn where the
// style says, and the control takes the bitmap's size unless told otherwise.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gfx/Gfx.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace
{
// A bitmap of one colour (0x00RRGGBB) with a black first column, so its left
// edge can be found.
HBITMAP MakeBitmap(int width, int height, std::uint32_t colour)
{
    // Pixels are 32-bit values laid out row by row, all starting as the given colour; index y *
    // width is the first pixel of row y, so for width 20 row 3 starts at index 60 and that pixel
    // becomes black.
    std::vector<std::uint32_t> bits(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour);
    for (int y = 0; y < height; ++y)
        bits[static_cast<std::size_t>(y * width)] = 0;
    return CreateBitmap(width, height, 1, 32, bits.data());
}

// Each test gets a fresh top-level window and two bitmaps of different sizes, red 20 x 10 and blue
// 30 x 12, so a second SetBitmap that changes the control's size can be seen.
class StaticImageTest : public uitest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_top = MakeTopLevel();
        m_red = MakeBitmap(20, 10, 0x00FF0000u);
        m_blue = MakeBitmap(30, 12, 0x000000FFu);
    }
    void TearDown() override
    {
        // The statics made by Make are children of m_top, so destroying it first takes them down
        // before the bitmaps they show are deleted.
        DestroyWindow(m_top);
        DeleteObject(m_red);
        DeleteObject(m_blue);
        UiTest::TearDown();
    }
    // Creates a visible child static with a 100 x 50 client area and id 100; the unique_ptr keeps
    // each CStatic in place as m_statics grows, so the returned reference stays valid.
    CStatic& Make(DWORD style)
    {
        m_statics.emplace_back(std::make_unique<CStatic>());
        EXPECT_TRUE(m_statics.back()->Create("", WS_CHILD | WS_VISIBLE | style, RECT{10, 10, 110, 60},
                                             CWnd::FromHandle(m_top), 100));
        return *m_statics.back();
    }
    // A client rectangle starts at (0, 0), so its right and bottom are the width and height.
    static SIZE ClientSize(const CWnd& window)
    {
        RECT client{};
        window.GetClientRect(&client);
        return SIZE{client.right, client.bottom};
    }
    HWND m_top = nullptr;
    HBITMAP m_red = nullptr;
    HBITMAP m_blue = nullptr;
    std::vector<std::unique_ptr<CStatic>> m_statics;
};

TEST_F(StaticImageTest, ABitmapStaticShowsItsBitmapAndTakesItsSize)
{
    CStatic& picture = Make(SS_BITMAP);
    EXPECT_EQ(picture.GetBitmap(), nullptr);
    // SetBitmap hands back the bitmap it replaces, which is null the first time.
    EXPECT_EQ(picture.SetBitmap(m_red), nullptr);
    EXPECT_EQ(picture.GetBitmap(), m_red);
    // A plain SS_BITMAP static shrinks from 100 x 50 to the 20 x 10 bitmap.
    EXPECT_EQ(ClientSize(picture).cx, 20);
    EXPECT_EQ(ClientSize(picture).cy, 10);
    vx::ui::PaintAll();
    // Column 0 is the black edge MakeBitmap drew, so the bitmap starts at the left; (19, 9) is its
    // last pixel, so all of it is drawn.
    EXPECT_EQ(vx::ui::ClientPixel(picture.GetSafeHwnd(), 0, 5), RGB(0, 0, 0));
    EXPECT_EQ(vx::ui::ClientPixel(picture.GetSafeHwnd(), 10, 5), RGB(255, 0, 0));
    EXPECT_EQ(vx::ui::ClientPixel(picture.GetSafeHwnd(), 19, 9), RGB(255, 0, 0));

    EXPECT_EQ(picture.SetBitmap(m_blue), m_red) << "the previous bitmap comes back";
    EXPECT_EQ(ClientSize(picture).cx, 30);
    vx::ui::PaintAll();
    EXPECT_EQ(vx::ui::ClientPixel(picture.GetSafeHwnd(), 25, 5), RGB(0, 0, 255));
    EXPECT_EQ(SendMessageA(picture.GetSafeHwnd(), STM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(m_blue));
}

TEST_F(StaticImageTest, CentredAndStretchedBitmapsKeepTheControlSize)
{
    CStatic& centred = Make(SS_BITMAP | SS_CENTERIMAGE);
    centred.SetBitmap(m_red);
    // With SS_CENTERIMAGE the control keeps its 100 x 50 size instead of taking the bitmap's.
    EXPECT_EQ(ClientSize(centred).cx, 100);
    EXPECT_EQ(ClientSize(centred).cy, 50);
    vx::ui::PaintAll();
    // 20 x 10 centred in 100 x 50: from (40, 20) to (60, 30).
    EXPECT_EQ(vx::ui::ClientPixel(centred.GetSafeHwnd(), 40, 25), RGB(0, 0, 0));
    EXPECT_EQ(vx::ui::ClientPixel(centred.GetSafeHwnd(), 50, 25), RGB(255, 0, 0));
    // (5, 5) lies above and left of the centred picture and (65, 25) right of its right edge at
    // 60, so neither may be red.
    EXPECT_NE(vx::ui::ClientPixel(centred.GetSafeHwnd(), 5, 5), RGB(255, 0, 0));
    EXPECT_NE(vx::ui::ClientPixel(centred.GetSafeHwnd(), 65, 25), RGB(255, 0, 0));

    // SS_REALSIZECONTROL keeps the control size and stretches the bitmap over it, so (95, 45) near
    // the far corner of 100 x 50 is red.
    CStatic& stretched = Make(SS_BITMAP | SS_REALSIZECONTROL);
    stretched.SetBitmap(m_red);
    EXPECT_EQ(ClientSize(stretched).cx, 100);
    vx::ui::PaintAll();
    EXPECT_EQ(vx::ui::ClientPixel(stretched.GetSafeHwnd(), 95, 45), RGB(255, 0, 0));
}

TEST_F(StaticImageTest, AnIconStaticDrawsItsIcon)
{
    // 16 x 16 one-bit pixels need 32 bytes; with every mask bit clear the whole icon is opaque and
    // shows the green colour bitmap.
    const std::vector<std::uint8_t> opaque(16 * 16 / 8, 0);
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, opaque.data());
    HBITMAP colour = MakeBitmap(16, 16, 0x0000FF00u);
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    ASSERT_NE(icon, nullptr);
    CStatic& picture = Make(SS_ICON);
    EXPECT_EQ(picture.SetIcon(icon), nullptr);
    EXPECT_EQ(picture.GetIcon(), icon);
    EXPECT_EQ(SendMessageA(picture.GetSafeHwnd(), STM_GETIMAGE, IMAGE_ICON, 0), reinterpret_cast<LRESULT>(icon));
    vx::ui::PaintAll();
    EXPECT_EQ(vx::ui::ClientPixel(picture.GetSafeHwnd(), 8, 8), RGB(0, 255, 0));
    // x = 30 lies past the 16-pixel-wide icon.
    EXPECT_NE(vx::ui::ClientPixel(picture.GetSafeHwnd(), 30, 8), RGB(0, 255, 0));
    // Clearing the icon returns the one shown, so the static no longer holds it when it is
    // destroyed below.
    EXPECT_EQ(picture.SetIcon(nullptr), icon);
    DestroyWindow(picture.GetSafeHwnd());
    DestroyIcon(icon);
    DeleteObject(mask);
    DeleteObject(colour);
}

TEST_F(StaticImageTest, ATextStaticKeepsItsSizeAndIgnoresOtherImageTypes)
{
    CStatic& label = Make(SS_LEFT);
    // A text static answers STM_SETIMAGE with 0 and keeps its 100-pixel width.
    EXPECT_EQ(SendMessageA(label.GetSafeHwnd(), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_red)), 0);
    EXPECT_EQ(ClientSize(label).cx, 100) << "only a bitmap static fits itself to the image";
    // 7 is not an image type the static knows; both setting and getting answer 0.
    EXPECT_EQ(SendMessageA(label.GetSafeHwnd(), STM_SETIMAGE, 7, reinterpret_cast<LPARAM>(m_red)), 0);
    EXPECT_EQ(SendMessageA(label.GetSafeHwnd(), STM_GETIMAGE, 7, 0), 0);
}
}

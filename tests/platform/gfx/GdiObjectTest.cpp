/*
 * Checks the handle-level GDI calls. Invented and deleted handles fail with null, zero, FALSE or
 * CLR_INVALID, and stock and system-colour objects survive DeleteObject. SelectObject hands back
 * the previous object, a bitmap sits in at most one DC, and SaveDC and RestoreDC form a stack.
 * Device capabilities, system metrics and system colours agree with each other. Each test builds
 * its own Canvas or DCs.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Gfx.h"
#include "tests/platform/gfx/CanvasFixture.h"

using namespace gfxtest;

TEST(GdiObjects, InventedAndDeletedHandlesFailWithoutCrashing)
{
    Canvas canvas(4, 4);
    // These handle values are never returned by a creation call, so every function must reject
    // them.
    HGDIOBJ bogus = reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(0xDEADBEEF));
    HDC bogusDc = reinterpret_cast<HDC>(static_cast<std::uintptr_t>(0xBADDC));
    EXPECT_EQ(SelectObject(canvas.Dc(), bogus), nullptr);
    EXPECT_FALSE(DeleteObject(bogus));
    EXPECT_EQ(GetObjectType(bogus), 0u);
    LOGPEN record{};
    EXPECT_EQ(GetObjectA(bogus, sizeof record, &record), 0);
    EXPECT_FALSE(Rectangle(bogusDc, 0, 0, 2, 2));
    EXPECT_EQ(GetPixel(bogusDc, 0, 0), CLR_INVALID);
    EXPECT_EQ(SetTextColor(bogusDc, 0), CLR_INVALID);
    EXPECT_FALSE(DeleteDC(bogusDc));
    EXPECT_FALSE(BitBlt(canvas.Dc(), 0, 0, 2, 2, bogusDc, 0, 0, SRCCOPY));

    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    ASSERT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen)) << "a deleted handle is gone";
    // A deleted pen cannot be selected either.
    EXPECT_EQ(SelectObject(canvas.Dc(), pen), nullptr);
}

TEST(GdiObjects, StockObjectsSurviveDeletion)
{
    HGDIOBJ white = GetStockObject(WHITE_BRUSH);
    ASSERT_NE(white, nullptr);
    // Deleting a stock object reports success, but the brush stays valid.
    EXPECT_TRUE(DeleteObject(white));
    EXPECT_EQ(GetObjectType(white), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(-1), nullptr);
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    // A system colour brush behaves the same way and still describes the current button face
    // colour.
    EXPECT_TRUE(DeleteObject(face));
    LOGBRUSH record{};
    ASSERT_EQ(GetObjectA(face, sizeof record, &record), static_cast<int>(sizeof record));
    EXPECT_EQ(record.lbColor, GetSysColor(COLOR_BTNFACE));
    for (int index : {NULL_PEN, BLACK_PEN, NULL_BRUSH, DEFAULT_GUI_FONT, SYSTEM_FONT, ANSI_VAR_FONT})
        EXPECT_NE(GetStockObject(index), nullptr) << index;
}

TEST(GdiObjects, SelectReturnsThePreviousObjectAndRecordsReadBack)
{
    Canvas canvas(4, 4);
    HPEN pen = CreatePen(PS_DOT, 1, kBlue);
    HGDIOBJ original = SelectObject(canvas.Dc(), pen);
    EXPECT_EQ(original, GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_PEN), pen);
    EXPECT_EQ(SelectObject(canvas.Dc(), original), pen);
    LOGPEN record{};
    ASSERT_EQ(GetObjectA(pen, sizeof record, &record), static_cast<int>(sizeof record));
    EXPECT_EQ(record.lopnStyle, static_cast<UINT>(PS_DOT));
    EXPECT_EQ(record.lopnColor, kBlue);
    // With size 0 and no buffer, GetObject reports how large the record is.
    EXPECT_EQ(GetObjectA(pen, 0, nullptr), static_cast<int>(sizeof(LOGPEN))) << "size query";
    DeleteObject(pen);

    BITMAP info{};
    ASSERT_EQ(GetObjectA(canvas.Bitmap(), sizeof info, &info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 4);
    EXPECT_EQ(info.bmHeight, 4);
    EXPECT_EQ(info.bmBitsPixel, 32);
    // A 32-bit row of 4 pixels takes 4 * 4 = 16 bytes.
    EXPECT_EQ(info.bmWidthBytes, 16);
}

TEST(GdiObjects, DeletingASelectedObjectKeepsTheDcDrawing)
{
    Canvas canvas(6, 6);
    HBRUSH brush = CreateSolidBrush(kGreen);
    SelectObject(canvas.Dc(), brush);
    SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
    // Deleting a selected brush succeeds, yet the DC keeps drawing with it until another brush
    // replaces it. SelectObject then returns the old handle value.
    ASSERT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(Rectangle(canvas.Dc(), 0, 0, 6, 6));
    EXPECT_EQ(canvas.At(2, 2), kGreen);
    EXPECT_EQ(SelectObject(canvas.Dc(), GetStockObject(WHITE_BRUSH)), brush);
}

TEST(GdiObjects, ABitmapIsSelectedIntoOneDcAtATime)
{
    HDC first = CreateCompatibleDC(nullptr);
    HDC second = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(first, 3, 3);
    HGDIOBJ firstDefault = SelectObject(first, bitmap);
    ASSERT_NE(firstDefault, nullptr);
    // While the bitmap is selected into the first DC, the second DC refuses it.
    EXPECT_EQ(SelectObject(second, bitmap), nullptr);
    SelectObject(first, firstDefault);
    EXPECT_NE(SelectObject(second, bitmap), nullptr) << "free again once deselected";
    DeleteDC(second);
    // Deleting the DC that held the bitmap also frees the bitmap.
    EXPECT_NE(SelectObject(first, bitmap), nullptr) << "free again once its DC is gone";
    DeleteDC(first);
    DeleteObject(bitmap);
}

TEST(GdiObjects, SaveAndRestoreBringBackStateAndClip)
{
    Canvas canvas(10, 10);
    HDC dc = canvas.Dc();
    SetTextColor(dc, kRed);
    // Save levels count from 1, so the second save returns 2.
    const int level = SaveDC(dc);
    EXPECT_EQ(level, 1);
    SetTextColor(dc, kBlue);
    IntersectClipRect(dc, 0, 0, 2, 2);
    SetViewportOrgEx(dc, 5, 5, nullptr);
    EXPECT_EQ(SaveDC(dc), 2);
    // -1 restores the most recent save and drops level 2. Restoring level 1 then drops that level
    // too, so a second restore to 1 fails.
    EXPECT_TRUE(RestoreDC(dc, -1));
    EXPECT_TRUE(RestoreDC(dc, level));
    EXPECT_FALSE(RestoreDC(dc, 1)) << "that level is gone";
    // Text colour, clip and viewport origin are back to what they were before the first save.
    EXPECT_EQ(GetTextColor(dc), kRed);
    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.right, 10);
    POINT origin{};
    GetViewportOrgEx(dc, &origin);
    EXPECT_EQ(origin.x, 0);
}

TEST(GdiObjects, DeviceCapsSystemColoursAndMetricsAgree)
{
    Canvas canvas(1, 1);
    HDC dc = canvas.Dc();
    // The display reports 96 dots per inch and 32 bits per pixel with no palette.
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES), 32);
    EXPECT_EQ(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE, 0);
    EXPECT_EQ(GetDeviceCaps(dc, SIZEPALETTE), 0);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
    // An unknown metric index yields 0.
    EXPECT_EQ(GetSystemMetrics(12345), 0);
    // The 3-D colours step from light to dark, as the edges rely on.
    auto brightness = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
    EXPECT_GT(brightness(GetSysColor(COLOR_BTNHIGHLIGHT)), brightness(GetSysColor(COLOR_3DLIGHT)));
    EXPECT_GE(brightness(GetSysColor(COLOR_3DLIGHT)), brightness(GetSysColor(COLOR_BTNFACE)));
    EXPECT_GT(brightness(GetSysColor(COLOR_BTNFACE)), brightness(GetSysColor(COLOR_BTNSHADOW)));
    EXPECT_GT(brightness(GetSysColor(COLOR_BTNSHADOW)), brightness(GetSysColor(COLOR_3DDKSHADOW)));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), kWhite);
    EXPECT_NE(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHTTEXT));

    // A new screen size shows in both the system metrics and the device caps. The size is set to
    // 1920 by 1080 afterwards so later tests see that size.
    vx::gfx::DisplaySettings::SetScreenSize(800, 600);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 600);
    vx::gfx::DisplaySettings::SetScreenSize(1920, 1080);
}

TEST(GdiObjects, PalettesAreKeptAndSelectingThemSucceeds)
{
    Canvas canvas(1, 1);
    struct
    {
        LOGPALETTE header;
        PALETTEENTRY more[1];
    } palette{{0x300, 2, {{255, 0, 0, 0}}}, {{0, 0, 255, 0}}};
    HPALETTE handle = CreatePalette(&palette.header);
    ASSERT_NE(handle, nullptr);
    EXPECT_NE(SelectPalette(canvas.Dc(), handle, FALSE), nullptr);
    // RealizePalette reports 0 entries mapped.
    EXPECT_EQ(RealizePalette(canvas.Dc()), 0u);
    // RGB(10, 0, 250) is nearest to the blue entry at index 1.
    EXPECT_EQ(GetNearestPaletteIndex(handle, RGB(10, 0, 250)), 1u);
    PALETTEENTRY entries[4] = {};
    // Asking for 4 entries returns only the 2 that the palette has.
    EXPECT_EQ(GetPaletteEntries(handle, 0, 4, entries), 2u);
    EXPECT_EQ(entries[1].peBlue, 255);
    DeleteObject(handle);
}

/*
 * Loads bitmaps and icons from a test resource table that is registered as its own module and
 * appended to the search chain once per suite. The images are drawn into a Canvas and sample
 * pixels are checked. The tests cover lookup by id and by name in any case, colour mapping and
 * scaling in LoadImage, loading from a file given as a Windows path, drawing icons with alpha, and
 * the sharing of system icons. The module stays registered for the whole suite.
 */
#include <gtest/gtest.h>

#include "platform/core/ModuleRegistry.h"
#include "platform/core/Resources.h"
#include "platform/gfx/Gfx.h"
#include "platform/sys/HostPath.h"
#include "tests/platform/gfx/CanvasFixture.h"
#include "tests/support/TestHome.h"

using namespace gfxtest;

const VxResourceTable& GfxTestResources();

namespace
{
constexpr COLORREF kMagenta = RGB(255, 0, 255);

class BitmapResources : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The function's own address lies in this test program, so the module is tied to this
        // program's file.
        s_module = vx::ModuleRegistry::Register("GfxTestImages", &GfxTestResources(),
                                                reinterpret_cast<const void*>(&SetUpTestSuite));
        vx::ModuleRegistry::AppendToChain(s_module);
    }

    // Draws a bitmap 1:1 into a canvas.
    static void Show(HBITMAP bitmap, Canvas& canvas)
    {
        HDC source = CreateCompatibleDC(canvas.Dc());
        HGDIOBJ old = SelectObject(source, bitmap);
        // Copies a fixed 16 by 16 square from the top-left of the bitmap to the top-left of the
        // canvas.
        BitBlt(canvas.Dc(), 0, 0, 16, 16, source, 0, 0, SRCCOPY);
        // The original bitmap is put back before the DC is deleted, so the caller can still select
        // or delete this bitmap.
        SelectObject(source, old);
        DeleteDC(source);
    }

    static inline HINSTANCE s_module = nullptr;
};
}

TEST_F(BitmapResources, LoadsByIdAndByNameThroughTheChain)
{
    // The same bitmap is requested by numeric id and by name, with the name in two cases because
    // name lookup ignores case.
    const LPCSTR names[] = {MAKEINTRESOURCE(30001), "IDB_TEST_NAMED", "idb_test_named"};
    for (LPCSTR name : names) {
        HBITMAP bitmap = LoadBitmapA(s_module, name);
        ASSERT_NE(bitmap, nullptr);
        BITMAP info{};
        GetObjectA(bitmap, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, 16);
        EXPECT_EQ(info.bmHeight, 12);
        Canvas canvas(16, 16);
        Show(bitmap, canvas);
        EXPECT_EQ(canvas.At(3, 3), kRed);
        EXPECT_EQ(canvas.At(12, 3), kBlue);
        EXPECT_EQ(canvas.At(0, 0), kMagenta) << "a transparent pixel becomes the key colour";
        DeleteObject(bitmap);
    }
    CBitmap framework;
    // The framework LoadBitmap takes only an id and searches the whole chain rather than one
    // module.
    EXPECT_TRUE(framework.LoadBitmap(30001)) << "found along the chain";
    // GetBitmap with a null pointer returns the size of the record instead of failing.
    EXPECT_EQ(framework.GetBitmap(nullptr), static_cast<int>(sizeof(BITMAP)));
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(39999));
    EXPECT_EQ(LoadBitmapA(s_module, MAKEINTRESOURCE(39999)), nullptr);
    EXPECT_EQ(LoadBitmapA(s_module, nullptr), nullptr);
}

TEST_F(BitmapResources, LoadImageMapsGreysAndScales)
{
    HBITMAP mapped = reinterpret_cast<HBITMAP>(
        LoadImageA(s_module, MAKEINTRESOURCE(30001), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    ASSERT_NE(mapped, nullptr);
    Canvas canvas(16, 16);
    Show(mapped, canvas);
    EXPECT_EQ(canvas.At(15, 11), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(canvas.At(14, 11), GetSysColor(COLOR_BTNFACE));
    DeleteObject(mapped);

    HBITMAP scaled = reinterpret_cast<HBITMAP>(LoadImageA(s_module, "IDB_TEST_NAMED", IMAGE_BITMAP, 8, 6, 0));
    ASSERT_NE(scaled, nullptr);
    BITMAP info{};
    GetObjectA(scaled, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 8);
    EXPECT_EQ(info.bmHeight, 6);
    DeleteObject(scaled);

    // From a file, by its Windows path.
    const std::string directory = vxtest::MakeTempDir("images");
    vx::gfx::Surface picture(2, 2, 0xFF00FF00u);
    ASSERT_TRUE(picture.SavePng(directory + "/bild.png"));
    // The file is written under a lower-case name and requested by an upper-case Windows path, so
    // the lookup must ignore case.
    const CString windowsPath = vx::FromHostPath(directory + "/BILD.PNG");
    HBITMAP file = reinterpret_cast<HBITMAP>(LoadImageA(nullptr, windowsPath, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(file, nullptr) << "found without regard to case";
    DeleteObject(file);
    // A path that does not exist yields null.
    EXPECT_EQ(LoadImageA(nullptr, "C:\\gibt\\es\\nicht.png", IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

TEST_F(BitmapResources, IconsKeepTheirAlphaWhenDrawn)
{
    HICON icon = LoadIconA(s_module, MAKEINTRESOURCE(30002));
    ASSERT_NE(icon, nullptr);
    // The canvas is blue so that transparent parts of the icon show as blue.
    Canvas canvas(32, 32, kBlue);
    ASSERT_TRUE(DrawIconEx(canvas.Dc(), 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(canvas.At(8, 8), kGreen);
    EXPECT_EQ(canvas.At(1, 1), kBlue) << "transparent icon pixels show the background";
    const SIZE size = GetIconSize(icon);
    EXPECT_EQ(size.cx, 16);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    // GetIconInfo hands back two new bitmaps that the caller must delete.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    HICON system = LoadIconA(nullptr, IDI_EXCLAMATION);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(LoadIconA(nullptr, IDI_EXCLAMATION), system) << "system icons are shared";
    canvas.Fill(kBlue);
    ASSERT_TRUE(DrawIcon(canvas.Dc(), 0, 0, system));
    EXPECT_LT(canvas.Count(kBlue), 32 * 32);
    // DestroyIcon on a shared icon reports success but leaves the icon usable.
    EXPECT_TRUE(DestroyIcon(system));
    EXPECT_EQ(GetIconSize(system).cx, 32) << "a shared icon outlives DestroyIcon";
    // The wide-character variant takes the same integer id.
    EXPECT_EQ(LoadIconW(s_module, reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(30002))) != nullptr, true);
    // An invented handle value is refused.
    EXPECT_FALSE(DrawIcon(canvas.Dc(), 0, 0, reinterpret_cast<HICON>(static_cast<std::uintptr_t>(77))));
}

// vxdemo headless: it must exit 0 and leave pictures that show a drawn dialog,
// not an empty or single-coloured surface.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/gfx/Surface.h"
#include "platform/gfx/SysColors.h"
#include "tests/platform/backend/XvfbServer.h"
#include "tests/support/TestHome.h"

namespace
{
namespace fs = std::filesystem;

// Runs the demo through the shell, with the variable assignments prefixed to the command and all
// output discarded. Returns the exit code, or -1 when the process did not exit normally, as when a
// signal ends it.
int RunDemo(const std::string& arguments, const std::string& environment = "VX_BACKEND=headless")
{
    const std::string command = environment + " '" + VX_DEMO_PROGRAM + "' " + arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Colour statistics of one picture, filled by ProbePicture.
struct Probe
{
    std::size_t distinctColours = 0;
    std::size_t darkPixels = 0;
    std::size_t pixels = 0;
};

// Masks off alpha and counts a pixel as dark when all three channels are below 80. For example,
// 0x303030 counts as dark, while 0x505050 (80 each) does not.
Probe ProbePicture(const vx::gfx::Surface& picture)
{
    Probe probe;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const std::uint32_t argb = picture.Pixel(x, y) & 0x00FFFFFFu;
            colours.insert(argb);
            const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
            if (r < 80 && g < 80 && b < 80)
                ++probe.darkPixels;
            ++probe.pixels;
        }
    }
    probe.distinctColours = colours.size();
    return probe;
}

// Each test gets a fresh directory from MakeTempDir("shots") for the demo's pictures.
class DemoScreenshotTest : public ::testing::Test
{
protected:
    fs::path m_dir = vxtest::MakeTempDir("shots");
};

// Checks each of the seven pictures the screenshot run is expected to write. SCOPED_TRACE names
// the file in any failure.
void ExpectDrawnScreens(const fs::path& dir)
{
    for (const char* name : {"galerie.png", "galerie-liste.png", "galerie-menue.png", "galerie-tipp.png",
                             "eingabefelder.png", "kalender.png", "meldung.png"}) {
        SCOPED_TRACE(name);
        vx::gfx::Surface picture;
        ASSERT_TRUE(picture.LoadPng((dir / name).string()));
        EXPECT_GE(picture.Width(), 200);
        EXPECT_GE(picture.Height(), 100);
        const Probe probe = ProbePicture(picture);
        // Face, window white, edge shades and text at least.
        EXPECT_GE(probe.distinctColours, 5u);
        // Text pixels: some, yet far from a black picture.
        EXPECT_GT(probe.darkPixels, 200u);
        // The dark pixels must stay under a quarter of the picture. A 200x100 picture, for
        // instance, allows at most 4999.
        EXPECT_LT(probe.darkPixels, probe.pixels / 4);
    }
}

TEST_F(DemoScreenshotTest, HeadlessRunWritesDrawnScreens)
{
    ASSERT_EQ(RunDemo("--screenshot '" + m_dir.string() + "'"), 0);
    ExpectDrawnScreens(m_dir);
}

TEST_F(DemoScreenshotTest, SdlRunUnderXvfbWritesWhatTheScreenShows)
{
    backendtest::XvfbServer server;
    if (server.Display().empty())
        GTEST_SKIP() << "Xvfb is not available";
    // Runs the same screenshot pass under the SDL backend. DISPLAY is set only in the child's
    // command line, not in this process.
    ASSERT_EQ(RunDemo("--screenshot '" + m_dir.string() + "'", "VX_BACKEND=sdl DISPLAY=" + server.Display()), 0);
    ExpectDrawnScreens(m_dir);
}

TEST_F(DemoScreenshotTest, GalleryShowsFaceAndFieldColours)
{
    ASSERT_EQ(RunDemo("--screenshot '" + m_dir.string() + "'"), 0);
    vx::gfx::Surface picture;
    ASSERT_TRUE(picture.LoadPng((m_dir / "galerie.png").string()));
    // Each flag turns true once any pixel matches its exact RGB value and then stays true.
    bool white = false, face = false;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const std::uint32_t argb = picture.Pixel(x, y) & 0x00FFFFFFu;
            white = white || argb == 0xFFFFFFu;
            face = face || argb == 0xD4D0C8u;
        }
    }
    EXPECT_TRUE(white) << "edit and list fields";
    EXPECT_TRUE(face) << "dialog face";
}

// Counts the pixels whose RGB part equals the COLORREF, ignoring alpha. Unlike Argb, the value is
// built without the 0xFF alpha byte.
std::size_t CountColour(const vx::gfx::Surface& picture, COLORREF colour)
{
    const std::uint32_t rgb = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    std::size_t count = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            count += (picture.Pixel(x, y) & 0x00FFFFFFu) == rgb ? 1 : 0;
    return count;
}

TEST_F(DemoScreenshotTest, PicturesShowWhatOpensOverTheGallery)
{
    ASSERT_EQ(RunDemo("--screenshot '" + m_dir.string() + "'"), 0);
    vx::gfx::Surface plain, list, menu, tip;
    ASSERT_TRUE(plain.LoadPng((m_dir / "galerie.png").string()));
    ASSERT_TRUE(list.LoadPng((m_dir / "galerie-liste.png").string()));
    ASSERT_TRUE(menu.LoadPng((m_dir / "galerie-menue.png").string()));
    ASSERT_TRUE(tip.LoadPng((m_dir / "galerie-tipp.png").string()));
    // The open list marks the chosen country in the highlight colour.
    EXPECT_GT(CountColour(list, GetSysColor(COLOR_HIGHLIGHT)), CountColour(plain, GetSysColor(COLOR_HIGHLIGHT)) + 500);
    // The menu covers part of the dialog: many pixels differ from the plain picture.
    ASSERT_EQ(menu.Width(), plain.Width());
    // The pixel-by-pixel comparison below needs both pictures to have the same size.
    ASSERT_EQ(menu.Height(), plain.Height());
    std::size_t changed = 0;
    for (int y = 0; y < plain.Height(); ++y)
        for (int x = 0; x < plain.Width(); ++x)
            changed += (menu.Pixel(x, y) & 0xFFFFFFu) != (plain.Pixel(x, y) & 0xFFFFFFu) ? 1 : 0;
    // More than 3000 changed pixels show that the menu covers a real area, not just a few edge
    // pixels.
    EXPECT_GT(changed, 3000u);
    // The tip is a pale info box.
    EXPECT_GT(CountColour(tip, GetSysColor(COLOR_INFOBK)), 300u);
    // The plain gallery has no info-colour pixels at all, so every such pixel in the tip picture
    // comes from the tip.
    EXPECT_EQ(CountColour(plain, GetSysColor(COLOR_INFOBK)), 0u);
}

TEST_F(DemoScreenshotTest, BadArgumentsAndUnusableDirectoryFail)
{
    // An unknown option makes the demo exit with code 2.
    EXPECT_EQ(RunDemo("--unbekannt"), 2);
    fs::create_directories(m_dir);
    const fs::path blocker = m_dir / "datei";
    // Writes a regular file, so no directory can be created beneath it. The run must fail and
    // leave nothing there.
    std::ofstream(blocker) << "x";
    EXPECT_NE(RunDemo("--screenshot '" + (blocker / "unter").string() + "'"), 0);
    EXPECT_FALSE(fs::exists(blocker / "unter"));
}
}

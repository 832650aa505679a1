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
#include "tests/platform/backend/XvfbServer.h"
#include "tests/support/TestHome.h"

namespace
{
namespace fs = std::filesystem;

int RunDemo(const std::string& arguments, const std::string& environment = "VX_BACKEND=headless")
{
    const std::string command = environment + " '" + VX_DEMO_PROGRAM + "' " + arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Probe
{
    std::size_t distinctColours = 0;
    std::size_t darkPixels = 0;
    std::size_t pixels = 0;
};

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

class DemoScreenshotTest : public ::testing::Test
{
protected:
    fs::path m_dir = vxtest::MakeTempDir("shots");
};

void ExpectDrawnScreens(const fs::path& dir)
{
    for (const char* name : {"galerie.png", "eingabefelder.png", "meldung.png"}) {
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
    ASSERT_EQ(RunDemo("--screenshot '" + m_dir.string() + "'", "VX_BACKEND=sdl DISPLAY=" + server.Display()), 0);
    ExpectDrawnScreens(m_dir);
}

TEST_F(DemoScreenshotTest, GalleryShowsFaceAndFieldColours)
{
    ASSERT_EQ(RunDemo("--screenshot '" + m_dir.string() + "'"), 0);
    vx::gfx::Surface picture;
    ASSERT_TRUE(picture.LoadPng((m_dir / "galerie.png").string()));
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

TEST_F(DemoScreenshotTest, BadArgumentsAndUnusableDirectoryFail)
{
    EXPECT_EQ(RunDemo("--unbekannt"), 2);
    fs::create_directories(m_dir);
    const fs::path blocker = m_dir / "datei";
    std::ofstream(blocker) << "x";
    EXPECT_NE(RunDemo("--screenshot '" + (blocker / "unter").string() + "'"), 0);
    EXPECT_FALSE(fs::exists(blocker / "unter"));
}
}

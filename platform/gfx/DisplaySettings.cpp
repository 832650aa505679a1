/*
 * Keeps the host display settings in one function-local static record, so every accessor reads and
 * writes the same values. The screen size starts at 1920 x 1080. The themes flag stays undecided
 * until ThemesActive first runs or SetThemesActive sets it.
 */
#include "platform/gfx/DisplaySettings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vx::gfx
{
namespace
{
struct Settings
{
    int screenWidth = 1920;
    int screenHeight = 1080;
    int themes = -1;    // -1 not decided yet
};

Settings& TheSettings() noexcept
{
    static Settings settings;
    return settings;
}
}

int DisplaySettings::ScreenWidth() noexcept
{
    return TheSettings().screenWidth;
}

int DisplaySettings::ScreenHeight() noexcept
{
    return TheSettings().screenHeight;
}

void DisplaySettings::SetScreenSize(int width, int height) noexcept
{
    // Each side is kept within 1..32767, so a width of 0 becomes 1 and 40000 becomes 32767.
    TheSettings().screenWidth = std::clamp(width, 1, 32767);
    TheSettings().screenHeight = std::clamp(height, 1, 32767);
}

bool DisplaySettings::ThemesActive() noexcept
{
    Settings& settings = TheSettings();
    // The environment is read only on the first call; a later change to VX_THEMES has no effect. A
    // prior SetThemesActive skips the read entirely.
    if (settings.themes < 0) {
        const char* value = std::getenv("VX_THEMES");
        settings.themes = value && std::strcmp(value, "1") == 0 ? 1 : 0;
    }
    return settings.themes == 1;
}

void DisplaySettings::SetThemesActive(bool active) noexcept
{
    TheSettings().themes = active ? 1 : 0;
}
}

#pragma once

#include "platform/core/VxHostExport.h"

// Host settings of the display that drawing and metrics depend on. The screen
// back end (or a test) sets them; headless defaults apply otherwise.
namespace vx::gfx
{
class VXHOST_API DisplaySettings
{
public:
    // Logical pixels per inch; fonts and point sizes are measured against it.
    static constexpr int kDpi = 96;

    // The virtual screen: 1920 x 1080 unless set.
    static int ScreenWidth() noexcept;
    static int ScreenHeight() noexcept;
    static void SetScreenSize(int width, int height) noexcept;

    // Whether visual styles are active. Off unless set, or unless the
    // environment variable VX_THEMES is "1" when first asked.
    static bool ThemesActive() noexcept;
    static void SetThemesActive(bool active) noexcept;
};
}

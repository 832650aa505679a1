/*
 * Chooses the display back end from the environment and writes PNG pictures of windows or screen
 * areas. Both capture functions first call PaintAll, so that pending paints are in the window
 * surfaces. CaptureScreen then lays the visible top-level windows on a desktop-coloured picture,
 * the lowest first.
 */
#include "platform/backend/Backend.h"

#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <vector>

#include "platform/gfx/Surface.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/WindowApi.h"

namespace vx::backend
{
namespace
{
// A variable that is set but empty counts as no display.
bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}
}

Kind Choose(bool preferDisplay)
{
    // An exact "sdl" or "headless" wins over what the program prefers. Any other value falls
    // through to the automatic choice, which UnknownChoice lets the caller report.
    const char* choice = std::getenv("VX_BACKEND");
    if (choice != nullptr && std::strcmp(choice, "sdl") == 0)
        return Kind::Sdl;
    if (choice != nullptr && std::strcmp(choice, "headless") == 0)
        return Kind::Headless;
    return preferDisplay && HasDisplay() ? Kind::Sdl : Kind::Headless;
}

// Returns "" when the variable is unset, empty or names a known back end, and otherwise the
// variable's own text.
const char* UnknownChoice()
{
    const char* choice = std::getenv("VX_BACKEND");
    if (choice == nullptr || choice[0] == '\0' || std::strcmp(choice, "sdl") == 0 ||
        std::strcmp(choice, "headless") == 0)
        return "";
    return choice;
}

bool CaptureWindow(HWND hWnd, const char* pngPathUtf8)
{
    if (hWnd == nullptr || pngPathUtf8 == nullptr)
        return false;
    // Without this, paints still due would be missing from the saved picture.
    vx::ui::PaintAll();
    return vx::ui::SaveWindowPng(hWnd, pngPathUtf8);
}

bool CaptureScreen(const RECT& area, const char* pngPathUtf8)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // Empty or inverted areas, and sides over 16384 pixels, are refused before any picture is
    // allocated.
    if (pngPathUtf8 == nullptr || width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return false;
    vx::ui::PaintAll();
    const COLORREF desktop = GetSysColor(COLOR_DESKTOP);
    // Pixels are packed as 0xAARRGGBB with full alpha, so a desktop colour of RGB(0, 128, 255)
    // fills the picture with 0xFF0080FF.
    vx::gfx::Surface screen(width, height,
                            0xFF000000u | (GetRValue(desktop) << 16) | (GetGValue(desktop) << 8) | GetBValue(desktop));
    // Top-level windows come top first; the picture is painted bottom up.
    const std::vector<HWND> windows = vx::ui::TopLevelWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (!IsWindowVisible(*it))
            continue;
        const std::shared_ptr<vx::gfx::Surface> surface = vx::ui::WindowSurface(*it);
        if (!surface || surface->IsEmpty())
            continue;
        RECT onScreen{};
        GetWindowRect(*it, &onScreen);
        const RECT place = vx::ui::WindowRectOnSurface(*it);
        // Only the overlap of the window's screen rectangle with the area is copied. A window at
        // 50..250 on x, with an area from 100 to 200, copies x from 100 to 199.
        const int left = std::max(onScreen.left, area.left);
        const int right = std::min(onScreen.right, area.right);
        for (int y = std::max(onScreen.top, area.top); y < std::min(onScreen.bottom, area.bottom); ++y) {
            // WindowRectOnSurface tells where the window lies in its surface, so screen offsets
            // within the window are shifted by its top left there.
            const int sourceY = place.top + (y - onScreen.top);
            if (sourceY < 0 || sourceY >= surface->Height())
                continue;
            const std::uint32_t* from = surface->Row(sourceY);
            std::uint32_t* to = screen.Row(y - area.top);
            for (int x = left; x < right; ++x) {
                const int sourceX = place.left + (x - onScreen.left);
                if (sourceX >= 0 && sourceX < surface->Width())
                    to[x - area.left] = from[sourceX] | 0xFF000000u;
            }
        }
    }
    return screen.SavePng(pngPathUtf8);
}
}

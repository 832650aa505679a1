#include "platform/backend/Backend.h"

#include <cstdlib>
#include <cstring>

#include "platform/ui/PaintApi.h"

namespace vx::backend
{
namespace
{
bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}
}

Kind Choose(bool preferDisplay)
{
    const char* choice = std::getenv("VX_BACKEND");
    if (choice != nullptr && std::strcmp(choice, "sdl") == 0)
        return Kind::Sdl;
    if (choice != nullptr && std::strcmp(choice, "headless") == 0)
        return Kind::Headless;
    return preferDisplay && HasDisplay() ? Kind::Sdl : Kind::Headless;
}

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
    vx::ui::PaintAll();
    return vx::ui::SaveWindowPng(hWnd, pngPathUtf8);
}
}

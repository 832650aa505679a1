#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

struct SDL_Window;

// The SDL2 display: each top-level window shown here gets a real window that
// presents the window's surface after painting. SDL mouse, keyboard and text
// input enter the system where the input simulation enters it, so controls
// behave the same on screen and in tests.
namespace vx::backend
{
class SdlDisplay
{
public:
    SdlDisplay() = default;
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    // False (with the reason) when no display can be opened.
    bool Open(std::string* error = nullptr);
    bool IsOpen() const { return m_open; }

    // Gives a top-level window its screen window.
    bool Show(HWND topLevel);
    // Paints what is due and presents every window whose pixels changed.
    void Present();
    // Handles SDL events and window messages until every shown window is
    // closed or hidden.
    void Run();
    // Handles what is pending now (SDL events, then the messages they
    // caused) and presents; false when the program is asked to quit.
    bool Step();
    // Whether any shown window is still open.
    bool HasWindows() const { return !m_windows.empty(); }
    // Writes what the screen window of `topLevel` shows as PNG.
    bool CaptureShown(HWND topLevel, const char* pngPathUtf8);

private:
    struct Entry
    {
        HWND hWnd = nullptr;
        SDL_Window* window = nullptr;
        std::uint64_t presented = ~std::uint64_t{0};
    };
    Entry* FindBySdlId(std::uint32_t id);
    void Forget(Entry& entry);
    // One SDL event; false when the program is asked to quit.
    bool Dispatch(const void* sdlEvent);

    std::vector<Entry> m_windows;
    bool m_open = false;
};
}

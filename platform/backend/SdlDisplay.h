#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/MessageApi.h"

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
        bool popup = false;   // a list, menu or tip that belongs to a shown window
    };
    Entry* FindBySdlId(std::uint32_t id);
    Entry* FindByHwnd(HWND hWnd);
    void Forget(Entry& entry);
    // One SDL event; false when the program is asked to quit.
    bool Dispatch(const void* sdlEvent);
    // Gives popups (open combo lists, menus, tool tips) of shown windows a
    // borderless screen window of their own, and drops the ones gone.
    void AdoptPopups();
    // Keeps each screen window where and as large as its window is.
    void FollowGeometry(Entry& entry);
    // The clipboard both ways: what the program copied goes to the desktop,
    // what the desktop holds comes in before a paste.
    void ClipboardOut();
    void ClipboardIn();

    // How a message loop (a modal dialog, a tracked menu) waits while this
    // display is open: it takes real input and presents meanwhile.
    bool WaitForInput(long long timeoutMs);

    std::vector<Entry> m_windows;
    bool m_open = false;
    vx::ui::WaitHandler m_previousWait;
    DWORD m_clipboardSeen = 0;        // the host clipboard's change count last synchronised
    std::string m_desktopClipboard;   // the desktop text last taken in or handed out (UTF-8)
};
}

/*
 * Mirrors the program's top-level windows into SDL windows and turns SDL input into simulated
 * input for them. Open starts SDL video and text input, sets the screen size from the desktop and
 * installs WaitForInput as the wait handler, so that the program's own waiting keeps windows drawn
 * and input flowing. Run and Step do the same for a caller that does not wait itself. Show creates
 * an SDL window for one top-level window, and AdoptPopups adds borderless ones for the visible
 * popups owned by a shown window. Present paints, copies each surface whose change count moved,
 * and drops entries whose window is gone or hidden.
 */
#include "platform/backend/SdlDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/core/Cp1252.h"
#include "platform/gfx/Surface.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/InputSimulation.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/WindowApi.h"

namespace vx::backend
{
namespace
{
namespace sim = vx::ui::sim;

// Either left or right keys set the flag, so left Ctrl with right Shift gives Control | Shift.
UINT Modifiers(Uint16 mod)
{
    UINT result = sim::NoModifier;
    if (mod & KMOD_SHIFT)
        result |= sim::Shift;
    if (mod & KMOD_CTRL)
        result |= sim::Control;
    if (mod & KMOD_ALT)
        result |= sim::Alt;
    return result;
}

// Keys that bring no text of their own; characters arrive as text input.
UINT VirtualKey(SDL_Keycode key, Uint16 mod)
{
    switch (key) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_TAB: return VK_TAB;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    default: break;
    }
    // F1 to F12 map by their distance from F1, so SDLK_F5 gives VK_F1 + 4, which is VK_F5.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<UINT>(VK_F1 + (key - SDLK_F1));
    // Shortcuts (Ctrl+C, Alt+letter) come as keys: they type nothing.
    if (mod & (KMOD_CTRL | KMOD_ALT)) {
        // Letters become the uppercase virtual key codes, so Ctrl+c gives 'C' and Alt+7 gives '7'.
        if (key >= SDLK_a && key <= SDLK_z)
            return static_cast<UINT>('A' + (key - SDLK_a));
        if (key >= SDLK_0 && key <= SDLK_9)
            return static_cast<UINT>('0' + (key - SDLK_0));
    }
    // Zero means no key press is sent; Dispatch skips it, and the character comes through
    // SDL_TEXTINPUT.
    return 0;
}

// Any button other than right or middle, the extra side buttons included, counts as the left
// button.
sim::Button MouseButton(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_RIGHT: return sim::Button::Right;
    case SDL_BUTTON_MIDDLE: return sim::Button::Middle;
    default: return sim::Button::Left;
    }
}

// Text between the desktop (UTF-8, "\n" lines) and the program (code page
// 1252, "\r\n" lines). Characters without a 1252 form become "?".
std::string DesktopText(const std::string& program)
{
    std::string lines;
    for (std::size_t i = 0; i < program.size(); ++i) {
        // Only the CR of a CR LF pair is dropped, so a lone CR stays: "a\r\nb\r" becomes "a\nb\r"
        // before the UTF-8 conversion.
        if (program[i] == '\r' && i + 1 < program.size() && program[i + 1] == '\n')
            continue;
        lines += program[i];
    }
    return vx::cp1252::ToUtf8(lines);
}

std::string ProgramText(const char* desktop)
{
    const std::string text = vx::cp1252::FromUtf8(desktop, '?');
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The check looks at the converted text, so existing CR LF pairs are kept and only bare
        // LFs gain a CR: "a\nb\r\nc" becomes "a\r\nb\r\nc".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            lines += '\r';
        lines += text[i];
    }
    return lines;
}

// The top of a window's chain of owners.
HWND RootOwner(HWND hWnd)
{
    // A window without an owner is its own root. Each step moves to the root of the owner, and the
    // limit of 32 steps ends the walk if owners form a loop.
    HWND root = hWnd;
    for (int depth = 0; depth < 32; ++depth) {
        HWND owner = GetWindow(root, GW_OWNER);
        if (owner == nullptr)
            break;
        root = GetAncestor(owner, GA_ROOT);
    }
    return root;
}

// A point of the screen window (the whole window) in client coordinates.
POINT ClientPoint(HWND hWnd, int x, int y)
{
    RECT window{};
    GetWindowRect(hWnd, &window);
    // SDL reports points from the top left of the whole window. Adding the window rectangle's
    // origin gives a screen point, which is then made relative to the client area. With the window
    // at (100, 50), SDL's (10, 30) becomes screen (110, 80).
    POINT point{window.left + x, window.top + y};
    ScreenToClient(hWnd, &point);
    return point;
}
}

SdlDisplay::~SdlDisplay()
{
    // Every SDL window is destroyed. The wait handler, text input and video subsystem are undone
    // only when Open had succeeded.
    for (Entry& entry : m_windows)
        Forget(entry);
    m_windows.clear();
    if (m_open) {
        vx::ui::SetWaitHandler(m_previousWait);
        SDL_StopTextInput();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlDisplay::Open(std::string* error)
{
    // A second Open does nothing and succeeds; error is filled only on failure, and only when a
    // pointer is given.
    if (m_open)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error != nullptr)
            *error = SDL_GetError();
        return false;
    }
    SDL_StartTextInput();
    // Our screen is the desktop: popups are kept on it and placed on it.
    SDL_DisplayMode mode{};
    // Only a positive mode size is applied; otherwise the screen size stays as it was.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0)
        vx::ui::SetScreenSize(mode.w, mode.h);
    // Recording the current sequence means ClipboardOut only sends clipboard changes made after
    // Open.
    m_clipboardSeen = GetClipboardSequenceNumber();
    // The previous handler is kept so that the destructor can put it back.
    m_previousWait = vx::ui::SetWaitHandler([this](long long timeoutMs) { return WaitForInput(timeoutMs); });
    m_open = true;
    return true;
}

bool SdlDisplay::WaitForInput(long long timeoutMs)
{
    // Input is only queued here; the waiting loop takes it in its own order.
    sim::DeferInput defer;
    ClipboardOut();
    Present();
    // A negative timeout, or any above 50 ms, waits 50 ms, so painting and the clipboard are
    // checked at least that often: 200 gives 50, and 10 gives 10.
    const int wait = static_cast<int>(timeoutMs < 0 ? 50 : std::min<long long>(timeoutMs, 50));
    SDL_Event event;
    // Zero means that no event arrived in time, and the call returns having dispatched nothing.
    if (SDL_WaitEventTimeout(&event, wait) == 0)
        return true;
    bool quit = !Dispatch(&event);
    // After the first event, everything already queued is dispatched until an SDL_QUIT. That quit
    // then reaches the program as a WM_QUIT.
    while (!quit && SDL_PollEvent(&event) != 0)
        quit = !Dispatch(&event);
    if (quit)
        PostQuitMessage(0);
    return true;
}

bool SdlDisplay::Show(HWND topLevel)
{
    // Needs a successful Open and a live window.
    if (!m_open || topLevel == nullptr || !IsWindow(topLevel))
        return false;
    RECT rect{};
    GetWindowRect(topLevel, &rect);
    // Sizes are clamped to at least 1, since SDL does not take an empty window.
    const int width = std::max<int>(rect.right - rect.left, 1);
    const int height = std::max<int>(rect.bottom - rect.top, 1);
    char title[256] = {};
    GetWindowTextA(topLevel, title, sizeof title);
    const std::string utf8 = vx::cp1252::ToUtf8(title);
    // Only windows with WS_THICKFRAME get a frame the user can resize.
    const bool sizable = (GetWindowLongA(topLevel, GWL_STYLE) & WS_THICKFRAME) != 0;
    SDL_Window* window = SDL_CreateWindow(utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, static_cast<Uint32>(SDL_WINDOW_SHOWN) | (sizable ? static_cast<Uint32>(SDL_WINDOW_RESIZABLE) : 0u));
    if (window == nullptr)
        return false;
    // The window stands where the desktop put it, so that its popups open
    // at the right places.
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SetWindowPos(topLevel, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_windows.push_back(Entry{topLevel, window});
    // Drawing right away shows the content before the next wait or Step.
    Present();
    return true;
}

SdlDisplay::Entry* SdlDisplay::FindByHwnd(HWND hWnd)
{
    // Entries whose SDL window was destroyed but not yet erased are not matched.
    for (Entry& entry : m_windows) {
        if (entry.hWnd == hWnd && entry.window != nullptr)
            return &entry;
    }
    return nullptr;
}

void SdlDisplay::AdoptPopups()
{
    for (HWND hWnd : vx::ui::TopLevelWindows()) {
        const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
        // A window is adopted when it is visible, has WS_POPUP and lacks the full WS_CAPTION bits,
        // since a titled popup is a dialog for Show. Windows already tracked are skipped.
        if (!IsWindowVisible(hWnd) || !(style & WS_POPUP) || (style & WS_CAPTION) == WS_CAPTION ||
            FindByHwnd(hWnd) != nullptr)
            continue;
        HWND root = RootOwner(hWnd);
        const Entry* owner = root != hWnd ? FindByHwnd(root) : nullptr;
        // The root owner must be a shown window that is not itself a popup; popups with no owner,
        // or of untracked windows, stay unseen.
        if (owner == nullptr || owner->popup)
            continue;
        RECT rect{};
        GetWindowRect(hWnd, &rect);
        // Program screen coordinates are used as desktop coordinates, as Open made the program's
        // screen the size of the desktop.
        SDL_Window* window = SDL_CreateWindow("", rect.left, rect.top, std::max<int>(rect.right - rect.left, 1),
                                              std::max<int>(rect.bottom - rect.top, 1),
                                              SDL_WINDOW_SHOWN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_POPUP_MENU |
                                                  SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP);
        if (window == nullptr)
            continue;
        Entry entry{hWnd, window};
        entry.popup = true;
        m_windows.push_back(entry);
    }
}

void SdlDisplay::FollowGeometry(Entry& entry)
{
    RECT rect{};
    GetWindowRect(entry.hWnd, &rect);
    const int width = std::max<int>(rect.right - rect.left, 1);
    const int height = std::max<int>(rect.bottom - rect.top, 1);
    int shownWidth = 0;
    int shownHeight = 0;
    SDL_GetWindowSize(entry.window, &shownWidth, &shownHeight);
    // The SDL window follows the program's size. When it changes, the drawn state is cleared so
    // that the next Present copies the surface again, even with an unchanged change count.
    if (shownWidth != width || shownHeight != height) {
        SDL_SetWindowSize(entry.window, width, height);
        entry.presented = ~std::uint64_t{0};
    }
    // Only popups are moved from here; a main window's position comes from the user through
    // SDL_WINDOWEVENT_MOVED.
    if (entry.popup) {
        int x = 0;
        int y = 0;
        SDL_GetWindowPosition(entry.window, &x, &y);
        if (x != rect.left || y != rect.top)
            SDL_SetWindowPosition(entry.window, rect.left, rect.top);
    }
}

void SdlDisplay::ClipboardOut()
{
    const DWORD sequence = GetClipboardSequenceNumber();
    // Nothing happens until the program's clipboard changes.
    if (sequence == m_clipboardSeen)
        return;
    m_clipboardSeen = sequence;
    std::string text;
    if (!vx::ui::ClipboardText(text))
        return;
    // The converted text is remembered, so ClipboardIn does not bring the same text back as a new
    // copy.
    m_desktopClipboard = DesktopText(text);
    SDL_SetClipboardText(m_desktopClipboard.c_str());
}

void SdlDisplay::ClipboardIn()
{
    // Runs ClipboardOut first, so the program's latest copy reaches the desktop before the desktop
    // text is compared with it.
    ClipboardOut();   // what the program copied last is not lost to an old desktop text
    if (!SDL_HasClipboardText())
        return;
    char* desktop = SDL_GetClipboardText();
    if (desktop == nullptr)
        return;
    const std::string text = desktop;
    SDL_free(desktop);
    // Empty text, or text the program itself sent last, is ignored.
    if (text.empty() || text == m_desktopClipboard)
        return;
    m_desktopClipboard = text;
    vx::ui::SetClipboardText(ProgramText(text.c_str()));
    // The new sequence number is recorded so that ClipboardOut does not send this text back to the
    // desktop.
    m_clipboardSeen = GetClipboardSequenceNumber();
}

void SdlDisplay::Forget(Entry& entry)
{
    // Only the SDL window is destroyed; the entry stays, with a null window, until Present erases
    // it. A second call does nothing more.
    if (entry.window != nullptr)
        SDL_DestroyWindow(entry.window);
    entry.window = nullptr;
}

SdlDisplay::Entry* SdlDisplay::FindBySdlId(std::uint32_t id)
{
    for (Entry& entry : m_windows) {
        // Matches SDL event window IDs to entries, skipping forgotten ones.
        if (entry.window != nullptr && SDL_GetWindowID(entry.window) == id)
            return &entry;
    }
    return nullptr;
}

void SdlDisplay::Present()
{
    // Paints first, so that surfaces are current, and adopts new popups before the loop, so that
    // they are drawn in this same pass.
    vx::ui::PaintAll();
    AdoptPopups();
    for (Entry& entry : m_windows) {
        if (entry.window == nullptr)
            continue;
        if (!IsWindow(entry.hWnd) || !IsWindowVisible(entry.hWnd)) {
            Forget(entry);
            continue;
        }
        FollowGeometry(entry);
        std::shared_ptr<vx::gfx::Surface> surface = vx::ui::WindowSurface(entry.hWnd);
        if (!surface || surface->IsEmpty())
            continue;
        // A surface whose change count matches the last one presented is not copied again.
        if (surface->ChangeCount() == entry.presented)
            continue;
        SDL_Surface* target = SDL_GetWindowSurface(entry.window);
        // Wraps the program's pixels without copying them. Stride is counted in pixels, so it is
        // multiplied by 4 for the byte pitch.
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(surface->Row(0), surface->Width(), surface->Height(),
                                                                 32, surface->Stride() * 4, SDL_PIXELFORMAT_ARGB8888);
        if (target == nullptr || source == nullptr) {
            SDL_FreeSurface(source);
            continue;
        }
        const RECT place = vx::ui::WindowRectOnSurface(entry.hWnd);
        // Only the window's part of the shared surface is copied, to the top left of the SDL
        // window.
        SDL_Rect from{place.left, place.top, place.right - place.left, place.bottom - place.top};
        SDL_BlitSurface(source, &from, target, nullptr);
        SDL_FreeSurface(source);
        SDL_UpdateWindowSurface(entry.window);
        entry.presented = surface->ChangeCount();
    }
    // Forgotten entries are erased after the loop, so the loop's references stay valid while it
    // runs.
    m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(),
                                   [](const Entry& entry) { return entry.window == nullptr; }),
                    m_windows.end());
}

bool SdlDisplay::Dispatch(const void* sdlEvent)
{
    // Returns false only for SDL_QUIT; every other event is handled or ignored and gives true.
    const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT: {
        Entry* entry = FindBySdlId(event.window.windowID);
        if (entry == nullptr)
            break;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            // Closing by the desktop goes through WM_CLOSE, so the program decides whether and how
            // the window closes.
            PostMessageA(entry->hWnd, WM_CLOSE, 0, 0);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // The desktop lost the window's pixels, so the next Present redraws it.
            entry->presented = ~std::uint64_t{0};
            break;
        case SDL_WINDOWEVENT_RESIZED:   // the user or the desktop, not our own SDL_SetWindowSize
            // The user dragged the frame: the window takes the new size and
            // lays itself out in WM_SIZE.
            if (!entry->popup && event.window.data1 > 0 && event.window.data2 > 0) {
                SetWindowPos(entry->hWnd, nullptr, 0, 0, event.window.data1, event.window.data2,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                entry->presented = ~std::uint64_t{0};
            }
            break;
        case SDL_WINDOWEVENT_MOVED:
            // Popups are placed by FollowGeometry, so their moves are not sent back.
            if (!entry->popup)
                SetWindowPos(entry->hWnd, nullptr, event.window.data1, event.window.data2, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            ClipboardIn();
            break;
        default:
            break;
        }
        break;
    }
    case SDL_CLIPBOARDUPDATE:
        ClipboardIn();
        break;
    case SDL_MOUSEMOTION:
        if (Entry* entry = FindBySdlId(event.motion.windowID))
            sim::MouseMove(entry->hWnd, ClientPoint(entry->hWnd, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (Entry* entry = FindBySdlId(event.button.windowID)) {
            const POINT point = ClientPoint(entry->hWnd, event.button.x, event.button.y);
            // A press with two or more clicks is sent as a double click instead of a press.
            if (event.type == SDL_MOUSEBUTTONUP)
                sim::MouseUp(entry->hWnd, point, MouseButton(event.button.button));
            else if (event.button.clicks >= 2)
                sim::DoubleClick(entry->hWnd, point, MouseButton(event.button.button));
            else
                sim::MouseDown(entry->hWnd, point, MouseButton(event.button.button));
        }
        break;
    case SDL_MOUSEWHEEL:
        if (Entry* entry = FindBySdlId(event.wheel.windowID)) {
            int x = 0;
            int y = 0;
            // The wheel event carries no point, so the current mouse position is used. Each wheel
            // step counts WHEEL_DELTA, so one notch up sends 120.
            SDL_GetMouseState(&x, &y);
            sim::Wheel(entry->hWnd, ClientPoint(entry->hWnd, x, y), event.wheel.y * WHEEL_DELTA);
        }
        break;
    case SDL_KEYDOWN:
        if (const UINT key = VirtualKey(event.key.keysym.sym, event.key.keysym.mod)) {
            const UINT modifiers = Modifiers(event.key.keysym.mod);
            // Only Ctrl+V, or Shift+Insert, with no other modifier, fetches the desktop clipboard
            // before the key goes through.
            if ((key == 'V' && modifiers == sim::Control) || (key == VK_INSERT && modifiers == sim::Shift))
                ClipboardIn();   // a paste takes what the desktop holds now
            sim::KeyPress(key, modifiers);
        }
        break;
    case SDL_TEXTINPUT: {
        // UTF-8 from the keyboard; characters outside code page 1252 are dropped
        // rather than typed as something else.
        const std::string text = vx::cp1252::FromUtf8(event.text.text, '\0');
        std::string typed;
        // The '\0' markers left by the conversion are removed, so only characters that exist in
        // 1252 are typed.
        for (char c : text) {
            if (c != '\0')
                typed += c;
        }
        if (!typed.empty())
            sim::TypeText(typed);
        break;
    }
    default:
        break;
    }
    return true;
}

bool SdlDisplay::Step()
{
    SDL_Event event;
    // Returns false at once on SDL_QUIT, leaving any later events queued.
    while (SDL_PollEvent(&event) != 0) {
        if (!Dispatch(&event))
            return false;
    }
    // Runs the queued simulated input before the clipboard check and drawing, so they show its
    // effects.
    sim::RunUntilIdle();
    ClipboardOut();
    Present();
    return true;
}

void SdlDisplay::Run()
{
    // Popups alone keep nothing open: they belong to a shown window.
    const auto anyMain = [this] {
        return std::any_of(m_windows.begin(), m_windows.end(), [](const Entry& entry) { return !entry.popup; });
    };
    // Ends when the display is not open, when no main window is left, or when Step reports a quit.
    while (m_open && anyMain()) {
        // Sleeps until the user does something or a timer may be due; the
        // event stays queued for Step.
        SDL_WaitEventTimeout(nullptr, 20);
        if (!Step())
            break;
    }
}

bool SdlDisplay::CaptureShown(HWND topLevel, const char* pngPathUtf8)
{
    if (pngPathUtf8 == nullptr)
        return false;
    // Presents first, so the picture matches what the user sees now.
    Present();
    for (Entry& entry : m_windows) {
        // Only a shown, main or popup, entry for exactly this window counts. Any other window
        // gives false.
        if (entry.hWnd != topLevel || entry.window == nullptr)
            continue;
        SDL_Surface* shown = SDL_GetWindowSurface(entry.window);
        if (shown == nullptr)
            return false;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb == nullptr)
            return false;
        vx::gfx::Surface copy(argb->w, argb->h);
        for (int y = 0; y < argb->h; ++y)
            std::memcpy(copy.Row(y), static_cast<const Uint8*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch,
                        static_cast<std::size_t>(argb->w) * 4);
        SDL_FreeSurface(argb);
        // The screen has no alpha; keep every pixel opaque as GDI drawing does.
        for (int y = 0; y < copy.Height(); ++y) {
            std::uint32_t* row = copy.Row(y);
            for (int x = 0; x < copy.Width(); ++x)
                row[x] |= 0xFF000000u;
        }
        return copy.SavePng(pngPathUtf8);
    }
    return false;
}
}

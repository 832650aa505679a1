#include "platform/backend/SdlDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/core/Cp1252.h"
#include "platform/gfx/Surface.h"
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
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<UINT>(VK_F1 + (key - SDLK_F1));
    // Shortcuts (Ctrl+C, Alt+letter) come as keys: they type nothing.
    if (mod & (KMOD_CTRL | KMOD_ALT)) {
        if (key >= SDLK_a && key <= SDLK_z)
            return static_cast<UINT>('A' + (key - SDLK_a));
        if (key >= SDLK_0 && key <= SDLK_9)
            return static_cast<UINT>('0' + (key - SDLK_0));
    }
    return 0;
}

sim::Button MouseButton(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_RIGHT: return sim::Button::Right;
    case SDL_BUTTON_MIDDLE: return sim::Button::Middle;
    default: return sim::Button::Left;
    }
}

// A point of the screen window (the whole window) in client coordinates.
POINT ClientPoint(HWND hWnd, int x, int y)
{
    RECT window{};
    GetWindowRect(hWnd, &window);
    POINT point{window.left + x, window.top + y};
    ScreenToClient(hWnd, &point);
    return point;
}
}

SdlDisplay::~SdlDisplay()
{
    for (Entry& entry : m_windows)
        Forget(entry);
    m_windows.clear();
    if (m_open) {
        SDL_StopTextInput();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlDisplay::Open(std::string* error)
{
    if (m_open)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error != nullptr)
            *error = SDL_GetError();
        return false;
    }
    SDL_StartTextInput();
    m_open = true;
    return true;
}

bool SdlDisplay::Show(HWND topLevel)
{
    if (!m_open || topLevel == nullptr || !IsWindow(topLevel))
        return false;
    RECT rect{};
    GetWindowRect(topLevel, &rect);
    const int width = std::max<int>(rect.right - rect.left, 1);
    const int height = std::max<int>(rect.bottom - rect.top, 1);
    char title[256] = {};
    GetWindowTextA(topLevel, title, sizeof title);
    const std::string utf8 = vx::cp1252::ToUtf8(title);
    SDL_Window* window = SDL_CreateWindow(utf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_SHOWN);
    if (window == nullptr)
        return false;
    m_windows.push_back(Entry{topLevel, window});
    Present();
    return true;
}

void SdlDisplay::Forget(Entry& entry)
{
    if (entry.window != nullptr)
        SDL_DestroyWindow(entry.window);
    entry.window = nullptr;
}

SdlDisplay::Entry* SdlDisplay::FindBySdlId(std::uint32_t id)
{
    for (Entry& entry : m_windows) {
        if (entry.window != nullptr && SDL_GetWindowID(entry.window) == id)
            return &entry;
    }
    return nullptr;
}

void SdlDisplay::Present()
{
    vx::ui::PaintAll();
    for (Entry& entry : m_windows) {
        if (entry.window == nullptr)
            continue;
        if (!IsWindow(entry.hWnd) || !IsWindowVisible(entry.hWnd)) {
            Forget(entry);
            continue;
        }
        std::shared_ptr<vx::gfx::Surface> surface = vx::ui::WindowSurface(entry.hWnd);
        if (!surface || surface->IsEmpty())
            continue;
        if (surface->ChangeCount() == entry.presented)
            continue;
        SDL_Surface* target = SDL_GetWindowSurface(entry.window);
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(surface->Row(0), surface->Width(), surface->Height(),
                                                                 32, surface->Stride() * 4, SDL_PIXELFORMAT_ARGB8888);
        if (target == nullptr || source == nullptr) {
            SDL_FreeSurface(source);
            continue;
        }
        const RECT place = vx::ui::WindowRectOnSurface(entry.hWnd);
        SDL_Rect from{place.left, place.top, place.right - place.left, place.bottom - place.top};
        SDL_BlitSurface(source, &from, target, nullptr);
        SDL_FreeSurface(source);
        SDL_UpdateWindowSurface(entry.window);
        entry.presented = surface->ChangeCount();
    }
    m_windows.erase(std::remove_if(m_windows.begin(), m_windows.end(),
                                   [](const Entry& entry) { return entry.window == nullptr; }),
                    m_windows.end());
}

bool SdlDisplay::Dispatch(const void* sdlEvent)
{
    const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT: {
        Entry* entry = FindBySdlId(event.window.windowID);
        if (entry == nullptr)
            break;
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            PostMessageA(entry->hWnd, WM_CLOSE, 0, 0);
        else if (event.window.event == SDL_WINDOWEVENT_EXPOSED)
            entry->presented = ~std::uint64_t{0};
        break;
    }
    case SDL_MOUSEMOTION:
        if (Entry* entry = FindBySdlId(event.motion.windowID))
            sim::MouseMove(entry->hWnd, ClientPoint(entry->hWnd, event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (Entry* entry = FindBySdlId(event.button.windowID)) {
            const POINT point = ClientPoint(entry->hWnd, event.button.x, event.button.y);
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
            SDL_GetMouseState(&x, &y);
            sim::Wheel(entry->hWnd, ClientPoint(entry->hWnd, x, y), event.wheel.y * WHEEL_DELTA);
        }
        break;
    case SDL_KEYDOWN:
        if (const UINT key = VirtualKey(event.key.keysym.sym, event.key.keysym.mod))
            sim::KeyPress(key, Modifiers(event.key.keysym.mod));
        break;
    case SDL_TEXTINPUT: {
        // UTF-8 from the keyboard; characters outside code page 1252 are dropped
        // rather than typed as something else.
        const std::string text = vx::cp1252::FromUtf8(event.text.text, '\0');
        std::string typed;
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
    while (SDL_PollEvent(&event) != 0) {
        if (!Dispatch(&event))
            return false;
    }
    sim::RunUntilIdle();
    Present();
    return true;
}

void SdlDisplay::Run()
{
    while (m_open && !m_windows.empty()) {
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
    Present();
    for (Entry& entry : m_windows) {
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

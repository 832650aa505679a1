/*
 * Keeps one process-wide caret and draws it by XOR-inverting its rectangle straight onto the owner
 * window's surface, so inverting twice puts the pixels back. CreateCaret, SetCaretPos, ShowCaret
 * and HideCaret change the shared CaretState and go through TurnOn and TurnOff, which keep the on
 * flag matching what is on screen. The message queue calls BlinkCaret with the current time and
 * asks CaretBlinkDue when to wake next. CaretWindowGone drops the caret when its owner window
 * dies.
 */
#include <algorithm>

#include "platform/gfx/Surface.h"
#include "platform/sys/HostClock.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/internal/Painting.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/internal/WindowInternals.h"
#include "platform/ui/internal/WindowSystem.h"

// The caret is drawn the classic way: its rectangle inverted on the window's
// surface while it is on, inverted back when it goes off, so it never needs
// the window to paint. It blinks from the host clock while the loop polls;
// a frozen clock (tests) does not make the loop wait for blinks.

using vx::ui::WindowRecord;
using vx::ui::WindowSystem;

namespace
{
struct CaretState
{
    HWND owner = nullptr;
    bool grey = false;
    int width = 1;
    int height = 1;
    POINT position{};
    // Counts hides minus shows. The caret can be drawn only at zero, and HideCaret raises the
    // count without limit, so two hides need two shows.
    int hideCount = 1;           // created hidden
    bool on = false;             // drawn right now
    UINT blinkTime = 530;
    // Host-clock tick at which BlinkCaret next toggles; TurnOn pushes it one blinkTime ahead.
    std::uint64_t nextBlink = 0;
};

CaretState& Caret()
{
    static CaretState caret;
    return caret;
}

void Invert(const CaretState& caret)
{
    auto& system = WindowSystem::Instance();
    const WindowRecord* record = system.Peek(caret.owner);
    auto surface = vx::ui::WindowSurface(caret.owner);
    if (record == nullptr || !surface)
        return;
    // The caret position is in client coordinates, so the window's place in its top-level surface
    // and the client offset are added: a window at (10,20) with client offset (4,4) and the caret
    // at (3,5) gives surface pixel (17,29).
    const RECT inTop = system.RectInTopLevel(*record);
    const LONG originX = inTop.left + record->client.left;
    const LONG originY = inTop.top + record->client.top;
    vx::gfx::Region visible = vx::ui::VisibleRegion(*record, true);
    for (int y = caret.position.y; y < caret.position.y + caret.height; ++y) {
        for (int x = caret.position.x; x < caret.position.x + caret.width; ++x) {
            // Pixels hidden by other windows are skipped, so inverting never marks a window that
            // overlaps the owner.
            if (!visible.Contains(originX + x, originY + y))
                continue;
            const std::uint32_t pixel = surface->Pixel(originX + x, originY + y);
            const std::uint32_t mask = caret.grey ? 0x00808080u : 0x00FFFFFFu;
            surface->SetPixel(originX + x, originY + y, pixel ^ mask);
        }
    }
    surface->MarkChanged();
}

void TurnOff(CaretState& caret)
{
    if (caret.on) {
        Invert(caret);
        caret.on = false;
    }
}

void TurnOn(CaretState& caret)
{
    if (!caret.on && caret.hideCount == 0 && caret.owner != nullptr && WindowSystem::Instance().IsVisibleChain(caret.owner)) {
        Invert(caret);
        caret.on = true;
    }
    // The blink timer restarts even when nothing gets drawn, for example while the caret is
    // hidden.
    caret.nextBlink = vx::HostClock::Ticks() + caret.blinkTime;
}

bool OwnsCaret(HWND hWnd)
{
    const CaretState& caret = Caret();
    // A null handle matches whichever window owns the caret.
    return caret.owner != nullptr && (hWnd == nullptr || hWnd == caret.owner);
}
}

namespace vx::ui
{
void CaretWindowGone(HWND hWnd)
{
    if (Caret().owner == hWnd) {
        Caret().on = false;   // the pixels go with the window
        Caret().owner = nullptr;
    }
}

// Called by the queue whenever it looks for messages.
void BlinkCaret(std::uint64_t now)
{
    CaretState& caret = Caret();
    if (caret.owner == nullptr || caret.hideCount != 0 || now < caret.nextBlink)
        return;
    if (caret.on)
        TurnOff(caret);
    else
        TurnOn(caret);
    // TurnOff leaves nextBlink alone, so the next toggle is always scheduled here from the time
    // passed in.
    caret.nextBlink = now + caret.blinkTime;
}

long long CaretBlinkDue()
{
    const CaretState& caret = Caret();
    // -1 tells the caller no blink is pending, so it need not wake for one.
    if (caret.owner == nullptr || caret.hideCount != 0)
        return -1;
    return static_cast<long long>(caret.nextBlink);
}

CaretInfo GetCaretInfo()
{
    const CaretState& caret = Caret();
    CaretInfo info;
    info.owner = caret.owner;
    info.rect = RECT{caret.position.x, caret.position.y, caret.position.x + caret.width, caret.position.y + caret.height};
    info.hideCount = caret.hideCount;
    info.blinkOn = caret.on;
    return info;
}
}

BOOL CreateCaret(HWND hWnd, HBITMAP bitmap, int width, int height)
{
    if (WindowSystem::Instance().Get(hWnd) == nullptr)
        return FALSE;
    // Removes any earlier caret first so its inverted pixels are restored on its old owner.
    DestroyCaret();
    CaretState& caret = Caret();
    caret.owner = hWnd;
    // A bitmap handle of 1 selects the grey mask in Invert; any other bitmap is drawn solid.
    caret.grey = bitmap == reinterpret_cast<HBITMAP>(1);
    caret.width = std::max(width, 1);
    caret.height = std::max(height, 1);
    caret.position = POINT{0, 0};
    caret.hideCount = 1;
    caret.on = false;
    return TRUE;
}

BOOL DestroyCaret()
{
    CaretState& caret = Caret();
    if (caret.owner == nullptr)
        return FALSE;
    TurnOff(caret);
    caret.owner = nullptr;
    caret.hideCount = 1;
    return TRUE;
}

BOOL SetCaretPos(int x, int y)
{
    CaretState& caret = Caret();
    if (caret.owner == nullptr)
        return FALSE;
    const bool wasOn = caret.on;
    TurnOff(caret);
    caret.position = POINT{x, y};
    // Turning off before the move restores the old spot. The caret is redrawn at once if it was
    // showing, which restarts its blink.
    if (wasOn || caret.hideCount == 0)
        TurnOn(caret);
    return TRUE;
}

BOOL GetCaretPos(LPPOINT point)
{
    if (point == nullptr || Caret().owner == nullptr)
        return FALSE;
    *point = Caret().position;
    return TRUE;
}

BOOL ShowCaret(HWND hWnd)
{
    CaretState& caret = Caret();
    if (!OwnsCaret(hWnd))
        return FALSE;
    // Clamped at zero so extra shows do not bank against later hides.
    if (caret.hideCount > 0)
        --caret.hideCount;
    if (caret.hideCount == 0)
        TurnOn(caret);
    return TRUE;
}

BOOL HideCaret(HWND hWnd)
{
    CaretState& caret = Caret();
    if (!OwnsCaret(hWnd))
        return FALSE;
    TurnOff(caret);
    ++caret.hideCount;
    return TRUE;
}

UINT GetCaretBlinkTime()
{
    return Caret().blinkTime;
}

BOOL SetCaretBlinkTime(UINT milliseconds)
{
    // Intervals under 10 ms are raised to 10.
    Caret().blinkTime = std::max<UINT>(milliseconds, 10);
    return TRUE;
}

/*
 * Implements window and control scroll bars on top of the window records. Each window holds three
 * ScrollBarState values (horizontal, vertical, control), and the exported Set/Get functions read
 * and clamp them, while Geometry turns one state into arrow, track and thumb extents. A press
 * enters through TrackScrollBarPress and later mouse messages through ContinueScrollBarTracking;
 * both share the single static Tracking record, so only one bar is tracked at a time. Arrow and
 * page presses repeat through a thread timer that drives RepeatTimer, and thumb drags update
 * trackPosition until EndTracking commits it. Painting reuses Geometry, so hit testing and drawing
 * agree on every extent.
 */
#include <algorithm>

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/sys/HostClock.h"
#include "platform/sys/WinError.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/ScrollApi.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/WindowInternals.h"
#include "platform/ui/internal/WindowMetrics.h"
#include "platform/ui/internal/WindowSystem.h"

// Scroll bars. A bar along its axis: [arrow][page area][thumb][page area][arrow].
// A press on an arrow or page area sends its code at once and again while
// the button stays down (after a delay, then faster); a thumb drag sends
// SB_THUMBTRACK for each new track position and SB_THUMBPOSITION at the
// release; every press ends with SB_ENDSCROLL.

using vx::ui::ScrollBarState;
using vx::ui::WindowRecord;
using vx::ui::WindowSystem;

namespace
{
// Delays in milliseconds passed to SetTimer: the first repeat waits kRepeatDelay, and later
// repeats follow every kRepeatInterval.
constexpr UINT kRepeatDelay = 400;
constexpr UINT kRepeatInterval = 50;

// Extents of one bar along its axis, derived fresh from the window record on each call rather than
// stored.
struct BarGeometry
{
    RECT rect{};          // window coordinates (client for SB_CTL)
    bool vertical = true;
    int length = 0;       // along the axis
    int arrow = 0;        // arrow button length
    // Counted from the bar's start, so it already includes the back arrow's length.
    int thumbStart = 0;   // from the bar's start
    int thumbLength = 0;  // 0: no thumb
};

// Parts of a bar in the order they lie along its axis; None marks a point off the bar.
enum class Zone { None, ArrowBack, PageBack, Thumb, PageForward, ArrowForward };

// State of the press in progress, kept in a function-local static so every entry point sees the
// same record.
struct Tracking
{
    bool active = false;
    HWND hWnd = nullptr;
    int bar = SB_VERT;
    Zone zone = Zone::None;
    POINT start{};              // where the thumb was grabbed (screen)
    // Scroll position at the moment of the grab. Drag offsets are added to it rather than to the
    // last track position, so rounding does not accumulate.
    int startPosition = 0;
    // Most recent mouse point in screen coordinates; RepeatTimer hit-tests it because the timer
    // callback carries no mouse position.
    POINT last{};
    // Id of the thread timer returned by SetTimer; 0 means no repeat is pending.
    UINT_PTR timer = 0;
};

Tracking& TheTracking()
{
    static Tracking tracking;
    return tracking;
}

// Any other bar code, including SB_BOTH, yields nullptr, which callers such as SetScrollInfo test
// for before use.
ScrollBarState* StateOf(WindowRecord& record, int bar)
{
    switch (bar) {
    case SB_HORZ: return &record.horizontal;
    case SB_VERT: return &record.vertical;
    case SB_CTL: return &record.control;
    default: return nullptr;
    }
}

// A control's orientation comes from its SBS_VERT style bit; a window's own bars are fixed by
// which bar is asked for.
bool IsVerticalBar(const WindowRecord& record, int bar)
{
    if (bar == SB_CTL)
        return (record.style & SBS_VERT) != 0;
    return bar == SB_VERT;
}

// Arrows take the bar's thickness, capped by kScrollArrowLength and by half the length. The thumb
// is dropped when the range is empty, no track remains, or page exceeds range. Otherwise its
// length is track*page/(range+1), or the arrow length when page is 0, raised to kMinimumThumb.
// Example: length 200, arrow 16, min 0, max 99, page 10 give track 168, thumb 168*10/100 = 16,
// available 90, and position 45 starts the thumb at 16+45*152/90 = 92.
BarGeometry Geometry(WindowRecord& record, int bar)
{
    BarGeometry geometry;
    // A control paints its own client area, so its bar rect is that area placed at the origin.
    if (bar == SB_CTL)
        geometry.rect = RECT{0, 0, record.client.right - record.client.left, record.client.bottom - record.client.top};
    else
        geometry.rect = vx::ui::ScrollBarRect(record, bar);
    geometry.vertical = IsVerticalBar(record, bar);
    geometry.length = geometry.vertical ? geometry.rect.bottom - geometry.rect.top : geometry.rect.right - geometry.rect.left;
    // A zero thickness (bar absent) falls back to kScrollArrowLength, so thickness alone does not
    // force the arrow length to 0.
    const int thickness = geometry.vertical ? geometry.rect.right - geometry.rect.left : geometry.rect.bottom - geometry.rect.top;
    geometry.arrow = std::min(std::min(vx::ui::kScrollArrowLength, thickness > 0 ? thickness : vx::ui::kScrollArrowLength),
                              geometry.length / 2);
    const int track = geometry.length - 2 * geometry.arrow;
    const ScrollBarState& state = *StateOf(record, bar);
    const int range = state.maximum - state.minimum;
    // A page larger than the range shows everything at once, so there is no thumb; the 64-bit cast
    // keeps a large UINT page from wrapping in the comparison.
    if (range <= 0 || track <= 0 || (state.page > 0 && static_cast<long long>(state.page) > range)) {
        geometry.thumbLength = 0;
        return geometry;
    }
    int thumb = state.page > 0 ? static_cast<int>(static_cast<long long>(track) * state.page / (range + 1))
                               : geometry.arrow;
    thumb = std::max(thumb, vx::ui::kMinimumThumb);
    // If even the minimum thumb fills the track, there is no room to move it, so no thumb is
    // shown.
    if (thumb >= track) {
        geometry.thumbLength = 0;
        return geometry;
    }
    // Positions above maximum-(page-1) cannot be reached, so available is the span the thumb's
    // start travels through.
    const int available = range - std::max<int>(static_cast<int>(state.page) - 1, 0);
    // During a drag the thumb follows the track position rather than the committed one.
    const int position = state.tracking ? state.trackPosition : state.position;
    geometry.thumbLength = thumb;
    geometry.thumbStart = geometry.arrow
        + (available > 0 ? static_cast<int>(static_cast<long long>(position - state.minimum) * (track - thumb) / available) : 0);
    return geometry;
}

// Highest position that still shows a full page. Example: min 0, max 99, page 10 gives 90; a page
// of 0 or 1 gives 99, and the result is never below minimum.
int MaximumPosition(const ScrollBarState& state)
{
    return std::max(state.minimum, state.maximum - std::max<int>(static_cast<int>(state.page) - 1, 0));
}

// A control is its own window, so its client area is invalidated. A window's bars lie in the
// non-client frame, so the frame is redrawn and children are left alone.
void RedrawBar(HWND hWnd, int bar)
{
    if (bar == SB_CTL)
        InvalidateRect(hWnd, nullptr, TRUE);
    else
        RedrawWindow(hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

// Shows or hides a window's own bar by its style bit; the client area follows.
void SetBarShown(HWND hWnd, int bar, bool show)
{
    WindowRecord* record = WindowSystem::Instance().Peek(hWnd);
    if (record == nullptr)
        return;
    const DWORD bit = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    // Returns early when the style already matches, which avoids a needless frame recalculation.
    if (((record->style & bit) != 0) == show)
        return;
    if (show)
        record->style |= bit;
    else
        record->style &= ~bit;
    // SWP_FRAMECHANGED without a move or resize makes the frame be recomputed, so the changed
    // style bit takes effect.
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Arrows are tested first. Without a thumb, the track is split at the bar's midpoint into the two
// page zones.
Zone ZoneAt(const BarGeometry& geometry, int along)
{
    if (along < 0 || along >= geometry.length)
        return Zone::None;
    if (along < geometry.arrow)
        return Zone::ArrowBack;
    if (along >= geometry.length - geometry.arrow)
        return Zone::ArrowForward;
    if (geometry.thumbLength == 0)
        return along < geometry.length / 2 ? Zone::PageBack : Zone::PageForward;
    if (along < geometry.thumbStart)
        return Zone::PageBack;
    if (along >= geometry.thumbStart + geometry.thumbLength)
        return Zone::PageForward;
    return Zone::Thumb;
}

// Where a screen point lies along the bar.
bool AlongBar(HWND hWnd, int bar, POINT screen, BarGeometry& geometry, int& along, bool& inside)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Peek(hWnd);
    if (record == nullptr)
        return false;
    geometry = Geometry(*record, bar);
    // The control's rect is in client coordinates and a window bar's rect is in window
    // coordinates, so the matching origin is subtracted.
    const POINT origin = bar == SB_CTL ? system.ClientOrigin(*record) : system.WindowOrigin(*record);
    const POINT local{screen.x - origin.x, screen.y - origin.y};
    inside = PtInRect(&geometry.rect, local) != FALSE;
    // along is computed even for points outside the rect; callers check inside, and ZoneAt maps
    // out-of-range values to None.
    along = geometry.vertical ? local.y - geometry.rect.top : local.x - geometry.rect.left;
    return true;
}

// The message follows orientation: SBS_VERT for a control, the bar code for a window's own bars. A
// control notifies its parent with its own handle in lParam, while window bars notify the window
// itself with lParam 0. The position is cast to WORD, so only its low 16 bits reach the receiver.
void Notify(HWND hWnd, int bar, WORD code, int position)
{
    const bool control = bar == SB_CTL;
    const UINT message = (control ? (WindowSystem::Instance().Peek(hWnd) && IsVerticalBar(*WindowSystem::Instance().Peek(hWnd), bar))
                                  : bar == SB_VERT) ? WM_VSCROLL : WM_HSCROLL;
    HWND target = control ? GetParent(hWnd) : hWnd;
    // A control without a parent has no receiver, so the notification is dropped.
    if (target == nullptr)
        return;
    SendMessageA(target, message, MAKEWPARAM(code, static_cast<WORD>(position)),
                 control ? reinterpret_cast<LPARAM>(hWnd) : 0);
}

// Callers pass only arrow and page zones here; Thumb and None fall to SB_ENDSCROLL.
WORD CodeOf(Zone zone)
{
    switch (zone) {
    case Zone::ArrowBack: return SB_LINEUP;
    case Zone::ArrowForward: return SB_LINEDOWN;
    case Zone::PageBack: return SB_PAGEUP;
    case Zone::PageForward: return SB_PAGEDOWN;
    default: return SB_ENDSCROLL;
    }
}

// Only the two arrow flags are tested, so a press on a page area still scrolls when the arrows are
// disabled.
bool ArrowDisabled(const ScrollBarState& state, Zone zone)
{
    return (zone == Zone::ArrowBack && (state.disabledArrows & ESB_DISABLE_LTUP))
        || (zone == Zone::ArrowForward && (state.disabledArrows & ESB_DISABLE_RTDN));
}

// The repeat timer is a thread timer, so it is killed with a null window.
void StopRepeat()
{
    Tracking& tracking = TheTracking();
    if (tracking.timer != 0) {
        KillTimer(nullptr, tracking.timer);
        tracking.timer = 0;
    }
}

// Stops itself once tracking has ended or the press is a thumb drag.
void RepeatTimer(HWND, UINT, UINT_PTR, DWORD)
{
    Tracking& tracking = TheTracking();
    if (!tracking.active || tracking.zone == Zone::Thumb || tracking.zone == Zone::None) {
        StopRepeat();
        return;
    }
    // Repeats only while the mouse stays over the pressed part.
    BarGeometry geometry;
    int along = 0;
    bool inside = false;
    if (!AlongBar(tracking.hWnd, tracking.bar, tracking.last, geometry, along, inside)) {
        StopRepeat();
        return;
    }
    // Off the pressed part the tick is skipped but the timer keeps running, so moving back over
    // that part resumes repeating.
    if (inside && ZoneAt(geometry, along) == tracking.zone)
        Notify(tracking.hWnd, tracking.bar, CodeOf(tracking.zone), 0);
    // Setting the same thread-timer id again replaces its period, so after the first kRepeatDelay
    // wait the ticks come every kRepeatInterval. The check keeps a timer that a notification
    // handler stopped from being revived.
    if (TheTracking().timer != 0)
        TheTracking().timer = SetTimer(nullptr, TheTracking().timer, kRepeatInterval, &RepeatTimer);
}

// The shared record is cleared before any notification, so a handler that starts a new press or
// calls IsTrackingScrollBar sees no stale press. For a thumb drag the track position is read
// first, because clearing state->tracking makes Geometry and GetScrollInfo fall back to position.
void EndTracking()
{
    Tracking& tracking = TheTracking();
    StopRepeat();
    const HWND hWnd = tracking.hWnd;
    const int bar = tracking.bar;
    const Zone zone = tracking.zone;
    tracking = Tracking{};
    WindowRecord* record = WindowSystem::Instance().Peek(hWnd);
    if (record == nullptr)
        return;
    ScrollBarState* state = StateOf(*record, bar);
    if (zone == Zone::Thumb && state != nullptr) {
        const int position = state->trackPosition;
        state->tracking = false;
        Notify(hWnd, bar, SB_THUMBPOSITION, position);
    }
    // IsWindow is checked before each step because a handler of the previous message may have
    // destroyed the window.
    if (IsWindow(hWnd))
        Notify(hWnd, bar, SB_ENDSCROLL, 0);
    if (IsWindow(hWnd))
        RedrawBar(hWnd, bar);
}
}

namespace vx::ui
{
// Bars sit just outside the client rect in window coordinates, the vertical bar on the right and
// the horizontal bar below. An empty rect when the style bit is missing tells callers the bar is
// absent.
RECT ScrollBarRect(const WindowRecord& record, int bar)
{
    const RECT& client = record.client;
    if (bar == SB_VERT && (record.style & WS_VSCROLL))
        return RECT{client.right, client.top, client.right + kScrollBarWidth, client.bottom};
    if (bar == SB_HORZ && (record.style & WS_HSCROLL))
        return RECT{client.left, client.bottom, client.right, client.bottom + kScrollBarHeight};
    return RECT{};
}

bool IsTrackingScrollBar()
{
    return TheTracking().active;
}

// Ignores presses on a disabled window, off the bar, on an empty range or on a disabled arrow. A
// thumb grab only records where it started and sends nothing until the mouse moves; any other part
// notifies at once and starts the repeat timer.
void TrackScrollBarPress(HWND hWnd, int bar, POINT screen)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Peek(hWnd);
    if (record == nullptr || !IsWindowEnabled(hWnd))
        return;
    BarGeometry geometry;
    int along = 0;
    bool inside = false;
    if (!AlongBar(hWnd, bar, screen, geometry, along, inside) || !inside)
        return;
    ScrollBarState* state = StateOf(*record, bar);
    const Zone zone = ZoneAt(geometry, along);
    if (state == nullptr || zone == Zone::None || state->maximum <= state->minimum || ArrowDisabled(*state, zone))
        return;
    Tracking& tracking = TheTracking();
    tracking = Tracking{};
    tracking.active = true;
    tracking.hWnd = hWnd;
    tracking.bar = bar;
    tracking.zone = zone;
    tracking.start = screen;
    tracking.last = screen;
    if (zone == Zone::Thumb) {
        state->tracking = true;
        state->trackPosition = state->position;
        tracking.startPosition = state->position;
        return;
    }
    Notify(hWnd, bar, CodeOf(zone), 0);
    // A handler of the first notification may end tracking, in which case no timer is started.
    if (TheTracking().active)
        TheTracking().timer = SetTimer(nullptr, 0, kRepeatDelay, &RepeatTimer);
}

// A button release ends any press. Only mouse moves during a thumb drag change the position.
void ContinueScrollBarTracking(UINT message, POINT screen)
{
    Tracking& tracking = TheTracking();
    if (!tracking.active)
        return;
    tracking.last = screen;
    if (message == WM_LBUTTONUP) {
        EndTracking();
        return;
    }
    if (message != WM_MOUSEMOVE || tracking.zone != Zone::Thumb)
        return;
    WindowRecord* record = WindowSystem::Instance().Peek(tracking.hWnd);
    if (record == nullptr) {
        // The window is gone, so tracking is dropped without notifications.
        tracking = Tracking{};
        return;
    }
    ScrollBarState& state = *StateOf(*record, tracking.bar);
    const BarGeometry geometry = Geometry(*record, tracking.bar);
    // The distance the thumb can travel: the bar minus both arrows minus the thumb itself.
    const int track = geometry.length - 2 * geometry.arrow - geometry.thumbLength;
    const int delta = geometry.vertical ? screen.y - tracking.start.y : screen.x - tracking.start.x;
    const int available = MaximumPosition(state) - state.minimum;
    int position = tracking.startPosition;
    // Example: with 152 pixels of travel and available 90, a drag of 38 pixels adds 38*90/152 = 22
    // to startPosition. When no travel remains, the position stays at the grab position.
    if (track > 0)
        position += static_cast<int>(static_cast<long long>(delta) * available / track);
    position = std::clamp(position, state.minimum, MaximumPosition(state));
    // An unchanged position sends nothing, so small moves within one step do not repeat
    // SB_THUMBTRACK.
    if (position == state.trackPosition)
        return;
    state.trackPosition = position;
    const HWND hWnd = tracking.hWnd;
    const int bar = tracking.bar;
    RedrawBar(hWnd, bar);
    Notify(hWnd, bar, SB_THUMBTRACK, position);
}

// Draws a window's horizontal and vertical bars from the same Geometry used for hit testing,
// skipping any bar whose rect is empty.
void PaintScrollBars(HWND hWnd, HDC dc)
{
    WindowRecord* record = WindowSystem::Instance().Peek(hWnd);
    if (record == nullptr)
        return;
    for (int bar : {SB_HORZ, SB_VERT}) {
        const BarGeometry geometry = Geometry(*record, bar);
        if (IsRectEmpty(&geometry.rect))
            continue;
        RECT rect = geometry.rect;
        FillRect(dc, &rect, GetSysColorBrush(COLOR_SCROLLBAR));
        const bool disabled = record->horizontal.maximum <= record->horizontal.minimum && bar == SB_HORZ;
        RECT back = rect;
        RECT forward = rect;
        if (geometry.vertical) {
            back.bottom = back.top + geometry.arrow;
            forward.top = forward.bottom - geometry.arrow;
        } else {
            back.right = back.left + geometry.arrow;
            forward.left = forward.right - geometry.arrow;
        }
        const UINT inactive = disabled ? DFCS_INACTIVE : 0u;
        DrawFrameControl(dc, &back, DFC_SCROLL, (geometry.vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive);
        DrawFrameControl(dc, &forward, DFC_SCROLL, (geometry.vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive);
        if (geometry.thumbLength > 0) {
            RECT thumb = rect;
            if (geometry.vertical) {
                // thumbStart counts from the bar's start, so it is offset by the rect's top or
                // left.
                thumb.top = rect.top + geometry.thumbStart;
                thumb.bottom = thumb.top + geometry.thumbLength;
            } else {
                thumb.left = rect.left + geometry.thumbStart;
                thumb.right = thumb.left + geometry.thumbLength;
            }
            FillRect(dc, &thumb, GetSysColorBrush(COLOR_BTNFACE));
            DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT);
        }
    }
    // The corner between two bars.
    const RECT vertical = ScrollBarRect(*record, SB_VERT);
    const RECT horizontal = ScrollBarRect(*record, SB_HORZ);
    if (!IsRectEmpty(&vertical) && !IsRectEmpty(&horizontal)) {
        // Takes the vertical bar's width and the horizontal bar's height, filling the square that
        // neither bar covers.
        RECT corner{vertical.left, horizontal.top, vertical.right, horizontal.bottom};
        FillRect(dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
    }
}

// Mouse presses go to the shared tracking code, and the SBM messages map onto the exported
// functions with SB_CTL.
LRESULT ScrollBarControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // Tracking works in screen coordinates, so the client-relative mouse point is converted
        // first.
        ClientToScreen(hWnd, &screen);
        TrackScrollBarPress(hWnd, SB_CTL, screen);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(hWnd, &paint);
        WindowRecord* record = WindowSystem::Instance().Peek(hWnd);
        if (record != nullptr) {
            const BarGeometry geometry = Geometry(*record, SB_CTL);
            RECT rect = geometry.rect;
            FillRect(dc, &rect, GetSysColorBrush(COLOR_SCROLLBAR));
            if (geometry.thumbLength > 0) {
                RECT thumb = rect;
                if (geometry.vertical) {
                    // The control's rect starts at 0, so thumbStart is used without an offset.
                    thumb.top = geometry.thumbStart;
                    thumb.bottom = thumb.top + geometry.thumbLength;
                } else {
                    thumb.left = geometry.thumbStart;
                    thumb.right = thumb.left + geometry.thumbLength;
                }
                FillRect(dc, &thumb, GetSysColorBrush(COLOR_BTNFACE));
                DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT);
            }
        }
        EndPaint(hWnd, &paint);
        return 0;
    }
    case SBM_SETPOS:
        return SetScrollPos(hWnd, SB_CTL, static_cast<int>(wParam), static_cast<BOOL>(lParam));
    case SBM_GETPOS:
        return GetScrollPos(hWnd, SB_CTL);
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW:
        SetScrollRange(hWnd, SB_CTL, static_cast<int>(wParam), static_cast<int>(lParam), message == SBM_SETRANGEREDRAW);
        // Returns the position after the new range has clamped it.
        return GetScrollPos(hWnd, SB_CTL);
    case SBM_GETRANGE:
        GetScrollRange(hWnd, SB_CTL, reinterpret_cast<LPINT>(wParam), reinterpret_cast<LPINT>(lParam));
        return 0;
    case SBM_ENABLE_ARROWS:
        return EnableScrollBar(hWnd, SB_CTL, static_cast<UINT>(wParam));
    case SBM_SETSCROLLINFO:
        // For this message, wParam carries the redraw flag.
        return SetScrollInfo(hWnd, SB_CTL, reinterpret_cast<LPCSCROLLINFO>(lParam), static_cast<BOOL>(wParam));
    case SBM_GETSCROLLINFO:
        return GetScrollInfo(hWnd, SB_CTL, reinterpret_cast<LPSCROLLINFO>(lParam));
    default:
        return DefWindowProcA(hWnd, message, wParam, lParam);
    }
}
}

// Applies only the fields named in fMask, then clamps the position on every call, so a narrower
// range or a larger page pulls it back into [minimum, MaximumPosition]. An nMax below nMin is
// raised to nMin. For window bars, a range or page change shows the bar when range > 0 and the
// page does not cover it; otherwise the bar is hidden, or with SIF_DISABLENOSCROLL kept with both
// arrows disabled. Returns the resulting position, or 0 for a bad handle or null info.
int SetScrollInfo(HWND hWnd, int bar, LPCSCROLLINFO info, BOOL redraw)
{
    WindowRecord* record = WindowSystem::Instance().Get(hWnd);
    if (record == nullptr || info == nullptr)
        return 0;
    ScrollBarState* state = StateOf(*record, bar);
    if (state == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (info->fMask & SIF_RANGE) {
        state->minimum = info->nMin;
        state->maximum = std::max(info->nMax, info->nMin);
    }
    // Computed after any SIF_RANGE update and in 64 bits, so max-min cannot overflow. Example: min
    // 0, max 99 and nPage 500 store a page of 100.
    const long long range = static_cast<long long>(state->maximum) - state->minimum;
    if (info->fMask & SIF_PAGE)
        state->page = static_cast<UINT>(std::min<long long>(info->nPage, range + 1));
    if (info->fMask & SIF_POS)
        state->position = info->nPos;
    state->position = std::clamp(state->position, state->minimum, MaximumPosition(*state));
    const int position = state->position;
    if (bar != SB_CTL && (info->fMask & (SIF_RANGE | SIF_PAGE))) {
        const bool needed = range > 0 && (state->page == 0 || static_cast<long long>(state->page) <= range);
        if (needed)
            SetBarShown(hWnd, bar, true);
        else if (info->fMask & SIF_DISABLENOSCROLL)
            state->disabledArrows = ESB_DISABLE_BOTH;
        else
            SetBarShown(hWnd, bar, false);
    }
    if (redraw && IsWindow(hWnd))
        RedrawBar(hWnd, bar);
    return position;
}

// Fills only the requested fields; SIF_TRACKPOS reports the committed position when no drag is in
// progress.
BOOL GetScrollInfo(HWND hWnd, int bar, LPSCROLLINFO info)
{
    WindowRecord* record = WindowSystem::Instance().Get(hWnd);
    if (record == nullptr || info == nullptr)
        return FALSE;
    ScrollBarState* state = StateOf(*record, bar);
    if (state == nullptr)
        return FALSE;
    if (info->fMask & SIF_RANGE) {
        info->nMin = state->minimum;
        info->nMax = state->maximum;
    }
    if (info->fMask & SIF_PAGE)
        info->nPage = state->page;
    if (info->fMask & SIF_POS)
        info->nPos = state->position;
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = state->tracking ? state->trackPosition : state->position;
    return TRUE;
}

// Returns the position before the change, not the clamped new one.
int SetScrollPos(HWND hWnd, int bar, int position, BOOL redraw)
{
    WindowRecord* record = WindowSystem::Instance().Get(hWnd);
    if (record == nullptr)
        return 0;
    ScrollBarState* state = StateOf(*record, bar);
    if (state == nullptr)
        return 0;
    const int previous = state->position;
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, position, 0};
    SetScrollInfo(hWnd, bar, &info, redraw);
    return previous;
}

// Returns 0 for an invalid handle or bar, which cannot be told apart from a real position of 0.
int GetScrollPos(HWND hWnd, int bar)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    return GetScrollInfo(hWnd, bar, &info) ? info.nPos : 0;
}

BOOL SetScrollRange(HWND hWnd, int bar, int minimum, int maximum, BOOL redraw)
{
    // Spans larger than the largest int are rejected before anything is stored.
    if (static_cast<long long>(maximum) - minimum > 0x7FFFFFFF) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minimum, maximum, 0, 0, 0};
    if (WindowSystem::Instance().Get(hWnd) == nullptr)
        return FALSE;
    // Only SIF_RANGE is set, so the page is kept and SetScrollInfo clamps the position again.
    SetScrollInfo(hWnd, bar, &info, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hWnd, int bar, LPINT minimum, LPINT maximum)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
    if (!GetScrollInfo(hWnd, bar, &info))
        return FALSE;
    if (minimum != nullptr)
        *minimum = info.nMin;
    if (maximum != nullptr)
        *maximum = info.nMax;
    return TRUE;
}

// SB_CTL shows or hides the control window itself, while SB_BOTH applies to both of a window's own
// bars.
BOOL ShowScrollBar(HWND hWnd, int bar, BOOL show)
{
    if (WindowSystem::Instance().Get(hWnd) == nullptr)
        return FALSE;
    switch (bar) {
    case SB_CTL:
        ShowWindow(hWnd, show ? SW_SHOW : SW_HIDE);
        return TRUE;
    case SB_BOTH:
        SetBarShown(hWnd, SB_HORZ, show != FALSE);
        SetBarShown(hWnd, SB_VERT, show != FALSE);
        return TRUE;
    case SB_HORZ:
    case SB_VERT:
        SetBarShown(hWnd, bar, show != FALSE);
        return TRUE;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
}

// arrows replaces the whole set of disabled-arrow flags. Returns TRUE only when some state
// actually changed.
BOOL EnableScrollBar(HWND hWnd, UINT bar, UINT arrows)
{
    WindowRecord* record = WindowSystem::Instance().Get(hWnd);
    if (record == nullptr)
        return FALSE;
    bool changed = false;
    auto apply = [&](int which) {
        ScrollBarState* state = StateOf(*record, which);
        if (state != nullptr && state->disabledArrows != arrows) {
            state->disabledArrows = arrows;
            changed = true;
        }
    };
    if (bar == SB_BOTH) {
        apply(SB_HORZ);
        apply(SB_VERT);
    } else {
        apply(static_cast<int>(bar));
    }
    if (changed)
        RedrawBar(hWnd, static_cast<int>(bar == SB_BOTH ? SB_VERT : bar));
    return changed ? TRUE : FALSE;
}

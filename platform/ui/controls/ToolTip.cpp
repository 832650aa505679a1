/*
 * Keeps tooltip state in a ToolTipState slot: the tool list plus three optional tool keys,
 * pending, shown and suppressed, which the mouse handling and the timers move a tool between. A
 * tool is identified by its (window, id) pair, and ToolAt returns the first tool in list order
 * that contains the pointer. The show timer turns pending into shown, the pop timer hides the tip,
 * and the track timer polls the cursor every 100 ms while a tool is pending or shown. TTF_SUBCLASS
 * tools get a listener on their window that forwards mouse messages as TTM_RELAYEVENT. That
 * listener is removed when the last such tool for the window is deleted, and all listeners go when
 * the tip is destroyed.
 */
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/ControlStateSlot.h"
#include "platform/ui/internal/ControlSubclass.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/internal/StandardControls.h"
#include "platform/ui/WindowApi.h"

// The tool tip window ("tooltips_class32"): a list of tools (a window, or a
// rectangle in a window) and one small popup that shows the text of the tool
// under the mouse.
//
//   mouse message of a tool window (relayed: TTM_RELAYEVENT, or seen through
//   TTF_SUBCLASS) -> Relay: a new tool under the pointer arms the show timer
//   (initial delay; the reshow delay when a tip was just up)
//   show timer -> Show: text (asked of the tool's window for callback tools),
//   size, place below the cursor, TTN_SHOW, arm the autopop timer
//   pointer off the tool (relayed, or noticed by the track timer), a button
//   press, autopop, TTM_POP, TTM_ACTIVATE FALSE -> Cancel -> Pop, TTN_POP

namespace vx::ui
{
namespace
{
constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kPopTimer = 2;
constexpr UINT_PTR kTrackTimer = 3;
// Cursor polling period in milliseconds.
constexpr UINT kTrackInterval = 100;
constexpr int kDefaultInitial = 500;
constexpr int kDefaultAutoPop = 5000;
constexpr int kDefaultReshow = 100;
constexpr int kMarginX = 3;          // inside the frame, around the text
constexpr int kMarginY = 1;
constexpr int kCursorHeight = 20;    // the tip appears below the arrow's tip
// Buffer size assumed by TTM_GETTEXTA when wParam is 0.
constexpr std::size_t kClassicTextBuffer = 80;

struct Tool
{
    UINT flags = 0;
    HWND hWnd = nullptr;
    // With TTF_IDISHWND, id holds the handle of the window that shows the tip.
    UINT_PTR id = 0;
    // Used only without TTF_IDISHWND, in client coordinates of the tool window.
    RECT rect{};
    std::string text;
    bool callback = false;    // LPSTR_TEXTCALLBACK: asks its window each time
    LPARAM lParam = 0;
};

// State holds these keys rather than Tool pointers, because adding and erasing tools can move the
// vector's elements.
struct ToolKey
{
    HWND hWnd = nullptr;
    UINT_PTR id = 0;
    bool operator==(const ToolKey&) const = default;
};

struct ToolTipState : ControlState
{
    std::vector<Tool> tools;             // in the order they were added
    bool active = true;                  // TTM_ACTIVATE
    int maxWidth = -1;                   // TTM_SETMAXTIPWIDTH, -1: one line
    int initialDelay = kDefaultInitial;  // ms before a tip shows
    int autoPopDelay = kDefaultAutoPop;  // ms a tip stays up
    int reshowDelay = kDefaultReshow;    // ms before the next tip shows while one was just up
    std::optional<ToolKey> pending;      // under the pointer, waiting for its delay
    std::optional<ToolKey> shown;        // whose tip is up
    std::optional<ToolKey> suppressed;   // clicked: no tip until the pointer leaves it
    // Kept so that measuring and painting use the text fetched at show time instead of asking a
    // callback tool again.
    std::string shownText;               // the text of the tip that is up
};


// Linear search. There is at most one match, because TTM_ADDTOOLA replaces a tool with the same
// pair.
Tool* FindTool(ToolTipState& state, HWND hWnd, UINT_PTR id)
{
    for (auto& tool : state.tools) {
        if (tool.hWnd == hWnd && tool.id == id)
            return &tool;
    }
    return nullptr;
}

Tool* FindTool(ToolTipState& state, const TOOLINFOA* info)
{
    return info == nullptr ? nullptr : FindTool(state, info->hwnd, info->uId);
}

Tool* FindTool(ToolTipState& state, const std::optional<ToolKey>& key)
{
    return key ? FindTool(state, key->hWnd, key->id) : nullptr;
}

// LPSTR_TEXTCALLBACKA marks the tool for AskForText at show time, an integer resource ID is loaded
// from info->hinst now, and any other pointer is copied. Null text or a failed load leaves the
// text empty, and an empty text makes Show pop instead of showing.
void SetToolText(Tool& tool, const TOOLINFOA* info)
{
    tool.callback = info->lpszText == LPSTR_TEXTCALLBACKA;
    tool.text.clear();
    if (tool.callback || info->lpszText == nullptr)
        return;
    if (IS_INTRESOURCE(info->lpszText)) {
        // LoadStringA truncates strings longer than 1023 characters to fit the buffer.
        char buffer[1024];
        const UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(info->lpszText));
        if (LoadStringA(info->hinst, id, buffer, sizeof buffer) > 0)
            tool.text = buffer;
        return;
    }
    tool.text = info->lpszText;
}

// The window whose messages show the tool's tip.
HWND ToolWindow(const Tool& tool)
{
    return (tool.flags & TTF_IDISHWND) ? reinterpret_cast<HWND>(tool.id) : tool.hWnd;
}

// True when the topmost window at the point is the tool window, one of its descendants, the tip
// itself, or no window at all. A different window covering the tool therefore stops the tip.
bool IsUnder(HWND tip, HWND window, POINT screen)
{
    HWND top = WindowFromPoint(screen);
    return top == nullptr || top == tip || top == window || IsChild(window, top);
}

// Tracking tools never match the pointer, and neither do tools whose window is gone or hidden.
// Whole-window tools test the window rectangle in screen coordinates; the others test rect after
// converting the point to the tool window's client coordinates.
bool Hits(HWND tip, const Tool& tool, POINT screen)
{
    if (tool.flags & TTF_TRACK)
        return false;
    HWND window = ToolWindow(tool);
    if (!IsWindow(window) || !IsWindowVisible(window))
        return false;
    if (tool.flags & TTF_IDISHWND) {
        RECT bounds{};
        GetWindowRect(window, &bounds);
        return PtInRect(&bounds, screen) && IsUnder(tip, window, screen);
    }
    POINT client = screen;
    ScreenToClient(window, &client);
    return PtInRect(&tool.rect, client) && IsUnder(tip, window, screen);
}

std::optional<ToolKey> ToolAt(HWND tip, ToolTipState& state, POINT screen)
{
    for (const auto& tool : state.tools) {
        // The first match wins, so where tools overlap, the one added earlier is shown.
        if (Hits(tip, tool, screen))
            return ToolKey{tool.hWnd, tool.id};
    }
    return std::nullopt;
}

void Notify(HWND tip, const Tool& tool, UINT code)
{
    NMHDR header{tip, tool.id, code};
    // idFrom carries the tool id. Nothing is sent once the owning window no longer exists.
    if (IsWindow(tool.hWnd))
        SendMessageA(tool.hWnd, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&header));
}

// A callback tool's text, asked of its window now.
std::string AskForText(HWND tip, const Tool& tool)
{
    NMTTDISPINFOA info{};
    info.hdr.hwndFrom = tip;
    info.hdr.idFrom = tool.id;
    info.hdr.code = TTN_GETDISPINFOA;
    info.uFlags = tool.flags;
    info.lParam = tool.lParam;
    if (!IsWindow(tool.hWnd))
        return {};
    // The owner answers by filling szText, pointing lpszText at a string, or giving a resource ID
    // together with hinst.
    SendMessageA(tool.hWnd, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&info));
    // Terminates szText whatever the owner wrote into it.
    info.szText[sizeof info.szText - 1] = '\0';
    // An owner that leaves lpszText null or set to the callback marker has answered in szText.
    if (info.lpszText == nullptr || info.lpszText == LPSTR_TEXTCALLBACKA)
        return info.szText;
    if (IS_INTRESOURCE(info.lpszText)) {
        char buffer[1024];
        const UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(info.lpszText));
        return LoadStringA(info.hinst, id, buffer, sizeof buffer) > 0 ? std::string(buffer) : std::string();
    }
    return info.lpszText;
}

void SelectTipFont(HWND tip, HDC dc)
{
    HFONT font = ControlFont(tip);
    SelectObject(dc, font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
}

UINT TextFormat(const ToolTipState& state)
{
    // Without a maximum width the tip is one line; with one, the text wraps at word breaks.
    return DT_LEFT | DT_NOPREFIX | DT_EXPANDTABS | (state.maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
}

SIZE MeasureTip(HWND tip, const ToolTipState& state)
{
    HDC dc = GetDC(tip);
    SelectTipFont(tip, dc);
    // With a maximum width, the text area loses the margin and the 1-pixel frame on both sides, so
    // 200 gives 192. Without one, a large bound lets the single line take its natural width.
    RECT text{0, 0, state.maxWidth > 0 ? state.maxWidth - 2 * (kMarginX + 1) : 0x7FFF, 0};
    // Keeps the width at least 1 when maxWidth is 8 or less.
    text.right = std::max<int>(text.right, 1);
    DrawTextA(dc, state.shownText.c_str(), -1, &text, TextFormat(state) | DT_CALCRECT);
    ReleaseDC(tip, dc);
    // Adds the margins and frame back: a 100x13 text gives a 108x17 tip.
    return SIZE{text.right - text.left + 2 * (kMarginX + 1), text.bottom - text.top + 2 * (kMarginY + 1)};
}

// Below the cursor, kept on the screen.
POINT TipPosition(SIZE size)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    const SIZE screen = ScreenSize();
    POINT at{cursor.x, cursor.y + kCursorHeight};
    // When the tip would run off the bottom of the screen, it goes above the cursor with its
    // bottom edge at the cursor's y.
    if (at.y + size.cy > screen.cy)
        at.y = cursor.y - size.cy;
    // A tip wider than the screen is placed at x 0.
    at.x = std::clamp<int>(at.x, 0, std::max<int>(static_cast<int>(screen.cx - size.cx), 0));
    at.y = std::max<int>(at.y, 0);
    return at;
}

// Always stops the pop timer, but sends TTN_POP only when a tip was up. shown is cleared before
// the notification, so a handler already sees no tip up.
void Pop(HWND tip, ToolTipState& state)
{
    KillTimer(tip, kPopTimer);
    if (!state.shown)
        return;
    const std::optional<ToolKey> was = state.shown;
    state.shown.reset();
    ShowWindow(tip, SW_HIDE);
    if (const Tool* tool = FindTool(state, was))
        Notify(tip, *tool, TTN_POP);
}

void Cancel(HWND tip, ToolTipState& state)
{
    // Cancel also drops the pending tool and stops polling, but leaves suppressed as it is.
    KillTimer(tip, kShowTimer);
    KillTimer(tip, kTrackTimer);
    state.pending.reset();
    Pop(tip, state);
}

void Show(HWND tip, ToolTipState& state, const ToolKey& key)
{
    const Tool* tool = FindTool(state, key);
    if (tool == nullptr || !state.active)
        return;
    // The copy stays valid even if the owner's TTN_GETDISPINFO handler adds or deletes tools and
    // moves the vector's elements.
    const Tool copy = *tool;
    std::string text = copy.callback ? AskForText(tip, copy) : copy.text;
    // Asking for the text may have destroyed the tip; its state is still ours.
    if (!IsWindow(tip))
        return;
    // An empty text only hides the previous tip, and nothing is marked as shown.
    if (text.empty()) {
        Pop(tip, state);
        return;
    }
    state.shownText = std::move(text);
    const SIZE size = MeasureTip(tip, state);
    const POINT at = TipPosition(size);
    state.shown = key;
    state.pending.reset();
    // The tip becomes topmost and visible without taking activation.
    SetWindowPos(tip, HWND_TOPMOST, at.x, at.y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(tip, nullptr, TRUE);
    // The autopop countdown starts, and polling restarts so that the pointer leaving the tool is
    // noticed.
    SetTimer(tip, kPopTimer, static_cast<UINT>(state.autoPopDelay), nullptr);
    SetTimer(tip, kTrackTimer, kTrackInterval, nullptr);
    Notify(tip, copy, TTN_SHOW);
}

void Arm(HWND tip, ToolTipState& state, const ToolKey& key)
{
    // shown is read before Pop clears it. Moving from one tool to another while a tip is up
    // therefore waits the reshow delay, 100 ms by default, instead of the initial 500 ms.
    const bool wasUp = state.shown.has_value();
    Pop(tip, state);
    if (!state.active)
        return;
    state.pending = key;
    SetTimer(tip, kShowTimer, static_cast<UINT>(wasUp ? state.reshowDelay : state.initialDelay), nullptr);
    SetTimer(tip, kTrackTimer, kTrackInterval, nullptr);
}

void PointerAt(HWND tip, ToolTipState& state, POINT screen)
{
    const std::optional<ToolKey> under = ToolAt(tip, state, screen);
    // Suppression ends as soon as the pointer is over a different tool or over none.
    if (under != state.suppressed)
        state.suppressed.reset();
    if (!under) {
        Cancel(tip, state);
        return;
    }
    // Moving within the tool that is already up or waiting does not restart its delay.
    if (under == state.suppressed || under == state.shown || under == state.pending)
        return;
    Arm(tip, state, *under);
}

void Relay(HWND tip, ToolTipState& state, const MSG& msg)
{
    if (!IsWindow(msg.hwnd))
        return;
    // Mouse message coordinates are client coordinates of msg.hwnd. Converting them to screen
    // coordinates lets tools on different windows be compared.
    POINT screen{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
    ClientToScreen(msg.hwnd, &screen);
    switch (msg.message) {
    case WM_MOUSEMOVE:
        PointerAt(tip, state, screen);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        // Any button press, release or double click cancels the tip and suppresses the tool under
        // the pointer until the pointer leaves it.
        state.suppressed = ToolAt(tip, state, screen);
        Cancel(tip, state);
        break;
    default:
        break;
    }
}

bool IsMouseMessage(UINT message)
{
    // Relies on the message values from WM_LBUTTONDOWN to WM_MBUTTONDBLCLK lying in one contiguous
    // range.
    return message == WM_MOUSEMOVE || (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK);
}

void Subclass(HWND tip, const Tool& tool)
{
    if (!(tool.flags & TTF_SUBCLASS))
        return;
    // For TTF_IDISHWND tools, the listener goes on the window held in id.
    ListenToWindow(ToolWindow(tool), tip, [tip](HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
        if (IsMouseMessage(message)) {
            MSG msg{};
            msg.hwnd = hWnd;
            msg.message = message;
            msg.wParam = wParam;
            msg.lParam = lParam;
            // Forwarded messages take the same route as a TTM_RELAYEVENT sent by the application.
            SendMessageA(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
        }
        return false;
    });
}

void Unsubclass(HWND tip, ToolTipState& state, HWND window)
{
    // Called after the tool is erased, so the deleted tool is not counted. The listener is removed
    // only when no remaining subclassing tool uses the window.
    const bool stillUsed = std::any_of(state.tools.begin(), state.tools.end(), [&](const Tool& t) {
        return (t.flags & TTF_SUBCLASS) && ToolWindow(t) == window;
    });
    if (!stillUsed)
        StopListening(window, tip);
}

void SetDelay(ToolTipState& state, WPARAM which, LPARAM lParam)
{
    // The low word is read as a signed short, so -1 resets the delay to its default.
    const int value = static_cast<short>(LOWORD(lParam));
    const bool reset = value < 0;
    switch (which) {
    case TTDT_INITIAL:
        state.initialDelay = reset ? kDefaultInitial : value;
        break;
    case TTDT_AUTOPOP:
        state.autoPopDelay = reset ? kDefaultAutoPop : value;
        break;
    case TTDT_RESHOW:
        state.reshowDelay = reset ? kDefaultReshow : value;
        break;
    // Derives all three delays from one value: 400 gives an initial delay of 400, an autopop of
    // 4000 and a reshow of 80.
    case TTDT_AUTOMATIC:
        state.initialDelay = reset ? kDefaultInitial : value;
        state.autoPopDelay = reset ? kDefaultAutoPop : value * 10;
        state.reshowDelay = reset ? kDefaultReshow : value / 5;
        break;
    default:
        break;
    }
}

LRESULT DelayOf(const ToolTipState& state, WPARAM which)
{
    switch (which) {
    case TTDT_INITIAL:
    // TTDT_AUTOMATIC reports the initial delay.
    case TTDT_AUTOMATIC:
        return state.initialDelay;
    case TTDT_AUTOPOP:
        return state.autoPopDelay;
    case TTDT_RESHOW:
        return state.reshowDelay;
    default:
        return 0;
    }
}

void FillInfo(const Tool& tool, TOOLINFOA* info)
{
    info->uFlags = tool.flags;
    info->hwnd = tool.hWnd;
    info->uId = tool.id;
    info->rect = tool.rect;
    info->lParam = tool.lParam;
}

LRESULT Tools(HWND hWnd, ToolTipState& state, UINT message, WPARAM wParam, TOOLINFOA* info)
{
    switch (message) {
    case TTM_ADDTOOLA: {
        if (info == nullptr)
            return FALSE;
        Tool tool;
        tool.flags = info->uFlags;
        tool.hWnd = info->hwnd;
        tool.id = info->uId;
        tool.rect = info->rect;
        tool.lParam = info->lParam;
        SetToolText(tool, info);
        // Adding a tool whose pair already exists replaces it in place, keeping its position in
        // the hit order.
        if (Tool* existing = FindTool(state, info))
            *existing = tool;
        else
            state.tools.push_back(tool);
        Subclass(hWnd, tool);
        return TRUE;
    }
    case TTM_DELTOOLA: {
        Tool* tool = FindTool(state, info);
        if (tool == nullptr)
            return 0;
        const ToolKey key{tool->hWnd, tool->id};
        const HWND window = ToolWindow(*tool);
        // Cancelled first so that no timer acts on the deleted tool.
        if (state.shown == key || state.pending == key)
            Cancel(hWnd, state);
        // The element's offset from data() gives its index for erase.
        state.tools.erase(state.tools.begin() + (tool - state.tools.data()));
        Unsubclass(hWnd, state, window);
        return 0;
    }
    case TTM_UPDATETIPTEXTA:
        if (Tool* tool = FindTool(state, info)) {
            SetToolText(*tool, info);
            // Text updated while its tip is up is shown again at once, remeasured and
            // repositioned.
            if (state.shown == ToolKey{tool->hWnd, tool->id})
                Show(hWnd, state, *state.shown);
        }
        return 0;
    case TTM_NEWTOOLRECTA:
        if (Tool* tool = FindTool(state, info))
            tool->rect = info->rect;
        return 0;
    case TTM_GETTOOLINFOA:
        if (Tool* tool = FindTool(state, info)) {
            FillInfo(*tool, info);
            return TRUE;
        }
        return FALSE;
    case TTM_GETCURRENTTOOLA: {
        // Reports only the tool whose tip is up, not the pending one. A null info just asks
        // whether a tip is up.
        Tool* tool = FindTool(state, state.shown);
        if (tool != nullptr && info != nullptr)
            FillInfo(*tool, info);
        return tool != nullptr ? TRUE : FALSE;
    }
    case TTM_GETTEXTA:
        // The buffer's size comes in wParam; callers that pass none have the
        // classic 80 characters.
        if (Tool* tool = FindTool(state, info); tool != nullptr && info->lpszText != nullptr
                                                && !IS_INTRESOURCE(info->lpszText)
                                                && info->lpszText != LPSTR_TEXTCALLBACKA) {
            const std::size_t size = wParam != 0 ? static_cast<std::size_t>(wParam) : kClassicTextBuffer;
            // Copies at most size-1 characters and terminates them, so a 100-character text with
            // wParam 0 copies 79. The return value is the number of characters copied.
            const std::size_t length = std::min(tool->text.size(), size - 1);
            std::memcpy(info->lpszText, tool->text.data(), length);
            info->lpszText[length] = '\0';
            return static_cast<LRESULT>(length);
        }
        return 0;
    case TTM_GETTOOLCOUNT:
        return static_cast<LRESULT>(state.tools.size());
    default:
        return 0;
    }
}

void Paint(HWND hWnd, const ToolTipState& state)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hWnd, &paint);
    RECT client{};
    GetClientRect(hWnd, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
    // The 1-pixel frame and the margins match the inset that MeasureTip allowed for.
    FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
    SelectTipFont(hWnd, dc);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    std::string text = state.shownText;
    // With no shown text, as with tracking tips, the window text is drawn instead.
    if (text.empty()) {
        const int length = GetWindowTextLengthA(hWnd);
        // Reserves one byte for the terminator, then trims it off again.
        text.assign(static_cast<std::size_t>(length) + 1, '\0');
        GetWindowTextA(hWnd, text.data(), length + 1);
        text.resize(static_cast<std::size_t>(length));
    }
    RECT area = client;
    InflateRect(&area, -(kMarginX + 1), -(kMarginY + 1));
    DrawTextA(dc, text.c_str(), -1, &area, TextFormat(state));
    EndPaint(hWnd, &paint);
}

void Timer(HWND hWnd, ToolTipState& state, WPARAM id)
{
    switch (id) {
    case kShowTimer:
        // The show timer fires only once per arming.
        KillTimer(hWnd, kShowTimer);
        if (state.pending)
            Show(hWnd, state, *state.pending);
        break;
    case kPopTimer:
        // Autopop: the tip stays down until the pointer comes to a tool anew.
        state.suppressed = state.shown;
        Cancel(hWnd, state);
        break;
    case kTrackTimer: {
        // The pointer may leave a tool window without the tool seeing it.
        POINT cursor{};
        GetCursorPos(&cursor);
        const std::optional<ToolKey> under = ToolAt(hWnd, state, cursor);
        // A shown tip takes precedence over a pending one.
        const std::optional<ToolKey> current = state.shown ? state.shown : state.pending;
        if (under != current) {
            // Cancel also stops this timer, so a new tool under the pointer is armed only by the
            // next relayed mouse move.
            Cancel(hWnd, state);
            if (under != state.suppressed)
                state.suppressed.reset();
        } else if (!current) {
            // Nothing is pending or shown and the pointer is over no tool, so polling stops.
            KillTimer(hWnd, kTrackTimer);
        }
        break;
    }
    default:
        break;
    }
}
}

LRESULT ToolTipProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ToolTipState* held = ControlStateOf<ToolTipState>(hWnd);
    if (held == nullptr)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    ToolTipState& state = *held;
    switch (message) {
    case WM_NCDESTROY:
        // All three timers and every listener this tip installed are removed before the window
        // goes.
        KillTimer(hWnd, kShowTimer);
        KillTimer(hWnd, kPopTimer);
        KillTimer(hWnd, kTrackTimer);
        StopAllListening(hWnd);
        break;
    case WM_NCHITTEST:
        // The tip is transparent to hit testing, so the mouse passes through it.
        return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
        // Clicking the tip never activates it.
        return MA_NOACTIVATE;
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        // The tip is not redrawn here; the new font takes effect at the next measure and paint.
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    case WM_TIMER:
        Timer(hWnd, state, wParam);
        return 0;
    case WM_PAINT:
        Paint(hWnd, state);
        return 0;
    case TTM_ADDTOOLA:
    case TTM_DELTOOLA:
    case TTM_UPDATETIPTEXTA:
    case TTM_NEWTOOLRECTA:
    case TTM_GETTOOLINFOA:
    case TTM_GETCURRENTTOOLA:
    case TTM_GETTEXTA:
    case TTM_GETTOOLCOUNT:
        return Tools(hWnd, state, message, wParam, reinterpret_cast<TOOLINFOA*>(lParam));
    case TTM_RELAYEVENT:
        if (lParam != 0)
            Relay(hWnd, state, *reinterpret_cast<const MSG*>(lParam));
        return 0;
    case TTM_ACTIVATE:
        state.active = wParam != 0;
        if (!state.active)
            Cancel(hWnd, state);
        return 0;
    case TTM_SETDELAYTIME:
        SetDelay(state, wParam, lParam);
        return 0;
    case TTM_GETDELAYTIME:
        return DelayOf(state, wParam);
    case TTM_TRACKACTIVATE:
        // Shows or hides the tracking tip without activation, and an inactive tooltip stays
        // hidden. pending and shown are not touched.
        ShowWindow(hWnd, wParam && state.active ? SW_SHOWNA : SW_HIDE);
        return 0;
    case TTM_TRACKPOSITION:
        // Only moves the tip; its size stays the same.
        SetWindowPos(hWnd, nullptr, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    case TTM_POP:
        Cancel(hWnd, state);
        return 0;
    case TTM_UPDATE:
        if (state.shown)
            Show(hWnd, state, *state.shown);
        return 0;
    case TTM_SETMAXTIPWIDTH: {
        const int previous = state.maxWidth;
        // The value is stored as given, and any value of 0 or less means a single line. The
        // previous value is returned.
        state.maxWidth = static_cast<int>(lParam);
        return previous;
    }
    case TTM_GETMAXTIPWIDTH:
        return state.maxWidth;
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
}

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/core/CString.h"
#include "platform/gfx/SysColors.h"
#include "platform/sys/MessageBox.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/ControlStateSlot.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/ScrollApi.h"
#include "platform/ui/internal/StandardControls.h"
#include "platform/ui/WindowApi.h"

// "EDIT": a single text with a selection (caret at its moving end).
// Characters replace the selection, Backspace and Delete remove, the arrow,
// Home and End keys move (Shift extends), the clipboard keys and messages
// copy, cut and paste. Every change tells the parent EN_UPDATE and
// EN_CHANGE.
//
// A multi-line edit (ES_MULTILINE) keeps hard line breaks as "\r\n" in its
// text; without ES_AUTOHSCROLL it also wraps at word boundaries to the width
// of its formatting rectangle. Those soft breaks exist only in the layout,
// which is rebuilt from the text whenever it is needed, so text, font and
// size can never disagree with it. The edit scrolls by whole lines.

namespace vx::ui
{
namespace
{
constexpr int kSingleLineCaretHeight = 14;
constexpr int kWheelLines = 3;

struct EditState : ControlState
{
    int anchor = 0;        // fixed end of the selection
    int caret = 0;         // moving end
    bool modified = false; // EM_GETMODIFY: changed by the user since the last set
    int limit = 30000;     // most characters the user may enter (EM_LIMITTEXT)
    std::string undo;      // text before the last change
    bool canUndo = false;  // `undo` holds something to go back to
    int firstLine = 0;     // top visible line of a multi-line edit
    int scrollX = 0;       // pixels the text is scrolled left (lines that do not wrap)
    int typingEnd = -1;    // where the current run of typing ends; -1: no run
    int goalX = -1;        // pixel column Up and Down keep; -1: take the caret's
    bool selecting = false;   // the left button is down in the edit
    bool hasRect = false;     // formatting rectangle set with EM_SETRECT
    RECT rect{};              // that rectangle, in client coordinates
};

// One displayed line: the characters [start, end). A hard break's "\r\n"
// lies between `end` and the next line's start; a soft break has none.
struct Line
{
    int start = 0;
    int end = 0;
};


std::string Text(HWND hWnd)
{
    const int length = static_cast<int>(DefWindowProcA(hWnd, WM_GETTEXTLENGTH, 0, 0));
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    DefWindowProcA(hWnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void StoreText(HWND hWnd, const std::string& text)
{
    DefWindowProcA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

LONG Style(HWND hWnd)
{
    return GetWindowLongA(hWnd, GWL_STYLE);
}

bool IsMultiLine(HWND hWnd)
{
    return (Style(hWnd) & ES_MULTILINE) != 0;
}

// The text as drawn: a password shows one '*' per character (multi-line
// edits have no password form).
std::string ShownText(HWND hWnd)
{
    std::string text = Text(hWnd);
    const LONG style = Style(hWnd);
    if ((style & ES_PASSWORD) && !(style & ES_MULTILINE))
        text.assign(text.size(), '*');
    return text;
}

// A DC of the edit with its font selected, for measuring.
class MeasureDc
{
public:
    explicit MeasureDc(HWND hWnd) : m_hWnd(hWnd), m_dc(GetDC(hWnd))
    {
        if (HFONT font = ControlFont(hWnd))
            m_previous = SelectObject(m_dc, font);
    }
    ~MeasureDc()
    {
        if (m_previous != nullptr)
            SelectObject(m_dc, m_previous);
        ReleaseDC(m_hWnd, m_dc);
    }
    MeasureDc(const MeasureDc&) = delete;
    MeasureDc& operator=(const MeasureDc&) = delete;
    HDC Get() const { return m_dc; }

private:
    HWND m_hWnd;
    HDC m_dc;
    HGDIOBJ m_previous = nullptr;
};

int Width(HDC dc, const std::string& text, int start, int count)
{
    if (count <= 0)
        return 0;
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str() + start, count, &size);
    return size.cx;
}

// How many characters from `start` (at most `count`) fit into `room` pixels.
int Fitting(HDC dc, const std::string& text, int start, int count, int room)
{
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (Width(dc, text, start, middle) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

int LineHeight(HDC dc)
{
    TEXTMETRICA metrics{};
    if (GetTextMetricsA(dc, &metrics) && metrics.tmHeight > 0)
        return metrics.tmHeight;
    return kSingleLineCaretHeight;
}

// The rectangle the text is laid out in (client coordinates).
RECT FormatRect(HWND hWnd, const EditState& state)
{
    if (state.hasRect)
        return state.rect;
    RECT area{};
    GetClientRect(hWnd, &area);
    InflateRect(&area, -2, -2);
    return area;
}

// Length of the hard break at `at` ("\r\n", or a lone '\r' or '\n' that a
// program stored), 0 when there is none.
int BreakLength(const std::string& text, int at)
{
    const auto size = static_cast<int>(text.size());
    if (at >= size)
        return 0;
    if (text[static_cast<std::size_t>(at)] == '\r')
        return at + 1 < size && text[static_cast<std::size_t>(at) + 1] == '\n' ? 2 : 1;
    return text[static_cast<std::size_t>(at)] == '\n' ? 1 : 0;
}

struct Layout
{
    std::string text;
    std::vector<Line> lines;
    RECT area{};
    int lineHeight = kSingleLineCaretHeight;
    bool multiLine = false;
    bool wraps = false;    // lines break at the width (no horizontal scrolling)
    int scrollX = 0;

    int VisibleLines() const { return std::max(1, static_cast<int>((area.bottom - area.top) / lineHeight)); }
    int LineCount() const { return static_cast<int>(lines.size()); }
    // The line a position is shown on: at a soft break, the later line.
    int LineOf(int position) const
    {
        auto after = std::upper_bound(lines.begin(), lines.end(), position,
                                      [](int value, const Line& line) { return value < line.start; });
        return std::max(0, static_cast<int>(after - lines.begin()) - 1);
    }
    bool SoftBreakAfter(int index) const
    {
        return index + 1 < LineCount() && lines[static_cast<std::size_t>(index) + 1].start == lines[static_cast<std::size_t>(index)].end;
    }
    // The last position the caret can take on a line and still be shown on
    // it: before the space a soft break follows.
    int LastCaretPosition(int index) const
    {
        const Line& line = lines[static_cast<std::size_t>(index)];
        if (SoftBreakAfter(index) && line.end > line.start && text[static_cast<std::size_t>(line.end) - 1] == ' ')
            return line.end - 1;
        return line.end;
    }
};

void WrapSegment(HDC dc, const std::string& text, int start, int stop, int room, std::vector<Line>& lines)
{
    int from = start;
    while (room > 0 && from < stop) {
        const int fit = Fitting(dc, text, from, stop - from, room);
        if (fit >= stop - from)
            break;
        int cut = from + fit;
        if (text[static_cast<std::size_t>(cut)] == ' ') {
            // Spaces at a break stay at the end of the line, drawn or not.
            while (cut < stop && text[static_cast<std::size_t>(cut)] == ' ')
                ++cut;
        } else {
            int word = cut;
            while (word > from && text[static_cast<std::size_t>(word) - 1] != ' ')
                --word;
            // A word wider than the line is broken where it no longer fits.
            cut = word > from ? word : std::max(cut, from + 1);
        }
        if (cut >= stop)
            break;
        lines.push_back(Line{from, cut});
        from = cut;
    }
    lines.push_back(Line{from, stop});
}

Layout MakeLayout(HWND hWnd, const EditState& state, HDC dc)
{
    Layout layout;
    layout.text = ShownText(hWnd);
    layout.area = FormatRect(hWnd, state);
    layout.lineHeight = LineHeight(dc);
    const LONG style = Style(hWnd);
    layout.multiLine = (style & ES_MULTILINE) != 0;
    const int size = static_cast<int>(layout.text.size());
    if (!layout.multiLine) {
        layout.scrollX = state.scrollX;
        layout.lines.push_back(Line{0, size});
        return layout;
    }
    const bool wrap = !(style & ES_AUTOHSCROLL);
    layout.wraps = wrap;
    layout.scrollX = wrap ? 0 : state.scrollX;
    const int room = layout.area.right - layout.area.left;
    int start = 0;
    for (;;) {
        int stop = start;
        while (stop < size && BreakLength(layout.text, stop) == 0)
            ++stop;
        if (wrap)
            WrapSegment(dc, layout.text, start, stop, room, layout.lines);
        else
            layout.lines.push_back(Line{start, stop});
        if (stop >= size)
            break;
        start = stop + BreakLength(layout.text, stop);
    }
    return layout;
}

Layout MakeLayout(HWND hWnd, const EditState& state)
{
    MeasureDc dc(hWnd);
    return MakeLayout(hWnd, state, dc.Get());
}

// Where a line's first character stands, so caret and selection sit on the
// characters however the line is aligned.
int LineLeft(HWND hWnd, HDC dc, const Layout& layout, int index)
{
    const LONG style = Style(hWnd);
    if (!(style & (ES_RIGHT | ES_CENTER)))
        return layout.area.left - layout.scrollX;
    const Line& line = layout.lines[static_cast<std::size_t>(index)];
    const int whole = Width(dc, layout.text, line.start, line.end - line.start);
    const int room = layout.area.right - layout.area.left;
    if (whole >= room)
        return layout.area.left - layout.scrollX;
    return (style & ES_RIGHT) ? layout.area.right - whole : layout.area.left + (room - whole) / 2;
}

int LineTop(const Layout& layout, const EditState& state, int index)
{
    if (!layout.multiLine)
        return layout.area.top;
    return layout.area.top + (index - state.firstLine) * layout.lineHeight;
}

POINT PositionPoint(HWND hWnd, HDC dc, const Layout& layout, const EditState& state, int position)
{
    const int index = layout.LineOf(position);
    const Line& line = layout.lines[static_cast<std::size_t>(index)];
    const int column = std::clamp(position, line.start, line.end) - line.start;
    return POINT{LineLeft(hWnd, dc, layout, index) + Width(dc, layout.text, line.start, column),
                 LineTop(layout, state, index)};
}

// The position nearest to `x` on a line.
int PositionInLine(HWND hWnd, HDC dc, const Layout& layout, int index, int x)
{
    const Line& line = layout.lines[static_cast<std::size_t>(index)];
    const int last = layout.LastCaretPosition(index);
    const int offset = x - LineLeft(hWnd, dc, layout, index);
    if (offset <= 0)
        return line.start;
    const int fit = Fitting(dc, layout.text, line.start, last - line.start, offset);
    if (line.start + fit >= last)
        return last;
    // Between the character that fits and the next: the nearer side.
    const int before = Width(dc, layout.text, line.start, fit);
    const int after = Width(dc, layout.text, line.start, fit + 1);
    return line.start + fit + (offset - before > after - offset ? 1 : 0);
}

int LineAtY(const Layout& layout, const EditState& state, int y)
{
    if (!layout.multiLine)
        return 0;
    const int relative = y - layout.area.top;
    const int rows = relative >= 0 ? relative / layout.lineHeight : -((-relative + layout.lineHeight - 1) / layout.lineHeight);
    return std::clamp(state.firstLine + rows, 0, layout.LineCount() - 1);
}

int PositionAtPoint(HWND hWnd, const EditState& state, POINT point)
{
    MeasureDc dc(hWnd);
    const Layout layout = MakeLayout(hWnd, state, dc.Get());
    return PositionInLine(hWnd, dc.Get(), layout, LineAtY(layout, state, point.y), point.x);
}

int MaxFirstLine(const Layout& layout)
{
    return std::max(0, layout.LineCount() - layout.VisibleLines());
}

void UpdateScrollBar(HWND hWnd, const Layout& layout, const EditState& state)
{
    if (!layout.multiLine || !(Style(hWnd) & WS_VSCROLL))
        return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // The bar stays, greyed while everything fits, so the text never
    // changes width under the user's hands.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    info.nMax = layout.LineCount() - 1;
    info.nPage = static_cast<UINT>(layout.VisibleLines());
    info.nPos = state.firstLine;
    SetScrollInfo(hWnd, SB_VERT, &info, TRUE);
    EnableScrollBar(hWnd, SB_VERT, layout.LineCount() > layout.VisibleLines() ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

void PlaceCaret(HWND hWnd, HDC dc, const Layout& layout, const EditState& state)
{
    if (GetFocus() != hWnd)
        return;
    POINT point = PositionPoint(hWnd, dc, layout, state, state.caret);
    const int index = layout.LineOf(state.caret);
    if (layout.multiLine && (index < state.firstLine || index >= state.firstLine + layout.VisibleLines()))
        point.y = -2 * layout.lineHeight;   // scrolled out of sight
    SetCaretPos(point.x, point.y);
}

// Lines that do not wrap scroll sideways to keep the caret in sight: a third
// of the width at a time, never further than the widest line needs.
// Returns whether the text moved.
int WidestLine(HDC dc, const Layout& layout)
{
    int widest = 0;
    for (int index = 0; index < layout.LineCount(); ++index) {
        const Line& line = layout.lines[static_cast<std::size_t>(index)];
        widest = std::max(widest, Width(dc, layout.text, line.start, line.end - line.start));
    }
    return widest;
}

// A WS_HSCROLL bar shows where the shown part sits in the widest line.
void UpdateSideBar(HWND hWnd, HDC dc, const Layout& layout, const EditState& state)
{
    if (layout.wraps || !(Style(hWnd) & WS_HSCROLL))
        return;
    const int room = std::max<int>(layout.area.right - layout.area.left, 1);
    const int widest = WidestLine(dc, layout);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    info.nMax = widest;
    info.nPage = static_cast<UINT>(room);
    info.nPos = state.scrollX;
    SetScrollInfo(hWnd, SB_HORZ, &info, TRUE);
    EnableScrollBar(hWnd, SB_HORZ, widest + 1 > room ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

bool KeepCaretInWidth(HWND hWnd, HDC dc, const Layout& layout, EditState& state, bool showCaret)
{
    const int room = layout.area.right - layout.area.left;
    if (room <= 0)
        return false;
    const int widest = WidestLine(dc, layout);
    int scroll = state.scrollX;
    if (showCaret) {
        // The caret's place with the text not scrolled.
        const int x = PositionPoint(hWnd, dc, layout, state, state.caret).x + layout.scrollX - layout.area.left;
        if (x - scroll < 0)
            scroll = x - room / 3;
        else if (x - scroll > room - 1)
            scroll = x - (room - 1) + room / 3;
    }
    scroll = std::clamp(scroll, 0, std::max(0, widest + 1 - room));
    if (scroll == state.scrollX)
        return false;
    state.scrollX = scroll;
    return true;
}

// Brings the layout in step after any change: the first line within range
// (and moved so the caret line shows when `showCaret`), the scroll bar, the
// caret. Returns whether the edit scrolled.
bool Refresh(HWND hWnd, EditState& state, bool showCaret)
{
    MeasureDc dc(hWnd);
    const Layout layout = MakeLayout(hWnd, state, dc.Get());
    const int before = state.firstLine;
    if (layout.multiLine) {
        if (showCaret) {
            const int index = layout.LineOf(state.caret);
            if (index < state.firstLine)
                state.firstLine = index;
            else if (index >= state.firstLine + layout.VisibleLines())
                state.firstLine = index - layout.VisibleLines() + 1;
        }
        state.firstLine = std::clamp(state.firstLine, 0, MaxFirstLine(layout));
    } else {
        state.firstLine = 0;
    }
    if (!layout.wraps && KeepCaretInWidth(hWnd, dc.Get(), layout, state, showCaret)) {
        InvalidateRect(hWnd, nullptr, TRUE);
        const Layout moved = MakeLayout(hWnd, state, dc.Get());
        UpdateScrollBar(hWnd, moved, state);
        UpdateSideBar(hWnd, dc.Get(), moved, state);
        PlaceCaret(hWnd, dc.Get(), moved, state);
        return state.firstLine != before;
    }
    UpdateScrollBar(hWnd, layout, state);
    UpdateSideBar(hWnd, dc.Get(), layout, state);
    PlaceCaret(hWnd, dc.Get(), layout, state);
    return state.firstLine != before;
}

void Changed(HWND hWnd)
{
    InvalidateRect(hWnd, nullptr, TRUE);
    NotifyParent(hWnd, EN_UPDATE);
    if (IsWindow(hWnd))
        NotifyParent(hWnd, EN_CHANGE);
}

// Line breaks as a multi-line edit stores them: every lone '\r' or '\n'
// (pasted from elsewhere) becomes "\r\n".
std::string NormaliseBreaks(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (int i = 0; i < static_cast<int>(text.size());) {
        if (const int length = BreakLength(text, i); length > 0) {
            result += "\r\n";
            i += length;
        } else {
            result += text[static_cast<std::size_t>(i)];
            ++i;
        }
    }
    return result;
}

// Replaces the selection; false (and a beep) when the limit or the style forbids.
// `typing`: characters from the keyboard. A run of typing is taken back as a
// whole, as the desktop edit does, so it keeps the text from before the run.
bool ReplaceSelection(HWND hWnd, EditState& state, std::string insert, bool canUndo, bool typing = false)
{
    const LONG style = Style(hWnd);
    if (style & ES_NUMBER) {
        if (std::any_of(insert.begin(), insert.end(), [](char c) { return c < '0' || c > '9'; })) {
            MessageBeep(0);
            return false;
        }
    }
    if (style & (ES_UPPERCASE | ES_LOWERCASE)) {
        CString converted(insert.c_str());
        if (style & ES_UPPERCASE)
            converted.MakeUpper();
        else
            converted.MakeLower();
        insert = converted.GetString();
    }
    if (style & ES_MULTILINE)
        insert = NormaliseBreaks(insert);
    else
        insert.erase(std::remove_if(insert.begin(), insert.end(), [](char c) { return c == '\r' || c == '\n'; }),
                     insert.end());
    std::string text = Text(hWnd);
    const int from = std::min(state.anchor, state.caret);
    const int to = std::max(state.anchor, state.caret);
    const int room = state.limit - (static_cast<int>(text.size()) - (to - from));
    if (static_cast<int>(insert.size()) > room) {
        if (room <= 0) {
            MessageBeep(0);
            return false;
        }
        insert.resize(static_cast<std::size_t>(room));
        // Never keep half a line break.
        if (!insert.empty() && insert.back() == '\r')
            insert.pop_back();
        if (insert.empty()) {
            MessageBeep(0);
            return false;
        }
    }
    const bool continuesRun = typing && from == to && from == state.typingEnd && state.canUndo;
    if (canUndo && !continuesRun) {
        state.undo = text;
        state.canUndo = true;
    }
    state.typingEnd = typing ? from + static_cast<int>(insert.size()) : -1;
    text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), insert);
    StoreText(hWnd, text);
    state.anchor = state.caret = from + static_cast<int>(insert.size());
    state.modified = true;
    state.goalX = -1;
    Refresh(hWnd, state, true);
    Changed(hWnd);
    return true;
}

std::string SelectedText(HWND hWnd, const EditState& state)
{
    const std::string text = Text(hWnd);
    const int from = std::min(state.anchor, state.caret);
    const int to = std::max(state.anchor, state.caret);
    return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

void Copy(HWND hWnd, const EditState& state)
{
    if (state.anchor == state.caret || ((Style(hWnd) & ES_PASSWORD) && !IsMultiLine(hWnd)))
        return;
    const std::string selected = SelectedText(hWnd, state);
    if (!OpenClipboard(hWnd))
        return;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, selected.size() + 1);
    if (memory != nullptr) {
        std::memcpy(GlobalLock(memory), selected.c_str(), selected.size() + 1);
        GlobalUnlock(memory);
        SetClipboardData(CF_TEXT, memory);
    }
    CloseClipboard();
}

void Paste(HWND hWnd, EditState& state)
{
    if ((Style(hWnd) & ES_READONLY) || !OpenClipboard(hWnd))
        return;
    std::string text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        auto memory = reinterpret_cast<HGLOBAL>(data);
        if (const char* bytes = static_cast<const char*>(GlobalLock(memory))) {
            text.assign(bytes, strnlen(bytes, GlobalSize(memory)));
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    if (!text.empty())
        ReplaceSelection(hWnd, state, text, true);
}

void MoveCaret(HWND hWnd, EditState& state, int position, bool extend, bool keepGoal = false)
{
    const int length = static_cast<int>(Text(hWnd).size());
    state.caret = std::clamp(position, 0, length);
    state.typingEnd = -1;   // moving ends a run of typing
    if (!extend)
        state.anchor = state.caret;
    if (!keepGoal)
        state.goalX = -1;
    Refresh(hWnd, state, true);
    InvalidateRect(hWnd, nullptr, FALSE);
}

// One step left or right; a line break is one step.
int Step(const std::string& text, int position, int direction)
{
    if (direction < 0) {
        if (position >= 2 && text.compare(static_cast<std::size_t>(position) - 2, 2, "\r\n") == 0)
            return position - 2;
        return position - 1;
    }
    return position + (BreakLength(text, position) == 2 ? 2 : 1);
}

// Up, Down, PageUp, PageDown: `lines` lines further, at the kept pixel column.
void MoveVertically(HWND hWnd, EditState& state, int lines, bool extend)
{
    MeasureDc dc(hWnd);
    const Layout layout = MakeLayout(hWnd, state, dc.Get());
    if (state.goalX < 0)
        state.goalX = PositionPoint(hWnd, dc.Get(), layout, state, state.caret).x;
    const int target = std::clamp(layout.LineOf(state.caret) + lines, 0, layout.LineCount() - 1);
    const int position = PositionInLine(hWnd, dc.Get(), layout, target, state.goalX);
    MoveCaret(hWnd, state, position, extend, true);
}

bool IsWordCharacter(char c)
{
    return c != ' ' && c != '\t' && c != '\r' && c != '\n';
}

// Ctrl+Left/Right: to the start of the previous or next word.
int WordStep(const std::string& text, int position, int direction)
{
    const int size = static_cast<int>(text.size());
    const auto at = [&](int i) { return IsWordCharacter(text[static_cast<std::size_t>(i)]); };
    int i = std::clamp(position, 0, size);
    if (direction < 0) {
        while (i > 0 && !at(i - 1))
            --i;
        while (i > 0 && at(i - 1))
            --i;
    } else {
        while (i < size && at(i))
            ++i;
        while (i < size && !at(i))
            ++i;
    }
    return i;
}

void SelectWord(HWND hWnd, EditState& state, int position)
{
    const std::string text = Text(hWnd);
    const int size = static_cast<int>(text.size());
    int from = std::clamp(position, 0, size);
    int to = from;
    while (from > 0 && IsWordCharacter(text[static_cast<std::size_t>(from) - 1]))
        --from;
    while (to < size && IsWordCharacter(text[static_cast<std::size_t>(to)]))
        ++to;
    while (to < size && text[static_cast<std::size_t>(to)] == ' ')
        ++to;
    state.anchor = from;
    MoveCaret(hWnd, state, to, true);
}

void ScrollTo(HWND hWnd, EditState& state, int firstLine)
{
    const Layout layout = MakeLayout(hWnd, state);
    const int wanted = std::clamp(firstLine, 0, MaxFirstLine(layout));
    if (wanted == state.firstLine)
        return;
    state.firstLine = wanted;
    Refresh(hWnd, state, false);
    InvalidateRect(hWnd, nullptr, TRUE);
    NotifyParent(hWnd, EN_VSCROLL);
}

void Paint(HWND hWnd, const EditState& state)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hWnd, &paint);
    RECT client{};
    GetClientRect(hWnd, &client);
    const LONG style = Style(hWnd);
    const UINT colourMessage = (style & ES_READONLY) || !IsWindowEnabled(hWnd) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    PaintControlBackground(hWnd, dc, client, colourMessage, COLOR_WINDOW);
    const Layout layout = MakeLayout(hWnd, state, dc);
    if (!IsWindowEnabled(hWnd))
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    const int from = std::min(state.anchor, state.caret);
    const int to = std::max(state.anchor, state.caret);
    const bool showSelection = from != to && (GetFocus() == hWnd || (style & ES_NOHIDESEL));
    if (!layout.multiLine) {
        RECT area = layout.area;
        // The line stands where LineLeft says (aligned, or scrolled sideways),
        // clipped to the formatting rectangle.
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
        const int textTop = area.top + (area.bottom - area.top - layout.lineHeight) / 2;
        TextOutA(dc, LineLeft(hWnd, dc, layout, 0), textTop, layout.text.c_str(), static_cast<int>(layout.text.size()));
        RestoreDC(dc, saved);
        if (showSelection) {
            const int start = LineLeft(hWnd, dc, layout, 0);
            RECT selection{start + Width(dc, layout.text, 0, from), area.top, start + Width(dc, layout.text, 0, to),
                           area.bottom};
            InvertRect(dc, &selection);
        }
        EndPaint(hWnd, &paint);
        return;
    }
    const RECT& area = layout.area;
    // Only whole lines show: the caret can reach every line that is drawn.
    const int bottom = std::min<int>(area.bottom, area.top + layout.VisibleLines() * layout.lineHeight);
    IntersectClipRect(dc, area.left, area.top, area.right, bottom);
    for (int index = state.firstLine; index < layout.LineCount(); ++index) {
        const int top = LineTop(layout, state, index);
        if (top >= bottom)
            break;
        const Line& line = layout.lines[static_cast<std::size_t>(index)];
        const int left = LineLeft(hWnd, dc, layout, index);
        TextOutA(dc, left, top, layout.text.c_str() + line.start, line.end - line.start);
        const int selectedFrom = std::max(from, line.start);
        const int selectedTo = std::min(to, line.end);
        if (showSelection && selectedFrom < selectedTo) {
            RECT selection{left + Width(dc, layout.text, line.start, selectedFrom - line.start), top,
                           left + Width(dc, layout.text, line.start, selectedTo - line.start), top + layout.lineHeight};
            InvertRect(dc, &selection);
        }
    }
    EndPaint(hWnd, &paint);
}

UINT DialogCode(HWND hWnd, const MSG* msg)
{
    const LONG style = Style(hWnd);
    UINT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    if (!(style & ES_MULTILINE)) {
        // Return reaches a single-line edit only when it asks for it.
        if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN && (style & ES_WANTRETURN))
            code |= DLGC_WANTMESSAGE;
        return code;
    }
    if (msg == nullptr || msg->message != WM_KEYDOWN)
        return (style & ES_WANTRETURN) ? code | DLGC_WANTALLKEYS : code;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    switch (msg->wParam) {
    case VK_RETURN:
        // Return presses the dialog's default button unless the edit wants
        // it; with Ctrl held it is always a new line.
        return (style & ES_WANTRETURN) || control ? code | DLGC_WANTALLKEYS : code;
    case VK_TAB:
        // Tab moves on in a dialog; Ctrl+Tab types a tab.
        return control ? code | DLGC_WANTALLKEYS : code;
    case VK_ESCAPE:
        return code;
    default:
        return code | DLGC_WANTALLKEYS;
    }
}

LRESULT LineMessage(HWND hWnd, EditState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    MeasureDc dc(hWnd);
    const Layout layout = MakeLayout(hWnd, state, dc.Get());
    const int count = layout.LineCount();
    const int from = std::min(state.anchor, state.caret);
    const int to = std::max(state.anchor, state.caret);
    const auto asIndex = [](WPARAM value) { return static_cast<int>(static_cast<INT_PTR>(value)); };
    switch (message) {
    case EM_GETLINECOUNT:
        return count;
    case EM_LINEINDEX: {
        const int index = asIndex(wParam) < 0 ? layout.LineOf(state.caret) : asIndex(wParam);
        return index < count ? layout.lines[static_cast<std::size_t>(index)].start : -1;
    }
    case EM_LINELENGTH: {
        if (asIndex(wParam) >= 0) {
            const Line& line = layout.lines[static_cast<std::size_t>(layout.LineOf(asIndex(wParam)))];
            return line.end - line.start;
        }
        // -1: the characters of the selection's lines that are not selected.
        const Line& first = layout.lines[static_cast<std::size_t>(layout.LineOf(from))];
        const Line& last = layout.lines[static_cast<std::size_t>(layout.LineOf(to))];
        if (from == to)
            return first.end - first.start;
        return (from - first.start) + std::max(0, last.end - to);
    }
    case EM_GETLINE: {
        const int index = asIndex(wParam);
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (buffer == nullptr || index < 0 || index >= count)
            return 0;
        WORD room = 0;
        std::memcpy(&room, buffer, sizeof room);
        const Line& line = layout.lines[static_cast<std::size_t>(index)];
        const int copied = std::min<int>(room, line.end - line.start);
        // The text, not its password form.
        const std::string text = Text(hWnd);
        std::memcpy(buffer, text.c_str() + line.start, static_cast<std::size_t>(copied));
        return copied;
    }
    case EM_LINEFROMCHAR:
        return layout.LineOf(asIndex(wParam) < 0 ? from : asIndex(wParam));
    case EM_GETFIRSTVISIBLELINE:
        return layout.multiLine ? state.firstLine : 0;
    case EM_POSFROMCHAR: {
        const int position = asIndex(wParam);
        if (position < 0 || position >= static_cast<int>(layout.text.size()))
            return -1;
        const POINT point = PositionPoint(hWnd, dc.Get(), layout, state, position);
        return MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
    }
    case EM_CHARFROMPOS: {
        const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const int index = LineAtY(layout, state, point.y);
        const int position = PositionInLine(hWnd, dc.Get(), layout, index, point.x);
        return MAKELONG(static_cast<WORD>(position), static_cast<WORD>(index));
    }
    default:
        return 0;
    }
}
}

namespace
{
// The vertical bar of a multi-line edit scrolls it by lines and pages; the
// caret stays where it is. False: not for this edit.
bool OnVScroll(HWND hWnd, EditState& state, bool multiLine, WPARAM wParam)
{
    if (!multiLine)
        return false;
    const Layout layout = MakeLayout(hWnd, state);
    const int page = layout.VisibleLines();
    int target = state.firstLine;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: target -= 1; break;
    case SB_LINEDOWN: target += 1; break;
    case SB_PAGEUP: target -= page; break;
    case SB_PAGEDOWN: target += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: target = static_cast<short>(HIWORD(wParam)); break;
    case SB_TOP: target = 0; break;
    case SB_BOTTOM: target = layout.LineCount(); break;
    default: return true;
    }
    ScrollTo(hWnd, state, target);
    return true;
}

// Lines that do not wrap scroll sideways from the bar too; the caret stays
// where it is, as with the vertical bar. False: the lines wrap.
bool OnHScroll(HWND hWnd, EditState& state, WPARAM wParam)
{
    MeasureDc dc(hWnd);
    const Layout layout = MakeLayout(hWnd, state, dc.Get());
    if (layout.wraps)
        return false;
    const int room = std::max<int>(layout.area.right - layout.area.left, 1);
    const int step = std::max(Width(dc.Get(), "x", 0, 1), 1);
    int target = state.scrollX;
    switch (LOWORD(wParam)) {
    case SB_LINELEFT: target -= step; break;
    case SB_LINERIGHT: target += step; break;
    case SB_PAGELEFT: target -= room; break;
    case SB_PAGERIGHT: target += room; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: target = static_cast<short>(HIWORD(wParam)); break;
    case SB_LEFT: target = 0; break;
    case SB_RIGHT: target = WidestLine(dc.Get(), layout); break;
    default: return true;
    }
    target = std::clamp(target, 0, std::max(0, WidestLine(dc.Get(), layout) + 1 - room));
    if (target != state.scrollX) {
        state.scrollX = target;
        InvalidateRect(hWnd, nullptr, TRUE);
        Refresh(hWnd, state, false);
    }
    return true;
}

// Typed characters replace the selection; the control characters of the
// clipboard keys, Ctrl+Z and Ctrl+A do their commands.
void OnChar(HWND hWnd, EditState& state, bool readOnly, bool multiLine, WPARAM wParam)
{
    const auto ch = static_cast<unsigned char>(wParam);
    if (ch == 3) {            // Ctrl+C
        Copy(hWnd, state);
        return;
    }
    if (ch == 22) {           // Ctrl+V
        Paste(hWnd, state);
        return;
    }
    if (ch == 26) {           // Ctrl+Z
        SendMessageA(hWnd, EM_UNDO, 0, 0);
        return;
    }
    if (ch == 1) {            // Ctrl+A
        SendMessageA(hWnd, EM_SETSEL, 0, -1);
        return;
    }
    if (ch == 24) {           // Ctrl+X
        Copy(hWnd, state);
        if (!readOnly && state.anchor != state.caret)
            ReplaceSelection(hWnd, state, std::string(), true);
        return;
    }
    if (readOnly)
        return;
    if (ch == '\b') {
        if (state.anchor == state.caret && state.caret > 0)
            state.anchor = Step(Text(hWnd), state.caret, -1);
        if (state.anchor != state.caret)
            ReplaceSelection(hWnd, state, std::string(), true);
        return;
    }
    // Return, and Ctrl+Return ('\n'), start a new line.
    if ((ch == '\r' || ch == '\n') && multiLine) {
        ReplaceSelection(hWnd, state, "\r\n", true, true);
        return;
    }
    if ((ch >= 0x20 && ch != 0x7F) || (ch == '\t' && multiLine))
        ReplaceSelection(hWnd, state, std::string(1, static_cast<char>(ch)), true, true);
}

// The caret keys move (Shift extends, Ctrl goes by words or to the ends),
// Delete and Shift+Delete, Shift+Insert and Ctrl+Insert edit. False: not a
// key of the edit.
bool OnKeyDown(HWND hWnd, EditState& state, bool readOnly, bool multiLine, WPARAM wParam)
{
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    const std::string text = Text(hWnd);
    const int length = static_cast<int>(text.size());
    switch (wParam) {
    case VK_LEFT:
        MoveCaret(hWnd, state, control ? WordStep(text, state.caret, -1) : Step(text, state.caret, -1), shift);
        return true;
    case VK_RIGHT:
        MoveCaret(hWnd, state, control ? WordStep(text, state.caret, 1) : Step(text, state.caret, 1), shift);
        return true;
    case VK_HOME:
    case VK_END: {
        if (!multiLine || control) {
            MoveCaret(hWnd, state, wParam == VK_HOME ? 0 : length, shift);
            return true;
        }
        const Layout layout = MakeLayout(hWnd, state);
        const int index = layout.LineOf(state.caret);
        MoveCaret(hWnd, state,
                  wParam == VK_HOME ? layout.lines[static_cast<std::size_t>(index)].start : layout.LastCaretPosition(index),
                  shift);
        return true;
    }
    case VK_UP:
    case VK_DOWN:
        if (!multiLine)
            break;
        MoveVertically(hWnd, state, wParam == VK_UP ? -1 : 1, shift);
        return true;
    case VK_PRIOR:
    case VK_NEXT: {
        if (!multiLine)
            break;
        const int page = MakeLayout(hWnd, state).VisibleLines();
        // The view moves by the page with the caret, as far as it can.
        ScrollTo(hWnd, state, state.firstLine + (wParam == VK_PRIOR ? -page : page));
        MoveVertically(hWnd, state, wParam == VK_PRIOR ? -page : page, shift);
        return true;
    }
    case VK_DELETE:
        if (readOnly)
            return true;
        if (shift) {
            Copy(hWnd, state);
        } else if (state.anchor == state.caret && state.caret < length) {
            state.anchor = Step(text, state.caret, 1);
        }
        if (state.anchor != state.caret)
            ReplaceSelection(hWnd, state, std::string(), true);
        return true;
    case VK_INSERT:
        if (shift)
            Paste(hWnd, state);
        else if (control)
            Copy(hWnd, state);
        return true;
    default:
        break;
    }
    return false;
}
}

LRESULT EditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    EditState* held = ControlStateOf<EditState>(hWnd);
    if (held == nullptr)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    EditState& state = *held;
    const LONG style = Style(hWnd);
    const bool readOnly = (style & ES_READONLY) != 0;
    const bool multiLine = (style & ES_MULTILINE) != 0;
    switch (message) {
    case WM_GETDLGCODE:
        return DialogCode(hWnd, reinterpret_cast<const MSG*>(lParam));
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        Refresh(hWnd, state, false);
        if (lParam)
            InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    case WM_SIZE:
        Refresh(hWnd, state, false);
        InvalidateRect(hWnd, nullptr, TRUE);
        break;
    case WM_SETTEXT: {
        DefWindowProcA(hWnd, message, wParam, lParam);
        state.anchor = state.caret = 0;
        state.firstLine = 0;
        state.goalX = -1;
        state.modified = false;
        state.canUndo = false;
        Refresh(hWnd, state, true);
        Changed(hWnd);
        return TRUE;
    }
    case WM_PAINT:
        Paint(hWnd, state);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETFOCUS: {
        int height = kSingleLineCaretHeight;
        if (multiLine) {
            MeasureDc dc(hWnd);
            height = LineHeight(dc.Get());
        }
        CreateCaret(hWnd, nullptr, 1, height);
        Refresh(hWnd, state, false);
        ShowCaret(hWnd);
        InvalidateRect(hWnd, nullptr, FALSE);
        NotifyParent(hWnd, EN_SETFOCUS);
        return 0;
    }
    case WM_KILLFOCUS:
        DestroyCaret();
        state.selecting = false;
        InvalidateRect(hWnd, nullptr, FALSE);
        NotifyParent(hWnd, EN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN: {
        if (GetFocus() != hWnd)
            SetFocus(hWnd);
        if (!IsWindow(hWnd))
            return 0;
        const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        MoveCaret(hWnd, state, PositionAtPoint(hWnd, state, point), (wParam & MK_SHIFT) != 0);
        state.selecting = true;
        SetCapture(hWnd);
        return 0;
    }
    case WM_MOUSEMOVE:
        if (state.selecting && (wParam & MK_LBUTTON) && GetCapture() == hWnd) {
            const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            const int position = PositionAtPoint(hWnd, state, point);
            if (position != state.caret)
                MoveCaret(hWnd, state, position, true);
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (state.selecting) {
            state.selecting = false;
            if (GetCapture() == hWnd)
                ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        state.selecting = false;
        return 0;
    case WM_LBUTTONDBLCLK: {
        const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        SelectWord(hWnd, state, PositionAtPoint(hWnd, state, point));
        return 0;
    }
    case WM_MOUSEWHEEL:
        if (!multiLine)
            break;
        ScrollTo(hWnd, state, state.firstLine - GET_WHEEL_DELTA_WPARAM(wParam) * kWheelLines / WHEEL_DELTA);
        return 0;
    case WM_VSCROLL:
        if (OnVScroll(hWnd, state, multiLine, wParam))
            return 0;
        break;
    case WM_HSCROLL:
        if (OnHScroll(hWnd, state, wParam))
            return 0;
        break;
    case WM_CHAR:
        OnChar(hWnd, state, readOnly, multiLine, wParam);
        return 0;
    case WM_KEYDOWN:
        if (OnKeyDown(hWnd, state, readOnly, multiLine, wParam))
            return 0;
        break;
    case EM_GETSEL: {
        const int from = std::min(state.anchor, state.caret);
        const int to = std::max(state.anchor, state.caret);
        if (wParam != 0)
            *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(from);
        if (lParam != 0)
            *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(to);
        return MAKELRESULT(from, to);
    }
    case EM_SETSEL: {
        state.typingEnd = -1;
        const int length = static_cast<int>(Text(hWnd).size());
        const auto start = static_cast<int>(static_cast<INT_PTR>(wParam));
        const auto end = static_cast<int>(lParam);
        if (start == -1) {
            state.anchor = state.caret;   // no selection, caret stays
        } else {
            state.anchor = std::clamp(start, 0, length);
            state.caret = end < 0 ? length : std::clamp(end, 0, length);
        }
        state.goalX = -1;
        Refresh(hWnd, state, false);
        InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    }
    case EM_SCROLLCARET:
        if (Refresh(hWnd, state, true))
            InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    case EM_LINESCROLL:
        if (!multiLine)
            return FALSE;
        ScrollTo(hWnd, state, state.firstLine + static_cast<int>(lParam));
        return TRUE;
    case EM_GETLINECOUNT:
    case EM_LINEINDEX:
    case EM_LINELENGTH:
    case EM_GETLINE:
    case EM_LINEFROMCHAR:
    case EM_GETFIRSTVISIBLELINE:
    case EM_POSFROMCHAR:
    case EM_CHARFROMPOS:
        return LineMessage(hWnd, state, message, wParam, lParam);
    case EM_GETRECT:
        if (lParam != 0)
            *reinterpret_cast<RECT*>(lParam) = FormatRect(hWnd, state);
        return 0;
    case EM_SETRECT:
    case EM_SETRECTNP:
        state.hasRect = lParam != 0;
        if (lParam != 0)
            state.rect = *reinterpret_cast<const RECT*>(lParam);
        Refresh(hWnd, state, true);
        if (message == EM_SETRECT)
            InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case EM_REPLACESEL:
        // Programs may replace text even in a read-only edit.
        ReplaceSelection(hWnd, state, lParam ? reinterpret_cast<const char*>(lParam) : "", wParam != 0);
        return 0;
    case EM_LIMITTEXT:
        state.limit = wParam == 0 ? 0x7FFFFFFE : static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFE));
        return 0;
    case EM_GETLIMITTEXT:
        return state.limit;
    case EM_GETMODIFY:
        return state.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        state.modified = wParam != 0;
        return 0;
    case EM_SETREADONLY:
        SetWindowLongA(hWnd, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    case EM_CANUNDO:
        return state.canUndo ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO: {
        if (!state.canUndo)
            return FALSE;
        const std::string previous = Text(hWnd);
        StoreText(hWnd, state.undo);
        state.undo = previous;
        state.typingEnd = -1;
        state.anchor = state.caret = static_cast<int>(Text(hWnd).size());
        state.goalX = -1;
        Refresh(hWnd, state, true);
        Changed(hWnd);
        return TRUE;
    }
    case EM_EMPTYUNDOBUFFER:
        state.canUndo = false;
        return 0;
    case WM_COPY:
        Copy(hWnd, state);
        return 0;
    case WM_CUT:
        Copy(hWnd, state);
        if (!readOnly && state.anchor != state.caret)
            ReplaceSelection(hWnd, state, std::string(), true);
        return 0;
    case WM_PASTE:
        Paste(hWnd, state);
        return 0;
    case WM_CLEAR:
        if (!readOnly && state.anchor != state.caret)
            ReplaceSelection(hWnd, state, std::string(), true);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
}

// Visual styles: a flat modern look for the classes the library opens.

#include "platform/gfx/UxTheme.h"

#include <algorithm>
#include <cctype>
#include <cwchar>
#include <map>
#include <string>

#include "platform/core/Cp1252.h"
#include "platform/gfx/DisplaySettings.h"
#include "platform/gfx/Gdi.h"

namespace
{
// The classes this file can draw. Each open handle maps to one of them, and DrawThemeBackground
// dispatches on it to one Draw function.
enum class ThemeClass { Header, Edit, Combobox, Scrollbar, Button };

// Registry of open theme handles. A handle is only a number from nextId cast to HTHEME, so nothing
// is allocated per handle, and a closed or unknown handle shows up as a failed lookup.
struct Themes
{
    std::map<std::uintptr_t, ThemeClass> open;
    // Each successful OpenThemeData takes this value and increments it, so handles differ from all
    // earlier ones.
    std::uintptr_t nextId = 0x7000000;
};

// Created on first use and never deleted, so the table stays usable even during static
// destruction.
Themes& TheThemes()
{
    static auto* themes = new Themes;
    return *themes;
}

// On success this writes the class to kind and returns true; otherwise kind is left untouched.
// Every public entry point taking an HTHEME checks here first, so a null or closed handle fails
// before anything is drawn.
bool Find(HTHEME theme, ThemeClass& kind)
{
    auto& open = TheThemes().open;
    auto it = open.find(reinterpret_cast<std::uintptr_t>(theme));
    if (it == open.end())
        return false;
    kind = it->second;
    return true;
}

// Colours of the look (0x00BBGGRR).
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFace = RGB(240, 240, 240);
constexpr COLORREF kButton = RGB(225, 225, 225);
constexpr COLORREF kButtonBorder = RGB(173, 173, 173);
constexpr COLORREF kAccent = RGB(0, 120, 215);
constexpr COLORREF kHotFill = RGB(229, 241, 251);
constexpr COLORREF kPressedFill = RGB(204, 228, 247);
constexpr COLORREF kPressedBorder = RGB(0, 84, 153);
constexpr COLORREF kDisabledFill = RGB(204, 204, 204);
constexpr COLORREF kDisabledBorder = RGB(191, 191, 191);
constexpr COLORREF kBorder = RGB(122, 122, 122);
constexpr COLORREF kGlyph = RGB(96, 96, 96);
constexpr COLORREF kDark = RGB(51, 51, 51);
constexpr COLORREF kSeparator = RGB(229, 229, 229);
constexpr COLORREF kDisabledText = RGB(109, 109, 109);

// Fills and frames rectangles on a DC. Each call creates its own brush and deletes it right after
// use, so no brush outlives the call and the DC's selected objects are never changed.
class Painter
{
public:
    explicit Painter(HDC dc) : m_dc(dc) {}

    void Fill(const RECT& rect, COLORREF color) const
    {
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(m_dc, &rect, brush);
        DeleteObject(brush);
    }

    // Draws width nested one-pixel rings, each inset one pixel further, so a width of 2 gives a
    // two-pixel border inside rect; a width of 0 draws nothing.
    void Frame(const RECT& rect, COLORREF color, int width = 1) const
    {
        for (int i = 0; i < width; ++i) {
            const RECT ring{rect.left + i, rect.top + i, rect.right - i, rect.bottom - i};
            HBRUSH brush = CreateSolidBrush(color);
            FrameRect(m_dc, &ring, brush);
            DeleteObject(brush);
        }
    }

    // A chevron-less solid triangle, as the flat look draws arrows.
    void Arrow(const RECT& rect, int direction, COLORREF color) const
    {
        const int width = rect.right - rect.left, height = rect.bottom - rect.top;
        // The arrow is size rows deep, a quarter of the shorter side but at least 2. For a 16x16
        // rect, size is 4, cx is left + 8, and rows 7, 5, 3 and 1 pixels wide are stacked around
        // the centre.
        const int size = std::max(2, std::min(width, height) / 4);
        const int cx = rect.left + width / 2, cy = rect.top + height / 2;
        for (int i = 0; i < size; ++i) {
            // half falls from size-1 to 0, so each row is 2*half+1 pixels wide. Direction 0 puts
            // the widest row at the bottom so the point faces up, and 1 does the reverse; 2 and 3
            // turn rows into columns pointing left and right.
            const int half = size - 1 - i;
            RECT row{};
            switch (direction) {
            case 0: row = RECT{cx - half - 1, cy + size / 2 - i, cx + half, cy + size / 2 - i + 1}; break;   // up
            case 1: row = RECT{cx - half - 1, cy - size / 2 + i, cx + half, cy - size / 2 + i + 1}; break;   // down
            case 2: row = RECT{cx + size / 2 - i, cy - half - 1, cx + size / 2 - i + 1, cy + half}; break;   // left
            default: row = RECT{cx - size / 2 + i, cy - half - 1, cx - size / 2 + i + 1, cy + half}; break;  // right
            }
            Fill(row, color);
        }
    }

private:
    HDC m_dc;
};

// Left-aligned and centred vertically. For a 20-pixel-high rect and size 13, the top lands at
// rect.top + 3, since (20 - 13) / 2 rounds down.
RECT Square(const RECT& rect, int size)
{
    const int top = rect.top + (rect.bottom - rect.top - size) / 2;
    return RECT{rect.left, top, rect.left + size, top + size};
}

void DrawHeader(const Painter& paint, int part, int state, const RECT& r)
{
    if (part == HP_HEADERSORTARROW) {
        // HSAS_SORTEDUP points up; any other state points down.
        paint.Arrow(r, state == HSAS_SORTEDUP ? 0 : 1, kGlyph);
        return;
    }
    // Folds the sorted states onto normal, hot and pressed: HIS_SORTEDHOT (5) becomes HIS_HOT (2).
    const int base = state > HIS_PRESSED ? state - 3 : state;
    paint.Fill(r, base == HIS_PRESSED ? kPressedFill : base == HIS_HOT ? kHotFill : kWhite);
    paint.Fill(RECT{r.left, r.bottom - 1, r.right, r.bottom}, kSeparator);
    paint.Fill(RECT{r.right - 1, r.top, r.right, r.bottom}, kSeparator);
}

void DrawEdit(const Painter& paint, int part, int state, const RECT& r)
{
    // Disabled and read-only fields get the face fill. The other states only change the border,
    // and a read-only field keeps the plain border.
    const bool disabled = state == ETS_DISABLED;
    const bool readOnly = state == ETS_READONLY;
    paint.Fill(r, disabled || readOnly ? kFace : kWhite);
    if (part == EP_BACKGROUND)
        return;
    const COLORREF border = disabled ? kDisabledFill : state == ETS_FOCUSED ? kAccent : state == ETS_HOT ? kDark : kBorder;
    paint.Frame(r, border);
}

void DrawCombobox(const Painter& paint, int part, int state, const RECT& r)
{
    // The border part reads CBB_ states while the read-only and button parts read CBXS_ states, so
    // the same number can mean a different look depending on the part.
    switch (part) {
    case CP_BORDER: {
        const bool disabled = state == CBB_DISABLED;
        paint.Fill(r, disabled ? kFace : kWhite);
        paint.Frame(r, disabled ? kDisabledFill : state == CBB_FOCUSED ? kAccent : state == CBB_HOT ? kDark : kBorder);
        return;
    }
    case CP_READONLY:
        paint.Fill(r, state == CBXS_PRESSED ? kPressedFill : state == CBXS_HOT ? kHotFill : kButton);
        paint.Frame(r, state == CBXS_DISABLED ? kDisabledBorder : state == CBXS_NORMAL ? kButtonBorder : kAccent);
        return;
    case CP_BACKGROUND:
    case CP_TRANSPARENTBACKGROUND:
        paint.Fill(r, kWhite);
        return;
    default:   // the drop-down button
        // Only hot and pressed buttons get their own fill and border. Otherwise the button blends
        // into the field and shows just the down arrow, greyed when disabled.
        if (state == CBXS_HOT || state == CBXS_PRESSED) {
            paint.Fill(r, state == CBXS_PRESSED ? kPressedFill : kHotFill);
            paint.Frame(r, state == CBXS_PRESSED ? kPressedBorder : kAccent);
        } else {
            paint.Fill(r, state == CBXS_DISABLED ? kFace : kWhite);
        }
        paint.Arrow(r, 1, state == CBXS_DISABLED ? kDisabledFill : kGlyph);
        return;
    }
}

void DrawScrollbar(const Painter& paint, int part, int state, const RECT& r)
{
    switch (part) {
    case SBP_ARROWBTN: {
        // For example, ABS_LEFTHOT (10) gives direction 9 / 4 = 2 (left) and look 9 % 4 + 1 = 2
        // (hot); the direction order matches Painter::Arrow.
        const int direction = (state - 1) / 4;       // up, down, left, right
        const int look = (state - 1) % 4 + 1;        // normal, hot, pressed, disabled
        // A pressed arrow button inverts its colours: a dark fill with a white arrow.
        paint.Fill(r, look == 3 ? kGlyph : look == 2 ? RGB(218, 218, 218) : kFace);
        paint.Arrow(r, direction, look == 3 ? kWhite : look == 4 ? kDisabledFill : kGlyph);
        return;
    }
    case SBP_THUMBBTNHORZ:
    case SBP_THUMBBTNVERT: {
        paint.Fill(r, kFace);
        RECT thumb = r;
        // Shrinks only across the track: a vertical thumb loses 2 pixels on its left and right,
        // and a horizontal thumb loses 2 on its top and bottom.
        InflateRect(&thumb, part == SBP_THUMBBTNVERT ? -2 : 0, part == SBP_THUMBBTNHORZ ? -2 : 0);
        paint.Fill(thumb, state == SCRBS_PRESSED ? kGlyph : state == SCRBS_HOT ? RGB(166, 166, 166) : RGB(205, 205, 205));
        return;
    }
    case SBP_GRIPPERHORZ:
    case SBP_GRIPPERVERT:
        return;
    // Tracks, the size box and any other part get a plain face fill, darker while pressed.
    default:
        paint.Fill(r, state == SCRBS_PRESSED ? RGB(218, 218, 218) : kFace);
        return;
    }
}

void DrawButton(const Painter& paint, int part, int state, const RECT& r)
{
    switch (part) {
    case BP_CHECKBOX: {
        // The box is at most 13 pixels and never bigger than rect.
        const RECT box = Square(r, std::min<int>(13, std::min(r.right - r.left, r.bottom - r.top)));
        // Looks cycle through normal, hot, pressed and disabled in blocks of four, so CBS_MIXEDHOT
        // (10) gives look 2 (hot).
        const int look = (state - 1) % 4 + 1;
        const bool disabled = look == 4;
        paint.Fill(box, look == 3 ? kPressedFill : kWhite);
        paint.Frame(box, disabled ? kDisabledFill : look >= 2 ? kAccent : kDark);
        const COLORREF mark = disabled ? kDisabledFill : kDark;
        // States 9 to 12 show an inset square, 5 to 8 the tick, and 1 to 4 no mark. The mixed test
        // must come first because mixed states also pass the checked test.
        if (state >= CBS_MIXEDNORMAL) {
            paint.Fill(RECT{box.left + 3, box.top + 3, box.right - 3, box.bottom - 3}, mark);
        } else if (state >= CBS_CHECKEDNORMAL) {
            // A two-stroke tick inside the box.
            const int x = box.left + 3, y = box.top + 6;
            // The short stroke steps three pixels down and right from (x, y). The long stroke then
            // climbs five steps from x + 3. Each segment is two pixels tall, so the strokes join
            // without gaps.
            for (int i = 0; i < 3; ++i)
                paint.Fill(RECT{x + i, y + i, x + i + 1, y + i + 2}, mark);
            for (int i = 0; i < 5; ++i)
                paint.Fill(RECT{x + 3 + i, y + 1 - i, x + 4 + i, y + 3 - i}, mark);
        }
        return;
    }
    case BP_RADIOBUTTON: {
        // Checked states (5 to 8) add a dot inset 4 pixels, so a 13-pixel box gets a 5-pixel dot.
        const RECT box = Square(r, std::min<int>(13, std::min(r.right - r.left, r.bottom - r.top)));
        const int look = (state - 1) % 4 + 1;
        const bool disabled = look == 4;
        paint.Fill(box, kWhite);
        paint.Frame(box, disabled ? kDisabledFill : look >= 2 ? kAccent : kDark);
        if (state >= RBS_CHECKEDNORMAL)
            paint.Fill(RECT{box.left + 4, box.top + 4, box.right - 4, box.bottom - 4}, disabled ? kDisabledFill : kDark);
        return;
    }
    case BP_GROUPBOX:
        paint.Frame(r, state == GBS_DISABLED ? kDisabledBorder : RGB(220, 220, 220));
        return;
    default: {   // push button
        // BP_PUSHBUTTON and any unlisted part land here. The defaulted state keeps the normal fill
        // and only changes the border to a two-pixel accent.
        COLORREF fill = kButton, border = kButtonBorder;
        int width = 1;
        switch (state) {
        case PBS_HOT: fill = kHotFill, border = kAccent; break;
        case PBS_PRESSED: fill = kPressedFill, border = kPressedBorder; break;
        case PBS_DISABLED: fill = kDisabledFill, border = kDisabledBorder; break;
        case PBS_DEFAULTED: border = kAccent, width = 2; break;
        default: break;
        }
        paint.Fill(r, fill);
        paint.Frame(r, border, width);
        return;
    }
    }
}

// Passing each byte as unsigned char keeps std::tolower defined for bytes above 127.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}

// Reads the host setting on each call, so toggling it affects later opens, while handles already
// open keep drawing.
BOOL IsThemeActive()
{
    return vx::gfx::DisplaySettings::ThemesActive() ? TRUE : FALSE;
}

BOOL IsAppThemed()
{
    return IsThemeActive();
}

// The window is ignored. Each entry is lowercased and trimmed of spaces, so "Explorer::Button;
// BUTTON" skips the unknown first entry and opens a Button theme from the second.
HTHEME OpenThemeData(HWND, LPCSTR classList)
{
    if (!classList || !IsThemeActive())
        return nullptr;
    static const std::map<std::string, ThemeClass> known = {
        {"header", ThemeClass::Header}, {"edit", ThemeClass::Edit}, {"combobox", ThemeClass::Combobox},
        {"scrollbar", ThemeClass::Scrollbar}, {"button", ThemeClass::Button},
    };
    std::string list(classList);
    std::size_t start = 0;
    // Using <= also examines the final entry, which has no trailing semicolon. An empty list
    // yields one empty entry that matches nothing, then start becomes 1 and the loop ends.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        std::string name = Lower(list.substr(start, end - start));
        // Only spaces are trimmed. An all-space entry becomes empty because the erase from npos
        // clears it.
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        auto it = known.find(name);
        if (it != known.end()) {
            Themes& themes = TheThemes();
            // Opening a class that is already open still registers a new handle, so every open
            // needs its own CloseThemeData.
            const std::uintptr_t id = themes.nextId++;
            themes.open[id] = it->second;
            return reinterpret_cast<HTHEME>(id);
        }
        start = end + 1;
    }
    return nullptr;
}

// Narrows each UTF-16 unit to Windows-1252 and reuses the narrow overload, so both overloads match
// classes identically.
HTHEME OpenThemeData(HWND window, LPCWSTR classList)
{
    if (!classList)
        return nullptr;
    std::string narrow;
    for (const wchar_t* c = classList; *c; ++c)
        narrow += static_cast<char>(vx::cp1252::FromUnicode(static_cast<char32_t>(*c)));
    return OpenThemeData(window, narrow.c_str());
}

// erase returns 0 for a handle that was never open or is already closed.
HRESULT CloseThemeData(HTHEME theme)
{
    return TheThemes().open.erase(reinterpret_cast<std::uintptr_t>(theme)) ? S_OK : E_HANDLE;
}

HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, LPCRECT rect, LPCRECT clip)
{
    ThemeClass kind{};
    if (!Find(theme, kind))
        return E_HANDLE;
    if (!rect)
        return E_INVALIDARG;
    // SaveDC and RestoreDC bracket the drawing so the clip intersection does not stay on the
    // caller's DC.
    const int saved = SaveDC(dc);
    if (!saved)
        return E_INVALIDARG;
    if (clip)
        IntersectClipRect(dc, clip->left, clip->top, clip->right, clip->bottom);
    const Painter paint(dc);
    switch (kind) {
    case ThemeClass::Header: DrawHeader(paint, part, state, *rect); break;
    case ThemeClass::Edit: DrawEdit(paint, part, state, *rect); break;
    case ThemeClass::Combobox: DrawCombobox(paint, part, state, *rect); break;
    case ThemeClass::Scrollbar: DrawScrollbar(paint, part, state, *rect); break;
    case ThemeClass::Button: DrawButton(paint, part, state, *rect); break;
    }
    RestoreDC(dc, saved);
    return S_OK;
}

// For example, an Edit bounding rect of (0,0,100,20) yields (2,2,98,18). The state and the DC are
// ignored.
HRESULT GetThemeBackgroundContentRect(HTHEME theme, HDC, int part, int, LPCRECT bounding, LPRECT content)
{
    ThemeClass kind{};
    if (!Find(theme, kind))
        return E_HANDLE;
    if (!bounding || !content)
        return E_INVALIDARG;
    *content = *bounding;
    switch (kind) {
    case ThemeClass::Header: InflateRect(content, -3, 0); break;
    case ThemeClass::Edit: InflateRect(content, -2, -2); break;
    case ThemeClass::Combobox: if (part == CP_BORDER || part == CP_READONLY) InflateRect(content, -1, -1); break;
    case ThemeClass::Button: if (part == BP_PUSHBUTTON) InflateRect(content, -3, -3); break;
    case ThemeClass::Scrollbar: break;
    }
    return S_OK;
}

// flags2 is ignored. The text is converted to Windows-1252 and drawn with DrawTextA in the DC's
// current font.
HRESULT DrawThemeText(HTHEME theme, HDC dc, int part, int state, LPCWSTR text, int length, DWORD flags, DWORD,
                      LPCRECT rect)
{
    ThemeClass kind{};
    if (!Find(theme, kind))
        return E_HANDLE;
    if (!text || !rect)
        return E_INVALIDARG;
    // A negative length means the text ends at its terminator.
    const std::size_t size = length < 0 ? std::wcslen(text) : static_cast<std::size_t>(length);
    std::string narrow;
    for (std::size_t i = 0; i < size; ++i)
        narrow += static_cast<char>(vx::cp1252::FromUnicode(static_cast<char32_t>(text[i])));
    // For a Button theme, state 4 greys the text for every part. For check boxes and radio
    // buttons, any multiple of 4 also greys it, so CBS_CHECKEDDISABLED (8) counts as disabled.
    const bool disabled = (kind == ThemeClass::Button && (state == PBS_DISABLED || (part != BP_PUSHBUTTON && state % 4 == 0)))
                       || (kind == ThemeClass::Edit && state == ETS_DISABLED)
                       || (kind == ThemeClass::Combobox && state == CBXS_DISABLED);
    const int saved = SaveDC(dc);
    if (!saved)
        return E_INVALIDARG;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, disabled ? kDisabledText : RGB(0, 0, 0));
    RECT area = *rect;
    // DT_MODIFYSTRING is cleared so DrawTextA never writes into the temporary narrow string, and
    // the rect is copied because the caller's rect is const.
    DrawTextA(dc, narrow.c_str(), static_cast<int>(narrow.size()), &area, flags & ~DT_MODIFYSTRING);
    RestoreDC(dc, saved);
    return S_OK;
}

// Check boxes and radio buttons report the fixed 13x13 box DrawButton paints, and arrow buttons
// report the system scroll bar metrics. Everything else reports the size of rect, or 0x0 when rect
// is null.
HRESULT GetThemePartSize(HTHEME theme, HDC, int part, int, LPCRECT rect, THEMESIZE, SIZE* size)
{
    ThemeClass kind{};
    if (!Find(theme, kind))
        return E_HANDLE;
    if (!size)
        return E_INVALIDARG;
    if (kind == ThemeClass::Button && (part == BP_CHECKBOX || part == BP_RADIOBUTTON)) {
        *size = SIZE{13, 13};
        return S_OK;
    }
    if (kind == ThemeClass::Scrollbar && part == SBP_ARROWBTN) {
        *size = SIZE{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
        return S_OK;
    }
    *size = rect ? SIZE{rect->right - rect->left, rect->bottom - rect->top} : SIZE{0, 0};
    return S_OK;
}

BOOL IsThemeBackgroundPartiallyTransparent(HTHEME theme, int, int)
{
    ThemeClass kind{};
    return Find(theme, kind) && kind == ThemeClass::Button ? TRUE : FALSE;
}

// Fills rect, or the DC's clip box when rect is null, with the system button-face brush. That
// brush comes from GetSysColorBrush, so it is not deleted.
HRESULT DrawThemeParentBackground(HWND, HDC dc, const RECT* rect)
{
    RECT area{};
    if (rect)
        area = *rect;
    else if (GetClipBox(dc, &area) == ERROR)
        return E_INVALIDARG;
    return FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE)) ? S_OK : E_INVALIDARG;
}

// Ignored: theming depends only on OpenThemeData's class list.
HRESULT SetWindowTheme(HWND, LPCWSTR, LPCWSTR)
{
    return S_OK;
}

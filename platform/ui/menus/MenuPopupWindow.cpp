/*
 * Builds and paints the window of one open menu level. MeasureMenu sizes the client area from the
 * widest label and shortcut in the default GUI font. ItemRect and ItemAt walk the same fixed row
 * heights down from the top border, so a drawn row and the hit test agree. The window procedure
 * paints every item of the level that LevelOfWindow reports for the window, highlighting the hot
 * one. CreateMenuWindow registers the class when it is not yet known and makes a hidden window for
 * the tracking loop to size, place and show.
 */
#include "platform/ui/internal/MenuPopupWindow.h"

#include <algorithm>
#include <string>

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/MenuApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/WindowApi.h"

// The classic popup look: menu colour, a thin shadow frame, the hot row in
// the highlight colour, check marks in a column at the left, grey embossed
// text for disabled items, etched separators, shortcuts right-aligned and an
// arrow for submenus. Row heights are fixed so callers can reckon positions.

namespace vx::ui::menus
{
namespace
{
// Row heights shared by MeasureMenu, ItemRect, ItemAt and the check and arrow drawing; changing
// one moves every position the tracking loop reckons.
constexpr int kItemHeight = 20;
constexpr int kSeparatorHeight = 7;
constexpr int kCheckColumn = 22;
constexpr int kPadding = 12;
constexpr int kBorder = 1;
constexpr int kShortcutGap = 24;
constexpr int kMinimumText = 80;
constexpr const char* kClassName = "VxPopupMenu";

int RowHeight(const MenuItem& item)
{
    return (item.flags & MF_SEPARATOR) ? kSeparatorHeight : kItemHeight;
}

std::string Label(const MenuItem& item)
{
    // Text before the first tab, or the whole text when there is none.
    return item.text.substr(0, item.text.find('\t'));
}

std::string Shortcut(const MenuItem& item)
{
    const size_t tab = item.text.find('\t');
    // Text after the first tab: "&Open\tCtrl+O" gives "Ctrl+O"; no tab gives an empty shortcut.
    return tab == std::string::npos ? std::string() : item.text.substr(tab + 1);
}

// The label as shown: "&x" loses its marker, "&&" shows one "&".
std::string Visible(const std::string& label)
{
    std::string shown;
    for (size_t i = 0; i < label.size(); ++i) {
        // A trailing '&' is kept as it is; "&&x" gives "&x" because the second '&' is copied after
        // the skip.
        if (label[i] == '&' && i + 1 < label.size())
            ++i;
        shown += label[i];
    }
    return shown;
}

int TextWidth(HDC dc, const std::string& text)
{
    SIZE size{};
    if (!text.empty())
        GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

void Fill(HDC dc, int x, int y, int width, int height, COLORREF colour)
{
    // A brush is created and deleted for each fill, so nothing is held between paints.
    HBRUSH brush = CreateSolidBrush(colour);
    const RECT rect{x, y, x + width, y + height};
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void DrawCheck(HDC dc, const RECT& row, bool radio, COLORREF colour)
{
    // The mark sits 6 pixels into the check column, centred on half of kItemHeight (10 pixels),
    // not on the row's own height.
    const int x = row.left + 6;
    const int y = row.top + kItemHeight / 2;
    if (radio) {
        Fill(dc, x + 1, y - 3, 4, 7, colour);
        Fill(dc, x, y - 2, 6, 5, colour);
        return;
    }
    // The tick is three 1x2 steps going down-right, then six going up-right from the bottom of the
    // first stroke.
    for (int i = 0; i < 3; ++i)
        Fill(dc, x + i, y + i - 1, 1, 2, colour);
    for (int i = 0; i < 6; ++i)
        Fill(dc, x + 3 + i, y + 1 - i, 1, 2, colour);
}

void DrawArrow(HDC dc, const RECT& row, COLORREF colour)
{
    // Four columns 9 pixels left of the row's right edge, 7, 5, 3 and 1 pixels tall, each centred
    // on the row, form an arrow pointing right.
    const int x = row.right - kPadding + 3;
    const int y = row.top + kItemHeight / 2;
    for (int i = 0; i < 4; ++i)
        Fill(dc, x + i, y - (3 - i), 1, 2 * (3 - i) + 1, colour);
}

void DrawTexts(HDC dc, const RECT& row, const MenuItem& item, COLORREF colour)
{
    SetTextColor(dc, colour);
    // The label runs from the check column to the right padding; the shortcut is right-aligned in
    // the same rectangle with DT_NOPREFIX, so its '&' shows as typed.
    RECT label{row.left + kCheckColumn, row.top, row.right - kPadding, row.bottom};
    const std::string text = Label(item);
    const std::string shortcut = Shortcut(item);
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (!shortcut.empty())
        DrawTextA(dc, shortcut.c_str(), static_cast<int>(shortcut.size()), &label,
                  DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void PaintItem(HDC dc, const RECT& row, const MenuItem& item, bool hot)
{
    if (item.flags & MF_SEPARATOR) {
        const int y = row.top + kSeparatorHeight / 2;
        Fill(dc, row.left + 3, y, row.right - row.left - 6, 1, GetSysColor(COLOR_BTNSHADOW));
        Fill(dc, row.left + 3, y + 1, row.right - row.left - 6, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
        return;
    }
    const bool enabled = IsSelectable(item);
    if (hot)
        Fill(dc, row.left, row.top, row.right - row.left, row.bottom - row.top, GetSysColor(COLOR_HIGHLIGHT));
    const COLORREF ink = !enabled ? GetSysColor(COLOR_GRAYTEXT)
                                  : GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    // The light copy is drawn only when the item is not hot, so a hot disabled item shows grey
    // text on the highlight.
    if (!enabled && !hot) {
        // Disabled text is embossed: a light copy one pixel down and right.
        const RECT shifted{row.left + 1, row.top + 1, row.right + 1, row.bottom + 1};
        DrawTexts(dc, shifted, item, GetSysColor(COLOR_BTNHIGHLIGHT));
        if (item.flags & MF_CHECKED)
            DrawCheck(dc, shifted, (item.flags & MFT_RADIOCHECK) != 0, GetSysColor(COLOR_BTNHIGHLIGHT));
    }
    if (item.flags & MF_CHECKED)
        DrawCheck(dc, row, (item.flags & MFT_RADIOCHECK) != 0, ink);
    if (item.flags & MF_POPUP)
        DrawArrow(dc, row, ink);
    DrawTexts(dc, row, item, ink);
}

void Paint(HWND window)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    const MenuLevel* level = LevelOfWindow(window);
    RECT client{};
    GetClientRect(window, &client);
    // Menu colour first, then a 1-pixel shadow line along each of the four client edges.
    Fill(dc, 0, 0, client.right, client.bottom, GetSysColor(COLOR_MENU));
    const COLORREF frame = GetSysColor(COLOR_BTNSHADOW);
    Fill(dc, 0, 0, client.right, kBorder, frame);
    Fill(dc, 0, client.bottom - kBorder, client.right, kBorder, frame);
    Fill(dc, 0, 0, kBorder, client.bottom, frame);
    Fill(dc, client.right - kBorder, 0, kBorder, client.bottom, frame);
    // Without a level only the empty frame is drawn.
    if (level != nullptr) {
        // The same font as MeasureMenu, so the measured widths fit the drawn text.
        HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc, TRANSPARENT);
        for (size_t i = 0; i < level->items.size(); ++i)
            PaintItem(dc, ItemRect(window, level->items, i), level->items[i], static_cast<int>(i) == level->hot);
        SelectObject(dc, oldFont);
    }
    EndPaint(window, &paint);
}

LRESULT CALLBACK MenuWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;   // the owner keeps the activation and the focus
    case WM_ERASEBKGND:
        // Returning nonzero reports the background as erased; Paint fills it itself.
        return 1;
    case WM_PAINT:
        Paint(window);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

bool RegisterMenuClass()
{
    WNDCLASSA existing{};
    // With a null instance the class is found once registered, because it is registered as
    // CS_GLOBALCLASS.
    if (GetClassInfoA(nullptr, kClassName, &existing))
        return true;
    WNDCLASSA wc{};
    wc.style = CS_SAVEBITS | CS_GLOBALCLASS;
    wc.lpfnWndProc = MenuWindowProc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    return RegisterClassA(&wc) != 0;
}
}

HWND CreateMenuWindow(HWND owner)
{
    if (!RegisterMenuClass())
        return nullptr;
    // The owner is passed only while it is still a window; the 10x10 size holds until the window
    // is sized from MeasureMenu.
    return CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kClassName, "", WS_POPUP, 0, 0, 10, 10,
                           owner != nullptr && IsWindow(owner) ? owner : nullptr, nullptr, nullptr, nullptr);
}

SIZE MeasureMenu(HWND window, const std::vector<MenuItem>& items)
{
    HDC dc = GetDC(window);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    int label = 0;
    int shortcut = 0;
    int height = 2 * kBorder;
    for (const auto& item : items) {
        height += RowHeight(item);
        if (item.flags & MF_SEPARATOR)
            continue;
        // Widths are taken of the label with its '&' markers handled, as DrawTextA shows it
        // without DT_NOPREFIX; separators add height only.
        label = std::max(label, TextWidth(dc, Visible(Label(item))));
        shortcut = std::max(shortcut, TextWidth(dc, Shortcut(item)));
    }
    SelectObject(dc, oldFont);
    ReleaseDC(window, dc);
    // For a widest label of 100 and shortcut of 40: 100+24+40+16 = 180, total width 180+22+24+2 =
    // 228. Three items and one separator give a height of 2+60+7 = 69.
    const int text = std::max(kMinimumText, label + (shortcut > 0 ? kShortcutGap + shortcut : 0) + 16);
    return SIZE{text + kCheckColumn + 2 * kPadding + 2 * kBorder, height};
}

RECT ItemRect(HWND window, const std::vector<MenuItem>& items, size_t index)
{
    RECT client{};
    GetClientRect(window, &client);
    int top = kBorder;
    // An index past the end gives the top below the last row and a height of 0.
    for (size_t i = 0; i < index && i < items.size(); ++i)
        top += RowHeight(items[i]);
    const int height = index < items.size() ? RowHeight(items[index]) : 0;
    return RECT{kBorder, top, client.right - kBorder, top + height};
}

int ItemAt(const std::vector<MenuItem>& items, POINT client)
{
    int top = kBorder;
    for (size_t i = 0; i < items.size(); ++i) {
        const int height = RowHeight(items[i]);
        // Only y is tested; a point above the top border or below the last row gives -1.
        if (client.y >= top && client.y < top + height)
            return static_cast<int>(i);
        top += height;
    }
    return -1;
}
}

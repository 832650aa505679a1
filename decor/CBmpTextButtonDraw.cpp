// Drawing of CBmpTextButton: face, frame, the bitmap image of the current
// state and column, the caption, the marks and the focus.
#include "decor/CBmpTextButton.h"

#include <algorithm>

#include "platform/gfx/UxTheme.h"
#include "platform/ui/Ui.h"

namespace
{
// kGap is used whole between image and caption side by side, halved between image and caption
// stacked, and halved again as the inset from the edge for BS_LEFT and BS_RIGHT.
constexpr int kGap = 4;          // between image and caption
constexpr int kMarkSize = 4;     // half-height of a mark triangle

// The state images of a column, top to bottom, when the bitmap holds four.
enum StateImage
{
    // The values are row indices: DrawImage multiplies the chosen one by the image height to find
    // the source row, and only when the style lacks BS_TOP, since only then does ImageSize split
    // the bitmap into four rows.
    NormalImage = 0,
    PressedImage = 1,
    HotImage = 2,
    DisabledImage = 3
};

// FillRect and FrameRect use the brush without selecting it into the DC, so it can be deleted at
// once and the caller's DC keeps no new object.
void Fill(HDC dc, const RECT& rect, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void Frame(HDC dc, const RECT& rect, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
}

// A small filled triangle pointing left (-1), right (+1) or down (0).
void Triangle(HDC dc, int x, int y, int direction, COLORREF colour)
{
    // With kMarkSize 4 and direction +1 at (x, y) the points are (x-2, y-4), (x-2, y+4) and (x+3,
    // y): 9 pixels tall, pointing right; direction 0 gives (x-4, y-2), (x+4, y-2) and (x, y+3).
    POINT points[3];
    if (direction == 0) {
        points[0] = {x - kMarkSize, y - kMarkSize / 2};
        points[1] = {x + kMarkSize, y - kMarkSize / 2};
        points[2] = {x, y + kMarkSize / 2 + 1};
    } else {
        points[0] = {x - direction * kMarkSize / 2, y - kMarkSize};
        points[1] = {x - direction * kMarkSize / 2, y + kMarkSize};
        points[2] = {x + direction * (kMarkSize / 2 + 1), y};
    }
    HBRUSH brush = CreateSolidBrush(colour);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    // The old pen and brush are put back before deletion, because a GDI object still selected in a
    // DC cannot be deleted.
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Polygon(dc, points, 3);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}
}

// Draws one DRAWITEMSTRUCT; holds what the steps share.
class CBmpTextButton::Painter
{
public:
    Painter(const CBmpTextButton& button, const DRAWITEMSTRUCT& item)
        : m_button(button), m_dc(item.hDC), m_rect(item.rcItem), m_style(button.GetStyle())
    {
        m_disabled = (item.itemState & ODS_DISABLED) != 0;
        // A checked button counts as pressed, so it takes the pressed face colour, sunken edge,
        // one-pixel shift and pressed image row.
        m_pressed = (item.itemState & ODS_SELECTED) != 0 || button.m_checkState == BST_CHECKED;
        // ODS_NOFOCUSRECT hides the focus rectangle even when the button has the focus.
        m_focus = (item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0;
        // Hover is ignored while disabled, so a disabled button never takes the hot colours, frame
        // or image row.
        m_hot = button.m_hot && !m_disabled;
    }

    ~Painter()
    {
        // DrawCaption normally releases the underlined font; this frees it if the caption was
        // measured but never drawn.
        if (m_underlined)
            DeleteObject(m_underlined);
    }

    // The painter owns m_underlined, so a copy would delete the same font twice.
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void Paint()
    {
        // SaveDC and RestoreDC undo the font, text colour and background mode that the caption
        // steps set, so the DC goes back to the caller as it came.
        const int saved = SaveDC(m_dc);
        DrawFace();
        RECT content = m_rect;
        if (!m_button.m_flags.frameless) {
            DrawFrame();
            // The frame, raised, sunken or themed, takes two pixels on each side; a frameless
            // button lays its content out over the whole item rectangle.
            InflateRect(&content, -2, -2);
        }
        if (m_pressed)
            OffsetRect(&content, 1, 1);
        // The marks are drawn before the content is narrowed, and WithoutMarks then takes their
        // room away so that the caption never runs over them.
        DrawMarks(content);
        DrawContent(WithoutMarks(content));
        // The hover frame is drawn after the content, over the outer pixel ring of the face.
        if (ShowsHoverFrame())
            Frame(m_dc, m_rect, m_button.GetColor(3));
        if (m_focus) {
            RECT focus = m_rect;
            // The focus rectangle sits three pixels in, just inside the two-pixel frame.
            InflateRect(&focus, -3, -3);
            DrawFocusRect(m_dc, &focus);
        }
        RestoreDC(m_dc, saved);
    }

private:
    bool Themed() const { return m_button.m_flags.useTheme && IsAppThemed(); }

    // An image-only button (one image, no state images of its own) shows
    // the pointer over it with a frame in the hot colour, unless a themed
    // frame already does.
    bool ShowsHoverFrame() const
    {
        const bool ownFrameShowsIt = !m_button.m_flags.frameless && !m_button.m_flags.lineFrame && Themed();
        return m_hot && !m_pressed && (m_style & BS_TOP) != 0 && m_button.m_bitmap && !ownFrameShowsIt;
    }

    // The content without the room the marks take at its edges.
    RECT WithoutMarks(RECT content) const
    {
        // A negative count stands for one drop-down arrow and removes 2*4+4 = 12 pixels at the
        // right. Otherwise each side loses count*5+3 pixels, with counts above 8 cut to 8: 3 marks
        // take 18 pixels and 12 marks take 43.
        const BmpTextFlags& flags = m_button.m_flags;
        if (!flags.mark)
            return content;
        if (flags.lessCount < 0 || flags.greaterCount < 0) {
            content.right -= 2 * kMarkSize + 4;
            return content;
        }
        auto room = [](int count) { return count > 0 ? std::min(count, 8) * (kMarkSize + 1) + 3 : 0; };
        content.left += room(flags.lessCount);
        content.right -= room(flags.greaterCount);
        return content;
    }

    // The push button of the visual style; false when the style has none.
    bool DrawThemedFrame()
    {
        HTHEME theme = OpenThemeData(m_button.GetSafeHwnd(), L"BUTTON");
        if (!theme)
            return false;
        // Disabled outranks pressed, and pressed outranks hot.
        const int state = m_disabled ? PBS_DISABLED : m_pressed ? PBS_PRESSED : m_hot ? PBS_HOT : PBS_NORMAL;
        DrawThemeBackground(theme, m_dc, BP_PUSHBUTTON, state, &m_rect, nullptr);
        CloseThemeData(theme);
        return true;
    }

    void DrawFace()
    {
        // The face is filled even when a themed frame follows, because DrawThemeBackground paints
        // over it.
        Fill(m_dc, m_rect, m_button.GetColor((m_hot || m_pressed) ? 1 : 0));
    }

    void DrawFrame()
    {
        const BmpTextFlags& flags = m_button.m_flags;
        // A line frame is one pixel in colour 3 while hot, else colour 4, and bypasses both the
        // visual style and the 3D edge.
        if (flags.lineFrame) {
            Frame(m_dc, m_rect, m_hot ? m_button.GetColor(3) : m_button.GetColor(4));
            return;
        }
        if (Themed() && DrawThemedFrame())
            return;
        // DrawEdge takes a non-const rectangle, so it gets a copy and m_rect is left untouched.
        RECT edge = m_rect;
        if (m_style & BS_FLAT)
            DrawEdge(m_dc, &edge, m_pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        else
            DrawEdge(m_dc, &edge, m_pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    }

    // Image and caption as one block, placed by the alignment bits.
    void DrawContent(const RECT& content)
    {
        // For example, content 100 wide with a 16x16 image beside the caption leaves room =
        // 100-16-4 = 80. A caption of 50 by 13 then makes a block of 16+4+50 = 70 by 16, centred
        // at content.left + 15.
        SIZE image = ImageSize();
        const bool imageOnTop = (m_style & BS_TOP) != 0;
        // The caption gets what the image and the gap leave: a long one is
        // shortened, never the image pushed aside.
        const int width = content.right - content.left;
        const int room = imageOnTop || image.cx <= 0 ? width : width - image.cx - kGap;
        SIZE text = TextSize(std::max(room, 0), content.bottom - content.top);
        const bool both = image.cx > 0 && text.cx > 0;

        SIZE block{};
        if (imageOnTop) {
            block.cx = std::max(image.cx, text.cx);
            block.cy = image.cy + text.cy + (both ? kGap / 2 : 0);
        } else {
            block.cx = image.cx + text.cx + (both ? kGap : 0);
            block.cy = std::max(image.cy, text.cy);
        }

        const int height = content.bottom - content.top;
        int x = content.left + (width - block.cx) / 2;
        // BS_CENTER covers both BS_LEFT and BS_RIGHT, so the switch sees left, right, centre, or
        // neither bit set, and the last two both centre.
        switch (m_style & BS_CENTER) {
        case BS_LEFT: x = content.left + kGap / 2; break;
        case BS_RIGHT: x = content.right - kGap / 2 - block.cx; break;
        default: break;
        }
        // A block as wide as the content starts at its left edge.
        x = std::max(static_cast<int>(content.left), std::min(x, static_cast<int>(content.right) - block.cx));
        // A block taller than the content gets a y above content.top; nothing here clips it.
        const int y = content.top + (height - block.cy) / 2;

        if (imageOnTop) {
            DrawImage(x + (block.cx - image.cx) / 2, y, image);
            RECT textRect{x, y + image.cy + (both ? kGap / 2 : 0), x + block.cx, y + block.cy};
            DrawCaption(textRect, DT_CENTER);
        } else {
            DrawImage(x, y + (block.cy - image.cy) / 2, image);
            RECT textRect{x + image.cx + (both ? kGap : 0), y, x + block.cx, y + block.cy};
            DrawCaption(textRect, DT_LEFT);
        }
    }

    // The bitmap holds m_bitmapColumns images across and, without BS_TOP, four state rows down. A
    // 64x64 bitmap with 4 columns therefore gives 16x16 images.
    SIZE ImageSize() const
    {
        if (!m_button.m_bitmap)
            return SIZE{};
        const BITMAP& info = m_button.m_bitmap->info;
        const int rows = (m_style & BS_TOP) ? 1 : 4;
        return SIZE{info.bmWidth / m_button.m_bitmapColumns, info.bmHeight / rows};
    }

    // A BS_TOP bitmap has a single row, so only row 0 ever exists for it.
    int StateRow() const
    {
        if (m_style & BS_TOP)
            return 0;
        if (m_disabled)
            return DisabledImage;
        if (m_pressed)
            return PressedImage;
        return m_hot ? HotImage : NormalImage;
    }

    void DrawImage(int x, int y, const SIZE& size)
    {
        if (size.cx <= 0 || size.cy <= 0)
            return;
        // The button's bitmap is selected into a scratch DC to serve as the blit source; if that
        // DC cannot be made, nothing is drawn.
        HDC memory = CreateCompatibleDC(m_dc);
        if (!memory)
            return;
        HGDIOBJ previous = SelectObject(memory, m_button.m_bitmap->bitmap.GetSafeHandle());
        // For example, column 2 in the hot row with 16x16 images reads from (32, 32).
        const int sourceX = m_button.m_currentColumn * size.cx;
        const int sourceY = StateRow() * size.cy;
        // A bitmap with one image has no disabled image of its own: it is
        // drawn greyed.
        if (m_disabled && (m_style & BS_TOP))
            DrawGreyed(memory, sourceX, sourceY, x, y, size);
        else
            TransparentBlt(m_dc, x, y, size.cx, size.cy, memory, sourceX, sourceY, size.cx, size.cy,
                           m_button.m_transparentColour);
        // The button's bitmap is deselected before DeleteDC, so it is not left in a DC that is
        // being destroyed.
        SelectObject(memory, previous);
        DeleteDC(memory);
    }

    // The image in light greys of its brightness; the key colour stays clear.
    void DrawGreyed(HDC source, int sourceX, int sourceY, int x, int y, const SIZE& size)
    {
        // The pixels are rewritten in a private copy, so the button's shared bitmap keeps its
        // colours.
        HDC grey = CreateCompatibleDC(m_dc);
        HBITMAP copy = CreateCompatibleBitmap(m_dc, size.cx, size.cy);
        if (!grey || !copy) {
            if (copy)
                DeleteObject(copy);
            if (grey)
                DeleteDC(grey);
            return;
        }
        HGDIOBJ previous = SelectObject(grey, copy);
        BitBlt(grey, 0, 0, size.cx, size.cy, source, sourceX, sourceY, SRCCOPY);
        const COLORREF key = m_button.m_transparentColour;
        for (int row = 0; row < size.cy; ++row) {
            for (int column = 0; column < size.cx; ++column) {
                const COLORREF pixel = GetPixel(grey, column, row);
                if (pixel == key)
                    continue;
                // Brightness weighs red, green and blue by 30, 59 and 11 percent, and the level
                // halves it into the range 128..255. Pure red gives 7650/100 = 76, then 128 + 38 =
                // 166.
                const int brightness = (GetRValue(pixel) * 30 + GetGValue(pixel) * 59 + GetBValue(pixel) * 11) / 100;
                const auto level = static_cast<BYTE>(128 + brightness / 2);
                SetPixelV(grey, column, row, RGB(level, level, level));
            }
        }
        // The same key is passed again, so the pixels skipped above stay transparent.
        TransparentBlt(m_dc, x, y, size.cx, size.cy, grey, 0, 0, size.cx, size.cy, key);
        SelectObject(grey, previous);
        DeleteObject(copy);
        DeleteDC(grey);
    }

    HFONT CaptionFont()
    {
        // WM_GETFONT answers null when the control uses the system font; the stock GUI font is
        // then used in its place.
        HFONT font = reinterpret_cast<HFONT>(m_button.SendMessage(WM_GETFONT));
        if (!font)
            font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
        if (!m_button.m_flags.underscore)
            return font;
        LOGFONTA description{};
        // When the font's description cannot be read, the caption is drawn without the underline.
        if (!GetObjectA(font, sizeof(description), &description))
            return font;
        description.lfUnderline = TRUE;
        m_underlined = CreateFontIndirectA(&description);
        return m_underlined ? m_underlined : font;
    }

    SIZE TextSize(int maxWidth, int height)
    {
        if (m_button.m_caption.IsEmpty() || maxWidth <= 0)
            return SIZE{};
        // The font stays selected for DrawCaption, which draws with it; Paint's RestoreDC removes
        // it at the end.
        SelectObject(m_dc, CaptionFont());
        RECT measure{0, 0, maxWidth, height};
        // DT_CALCRECT only measures. The width is capped at maxWidth, so a long caption reports
        // the full room, and DrawCaption shortens it with an ellipsis.
        DrawTextA(m_dc, m_button.m_caption.GetString(), m_button.m_caption.GetLength(), &measure,
                  DT_SINGLELINE | DT_CALCRECT);
        return SIZE{std::min<LONG>(measure.right - measure.left, maxWidth), measure.bottom - measure.top};
    }

    void DrawCaption(RECT rect, UINT alignment)
    {
        if (m_button.m_caption.IsEmpty())
            return;
        COLORREF colour = m_button.GetColor(m_disabled ? 5 : (m_hot ? 3 : 2));
        SetTextColor(m_dc, colour);
        SetBkMode(m_dc, TRANSPARENT);
        DrawTextA(m_dc, m_button.m_caption.GetString(), m_button.m_caption.GetLength(), &rect,
                  alignment | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        // The stock font is selected first, so the underlined font is no longer selected when it
        // is deleted.
        if (m_underlined) {
            SelectObject(m_dc, GetStockObject(DEFAULT_GUI_FONT));
            DeleteObject(m_underlined);
            m_underlined = nullptr;
        }
    }

    // "<" marks at the left, ">" marks at the right, "~" a drop-down arrow.
    void DrawMarks(const RECT& content)
    {
        const BmpTextFlags& flags = m_button.m_flags;
        if (!flags.mark)
            return;
        const COLORREF colour = m_button.GetColor(m_disabled ? 5 : 2);
        const int y = (content.top + content.bottom) / 2;
        // The arrow centre lies 6 pixels inside the right edge and spans from right-10 to right-2,
        // within the 12 pixels that WithoutMarks keeps free.
        if (flags.lessCount < 0 || flags.greaterCount < 0) {
            Triangle(m_dc, content.right - kMarkSize - 2, y, 0, colour);
            return;
        }
        // The marks step 5 pixels inward from each edge, at most 8 per side: two "<" marks sit at
        // left+4 and left+9.
        for (int i = 0; i < std::min(flags.lessCount, 8); ++i)
            Triangle(m_dc, content.left + kMarkSize + i * (kMarkSize + 1), y, -1, colour);
        for (int i = 0; i < std::min(flags.greaterCount, 8); ++i)
            Triangle(m_dc, content.right - kMarkSize - 1 - i * (kMarkSize + 1), y, 1, colour);
    }

    // The painter holds a reference only; it lives for the single Paint call that DrawItem makes.
    const CBmpTextButton& m_button;
    HDC m_dc;
    RECT m_rect;
    DWORD m_style;
    bool m_disabled = false;
    bool m_pressed = false;
    bool m_focus = false;
    bool m_hot = false;
    HFONT m_underlined = nullptr;
};

BOOL CBmpTextButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // A WM_DRAWITEM reflected back to the button is drawn here and reported as handled, while
    // every other message goes on to CWnd.
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, result);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (result)
        *result = TRUE;
    return TRUE;
}

void CBmpTextButton::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    // The temporary painter is destroyed at the end of the statement, which also frees any
    // underlined font it made.
    if (!drawItem || !drawItem->hDC)
        return;
    Painter(*this, *drawItem).Paint();
}

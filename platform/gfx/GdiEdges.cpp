// Classic three-dimensional edges and frame controls (DrawEdge,
// DrawFrameControl) in the system colours.

#include <algorithm>
#include <cmath>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiObjectTable.h"
#include "platform/gfx/Raster.h"

using vx::gfx::BrushSampler;
using vx::gfx::Coverage;
using vx::gfx::DeviceContext;
using vx::gfx::GdiObjectTable;

namespace
{
// Resolves a DC handle through the shared object table. A handle the table does not know gives a
// null pointer, which the exported functions below turn into FALSE.
DeviceContext* Dc(HDC dc)
{
    return GdiObjectTable::Instance().FindDC(dc);
}

// Fills a logical rectangle with a colour, whatever is selected.
void Fill(DeviceContext& dc, const RECT& rect, COLORREF color)
{
    // Rectangles with no width or no height are skipped, and so are inverted ones. The rectangle
    // is in logical coordinates and is moved by the DC's logical-to-surface offset before
    // painting. PATCOPY >> 16 keeps the high word of the raster code, 0xF0.
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    vx::gfx::PaintRect(dc, vx::gfx::OffsetRectBy(rect, dc.LogicalToSurfaceOffset()), BrushSampler(dc, color),
                       PATCOPY >> 16);
}

void Pixel(DeviceContext& dc, int x, int y, COLORREF color)
{
    // A single pixel is a 1 by 1 fill, so it goes through the same offset and empty checks.
    Fill(dc, RECT{x, y, x + 1, y + 1}, color);
}

// One ring of an edge: top and left in one colour, bottom and right (which
// own the two far corners) in the other.
void Ring(DeviceContext& dc, const RECT& r, UINT sides, COLORREF topLeft, COLORREF bottomRight)
{
    // Worked for r = {0,0,4,4}: the top strip covers x 0–2 of row 0 and the left strip covers y
    // 0–2 of column 0. The bottom strip covers all of row 3 and the right strip all of column 3.
    // So pixels (3,0) and (0,3) take the bottom-right colour.
    if (sides & BF_TOP)
        Fill(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    if (sides & BF_LEFT)
        Fill(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    if (sides & BF_BOTTOM)
        Fill(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    if (sides & BF_RIGHT)
        Fill(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

// Moves each side that was just drawn one pixel inward, so the next ring or the middle fill starts
// just inside the previous ring. Sides that were not selected keep their position.
void Shrink(RECT& r, UINT sides)
{
    if (sides & BF_LEFT)
        ++r.left;
    if (sides & BF_TOP)
        ++r.top;
    if (sides & BF_RIGHT)
        --r.right;
    if (sides & BF_BOTTOM)
        --r.bottom;
}

// Draws up to two one-pixel rings, outer first and then inner, each followed by a Shrink, and then
// an optional interior fill, all into a working copy of rect. rect is written back only when
// BF_ADJUST is set. For EDGE_SUNKEN with BF_RECT | BF_ADJUST on {0,0,20,20}, both rings are drawn
// and rect becomes {2,2,18,18}. An edge value with neither bit pair set draws no ring, but
// BF_MIDDLE can still fill.
void Edge(DeviceContext& dc, RECT& rect, UINT edge, UINT flags)
{
    const UINT sides = flags & BF_RECT;
    const UINT outer = edge & BDR_OUTER;
    const UINT inner = edge & BDR_INNER;
    RECT r = rect;
    // Mono and flat drop the 3D look. The outer ring uses one frame colour on every side and the
    // inner ring uses the fill colour, so the inner ring blends into the interior. BF_MONO takes
    // precedence over BF_FLAT when both are set.
    if (flags & (BF_MONO | BF_FLAT)) {
        const COLORREF frame = (flags & BF_MONO) ? GetSysColor(COLOR_WINDOWFRAME) : GetSysColor(COLOR_BTNSHADOW);
        const COLORREF fill = (flags & BF_MONO) ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_BTNFACE);
        if (outer) {
            Ring(dc, r, sides, frame, frame);
            Shrink(r, sides);
        }
        if (inner) {
            Ring(dc, r, sides, fill, fill);
            Shrink(r, sides);
        }
        if (flags & BF_MIDDLE)
            Fill(dc, r, fill);
    } else {
        if (outer) {
            // If both outer bits are set (BDR_OUTER), the raised bit wins. A raised edge puts
            // light at the top-left and dark shadow at the bottom-right; a sunken edge puts shadow
            // at the top-left and highlight at the bottom-right.
            const bool raised = outer & BDR_RAISEDOUTER;
            Ring(dc, r, sides, GetSysColor(raised ? COLOR_3DLIGHT : COLOR_BTNSHADOW),
                 GetSysColor(raised ? COLOR_3DDKSHADOW : COLOR_BTNHIGHLIGHT));
            Shrink(r, sides);
        }
        if (inner) {
            // The same precedence applies to the inner pair. With EDGE_SUNKEN, the top-left reads
            // shadow then dark shadow going inward, and the bottom-right reads highlight then
            // light.
            const bool raised = inner & BDR_RAISEDINNER;
            Ring(dc, r, sides, GetSysColor(raised ? COLOR_BTNHIGHLIGHT : COLOR_3DDKSHADOW),
                 GetSysColor(raised ? COLOR_BTNSHADOW : COLOR_3DLIGHT));
            Shrink(r, sides);
        }
        if (flags & BF_MIDDLE)
            Fill(dc, r, GetSysColor(COLOR_BTNFACE));
    }
    if (flags & BF_ADJUST)
        rect = r;
}

enum class Direction { Up, Down, Left, Right };

// A solid triangle pointing in `direction`, centred in the rectangle.
void Arrow(DeviceContext& dc, const RECT& r, Direction direction, COLORREF color)
{
    // The triangle has one row per quarter of the shorter side minus two, plus one, and never
    // fewer than 1. A 16 by 16 rectangle gives 14 / 4 + 1 = 4 rows, which are 7, 5, 3 and 1 pixels
    // wide. A rectangle 2 pixels or smaller still gets a one-pixel arrow.
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    const int size = std::max(1, (std::min(width, height) - 2) / 4 + 1);   // rows of the triangle
    const int cx = r.left + width / 2;
    const int cy = r.top + height / 2;
    for (int i = 0; i < size; ++i) {
        // Each row spans cx - half - 1 up to cx + half, which is 2 * half + 1 pixels. For Down,
        // rows step from cy - size/2, so the base lies above the centre and the tip below it; Up
        // mirrors this from cy + size/2.
        const int half = size - 1 - i;    // row i counts from the base towards the tip
        switch (direction) {
        case Direction::Down:
            Fill(dc, RECT{cx - half - 1, cy - size / 2 + i, cx + half, cy - size / 2 + i + 1}, color);
            break;
        case Direction::Up:
            Fill(dc, RECT{cx - half - 1, cy + size / 2 - i, cx + half, cy + size / 2 - i + 1}, color);
            break;
        case Direction::Right:
            // Left and right arrows turn the same rows into columns, stepping in x from cx -
            // size/2 (Right) or from cx + size/2 (Left).
            Fill(dc, RECT{cx - size / 2 + i, cy - half - 1, cx - size / 2 + i + 1, cy + half}, color);
            break;
        case Direction::Left:
            Fill(dc, RECT{cx + size / 2 - i, cy - half - 1, cx + size / 2 - i + 1, cy + half}, color);
            break;
        }
    }
}

// Pixels of a shape drawn with a colour through the DC's clip.
void PaintShape(DeviceContext& dc, const Coverage& coverage, COLORREF color)
{
    // The coverage is already in surface coordinates, so no offset is applied here, unlike Fill.
    // R2_COPYPEN writes the colour over whatever lies beneath.
    vx::gfx::PaintCoverage(dc, coverage, BrushSampler(dc, color), nullptr, R2_COPYPEN);
}

void CheckMark(DeviceContext& dc, const RECT& box, COLORREF color)
{
    // The classic tick: seven columns, each three pixels tall, falling for
    // three columns and rising for four, laid out for a 9 x 9 interior and
    // scaled to the box.
    static constexpr int kTop[7] = {2, 3, 4, 3, 2, 1, 0};
    // Worked for a 9 by 9 box: unit is 1, so the tick is 3 pixels thick and each column is 1 pixel
    // wide. left is box.left + 1, top is box.top + (9 - 4 - 3) / 2 = box.top + 1, and the columns
    // start 2, 3, 4, 3, 2, 1 and 0 rows below that. Boxes smaller than 9 keep unit at 1 and so
    // keep the full 7 by 7 tick.
    const int size = std::min(box.right - box.left, box.bottom - box.top);
    const double unit = std::max(1.0, size / 9.0);
    const int thickness = std::max(1, static_cast<int>(std::lround(3 * unit)));
    const int columnWidth = std::max(1, static_cast<int>(std::lround(unit)));
    const int left = box.left + (size - 7 * columnWidth) / 2;
    const int top = box.top + (size - static_cast<int>(std::lround(4 * unit)) - thickness) / 2;
    for (int column = 0; column < 7; ++column) {
        const int x = left + column * columnWidth;
        const int y = top + static_cast<int>(std::lround(kTop[column] * unit));
        Fill(dc, RECT{x, y, x + columnWidth, y + thickness}, color);
    }
}

void Disc(DeviceContext& dc, double cx, double cy, double radius, COLORREF color, const RECT& area)
{
    // Each pixel's centre is tested against the circle in logical coordinates, while Coverage
    // indexes surface pixels; that is why the offset is subtracted back. Only pixels inside area
    // are considered. For a radius of 1.5 around a pixel centre, all nine pixels of the 3 by 3
    // block qualify, since the corners lie at a squared distance of 2, under 2.25.
    const POINT offset = dc.LogicalToSurfaceOffset();
    Coverage coverage(vx::gfx::OffsetRectBy(area, offset));
    if (coverage.IsEmpty())
        return;
    for (int y = coverage.bounds.top; y < coverage.bounds.bottom; ++y) {
        for (int x = coverage.bounds.left; x < coverage.bounds.right; ++x) {
            const double dx = x + 0.5 - offset.x - cx;
            const double dy = y + 0.5 - offset.y - cy;
            if (dx * dx + dy * dy <= radius * radius)
                coverage.Set(x, y, 1);
        }
    }
    PaintShape(dc, coverage, color);
}

RECT SquareAtLeft(const RECT& r)
{
    // A negative width or height clamps the size to 0. For r = {0,0,40,13} the square is
    // {0,0,13,13}; for {0,0,10,20} it is centred vertically as {0,5,10,15}.
    const int size = std::max(0, static_cast<int>(std::min(r.right - r.left, r.bottom - r.top)));
    const int top = r.top + (r.bottom - r.top - size) / 2;
    return RECT{r.left, top, r.left + size, top + size};
}

// The box goes through Edge with BF_ADJUST, so the background fill and the check mark land inside
// the border. Flat and mono draw one ring; the classic sunken look draws two.
void CheckBox(DeviceContext& dc, const RECT& rect, UINT state)
{
    RECT box = SquareAtLeft(rect);
    const bool inactive = state & DFCS_INACTIVE;
    const bool pushed = state & DFCS_PUSHED;
    if (state & (DFCS_FLAT | DFCS_MONO)) {
        Edge(dc, box, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST | ((state & DFCS_MONO) ? BF_MONO : BF_FLAT));
    } else {
        Edge(dc, box, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    }
    // A checked three-state box gets the indeterminate look: a face-coloured background and a grey
    // tick. An unchecked three-state box is drawn as an ordinary box. Pushed or inactive boxes
    // also take the face colour instead of the window colour.
    const bool threeState = (state & DFCS_BUTTON3STATE) && (state & DFCS_CHECKED);
    Fill(dc, box, GetSysColor((pushed || inactive || threeState) ? COLOR_BTNFACE : COLOR_WINDOW));
    if (state & DFCS_CHECKED)
        CheckMark(dc, box, GetSysColor((inactive || threeState) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
}

// A ring of a circle, its upper-left half in one colour and its lower-right
// half in another, as the sunken classic radio button shows it.
void Ring(DeviceContext& dc, double cx, double cy, double outer, double inner, COLORREF upperLeft,
          COLORREF lowerRight, const RECT& area)
{
    // Both halves share the area and are filled in one pass, so each ring pixel goes to exactly
    // one of them. PaintShape is then called once per colour.
    const POINT offset = dc.LogicalToSurfaceOffset();
    Coverage upper(vx::gfx::OffsetRectBy(area, offset));
    Coverage lower(vx::gfx::OffsetRectBy(area, offset));
    if (upper.IsEmpty())
        return;
    for (int y = upper.bounds.top; y < upper.bounds.bottom; ++y) {
        for (int x = upper.bounds.left; x < upper.bounds.right; ++x) {
            const double dx = x + 0.5 - offset.x - cx;
            const double dy = y + 0.5 - offset.y - cy;
            const double distance = dx * dx + dy * dy;
            // A pixel counts when its centre's distance is above inner and at most outer, which
            // makes a band one pixel thick for the values the callers pass. dx + dy < 0 splits
            // along the diagonal running from lower-left to upper-right through the centre. Pixels
            // exactly on that diagonal go to the lower-right half.
            if (distance > outer * outer || distance <= inner * inner)
                continue;
            (dx + dy < 0 ? upper : lower).Set(x, y, 1);
        }
    }
    PaintShape(dc, upper, upperLeft);
    PaintShape(dc, lower, lowerRight);
}

void RadioButton(DeviceContext& dc, const RECT& rect, UINT state)
{
    // The circle fills the square from SquareAtLeft and is centred in it. For a 13-pixel square
    // the radius is 6.5: the classic rings cover 6.5 to 5.5 and 5.5 to 4.5, the interior disc has
    // radius 4.5, and the check dot has radius max(13/6, 1.5) ≈ 2.17. The interior radius never
    // drops below 0.5.
    const RECT box = SquareAtLeft(rect);
    const double size = box.right - box.left;
    const double cx = box.left + size / 2, cy = box.top + size / 2;
    const double radius = size / 2;
    const bool inactive = state & DFCS_INACTIVE;
    const bool pushed = state & DFCS_PUSHED;
    if (state & (DFCS_FLAT | DFCS_MONO)) {
        const COLORREF frame = GetSysColor((state & DFCS_MONO) ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW);
        Ring(dc, cx, cy, radius, radius - 1, frame, frame, box);
    } else {
        Ring(dc, cx, cy, radius, radius - 1, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT), box);
        Ring(dc, cx, cy, radius - 1, radius - 2, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT), box);
    }
    Disc(dc, cx, cy, std::max(radius - 2, 0.5), GetSysColor((pushed || inactive) ? COLOR_BTNFACE : COLOR_WINDOW), box);
    if (state & DFCS_CHECKED)
        Disc(dc, cx, cy, std::max(size / 6, 1.5), GetSysColor(inactive ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT), box);
}

// Chooses one edge style, checking MONO first, then FLAT, then pushed or checked, then plain
// raised. Every style fills the middle through BF_MIDDLE and draws into a copy, which goes back to
// rect only when DFCS_ADJUSTRECT is set.
void PushButton(DeviceContext& dc, RECT& rect, UINT state)
{
    RECT r = rect;
    if (state & DFCS_MONO)
        Edge(dc, r, EDGE_RAISED, BF_RECT | BF_MONO | BF_ADJUST | BF_MIDDLE);
    else if (state & DFCS_FLAT)
        Edge(dc, r, (state & (DFCS_PUSHED | DFCS_CHECKED)) ? BDR_SUNKENOUTER : BDR_RAISEDINNER,
             BF_RECT | BF_ADJUST | BF_MIDDLE);
    else if (state & (DFCS_PUSHED | DFCS_CHECKED))
        Edge(dc, r, EDGE_SUNKEN, BF_RECT | BF_ADJUST | BF_MIDDLE);
    else
        Edge(dc, r, EDGE_RAISED, BF_RECT | BF_ADJUST | BF_MIDDLE);
    // A button that is checked but not pushed paints its interior in the light colour over the
    // face fill. A pushed button keeps the plain sunken face.
    if ((state & DFCS_CHECKED) && !(state & DFCS_PUSHED))
        Fill(dc, r, GetSysColor(COLOR_3DLIGHT));
    if (state & DFCS_ADJUSTRECT)
        rect = r;
}

void ScrollButton(DeviceContext& dc, RECT& rect, UINT state)
{
    // face receives the interior left inside the border through BF_ADJUST. rect keeps the full
    // button and is never written back.
    RECT face = rect;
    const bool pushed = state & DFCS_PUSHED;
    if (state & DFCS_FLAT)
        Edge(dc, face, BDR_RAISEDINNER, BF_RECT | BF_ADJUST | BF_MIDDLE | BF_FLAT);
    else if (pushed)
        Edge(dc, face, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST | BF_MIDDLE | BF_FLAT);
    else
        Edge(dc, face, EDGE_RAISED, BF_RECT | BF_ADJUST | BF_MIDDLE);
    // The low byte picks the glyph, so the state flags from 0x100 up do not affect the choice.
    const UINT kind = state & 0xFF;
    // The grip repaints the whole rect in the face colour, covering the edge drawn above. Each of
    // its three strokes runs from near the top-right corner downward to the left. Each stroke puts
    // shadow on its own row and the row below, and highlight on the row above. For a 16-pixel
    // square the strokes hold 14, 10 and 6 pixels.
    if (kind == DFCS_SCROLLSIZEGRIP) {
        // Three diagonal pairs of highlight and shadow lines in the corner.
        Fill(dc, rect, GetSysColor(COLOR_BTNFACE));
        const int size = std::min(rect.right - rect.left, rect.bottom - rect.top);
        for (int line = 0; line < 3; ++line) {
            for (int i = 0; i < size - 4 * line - 2; ++i) {
                const int x = rect.right - 2 - i;
                const int y = rect.bottom - size + 4 * line + 2 + i;
                Pixel(dc, x, y, GetSysColor(COLOR_BTNSHADOW));
                Pixel(dc, x, y + 1, GetSysColor(COLOR_BTNSHADOW));
                Pixel(dc, x, y - 1, GetSysColor(COLOR_BTNHIGHLIGHT));
            }
        }
        return;
    }
    // The glyph is sized by the whole button and centred on its face.
    RECT glyph = rect;
    // Shifts the glyph by half the difference between the left and right border widths, and
    // likewise for top and bottom. Every style here draws equal borders, so this shift is zero;
    // only the pushed offset of 1,1 moves the arrow.
    OffsetRect(&glyph, ((face.left - rect.left) - (rect.right - face.right)) / 2,
               ((face.top - rect.top) - (rect.bottom - face.bottom)) / 2);
    if (pushed)
        OffsetRect(&glyph, 1, 1);
    Direction direction = Direction::Down;
    switch (kind) {
    case DFCS_SCROLLUP: direction = Direction::Up; break;
    case DFCS_SCROLLLEFT: direction = Direction::Left; break;
    case DFCS_SCROLLRIGHT: direction = Direction::Right; break;
    default: direction = Direction::Down; break;   // down and the combo box arrow
    }
    // A disabled arrow is embossed: a highlight copy is drawn one pixel down and right, then the
    // shadow-coloured arrow goes over it.
    if (state & DFCS_INACTIVE) {
        RECT shadow = glyph;
        OffsetRect(&shadow, 1, 1);
        Arrow(dc, shadow, direction, GetSysColor(COLOR_BTNHIGHLIGHT));
        Arrow(dc, glyph, direction, GetSysColor(COLOR_BTNSHADOW));
    } else {
        Arrow(dc, glyph, direction, GetSysColor(COLOR_BTNTEXT));
    }
}

void CaptionButton(DeviceContext& dc, RECT& rect, UINT state)
{
    RECT face = rect;
    // Clearing the low byte drops the caption glyph kind. Adding DFCS_BUTTONPUSH | DFCS_ADJUSTRECT
    // makes PushButton report the interior into face, while the pushed, flat and mono flags pass
    // through. rect itself stays unchanged.
    PushButton(dc, face, (state & ~0xFFu) | DFCS_BUTTONPUSH | DFCS_ADJUSTRECT);
    const COLORREF color = GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    const int w = face.right - face.left;
    const int h = face.bottom - face.top;
    // Glyphs start a quarter of the way into the face and span half of its shorter side, with a
    // minimum of 2. For a 12 by 12 face, x and y are 3 in from its corner and size is 6.
    const int x = face.left + w / 4, y = face.top + h / 4;
    const int size = std::max(2, std::min(w, h) / 2);
    switch (state & 0xFF) {
    case DFCS_CAPTIONCLOSE:
        // Each step paints a two-pixel-wide dash on both diagonals, so the size rows together form
        // the cross.
        for (int i = 0; i < size; ++i) {
            Fill(dc, RECT{x + i, y + i, x + i + 2, y + i + 1}, color);
            Fill(dc, RECT{x + size - 1 - i, y + i, x + size + 1 - i, y + i + 1}, color);
        }
        break;
    case DFCS_CAPTIONMIN:
        Fill(dc, RECT{x, y + size - 2, x + size, y + size}, color);
        break;
    case DFCS_CAPTIONMAX:
        Fill(dc, RECT{x, y, x + size, y + 2}, color);
        Fill(dc, RECT{x, y, x + 1, y + size}, color);
        Fill(dc, RECT{x + size - 1, y, x + size, y + size}, color);
        Fill(dc, RECT{x, y + size - 1, x + size, y + size}, color);
        break;
    case DFCS_CAPTIONRESTORE:
        // Restore draws a back window as a two-pixel bar shifted right by 2. In front of it sits a
        // window with a two-pixel top at y + 3, a one-pixel left side and a one-pixel bottom.
        Fill(dc, RECT{x + 2, y, x + size, y + 2}, color);
        Fill(dc, RECT{x, y + 3, x + size - 2, y + 5}, color);
        Fill(dc, RECT{x, y + 3, x + 1, y + size}, color);
        Fill(dc, RECT{x, y + size - 1, x + size - 2, y + size}, color);
        break;
    // Any kind without its own case, including DFCS_CAPTIONHELP, draws an up arrow over the face.
    default:
        Arrow(dc, face, Direction::Up, color);
        break;
    }
}

void MenuGlyph(DeviceContext& dc, const RECT& rect, UINT state)
{
    // Menu glyphs are always black, whatever the system colours and state flags; only the low byte
    // is read. DFCS_MENUARROW is 0 and falls to the default right arrow.
    const COLORREF color = RGB(0, 0, 0);
    switch (state & 0xFF) {
    case DFCS_MENUCHECK:
        CheckMark(dc, rect, color);
        break;
    case DFCS_MENUBULLET: {
        const double cx = (rect.left + rect.right) / 2.0, cy = (rect.top + rect.bottom) / 2.0;
        // The bullet is centred in rect, with a radius of a sixth of the shorter side and at least
        // 1.
        Disc(dc, cx, cy, std::max(1.0, std::min(rect.right - rect.left, rect.bottom - rect.top) / 6.0), color, rect);
        break;
    }
    default:
        Arrow(dc, rect, Direction::Right, color);
        break;
    }
}
}

// Returns FALSE only for an unknown DC or a null rect; otherwise TRUE, whatever the edge and flags
// are.
BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags)
{
    DeviceContext* context = Dc(dc);
    if (!context || !rect)
        return FALSE;
    Edge(*context, *rect, edge, flags);
    return TRUE;
}

BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state)
{
    DeviceContext* context = Dc(dc);
    if (!context || !rect)
        return FALSE;
    // Button kinds are tested in order: the push flag first, then any of the three radio bits. The
    // check box is the fallback because DFCS_BUTTONCHECK is 0, so DFCS_BUTTON3STATE alone draws a
    // check box. Unknown types return FALSE without drawing anything.
    switch (type) {
    case DFC_BUTTON:
        if (state & DFCS_BUTTONPUSH)
            PushButton(*context, *rect, state);
        else if (state & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK))
            RadioButton(*context, *rect, state);
        else
            CheckBox(*context, *rect, state);
        return TRUE;
    case DFC_SCROLL:
        ScrollButton(*context, *rect, state);
        return TRUE;
    case DFC_CAPTION:
        CaptionButton(*context, *rect, state);
        return TRUE;
    case DFC_MENU:
    case DFC_POPUPMENU:
        MenuGlyph(*context, *rect, state);
        return TRUE;
    default:
        return FALSE;
    }
}

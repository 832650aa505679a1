/*
 * Implements the STATIC control procedure. StaticProc keeps the images it is handed in a
 * StaticImages slot and answers the image, font, text and mouse messages. It paints according to
 * the SS_TYPEMASK bits of its style. New images go through SetImage, which swaps the stored
 * handle, returns the old one and may resize the window through FitToImage before invalidating it.
 * Painting always starts with PaintControlBackground using WM_CTLCOLORSTATIC. It then draws a
 * picture, a filled rectangle, a frame, an etched edge or the window text.
 */
#include <string>

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/ControlStateSlot.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/internal/StandardControls.h"
#include "platform/ui/WindowApi.h"

// "STATIC": a label, a filled rectangle or frame, or a picture. A picture
// static (SS_BITMAP, SS_ICON) shows the image it was given with
// STM_SETIMAGE/STM_SETICON; the caller keeps owning that image. A bitmap
// static takes the size of its bitmap unless it centres the image
// (SS_CENTERIMAGE) or stretches it to its own size (SS_REALSIZECONTROL).

namespace vx::ui
{
namespace
{
// The pictures of a static; the caller keeps owning them.
struct StaticImages : ControlState
{
    HBITMAP bitmap = nullptr; // STM_SETIMAGE with IMAGE_BITMAP
    HICON icon = nullptr;     // STM_SETICON, or STM_SETIMAGE with IMAGE_ICON
};

// Reads the size with GetObjectA. A null or unreadable bitmap gives 0x0, which every caller treats
// as nothing to fit or draw.
SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP info{};
    if (bitmap == nullptr || GetObjectA(bitmap, sizeof info, &info) == 0)
        return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

// Resizes the window so that its client area matches the image, keeping its position and z-order.
// Nothing happens when the style centres or stretches the image, or when the image has no positive
// size.
void FitToImage(HWND hWnd, SIZE image)
{
    const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    if ((style & (SS_CENTERIMAGE | SS_REALSIZECONTROL)) || image.cx <= 0 || image.cy <= 0)
        return;
    RECT window{};
    RECT client{};
    GetWindowRect(hWnd, &window);
    GetClientRect(hWnd, &client);
    // Borders (WS_BORDER, SS_SUNKEN) stay around the image.
    const int extraWidth = (window.right - window.left) - client.right;
    const int extraHeight = (window.bottom - window.top) - client.bottom;
    SetWindowPos(hWnd, nullptr, 0, 0, image.cx + extraWidth, image.cy + extraHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Returns the replaced handle so that the caller, who owns the images, can free it. An unknown
// type changes nothing and returns null. Only a bitmap set on an SS_BITMAP static resizes the
// window, but both kinds repaint it.
HANDLE SetImage(HWND hWnd, StaticImages& images, UINT type, HANDLE image)
{
    HANDLE previous = nullptr;
    if (type == IMAGE_BITMAP) {
        previous = reinterpret_cast<HANDLE>(images.bitmap);
        images.bitmap = reinterpret_cast<HBITMAP>(image);
        if ((GetWindowLongA(hWnd, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP)
            FitToImage(hWnd, BitmapSize(images.bitmap));
    } else if (type == IMAGE_ICON) {
        previous = reinterpret_cast<HANDLE>(images.icon);
        images.icon = reinterpret_cast<HICON>(image);
    } else {
        return nullptr;
    }
    InvalidateRect(hWnd, nullptr, TRUE);
    return previous;
}

// Selects the bitmap into a memory DC and copies it from there. SS_REALSIZECONTROL stretches it
// over the whole client area, SS_CENTERIMAGE centres it, and otherwise it is drawn at its own size
// in the top-left corner.
void DrawBitmap(HDC dc, HBITMAP bitmap, const RECT& client, LONG style)
{
    const SIZE size = BitmapSize(bitmap);
    if (size.cx <= 0 || size.cy <= 0)
        return;
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    if (style & SS_REALSIZECONTROL) {
        StretchBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, size.cx, size.cy, SRCCOPY);
    } else {
        // The offset goes negative when the image is larger than the client area. A 100-wide image
        // in a 60-wide static gives -20, which clips both sides evenly.
        const int x = (style & SS_CENTERIMAGE) ? (client.right - size.cx) / 2 : 0;
        const int y = (style & SS_CENTERIMAGE) ? (client.bottom - size.cy) / 2 : 0;
        BitBlt(dc, x, y, size.cx, size.cy, memory, 0, 0, SRCCOPY);
    }
    // Restoring the previous selection before DeleteDC releases the caller's bitmap from the
    // memory DC.
    SelectObject(memory, previous);
    DeleteDC(memory);
}

// Icons are always drawn at their own size from GetIconSize. SS_REALSIZECONTROL has no effect on
// them, and only SS_CENTERIMAGE moves them.
void DrawIconImage(HDC dc, HICON icon, const RECT& client, LONG style)
{
    const SIZE size = GetIconSize(icon);
    if (size.cx <= 0 || size.cy <= 0)
        return;
    const int x = (style & SS_CENTERIMAGE) ? (client.right - size.cx) / 2 : 0;
    const int y = (style & SS_CENTERIMAGE) ? (client.bottom - size.cy) / 2 : 0;
    // Zero widths without DI_DEFAULTSIZE make DrawIconEx use the icon's actual size.
    DrawIconEx(dc, x, y, icon, 0, 0, 0, nullptr, DI_NORMAL);
}
}

LRESULT StaticProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window without a state slot behaves as a plain window.
    StaticImages* held = ControlStateOf<StaticImages>(hWnd);
    if (held == nullptr)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    StaticImages& images = *held;
    // The style is read once here and used by hit testing, click notifications and painting.
    const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    switch (message) {
    case STM_SETIMAGE:
        return reinterpret_cast<LRESULT>(SetImage(hWnd, images, static_cast<UINT>(wParam), reinterpret_cast<HANDLE>(lParam)));
    case STM_GETIMAGE:
        if (wParam == IMAGE_BITMAP)
            return reinterpret_cast<LRESULT>(images.bitmap);
        return wParam == IMAGE_ICON ? reinterpret_cast<LRESULT>(images.icon) : 0;
    case STM_SETICON:
        // STM_SETICON carries the icon in wParam, whereas STM_SETIMAGE carries the type in wParam
        // and the handle in lParam.
        return reinterpret_cast<LRESULT>(SetImage(hWnd, images, IMAGE_ICON, reinterpret_cast<HANDLE>(wParam)));
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(images.icon);
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_NCHITTEST:
        // Labels let clicks through unless they report them.
        return (style & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        // A non-zero lParam requests an immediate redraw, following the WM_SETFONT convention.
        if (lParam)
            InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    case WM_SETTEXT: {
        // The default procedure stores the text first; the whole control is then invalidated so
        // that the new label is painted.
        const LRESULT result = DefWindowProcA(hWnd, message, wParam, lParam);
        InvalidateRect(hWnd, nullptr, TRUE);
        return result;
    }
    case WM_LBUTTONDOWN:
        // Without SS_NOTIFY a click is swallowed. With it, the parent gets STN_CLICKED as a
        // WM_COMMAND.
        if (style & SS_NOTIFY)
            NotifyParent(hWnd, STN_CLICKED);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (style & SS_NOTIFY)
            NotifyParent(hWnd, STN_DBLCLK);
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased, because WM_PAINT fills it through
        // PaintControlBackground.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(hWnd, &paint);
        RECT client{};
        GetClientRect(hWnd, &client);
        PaintControlBackground(hWnd, dc, client, WM_CTLCOLORSTATIC, COLOR_BTNFACE);
        const LONG type = style & SS_TYPEMASK;
        // Filled rectangles and frames in the window frame, desktop and
        // window colours (black, grey and white in the classic scheme).
        static constexpr int kShapeColours[] = {COLOR_WINDOWFRAME, COLOR_BACKGROUND, COLOR_WINDOW};
        // A picture static shows only the background until an image of its own kind is set. For
        // example, an icon stored on an SS_BITMAP static is never drawn.
        if (type == SS_BITMAP || type == SS_ICON) {
            if (type == SS_BITMAP && images.bitmap != nullptr)
                DrawBitmap(dc, images.bitmap, client, style);
            else if (type == SS_ICON && images.icon != nullptr)
                DrawIconImage(dc, images.icon, client, style);
        } else if (type >= SS_BLACKRECT && type <= SS_GRAYRECT + 1) {
            // The offset of the type from SS_BLACKRECT selects the colour from kShapeColours.
            FillRect(dc, &client, GetSysColorBrush(kShapeColours[type - SS_BLACKRECT]));
        } else if (type >= SS_BLACKFRAME && type <= SS_BLACKFRAME + 2) {
            // Frames use the same colour order as the rectangles but are outlined with FrameRect
            // instead of filled.
            FrameRect(dc, &client, GetSysColorBrush(kShapeColours[type - SS_BLACKFRAME]));
        } else if (type == SS_ETCHEDFRAME) {
            DrawEdge(dc, &client, EDGE_ETCHED, BF_RECT);
        } else if (type == SS_ETCHEDFRAME - 2 || type == SS_ETCHEDFRAME - 1) {
            // Etched lines: along the top or down the left side.
            DrawEdge(dc, &client, EDGE_ETCHED, type == SS_ETCHEDFRAME - 2 ? BF_TOP : BF_LEFT);
        } else if (type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) {
            const int length = GetWindowTextLengthA(hWnd);
            // One extra byte holds the terminator that GetWindowTextA writes. DrawTextA is given
            // length, so the terminator is never drawn.
            std::string text(static_cast<std::size_t>(length) + 1, '\0');
            GetWindowTextA(hWnd, text.data(), length + 1);
            UINT format = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
            // SS_SIMPLE and SS_LEFTNOWORDWRAP draw a single line. The other text types wrap at
            // word breaks within the client area.
            format |= (type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP) ? DT_SINGLELINE : DT_WORDBREAK;
            if (style & SS_NOPREFIX)
                format |= DT_NOPREFIX;
            // Vertical centring in DrawText works only for single lines, so SS_CENTERIMAGE on a
            // text static also forces a single line.
            if (style & SS_CENTERIMAGE)
                format |= DT_SINGLELINE | DT_VCENTER;
            // A disabled static draws in the grey text colour, replacing any colour the parent set
            // in WM_CTLCOLORSTATIC.
            if (!IsWindowEnabled(hWnd))
                SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
            DrawTextA(dc, text.c_str(), length, &client, format);
        }
        EndPaint(hWnd, &paint);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
}

/*
 * Builds a message box as a dialog template and runs it on the SDL display. MessageBoxTemplate
 * measures the text with the dialog font and lays out an optional icon, the wrapped text and one
 * push button per answer of the style. PresentMessageBox creates CMessageBoxDialog from that
 * template, disables the owner, gives the dialog a screen window and steps the display until a
 * button records a result. CMessageBoxDialog maps button commands, Enter and Escape to an answer
 * kept in m_result, which that loop reads. ScopedWindowedMessageBoxes routes the system's message
 * boxes to PresentMessageBox while it lives and then restores the former presenter.
 */
#include "platform/backend/WindowedMessageBox.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/backend/SdlDisplay.h"
#include "platform/gfx/Gfx.h"
#include "platform/ui/Ui.h"

namespace vx::backend
{
namespace
{
constexpr int kIconId = 20;
constexpr int kTextId = 21;

// The icon: a coloured disc with its sign, the sign being the window text.
const char* IconSign(UINT style)
{
    // Only the icon bits of the style choose the sign; an icon value not listed here gets "i".
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return "X";
    case MB_ICONQUESTION: return "?";
    case MB_ICONEXCLAMATION: return "!";
    default: return "i";
    }
}

// Window procedure of the icon control. Every message but WM_PAINT goes to the default procedure.
// Painting fills the face colour, draws a disc over the whole client area and centres the sign on
// it in white.
LRESULT CALLBACK IconProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hWnd, &paint);
    RECT client{};
    GetClientRect(hWnd, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    char sign[2] = {};
    // The two-byte buffer takes only the first character of the window text and its terminator,
    // which is all a sign needs.
    GetWindowTextA(hWnd, sign, sizeof sign);
    // Blue for the information and question signs, red for "X", amber for "!".
    COLORREF colour = RGB(0, 0, 200);
    if (sign[0] == 'X')
        colour = RGB(200, 0, 0);
    else if (sign[0] == '!')
        colour = RGB(220, 170, 0);
    // The brush is selected only for the Ellipse call and swapped back out before it is deleted,
    // so the DC never holds a deleted brush.
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    Ellipse(dc, client.left, client.top, client.right, client.bottom);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    DrawTextA(dc, sign, -1, &client, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_NOPREFIX);
    EndPaint(hWnd, &paint);
    return 0;
}

const char* IconClass()
{
    // The class is registered once, on first use. If registration fails, every later call falls
    // back to the plain static class, which shows the sign as text without the disc.
    static const bool registered = [] {
        WNDCLASSA wndClass{};
        wndClass.lpfnWndProc = IconProc;
        wndClass.lpszClassName = "VxMessageBoxIcon";
        return RegisterClassA(&wndClass) != 0;
    }();
    return registered ? "VxMessageBoxIcon" : "STATIC";
}


class CMessageBoxDialog : public CDialog
{
public:
    CMessageBoxDialog(UINT style, std::vector<int> buttons) : m_style(style), m_buttons(std::move(buttons)) {}

    int m_result = 0;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The style's default answer gets both the default-button mark and the first focus; FALSE
        // is returned because the focus was already set here.
        const int preferred = vx::MessageBoxDefaultAnswer(m_style);
        SetDefID(static_cast<UINT>(preferred));
        if (HWND button = ::GetDlgItem(m_hWnd, preferred))
            ::SetFocus(button);
        return FALSE;   // the focus is set
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // IDCANCEL goes through OnCancel, so Escape and the Cancel command follow the same rules.
        // Any other id counts as a result only if it is one of this box's buttons.
        const int id = LOWORD(wParam);
        if (id == IDCANCEL) {
            OnCancel();
            return TRUE;
        }
        if (std::find(m_buttons.begin(), m_buttons.end(), id) != m_buttons.end()) {
            Finish(id);
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }

    // Enter ends the box with the style's default answer, whichever button holds the focus.
    void OnOK() override { Finish(vx::MessageBoxDefaultAnswer(m_style)); }

    // Escape (and closing the window) only where the box can be cancelled:
    // a Cancel button, or a box with OK alone.
    void OnCancel() override
    {
        // When neither case applies, as in a Yes/No box, Escape does nothing and the box stays
        // open.
        if (std::find(m_buttons.begin(), m_buttons.end(), IDCANCEL) != m_buttons.end())
            Finish(IDCANCEL);
        else if (m_buttons.size() == 1 && m_buttons.front() == IDOK)
            Finish(IDOK);
    }

private:
    void Finish(int id)
    {
        // m_result is set before EndDialog because the loop in PresentMessageBox ends on a
        // non-zero m_result.
        m_result = id;
        EndDialog(id);
    }

    UINT m_style;
    std::vector<int> m_buttons;
};

// Text size in pixels with the dialog font, wrapped at `maxWidth`.
SIZE MeasureText(const char* text, int maxWidth)
{
    // DT_CALCRECT with DT_WORDBREAK draws nothing; it returns the rectangle the text needs when
    // wrapped within maxWidth, with the bottom grown for each wrapped line.
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    RECT rect{0, 0, maxWidth, 0};
    DrawTextA(dc, text, -1, &rect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}
}

const char* MessageBoxButtonText(int id)
{
    switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Abbrechen";
    case IDABORT: return "&Abbrechen";
    case IDRETRY: return "&Wiederholen";
    case IDIGNORE: return "&Ignorieren";
    case IDYES: return "&Ja";
    case IDNO: return "&Nein";
    case IDCLOSE: return "&Schlie\xDF" "en";
    case IDHELP: return "Hilfe";
    case IDTRYAGAIN: return "&Wiederholen";
    case IDCONTINUE: return "&Weiter";
    default: return "?";
    }
}

vx::ui::DialogTemplate MessageBoxTemplate(const vx::MessageBoxRecord& box)
{
    const std::vector<int> buttons = vx::MessageBoxButtons(box.style);
    const bool hasIcon = (box.style & MB_ICONMASK) != 0;
    // Layout in dialog units (about 1.5 pixels across, 1.6 down at 8 points).
    const SIZE text = MeasureText(box.text.GetString(), 420);
    // Pixels become dialog units. Traced for a 300 x 26 pixel text with an icon and two buttons:
    // textWidth 300*2/3+4 = 204, textHeight 26*5/8+2 = 18, left 38, buttonsWidth 2*56-6 = 106,
    // width max(252, 126) = 252, buttonsTop max(18, 22)+18 = 40, height 62, and the first button
    // starts at (252-106)/2 = 73.
    const int textWidth = std::max<int>(text.cx * 2 / 3 + 4, 40);
    const int textHeight = std::max<int>(text.cy * 5 / 8 + 2, 10);
    const int left = hasIcon ? 38 : 10;
    // Each button is 50 units wide with a 6-unit gap, so n buttons span n*56-6.
    const int buttonsWidth = static_cast<int>(buttons.size()) * 56 - 6;
    const int width = std::max(left + textWidth + 10, buttonsWidth + 20);
    // With an icon, the button row stays below the 20-unit disc even when the text is a single
    // line.
    const int buttonsTop = std::max(textHeight, hasIcon ? 22 : 0) + 18;

    vx::ui::DialogTemplate t;
    // An empty caption becomes "Fehler".
    t.caption = box.caption.IsEmpty() ? "Fehler" : box.caption.GetString();
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    t.cx = width;
    t.cy = buttonsTop + 22;
    if (hasIcon) {
        vx::ui::DialogItemTemplate icon;
        icon.className = IconClass();
        icon.text = IconSign(box.style);
        icon.id = kIconId;
        icon.x = 10;
        icon.y = 10;
        icon.cx = 20;
        icon.cy = 20;
        t.items.push_back(icon);
    }
    vx::ui::DialogItemTemplate label;
    label.className = "STATIC";
    label.text = box.text.GetString();
    label.id = kTextId;
    // SS_NOPREFIX shows an ampersand in the message as itself instead of underlining the next
    // letter.
    label.style |= SS_LEFT | SS_NOPREFIX;
    label.x = left;
    label.y = 12;
    label.cx = textWidth;
    label.cy = textHeight;
    t.items.push_back(label);
    // The button row is centred. WS_GROUP on the first button starts the tab group, and the
    // default answer gets BS_DEFPUSHBUTTON to match SetDefID in OnInitDialog.
    int x = (width - buttonsWidth) / 2;
    bool first = true;
    for (int id : buttons) {
        vx::ui::DialogItemTemplate button;
        button.className = "BUTTON";
        button.text = MessageBoxButtonText(id);
        // The control id is the answer itself, so the WM_COMMAND of a click carries the result
        // straight to Finish.
        button.id = id;
        button.style |= WS_TABSTOP | (id == vx::MessageBoxDefaultAnswer(box.style) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) |
                        (first ? WS_GROUP : 0);
        button.x = x;
        button.y = buttonsTop;
        button.cx = 50;
        button.cy = 14;
        t.items.push_back(button);
        x += 56;
        first = false;
    }

    return t;
}

int PresentMessageBox(SdlDisplay& display, const vx::MessageBoxRecord& box)
{
    const std::vector<int> buttons = vx::MessageBoxButtons(box.style);
    const vx::ui::DialogTemplate t = MessageBoxTemplate(box);
    CMessageBoxDialog dialog(box.style, buttons);
    // If the dialog cannot be created, or the display cannot show it, the box answers with the
    // style's default without waiting.
    if (!dialog.CreateIndirect(t, CWnd::FromHandle(box.owner)))
        return vx::MessageBoxDefaultAnswer(box.style);
    // The owner is disabled only when it was enabled, and only then enabled again, so a box over
    // an owner that was already disabled leaves it disabled.
    const BOOL ownerWasEnabled = box.owner != nullptr && IsWindowEnabled(box.owner);
    if (ownerWasEnabled)
        EnableWindow(box.owner, FALSE);
    dialog.ShowWindow(SW_SHOW);
    if (!display.Show(dialog.m_hWnd)) {
        dialog.DestroyWindow();
        if (ownerWasEnabled)
            EnableWindow(box.owner, TRUE);
        return vx::MessageBoxDefaultAnswer(box.style);
    }
    // Its own loop, as a modal box has, until a button closes it.
    while (dialog.m_result == 0 && dialog.m_hWnd != nullptr && IsWindowVisible(dialog.m_hWnd)) {
        // Waits up to 20 ms for an SDL event without taking it from the queue, then Step handles
        // it. A false Step, a request to quit, leaves the loop with no result.
        SDL_WaitEventTimeout(nullptr, 20);
        if (!display.Step())
            break;
    }
    // A box closed without a button, or left on a quit request, reports the default answer.
    const int result = dialog.m_result != 0 ? dialog.m_result : vx::MessageBoxDefaultAnswer(box.style);
    // The owner is enabled again before the dialog window is destroyed.
    if (ownerWasEnabled)
        EnableWindow(box.owner, TRUE);
    if (dialog.m_hWnd != nullptr)
        dialog.DestroyWindow();
    // Presents once more so the screen no longer shows the box.
    display.Present();
    return result;
}

// The lambda holds a reference to `display`, which must therefore outlive this object; the
// presenter it replaces is kept in m_previous.
ScopedWindowedMessageBoxes::ScopedWindowedMessageBoxes(SdlDisplay& display)
    : m_previous(vx::SetMessageBoxPresenter(
          [&display](const vx::MessageBoxRecord& box) { return PresentMessageBox(display, box); }))
{
}

ScopedWindowedMessageBoxes::~ScopedWindowedMessageBoxes()
{
    // Puts back the presenter that was active at construction, so nested scopes have to end in the
    // reverse order of their creation.
    vx::SetMessageBoxPresenter(m_previous);
}
}

/*
 * Implements the dialog manager behind DialogApi.h: building dialogs and their controls from a
 * template, the standard dialog procedure's defaults, keyboard navigation and the dialog-item
 * helpers. Each template-made dialog carries a DialogState, which its procedure, default button,
 * saved focus, font and end result share. Creation sizes and places the window in dialog units,
 * makes the controls in template order, finds the default button, sends WM_INITDIALOG and only
 * then shows the dialog. DialogBoxIndirectParamA runs its own message loop through
 * IsDialogMessageA until EndDialog marks the state as ended, and then destroys the window.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/MisuseReport.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/sys/MessageBox.h"
#include "platform/ui/ControlStateSlot.h"
#include "platform/ui/DialogApi.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/WindowSystem.h"

// The dialog manager. A dialog window has the standard dialog class, whose
// procedure (DefDlgProcA) asks the dialog procedure first and then does the
// dialog defaults: focus kept across activation, the default push button,
// WM_NEXTDLGCTL, Escape/close as IDCANCEL. IsDialogMessageA turns keys into
// navigation before the focused control sees them.

namespace
{
// On windows made from a dialog template; other windows of the dialog class
// have none and get only the plain defaults.
struct DialogState : vx::ui::ControlState
{
    DLGPROC proc = nullptr;      // the caller's dialog procedure
    WORD defaultId = 0;          // 0: the template's BS_DEFPUSHBUTTON decides
    bool defaultIdSet = false;   // DM_SETDEFID (or the template) chose defaultId
    HWND savedFocus = nullptr;   // restored when the dialog is activated again
    HFONT font = nullptr;        // WM_GETFONT: the template's font or one set later
    HFONT ownedFont = nullptr;   // made from the template; deleted with the dialog
    // Set at creation from DialogBaseUnits; MapDialogRect scales by it, so with the default 6 x
    // 13, 8 vertical units become 13 pixels.
    SIZE baseUnits{6, 13};       // dialog units of that font
    bool ended = false;          // EndDialog was called
    INT_PTR result = 0;          // what EndDialog was given
    LRESULT messageResult = 0;
};

// Null for any window without a DialogState, that is, one not made from a template; every caller
// checks for null before use.
DialogState* StateOf(HWND dialog)
{
    return vx::ui::FindControlState<DialogState>(dialog);
}

// A null control gives 0 without sending anything. Passing the message lets the control decide by
// the actual key (wParam) whether it wants it.
UINT DialogCode(HWND control, MSG* msg = nullptr)
{
    if (control == nullptr)
        return 0;
    return static_cast<UINT>(SendMessageA(control, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg)));
}

bool IsPushButton(HWND control)
{
    return (DialogCode(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

// The dialog's direct children in window order, which is creation order and so the template's tab
// order. The snapshot keeps a walk stable even when a message sent during it changes the children.
std::vector<HWND> Controls(HWND dialog)
{
    std::vector<HWND> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        controls.push_back(child);
    return controls;
}

// Checks only the control's own style bits: it must be visible and not disabled.
bool CanFocus(HWND control)
{
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// The direct child of the dialog that contains `control`.
HWND DialogChild(HWND dialog, HWND control)
{
    // Climbs from a nested window to the dialog's direct child. Reaching a window without WS_CHILD
    // means the control is outside the dialog, giving null; a null control also gives null.
    while (control != nullptr && GetParent(control) != dialog) {
        if (!(GetWindowLongA(control, GWL_STYLE) & WS_CHILD))
            return nullptr;
        control = GetParent(control);
    }
    return control;
}

WORD CurrentDefaultId(HWND dialog)
{
    // Asks through the message rather than reading the state, so a dialog procedure that answers
    // DM_GETDEFID itself is honoured; with no DC_HASDEFID the default is IDOK.
    const LRESULT answer = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    return HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : static_cast<WORD>(IDOK);
}

// A focused push button looks (and acts) like the default button; the
// dialog's default button gets the look back when the focus leaves buttons.
void ShowDefaultLook(HWND dialog, HWND newFocus)
{
    const WORD defaultId = CurrentDefaultId(dialog);
    // The wanted button is the focused push button when it is a direct child, otherwise the
    // control with the default id. Buttons whose look already matches get no BM_SETSTYLE, and
    // afterwards only `wanted` keeps the default look.
    HWND wanted = IsPushButton(newFocus) && GetParent(newFocus) == dialog ? newFocus : GetDlgItem(dialog, defaultId);
    for (HWND control : Controls(dialog)) {
        const UINT code = DialogCode(control);
        if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
            continue;
        const bool shouldBeDefault = control == wanted;
        const bool isDefault = (code & DLGC_DEFPUSHBUTTON) != 0;
        if (shouldBeDefault != isDefault)
            SendMessageA(control, BM_SETSTYLE, shouldBeDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

void DialogSetFocus(HWND dialog, HWND control)
{
    if (control == nullptr)
        return;
    // Controls that report DLGC_HASSETSEL (edits) get all their text selected, so typing replaces
    // it. The look is updated before the focus moves.
    if (DialogCode(control) & DLGC_HASSETSEL)
        SendMessageA(control, EM_SETSEL, 0, -1);
    ShowDefaultLook(dialog, control);
    SetFocus(control);
}

HWND FirstTabStop(HWND dialog)
{
    // With a null control the search starts at the edge, so this is the first visible, enabled
    // WS_TABSTOP control, or null.
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    return first;
}

char Mnemonic(const std::string& text)
{
    // Finds the letter after the first single '&', lowercased: "Save &As" gives 'a'. "&&" is a
    // literal ampersand and is skipped, so "&&Fish" gives 0. A trailing '&' has no letter after it
    // and is ignored.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        }
    }
    return 0;
}

// Alt+letter (or a letter where the focused control takes no characters):
// a button with that mnemonic is clicked, a label gives the focus to the
// control after it.
bool HandleMnemonic(HWND dialog, char letter)
{
    // Matching ignores case, and the first focusable control in window order with that mnemonic
    // wins. Only the first 255 characters of each text are looked at.
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const std::vector<HWND> controls = Controls(dialog);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        HWND control = controls[i];
        if (!CanFocus(control))
            continue;
        char text[256] = {};
        GetWindowTextA(control, text, sizeof text);
        if (Mnemonic(text) != letter)
            continue;
        const UINT code = DialogCode(control);
        // A label hands the focus to the next focusable non-label after it. The key is consumed
        // even when no such control exists.
        if (code & DLGC_STATIC) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                if (CanFocus(controls[j]) && !(DialogCode(controls[j]) & DLGC_STATIC)) {
                    DialogSetFocus(dialog, controls[j]);
                    return true;
                }
            }
            return true;
        }
        // A button is focused first and then clicked, so its BN_CLICKED arrives with the focus
        // already on it. Other controls are only focused.
        if (code & DLGC_BUTTON) {
            DialogSetFocus(dialog, control);
            SendMessageA(control, BM_CLICK, 0, 0);
            return true;
        }
        DialogSetFocus(dialog, control);
        return true;
    }
    return false;
}

void PressButton(HWND dialog, int id)
{
    HWND button = GetDlgItem(dialog, id);
    // A disabled button beeps and sends nothing. A missing button still sends WM_COMMAND with a
    // null lParam, so Escape or Return reaches the dialog procedure even without a matching
    // control.
    if (button != nullptr && !IsWindowEnabled(button)) {
        MessageBeep(0);
        return;
    }
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

HFONT CreateDialogFont(const vx::ui::DialogTemplate& dialogTemplate)
{
    // A negative height asks for the character height. At 96 pixels per inch, 9 points gives
    // MulDiv(9, 96, 72) = 12, so the height is -12.
    const int height = -MulDiv(dialogTemplate.pointSize, 96, 72);
    return CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       dialogTemplate.fontName.c_str());
}

RECT DialogUnitsToPixels(SIZE base, int x, int y, int cx, int cy)
{
    // Right and bottom are scaled from x + cx rather than by adding a scaled cx, so items that
    // touch in dialog units also touch in pixels. With base 6, x = 4 and cx = 40 give left 6 and
    // right MulDiv(44, 6, 4) = 66.
    return RECT{MulDiv(x, base.cx, 4), MulDiv(y, base.cy, 8), MulDiv(x + cx, base.cx, 4), MulDiv(y + cy, base.cy, 8)};
}
}

namespace vx::ui
{
SIZE DialogBaseUnits(const char* fontName, int pointSize)
{
    (void)fontName;
    // The fixed base of the 8-point dialog font, scaled for other sizes.
    if (pointSize <= 0)
        pointSize = 8;
    // The font name is not used; only the size matters. A size of 0 or less counts as 8, giving 6
    // x 13, and 16 points gives 12 x 26. Each axis is at least 1.
    return SIZE{std::max(1, MulDiv(6, pointSize, 8)), std::max(1, MulDiv(13, pointSize, 8))};
}

bool IsDialogWindow(HWND hWnd)
{
    return StateOf(hWnd) != nullptr;
}

bool DialogEnded(HWND dialog, INT_PTR* result)
{
    DialogState* state = StateOf(dialog);
    // A window without dialog state counts as ended, so a modal loop over it stops; `result` is
    // then left as it was.
    if (state == nullptr)
        return true;
    if (result != nullptr)
        *result = state->result;
    return state->ended;
}
}

// ---- Creation ----------------------------------------------------------------------

HWND CreateDialogIndirectParamA(HINSTANCE instance, const vx::ui::DialogTemplate* dialogTemplate, HWND owner,
                                DLGPROC dialogProc, LPARAM initParam)
{
    // A null template creates nothing.
    if (dialogTemplate == nullptr)
        return nullptr;
    const SIZE base = vx::ui::DialogBaseUnits(dialogTemplate->fontName.c_str(), dialogTemplate->pointSize);
    DWORD style = dialogTemplate->style;
    DWORD exStyle = dialogTemplate->exStyle;
    // DS_MODALFRAME maps onto the extended style, so AdjustWindowRectEx below sizes the frame it
    // will actually get.
    if (style & DS_MODALFRAME)
        exStyle |= WS_EX_DLGMODALFRAME;
    const bool child = (style & WS_CHILD) != 0;

    // 1. The window: the template gives the client size in dialog units.
    RECT rect = DialogUnitsToPixels(base, dialogTemplate->x, dialogTemplate->y, dialogTemplate->cx, dialogTemplate->cy);
    // The template's cx and cy are client size, so the frame is grown around that client
    // rectangle.
    RECT frame{0, 0, rect.right - rect.left, rect.bottom - rect.top};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    POINT position{rect.left, rect.top};
    // A top-level dialog's template position is taken in the owner's client coordinates, unless
    // DS_ABSALIGN asks for screen coordinates.
    if (!child && owner != nullptr && !(style & DS_ABSALIGN))
        ClientToScreen(owner, &position);
    const char* className = dialogTemplate->className.empty() ? WC_DIALOG : dialogTemplate->className.c_str();
    // Created hidden even if the template says WS_VISIBLE, so the dialog is never seen before its
    // controls exist and WM_INITDIALOG has run; the style is applied at step 4.
    HWND dialog = CreateWindowExA(exStyle, className, dialogTemplate->caption.c_str(), style & ~WS_VISIBLE,
                                  position.x, position.y, frame.right - frame.left, frame.bottom - frame.top, owner,
                                  nullptr, instance, nullptr);
    if (dialog == nullptr)
        return nullptr;
    // Held, so that the state stays valid while the messages below run, even
    // if one of them destroys the dialog.
    const vx::ui::WindowHold keep(dialog);
    DialogState* made = vx::ui::ControlStateOf<DialogState>(dialog);
    // With no state the creation ends with a null result.
    if (made == nullptr)
        return nullptr;
    DialogState& state = *made;
    state.proc = dialogProc;
    state.baseUnits = base;
    state.font = CreateDialogFont(*dialogTemplate);
    state.ownedFont = state.font;
    // The font goes through the dialog's own WM_SETFONT, which stores it in state.font, while
    // ownedFont keeps it for deletion at WM_NCDESTROY.
    SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);

    // 2. The controls, in template order (which is their tab order).
    for (const auto& item : dialogTemplate->items) {
        const RECT itemRect = DialogUnitsToPixels(base, item.x, item.y, item.cx, item.cy);
        // Every item is forced to be a child (WS_POPUP removed), and its id travels in the menu
        // parameter, which GetDlgItem later finds.
        HWND control = CreateWindowExA(item.exStyle | WS_EX_NOPARENTNOTIFY, item.className.c_str(), item.text.c_str(),
                                       (item.style | WS_CHILD) & ~WS_POPUP, itemRect.left, itemRect.top,
                                       itemRect.right - itemRect.left, itemRect.bottom - itemRect.top, dialog,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), instance, nullptr);
        // One failed control fails the whole dialog: it is reported, the dialog is destroyed and
        // null is returned.
        if (control == nullptr) {
            vx::ReportMisuse("vxhost: dialog control of class \"%s\" (id %d) could not be created",
                             item.className.c_str(), item.id);
            DestroyWindow(dialog);
            return nullptr;
        }
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
    }
    // A message sent while the controls were created may have destroyed the dialog.
    if (!IsWindow(dialog))
        return nullptr;
    // The dialog remembers its default button apart from the buttons' looks,
    // which change while other push buttons hold the focus.
    for (HWND control : Controls(dialog)) {
        // The first button whose style and whose dialog code both say default push button becomes
        // the remembered default id.
        if ((GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON
            && (DialogCode(control) & DLGC_DEFPUSHBUTTON)) {
            state.defaultId = static_cast<WORD>(GetDlgCtrlID(control));
            state.defaultIdSet = true;
            break;
        }
    }

    // 3. Placement asked by the template.
    if (!child && ((style & DS_CENTER) || (dialogTemplate->x == 0 && dialogTemplate->y == 0))) {
        RECT self{};
        GetWindowRect(dialog, &self);
        RECT area{};
        // The area is the owner's top-level window when it is visible, otherwise the whole screen.
        if (owner != nullptr && IsWindowVisible(owner)) {
            GetWindowRect(GetAncestor(owner, GA_ROOT), &area);
        } else {
            const SIZE screen = vx::ui::ScreenSize();
            area = RECT{0, 0, screen.cx, screen.cy};
        }
        const LONG width = self.right - self.left;
        const LONG height = self.bottom - self.top;
        const SIZE screen = vx::ui::ScreenSize();
        // The result is kept on the screen. With a screen 800 wide and a dialog 300 wide, an owner
        // spanning 600..1000 gives (1600 - 300) / 2 = 650, clamped to 800 - 300 = 500.
        const LONG x = std::clamp<LONG>((area.left + area.right - width) / 2, 0, std::max<LONG>(0, screen.cx - width));
        const LONG y = std::clamp<LONG>((area.top + area.bottom - height) / 2, 0, std::max<LONG>(0, screen.cy - height));
        SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // 4. WM_INITDIALOG; TRUE asks for the focus on the first control.
    HWND first = FirstTabStop(dialog);
    // wParam carries the first tab stop, the control the dialog would focus.
    const LRESULT wantsFocus = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), initParam);
    if (!IsWindow(dialog))
        return nullptr;
    if (wantsFocus) {
        // Looked up again because WM_INITDIALOG may have changed, hidden or disabled controls.
        // Storing it in savedFocus lets later activation focus it too.
        first = FirstTabStop(dialog);
        state.savedFocus = first;
    }
    if (style & WS_VISIBLE) {
        ShowWindow(dialog, child ? SW_SHOW : SW_SHOWNORMAL);
        // The focus moves now only when the dialog is a child or has just become active; otherwise
        // WM_ACTIVATE restores it from savedFocus later.
        if (wantsFocus && IsWindow(first) && GetFocus() != first && (child || GetActiveWindow() == dialog))
            DialogSetFocus(dialog, first);
    }
    return IsWindow(dialog) ? dialog : nullptr;
}

HWND CreateDialogParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc, LPARAM initParam)
{
    // An unloadable template gives a null pointer, which makes the creation return null.
    auto dialogTemplate = vx::ui::DialogTemplate::Load(instance, templateName);
    return CreateDialogIndirectParamA(instance, dialogTemplate.get(), owner, dialogProc, initParam);
}

INT_PTR DialogBoxIndirectParamA(HINSTANCE instance, const vx::ui::DialogTemplate* dialogTemplate, HWND owner,
                                DLGPROC dialogProc, LPARAM initParam)
{
    HWND top = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    // Only an owner that was enabled is disabled, so the matching re-enable below never enables a
    // window that was disabled before.
    const bool enableOwner = top != nullptr && IsWindowEnabled(top);
    if (enableOwner)
        EnableWindow(top, FALSE);
    // The copy forces WS_VISIBLE, so the modal dialog is shown as soon as it is created.
    vx::ui::DialogTemplate visible = *dialogTemplate;
    visible.style |= WS_VISIBLE;
    HWND dialog = CreateDialogIndirectParamA(instance, &visible, top, dialogProc, initParam);
    INT_PTR result = -1;
    if (dialog != nullptr) {
        MSG msg{};
        // The loop runs until the window is gone or EndDialog was called. Each check copies the
        // state's current result into `result`.
        while (IsWindow(dialog) && !vx::ui::DialogEnded(dialog, &result)) {
            const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
            // WM_QUIT is posted again so that an outer loop also sees it, and the dialog reports
            // -1.
            if (got == 0) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                result = -1;
                break;
            }
            if (got < 0) {
                result = -1;
                break;
            }
            // IsDialogMessageA dispatches the dialog's messages itself; only messages for other
            // windows are dispatched here.
            if (!IsDialogMessageA(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
        }
        // Reads the final EndDialog value while the state still exists.
        vx::ui::DialogEnded(dialog, &result);
    }
    // The owner is re-enabled before the dialog is hidden and destroyed, so the owner can be
    // activated again.
    if (enableOwner)
        EnableWindow(top, TRUE);
    if (dialog != nullptr && IsWindow(dialog)) {
        SetWindowPos(dialog, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        DestroyWindow(dialog);
    }
    // When nothing is active after the dialog is gone, activation goes back to the owner's
    // top-level window.
    if (top != nullptr && IsWindow(top) && GetActiveWindow() == nullptr)
        SetActiveWindow(top);
    return result;
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    DialogState* state = StateOf(dialog);
    if (state == nullptr)
        return FALSE;
    // Only marks the state; the window stays until the modal loop destroys it. A modeless dialog
    // is not destroyed here.
    state->ended = true;
    state->result = result;
    // Wake the modal loop.
    PostMessageA(dialog, WM_NULL, 0, 0);
    return TRUE;
}

// ---- The dialog procedure's defaults -------------------------------------------------

LRESULT DefDlgProcA(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogState* state = StateOf(dialog);
    if (state != nullptr && state->proc != nullptr) {
        // A nonzero return means the procedure handled the message. For the WM_CTLCOLOR* messages
        // and WM_INITDIALOG that value itself is the result; for all others the result is read
        // from DWLP_MSGRESULT.
        const INT_PTR handled = state->proc(dialog, message, wParam, lParam);
        if (handled) {
            switch (message) {
            case WM_CTLCOLORMSGBOX: case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX: case WM_CTLCOLORBTN:
            case WM_CTLCOLORDLG: case WM_CTLCOLORSCROLLBAR: case WM_CTLCOLORSTATIC: case WM_INITDIALOG:
                return handled;
            default:
                return IsWindow(dialog) ? GetWindowLongPtrA(dialog, DWLP_MSGRESULT) : 0;
            }
        }
        // A dialog its procedure destroyed gets no defaults any more.
        if (!IsWindow(dialog))
            return 0;
    }
    switch (message) {
    // With no procedure, or one returning 0, WM_INITDIALOG asks for the default focus.
    case WM_INITDIALOG:
        return TRUE;
    case WM_ERASEBKGND: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        // WM_CTLCOLORDLG is sent to the dialog itself so its procedure can supply a brush; with
        // none the background is the button-face colour.
        auto brush = reinterpret_cast<HBRUSH>(SendMessageA(dialog, WM_CTLCOLORDLG, wParam, reinterpret_cast<LPARAM>(dialog)));
        if (brush == nullptr)
            brush = GetSysColorBrush(COLOR_BTNFACE);
        RECT client{};
        GetClientRect(dialog, &client);
        FillRect(dc, &client, brush);
        return TRUE;
    }
    case WM_ACTIVATE:
        if (state == nullptr)
            break;
        // Leaving the dialog saves the focused child. Coming back restores it, or the first tab
        // stop if it is gone, hidden or disabled, and as a last resort the dialog itself.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus != nullptr && IsChild(dialog, focus))
                state->savedFocus = focus;
        } else {
            HWND target = state->savedFocus;
            if (target == nullptr || !IsWindow(target) || !IsChild(dialog, target) || !CanFocus(target))
                target = FirstTabStop(dialog);
            if (target != nullptr)
                DialogSetFocus(dialog, target);
            else
                SetFocus(dialog);
        }
        return 0;
    case WM_SETFOCUS: {
        if (state == nullptr)
            break;
        // Same restore as activation, but with no fallback to the dialog itself; without a target
        // the focus stays on the dialog.
        HWND target = state->savedFocus;
        if (target == nullptr || !IsWindow(target) || !IsChild(dialog, target) || !CanFocus(target))
            target = FirstTabStop(dialog);
        if (target != nullptr)
            DialogSetFocus(dialog, target);
        return 0;
    }
    case WM_SHOWWINDOW:
        // Hiding saves the focused child so that showing and activating again returns to it; the
        // message then goes to DefWindowProcA.
        if (!wParam && state != nullptr) {
            HWND focus = GetFocus();
            if (focus != nullptr && IsChild(dialog, focus))
                state->savedFocus = focus;
        }
        break;
    case WM_CLOSE: {
        // Closing acts as a click on IDCANCEL. A disabled Cancel beeps and does nothing; a missing
        // one still sends the command with a null lParam.
        HWND cancel = GetDlgItem(dialog, IDCANCEL);
        if (cancel != nullptr && !IsWindowEnabled(cancel)) {
            MessageBeep(0);
            return 0;
        }
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return 0;
    }
    case DM_GETDEFID: {
        // An id chosen by DM_SETDEFID or found at creation wins. Otherwise the children are
        // scanned for a BS_DEFPUSHBUTTON style, and 0 means none, which CurrentDefaultId turns
        // into IDOK.
        if (state != nullptr && state->defaultIdSet)
            return MAKELRESULT(state->defaultId, DC_HASDEFID);
        for (HWND control : Controls(dialog)) {
            if ((GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON
                && (DialogCode(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
                return MAKELRESULT(GetDlgCtrlID(control), DC_HASDEFID);
        }
        return 0;
    }
    case DM_SETDEFID: {
        if (state == nullptr)
            return FALSE;
        // The old id is read before the new one is stored, so the previous default button can lose
        // its look.
        HWND oldButton = GetDlgItem(dialog, CurrentDefaultId(dialog));
        state->defaultId = static_cast<WORD>(wParam);
        state->defaultIdSet = true;
        HWND newButton = GetDlgItem(dialog, static_cast<int>(wParam));
        // The look follows unless a push button holds the focus (it keeps it).
        HWND focus = GetFocus();
        // While a push button holds the focus the looks stay as they are; ShowDefaultLook applies
        // the new default when the focus moves.
        if (!(focus != nullptr && GetParent(focus) == dialog && IsPushButton(focus))) {
            if (oldButton != nullptr && oldButton != newButton && IsPushButton(oldButton))
                SendMessageA(oldButton, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
            if (newButton != nullptr && IsPushButton(newButton))
                SendMessageA(newButton, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        }
        return TRUE;
    }
    case WM_NEXTDLGCTL: {
        HWND target = nullptr;
        // A nonzero LOWORD(lParam) means wParam is the control to focus. Otherwise wParam is a
        // direction, nonzero for previous, as the Tab handling sends it with Shift.
        if (LOWORD(lParam)) {
            target = reinterpret_cast<HWND>(wParam);
        } else {
            HWND focus = DialogChild(dialog, GetFocus());
            target = GetNextDlgTabItem(dialog, focus, wParam != 0);
        }
        if (target != nullptr && IsWindow(target))
            DialogSetFocus(dialog, target);
        return 0;
    }
    case WM_GETFONT:
        return state ? reinterpret_cast<LRESULT>(state->font) : 0;
    case WM_SETFONT:
        if (state != nullptr)
            state->font = reinterpret_cast<HFONT>(wParam);
        return 0;
    // A font given later by WM_SETFONT belongs to its sender; only the template font is deleted,
    // and state.font is cleared when it points at that font.
    case WM_NCDESTROY:
        // Only the font the dialog made is its own to delete.
        if (state != nullptr && state->ownedFont != nullptr) {
            if (state->font == state->ownedFont)
                state->font = nullptr;
            DeleteObject(state->ownedFont);
            state->ownedFont = nullptr;
        }
        break;
    default:
        break;
    }
    // Messages that break out of the switch, such as WM_SHOWWINDOW and WM_NCDESTROY after their
    // work, also get the default window handling.
    return DefWindowProcA(dialog, message, wParam, lParam);
}

// ---- Keyboard ------------------------------------------------------------------------

BOOL IsDialogMessageA(HWND dialog, LPMSG msg)
{
    if (msg == nullptr || dialog == nullptr || !IsWindow(dialog))
        return FALSE;
    // Messages for windows outside the dialog return FALSE so the caller dispatches them. Every
    // other message returns TRUE, having been handled or dispatched here, so the caller must not
    // dispatch it again.
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))
        return FALSE;
    HWND focus = msg->hwnd;
    switch (msg->message) {
    case WM_KEYDOWN: {
        const UINT code = DialogCode(focus, msg);
        // A control that wants all keys or this message gets the key unchanged.
        if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))
            break;
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        switch (msg->wParam) {
        case VK_TAB:
            if (code & DLGC_WANTTAB)
                break;
            // Tab moves forward and Shift+Tab backward through WM_NEXTDLGCTL, so a dialog
            // procedure can handle that message too.
            SendMessageA(dialog, WM_NEXTDLGCTL, shift ? 1 : 0, 0);
            return TRUE;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            if (code & DLGC_WANTARROWS)
                break;
            const bool previous = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
            // Arrows move within the WS_GROUP group and wrap; Left and Up go backward. A radio
            // button is clicked as it gains the focus, so the arrow also changes the selection.
            HWND next = GetNextDlgGroupItem(dialog, DialogChild(dialog, focus), previous);
            if (next != nullptr && next != DialogChild(dialog, focus)) {
                DialogSetFocus(dialog, next);
                if (DialogCode(next) & DLGC_RADIOBUTTON)
                    SendMessageA(next, BM_CLICK, 0, 0);
            }
            return TRUE;
        }
        case VK_RETURN: {
            // Return presses the focused push button if there is one, else the default button.
            const int id = IsPushButton(focus) && GetParent(focus) == dialog ? GetDlgCtrlID(focus) : CurrentDefaultId(dialog);
            PressButton(dialog, id);
            return TRUE;
        }
        case VK_ESCAPE:
            PressButton(dialog, IDCANCEL);
            return TRUE;
        default:
            break;
        }
        break;
    }
    case WM_CHAR: {
        const UINT code = DialogCode(focus, msg);
        if (code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE))
            break;
        // Keys the dialog acts on at key-down give no characters.
        if (msg->wParam == '\t' && !(code & DLGC_WANTTAB))
            return TRUE;
        if (msg->wParam == '\r' || msg->wParam == 0x1B)
            return TRUE;
        // Without Alt, letters and digits work as mnemonics only when the focused control takes no
        // characters.
        if (std::isalnum(static_cast<unsigned char>(msg->wParam)) && HandleMnemonic(dialog, static_cast<char>(msg->wParam)))
            return TRUE;
        break;
    }
    case WM_SYSCHAR:
        // Alt+letter is tried as a mnemonic whatever the focused control wants.
        if (HandleMnemonic(dialog, static_cast<char>(msg->wParam)))
            return TRUE;
        break;
    default:
        break;
    }
    TranslateMessage(msg);
    DispatchMessageA(msg);
    return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous)
{
    if (!IsWindow(dialog))
        return nullptr;
    const std::vector<HWND> controls = Controls(dialog);
    if (controls.empty())
        return nullptr;
    const std::size_t count = controls.size();
    // With no starting control the walk begins at the edge: step 0 gives index 0 forward, and
    // (count - 1 + count) % count = count - 1 backward.
    std::size_t start = previous ? count - 1 : 0;
    bool haveStart = false;
    control = DialogChild(dialog, control);
    for (std::size_t i = 0; i < count; ++i) {
        if (controls[i] == control) {
            start = i;
            haveStart = true;
            break;
        }
    }
    // Walk the ring once from the control (or from the edge when none).
    for (std::size_t step = haveStart ? 1 : 0; step <= count; ++step) {
        // Backward with 3 controls from index 1: steps 1, 2 and 3 give indexes 0, 2 and 1. The
        // last step reaches the starting control again, so it is returned only when nothing else
        // is a tab stop.
        const std::size_t index = previous ? (start + count - step % count) % count : (start + step) % count;
        HWND candidate = controls[index];
        if (haveStart && candidate == control && step != count)
            continue;
        if (CanFocus(candidate) && (GetWindowLongA(candidate, GWL_STYLE) & WS_TABSTOP))
            return candidate;
    }
    // With no other tab stop the given control comes back, even when it is not a tab stop itself;
    // with no start, null.
    return haveStart ? control : nullptr;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous)
{
    if (!IsWindow(dialog))
        return nullptr;
    const std::vector<HWND> controls = Controls(dialog);
    control = DialogChild(dialog, control);
    auto it = std::find(controls.begin(), controls.end(), control);
    // A control not among the dialog's children gives the first child, or null for a dialog
    // without children.
    if (it == controls.end())
        return controls.empty() ? nullptr : controls.front();
    // The group: from the WS_GROUP control at or before it up to the next one.
    std::size_t first = static_cast<std::size_t>(it - controls.begin());
    // The group runs from the nearest WS_GROUP control at or before the control (or the first
    // child) up to, but not including, the next WS_GROUP control.
    while (first > 0 && !(GetWindowLongA(controls[first], GWL_STYLE) & WS_GROUP))
        --first;
    std::size_t last = first + 1;
    while (last < controls.size() && !(GetWindowLongA(controls[last], GWL_STYLE) & WS_GROUP))
        ++last;
    const std::size_t size = last - first;
    const std::size_t position = static_cast<std::size_t>(it - controls.begin()) - first;
    for (std::size_t step = 1; step < size; ++step) {
        // With children A (WS_GROUP), B, C and D (WS_GROUP), moving forward from C gives first 0
        // and size 3, so it wraps to A. Any visible, enabled member qualifies; WS_TABSTOP is not
        // needed.
        const std::size_t index = first + (previous ? (position + size - step) % size : (position + step) % size);
        if (CanFocus(controls[index]))
            return controls[index];
    }
    return control;
}

BOOL MapDialogRect(HWND dialog, LPRECT rect)
{
    if (rect == nullptr)
        return FALSE;
    DialogState* state = StateOf(dialog);
    // Windows not made from a template use the 8-point base, so {4, 8, 44, 24} becomes {6, 13, 66,
    // 39}.
    const SIZE base = state ? state->baseUnits : vx::ui::DialogBaseUnits(nullptr, 8);
    rect->left = MulDiv(rect->left, base.cx, 4);
    rect->right = MulDiv(rect->right, base.cx, 4);
    rect->top = MulDiv(rect->top, base.cy, 8);
    rect->bottom = MulDiv(rect->bottom, base.cy, 8);
    return TRUE;
}

LONG GetDialogBaseUnits()
{
    const SIZE base = vx::ui::DialogBaseUnits(nullptr, 8);
    // The x unit is in the low word and the y unit in the high word: 6 and 13 by default.
    return MAKELONG(base.cx, base.cy);
}

// ---- Item helpers --------------------------------------------------------------------

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    // `translated` is cleared first and set only on success, so every early return leaves it
    // FALSE.
    if (translated != nullptr)
        *translated = FALSE;
    char text[64] = {};
    // The text is read with at most 63 characters. An existing but empty item goes on to parsing,
    // where no digits give 0.
    if (GetDlgItemTextA(dialog, id, text, sizeof text) == 0 && GetDlgItem(dialog, id) == nullptr)
        return 0;
    const char* begin = text;
    // Only spaces are skipped, before and after the number; any other character left over makes
    // the parse fail.
    while (*begin == ' ')
        ++begin;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    while (end != nullptr && *end == ' ')
        ++end;
    if (end == begin || (end != nullptr && *end != '\0') || errno == ERANGE)
        return 0;
    // Signed values must fit a 32-bit int and unsigned ones 0..UINT32_MAX, so "-5" read unsigned
    // fails. Read signed, "-1" succeeds and comes back as the bit pattern 4294967295.
    if (isSigned ? (value < INT32_MIN || value > INT32_MAX) : (value < 0 || value > UINT32_MAX))
        return 0;
    if (translated != nullptr)
        *translated = TRUE;
    return static_cast<UINT>(value);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned)
{
    char text[32];
    // Signed output reads the bits as an int, so 4294967295 is written as "-1".
    if (isSigned)
        std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    else
        std::snprintf(text, sizeof text, "%u", value);
    return SetDlgItemTextA(dialog, id, text);
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int maxCount)
{
    // The buffer is emptied first, so a missing item still leaves a valid empty string.
    if (text != nullptr && maxCount > 0)
        text[0] = '\0';
    HWND item = GetDlgItem(dialog, id);
    if (item == nullptr)
        return 0;
    return static_cast<UINT>(GetWindowTextA(item, text, maxCount));
}

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text)
{
    HWND item = GetDlgItem(dialog, id);
    return item != nullptr ? SetWindowTextA(item, text) : FALSE;
}

LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND item = GetDlgItem(dialog, id);
    return item != nullptr ? SendMessageA(item, message, wParam, lParam) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    HWND item = GetDlgItem(dialog, id);
    if (item == nullptr)
        return FALSE;
    SendMessageA(item, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    HWND item = GetDlgItem(dialog, id);
    return item != nullptr ? static_cast<UINT>(SendMessageA(item, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId)
{
    // Each id from firstId to lastId is set, with ids that have no control skipped. A checkId
    // outside the range unchecks all of them, and the result is always TRUE.
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(dialog, id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

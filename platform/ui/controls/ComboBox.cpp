#include <algorithm>
#include <cstring>
#include <string>

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/ComboBoxState.h"
#include "platform/ui/internal/ControlSubclass.h"
#include "platform/ui/internal/StandardControls.h"
#include "platform/ui/internal/WindowMetrics.h"

// "COMBOBOX": a field with a list of items to choose from. The list opens as a
// popup below the box (controls/ComboDropList.cpp), or always shows below the
// field (CBS_SIMPLE). A box with an edit part (CBS_DROPDOWN, CBS_SIMPLE) has a
// real EDIT child (id 1001) that takes the focus and the typing; the keys of
// the list reach the box. Keyboard: Up/Down (and Home/End, the page keys) move
// the selection and tell the parent; F4 and Alt+Up/Down open and close the list.

namespace vx::ui
{
namespace
{
constexpr int kComboEditId = 1001;

bool HasEdit(HWND hWnd)
{
    return (GetWindowLongA(hWnd, GWL_STYLE) & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
}

// CBS_SIMPLE: the list is always shown, below the edit part, inside the box.
bool IsSimple(HWND hWnd)
{
    return (GetWindowLongA(hWnd, GWL_STYLE) & CBS_TYPEMASK) == CBS_SIMPLE;
}

int FieldHeight(const ComboBoxState& state)
{
    return state.list.itemHeight + 6;
}

RECT SimpleListRect(HWND hWnd, const ComboBoxState& state)
{
    RECT client{};
    GetClientRect(hWnd, &client);
    return RECT{client.left, std::min<LONG>(client.top + FieldHeight(state), client.bottom), client.right, client.bottom};
}

int SimpleRows(HWND hWnd, const ComboBoxState& state)
{
    const RECT list = SimpleListRect(hWnd, state);
    return std::max<int>((list.bottom - list.top - 4) / std::max(state.list.itemHeight, 1), 1);
}

void KeepInSimpleList(HWND hWnd, ComboBoxState& state, int index)
{
    state.listTop = TopShowing(state.listTop, index, SimpleRows(hWnd, state), static_cast<int>(state.list.items.size()));
    InvalidateRect(hWnd, nullptr, FALSE);
}

// The item of a simple box's list at a client point, -1 for none.
int SimpleItemAt(HWND hWnd, const ComboBoxState& state, POINT point)
{
    const RECT list = SimpleListRect(hWnd, state);
    if (point.x < list.left + 2 || point.x >= list.right - 2 || point.y < list.top + 2 || point.y >= list.bottom - 2)
        return -1;
    const int index = state.listTop + (point.y - list.top - 2) / std::max(state.list.itemHeight, 1);
    return index < static_cast<int>(state.list.items.size()) ? index : -1;
}

// Writes the edit part without the edit's changes counting as typing.
void SetEditPart(ComboBoxState& state, const std::string& text)
{
    if (state.edit == nullptr)
        return;
    state.settingEdit = true;
    SetWindowTextA(state.edit, text.c_str());
    state.settingEdit = false;
    SendMessageA(state.edit, EM_SETSEL, 0, -1);
}

void SelectComboItem(HWND hWnd, ComboBoxState& state, int index)
{
    state.list.selection = index;
    if (index >= 0 && index < static_cast<int>(state.list.items.size()))
        state.editText = state.list.items[static_cast<std::size_t>(index)].text;
    else if (index < 0)
        state.editText.clear();
    SetEditPart(state, state.editText);
    InvalidateRect(hWnd, nullptr, TRUE);
}

// Up/Down/Home/End/PageUp/PageDown move the selection (and the open list's mark).
bool MoveSelection(HWND hWnd, ComboBoxState& state, WPARAM key)
{
    const int index = IndexAfterKey(state.list, key);
    if (index == -2)
        return false;
    if (index == state.list.selection)
        return true;
    SelectComboItem(hWnd, state, index);
    if (IsSimple(hWnd))
        KeepInSimpleList(hWnd, state, index);
    if (state.dropList != nullptr) {
        state.hot = index;
        KeepInDropList(state, index);
        InvalidateRect(state.dropList, nullptr, FALSE);
    }
    NotifyParent(hWnd, CBN_SELCHANGE);
    return true;
}

void Paint(HWND hWnd, const ComboBoxState& state)
{
    PAINTSTRUCT paint{};
    RECT client{};
    HDC dc = BeginListPaint(hWnd, WM_CTLCOLOREDIT, paint, client);
    const bool enabled = IsWindowEnabled(hWnd) != FALSE;
    if (IsSimple(hWnd)) {
        // The field with the edit part on top, the list always open below it.
        RECT field{client.left, client.top, client.right, client.top + FieldHeight(state)};
        DrawEdge(dc, &field, EDGE_SUNKEN, BF_RECT);
        RECT list = SimpleListRect(hWnd, state);
        DrawEdge(dc, &list, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        IntersectClipRect(dc, list.left, list.top, list.right, list.bottom);
        int y = list.top;
        for (int i = std::max(state.listTop, 0); i < static_cast<int>(state.list.items.size()) && y < list.bottom; ++i) {
            const RECT row{list.left, y, list.right, y + state.list.itemHeight};
            DrawTextRow(dc, row, state.list.items[static_cast<std::size_t>(i)].text, i == state.list.selection,
                        GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
            y += state.list.itemHeight;
        }
    } else {
        // The closed box is a sunken field with the arrow button inside.
        DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        RECT button{client.right - kScrollBarWidth, client.top, client.right, client.bottom};
        DrawFrameControl(dc, &button, DFC_SCROLL,
                         DFCS_SCROLLCOMBOBOX | (enabled ? 0u : DFCS_INACTIVE) | (state.dropped ? DFCS_PUSHED | DFCS_FLAT : 0u));
        RECT text{client.left + 2, client.top, button.left - 1, client.bottom};
        const std::string& shown = HasEdit(hWnd) || state.list.selection < 0 ? state.editText
                                  : state.list.items[static_cast<std::size_t>(state.list.selection)].text;
        if (!HasEdit(hWnd) && enabled && GetFocus() == hWnd) {
            // A focused list-only box shows its choice highlighted.
            RECT mark{text.left, text.top + 1, text.right, text.bottom - 1};
            FillRect(dc, &mark, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            DrawFocusRect(dc, &mark);
            text.left += 1;
        }
        if (IsOwnerDrawn(hWnd, true) && state.edit == nullptr) {
            const UINT focus = GetFocus() == hWnd ? ODS_SELECTED | ODS_FOCUS : 0u;
            const LPARAM data = state.list.selection >= 0 ? state.list.items[static_cast<std::size_t>(state.list.selection)].data : 0;
            DrawOwnerItem(hWnd, true, dc, state.list.selection, text, ODS_COMBOBOXEDIT | focus, data);
        } else if (state.edit == nullptr) {   // the edit part paints its own text
            DrawTextA(dc, shown.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
        }
    }
    EndPaint(hWnd, &paint);
}

RECT EditPartRect(HWND combo, const ComboBoxState& state)
{
    RECT client{};
    GetClientRect(combo, &client);
    if (IsSimple(combo))
        return RECT{client.left + 3, client.top + 3, client.right - 3, client.top + FieldHeight(state) - 3};
    return RECT{client.left + 3, client.top + 3, client.right - kScrollBarWidth - 2, client.bottom - 3};
}

// The edit part of a combo box: keys of the list (F4, Up, Down, Page keys,
// and Return and Escape while the list is open) go to the box; focus changes
// between the box, its edit and its list are the box's own business.
void MakeEditPart(HWND combo, ComboBoxState& state, LONG style)
{
    const RECT place = EditPartRect(combo, state);
    DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    if (style & CBS_UPPERCASE)
        editStyle |= ES_UPPERCASE;
    if (style & CBS_LOWERCASE)
        editStyle |= ES_LOWERCASE;
    state.edit = CreateWindowExA(0, "EDIT", "", editStyle, place.left, place.top, place.right - place.left,
                                 place.bottom - place.top, combo,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboEditId)), nullptr, nullptr);
    if (state.edit == nullptr)
        return;
    ListenToWindow(state.edit, combo, [combo](HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        const ComboBoxState* found = FindControlState<ComboBoxState>(combo);
        if (found == nullptr)
            return false;
        const ComboBoxState& live = *found;
        switch (message) {
        case WM_GETDLGCODE:
            if (!live.dropped)
                return false;
            result = DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
            return true;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            const bool listKey = wParam == VK_F4 || wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR ||
                                 wParam == VK_NEXT || (live.dropped && (wParam == VK_RETURN || wParam == VK_ESCAPE));
            if (!listKey || (message == WM_SYSKEYDOWN && wParam != VK_UP && wParam != VK_DOWN))
                return false;
            result = SendMessageA(combo, message, wParam, lParam);
            return true;
        }
        case WM_CHAR:
            // The characters of the keys the box took type nothing.
            return live.dropped && (wParam == '\r' || wParam == 0x1B);
        case WM_SETFOCUS: {
            const auto previous = reinterpret_cast<HWND>(wParam);
            if (previous != combo && previous != live.dropList)
                NotifyParent(combo, CBN_SETFOCUS);
            return false;
        }
        case WM_KILLFOCUS: {
            const auto next = reinterpret_cast<HWND>(wParam);
            if (next != combo && next != live.dropList) {
                if (live.dropped)
                    SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
                if (IsWindow(combo))
                    NotifyParent(combo, CBN_KILLFOCUS);
            }
            return false;
        }
        default:
            return false;
        }
    });
}
}

void EndDrop(HWND combo, ComboBoxState& state, bool accept, int chosen)
{
    if (!state.dropped)
        return;
    const int before = state.list.selection;
    int selection = accept ? (chosen >= 0 ? chosen : state.list.selection) : state.selectionBeforeDrop;
    if (selection >= static_cast<int>(state.list.items.size()))
        selection = -1;
    state.dropped = false;
    CloseDropList(state);
    if (selection != before) {
        SelectComboItem(combo, state, selection);
        NotifyParent(combo, CBN_SELCHANGE);
    }
    InvalidateRect(combo, nullptr, TRUE);
    if (!IsWindow(combo))
        return;
    NotifyParent(combo, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (IsWindow(combo))
        NotifyParent(combo, CBN_CLOSEUP);
}


namespace
{
// The height a combo box is made with includes its open list; the closed box
// is one line high and shows no scroll bar of its own. A box with an edit part
// makes its EDIT child.
void OnCreate(HWND hWnd, ComboBoxState& state, LONG style)
{
    RECT window{};
    GetWindowRect(hWnd, &window);
    const int height = window.bottom - window.top;
    if (IsOwnerDrawn(hWnd, true))
        state.list.itemHeight = MeasureOwnerItem(hWnd, true, 0, state.list.itemHeight);
    const int closed = (IsOwnerDrawn(hWnd, true) ? MeasureOwnerItem(hWnd, true, static_cast<UINT>(-1), state.list.itemHeight)
                                                  : state.list.itemHeight) + 6;
    state.listScrolls = (style & WS_VSCROLL) != 0;
    if (style & (WS_VSCROLL | WS_HSCROLL))
        SetWindowLongA(hWnd, GWL_STYLE, style & ~static_cast<LONG>(WS_VSCROLL | WS_HSCROLL));
    if (IsSimple(hWnd)) {
        // The list stays inside the box: the box keeps the height it was made with.
        if (style & (WS_VSCROLL | WS_HSCROLL))
            SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    } else if (height > closed) {
        state.droppedHeight = height - closed;
        SetWindowPos(hWnd, nullptr, 0, 0, window.right - window.left, closed,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    } else if (style & (WS_VSCROLL | WS_HSCROLL)) {
        SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    if (HasEdit(hWnd))
        MakeEditPart(hWnd, state, style);
}

// F4 and Alt+Up/Down open and close the list, Return and Escape close an
// open one, the other navigation keys move the selection. False: not a key
// of the box.
bool OnKeyDown(HWND hWnd, ComboBoxState& state, WPARAM wParam)
{
    if (wParam == VK_F4 || ((wParam == VK_UP || wParam == VK_DOWN) && GetKeyState(VK_MENU) < 0)) {
        if (state.dropped)
            EndDrop(hWnd, state, true);
        else
            SendMessageA(hWnd, CB_SHOWDROPDOWN, TRUE, 0);
        return true;
    }
    if (state.dropped && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
        EndDrop(hWnd, state, wParam == VK_RETURN);
        return true;
    }
    return MoveSelection(hWnd, state, wParam);
}

// Typing: a list-only box selects the next item with the letter, a box with
// an edit part hands the character to it. False: not taken.
bool OnChar(HWND hWnd, ComboBoxState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!HasEdit(hWnd) && wParam >= 0x20) {
        // Typing in a list-only box selects the next item with that letter.
        const char prefix[2] = {static_cast<char>(wParam), '\0'};
        const int index = FindItem(state.list, static_cast<WPARAM>(state.list.selection), prefix, false);
        if (index >= 0 && index != state.list.selection) {
            SelectComboItem(hWnd, state, index);
            NotifyParent(hWnd, CBN_SELCHANGE);
        }
        return true;
    }
    if (state.edit != nullptr) {
        SendMessageA(state.edit, message, wParam, lParam);
        return true;
    }
    if (HasEdit(hWnd) && wParam >= 0x20 && (state.limit == 0 || static_cast<int>(state.editText.size()) < state.limit)) {
        state.editText += static_cast<char>(wParam);
        InvalidateRect(hWnd, nullptr, TRUE);
        NotifyParent(hWnd, CBN_EDITUPDATE);
        NotifyParent(hWnd, CBN_EDITCHANGE);
        return true;
    }
    if (HasEdit(hWnd) && wParam == '\b' && !state.editText.empty()) {
        state.editText.pop_back();
        InvalidateRect(hWnd, nullptr, TRUE);
        NotifyParent(hWnd, CBN_EDITCHANGE);
        return true;
    }
    return false;
}

// A press on a simple box's list chooses; on a drop-down box it opens or
// closes the list.
void OnButtonDown(HWND hWnd, ComboBoxState& state, UINT message, LPARAM lParam)
{
    if (IsSimple(hWnd)) {
        // A click in the open list chooses; the focus goes to the edit part.
        const int index = SimpleItemAt(hWnd, state, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        if (GetFocus() != state.edit)
            SetFocus(hWnd);
        if (!IsWindow(hWnd))
            return;
        if (index >= 0 && index != state.list.selection) {
            SelectComboItem(hWnd, state, index);
            NotifyParent(hWnd, CBN_SELCHANGE);
        }
        if (index >= 0 && message == WM_LBUTTONDBLCLK && IsWindow(hWnd))
            NotifyParent(hWnd, CBN_DBLCLK);
        return;
    }
    HWND focus = GetFocus();
    if (focus != hWnd && (state.edit == nullptr || focus != state.edit))
        SetFocus(hWnd);
    focus = GetFocus();
    if (state.dropped)
        EndDrop(hWnd, state, false);
    else if (focus == hWnd || (focus != nullptr && focus == state.edit))
        SendMessageA(hWnd, CB_SHOWDROPDOWN, TRUE, 0);
}

// Opens or closes the list. The parent may fill it in CBN_DROPDOWN; it opens
// after that.
void ShowDropDown(HWND hWnd, ComboBoxState& state, bool show)
{
    if (IsSimple(hWnd))
        return;   // its list is always open
    if (show == state.dropped)
        return;
    if (!show) {
        EndDrop(hWnd, state, true);
        return;
    }
    state.dropped = true;
    NotifyParent(hWnd, CBN_DROPDOWN);
    if (!IsWindow(hWnd))
        return;
    if (state.dropped && state.dropList == nullptr)
        OpenDropList(hWnd, state);
    InvalidateRect(hWnd, nullptr, FALSE);
}
}

LRESULT ComboBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    ComboBoxState* held = ControlStateOf<ComboBoxState>(hWnd);
    if (held == nullptr)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    ComboBoxState& state = *held;
    LRESULT result = 0;
    const auto select = [&](int index) { SelectComboItem(hWnd, state, index); };
    if (HandleListMessage(hWnd, state.list, kComboMessages, (style & CBS_SORT) != 0, true, select, message, wParam,
                          lParam, result)) {
        if (message == CB_RESETCONTENT && result == 0)
            state.editText.clear();
        return result;
    }
    switch (message) {
    case WM_CREATE:
        OnCreate(hWnd, state, style);
        break;
    case WM_SIZE:
        if (state.edit != nullptr) {
            const RECT place = EditPartRect(hWnd, state);
            MoveWindow(state.edit, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
        }
        break;
    case WM_COMMAND:
        // The edit part reports typing; the box tells its parent.
        if (state.edit != nullptr && reinterpret_cast<HWND>(lParam) == state.edit && !state.settingEdit) {
            if (HIWORD(wParam) == EN_UPDATE) {
                NotifyParent(hWnd, CBN_EDITUPDATE);
            } else if (HIWORD(wParam) == EN_CHANGE) {
                const int length = GetWindowTextLengthA(state.edit);
                std::string text(static_cast<std::size_t>(length) + 1, '\0');
                GetWindowTextA(state.edit, text.data(), length + 1);
                text.resize(static_cast<std::size_t>(length));
                state.editText = text;
                NotifyParent(hWnd, CBN_EDITCHANGE);
            }
        }
        return 0;
    case WM_ENABLE:
        if (state.edit != nullptr)
            EnableWindow(state.edit, wParam != 0);
        if (state.dropped && wParam == FALSE)
            EndDrop(hWnd, state, false);
        InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    case WM_DESTROY:
        AnnounceAllDeletions(hWnd, true, state.list);
        break;
    case WM_NCDESTROY:
        CloseDropList(state);
        StopAllListening(hWnd);
        break;
    case WM_GETDLGCODE:
        // While the list is open, Return and Escape belong to it, not to the dialog.
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (HasEdit(hWnd) ? DLGC_HASSETSEL : 0) |
               (state.dropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        if (state.edit != nullptr)
            SendMessageA(state.edit, WM_SETFONT, wParam, lParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    case WM_GETTEXT: {
        char* buffer = reinterpret_cast<char*>(lParam);
        if (buffer == nullptr || wParam == 0)
            return 0;
        const std::string& text = state.editText;
        const std::size_t count = std::min<std::size_t>(text.size(), wParam - 1);
        std::memcpy(buffer, text.data(), count);
        buffer[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(state.editText.size());
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        if (!HasEdit(hWnd)) {
            // A list-only box shows items only: the text must name one.
            const int index = FindItem(state.list, static_cast<WPARAM>(-1), text ? text : "", true);
            if (index < 0)
                return CB_ERR;
            SelectComboItem(hWnd, state, index);
            return TRUE;
        }
        state.editText = text != nullptr ? text : "";
        state.list.selection = FindItem(state.list, static_cast<WPARAM>(-1), state.editText.c_str(), true);
        SetEditPart(state, state.editText);
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    }
    case WM_PAINT:
        Paint(hWnd, state);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SYSKEYDOWN:
        if (wParam != VK_UP && wParam != VK_DOWN)
            break;
        [[fallthrough]];   // Alt+Up / Alt+Down open and close the list as F4 does
    case WM_KEYDOWN:
        if (OnKeyDown(hWnd, state, wParam))
            return 0;
        break;
    case WM_CHAR:
        if (OnChar(hWnd, state, message, wParam, lParam))
            return 0;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(hWnd, state, message, lParam);
        return 0;
    case WM_MOUSEWHEEL:
        if (state.dropList != nullptr)
            return SendMessageA(state.dropList, message, wParam, lParam);
        if (IsSimple(hWnd)) {
            state.listTop += static_cast<short>(HIWORD(wParam)) > 0 ? -3 : 3;
            KeepInSimpleList(hWnd, state, -1);
            return 0;
        }
        MoveSelection(hWnd, state, static_cast<short>(HIWORD(wParam)) > 0 ? VK_UP : VK_DOWN);
        return 0;
    case WM_SETFOCUS:
        if (state.edit != nullptr) {
            // The edit part takes the focus with all its text marked.
            if (reinterpret_cast<HWND>(wParam) != state.edit)
                NotifyParent(hWnd, CBN_SETFOCUS);
            HWND edit = state.edit;
            SetFocus(edit);
            SendMessageA(edit, EM_SETSEL, 0, -1);
            return 0;
        }
        InvalidateRect(hWnd, nullptr, FALSE);
        NotifyParent(hWnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (state.edit != nullptr && reinterpret_cast<HWND>(wParam) == state.edit)
            return 0;   // on to the edit part: still inside the box
        if (state.dropped)
            EndDrop(hWnd, state, false);
        if (IsWindow(hWnd)) {
            InvalidateRect(hWnd, nullptr, FALSE);
            NotifyParent(hWnd, CBN_KILLFOCUS);
        }
        return 0;
    case WM_SHOWWINDOW:
        if (state.dropped && (wParam == FALSE))
            EndDrop(hWnd, state, false);
        break;
    case CB_SHOWDROPDOWN:
        ShowDropDown(hWnd, state, wParam != 0);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return state.dropped ? TRUE : FALSE;
    case CB_SETDROPPEDWIDTH:
        state.droppedWidth = std::clamp<int>(static_cast<int>(wParam), 0, 16384);
        return SendMessageA(hWnd, CB_GETDROPPEDWIDTH, 0, 0);
    case CB_GETDROPPEDWIDTH: {
        RECT window{};
        GetWindowRect(hWnd, &window);
        return std::max<int>(window.right - window.left, state.droppedWidth);
    }
    case CB_GETDROPPEDCONTROLRECT: {
        // Where the box and its open list stand together, in screen coordinates.
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (rect == nullptr)
            return CB_ERR;
        GetWindowRect(hWnd, rect);
        rect->right = rect->left + std::max<int>(rect->right - rect->left, state.droppedWidth);
        rect->bottom += DropListRows(state) * state.list.itemHeight + 2;
        return TRUE;
    }
    case CB_LIMITTEXT:
        state.limit = static_cast<int>(wParam);
        if (state.edit != nullptr)
            SendMessageA(state.edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_SETITEMHEIGHT:
        state.list.itemHeight = std::max<int>(static_cast<int>(lParam), 1);
        return 0;
    case CB_GETITEMHEIGHT:
        return state.list.itemHeight;
    case CB_GETEDITSEL:
        if (state.edit != nullptr)
            return SendMessageA(state.edit, EM_GETSEL, wParam, lParam);
        return MAKELRESULT(0, state.editText.size());
    case CB_SETEDITSEL:
        if (state.edit == nullptr)
            return CB_ERR;
        SendMessageA(state.edit, EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lParam))),
                     static_cast<LPARAM>(static_cast<short>(HIWORD(lParam))));
        return TRUE;
    case CB_GETTOPINDEX:
        return state.listTop;
    case CB_SETTOPINDEX: {
        // The first item the list shows (the open list, or a simple box's).
        const int top = static_cast<int>(static_cast<INT_PTR>(wParam));
        if (top < 0 || top >= state.list.Count())
            return CB_ERR;
        state.listTop = top;
        if (IsSimple(hWnd))
            KeepInSimpleList(hWnd, state, -1);
        else if (state.dropList != nullptr) {
            KeepInDropList(state, -1);
            InvalidateRect(state.dropList, nullptr, FALSE);
        }
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
}

/*
 * Implements window classes, per-window attributes, window relations and the virtual screen size
 * on top of the WindowSystem singleton. Entry points check the handle with Get and then read or
 * write fields of the WindowRecord, or of the WindowClass that all windows of a class share.
 * GetWindowLong and SetWindowLong in both widths go through GetLongInternal and SetLongInternal:
 * named indices map to record fields, and any other index is a byte offset into the window's extra
 * bytes. Calls that send messages (style changes, enabling, text) look the record up again with
 * Peek after sending, because a handler may destroy the window. Enumerations copy child lists
 * before calling back.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/gfx/DisplaySettings.h"
#include "platform/sys/WinError.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/internal/Painting.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/WindowInternals.h"
#include "platform/ui/internal/WindowSystem.h"

using vx::ui::WindowRecord;
using vx::ui::WindowSystem;

namespace
{
// Extra-byte access: index and size must lie inside the window's extra bytes.
bool ExtraSlot(WindowRecord& record, int index, std::size_t size)
{
    // Worked numbers with 8 extra bytes: index 4 with size 4 passes (4+4=8), index 6 with size 4
    // fails (10>8), and index 4 with size 8 fails. The sign test comes first so the size_t cast
    // cannot wrap a negative index into a large offset.
    if (index < 0 || static_cast<std::size_t>(index) + size > record.extra.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return false;
    }
    return true;
}

// Expects a handle its caller has already checked, since the first lookup is not tested for null;
// returns the style as it was before WM_STYLECHANGING.
LONG_PTR ChangeStyle(HWND hWnd, int index, DWORD newStyle)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Peek(hWnd);
    const DWORD oldStyle = index == GWL_STYLE ? record->style : record->exStyle;
    STYLESTRUCT change{oldStyle, newStyle};
    SendMessageA(hWnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
    // The WM_STYLECHANGING handler may have destroyed the window; then 0 is returned and nothing
    // is written.
    record = system.Peek(hWnd);
    if (record == nullptr)
        return 0;
    if (index == GWL_STYLE) {
        // WS_CHILD cannot be switched on a live window; everything else
        // changes as asked (WS_VISIBLE flips without showing, as documented).
        change.styleNew = (change.styleNew & ~WS_CHILD) | (record->style & WS_CHILD);
        record->style = change.styleNew;
    } else {
        record->exStyle = change.styleNew;
    }
    // The same record goes with WM_STYLECHANGED, so the handler sees the value actually stored,
    // including the kept WS_CHILD bit.
    SendMessageA(hWnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&change));
    return static_cast<LONG_PTR>(oldStyle);
}

// pointerForm selects the Ptr variant: it decides whether pointer indices are allowed and how many
// extra bytes are read. Failure returns 0, which looks the same as a stored 0 unless the caller
// checks the last error.
LONG_PTR GetLongInternal(HWND hWnd, int index, bool pointerForm)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr)
        return 0;
    switch (index) {
    case GWL_STYLE:
        // A style with bit 31 set comes back negative, and the pointer form sign-extends it.
        return static_cast<LONG>(record->style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(record->exStyle);
    case GWL_ID:
        return record->id;
    case GWLP_USERDATA:
        return record->userData;
    case GWLP_WNDPROC:
    case GWLP_HINSTANCE:
    case GWLP_HWNDPARENT:
        if (!pointerForm) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        if (index == GWLP_WNDPROC)
            return reinterpret_cast<LONG_PTR>(record->proc);
        if (index == GWLP_HINSTANCE)
            return reinterpret_cast<LONG_PTR>(record->instance);
        // GWLP_HWNDPARENT gives the owner for top-level windows and the parent for child windows.
        return reinterpret_cast<LONG_PTR>(system.IsTopLevel(*record) ? record->owner : record->parent);
    default:
        break;
    }
    // The pointer form reads sizeof(LONG_PTR) bytes, so an offset near the end that GetWindowLongA
    // accepts can fail in GetWindowLongPtrA; memcpy is used because offsets need not be aligned.
    const std::size_t size = pointerForm ? sizeof(LONG_PTR) : sizeof(LONG);
    if (!ExtraSlot(*record, index, size))
        return 0;
    if (pointerForm) {
        LONG_PTR value = 0;
        std::memcpy(&value, record->extra.data() + index, sizeof value);
        return value;
    }
    LONG value = 0;
    std::memcpy(&value, record->extra.data() + index, sizeof value);
    return value;
}

LONG_PTR SetLongInternal(HWND hWnd, int index, LONG_PTR value, bool pointerForm)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(hWnd);
    // The desktop's attributes cannot be changed through these calls.
    if (record == nullptr || system.IsDesktop(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE:
        // Styles go through ChangeStyle so the window gets the WM_STYLECHANGING/WM_STYLECHANGED
        // pair.
        return ChangeStyle(hWnd, index, static_cast<DWORD>(value));
    case GWL_ID: {
        const LONG_PTR old = record->id;
        record->id = value;
        return old;
    }
    case GWLP_USERDATA: {
        const LONG_PTR old = record->userData;
        record->userData = value;
        return old;
    }
    case GWLP_WNDPROC:
    case GWLP_HINSTANCE:
    case GWLP_HWNDPARENT: {
        if (!pointerForm) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        if (index == GWLP_WNDPROC) {
            // A null procedure is refused, and the window keeps its current procedure.
            if (value == 0) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return 0;
            }
            const LONG_PTR old = reinterpret_cast<LONG_PTR>(record->proc);
            record->proc = reinterpret_cast<WNDPROC>(value);
            return old;
        }
        if (index == GWLP_HINSTANCE) {
            const LONG_PTR old = reinterpret_cast<LONG_PTR>(record->instance);
            record->instance = reinterpret_cast<HINSTANCE>(value);
            return old;
        }
        // Only a top-level window's owner can change here; a child's parent is changed through
        // SetParent.
        if (!system.IsTopLevel(*record)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        const LONG_PTR old = reinterpret_cast<LONG_PTR>(record->owner);
        HWND owner = reinterpret_cast<HWND>(value);
        // The new owner becomes the given window's top-level ancestor, so passing a control inside
        // window A makes A the owner; a null or dead handle clears the owner.
        record->owner = owner && system.Peek(owner) ? system.TopLevel(owner) : nullptr;
        return old;
    }
    default:
        break;
    }
    const std::size_t size = pointerForm ? sizeof(LONG_PTR) : sizeof(LONG);
    if (!ExtraSlot(*record, index, size))
        return 0;
    LONG_PTR old = 0;
    if (pointerForm) {
        std::memcpy(&old, record->extra.data() + index, sizeof old);
        std::memcpy(record->extra.data() + index, &value, sizeof value);
    } else {
        LONG oldValue = 0;
        // The 32-bit form truncates to LONG and writes only 4 bytes, leaving the bytes around them
        // untouched.
        const LONG newValue = static_cast<LONG>(value);
        std::memcpy(&oldValue, record->extra.data() + index, sizeof oldValue);
        std::memcpy(record->extra.data() + index, &newValue, sizeof newValue);
        old = oldValue;
    }
    return old;
}

// cbSize is not written, so it keeps whatever the caller put there.
void FillClassInfo(const vx::ui::WindowClass& windowClass, WNDCLASSEXA& out)
{
    out.style = windowClass.style;
    out.lpfnWndProc = windowClass.proc;
    out.cbClsExtra = windowClass.classExtraBytes;
    out.cbWndExtra = windowClass.windowExtraBytes;
    out.hInstance = windowClass.instance;
    out.hIcon = windowClass.icon;
    out.hIconSm = windowClass.smallIcon;
    out.hCursor = windowClass.cursor;
    out.hbrBackground = windowClass.background;
    out.lpszMenuName = windowClass.menuName.empty() ? nullptr : windowClass.menuName.c_str();
    out.lpszClassName = windowClass.name.c_str();
}
}

// ---- Classes -----------------------------------------------------------------

ATOM RegisterClassExA(const WNDCLASSEXA* wndClass)
{
    if (wndClass == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto record = WindowSystem::Instance().Classes().Register(*wndClass);
    return record ? record->atom : 0;
}

ATOM RegisterClassA(const WNDCLASSA* wndClass)
{
    if (wndClass == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Zero-initialising leaves hIconSm null; cbSize is set because the extended form carries it.
    WNDCLASSEXA extended{};
    extended.cbSize = sizeof extended;
    extended.style = wndClass->style;
    extended.lpfnWndProc = wndClass->lpfnWndProc;
    extended.cbClsExtra = wndClass->cbClsExtra;
    extended.cbWndExtra = wndClass->cbWndExtra;
    extended.hInstance = wndClass->hInstance;
    extended.hIcon = wndClass->hIcon;
    extended.hCursor = wndClass->hCursor;
    extended.hbrBackground = wndClass->hbrBackground;
    extended.lpszMenuName = wndClass->lpszMenuName;
    extended.lpszClassName = wndClass->lpszClassName;
    return RegisterClassExA(&extended);
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance)
{
    return WindowSystem::Instance().Classes().Unregister(className, instance) ? TRUE : FALSE;
}

BOOL GetClassInfoExA(HINSTANCE instance, LPCSTR className, LPWNDCLASSEXA wndClass)
{
    // A null class name is refused here, which also covers GetClassInfoA, since it passes the name
    // through unchecked.
    if (wndClass == nullptr || className == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    auto record = WindowSystem::Instance().Classes().Find(className, instance);
    if (record == nullptr) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    FillClassInfo(*record, *wndClass);
    return TRUE;
}

BOOL GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA wndClass)
{
    if (wndClass == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    WNDCLASSEXA extended{};
    if (!GetClassInfoExA(instance, className, &extended))
        return FALSE;
    wndClass->style = extended.style;
    wndClass->lpfnWndProc = extended.lpfnWndProc;
    wndClass->cbClsExtra = extended.cbClsExtra;
    wndClass->cbWndExtra = extended.cbWndExtra;
    wndClass->hInstance = extended.hInstance;
    wndClass->hIcon = extended.hIcon;
    wndClass->hCursor = extended.hCursor;
    wndClass->hbrBackground = extended.hbrBackground;
    wndClass->lpszMenuName = extended.lpszMenuName;
    wndClass->lpszClassName = extended.lpszClassName;
    return TRUE;
}

int GetClassNameA(HWND hWnd, LPSTR className, int maxCount)
{
    WindowRecord* record = WindowSystem::Instance().Get(hWnd);
    // A zero or negative maxCount returns 0 without writing anything.
    if (record == nullptr || className == nullptr || maxCount <= 0)
        return 0;
    const std::string& name = record->windowClass->name;
    // The name is cut to maxCount-1 characters and always terminated: "Button" with maxCount 4
    // gives "But" and returns 3.
    const int count = std::min<int>(static_cast<int>(name.size()), maxCount - 1);
    std::memcpy(className, name.data(), static_cast<std::size_t>(count));
    className[count] = '\0';
    return count;
}

ULONG_PTR GetClassLongPtrA(HWND hWnd, int index)
{
    WindowRecord* record = WindowSystem::Instance().Get(hWnd);
    if (record == nullptr)
        return 0;
    const auto& windowClass = *record->windowClass;
    switch (index) {
    case GCL_STYLE: return windowClass.style;
    case GCLP_WNDPROC: return reinterpret_cast<ULONG_PTR>(windowClass.proc);
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(windowClass.cursor);
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(windowClass.icon);
    case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(windowClass.background);
    case GCLP_HMODULE: return reinterpret_cast<ULONG_PTR>(windowClass.instance);
    case GCL_CBWNDEXTRA: return static_cast<ULONG_PTR>(windowClass.windowExtraBytes);
    case GCL_CBCLSEXTRA: return static_cast<ULONG_PTR>(windowClass.classExtraBytes);
    default: break;
    }
    // Class extra bytes are always read at pointer width, even when GetClassLongA is the caller.
    if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= windowClass.classExtra.size()) {
        ULONG_PTR value = 0;
        std::memcpy(&value, windowClass.classExtra.data() + index, sizeof value);
        return value;
    }
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
}

DWORD GetClassLongA(HWND hWnd, int index)
{
    // Truncates to 32 bits, so pointer-valued indices lose their upper half on 64-bit builds.
    return static_cast<DWORD>(GetClassLongPtrA(hWnd, index));
}

ULONG_PTR SetClassLongPtrA(HWND hWnd, int index, LONG_PTR value)
{
    WindowRecord* record = WindowSystem::Instance().Get(hWnd);
    if (record == nullptr)
        return 0;
    auto& windowClass = *record->windowClass;
    // The old value is read first; the change then applies to the class record and so affects
    // every window of that class.
    const ULONG_PTR old = GetClassLongPtrA(hWnd, index);
    switch (index) {
    case GCL_STYLE: windowClass.style = static_cast<UINT>(value); break;
    case GCLP_WNDPROC: windowClass.proc = reinterpret_cast<WNDPROC>(value); break;
    case GCLP_HCURSOR: windowClass.cursor = reinterpret_cast<HCURSOR>(value); break;
    case GCLP_HICON: windowClass.icon = reinterpret_cast<HICON>(value); break;
    case GCLP_HBRBACKGROUND: windowClass.background = reinterpret_cast<HBRUSH>(value); break;
    // GCLP_HMODULE and the two byte-count indices have no case here, so they are handled as
    // extra-byte offsets like any other index.
    default:
        if (index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= windowClass.classExtra.size()) {
            std::memcpy(windowClass.classExtra.data() + index, &value, sizeof value);
            break;
        }
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    return old;
}

BOOL AfxRegisterClass(WNDCLASSA* wndClass)
{
    if (wndClass == nullptr)
        return FALSE;
    WNDCLASSA existing{};
    if (GetClassInfoA(wndClass->hInstance, wndClass->lpszClassName, &existing)) {
        // A class of that name exists for the instance (or globally): it is
        // used as it is, as the framework does.
        if (existing.hInstance == wndClass->hInstance || (existing.style & CS_GLOBALCLASS))
            return TRUE;
    }
    // A class of that name found under another instance, and not marked CS_GLOBALCLASS, does not
    // count, so registration for this instance is attempted.
    return RegisterClassA(wndClass) != 0 ? TRUE : FALSE;
}

LPCSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    // One name per set of attributes; the names live as long as the process.
    static std::vector<std::unique_ptr<char[]>> names;
    char buffer[128];
    // The first field is always printed from a null pointer, so it is the same in every generated
    // name; the 128-byte buffer bounds the whole name.
    std::snprintf(buffer, sizeof buffer, "Afx:%p:%x:%p:%p:%p", static_cast<void*>(nullptr), classStyle,
                  static_cast<void*>(cursor), static_cast<void*>(background), static_cast<void*>(icon));
    // A linear search over earlier names: the same style, cursor, brush and icon return the same
    // stored pointer without registering again.
    for (const auto& name : names) {
        if (std::strcmp(name.get(), buffer) == 0)
            return name.get();
    }
    WNDCLASSA wndClass{};
    wndClass.style = classStyle;
    // Generated classes have no instance and use DefWindowProcA as their procedure.
    wndClass.lpfnWndProc = DefWindowProcA;
    wndClass.hCursor = cursor;
    wndClass.hbrBackground = background;
    wndClass.hIcon = icon;
    wndClass.lpszClassName = buffer;
    // On failure nothing is cached, so a later call with the same attributes tries to register
    // again.
    if (!AfxRegisterClass(&wndClass))
        return nullptr;
    // The stack buffer was only needed during registration; the stored copy is what callers keep.
    auto stored = std::make_unique<char[]>(std::strlen(buffer) + 1);
    std::memcpy(stored.get(), buffer, std::strlen(buffer) + 1);
    names.push_back(std::move(stored));
    return names.back().get();
}

// ---- Attributes --------------------------------------------------------------

LONG GetWindowLongA(HWND hWnd, int index)
{
    return static_cast<LONG>(GetLongInternal(hWnd, index, false));
}

LONG SetWindowLongA(HWND hWnd, int index, LONG value)
{
    return static_cast<LONG>(SetLongInternal(hWnd, index, value, false));
}

LONG_PTR GetWindowLongPtrA(HWND hWnd, int index)
{
    return GetLongInternal(hWnd, index, true);
}

LONG_PTR SetWindowLongPtrA(HWND hWnd, int index, LONG_PTR value)
{
    return SetLongInternal(hWnd, index, value, true);
}

WORD GetWindowWord(HWND hWnd, int index)
{
    WindowRecord* record = WindowSystem::Instance().Get(hWnd);
    if (record == nullptr || !ExtraSlot(*record, index, sizeof(WORD)))
        return 0;
    WORD value = 0;
    std::memcpy(&value, record->extra.data() + index, sizeof value);
    return value;
}

int GetWindowTextA(HWND hWnd, LPSTR text, int maxCount)
{
    if (text == nullptr || maxCount <= 0)
        return 0;
    // The buffer is emptied before the handle check, so a bad handle still leaves a terminated
    // empty string.
    text[0] = '\0';
    if (WindowSystem::Instance().Get(hWnd) == nullptr)
        return 0;
    // The text comes from the window procedure through WM_GETTEXT, so a procedure that handles the
    // message decides the answer.
    return static_cast<int>(SendMessageA(hWnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthA(HWND hWnd)
{
    if (WindowSystem::Instance().Get(hWnd) == nullptr)
        return 0;
    return static_cast<int>(SendMessageA(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetWindowTextA(HWND hWnd, LPCSTR text)
{
    if (WindowSystem::Instance().Get(hWnd) == nullptr)
        return FALSE;
    return SendMessageA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hWnd)
{
    WindowRecord* record = WindowSystem::Instance().Get(hWnd);
    return record != nullptr && !(record->style & WS_DISABLED) ? TRUE : FALSE;
}

// Returns the previous disabled state: enabling an enabled window returns FALSE and disabling a
// disabled one returns TRUE, and neither sends WM_ENABLE.
BOOL EnableWindow(HWND hWnd, BOOL enable)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr)
        return FALSE;
    const BOOL wasDisabled = (record->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable) {
        if (!wasDisabled)
            return FALSE;
        record->style &= ~WS_DISABLED;
        SendMessageA(hWnd, WM_ENABLE, TRUE, 0);
        return wasDisabled;
    }
    if (wasDisabled)
        return TRUE;
    // Mouse and keyboard leave a window that is switched off.
    if (system.capture != nullptr && (system.capture == hWnd || system.IsDescendant(hWnd, system.capture)))
        SendMessageA(hWnd, WM_CANCELMODE, 0, 0);
    record = system.Peek(hWnd);
    if (record == nullptr)
        return FALSE;
    record->style |= WS_DISABLED;
    // Focus held by the window or a descendant is removed, leaving no focused window.
    if (system.focus == hWnd || system.IsDescendant(hWnd, system.focus)) {
        if (system.IsTopLevel(*record))
            SetFocus(nullptr);
        else
            SetFocus(nullptr);
    }
    // Capture is released only when the window itself still holds it after WM_CANCELMODE.
    if (system.capture == hWnd)
        ReleaseCapture();
    // Sent after WS_DISABLED is set, so a handler calling IsWindowEnabled already sees FALSE.
    SendMessageA(hWnd, WM_ENABLE, FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowVisible(HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    if (system.Get(hWnd) == nullptr)
        return FALSE;
    return system.IsVisibleChain(hWnd) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hWnd)
{
    WindowRecord* record = WindowSystem::Instance().Get(hWnd);
    return record != nullptr && (record->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hWnd)
{
    WindowRecord* record = WindowSystem::Instance().Get(hWnd);
    return record != nullptr && (record->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

int GetDlgCtrlID(HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(hWnd);
    // Top-level windows and the desktop report 0 even if an id was stored through GWL_ID.
    if (record == nullptr || system.IsTopLevel(*record) || system.IsDesktop(hWnd))
        return 0;
    return static_cast<int>(record->id);
}

// ---- Relations ---------------------------------------------------------------

HWND GetDesktopWindow()
{
    return WindowSystem::Instance().Desktop();
}

HWND GetParent(HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr || system.IsDesktop(hWnd))
        return nullptr;
    // A top-level window without WS_POPUP returns null even when it has an owner.
    if (record->style & WS_CHILD)
        return record->parent;
    if (record->style & WS_POPUP)
        return record->owner;
    return nullptr;
}

HWND GetAncestor(HWND hWnd, UINT flags)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr || system.IsDesktop(hWnd))
        return nullptr;
    switch (flags) {
    // Returns the stored parent as it is, with no check of the style bits.
    case GA_PARENT:
        return record->parent;
    case GA_ROOT:
        return system.TopLevel(hWnd);
    // Example: a control in popup P owned by main window M: TopLevel gives P, GetParent(P) gives
    // M, TopLevel(M) is M, and GetParent(M) is null, so M is returned.
    case GA_ROOTOWNER: {
        HWND root = system.TopLevel(hWnd);
        for (;;) {
            HWND owner = GetParent(root);
            if (owner == nullptr)
                return root;
            root = system.TopLevel(owner);
        }
    }
    default:
        return nullptr;
    }
}

HWND SetParent(HWND child, HWND newParent)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(child);
    if (record == nullptr || system.IsDesktop(child))
        return nullptr;
    if (newParent == nullptr)
        newParent = system.Desktop();
    // Refuses a dead new parent, the window itself or one of its own descendants, which would make
    // a cycle.
    if (system.Get(newParent) == nullptr || newParent == child || system.IsDescendant(child, newParent))
        return nullptr;
    const HWND oldParent = record->parent;
    const bool wasVisible = system.IsVisibleChain(child);
    // The old position and top-level window are captured before unlinking, so the area it left can
    // be repainted.
    RECT oldArea = system.RectInTopLevel(*record);
    const HWND oldTop = system.TopLevel(child);
    system.Unlink(*record);
    record->parent = newParent;
    if (WindowRecord* parentRecord = system.Peek(newParent))
        system.Link(*parentRecord, child, HWND_TOP);
    // Under the desktop the window gets a surface sized to it; under any other parent its surface
    // is dropped.
    if (system.IsDesktop(newParent))
        vx::ui::UpdateSurfaceSize(*record);
    else
        record->surface.reset();
    if (wasVisible)
        vx::ui::InvalidateTopLevelArea(oldTop, oldArea);
    if (system.IsVisibleChain(child))
        RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    return system.IsDesktop(oldParent) ? system.Desktop() : oldParent;
}

HWND GetWindow(HWND hWnd, UINT command)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr)
        return nullptr;
    switch (command) {
    case GW_CHILD:
        return record->children.empty() ? nullptr : record->children.front();
    case GW_OWNER:
        return system.IsTopLevel(*record) ? record->owner : nullptr;
    case GW_ENABLEDPOPUP:
        return nullptr;
    default:
        break;
    }
    // Sibling commands need a live parent's list; without one they return null and no error is
    // set.
    WindowRecord* parent = system.Peek(record->parent);
    if (parent == nullptr)
        return nullptr;
    const auto& siblings = parent->children;
    auto it = std::find(siblings.begin(), siblings.end(), hWnd);
    if (it == siblings.end())
        return nullptr;
    switch (command) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        // The child list runs from the top, so NEXT moves down the order and PREV up; the ends
        // give null.
        return it + 1 == siblings.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV:
        return it == siblings.begin() ? nullptr : *(it - 1);
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

HWND GetTopWindow(HWND hWnd)
{
    if (hWnd == nullptr)
        hWnd = GetDesktopWindow();
    return GetWindow(hWnd, GW_CHILD);
}

HWND GetNextWindow(HWND hWnd, UINT command)
{
    return GetWindow(hWnd, command);
}

BOOL IsChild(HWND parent, HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    const WindowRecord* record = system.Peek(hWnd);
    // Only a chain of child windows counts: a top-level window is nobody's child.
    while (record != nullptr && (record->style & WS_CHILD)) {
        // Example: control C in group box G inside dialog D, with C and G both WS_CHILD: C's
        // parent G is not D, and G's parent is D, so TRUE.
        if (record->parent == parent)
            return TRUE;
        record = system.Peek(record->parent);
    }
    return FALSE;
}

HWND GetDlgItem(HWND dialog, int id)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(dialog);
    if (record == nullptr)
        return nullptr;
    // Only direct children are searched, in list order; the first with a matching id wins.
    for (HWND child : record->children) {
        const WindowRecord* childRecord = system.Peek(child);
        if (childRecord != nullptr && static_cast<int>(childRecord->id) == id)
            return child;
    }
    SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return nullptr;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC enumProc, LPARAM lParam)
{
    auto& system = WindowSystem::Instance();
    if (enumProc == nullptr)
        return FALSE;
    if (parent == nullptr)
        parent = system.Desktop();
    if (system.Get(parent) == nullptr)
        return FALSE;
    // The list is taken first: windows made or destroyed by the callback do
    // not disturb the walk; destroyed ones are skipped.
    std::vector<HWND> all = system.Subtree(parent);
    // Starting at 1 skips the list's first entry; returns FALSE as soon as the callback does,
    // otherwise TRUE.
    for (std::size_t i = 1; i < all.size(); ++i) {
        if (system.Peek(all[i]) == nullptr)
            continue;
        if (!enumProc(all[i], lParam))
            return FALSE;
    }
    return TRUE;
}

BOOL EnumWindows(WNDENUMPROC enumProc, LPARAM lParam)
{
    auto& system = WindowSystem::Instance();
    if (enumProc == nullptr)
        return FALSE;
    const WindowRecord* desktop = system.Peek(system.Desktop());
    // A copy of the desktop's children is walked, so callbacks that create or destroy top-level
    // windows do not invalidate the loop.
    const std::vector<HWND> topLevels = desktop ? desktop->children : std::vector<HWND>{};
    for (HWND top : topLevels) {
        if (system.Peek(top) != nullptr && !enumProc(top, lParam))
            return FALSE;
    }
    return TRUE;
}

namespace vx::ui
{
std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    // A capture-less lambda converts to WNDENUMPROC, and the result vector travels through the
    // LPARAM.
    EnumWindows(
        [](HWND hWnd, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(hWnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}
}

HWND FindWindowExA(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName)
{
    auto& system = WindowSystem::Instance();
    if (parent == nullptr)
        parent = system.Desktop();
    const WindowRecord* parentRecord = system.Get(parent);
    if (parentRecord == nullptr)
        return nullptr;
    const std::string wantedClass = className ? vx::ui::WindowClassTable::Fold(className) : std::string();
    // Matching starts after childAfter; if childAfter is not a child of parent, nothing is found.
    bool started = childAfter == nullptr;
    for (HWND child : parentRecord->children) {
        if (!started) {
            started = child == childAfter;
            continue;
        }
        const WindowRecord* record = system.Peek(child);
        if (record == nullptr)
            continue;
        // String class names are folded before comparing, so case is ignored; an integer-resource
        // class is compared as the class atom instead.
        if (className != nullptr) {
            const std::string name = IS_INTRESOURCE(className)
                ? std::string()
                : vx::ui::WindowClassTable::Fold(record->windowClass->name.c_str());
            if (IS_INTRESOURCE(className)
                    ? record->windowClass->atom != static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(className))
                    : name != wantedClass)
                continue;
        }
        // The window name must match exactly, case included; a null name or class accepts any
        // window.
        if (windowName != nullptr && record->text != windowName)
            continue;
        return child;
    }
    return nullptr;
}

HWND FindWindowA(LPCSTR className, LPCSTR windowName)
{
    return FindWindowExA(nullptr, nullptr, className, windowName);
}

HWND GetLastActivePopup(HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    if (system.Get(hWnd) == nullptr)
        return nullptr;
    // The active window when hWnd owns it, else hWnd itself.
    HWND active = system.active;
    const WindowRecord* record = system.Peek(active);
    // Walks the owner chain upward from the active window; if hWnd appears anywhere on it, the
    // active window is returned.
    while (record != nullptr && record->owner != nullptr) {
        if (record->owner == hWnd)
            return active;
        record = system.Peek(record->owner);
    }
    return hWnd;
}

namespace vx::ui
{
SIZE ScreenSize()
{
    // The display settings decide (a screen back end may change them).
    auto& system = WindowSystem::Instance();
    // The display settings are read on every call, and a change is carried into the window system
    // through SetScreenSize.
    const SIZE current{vx::gfx::DisplaySettings::ScreenWidth(), vx::gfx::DisplaySettings::ScreenHeight()};
    if (current.cx != system.screen.cx || current.cy != system.screen.cy)
        SetScreenSize(current.cx, current.cy);
    return system.screen;
}

void SetScreenSize(int width, int height)
{
    auto& system = WindowSystem::Instance();
    // Sizes are clamped to at least 1, so SetScreenSize(0, -5) gives 1x1; the size is also written
    // back to the display settings.
    system.screen = SIZE{std::max(width, 1), std::max(height, 1)};
    vx::gfx::DisplaySettings::SetScreenSize(system.screen.cx, system.screen.cy);
    if (WindowRecord* desktop = system.Peek(system.Desktop())) {
        // The desktop's window and client rectangles both cover the whole screen from the origin.
        desktop->window = RECT{0, 0, system.screen.cx, system.screen.cy};
        desktop->client = desktop->window;
    }
}
}

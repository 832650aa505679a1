/*
 * Registers the window classes of the library's controls and keeps the process-wide state that two
 * kinds of class need. Own classes and BUTTON superclasses ask GetClassInfoA first, so a class
 * that is already there is not registered again. Alias classes copy an existing class and route it
 * through one of five fixed forwarders, whose targets sit in a static table filled slot by slot.
 * VelBmpBttn always has VxBmpBttnClassProc as its procedure, which hands each message to an
 * installed hook, or to BUTTON's stored procedure before a hook is set.
 */
#include "frame/ClassRegistration.h"

#include <array>
#include <cstring>

#include "platform/core/CString.h"
#include "platform/core/Resources.h"
#include "platform/sys/MessageBox.h"
#include "platform/ui/WindowApi.h"

namespace
{
HINSTANCE ResolveInstance(HINSTANCE instance)
{
    // A null instance falls back to the resource handle of the current module state.
    return instance != nullptr ? instance : AfxGetResourceHandle();
}

// ---- Aliases ---------------------------------------------------------------------

// The alias table: how many aliases exist and the procedure each one copies.
struct AliasTable
{
    // Number of slots in use, which is also the next free slot.
    unsigned count = 0;
    std::array<WNDPROC, 5> targets{};
};

AliasTable& Aliases()
{
    static AliasTable table;
    return table;
}

// Five fixed forwarders: each alias needs a procedure address of its own.
template <std::size_t Slot>
LRESULT AliasForwarder(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The target is read at call time, so it is the procedure stored for this slot when the alias
    // was registered.
    WNDPROC target = Aliases().targets[Slot];
    return target != nullptr ? CallWindowProcA(target, hWnd, message, wParam, lParam)
                             : DefWindowProcA(hWnd, message, wParam, lParam);
}

constexpr std::array<WNDPROC, 5> kForwarders = {&AliasForwarder<0>, &AliasForwarder<1>, &AliasForwarder<2>,
                                                &AliasForwarder<3>, &AliasForwarder<4>};

// ---- VelBmpBttn ------------------------------------------------------------------

struct BmpBttnClass
{
    WNDPROC buttonProc = nullptr;   // "BUTTON"'s procedure
    WNDPROC hook = nullptr;         // the bitmap button's own, once installed
};

BmpBttnClass& BmpBttn()
{
    static BmpBttnClass state;
    return state;
}
}

void VxReportRegistrationFailure(const char* className)
{
    CString text;
    text.Format("Fensterklasse <%s> konnte nicht registriert werden.", className != nullptr ? className : "");
    MessageBoxA(nullptr, text.GetString(), "Fehler beim Registrieren eines Objektes", MB_ICONHAND | MB_SYSTEMMODAL);
}

int VxRegisterOwnClass(HINSTANCE instance, const char* className, UINT style, WNDPROC procedure, HICON icon,
                       HCURSOR cursor, HBRUSH background, bool reportFailure)
{
    if (className == nullptr || procedure == nullptr)
        return 0;
    instance = ResolveInstance(instance);
    WNDCLASSA existing{};
    // An existing class counts as done whatever its attributes are.
    if (GetClassInfoA(instance, className, &existing))
        return 1;
    WNDCLASSA wndClass{};
    wndClass.style = style;
    wndClass.lpfnWndProc = procedure;
    wndClass.hInstance = instance;
    wndClass.hIcon = icon;
    wndClass.hCursor = cursor;
    wndClass.hbrBackground = background;
    wndClass.lpszMenuName = nullptr;
    wndClass.lpszClassName = className;
    if (AfxRegisterClass(&wndClass))
        return 1;
    if (!reportFailure)
        return 0;
    // The failure is shown and still answered with 1.
    VxReportRegistrationFailure(className);
    return 1;
}

int VxRegisterButtonSuperclass(HINSTANCE instance, const char* className, UINT style, WNDPROC hook,
                               WNDPROC* buttonProcedure)
{
    if (className == nullptr || hook == nullptr)
        return 0;
    instance = ResolveInstance(instance);
    WNDCLASSA existing{};
    if (GetClassInfoA(instance, className, &existing))
        return existing.lpfnWndProc == hook ? 1 : 0;
    WNDCLASSA button{};
    // A null instance asks for the system's BUTTON class.
    if (!GetClassInfoA(nullptr, "BUTTON", &button))
        return 0;
    if (buttonProcedure != nullptr)
        *buttonProcedure = button.lpfnWndProc;
    // All other fields of BUTTON's record, such as the cursor, brush and extra bytes, stay as
    // copied.
    button.style = style;
    button.lpfnWndProc = hook;
    button.hInstance = instance;
    button.lpszClassName = className;
    return AfxRegisterClass(&button) ? 1 : 0;
}

int RegisterAliasClass(const char*, const char* existingClass, const char* aliasName)
{
    AliasTable& table = Aliases();
    // A full table answers 1 and registers nothing.
    if (table.count >= table.targets.size())
        return 1;
    if (existingClass == nullptr)
        return 1;
    const HINSTANCE instance = AfxGetResourceHandle();
    WNDCLASSA wndClass{};
    if (!GetClassInfoA(instance, existingClass, &wndClass))
        return 0;
    // CS_GLOBALCLASS is cleared so the alias belongs only to this instance.
    wndClass.style &= ~static_cast<UINT>(CS_GLOBALCLASS);
    wndClass.lpszClassName = aliasName;
    wndClass.hInstance = instance;
    const unsigned slot = table.count;
    // The target is stored before registering; after a failure the count does not advance, so the
    // next call reuses the slot.
    table.targets[slot] = wndClass.lpfnWndProc;
    wndClass.lpfnWndProc = kForwarders[slot];
    if (!RegisterClassA(&wndClass))
        return 0;
    ++table.count;
    return 1;
}

LRESULT VxBmpBttnClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The hook comes first, then BUTTON's procedure, and DefWindowProcA only before registration
    // has stored one.
    const BmpBttnClass& state = BmpBttn();
    if (state.hook != nullptr)
        return CallWindowProcA(state.hook, hWnd, message, wParam, lParam);
    if (state.buttonProc != nullptr)
        return CallWindowProcA(state.buttonProc, hWnd, message, wParam, lParam);
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

WNDPROC VxSetBmpBttnHook(WNDPROC hook)
{
    WNDPROC previous = BmpBttn().hook;
    // The hook must never be the class procedure itself: that would loop.
    BmpBttn().hook = hook == &VxBmpBttnClassProc ? nullptr : hook;
    return previous;
}

WNDPROC VxBmpBttnButtonProc()
{
    return BmpBttn().buttonProc;
}

int VxRegisterBmpBttnClass(HINSTANCE instance)
{
    // Registration stores BUTTON's procedure in the shared state that VxBmpBttnClassProc falls
    // back on.
    return VxRegisterButtonSuperclass(instance, "VelBmpBttn", CS_PARENTDC, &VxBmpBttnClassProc, &BmpBttn().buttonProc);
}

/*
 * Decides whether a formatted edit may show its range warning when the focus moves, and shows it.
 * Both focus tests first need two live windows and then compare parents; FormOf steps over a
 * COleControl host. WindowStillThere lets callers check the edit after a call that may have
 * destroyed it.
 */
#include "edit/internal/EditWarning.h"

#include "platform/core/CString.h"
#include "platform/sys/Sys.h"
#include "platform/ui/Ui.h"

namespace vx::edit
{
namespace
{
// The parent, one level further up where it is an embedded control.
HWND FormOf(HWND window)
{
    HWND parent = ::GetParent(window);
    if (parent == nullptr)
        return nullptr;
    CWnd* object = CWnd::FromHandlePermanent(parent);
    // An edit hosted by a COleControl is judged by that control's own parent.
    if (object != nullptr && object->IsKindOf(RUNTIME_CLASS(COleControl)))
        parent = ::GetParent(parent);
    return parent;
}

bool BothAlive(HWND self, HWND newFocus)
{
    return self != nullptr && newFocus != nullptr && ::IsWindow(self) && ::IsWindow(newFocus);
}
}

bool FocusStaysInForm(HWND self, HWND newFocus)
{
    if (!BothAlive(self, newFocus))
        return false;
    HWND mine = FormOf(self);
    HWND theirs = FormOf(newFocus);
    if (mine == nullptr || theirs == nullptr)
        return false;
    return theirs == mine || theirs == ::GetParent(mine);
}

bool FocusStaysWithParent(HWND self, HWND newFocus)
{
    if (!BothAlive(self, newFocus))
        return false;
    HWND parent = ::GetParent(self);
    return parent != nullptr && ::GetParent(newFocus) == parent;
}

bool WindowStillThere(HWND self)
{
    // A null handle counts as still there.
    return self == nullptr || ::IsWindow(self);
}

void ShowEditWarning(HWND self, UINT stringId)
{
    CString text;
    // With no caption given, the message box shows the system's default title.
    text.LoadString(stringId);
    ::MessageBoxA(self != nullptr ? ::GetParent(self) : nullptr, text, nullptr, MB_ICONEXCLAMATION | MB_OK);
}
}

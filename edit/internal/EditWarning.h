#pragma once

#include "platform/core/WinTypes.h"

// The range messages of the formatted edits when the user leaves a field.
// A message only makes sense while the user stays in the same form: when the
// focus goes to another application, another dialog or nowhere, the value is
// still corrected but nothing is shown.
namespace vx::edit
{
// The rule of the numeric edits: the parents of both windows (each taken one
// level up where it is an embedded control) are the same, or the new window's
// parent is one level further up (the focus goes back to a grid that hosts
// the edit, for example).
bool FocusStaysInForm(HWND self, HWND newFocus);
// The rule of the time and picture edits: both windows have the same parent.
bool FocusStaysWithParent(HWND self, HWND newFocus);
// The window is still there after a call that may have closed it (the owner
// reacting to a notification or a message box); a control without a window
// cannot lose it.
bool WindowStillThere(HWND self);
// The message box with the library string `stringId`, owned by the edit's parent.
void ShowEditWarning(HWND self, UINT stringId);
}

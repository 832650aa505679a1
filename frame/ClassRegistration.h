#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/UiStructs.h"

// The window-class registration scheme of the library's controls. Every
// control's static registration function goes through these helpers:
//
//   1. an existing class of that name (for the instance) is not registered
//      again; a superclass of "BUTTON" then answers whether the existing
//      class's procedure is its own hook;
//   2. a superclass of "BUTTON" copies "BUTTON"'s class record, keeps its
//      procedure for every message the control leaves alone, and puts in its
//      own style, hook, instance and name;
//   3. a class of its own gets a fresh record (style, procedure, instance,
//      icon, cursor, brush, no menu, name);
//   4. registration through AfxRegisterClass; a failure shows the German box
//      (edits, grid, round corner) and still counts as done, or answers 0
//      without a word (button superclasses).
// A null instance means the resource instance of the current module state.

// Registers a class of the control's own. With `reportFailure` a failure
// shows the registration box and the function still returns 1; without it a
// failure returns 0.
VXTOOL_API int VxRegisterOwnClass(HINSTANCE instance, const char* className, UINT style, WNDPROC procedure,
                                  HICON icon, HCURSOR cursor, HBRUSH background, bool reportFailure = true);

// Registers a superclass of "BUTTON" with `hook` as its procedure and stores
// "BUTTON"'s procedure in *buttonProcedure (for the hook to pass messages
// on). Returns whether the class (new or already there) has `hook` as its
// procedure; 0 without a message on failure.
VXTOOL_API int VxRegisterButtonSuperclass(HINSTANCE instance, const char* className, UINT style, WNDPROC hook,
                                          WNDPROC* buttonProcedure);

// The box of a failed registration: no owner, MB_ICONHAND | MB_SYSTEMMODAL,
// title "Fehler beim Registrieren eines Objektes", text
// "Fensterklasse <name> konnte nicht registriert werden.".
VXTOOL_API void VxReportRegistrationFailure(const char* className);

// Registers a copy of an existing class of the current resource instance
// under a new name; each alias gets a procedure of its own that passes every
// call on to the copied class's procedure. At most five aliases: later calls
// return 1 and register nothing. The first argument is not used.
VXTOOL_API int RegisterAliasClass(const char* ignored, const char* existingClass, const char* aliasName);

// ---- "VelBmpBttn", registered at attach ---------------------------------------
// Until the bitmap-button code installs its hook (VxSetBmpBttnHook), the
// class's procedure passes everything to "BUTTON"'s procedure, so templates
// naming the class get working buttons from the start. The class's procedure
// stays VxBmpBttnClassProc either way; it is what a later registration call
// recognises as "its own hook".
VXTOOL_API LRESULT VxBmpBttnClassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Installs the bitmap button's procedure (null: back to plain buttons);
// returns the previous one.
VXTOOL_API WNDPROC VxSetBmpBttnHook(WNDPROC hook);
// "BUTTON"'s procedure, as stored at registration (null before).
VXTOOL_API WNDPROC VxBmpBttnButtonProc();
// Registers "VelBmpBttn" (style CS_PARENTDC, superclass of "BUTTON");
// non-zero when the class exists with VxBmpBttnClassProc.
VXTOOL_API int VxRegisterBmpBttnClass(HINSTANCE instance);

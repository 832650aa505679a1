#pragma once

#include <functional>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"

// The message-box service. Every box of the system goes through MessageBoxA:
// a test responder answers it when one is installed, else the windowed
// presenter of the display backend, else (headless) the box is written to
// standard error and answered with its default button.

// Buttons (the low four bits of the style).
#define MB_OK                0x00000000u
#define MB_OKCANCEL          0x00000001u
#define MB_ABORTRETRYIGNORE  0x00000002u
#define MB_YESNOCANCEL       0x00000003u
#define MB_YESNO             0x00000004u
#define MB_RETRYCANCEL       0x00000005u
#define MB_CANCELTRYCONTINUE 0x00000006u
#define MB_TYPEMASK          0x0000000Fu

// Icons.
#define MB_ICONHAND          0x00000010u
#define MB_ICONSTOP          MB_ICONHAND
#define MB_ICONERROR         MB_ICONHAND
#define MB_ICONQUESTION      0x00000020u
#define MB_ICONEXCLAMATION   0x00000030u
#define MB_ICONWARNING       MB_ICONEXCLAMATION
#define MB_ICONASTERISK      0x00000040u
#define MB_ICONINFORMATION   MB_ICONASTERISK
#define MB_ICONMASK          0x000000F0u

// Default button.
#define MB_DEFBUTTON1        0x00000000u
#define MB_DEFBUTTON2        0x00000100u
#define MB_DEFBUTTON3        0x00000200u
#define MB_DEFBUTTON4        0x00000300u
#define MB_DEFMASK           0x00000F00u

// Modality and placement.
#define MB_APPLMODAL         0x00000000u
#define MB_SYSTEMMODAL       0x00001000u
#define MB_TASKMODAL         0x00002000u
#define MB_MODEMASK          0x00003000u
#define MB_HELP              0x00004000u
#define MB_NOFOCUS           0x00008000u
#define MB_SETFOREGROUND     0x00010000u
#define MB_DEFAULT_DESKTOP_ONLY 0x00020000u
#define MB_TOPMOST           0x00040000u
#define MB_RIGHT             0x00080000u
#define MB_RTLREADING        0x00100000u

// Answers.
#define IDOK       1
#define IDCANCEL   2
#define IDABORT    3
#define IDRETRY    4
#define IDIGNORE   5
#define IDYES      6
#define IDNO       7
#define IDCLOSE    8
#define IDHELP     9
#define IDTRYAGAIN 10
#define IDCONTINUE 11

VXHOST_API int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// Plays the sound of the given icon class (0xFFFFFFFF: the simple beep).
// Headless nothing is heard; listeners (tests) still learn of every beep.
VXHOST_API BOOL MessageBeep(UINT type);

// The framework's box: the application's title as caption. The application
// object installs its own handler (see vx::SetAfxMessageBoxHandler).
VXHOST_API int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
// The text is string resource `promptId`, found through the resource chain.
VXHOST_API int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));

namespace vx
{
// One box as the system asked for it (texts in code page 1252).
struct MessageBoxRecord
{
    CString text;
    CString caption;
    UINT style = MB_OK;
    HWND owner = nullptr;
};

// Answers a box with one of the ID... codes.
using MessageBoxResponder = std::function<int(const MessageBoxRecord&)>;
// Shows a box on screen and returns the button that closed it.
using MessageBoxPresenter = std::function<int(const MessageBoxRecord&)>;
using MessageBeepListener = std::function<void(UINT type)>;
// Shows a framework box (AfxMessageBox): text, style, help id -> answer.
using AfxMessageBoxHandler = std::function<int(LPCSTR text, UINT type, UINT helpId)>;

// Install or remove (empty function) the test responder; returns the previous one.
VXHOST_API MessageBoxResponder SetMessageBoxResponder(MessageBoxResponder responder);
// Install or remove the windowed presenter of a display backend.
VXHOST_API MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);
VXHOST_API MessageBeepListener SetMessageBeepListener(MessageBeepListener listener);
VXHOST_API AfxMessageBoxHandler SetAfxMessageBoxHandler(AfxMessageBoxHandler handler);

// The buttons of a style in the order they are shown (ID... codes).
VXHOST_API std::vector<int> MessageBoxButtons(UINT style);
// The button that Enter would press: MB_DEFBUTTONn if the box has that many
// buttons, else the first.
VXHOST_API int MessageBoxDefaultAnswer(UINT style);

}

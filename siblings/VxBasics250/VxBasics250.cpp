/*
 * Both exported functions pass their arguments to ShowReport, which shows one OK message box; they
 * differ only in the owner window.
 */
#include "siblings/VxBasics250/VxBasics250.h"

#include "platform/core/CString.h"
#include "platform/sys/MessageBox.h"

namespace
{
int ShowReport(int errorNumber, const char* title, const char* details, HWND owner)
{
    CString text;
    text.Format("Fehlernummer: %d\n\n%s", errorNumber, details != nullptr ? details : "");
    // Null details print as empty text; a null or empty title gives the caption Fehler.
    return MessageBoxA(owner, text, title != nullptr && *title != '\0' ? title : "Fehler", MB_OK | MB_ICONHAND);
}
}

extern "C" int ShowErrorDialog(int errorNumber, const char* title, const char* details)
{
    return ShowReport(errorNumber, title, details, nullptr);
}

extern "C" int ShowErrorDialogWithOwner(int errorNumber, const char* title, const char* details, HWND owner)
{
    return ShowReport(errorNumber, title, details, owner);
}

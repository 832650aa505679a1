/*
 * Turns exceptions that reach the message loop into problem reports. ProcessWndProcException picks
 * a handler: VxHandleSeException for fault exceptions, which adds the module path, version, dump,
 * registers and stack, or VxHandleException for any other exception, which adds its error message.
 * Exceptions during WM_CREATE and WM_PAINT go to the base class instead. Both handlers fill an
 * ErrorRecord for ShowErrorRecord. ShowErrorRecord tries the dialog export of
 * m_strErrorDialogLibrary and falls back to a plain message box.
 */
#include <cstdint>
#include <cstring>

#include "frame/VXAppBase.h"
#include "platform/sys/DynamicLibrary.h"
#include "platform/sys/MessageBox.h"
#include "platform/ui/UiConstants.h"

using Velmora::Common::Exception::CVXSeException;

namespace
{
const char* const kDetailsHead = "Interner Anwendungsfehler\nDetails:\n\n";
const char* const kReportTitle = "Nicht behandelter Fehler in der Anwendung!";

using ShowErrorDialogFunction = int (*)(int errorNumber, const char* title, const char* details);
using ShowErrorDialogWithOwnerFunction = int (*)(int errorNumber, const char* title, const char* details,
                                                 HWND owner);

// The host keeps no message table for these codes; dispatch errors get their
// customary name.
CString SystemTextOfCode(long code)
{
    // The code is taken as its 32-bit pattern, so a negative long such as -1 becomes 0xFFFFFFFF,
    // which lies outside the dispatch range and gives "Unknown error 0xFFFFFFFF".
    const auto value = static_cast<unsigned long>(static_cast<std::uint32_t>(code));
    CString text;
    // Example: 0x80040205 lies inside the range and prints as "IDispatch error #5", the offset
    // from the range's first code.
    if (value >= 0x80040200ul && value <= 0x8004FFFFul)
        text.Format("IDispatch error #%d", static_cast<int>(value - 0x80040200ul));
    else
        text.Format("Unknown error 0x%0lX", value);
    return text;
}
}

LRESULT CVXAppBase::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    // Only when a message is given: an exception raised while handling WM_CREATE or WM_PAINT gets
    // no report here and is left to CWinApp's own handling.
    if (pMsg != nullptr && (pMsg->message == WM_CREATE || pMsg->message == WM_PAINT))
        return CWinApp::ProcessWndProcException(e, pMsg);
    // Fault exceptions get the register and stack report; every other exception goes to the
    // virtual VxHandleException, which a derived application may replace.
    if (auto* fault = DYNAMIC_DOWNCAST(CVXSeException, e))
        return VxHandleSeException(fault);
    return VxHandleException(e);
}

long CVXAppBase::VxHandleException(CException* e)
{
    CString details = kDetailsHead;
    if (e != nullptr) {
        // The zeroed buffer stays empty if GetErrorMessage writes nothing, so the details then end
        // right after the heading.
        char message[513] = {};
        e->GetErrorMessage(message, sizeof message);
        details += message;
    } else {
        details += "\n";
    }
    details += "\n\n";
    ErrorRecord record;
    record.title = kReportTitle;
    record.errorNumber = m_nErrorNumber;
    record.details = details;
    record.file = "VXAPPBAS";
    record.function = "CVXAppBase::VxHandleException";
    record.line = 882;
    ShowErrorRecord(record);
    // The handler returns 1 whatever the user answers in the report, and ProcessWndProcException
    // passes that on as the message's result.
    return 1;
}

long CVXAppBase::VxHandleSeException(CVXSeException* e)
{
    CString details = kDetailsHead;
    details.AppendFormat("Ihr Problembericht enth\xE4lt Folgendes:\nInformationen \xFC" "ber den Zustand von %s\n"
                         "Versionsnummer: %s\nzum Zeitpunkt als das Problem auftrat.\n\n",
                         m_strModulePath.GetString(), m_strVersion.GetString());
    if (e != nullptr) {
        CString block;
        // Each Format call replaces block, so the three parts are appended in turn: dump, then
        // registers, then stack.
        e->FormatDump(block);
        details += block + "\n";
        e->FormatRegs(block);
        details += block + "\n";
        e->FormatStack(block);
        details += block + "\n";
    }
    ErrorRecord record;
    record.title = kReportTitle;
    record.errorNumber = m_nErrorNumber;
    record.details = details;
    record.file = "VXAPPBAS";
    record.function = "CVXAppBase::VxHandleSeException";
    record.line = 854;
    ShowErrorRecord(record);
    return 1;
}

int CVXAppBase::ShowErrorRecord(const ErrorRecord& record)
{
    // 1-3: the library's entry point and the details it shows.
    CString details;
    // Both handlers leave code at its default of -1, so their reports take this branch: -1 prints
    // as 0xffffffff, followed by SystemTextOfCode's "Unknown error" text.
    if (record.code < 0) {
        details.Format("Code: 0x%x - %s\n%s\n\nDatei: %s\nFunktion: %s\nLine: %ld",
                       static_cast<unsigned>(record.code), SystemTextOfCode(record.code).GetString(),
                       record.details.GetString(), record.file.GetString(), record.function.GetString(), record.line);
    } else {
        details.Format("Code: %ld\n%s\n\nDatei: %s\nFunktion: %s\nLine: %ld", record.code, record.details.GetString(),
                       record.file.GetString(), record.function.GetString(), record.line);
    }
    int result = 0;
    bool shown = false;
    // The owner decides which export is looked up. A missing library or a missing export leaves
    // shown false and falls through to the plain box. GetProcAddress's result is cast to a plain
    // function-pointer type before the exact signature.
    if (HMODULE library = LoadLibraryA(m_strErrorDialogLibrary)) {
        // 4: the dialog of the suite.
        if (record.owner != nullptr) {
            if (auto show = reinterpret_cast<ShowErrorDialogWithOwnerFunction>(
                    reinterpret_cast<void (*)()>(GetProcAddress(library, "ShowErrorDialogWithOwner")))) {
                result = show(record.errorNumber, record.title, details, record.owner);
                shown = true;
            }
        } else if (auto show = reinterpret_cast<ShowErrorDialogFunction>(reinterpret_cast<void (*)()>(GetProcAddress(library, "ShowErrorDialog")))) {
            result = show(record.errorNumber, record.title, details);
            shown = true;
        }
        FreeLibrary(library);
    }
    if (shown)
        return result;
    // 5: without the library, the plain box.
    CString text;
    // The plain box shows the unformatted record details and prints the code as a signed decimal,
    // so -1 appears here as -1 rather than as hex.
    text.Format("Fehler: #%ld\n%s\n\nDetailinformationen:\nCode: %ld\n%s\n\nDatei: %s\nFunktion: %s\nLine: %ld",
                static_cast<long>(record.errorNumber), record.title.GetString(), record.code,
                record.details.GetString(), record.file.GetString(), record.function.GetString(), record.line);
    return MessageBoxA(nullptr, text, "Fehlermeldung", MB_ICONHAND);
}

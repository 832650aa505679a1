#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"
#include "platform/ui/CWnd.h"

// The status line: one window of the application (set with SetCWnd) shows
// progress texts. Every function returns 0 and does nothing while no window
// is set. The application's idle flag tells whether the idle text
// ("Bereit", string 57345) is on show; Out clears it.
class VXTOOL_API CStatus
{
public:
    CStatus() = default;

    // Stores the window (a null window is ignored) and the idle flag.
    static short SetCWnd(CWnd* status, int* idleFlag);

    // Shows the text up to its first line feed, at once.
    static short Out(CString& text);
    static short Out(char* text);
    static short Out(unsigned short resourceId);
    // The string followed by ",  <n> %", n capped at 100.
    static short OutProzent(unsigned short resourceId, unsigned short percent);

    // Remembers what the line shows now (the idle text while idle) ...
    short Save();
    // ... and puts it back.
    short Restore();

private:
    static short Show(const CString& text);

    CString m_strSaved;
    BOOL m_fSaved = FALSE;
    BOOL m_fSavedIdle = FALSE;   // the line was idle when saved
};

/*
 * All CStatus objects share one static StatusLine: SetCWnd fills it, and every output goes through
 * Show. Show writes the first line of the text to the window and clears the idle flag. Save and
 * Restore work per object: Save records the current text (or the idle text while idle), and
 * Restore shows it again and sets the idle flag back.
 */
#include "frame/Status.h"

#include <algorithm>

#include "frame/NumberFormatAndChecks.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/WindowApi.h"

namespace
{
constexpr UINT kIdleMessageId = 57345;   // the framework's "Bereit"

// The status window and the application's idle flag. The window is kept by
// handle as well, so a window destroyed behind our back is only skipped.
struct StatusLine
{
    CWnd* window = nullptr;
    HWND handle = nullptr;
    int* idleFlag = nullptr;
};

StatusLine& Line()
{
    static StatusLine line;
    return line;
}

bool HasWindow()
{
    const StatusLine& line = Line();
    // The stored handle is checked with IsWindow, so a destroyed window turns every call into a
    // no-op instead of touching it.
    return line.window != nullptr && line.handle != nullptr && ::IsWindow(line.handle);
}

CString FirstLine(const CString& text)
{
    const int lineFeed = text.Find('\n');
    return lineFeed < 0 ? text : text.Left(lineFeed);
}
}

short CStatus::SetCWnd(CWnd* status, int* idleFlag)
{
    if (status == nullptr)
        return 0;
    StatusLine& line = Line();
    line.window = status;
    line.handle = status->GetSafeHwnd();
    line.idleFlag = idleFlag;
    return 0;
}

short CStatus::Show(const CString& text)
{
    if (!HasWindow())
        return 0;
    StatusLine& line = Line();
    ::SetWindowTextA(line.handle, FirstLine(text).GetString());
    ::UpdateWindow(line.handle);
    if (line.idleFlag != nullptr)
        *line.idleFlag = 0;
    return 0;
}

short CStatus::Out(CString& text)
{
    return Show(text);
}

short CStatus::Out(char* text)
{
    return Show(CString(text));
}

short CStatus::Out(unsigned short resourceId)
{
    // The window is checked before LoadString, so no string is loaded when nothing can show it.
    if (!HasWindow())
        return 0;
    CString text;
    text.LoadString(resourceId);
    return Show(text);
}

short CStatus::OutProzent(unsigned short resourceId, unsigned short percent)
{
    if (!HasWindow())
        return 0;
    CString text;
    text.LoadString(resourceId);
    // Example: the string "Speichern" with percent 150 shows "Speichern,  100 %".
    text.AppendFormat(",  %d %%", static_cast<int>(std::min<unsigned short>(percent, 100)));
    return Show(text);
}

short CStatus::Save()
{
    if (!HasWindow())
        return 0;
    const StatusLine& line = Line();
    m_fSavedIdle = line.idleFlag != nullptr && *line.idleFlag != 0;
    if (m_fSavedIdle) {
        m_strSaved.LoadString(kIdleMessageId);
    } else {
        // GetWindowTextA cuts longer texts to fit the buffer, so at most 1023 characters are
        // saved.
        char buffer[1024] = {};
        ::GetWindowTextA(line.handle, buffer, sizeof buffer);
        m_strSaved = buffer;
    }
    m_fSaved = TRUE;
    return 0;
}

short CStatus::Restore()
{
    if (!HasWindow())
        return 0;
    // A Restore without a preceding Save shows the assertion box and then returns without changing
    // the line.
    AssertWin(m_fSaved, "m_fSaved", __FILE__, __LINE__);
    if (!m_fSaved)
        return 0;
    Show(m_strSaved);
    // An idle line stays the application's idle text to manage.
    const StatusLine& line = Line();
    if (m_fSavedIdle && line.idleFlag != nullptr)
        *line.idleFlag = 1;
    return 0;
}

#pragma once

#include "platform/core/WinTypes.h"

// What the caption syntax of a bitmap text button sets besides the window style.
struct BmpTextFlags
{
    DWORD style = 0;          // the window style bits (BS_..., WS_TABSTOP)
    bool frameless = false;   // "E": no frame, and no frame margin in SizeToContent
    bool lineFrame = false;   // "L": a thin line instead of the raised frame
    bool underscore = false;  // "_F": the caption is drawn underlined
    bool useTheme = true;     // "T"
    int lessCount = 0;        // number of "<" marks (-1 after "~")
    int greaterCount = 0;     // number of ">" marks (-1 after "~")
    bool mark = false;        // set by "<", ">", "~" and "RE"
};

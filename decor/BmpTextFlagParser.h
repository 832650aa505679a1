#pragma once

#include "decor/BmpTextFlags.h"
#include "frame/VxToolExport.h"
#include "platform/core/CString.h"

// The caption syntax of the bitmap text button: "caption|(flags)BITMAP_NAME",
// for example "|(+S-F-T-E)IDB_FILTER_BITMAP_GO" or "- Filter ausblenden|(-F-T+L)".
// Pure text work, so the button and the fuzz target share it.
class VXTOOL_API BmpTextFlagParser
{
public:
    // Splits at the first "|": the caption before it (the whole text when there
    // is none) and the flags-and-name part after it.
    static void SplitText(const char* text, CString& caption, CString& flagsAndName);

    // Applies the flags in parentheses to `flags` and returns the bitmap name:
    // the text after ")" when a "(" was seen (empty when the ")" is missing),
    // else the whole text. `autoSize` becomes 1 when the flags ask for it and is
    // left alone otherwise. A null text counts as empty.
    static CString Parse(const char* flagsAndName, BmpTextFlags& flags, int& autoSize);
};

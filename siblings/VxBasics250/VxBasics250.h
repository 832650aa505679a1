#pragma once

#include "platform/core/WinTypes.h"

// The suite's error dialog. It shows the title as its caption, then the error
// number and the details, with a single OK button, and returns the button
// that closed it (IDOK). Texts are code page 1252.
extern "C" {
__attribute__((visibility("default"))) int ShowErrorDialog(int errorNumber, const char* title, const char* details);
__attribute__((visibility("default"))) int ShowErrorDialogWithOwner(int errorNumber, const char* title,
                                                                    const char* details, HWND owner);
}

#pragma once

#include "platform/core/WinTypes.h"

namespace vx::ui
{
// The German keyboard layout the system is used with, as far as typing needs
// it: which key (and Shift) gives a character, and which character a key
// gives. Characters the layout cannot type without AltGr go through
// VK_PACKET, as an input method would send them.
class KeyboardLayout
{
public:
    struct Stroke
    {
        UINT virtualKey = 0;
        bool shift = false;
    };

    // The key for a code page 1252 character; virtualKey 0 when none.
    static Stroke KeyFor(unsigned char character);
    // The character a key gives with the modifier state; 0 for none.
    static unsigned char CharacterFor(UINT virtualKey, bool shift, bool capsLock, bool control);
    // The scan code of a key (set 1), for the lParam of key messages.
    static UINT ScanCode(UINT virtualKey);
    static bool IsExtended(UINT virtualKey);
};
}

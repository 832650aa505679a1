/*
 * Answers GetSystemMetrics from the current screen size and fixed frame and control sizes. Indexes
 * not listed return 0.
 */
#include "platform/gfx/SystemMetrics.h"

#include "platform/gfx/DisplaySettings.h"

using vx::gfx::DisplaySettings;

int GetSystemMetrics(int index)
{
    const int screenWidth = DisplaySettings::ScreenWidth();
    const int screenHeight = DisplaySettings::ScreenHeight();
    // The work area leaves room for a task bar of 30 pixels.
    constexpr int kTaskBar = 30;
    // The caption height: SM_CYCAPTION adds one pixel to it, and the caption buttons use it as is.
    constexpr int kCaption = 18;
    switch (index) {
    case SM_CXSCREEN: case SM_CXVIRTUALSCREEN: return screenWidth;
    case SM_CYSCREEN: case SM_CYVIRTUALSCREEN: return screenHeight;
    case SM_XVIRTUALSCREEN: case SM_YVIRTUALSCREEN: return 0;
    case SM_CXFULLSCREEN: return screenWidth;
    // Example: on a 1024x768 screen this gives 768 - 30 - 18 - 1 = 719.
    case SM_CYFULLSCREEN: return screenHeight - kTaskBar - kCaption - 1;
    // The maximized size passes the screen by 8 pixels, so the frame falls outside it: 1032 on a
    // 1024-wide screen, and 768 - 30 + 8 = 746 in height.
    case SM_CXMAXIMIZED: return screenWidth + 8;
    case SM_CYMAXIMIZED: return screenHeight - kTaskBar + 8;
    case SM_CXMAXTRACK: return screenWidth + 12;
    case SM_CYMAXTRACK: return screenHeight + 12;
    case SM_CXVSCROLL: case SM_CYHSCROLL: case SM_CYVSCROLL: case SM_CXHSCROLL: return 16;
    case SM_CYVTHUMB: case SM_CXHTHUMB: return 16;
    case SM_CYCAPTION: return kCaption + 1;
    case SM_CYSMCAPTION: return 16;
    case SM_CXBORDER: case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME: case SM_CYDLGFRAME: return 3;
    case SM_CXFRAME: case SM_CYFRAME: return 4;
    case SM_CXEDGE: case SM_CYEDGE: return 2;
    case SM_CXFOCUSBORDER: case SM_CYFOCUSBORDER: return 1;
    case SM_CXICON: case SM_CYICON: case SM_CXCURSOR: case SM_CYCURSOR: return 32;
    case SM_CXSMICON: case SM_CYSMICON: return 16;
    case SM_CXICONSPACING: case SM_CYICONSPACING: return 75;
    case SM_CYMENU: return 19;
    case SM_CXSIZE: case SM_CYSIZE: return kCaption;
    case SM_CXSMSIZE: case SM_CYSMSIZE: return 15;
    case SM_CXMENUSIZE: case SM_CYMENUSIZE: return kCaption;
    case SM_CXMIN: return 112;
    case SM_CYMIN: return 27;
    case SM_CXMINTRACK: return 112;
    case SM_CYMINTRACK: return 27;
    case SM_CXDOUBLECLK: case SM_CYDOUBLECLK: return 4;
    case SM_CXDRAG: case SM_CYDRAG: return 4;
    case SM_CXMENUCHECK: case SM_CYMENUCHECK: return 13;
    case SM_MOUSEPRESENT: case SM_MOUSEWHEELPRESENT: return 1;
    case SM_CMOUSEBUTTONS: return 3;
    case SM_CMONITORS: case SM_SAMEDISPLAYFORMAT: return 1;
    case SM_CYKANJIWINDOW: case SM_DEBUG: case SM_SWAPBUTTON: case SM_MENUDROPALIGNMENT:
    case SM_REMOTESESSION: return 0;
    // Any other index, whether known or not, reads as 0.
    default: return 0;
    }
}

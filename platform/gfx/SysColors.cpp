#include "platform/gfx/SysColors.h"

#include <array>

#include "platform/gfx/GdiObjectTable.h"

namespace
{
// The classic grey scheme; 3-D light, face and shadow keep the steps the edge
// drawing relies on (highlight > light >= face > shadow > dark shadow).
constexpr std::array<COLORREF, vx::gfx::kSysColorCount> kSysColors = {
    RGB(200, 200, 200),   // scroll bar
    RGB(58, 110, 165),    // desktop
    RGB(10, 36, 106),     // active caption
    RGB(128, 128, 128),   // inactive caption
    RGB(212, 208, 200),   // menu
    RGB(255, 255, 255),   // window
    RGB(0, 0, 0),         // window frame
    RGB(0, 0, 0),         // menu text
    RGB(0, 0, 0),         // window text
    RGB(255, 255, 255),   // caption text
    RGB(212, 208, 200),   // active border
    RGB(212, 208, 200),   // inactive border
    RGB(128, 128, 128),   // application workspace
    RGB(10, 36, 106),     // highlight
    RGB(255, 255, 255),   // highlight text
    RGB(212, 208, 200),   // button face
    RGB(128, 128, 128),   // button shadow
    RGB(128, 128, 128),   // grey text
    RGB(0, 0, 0),         // button text
    RGB(212, 208, 200),   // inactive caption text
    RGB(255, 255, 255),   // button highlight
    RGB(64, 64, 64),      // 3-D dark shadow
    RGB(212, 208, 200),   // 3-D light
    RGB(0, 0, 0),         // info text
    RGB(255, 255, 225),   // info background
    RGB(181, 181, 181),   // (unused index 25)
    RGB(0, 0, 128),       // hot light
    RGB(166, 202, 240),   // gradient active caption
    RGB(192, 192, 192),   // gradient inactive caption
    RGB(49, 106, 197),    // menu highlight
    RGB(212, 208, 200),   // menu bar
};
}

DWORD GetSysColor(int index)
{
    if (index < 0 || index >= vx::gfx::kSysColorCount)
        return 0;
    return kSysColors[static_cast<std::size_t>(index)];
}

HBRUSH GetSysColorBrush(int index)
{
    return vx::gfx::GdiObjectTable::Instance().SysColorBrush(index);
}

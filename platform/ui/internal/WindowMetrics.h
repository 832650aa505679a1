#pragma once

// Frame and bar sizes of the window system's classic look, in pixels. The
// drawing module reports the same values through GetSystemMetrics.
namespace vx::ui
{
inline constexpr int kFrameBorder = 1;         // WS_BORDER
inline constexpr int kFrameDialog = 3;         // WS_DLGFRAME / dialog frame
inline constexpr int kFrameThick = 4;          // WS_THICKFRAME
inline constexpr int kCaptionHeight = 19;      // caption bar including its line
inline constexpr int kCaptionSmallHeight = 15; // tool windows
inline constexpr int kClientEdge = 2;          // WS_EX_CLIENTEDGE
inline constexpr int kStaticEdge = 1;          // WS_EX_STATICEDGE
inline constexpr int kScrollBarWidth = 16;     // vertical bar
inline constexpr int kScrollBarHeight = 16;    // horizontal bar
inline constexpr int kScrollArrowLength = 16;  // arrow buttons
inline constexpr int kMinimumThumb = 8;        // thumb never smaller
}

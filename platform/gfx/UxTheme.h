/*
 * Declares the visual-styles API the library's controls call, together with the part and state
 * numbers each theme class understands. A caller checks IsThemeActive or opens a handle with
 * OpenThemeData. It then passes that handle, with a part and a state, to the drawing and measuring
 * functions, and releases it with CloseThemeData. Part and state numbers are grouped by class, and
 * a number only has meaning together with the class its handle was opened for.
 */
#pragma once

// Visual styles. Whether they are active is a host setting
// (vx::gfx::DisplaySettings::SetThemesActive, or VX_THEMES=1; off unless set).
// While they are off OpenThemeData returns null, and callers draw the classic
// look (DrawEdge, DrawFrameControl). While they are on, the classes "Header",
// "Edit", "Combobox", "SCROLLBAR" and "BUTTON" draw in a flat modern look.

#include "platform/core/WinTypes.h"
#include "platform/core/VxHostExport.h"

// Header
#define HP_HEADERITEM       1
#define HP_HEADERITEMLEFT   2
#define HP_HEADERITEMRIGHT  3
// The sort arrow part takes the HSAS_ states and draws only the arrow glyph.
#define HP_HEADERSORTARROW  4
#define HIS_NORMAL          1
#define HIS_HOT             2
#define HIS_PRESSED         3
// Sorted states draw exactly like their unsorted counterparts: 4, 5 and 6 paint as 1, 2 and 3.
#define HIS_SORTEDNORMAL    4
#define HIS_SORTEDHOT       5
#define HIS_SORTEDPRESSED   6
#define HSAS_SORTEDUP       1
#define HSAS_SORTEDDOWN     2

// Edit
#define EP_EDITTEXT             1
#define EP_CARET                2
// This part is filled without a border, unlike the other edit parts.
#define EP_BACKGROUND           3
#define EP_PASSWORD             4
#define EP_BACKGROUNDWITHBORDER 5
#define EP_EDITBORDER_NOSCROLL  6
#define ETS_NORMAL      1
#define ETS_HOT         2
#define ETS_SELECTED    3
#define ETS_DISABLED    4
#define ETS_FOCUSED     5
// Drawn with the face fill but with the plain border colour.
#define ETS_READONLY    6
#define ETS_ASSIST      7

// Combobox
#define CP_DROPDOWNBUTTON       1
#define CP_BACKGROUND           2
#define CP_TRANSPARENTBACKGROUND 3
#define CP_BORDER               4
#define CP_READONLY             5
// These, and any other unlisted combobox part, draw as the drop-down button.
#define CP_DROPDOWNBUTTONRIGHT  6
#define CP_DROPDOWNBUTTONLEFT   7
// CBXS_ states apply to the read-only and button parts. The border part uses the CBB_ states
// below, where 3 means focused instead of pressed.
#define CBXS_NORMAL     1
#define CBXS_HOT        2
#define CBXS_PRESSED    3
#define CBXS_DISABLED   4
#define CBB_NORMAL      1
#define CBB_HOT         2
#define CBB_FOCUSED     3
#define CBB_DISABLED    4

// SCROLLBAR
#define SBP_ARROWBTN        1
#define SBP_THUMBBTNHORZ    2
#define SBP_THUMBBTNVERT    3
#define SBP_LOWERTRACKHORZ  4
#define SBP_UPPERTRACKHORZ  5
#define SBP_LOWERTRACKVERT  6
#define SBP_UPPERTRACKVERT  7
// Gripper parts paint nothing.
#define SBP_GRIPPERHORZ     8
#define SBP_GRIPPERVERT     9
#define SBP_SIZEBOX         10
// Each state is direction * 4 + look. Directions run up, down, left, right and looks run normal,
// hot, pressed, disabled, so ABS_LEFTHOT is 2 * 4 + 2 = 10.
#define ABS_UPNORMAL        1
#define ABS_UPHOT           2
#define ABS_UPPRESSED       3
#define ABS_UPDISABLED      4
#define ABS_DOWNNORMAL      5
#define ABS_DOWNHOT         6
#define ABS_DOWNPRESSED     7
#define ABS_DOWNDISABLED    8
#define ABS_LEFTNORMAL      9
#define ABS_LEFTHOT         10
#define ABS_LEFTPRESSED     11
#define ABS_LEFTDISABLED    12
#define ABS_RIGHTNORMAL     13
#define ABS_RIGHTHOT        14
#define ABS_RIGHTPRESSED    15
#define ABS_RIGHTDISABLED   16
#define SCRBS_NORMAL        1
#define SCRBS_HOT           2
#define SCRBS_PRESSED       3
#define SCRBS_DISABLED      4

// BUTTON
#define BP_PUSHBUTTON   1
#define BP_RADIOBUTTON  2
#define BP_CHECKBOX     3
#define BP_GROUPBOX     4
#define PBS_NORMAL      1
#define PBS_HOT         2
#define PBS_PRESSED     3
#define PBS_DISABLED    4
#define PBS_DEFAULTED   5
// Radio and check box states come in blocks of four per check state, and the drawing code relies
// on this layout to split a state into mark and look.
#define RBS_UNCHECKEDNORMAL     1
#define RBS_UNCHECKEDHOT        2
#define RBS_UNCHECKEDPRESSED    3
#define RBS_UNCHECKEDDISABLED   4
#define RBS_CHECKEDNORMAL       5
#define RBS_CHECKEDHOT          6
#define RBS_CHECKEDPRESSED      7
#define RBS_CHECKEDDISABLED     8
#define CBS_UNCHECKEDNORMAL     1
#define CBS_UNCHECKEDHOT        2
#define CBS_UNCHECKEDPRESSED    3
#define CBS_UNCHECKEDDISABLED   4
#define CBS_CHECKEDNORMAL       5
#define CBS_CHECKEDHOT          6
#define CBS_CHECKEDPRESSED      7
#define CBS_CHECKEDDISABLED     8
// Mixed states draw a filled square instead of the tick.
#define CBS_MIXEDNORMAL         9
#define CBS_MIXEDHOT            10
#define CBS_MIXEDPRESSED        11
#define CBS_MIXEDDISABLED       12
#define GBS_NORMAL      1
#define GBS_DISABLED    2

// Accepted by GetThemePartSize, but its value does not change the result.
enum THEMESIZE
{
    TS_MIN = 0,
    TS_TRUE = 1,
    TS_DRAW = 2,
};

// Returned by every function taking an HTHEME when that handle is not open.
#define E_HANDLE ((HRESULT)0x80070006L)

VXHOST_API BOOL IsThemeActive();
VXHOST_API BOOL IsAppThemed();

// The first class of a semicolon-separated list that has a theme, or null
// (also whenever visual styles are off).
VXHOST_API HTHEME OpenThemeData(HWND window, LPCWSTR classList);
VXHOST_API HTHEME OpenThemeData(HWND window, LPCSTR classList);
// Each handle from OpenThemeData is closed once; closing it again returns E_HANDLE.
VXHOST_API HRESULT CloseThemeData(HTHEME theme);

// When given, clip narrows the drawing further, and the DC's own state is restored before
// returning.
VXHOST_API HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, LPCRECT rect, LPCRECT clip);
VXHOST_API HRESULT GetThemeBackgroundContentRect(HTHEME theme, HDC dc, int part, int state, LPCRECT bounding,
                                                 LPRECT content);
// Text in the DC's font, in the part's colour; flags are DrawText flags.
VXHOST_API HRESULT DrawThemeText(HTHEME theme, HDC dc, int part, int state, LPCWSTR text, int length, DWORD flags,
                                 DWORD flags2, LPCRECT rect);
VXHOST_API HRESULT GetThemePartSize(HTHEME theme, HDC dc, int part, int state, LPCRECT rect, THEMESIZE kind,
                                    SIZE* size);
// TRUE for every part and state of a Button theme, FALSE for other classes and unknown handles.
VXHOST_API BOOL IsThemeBackgroundPartiallyTransparent(HTHEME theme, int part, int state);
// Fills with the system button-face colour rather than with what the parent window draws.
VXHOST_API HRESULT DrawThemeParentBackground(HWND window, HDC dc, const RECT* rect);
// Has no effect and always returns S_OK.
VXHOST_API HRESULT SetWindowTheme(HWND window, LPCWSTR subAppName, LPCWSTR subIdList);

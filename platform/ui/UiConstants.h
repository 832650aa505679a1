/*
 * Gives names to the fixed numbers that window messages and calls exchange: message ids, style and
 * flag bits, index and result codes, key codes, cursor resources and command ids. Every entry is a
 * preprocessor #define, so it expands as text where it is used and has only the type of its
 * literal. Some, such as GET_WHEEL_DELTA_WPARAM, IDC_ARROW and HWND_TOP, expand to HIWORD,
 * MAKEINTRESOURCE or HWND, which must be declared at the point of use. Values are grouped by the
 * call or message that reads them, and the same number often means different things in different
 * groups. Some groups are enumerations, compared whole after masking; others are bit flags meant
 * to be ORed, and each comparison must follow that split.
 */
#pragma once

// Numeric constants of the window system: message numbers, window and class
// styles, virtual keys, hit-test codes, scroll-bar codes and the control
// messages and notifications. Callers and stored templates rely on these exact
// values, so they are the established ones.

// ---- Window messages -------------------------------------------------------
#define WM_NULL                 0x0000
// Message ids are plain numbers, compared with == or used as switch labels, never tested as bits.
// The list is mostly but not strictly ascending: WM_MDIDESTROY 0x0221 follows 0x0232, and WM_PRINT
// 0x0317 follows 0x031A. Search for a value rather than relying on its position.
#define WM_CREATE               0x0001
#define WM_DESTROY              0x0002
#define WM_MOVE                 0x0003
#define WM_SIZE                 0x0005
#define WM_ACTIVATE             0x0006
#define WM_SETFOCUS             0x0007
#define WM_KILLFOCUS            0x0008
#define WM_ENABLE               0x000A
#define WM_SETREDRAW            0x000B
#define WM_SETTEXT              0x000C
#define WM_GETTEXT              0x000D
#define WM_GETTEXTLENGTH        0x000E
#define WM_PAINT                0x000F
#define WM_CLOSE                0x0010
#define WM_QUIT                 0x0012
#define WM_ERASEBKGND           0x0014
#define WM_SYSCOLORCHANGE       0x0015
#define WM_SHOWWINDOW           0x0018
#define WM_SETTINGCHANGE        0x001A
// WM_WININICHANGE has the same number as WM_SETTINGCHANGE, 0x001A. A switch may use only one of
// the two as a case label; using both is a duplicate-case compile error.
#define WM_WININICHANGE         WM_SETTINGCHANGE
#define WM_ACTIVATEAPP          0x001C
#define WM_CANCELMODE           0x001F
#define WM_SETCURSOR            0x0020
#define WM_MOUSEACTIVATE        0x0021
#define WM_GETMINMAXINFO        0x0024
#define WM_NEXTDLGCTL           0x0028
#define WM_DRAWITEM             0x002B
#define WM_MEASUREITEM          0x002C
#define WM_DELETEITEM           0x002D
#define WM_SETFONT              0x0030
#define WM_GETFONT              0x0031
#define WM_WINDOWPOSCHANGING    0x0046
#define WM_WINDOWPOSCHANGED     0x0047
#define WM_NOTIFY               0x004E
#define WM_HELP                 0x0053
#define WM_CONTEXTMENU          0x007B
#define WM_STYLECHANGING        0x007C
#define WM_STYLECHANGED         0x007D
#define WM_GETICON              0x007F
#define WM_SETICON              0x0080
#define WM_NCCREATE             0x0081
#define WM_NCDESTROY            0x0082
#define WM_NCCALCSIZE           0x0083
#define WM_NCHITTEST            0x0084
#define WM_NCPAINT              0x0085
#define WM_NCACTIVATE           0x0086
#define WM_GETDLGCODE           0x0087
// The non-client mouse messages 0x00A0–0x00A9 mirror the client ones 0x0200–0x0209 at a fixed
// distance of 0x0160. For example, WM_NCLBUTTONDOWN 0x00A1 + 0x0160 = 0x0201 = WM_LBUTTONDOWN, and
// the same sum holds across the whole block.
#define WM_NCMOUSEMOVE          0x00A0
#define WM_NCLBUTTONDOWN        0x00A1
#define WM_NCLBUTTONUP          0x00A2
#define WM_NCLBUTTONDBLCLK      0x00A3
#define WM_NCRBUTTONDOWN        0x00A4
#define WM_NCRBUTTONUP          0x00A5
#define WM_NCRBUTTONDBLCLK      0x00A6
#define WM_NCMBUTTONDOWN        0x00A7
#define WM_NCMBUTTONUP          0x00A8
#define WM_NCMBUTTONDBLCLK      0x00A9
// WM_KEYFIRST and WM_KEYLAST bound the inclusive range 0x0100–0x0109, so the test first <= msg <=
// last catches every keyboard message listed here.
#define WM_KEYFIRST             0x0100
#define WM_KEYDOWN              0x0100
#define WM_KEYUP                0x0101
#define WM_CHAR                 0x0102
#define WM_DEADCHAR             0x0103
// Each system key message is the plain one plus 4: WM_KEYDOWN 0x0100 + 4 = WM_SYSKEYDOWN 0x0104.
// The same holds for up, char and deadchar.
#define WM_SYSKEYDOWN           0x0104
#define WM_SYSKEYUP             0x0105
#define WM_SYSCHAR              0x0106
#define WM_SYSDEADCHAR          0x0107
#define WM_KEYLAST              0x0109
#define WM_INITDIALOG           0x0110
#define WM_COMMAND              0x0111
#define WM_SYSCOMMAND           0x0112
#define SC_CLOSE                0xF060   // WM_SYSCOMMAND: close the window
#define WM_TIMER                0x0113
#define WM_HSCROLL              0x0114
#define WM_VSCROLL              0x0115
#define WM_INITMENU             0x0116
#define WM_INITMENUPOPUP        0x0117
#define WM_MENUSELECT           0x011F
#define WM_ENTERIDLE            0x0121
// The seven WM_CTLCOLOR messages are contiguous from 0x0132 to 0x0138, so one range test covers
// them all.
#define WM_CTLCOLORMSGBOX       0x0132
#define WM_CTLCOLOREDIT         0x0133
#define WM_CTLCOLORLISTBOX      0x0134
#define WM_CTLCOLORBTN          0x0135
#define WM_CTLCOLORDLG          0x0136
#define WM_CTLCOLORSCROLLBAR    0x0137
#define WM_CTLCOLORSTATIC       0x0138
// WM_MOUSEFIRST equals WM_MOUSEMOVE and WM_MOUSELAST equals WM_MOUSEWHEEL. The range 0x0200–0x020A
// therefore holds move, the nine button messages and the wheel. WM_MOUSEHOVER 0x02A1 and
// WM_MOUSELEAVE 0x02A3 fall outside it.
#define WM_MOUSEFIRST           0x0200
#define WM_MOUSEMOVE            0x0200
// Buttons come as down, up and double-click triples at consecutive numbers: left is 0x0201–0x0203,
// right is 0x0204–0x0206 and middle is 0x0207–0x0209.
#define WM_LBUTTONDOWN          0x0201
#define WM_LBUTTONUP            0x0202
#define WM_LBUTTONDBLCLK        0x0203
#define WM_RBUTTONDOWN          0x0204
#define WM_RBUTTONUP            0x0205
#define WM_RBUTTONDBLCLK        0x0206
#define WM_MBUTTONDOWN          0x0207
#define WM_MBUTTONUP            0x0208
#define WM_MBUTTONDBLCLK        0x0209
#define WM_MOUSEWHEEL           0x020A
#define WM_MOUSELAST            0x020A
#define WM_PARENTNOTIFY         0x0210
#define WM_ENTERMENULOOP        0x0211
#define WM_EXITMENULOOP         0x0212
#define WM_SIZING               0x0214
#define WM_CAPTURECHANGED       0x0215
#define WM_MOVING               0x0216
#define WM_ENTERSIZEMOVE        0x0231
#define WM_EXITSIZEMOVE         0x0232
#define WM_MDIDESTROY           0x0221
#define WM_NCMOUSEHOVER         0x02A0
#define WM_MOUSEHOVER           0x02A1
#define WM_NCMOUSELEAVE         0x02A2
#define WM_MOUSELEAVE           0x02A3
#define WM_CUT                  0x0300
#define WM_COPY                 0x0301
#define WM_PASTE                0x0302
#define WM_CLEAR                0x0303
#define WM_UNDO                 0x0304
#define WM_THEMECHANGED         0x031A
#define WM_PRINT                0x0317
#define WM_PRINTCLIENT          0x0318
// Numbers from WM_USER are reused by several control groups below. DM_SETDEFID, TTM_ACTIVATE and
// SB_SETTEXTA are all WM_USER + 1 = 0x0401, so such a number means something only together with
// the class of the window that receives it.
#define WM_USER                 0x0400
// None of the control messages below reaches this value; the highest is MCM_GETMAXTODAYWIDTH at
// 0x1015.
#define WM_APP                  0x8000

// Reflected messages arrive at the child with this offset.
#define WM_REFLECT_BASE         0xBC00

// WM_ACTIVATE
#define WA_INACTIVE     0
// WA_ACTIVE and WA_CLICKACTIVE are both nonzero, so "becoming active" means state != WA_INACTIVE.
// A test for == WA_ACTIVE alone misses activation by click.
#define WA_ACTIVE       1
#define WA_CLICKACTIVE  2

// WM_MOUSEACTIVATE results
#define MA_ACTIVATE         1
// Each of the four results is nonzero, so 0 is none of them.
#define MA_ACTIVATEANDEAT   2
#define MA_NOACTIVATE       3
#define MA_NOACTIVATEANDEAT 4

// WM_SIZE
#define SIZE_RESTORED  0
#define SIZE_MINIMIZED 1
#define SIZE_MAXIMIZED 2

// WM_SHOWWINDOW status
#define SW_PARENTCLOSING 1
// These share numbers with SW_SHOWNORMAL 1 and SW_SHOWMAXIMIZED 3. They belong to a different
// parameter, so compare them only against the WM_SHOWWINDOW status.
#define SW_PARENTOPENING 3

// WM_NCCALCSIZE results
#define WVR_ALIGNTOP    0x0010
// WVR_REDRAW 0x0300 spans two bits, 0x0100 and 0x0200. A plain AND test is true when either bit is
// set; (x & WVR_REDRAW) == WVR_REDRAW requires both.
#define WVR_REDRAW      0x0300

// ---- Mouse key state (wParam of mouse messages) ---------------------------
#define MK_LBUTTON  0x0001
#define MK_RBUTTON  0x0002
#define MK_SHIFT    0x0004
#define MK_CONTROL  0x0008
#define MK_MBUTTON  0x0010

// To get whole notches, divide the delta by 120: 240 / 120 = 2. Integer division truncates, so 60
// / 120 = 0, and partial deltas must be summed before dividing.
#define WHEEL_DELTA 120
// The cast to short restores the sign of the high word: 0xFF88 becomes -120 and 0x0078 stays 120.
// Without the cast, 0xFF88 would read as 65416.
#define GET_WHEEL_DELTA_WPARAM(wParam) ((short)HIWORD(wParam))
#define GET_KEYSTATE_WPARAM(wParam) (LOWORD(wParam))

// ---- TrackMouseEvent -------------------------------------------------------
#define TME_HOVER     0x00000001
#define TME_LEAVE     0x00000002
#define TME_NONCLIENT 0x00000010
#define TME_QUERY     0x40000000
// With a 32-bit int, 0x80000000 does not fit in int, so this literal, like HOVER_DEFAULT below,
// has type unsigned int.
#define TME_CANCEL    0x80000000
#define HOVER_DEFAULT 0xFFFFFFFF

// ---- Hit-test codes (WM_NCHITTEST) ----------------------------------------
#define HTERROR       (-2)
#define HTTRANSPARENT (-1)
#define HTNOWHERE     0
#define HTCLIENT      1
#define HTCAPTION     2
#define HTSYSMENU     3
#define HTGROWBOX     4
// HTSIZE is another name for 4. The two cannot both be case labels in one switch.
#define HTSIZE        HTGROWBOX
#define HTMENU        5
#define HTHSCROLL     6
#define HTVSCROLL     7
#define HTMINBUTTON   8
#define HTMAXBUTTON   9
// HTLEFT through HTBOTTOMRIGHT (10–17) are contiguous, so one range test covers every sizing edge
// and corner. HTBORDER 18 lies just outside that range.
#define HTLEFT        10
#define HTRIGHT       11
#define HTTOP         12
#define HTTOPLEFT     13
#define HTTOPRIGHT    14
#define HTBOTTOM      15
#define HTBOTTOMLEFT  16
#define HTBOTTOMRIGHT 17
#define HTBORDER      18
#define HTCLOSE       20
#define HTHELP        21

// ---- Window styles ---------------------------------------------------------
#define WS_OVERLAPPED   0x00000000L
#define WS_POPUP        0x80000000L
#define WS_CHILD        0x40000000L
#define WS_MINIMIZE     0x20000000L
#define WS_VISIBLE      0x10000000L
#define WS_DISABLED     0x08000000L
#define WS_CLIPSIBLINGS 0x04000000L
#define WS_CLIPCHILDREN 0x02000000L
#define WS_MAXIMIZE     0x01000000L
// WS_CAPTION 0x00C00000 is WS_BORDER | WS_DLGFRAME. A plain AND test is nonzero with only a
// border, so a full caption needs (style & WS_CAPTION) == WS_CAPTION.
#define WS_CAPTION      0x00C00000L
#define WS_BORDER       0x00800000L
#define WS_DLGFRAME     0x00400000L
#define WS_VSCROLL      0x00200000L
#define WS_HSCROLL      0x00100000L
#define WS_SYSMENU      0x00080000L
#define WS_THICKFRAME   0x00040000L
#define WS_GROUP        0x00020000L
#define WS_TABSTOP      0x00010000L
// WS_MINIMIZEBOX and WS_MAXIMIZEBOX use the same bits as WS_GROUP and WS_TABSTOP. A style value
// alone cannot tell them apart; the kind of window carrying the style decides the reading.
#define WS_MINIMIZEBOX  0x00020000L
#define WS_MAXIMIZEBOX  0x00010000L
#define WS_SIZEBOX      WS_THICKFRAME
#define WS_CHILDWINDOW  WS_CHILD
// This evaluates to 0x00CF0000: 0x00C00000 + 0x00080000 + 0x00040000 + 0x00020000 + 0x00010000.
#define WS_OVERLAPPEDWINDOW (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)
// This evaluates to 0x80880000: the popup, border and system-menu bits.
#define WS_POPUPWINDOW  (WS_POPUP | WS_BORDER | WS_SYSMENU)

#define WS_EX_DLGMODALFRAME  0x00000001L
#define WS_EX_NOPARENTNOTIFY 0x00000004L
#define WS_EX_TOPMOST        0x00000008L
#define WS_EX_ACCEPTFILES    0x00000010L
#define WS_EX_TRANSPARENT    0x00000020L
#define WS_EX_MDICHILD       0x00000040L
#define WS_EX_TOOLWINDOW     0x00000080L
#define WS_EX_WINDOWEDGE     0x00000100L
#define WS_EX_CLIENTEDGE     0x00000200L
#define WS_EX_CONTEXTHELP    0x00000400L
#define WS_EX_RIGHT          0x00001000L
// WS_EX_LEFT is 0, so left alignment is simply the absence of WS_EX_RIGHT 0x1000. An AND test
// against WS_EX_LEFT is always false.
#define WS_EX_LEFT           0x00000000L
#define WS_EX_RTLREADING     0x00002000L
#define WS_EX_LEFTSCROLLBAR  0x00004000L
#define WS_EX_CONTROLPARENT  0x00010000L
#define WS_EX_STATICEDGE     0x00020000L
#define WS_EX_APPWINDOW      0x00040000L
#define WS_EX_LAYERED        0x00080000L
#define WS_EX_NOACTIVATE     0x08000000L

// Dialog styles
#define DS_ABSALIGN     0x0001L
#define DS_SYSMODAL     0x0002L
#define DS_LOCALEDIT    0x0020L
#define DS_SETFONT      0x0040L
#define DS_MODALFRAME   0x0080L
#define DS_NOIDLEMSG    0x0100L
#define DS_SETFOREGROUND 0x0200L
#define DS_3DLOOK       0x0004L
#define DS_FIXEDSYS     0x0008L
#define DS_CONTROL      0x0400L
#define DS_CENTER       0x0800L
#define DS_CENTERMOUSE  0x1000L
#define DS_CONTEXTHELP  0x2000L
#define DS_SHELLFONT    (DS_SETFONT | DS_FIXEDSYS)

// ---- Class styles ----------------------------------------------------------
#define CS_VREDRAW         0x0001
#define CS_HREDRAW         0x0002
#define CS_DBLCLKS         0x0008
#define CS_OWNDC           0x0020
#define CS_CLASSDC         0x0040
#define CS_PARENTDC        0x0080
#define CS_NOCLOSE         0x0200
#define CS_SAVEBITS        0x0800
#define CS_BYTEALIGNCLIENT 0x1000
#define CS_BYTEALIGNWINDOW 0x2000
#define CS_GLOBALCLASS     0x4000
#define CS_DROPSHADOW      0x00020000

// ---- Get/SetWindowLong indexes --------------------------------------------
#define GWL_WNDPROC     (-4)
#define GWL_HINSTANCE   (-6)
#define GWL_HWNDPARENT  (-8)
#define GWL_STYLE       (-16)
#define GWL_EXSTYLE     (-20)
#define GWL_USERDATA    (-21)
#define GWL_ID          (-12)
#define GWLP_WNDPROC    (-4)
#define GWLP_HINSTANCE  (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_USERDATA   (-21)
#define GWLP_ID         (-12)
#define DWL_MSGRESULT   0
#define DWLP_MSGRESULT  0

// GetClassLong indexes
#define GCL_MENUNAME      (-8)
#define GCLP_HBRBACKGROUND (-10)
#define GCLP_HCURSOR      (-12)
#define GCLP_HICON        (-14)
#define GCLP_HMODULE      (-16)
#define GCL_CBWNDEXTRA    (-18)
#define GCL_CBCLSEXTRA    (-20)
#define GCLP_WNDPROC      (-24)
#define GCL_STYLE         (-26)

// ---- GetWindow -------------------------------------------------------------
#define GW_HWNDFIRST 0
#define GW_HWNDLAST  1
#define GW_HWNDNEXT  2
#define GW_HWNDPREV  3
#define GW_OWNER     4
#define GW_CHILD     5
#define GW_ENABLEDPOPUP 6

// GetAncestor
#define GA_PARENT    1
#define GA_ROOT      2
#define GA_ROOTOWNER 3

// ChildWindowFromPointEx
#define CWP_ALL             0x0000
#define CWP_SKIPINVISIBLE   0x0001
#define CWP_SKIPDISABLED    0x0002
#define CWP_SKIPTRANSPARENT 0x0004

// ---- ShowWindow ------------------------------------------------------------
#define SW_HIDE            0
#define SW_SHOWNORMAL      1
#define SW_NORMAL          1
#define SW_SHOWMINIMIZED   2
#define SW_SHOWMAXIMIZED   3
#define SW_MAXIMIZE        3
#define SW_SHOWNOACTIVATE  4
#define SW_SHOW            5
#define SW_MINIMIZE        6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA          8
#define SW_RESTORE         9
#define SW_SHOWDEFAULT     10

// ---- SetWindowPos ----------------------------------------------------------
#define SWP_NOSIZE         0x0001
#define SWP_NOMOVE         0x0002
#define SWP_NOZORDER       0x0004
#define SWP_NOREDRAW       0x0008
#define SWP_NOACTIVATE     0x0010
#define SWP_FRAMECHANGED   0x0020
#define SWP_DRAWFRAME      SWP_FRAMECHANGED
#define SWP_SHOWWINDOW     0x0040
#define SWP_HIDEWINDOW     0x0080
#define SWP_NOCOPYBITS     0x0100
#define SWP_NOOWNERZORDER  0x0200
#define SWP_NOREPOSITION   SWP_NOOWNERZORDER
#define SWP_NOSENDCHANGING 0x0400
#define SWP_NOCLIENTSIZE   0x0800   // set by the system in WM_WINDOWPOSCHANGED
#define SWP_NOCLIENTMOVE   0x1000   // set by the system in WM_WINDOWPOSCHANGED
#define SWP_DEFERERASE     0x2000
#define SWP_ASYNCWINDOWPOS 0x4000

// HWND_TOP and HWND_DESKTOP are both the null handle, so a receiver of 0 cannot tell which one was
// meant. The values -1, -2, -3 and 0xFFFF are integers cast to handles and serve only as markers
// compared by value.
#define HWND_TOP       ((HWND)0)
#define HWND_BOTTOM    ((HWND)1)
#define HWND_TOPMOST   ((HWND)-1)
#define HWND_NOTOPMOST ((HWND)-2)
#define HWND_DESKTOP   ((HWND)0)
#define HWND_BROADCAST ((HWND)0xFFFF)
#define HWND_MESSAGE   ((HWND)-3)

// On 32-bit two's-complement int, converting 0x80000000 gives -2147483648, the most negative int.
#define CW_USEDEFAULT ((int)0x80000000)

// ---- AnimateWindow ---------------------------------------------------------
#define AW_HOR_POSITIVE 0x00000001
#define AW_HOR_NEGATIVE 0x00000002
#define AW_VER_POSITIVE 0x00000004
#define AW_VER_NEGATIVE 0x00000008
#define AW_CENTER       0x00000010
#define AW_HIDE         0x00010000
#define AW_ACTIVATE     0x00020000
#define AW_SLIDE        0x00040000
#define AW_BLEND        0x00080000

// ---- RedrawWindow ----------------------------------------------------------
#define RDW_INVALIDATE      0x0001
#define RDW_INTERNALPAINT   0x0002
#define RDW_ERASE           0x0004
#define RDW_VALIDATE        0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE         0x0020
#define RDW_NOCHILDREN      0x0040
#define RDW_ALLCHILDREN     0x0080
#define RDW_UPDATENOW       0x0100
#define RDW_ERASENOW        0x0200
#define RDW_FRAME           0x0400
#define RDW_NOFRAME         0x0800

// ScrollWindowEx
#define SW_SCROLLCHILDREN 0x0001
#define SW_INVALIDATE     0x0002
#define SW_ERASE          0x0004

// ---- Scroll bars -----------------------------------------------------------
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL  2
#define SB_BOTH 3

// Horizontal and vertical names share numbers, so one switch can serve WM_HSCROLL and WM_VSCROLL.
// Putting both SB_LINEUP and SB_LINELEFT in one switch is a duplicate label.
#define SB_LINEUP        0
#define SB_LINELEFT      0
#define SB_LINEDOWN      1
#define SB_LINERIGHT     1
#define SB_PAGEUP        2
#define SB_PAGELEFT      2
#define SB_PAGEDOWN      3
#define SB_PAGERIGHT     3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK    5
#define SB_TOP           6
#define SB_LEFT          6
#define SB_BOTTOM        7
#define SB_RIGHT         7
#define SB_ENDSCROLL     8

// SIF_ALL is 0x17 and leaves out SIF_DISABLENOSCROLL 0x08, which must be ORed in separately when
// needed.
#define SIF_RANGE           0x0001
#define SIF_PAGE            0x0002
#define SIF_POS             0x0004
#define SIF_DISABLENOSCROLL 0x0008
#define SIF_TRACKPOS        0x0010
#define SIF_ALL             (SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS)

// ESB_DISABLE_BOTH 3 is LEFT | RIGHT. The UP and DOWN names reuse the same bits as LEFT and RIGHT.
#define ESB_ENABLE_BOTH  0x0000
#define ESB_DISABLE_BOTH 0x0003
#define ESB_DISABLE_LEFT 0x0001
#define ESB_DISABLE_RIGHT 0x0002
#define ESB_DISABLE_UP   0x0001
#define ESB_DISABLE_DOWN 0x0002
#define ESB_DISABLE_LTUP ESB_DISABLE_LEFT
#define ESB_DISABLE_RTDN ESB_DISABLE_RIGHT

// Scroll-bar control styles
#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L

// ---- Virtual keys ----------------------------------------------------------
#define VK_LBUTTON    0x01
#define VK_RBUTTON    0x02
#define VK_CANCEL     0x03
#define VK_MBUTTON    0x04
#define VK_BACK       0x08
#define VK_TAB        0x09
#define VK_CLEAR      0x0C
#define VK_RETURN     0x0D
// The generic modifier keys are 0x10–0x12. The sided versions are paired at 0xA0–0xA5, with left
// even and right odd: VK_LSHIFT 0xA0, VK_RSHIFT 0xA1.
#define VK_SHIFT      0x10
#define VK_CONTROL    0x11
#define VK_MENU       0x12
#define VK_PAUSE      0x13
#define VK_CAPITAL    0x14
#define VK_ESCAPE     0x1B
#define VK_SPACE      0x20
#define VK_PRIOR      0x21
#define VK_NEXT       0x22
#define VK_END        0x23
#define VK_HOME       0x24
#define VK_LEFT       0x25
#define VK_UP         0x26
#define VK_RIGHT      0x27
#define VK_DOWN       0x28
#define VK_SELECT     0x29
#define VK_PRINT      0x2A
#define VK_EXECUTE    0x2B
#define VK_SNAPSHOT   0x2C
#define VK_INSERT     0x2D
#define VK_DELETE     0x2E
#define VK_HELP       0x2F
#define VK_LWIN       0x5B
#define VK_RWIN       0x5C
#define VK_APPS       0x5D
// VK_NUMPAD0 + n gives keypad digit n for n from 0 to 9: 0x60 + 7 = 0x67 = VK_NUMPAD7.
#define VK_NUMPAD0    0x60
#define VK_NUMPAD1    0x61
#define VK_NUMPAD2    0x62
#define VK_NUMPAD3    0x63
#define VK_NUMPAD4    0x64
#define VK_NUMPAD5    0x65
#define VK_NUMPAD6    0x66
#define VK_NUMPAD7    0x67
#define VK_NUMPAD8    0x68
#define VK_NUMPAD9    0x69
#define VK_MULTIPLY   0x6A
#define VK_ADD        0x6B
#define VK_SEPARATOR  0x6C
#define VK_SUBTRACT   0x6D
#define VK_DECIMAL    0x6E
#define VK_DIVIDE     0x6F
// VK_F1 + (n - 1) gives Fn for n from 1 to 12: 0x70 + 9 = 0x79 = VK_F10.
#define VK_F1         0x70
#define VK_F2         0x71
#define VK_F3         0x72
#define VK_F4         0x73
#define VK_F5         0x74
#define VK_F6         0x75
#define VK_F7         0x76
#define VK_F8         0x77
#define VK_F9         0x78
#define VK_F10        0x79
#define VK_F11        0x7A
#define VK_F12        0x7B
#define VK_NUMLOCK    0x90
#define VK_SCROLL     0x91
#define VK_LSHIFT     0xA0
#define VK_RSHIFT     0xA1
#define VK_LCONTROL   0xA2
#define VK_RCONTROL   0xA3
#define VK_LMENU      0xA4
#define VK_RMENU      0xA5
#define VK_OEM_1      0xBA
#define VK_OEM_PLUS   0xBB
#define VK_OEM_COMMA  0xBC
#define VK_OEM_MINUS  0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2      0xBF
#define VK_OEM_3      0xC0
#define VK_OEM_4      0xDB
#define VK_OEM_5      0xDC
#define VK_OEM_6      0xDD
#define VK_OEM_7      0xDE
#define VK_OEM_102    0xE2
#define VK_PACKET     0xE7

// Key-message lParam bits
#define KF_EXTENDED 0x0100
#define KF_ALTDOWN  0x2000
#define KF_REPEAT   0x4000
#define KF_UP       0x8000

// ---- Dialog codes and dialog messages -------------------------------------
#define DLGC_WANTARROWS      0x0001
#define DLGC_WANTTAB         0x0002
#define DLGC_WANTALLKEYS     0x0004
#define DLGC_WANTMESSAGE     0x0004
#define DLGC_HASSETSEL       0x0008
#define DLGC_DEFPUSHBUTTON   0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON     0x0040
#define DLGC_WANTCHARS       0x0080
#define DLGC_STATIC          0x0100
#define DLGC_BUTTON          0x2000

// DM_GETDEFID is WM_USER itself, 0x0400, and DM_SETDEFID equals TTM_ACTIVATE and SB_SETTEXTA.
#define DM_GETDEFID   (WM_USER + 0)
#define DM_SETDEFID   (WM_USER + 1)
#define DM_REPOSITION (WM_USER + 2)
#define DC_HASDEFID   0x534B

// ---- Control notifications -------------------------------------------------
#define BN_CLICKED       0
#define BN_PAINT         1
#define BN_DOUBLECLICKED 5
#define BN_DBLCLK        BN_DOUBLECLICKED
#define BN_SETFOCUS      6
#define BN_KILLFOCUS     7

// Edit notifications step by 0x0100, with EN_MAXTEXT and the scroll pair as sub-values: 0x0501,
// 0x0601 and 0x0602. Compare whole values.
#define EN_SETFOCUS  0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE    0x0300
#define EN_UPDATE    0x0400
#define EN_ERRSPACE  0x0500
#define EN_MAXTEXT   0x0501
#define EN_HSCROLL   0x0601
#define EN_VSCROLL   0x0602

// If the notification is read back as an unsigned 16-bit value, CBN_ERRSPACE -1 appears as 0xFFFF
// (and LBN_ERRSPACE -2 as 0xFFFE). Cast the value to short before comparing.
#define CBN_ERRSPACE     (-1)
#define CBN_SELCHANGE    1
#define CBN_DBLCLK       2
#define CBN_SETFOCUS     3
#define CBN_KILLFOCUS    4
#define CBN_EDITCHANGE   5
#define CBN_EDITUPDATE   6
#define CBN_DROPDOWN     7
#define CBN_CLOSEUP      8
#define CBN_SELENDOK     9
#define CBN_SELENDCANCEL 10

#define LBN_ERRSPACE  (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK    2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS  4
#define LBN_KILLFOCUS 5

#define STN_CLICKED 0
#define STN_DBLCLK  1

// Common-control notifications (WM_NOTIFY codes)
#define NM_FIRST      0U
#define NM_CLICK      (NM_FIRST - 2)
#define NM_DBLCLK     (NM_FIRST - 3)
#define NM_RETURN     (NM_FIRST - 4)
#define NM_RCLICK     (NM_FIRST - 5)
#define NM_SETFOCUS   (NM_FIRST - 7)
#define NM_KILLFOCUS  (NM_FIRST - 8)
#define NM_CUSTOMDRAW (NM_FIRST - 12)
// UDN_FIRST wraps to 0xFFFFFD2F, so UDN_DELTAPOS is 0xFFFFFD2E.
#define UDN_FIRST     (0U - 721)
#define UDN_DELTAPOS  (UDN_FIRST - 1)
// TTN_FIRST is 0xFFFFFDF8. TTN_GETDISPINFOA is TTN_FIRST itself, TTN_SHOW is one below it and
// TTN_POP is two below.
#define TTN_FIRST     (0U - 520)
#define TTN_GETDISPINFOA (TTN_FIRST - 0)
#define TTN_SHOW      (TTN_FIRST - 1)
#define TTN_POP       (TTN_FIRST - 2)
// Four names, TTN_GETDISPINFOA, TTN_NEEDTEXTA, TTN_NEEDTEXT and TTN_GETDISPINFO, resolve to one
// number, so only one of them may be a case label.
#define TTN_NEEDTEXTA TTN_GETDISPINFOA
#define TTN_NEEDTEXT  TTN_NEEDTEXTA
#define TTN_GETDISPINFO TTN_GETDISPINFOA

// ---- Button styles and messages -------------------------------------------
#define BS_PUSHBUTTON      0x00000000L
#define BS_DEFPUSHBUTTON   0x00000001L
#define BS_CHECKBOX        0x00000002L
#define BS_AUTOCHECKBOX    0x00000003L
#define BS_RADIOBUTTON     0x00000004L
#define BS_3STATE          0x00000005L
#define BS_AUTO3STATE      0x00000006L
#define BS_GROUPBOX        0x00000007L
#define BS_USERBUTTON      0x00000008L
#define BS_AUTORADIOBUTTON 0x00000009L
#define BS_PUSHBOX         0x0000000AL
#define BS_OWNERDRAW       0x0000000BL
#define BS_TYPEMASK        0x0000000FL
#define BS_LEFTTEXT        0x00000020L
#define BS_TEXT            0x00000000L
#define BS_ICON            0x00000040L
#define BS_BITMAP          0x00000080L
#define BS_LEFT            0x00000100L
#define BS_RIGHT           0x00000200L
// BS_CENTER 0x0300 is BS_LEFT | BS_RIGHT, and BS_VCENTER 0x0C00 is BS_TOP | BS_BOTTOM. Mask the
// pair and compare: (style & BS_CENTER) == BS_LEFT means left only.
#define BS_CENTER          0x00000300L
#define BS_TOP             0x00000400L
#define BS_BOTTOM          0x00000800L
#define BS_VCENTER         0x00000C00L
#define BS_PUSHLIKE        0x00001000L
#define BS_MULTILINE       0x00002000L
#define BS_NOTIFY          0x00004000L
#define BS_FLAT            0x00008000L

// Button messages are consecutive, from 0x00F0 to 0x00F7.
#define BM_GETCHECK  0x00F0
#define BM_SETCHECK  0x00F1
#define BM_GETSTATE  0x00F2
#define BM_SETSTATE  0x00F3
#define BM_SETSTYLE  0x00F4
#define BM_CLICK     0x00F5
#define BM_GETIMAGE  0x00F6
#define BM_SETIMAGE  0x00F7

// The check values 0–2 are an enumeration in the low two bits, while BST_PUSHED 0x4 and BST_FOCUS
// 0x8 are separate bits. A state of 0x0005 therefore reads as checked and pushed.
#define BST_UNCHECKED     0x0000
#define BST_CHECKED       0x0001
#define BST_INDETERMINATE 0x0002
#define BST_PUSHED        0x0004
#define BST_FOCUS         0x0008

// ---- Edit styles and messages ---------------------------------------------
#define ES_LEFT        0x0000L
#define ES_CENTER      0x0001L
#define ES_RIGHT       0x0002L
#define ES_MULTILINE   0x0004L
#define ES_UPPERCASE   0x0008L
#define ES_LOWERCASE   0x0010L
#define ES_PASSWORD    0x0020L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_NOHIDESEL   0x0100L
#define ES_OEMCONVERT  0x0400L
#define ES_READONLY    0x0800L
#define ES_WANTRETURN  0x1000L
#define ES_NUMBER      0x2000L

// Edit messages lie between 0x00B0 and 0x00D7 but are not listed in numeric order. EM_SETLIMITTEXT
// is an alias of 0x00C5.
#define EM_GETSEL           0x00B0
#define EM_SETSEL           0x00B1
#define EM_GETRECT          0x00B2
#define EM_SETRECT          0x00B3
#define EM_SCROLL           0x00B5
#define EM_LINESCROLL       0x00B6
#define EM_SCROLLCARET      0x00B7
#define EM_GETMODIFY        0x00B8
#define EM_SETMODIFY        0x00B9
#define EM_GETLINECOUNT     0x00BA
#define EM_LINEINDEX        0x00BB
#define EM_LINELENGTH       0x00C1
#define EM_REPLACESEL       0x00C2
#define EM_GETLINE          0x00C4
#define EM_LIMITTEXT        0x00C5
#define EM_SETLIMITTEXT     EM_LIMITTEXT
#define EM_CANUNDO          0x00C6
#define EM_UNDO             0x00C7
#define EM_LINEFROMCHAR     0x00C9
#define EM_EMPTYUNDOBUFFER  0x00CD
#define EM_SETPASSWORDCHAR  0x00CC
#define EM_SETREADONLY      0x00CF
#define EM_GETLIMITTEXT     0x00D5
#define EM_SETMARGINS       0x00D3
#define EM_GETMARGINS       0x00D4
#define EM_SETRECTNP        0x00B4
#define EM_GETFIRSTVISIBLELINE 0x00CE
#define EM_POSFROMCHAR      0x00D6
#define EM_CHARFROMPOS      0x00D7

// ---- Static styles ---------------------------------------------------------
#define SS_LEFT          0x00000000L
#define SS_CENTER        0x00000001L
#define SS_RIGHT         0x00000002L
#define SS_ICON          0x00000003L
#define SS_BLACKRECT     0x00000004L
#define SS_GRAYRECT      0x00000005L
#define SS_WHITERECT     0x00000006L
#define SS_BLACKFRAME    0x00000007L
#define SS_SIMPLE        0x0000000BL
#define SS_LEFTNOWORDWRAP 0x0000000CL
#define SS_OWNERDRAW     0x0000000DL
#define SS_BITMAP        0x0000000EL
#define SS_ETCHEDHORZ    0x00000010L
#define SS_ETCHEDVERT    0x00000011L
#define SS_ETCHEDFRAME   0x00000012L
#define SS_TYPEMASK      0x0000001FL
#define SS_NOPREFIX      0x00000080L
#define SS_NOTIFY        0x00000100L
#define SS_CENTERIMAGE   0x00000200L
#define SS_SUNKEN        0x00001000L
#define SS_ENDELLIPSIS   0x00004000L
#define SS_REALSIZECONTROL 0x00000040L
#define SS_REALSIZEIMAGE 0x00000800L

#define STM_SETICON  0x0170
#define STM_GETICON  0x0171
#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173

// ---- Combo box styles and messages ----------------------------------------
#define CBS_SIMPLE            0x0001L
#define CBS_TYPEMASK          0x0003L   // CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST
#define CBS_DROPDOWN          0x0002L
#define CBS_DROPDOWNLIST      0x0003L
#define CBS_OWNERDRAWFIXED    0x0010L
#define CBS_OWNERDRAWVARIABLE 0x0020L
#define CBS_AUTOHSCROLL       0x0040L
#define CBS_OEMCONVERT        0x0080L
#define CBS_SORT              0x0100L
#define CBS_HASSTRINGS        0x0200L
#define CBS_NOINTEGRALHEIGHT  0x0400L
#define CBS_DISABLENOSCROLL   0x0800L
#define CBS_UPPERCASE         0x2000L
#define CBS_LOWERCASE         0x4000L

// CB_ERR and CB_ERRSPACE are negative, so results must be held and compared as signed.
#define CB_OKAY  0
#define CB_ERR   (-1)
#define CB_ERRSPACE (-2)

// Combo messages ascend from 0x0140 to 0x0160, with some numbers skipped.
#define CB_GETEDITSEL        0x0140
#define CB_LIMITTEXT         0x0141
#define CB_SETEDITSEL        0x0142
#define CB_ADDSTRING         0x0143
#define CB_DELETESTRING      0x0144
#define CB_DIR               0x0145
#define CB_GETCOUNT          0x0146
#define CB_GETCURSEL         0x0147
#define CB_GETLBTEXT         0x0148
#define CB_GETLBTEXTLEN      0x0149
#define CB_INSERTSTRING      0x014A
#define CB_RESETCONTENT      0x014B
#define CB_FINDSTRING        0x014C
#define CB_SELECTSTRING      0x014D
#define CB_SETCURSEL         0x014E
#define CB_SHOWDROPDOWN      0x014F
#define CB_GETITEMDATA       0x0150
#define CB_SETITEMDATA       0x0151
#define CB_GETDROPPEDCONTROLRECT 0x0152
#define CB_SETITEMHEIGHT     0x0153
#define CB_GETITEMHEIGHT     0x0154
#define CB_SETEXTENDEDUI     0x0155
#define CB_GETEXTENDEDUI     0x0156
#define CB_GETDROPPEDSTATE   0x0157
#define CB_FINDSTRINGEXACT   0x0158
#define CB_GETTOPINDEX       0x015B
#define CB_SETTOPINDEX       0x015C
#define CB_GETDROPPEDWIDTH   0x015F
#define CB_SETDROPPEDWIDTH   0x0160

// ---- List box styles and messages -----------------------------------------
#define LBS_NOTIFY            0x0001L
#define LBS_SORT              0x0002L
#define LBS_NOREDRAW          0x0004L
#define LBS_MULTIPLESEL       0x0008L
#define LBS_OWNERDRAWFIXED    0x0010L
#define LBS_OWNERDRAWVARIABLE 0x0020L
#define LBS_HASSTRINGS        0x0040L
#define LBS_USETABSTOPS       0x0080L
#define LBS_NOINTEGRALHEIGHT  0x0100L
#define LBS_MULTICOLUMN       0x0200L
#define LBS_WANTKEYBOARDINPUT 0x0400L
#define LBS_EXTENDEDSEL       0x0800L
#define LBS_DISABLENOSCROLL   0x1000L
#define LBS_NOSEL             0x4000L
// LBS_STANDARD mixes in window-style bits and evaluates to 0x00A00003: 0x1 | 0x2 | 0x00200000 |
// 0x00800000.
#define LBS_STANDARD          (LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER)

// LB_ERR and LB_ERRSPACE are negative, as in the combo group, so results must be compared as
// signed.
#define LB_OKAY     0
#define LB_ERR      (-1)
#define LB_ERRSPACE (-2)

// List-box messages are not strictly ascending; LB_SETANCHORINDEX 0x019C comes before
// LB_SETTABSTOPS 0x0192.
#define LB_ADDSTRING      0x0180
#define LB_INSERTSTRING   0x0181
#define LB_DELETESTRING   0x0182
#define LB_SELITEMRANGEEX 0x0183
#define LB_RESETCONTENT   0x0184
#define LB_SETSEL         0x0185
#define LB_SETCURSEL      0x0186
#define LB_GETSEL         0x0187
#define LB_GETCURSEL      0x0188
#define LB_GETTEXT        0x0189
#define LB_GETTEXTLEN     0x018A
#define LB_GETCOUNT       0x018B
#define LB_SELECTSTRING   0x018C
#define LB_DIR            0x018D
#define LB_GETTOPINDEX    0x018E
#define LB_FINDSTRING     0x018F
#define LB_GETSELCOUNT    0x0190
#define LB_GETSELITEMS    0x0191
#define LB_SETANCHORINDEX 0x019C
#define LB_GETANCHORINDEX 0x019D
#define LB_SETTABSTOPS    0x0192
#define LB_SETTOPINDEX    0x0197
#define LB_GETITEMRECT    0x0198
#define LB_GETITEMDATA    0x0199
#define LB_SETITEMDATA    0x019A
#define LB_SELITEMRANGE   0x019B
#define LB_SETCARETINDEX  0x019E
#define LB_GETCARETINDEX  0x019F
#define LB_SETITEMHEIGHT  0x01A0
#define LB_GETITEMHEIGHT  0x01A1
#define LB_FINDSTRINGEXACT 0x01A2
#define LB_ITEMFROMPOINT  0x01A9

// ---- Scroll-bar control, up-down, status bar, tool tip messages -----------
#define SBM_SETPOS         0x00E0
#define SBM_GETPOS         0x00E1
#define SBM_SETRANGE       0x00E2
#define SBM_SETRANGEREDRAW 0x00E6
#define SBM_GETRANGE       0x00E3
#define SBM_ENABLE_ARROWS  0x00E4
#define SBM_SETSCROLLINFO  0x00E9
#define SBM_GETSCROLLINFO  0x00EA

#define UDS_WRAP        0x0001
#define UDS_SETBUDDYINT 0x0002
#define UDS_ALIGNRIGHT  0x0004
#define UDS_ALIGNLEFT   0x0008
#define UDS_AUTOBUDDY   0x0010
#define UDS_ARROWKEYS   0x0020
#define UDS_HORZ        0x0040
#define UDS_NOTHOUSANDS 0x0080

// UDM_SETRANGE is 0x0465 and UDM_GETPOS32 is 0x0472. The 32-bit range and position messages have
// their own numbers, separate from the 16-bit ones.
#define UDM_SETRANGE   (WM_USER + 101)
#define UDM_GETRANGE   (WM_USER + 102)
#define UDM_SETPOS     (WM_USER + 103)
#define UDM_GETPOS     (WM_USER + 104)
#define UDM_SETBUDDY   (WM_USER + 105)
#define UDM_GETBUDDY   (WM_USER + 106)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32   (WM_USER + 113)
#define UDM_GETPOS32   (WM_USER + 114)
#define UDM_SETACCEL   (WM_USER + 107)
#define UDM_GETACCEL   (WM_USER + 108)
#define UDM_SETBASE    (WM_USER + 109)
#define UDM_GETBASE    (WM_USER + 110)

// Month calendar: styles, messages, colour slots, range flags, hit codes and
// notifications (WM_NOTIFY with NMSELCHANGE).
#define MCS_DAYSTATE        0x0001
#define MCS_MULTISELECT     0x0002
#define MCS_WEEKNUMBERS     0x0004
#define MCS_NOTODAYCIRCLE   0x0008
#define MCS_NOTODAY         0x0010
// The calendar messages run from MCM_FIRST 0x1000 up to 0x1015, above the WM_USER-based blocks of
// the other controls.
#define MCM_FIRST           0x1000
#define MCM_GETCURSEL       (MCM_FIRST + 1)
#define MCM_SETCURSEL       (MCM_FIRST + 2)
#define MCM_GETMINREQRECT   (MCM_FIRST + 9)
#define MCM_SETCOLOR        (MCM_FIRST + 10)
#define MCM_GETCOLOR        (MCM_FIRST + 11)
#define MCM_SETTODAY        (MCM_FIRST + 12)
#define MCM_GETTODAY        (MCM_FIRST + 13)
#define MCM_HITTEST         (MCM_FIRST + 14)
#define MCM_SETFIRSTDAYOFWEEK (MCM_FIRST + 15)
#define MCM_GETFIRSTDAYOFWEEK (MCM_FIRST + 16)
#define MCM_GETRANGE        (MCM_FIRST + 17)
#define MCM_SETRANGE        (MCM_FIRST + 18)
#define MCM_GETMAXTODAYWIDTH (MCM_FIRST + 21)
// Colour slots are indexes 0–5, not bits.
#define MCSC_BACKGROUND     0
#define MCSC_TEXT           1
#define MCSC_TITLEBK        2
#define MCSC_TITLETEXT      3
#define MCSC_MONTHBK        4
#define MCSC_TRAILINGTEXT   5
// GDTR_MIN and GDTR_MAX are bits, so 3 means both limits. GDT_ results are -1, 0 and 1, so compare
// them as signed.
#define GDTR_MIN            0x0001
#define GDTR_MAX            0x0002
#define GDT_ERROR           (-1)
#define GDT_VALID           0
#define GDT_NONE            1
// Hit codes combine an area in bits 16–17, a direction bit 0x01000000 or 0x02000000, and a low
// sub-code. For example, MCHT_TITLEBTNNEXT = 0x00010000 | 0x01000000 | 3 = 0x01010003.
#define MCHT_NOWHERE        0x00000000
#define MCHT_TITLE          0x00010000
#define MCHT_CALENDAR       0x00020000
// MCHT_TODAYLINK 0x00030000 contains both the TITLE and CALENDAR bits, so (code & MCHT_TITLE)
// matches it too. Compare whole codes with ==.
#define MCHT_TODAYLINK      0x00030000
#define MCHT_NEXT           0x01000000
#define MCHT_PREV           0x02000000
#define MCHT_TITLEBK        MCHT_TITLE
#define MCHT_TITLEMONTH     (MCHT_TITLE | 0x0001)
#define MCHT_TITLEYEAR      (MCHT_TITLE | 0x0002)
#define MCHT_TITLEBTNNEXT   (MCHT_TITLE | MCHT_NEXT | 0x0003)
#define MCHT_TITLEBTNPREV   (MCHT_TITLE | MCHT_PREV | 0x0003)
#define MCHT_CALENDARBK     MCHT_CALENDAR
#define MCHT_CALENDARDATE   (MCHT_CALENDAR | 0x0001)
// MCHT_CALENDARDATENEXT evaluates to 0x01020001, and MCHT_CALENDARDATEPREV to 0x02020001.
#define MCHT_CALENDARDATENEXT (MCHT_CALENDARDATE | MCHT_NEXT)
#define MCHT_CALENDARDATEPREV (MCHT_CALENDARDATE | MCHT_PREV)
#define MCHT_CALENDARDAY    (MCHT_CALENDAR | 0x0002)
#define MCHT_CALENDARWEEKNUM (MCHT_CALENDAR | 0x0003)
// MCN_FIRST wraps like NM_FIRST. MCN_SELECT is MCN_FIRST itself, and MCN_SELCHANGE is 0U - 749.
#define MCN_FIRST           (0U - 746)
#define MCN_SELECT          (MCN_FIRST)
#define MCN_SELCHANGE       (MCN_FIRST - 3)

// These status-bar messages share the SB_ prefix with the scroll-bar codes above but are
// WM_USER-based: SB_SETTEXTA is 0x0401.
#define SB_SETTEXTA    (WM_USER + 1)
#define SB_GETTEXTA    (WM_USER + 2)
#define SB_GETTEXTLENGTHA (WM_USER + 3)
#define SB_SETPARTS    (WM_USER + 4)
#define SB_GETPARTS    (WM_USER + 6)
#define SB_SIMPLE      (WM_USER + 9)
#define SB_GETBORDERS  (WM_USER + 7)
#define SB_SETMINHEIGHT (WM_USER + 8)
#define SB_GETRECT     (WM_USER + 10)
#define SB_ISSIMPLE    (WM_USER + 14)

// SBARS_SIZEGRIP and SBT_NOBORDERS are both 0x0100. The first is a window style and the second a
// part text style.
#define SBARS_SIZEGRIP 0x0100
#define SBT_OWNERDRAW  0x1000
#define SBT_NOBORDERS  0x0100
#define SBT_POPOUT     0x0200

// Pane styles of the framework's status bar; the low word is the part's text
// style as the control takes it.
#define SBPS_NORMAL    0x0000
#define SBPS_NOBORDERS SBT_NOBORDERS
#define SBPS_POPOUT    SBT_POPOUT
#define SBPS_OWNERDRAW SBT_OWNERDRAW
// These two lie above the low word, so LOWORD keeps only the SBT bits. For example, SBPS_STRETCH |
// SBPS_POPOUT = 0x08000200 has low word 0x0200.
#define SBPS_DISABLED  0x04000000
#define SBPS_STRETCH   0x08000000

#ifndef ID_SEPARATOR
// These are defined only when no earlier definition exists, so an earlier value wins without any
// warning.
#define ID_SEPARATOR 0
#endif
#ifndef AFX_IDW_STATUS_BAR
#define AFX_IDW_STATUS_BAR 0xE801
#endif
#ifndef CBRS_ALIGN_BOTTOM
// All four CBRS_ names depend on CBRS_ALIGN_BOTTOM alone. If it already exists, CBRS_ALIGN_TOP,
// CBRS_TOP and CBRS_BOTTOM are skipped as well.
#define CBRS_ALIGN_TOP    0x1000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_TOP          CBRS_ALIGN_TOP
#define CBRS_BOTTOM       CBRS_ALIGN_BOTTOM
#endif
// The unsuffixed status-bar names resolve to the A-suffixed numbers.
#define SB_SETTEXT     SB_SETTEXTA
#define SB_GETTEXT     SB_GETTEXTA
#define SB_GETTEXTLENGTH SB_GETTEXTLENGTHA

#define TTS_ALWAYSTIP 0x01
#define TTS_NOPREFIX  0x02

#define TTF_IDISHWND   0x0001
#define TTF_CENTERTIP  0x0002
#define TTF_SUBCLASS   0x0010
#define TTF_TRACK      0x0020
#define TTF_ABSOLUTE   0x0080
#define TTF_TRANSPARENT 0x0100

// Tool-tip messages are WM_USER-based and not listed in numeric order; TTM_GETDELAYTIME +21
// follows +29.
#define TTM_ACTIVATE        (WM_USER + 1)
#define TTM_SETDELAYTIME    (WM_USER + 3)
#define TTM_ADDTOOLA        (WM_USER + 4)
#define TTM_DELTOOLA        (WM_USER + 5)
#define TTM_NEWTOOLRECTA    (WM_USER + 6)
#define TTM_RELAYEVENT      (WM_USER + 7)
#define TTM_GETTOOLINFOA    (WM_USER + 8)
#define TTM_SETTOOLINFOA    (WM_USER + 9)
#define TTM_GETTEXTA        (WM_USER + 11)
#define TTM_UPDATETIPTEXTA  (WM_USER + 12)
#define TTM_GETTOOLCOUNT    (WM_USER + 13)
#define TTM_TRACKACTIVATE   (WM_USER + 17)
#define TTM_TRACKPOSITION   (WM_USER + 18)
#define TTM_SETMAXTIPWIDTH  (WM_USER + 24)
#define TTM_POP             (WM_USER + 28)
#define TTM_UPDATE          (WM_USER + 29)
#define TTM_GETDELAYTIME    (WM_USER + 21)
#define TTM_GETMAXTIPWIDTH  (WM_USER + 25)
#define TTM_GETCURRENTTOOLA (WM_USER + 15)
#define TTM_WINDOWFROMPOINT (WM_USER + 16)

// Delay selectors are values 0–3 passed with the delay-time messages, not bits.
#define TTDT_AUTOMATIC 0
#define TTDT_RESHOW    1
#define TTDT_AUTOPOP   2
#define TTDT_INITIAL   3
#define TTM_ADDTOOL         TTM_ADDTOOLA
#define TTM_DELTOOL         TTM_DELTOOLA
#define TTM_UPDATETIPTEXT   TTM_UPDATETIPTEXTA

// ---- Message queue ---------------------------------------------------------
#define PM_NOREMOVE 0x0000
#define PM_REMOVE   0x0001
#define PM_NOYIELD  0x0002

// The composites evaluate as QS_MOUSE 0x06, QS_INPUT 0x07 and QS_ALLINPUT 0x7F.
#define QS_KEY          0x0001
#define QS_MOUSEMOVE    0x0002
#define QS_MOUSEBUTTON  0x0004
#define QS_POSTMESSAGE  0x0008
#define QS_TIMER        0x0010
#define QS_PAINT        0x0020
#define QS_SENDMESSAGE  0x0040
#define QS_MOUSE        (QS_MOUSEMOVE | QS_MOUSEBUTTON)
#define QS_INPUT        (QS_MOUSE | QS_KEY)
#define QS_ALLINPUT     (QS_INPUT | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_SENDMESSAGE)

// SendMessageTimeout flags
#define SMTO_NORMAL      0x0000
#define SMTO_BLOCK       0x0001
#define SMTO_ABORTIFHUNG 0x0002

// ---- Cursors (LoadCursor) --------------------------------------------------
#define IDC_ARROW    MAKEINTRESOURCE(32512)
#define IDC_IBEAM    MAKEINTRESOURCE(32513)
#define IDC_WAIT     MAKEINTRESOURCE(32514)
#define IDC_CROSS    MAKEINTRESOURCE(32515)
#define IDC_UPARROW  MAKEINTRESOURCE(32516)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE   MAKEINTRESOURCE(32644)
#define IDC_SIZENS   MAKEINTRESOURCE(32645)
#define IDC_SIZEALL  MAKEINTRESOURCE(32646)
#define IDC_NO       MAKEINTRESOURCE(32648)
#define IDC_HAND     MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)
#define IDC_HELP     MAKEINTRESOURCE(32651)

// ---- Clipboard and global memory ------------------------------------------
#define CF_TEXT         1
#define CF_BITMAP       2
#define CF_OEMTEXT      7
#define CF_DIB          8
#define CF_UNICODETEXT  13
#define CF_LOCALE       16

// GMEM_FIXED is 0, so GPTR equals GMEM_ZEROINIT alone (0x0040), while GHND is 0x0042.
// GMEM_DDESHARE is an alias of GMEM_SHARE.
#define GMEM_FIXED      0x0000
#define GMEM_MOVEABLE   0x0002
#define GMEM_NOCOMPACT  0x0010
#define GMEM_NODISCARD  0x0020
#define GMEM_ZEROINIT   0x0040
#define GMEM_MODIFY     0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_SHARE      0x2000
#define GMEM_DDESHARE   GMEM_SHARE
#define GHND            (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR            (GMEM_FIXED | GMEM_ZEROINIT)

// ---- Standard command ids --------------------------------------------------
// The same values as the message-box answers (identical definitions).
#define IDOK       1
#define IDCANCEL   2
#define IDABORT    3
#define IDRETRY    4
#define IDIGNORE   5
#define IDYES      6
#define IDNO       7
#define IDCLOSE    8
#define IDHELP     9
// The only negative id in the group.
#define IDC_STATIC (-1)

// ---- System metrics used by the window system -----------------------------
// Double-click rectangle and time (GetDoubleClickTime).
#define VX_DOUBLECLICK_TIME_MS 500
#define VX_DOUBLECLICK_DISTANCE 4
// Hover time of TrackMouseEvent with HOVER_DEFAULT.
#define VX_HOVER_TIME_MS 400

// ---- Menus -----------------------------------------------------------------
// Item flags of AppendMenu, InsertMenu, ModifyMenu and the state calls.
#define MF_INSERT        0x00000000L
#define MF_CHANGE        0x00000080L
#define MF_APPEND        0x00000100L
#define MF_DELETE        0x00000200L
#define MF_REMOVE        0x00001000L
// MF_BYCOMMAND, MF_ENABLED, MF_UNCHECKED, MF_STRING, MF_UNHILITE and MF_INSERT are 0, so each is
// just the absence of its counterpart. MF_BYPOSITION | MF_GRAYED is 0x0401.
#define MF_BYCOMMAND     0x00000000L
#define MF_BYPOSITION    0x00000400L
#define MF_SEPARATOR     0x00000800L
#define MF_ENABLED       0x00000000L
// MF_GRAYED and MF_DISABLED are separate bits, so a state carrying both reads 0x0003.
#define MF_GRAYED        0x00000001L
#define MF_DISABLED      0x00000002L
#define MF_UNCHECKED     0x00000000L
#define MF_CHECKED       0x00000008L
#define MF_USECHECKBITMAPS 0x00000200L
#define MF_STRING        0x00000000L
#define MF_BITMAP        0x00000004L
#define MF_OWNERDRAW     0x00000100L
#define MF_POPUP         0x00000010L
#define MF_MENUBARBREAK  0x00000020L
#define MF_MENUBREAK     0x00000040L
#define MF_UNHILITE      0x00000000L
#define MF_HILITE        0x00000080L
#define MF_DEFAULT       0x00001000L
#define MF_RIGHTJUSTIFY  0x00004000L
#define MFT_RADIOCHECK   0x00000200L

// TrackPopupMenu(Ex) flags.
#define TPM_LEFTBUTTON   0x0000L
#define TPM_RIGHTBUTTON  0x0002L
#define TPM_LEFTALIGN    0x0000L
#define TPM_CENTERALIGN  0x0004L
#define TPM_RIGHTALIGN   0x0008L
#define TPM_TOPALIGN     0x0000L
#define TPM_VCENTERALIGN 0x0010L
#define TPM_BOTTOMALIGN  0x0020L
#define TPM_HORIZONTAL   0x0000L
#define TPM_VERTICAL     0x0040L
#define TPM_NONOTIFY     0x0080L
#define TPM_RETURNCMD    0x0100L
#define TPM_RECURSE      0x0001L
#define TPM_NOANIMATION  0x4000L

// These sit numerically among the menu messages above, next to WM_INITMENUPOPUP 0x0117 and
// WM_ENTERIDLE 0x0121, even though they are defined last.
#define WM_UNINITMENUPOPUP 0x0125
#define WM_MENUCHAR      0x0120

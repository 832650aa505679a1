/*
 * Plain records passed between the window system, window procedures and callers: the queued
 * message, creation and class descriptions, notification headers with their extended forms,
 * placement, scrolling, painting, owner-draw and tooltip records, and the timer and enumeration
 * callback types. Records that open with an NMHDR extend it, so a notification handler can read
 * any of them through an NMHDR pointer first and then cast by its code.
 */
#pragma once

#include "platform/core/WinTypes.h"

// The records the window system exchanges with window procedures and callers.

struct MSG
{
    // The default member initializers make a plain `MSG msg;` start with every field zero.
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt{};
};
typedef MSG* LPMSG;
typedef MSG* PMSG;

// This is the record the creation hook (vx::ui::CreateHook) receives for each window, before
// WM_NCCREATE.
struct CREATESTRUCTA
{
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
};
typedef CREATESTRUCTA CREATESTRUCT;
typedef CREATESTRUCTA* LPCREATESTRUCTA;
typedef CREATESTRUCTA* LPCREATESTRUCT;

// RegisterClassA copies this field by field into a zeroed WNDCLASSEXA, so a class registered this
// way has no small icon.
struct WNDCLASSA
{
    UINT style;
    WNDPROC lpfnWndProc;
    // Size of the class's shared extra bytes, which GetClassLongPtrA and SetClassLongPtrA read and
    // write by offset; GCL_CBCLSEXTRA reports it back.
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
};
typedef WNDCLASSA WNDCLASS;
typedef WNDCLASSA* LPWNDCLASSA;
typedef WNDCLASSA* LPWNDCLASS;

// GetClassInfoExA fills every field but cbSize; its two string pointers point into the class
// record's own strings, and lpszMenuName is null when the class has no menu name.
struct WNDCLASSEXA
{
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
};
typedef WNDCLASSEXA WNDCLASSEX;
typedef WNDCLASSEXA* LPWNDCLASSEXA;

// RegisterClassA and RegisterClassExA return 0 when registration fails.
typedef WORD ATOM;

// Common head of the notification records below; each of them has it as its first member, so its
// address is also the record's address.
struct NMHDR
{
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
typedef NMHDR* LPNMHDR;

struct NMUPDOWN
{
    NMHDR hdr;
    int iPos;
    int iDelta;
};
typedef NMUPDOWN* LPNMUPDOWN;

// The month calendar's selection notifications: the chosen date in
// stSelStart (stSelEnd is zero for a single selection).
struct NMSELCHANGE
{
    NMHDR nmhdr;
    SYSTEMTIME stSelStart;
    SYSTEMTIME stSelEnd;
};
typedef NMSELCHANGE* LPNMSELCHANGE;

// MCM_HITTEST: the point in, the part (MCHT_) and the date under it out.
struct MCHITTESTINFO
{
    UINT cbSize;
    POINT pt;
    UINT uHit;
    SYSTEMTIME st;
};
typedef MCHITTESTINFO* PMCHITTESTINFO;

struct UDACCEL
{
    UINT nSec;   // seconds the button is held before this step applies
    UINT nInc;
};
typedef UDACCEL* LPUDACCEL;

struct WINDOWPOS
{
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
};
typedef WINDOWPOS* LPWINDOWPOS;

struct NCCALCSIZE_PARAMS
{
    RECT rgrc[3];
    WINDOWPOS* lppos;
};
typedef NCCALCSIZE_PARAMS* LPNCCALCSIZE_PARAMS;

// ChangeStyle sends this with WM_STYLECHANGING, where a handler may rewrite styleNew; the
// rewritten value is applied, with WS_CHILD kept as it was, and the same record then goes out with
// WM_STYLECHANGED.
struct STYLESTRUCT
{
    DWORD styleOld;
    DWORD styleNew;
};
typedef STYLESTRUCT* LPSTYLESTRUCT;

struct MINMAXINFO
{
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};
typedef MINMAXINFO* LPMINMAXINFO;

struct SCROLLINFO
{
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
};
typedef SCROLLINFO* LPSCROLLINFO;
typedef const SCROLLINFO* LPCSCROLLINFO;

struct TRACKMOUSEEVENT
{
    DWORD cbSize;
    DWORD dwFlags;
    HWND hwndTrack;
    DWORD dwHoverTime;
};
typedef TRACKMOUSEEVENT* LPTRACKMOUSEEVENT;

struct PAINTSTRUCT
{
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;

// CtlType takes the ODT_ values, itemAction the ODA_ values and itemState the ODS_ flags defined
// below.
struct DRAWITEMSTRUCT
{
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    ULONG_PTR itemData;
};
typedef DRAWITEMSTRUCT* LPDRAWITEMSTRUCT;

struct MEASUREITEMSTRUCT
{
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    ULONG_PTR itemData;
};
typedef MEASUREITEMSTRUCT* LPMEASUREITEMSTRUCT;

struct DELETEITEMSTRUCT
{
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    HWND hwndItem;
    ULONG_PTR itemData;
};
typedef DELETEITEMSTRUCT* LPDELETEITEMSTRUCT;

// Owner-draw control types and states
#define ODT_MENU     1
#define ODT_LISTBOX  2
#define ODT_COMBOBOX 3
#define ODT_BUTTON   4
#define ODT_STATIC   5
// Each ODA_ and ODS_ value is a single bit, so they combine: a selected, focused item has
// itemState ODS_SELECTED | ODS_FOCUS = 0x0011.
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT     0x0002
#define ODA_FOCUS      0x0004
#define ODS_SELECTED   0x0001
#define ODS_GRAYED     0x0002
#define ODS_DISABLED   0x0004
#define ODS_CHECKED    0x0008
#define ODS_FOCUS      0x0010
#define ODS_DEFAULT    0x0020
#define ODS_HOTLIGHT   0x0040
#define ODS_NOACCEL    0x0100
#define ODS_NOFOCUSRECT 0x0200
#define ODS_COMBOBOXEDIT 0x1000

struct TOOLINFOA
{
    UINT cbSize;
    UINT uFlags;
    HWND hwnd;
    UINT_PTR uId;
    RECT rect;
    HINSTANCE hinst;
    LPSTR lpszText;
    LPARAM lParam;
};
typedef TOOLINFOA TOOLINFO;
typedef TOOLINFOA* LPTOOLINFOA;
// An all-bits-set pointer used as a marker in TOOLINFOA::lpszText, not as the address of any text.
#define LPSTR_TEXTCALLBACKA ((LPSTR)-1L)
#define LPSTR_TEXTCALLBACK LPSTR_TEXTCALLBACKA

// The owner's answer for a tool with callback text: point lpszText at a text
// (or a string id with hinst), or fill szText.
struct NMTTDISPINFOA
{
    NMHDR hdr;
    LPSTR lpszText;
    // Holds at most 79 characters plus the terminating zero.
    char szText[80];
    HINSTANCE hinst;
    UINT uFlags;
    LPARAM lParam;
};
typedef NMTTDISPINFOA NMTTDISPINFO;
typedef NMTTDISPINFOA* LPNMTTDISPINFOA;
typedef NMTTDISPINFOA TOOLTIPTEXTA;
typedef NMTTDISPINFOA TOOLTIPTEXT;

struct HELPINFO
{
    UINT cbSize;
    int iContextType;
    int iCtrlId;
    HANDLE hItemHandle;
    DWORD_PTR dwContextId;
    POINT MousePos;
};
typedef HELPINFO* LPHELPINFO;

typedef void (*TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);
// EnumWindows and EnumChildWindows stop and return FALSE as soon as this callback returns FALSE.
typedef BOOL (*WNDENUMPROC)(HWND, LPARAM);

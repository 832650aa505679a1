/*
 * Defines the Win32 base types for a build without the Windows headers: calling-convention macros
 * that expand to nothing, fixed-width and pointer-sized integer aliases, HRESULT codes, colour and
 * word-packing macros, distinct handle types, the geometry structs and inline rectangle functions.
 * The rectangle functions treat a rectangle as half-open, with right and bottom excluded, and fail
 * on null pointers rather than dereference them.
 */
#pragma once

#include <cstddef>
#include <cstdint>

// The fixed-width types, handle types and helper macros that code written for
// the Win32 API expects. Pulled in through "platform/core/WinTypes.h".

#define CALLBACK
#define WINAPI
#define APIENTRY
#define PASCAL
#define CDECL
#define FAR
#define NEAR
#define CONST const

// BOOL is an int, so any non-zero value counts as true; compare with 0, not with TRUE.
typedef int BOOL;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

typedef unsigned char BYTE;
typedef unsigned short WORD;
// DWORD and LONG are fixed at 32 bits whatever width the platform gives long, so packed values and
// structures keep their layout.
typedef std::uint32_t DWORD;
typedef unsigned int UINT;
typedef int INT;
typedef std::int32_t LONG;
typedef std::uint32_t ULONG;
typedef short SHORT;
typedef unsigned short USHORT;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef wchar_t WCHAR;
typedef float FLOAT;
typedef double DOUBLE;
typedef std::int64_t LONGLONG;
typedef std::uint64_t ULONGLONG;
typedef BYTE BOOLEAN;
typedef void VOID;

// Text is 8-bit (code page 1252) throughout, so the "generic" text types are the
// narrow ones.
typedef char TCHAR;
#ifndef _T
#define _T(text) text
#endif
#ifndef TEXT
#define TEXT(text) text
#endif

typedef char* LPSTR;
typedef const char* LPCSTR;
typedef char* LPTSTR;
typedef const char* LPCTSTR;
typedef char* PSTR;
typedef const char* PCSTR;
typedef wchar_t* LPWSTR;
typedef const wchar_t* LPCWSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef BYTE* LPBYTE;
typedef BYTE* PBYTE;
typedef WORD* LPWORD;
typedef DWORD* LPDWORD;
typedef DWORD* PDWORD;
typedef LONG* LPLONG;
typedef LONG* PLONG;
typedef BOOL* LPBOOL;
typedef INT* LPINT;
typedef UINT* LPUINT;
typedef UINT* PUINT;
typedef INT* PINT;
typedef WORD* PWORD;
typedef SHORT* PSHORT;
typedef USHORT* PUSHORT;
typedef ULONG* PULONG;
typedef BOOL* PBOOL;
typedef char* PCHAR;
typedef unsigned char* PUCHAR;
typedef void* PVOID;
typedef LONGLONG* PLONGLONG;
typedef ULONGLONG* PULONGLONG;

// The _PTR types are as wide as a pointer, so WPARAM, LPARAM and LRESULT can carry a pointer or a
// handle.
typedef std::uintptr_t UINT_PTR;
typedef std::intptr_t INT_PTR;
typedef std::intptr_t LONG_PTR;
typedef std::uintptr_t ULONG_PTR;
typedef std::uintptr_t DWORD_PTR;
typedef UINT_PTR* PUINT_PTR;
typedef INT_PTR* PINT_PTR;
typedef LONG_PTR* PLONG_PTR;
typedef ULONG_PTR* PULONG_PTR;
typedef DWORD_PTR* PDWORD_PTR;
typedef ULONG_PTR SIZE_T;
typedef SIZE_T* PSIZE_T;
typedef LONG_PTR SSIZE_T;

typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;

typedef LONG HRESULT;
typedef LONG SCODE;
// HRESULTs are judged by sign: S_FALSE counts as a success, and each E_ code has the top bit set,
// so FAILED holds for it once it is cast to the 32-bit LONG.
#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_FAIL ((HRESULT)0x80004005L)
#define E_INVALIDARG ((HRESULT)0x80070057L)
#define E_OUTOFMEMORY ((HRESULT)0x8007000EL)
#define E_NOTIMPL ((HRESULT)0x80004001L)
#define E_POINTER ((HRESULT)0x80004003L)
#define E_UNEXPECTED ((HRESULT)0x8000FFFFL)
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

typedef DWORD COLORREF;
typedef DWORD* LPCOLORREF;

// Red goes in the low byte, green in the next, blue in the third: RGB(200, 0, 0) = 0x0000C8 and
// RGB(0, 0, 200) = 0xC80000. Each part is cut to a byte first, so RGB(256, 0, 0) is 0.
constexpr COLORREF RGB(int red, int green, int blue) noexcept
{
    return static_cast<COLORREF>(static_cast<BYTE>(red))
         | (static_cast<COLORREF>(static_cast<BYTE>(green)) << 8)
         | (static_cast<COLORREF>(static_cast<BYTE>(blue)) << 16);
}
constexpr BYTE GetRValue(COLORREF colour) noexcept { return static_cast<BYTE>(colour & 0xFF); }
constexpr BYTE GetGValue(COLORREF colour) noexcept { return static_cast<BYTE>((colour >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF colour) noexcept { return static_cast<BYTE>((colour >> 16) & 0xFF); }

// The word and byte macros mask through DWORD_PTR. MAKELONG(1, 2) = 0x00020001, and LOWORD and
// HIWORD take it apart again into 1 and 2.
#define LOWORD(value) ((WORD)(((DWORD_PTR)(value)) & 0xFFFF))
#define HIWORD(value) ((WORD)((((DWORD_PTR)(value)) >> 16) & 0xFFFF))
#define LOBYTE(value) ((BYTE)(((DWORD_PTR)(value)) & 0xFF))
#define HIBYTE(value) ((BYTE)((((DWORD_PTR)(value)) >> 8) & 0xFF))
#define MAKEWORD(low, high) ((WORD)(((BYTE)(((DWORD_PTR)(low)) & 0xFF)) | ((WORD)((BYTE)(((DWORD_PTR)(high)) & 0xFF))) << 8))
#define MAKELONG(low, high) ((LONG)(((WORD)(((DWORD_PTR)(low)) & 0xFFFF)) | ((DWORD)((WORD)(((DWORD_PTR)(high)) & 0xFFFF))) << 16))
#define MAKEWPARAM(low, high) ((WPARAM)(DWORD)MAKELONG(low, high))
#define MAKELPARAM(low, high) ((LPARAM)(DWORD)MAKELONG(low, high))
#define MAKELRESULT(low, high) ((LRESULT)(DWORD)MAKELONG(low, high))
// Coordinates in an lParam are signed 16-bit values.
#define GET_X_LPARAM(lParam) ((int)(short)LOWORD(lParam))
#define GET_Y_LPARAM(lParam) ((int)(short)HIWORD(lParam))

#ifndef MAX_PATH
#define MAX_PATH 260
#endif

// Opaque handles. Each kind is a distinct pointer type so a brush cannot be
// passed where a window is expected; the drawing objects share a base so any of
// them converts to HGDIOBJ as the selection and deletion functions need.
struct HWND__ {};
struct HINSTANCE__ {};
struct HDC__ {};
struct HGDIOBJ__ {};
// Deriving from HGDIOBJ__ lets an HBRUSH convert to HGDIOBJ implicitly, while going from HGDIOBJ
// back to HBRUSH needs a cast.
struct HBRUSH__ : HGDIOBJ__ {};
struct HPEN__ : HGDIOBJ__ {};
struct HFONT__ : HGDIOBJ__ {};
struct HBITMAP__ : HGDIOBJ__ {};
struct HRGN__ : HGDIOBJ__ {};
struct HPALETTE__ : HGDIOBJ__ {};
// HICON, HMENU and the handles after them share no base, so none of them converts to another
// handle type; HCURSOR is the same type as HICON.
struct HICON__ {};
struct HMENU__ {};
struct HKEY__ {};
struct HGLOBAL__ {};
struct HANDLE__ {};
struct HACCEL__ {};
struct HTHEME__ {};
struct HRSRC__ {};
struct HMONITOR__ {};

typedef HWND__* HWND;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef HDC__* HDC;
typedef HGDIOBJ__* HGDIOBJ;
typedef HBRUSH__* HBRUSH;
typedef HPEN__* HPEN;
typedef HFONT__* HFONT;
typedef HBITMAP__* HBITMAP;
typedef HRGN__* HRGN;
typedef HPALETTE__* HPALETTE;
typedef HICON__* HICON;
typedef HICON HCURSOR;
typedef HMENU__* HMENU;
typedef HKEY__* HKEY;
typedef HKEY* PHKEY;
typedef HGLOBAL__* HGLOBAL;
typedef HGLOBAL HLOCAL;
typedef HANDLE__* HANDLE;
typedef HANDLE* LPHANDLE;
typedef HACCEL__* HACCEL;
typedef HTHEME__* HTHEME;
typedef HRSRC__* HRSRC;
typedef HMONITOR__* HMONITOR;

typedef LRESULT (*WNDPROC)(HWND, UINT, WPARAM, LPARAM);

// Iteration position of the collection classes.
struct VxPositionTag;
// POSITION points to an incomplete type, so it can be copied, compared and cast but never
// dereferenced.
typedef VxPositionTag* POSITION;

// -1 cast to a pointer, a value that differs from nullptr.
#define BEFORE_START_POSITION ((POSITION)-1L)

struct POINT
{
    LONG x;
    LONG y;
};
typedef POINT* LPPOINT;
typedef POINT* PPOINT;

struct SIZE
{
    LONG cx;
    LONG cy;
};
typedef SIZE* LPSIZE;
typedef SIZE* PSIZE;

struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
typedef RECT* LPRECT;
typedef RECT* PRECT;
typedef const RECT* LPCRECT;

// Calendar time split into fields; wDayOfWeek counts from 0 = Sunday.
struct SYSTEMTIME
{
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
typedef SYSTEMTIME* LPSYSTEMTIME;
typedef SYSTEMTIME* PSYSTEMTIME;

// 100-nanosecond intervals since 1 January 1601 (UTC), split in two halves.
struct FILETIME
{
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
typedef FILETIME* LPFILETIME;
typedef FILETIME* PFILETIME;

// Automation date: days since 30 December 1899, the fraction the time of day.
typedef double DATE;

struct POINTS
{
    SHORT x;
    SHORT y;
};

// The rectangle functions. Null pointers fail the call instead of crashing.
inline BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) noexcept
{
    if (rect == nullptr)
        return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

inline BOOL SetRectEmpty(LPRECT rect) noexcept
{
    return SetRect(rect, 0, 0, 0, 0);
}

inline BOOL CopyRect(LPRECT destination, LPCRECT source) noexcept
{
    if (destination == nullptr || source == nullptr)
        return FALSE;
    *destination = *source;
    return TRUE;
}

inline BOOL IsRectEmpty(LPCRECT rect) noexcept
{
    // A null rectangle counts as empty, as does one whose right or bottom does not exceed its left
    // or top, such as (5, 0, 5, 10).
    return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top;
}

inline BOOL EqualRect(LPCRECT first, LPCRECT second) noexcept
{
    if (first == nullptr || second == nullptr)
        return FALSE;
    return first->left == second->left && first->top == second->top
        && first->right == second->right && first->bottom == second->bottom;
}

inline BOOL PtInRect(LPCRECT rect, POINT point) noexcept
{
    // Half-open test: the right and bottom edges lie outside, so (10, 5) is not in (0, 0, 10, 10).
    return rect != nullptr && point.x >= rect->left && point.x < rect->right
        && point.y >= rect->top && point.y < rect->bottom;
}

inline BOOL OffsetRect(LPRECT rect, int dx, int dy) noexcept
{
    if (rect == nullptr)
        return FALSE;
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

inline BOOL InflateRect(LPRECT rect, int dx, int dy) noexcept
{
    if (rect == nullptr)
        return FALSE;
    // Positive dx and dy grow the rectangle on both sides and negative ones shrink it: (0, 0, 10,
    // 10) inflated by -2, -2 gives (2, 2, 8, 8).
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return TRUE;
}

// An empty intersection yields the empty rectangle (0,0,0,0) and FALSE.
inline BOOL IntersectRect(LPRECT destination, LPCRECT first, LPCRECT second) noexcept
{
    if (destination == nullptr || first == nullptr || second == nullptr)
        return FALSE;
    // (0, 0, 10, 10) and (5, 5, 20, 20) give (5, 5, 10, 10); (0, 0, 5, 5) and (5, 0, 9, 5) meet
    // only along an edge, so their result is empty.
    RECT result{
        first->left > second->left ? first->left : second->left,
        first->top > second->top ? first->top : second->top,
        first->right < second->right ? first->right : second->right,
        first->bottom < second->bottom ? first->bottom : second->bottom};
    if (IsRectEmpty(&result)) {
        *destination = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *destination = result;
    return TRUE;
}

// Empty rectangles do not contribute to a union.
inline BOOL UnionRect(LPRECT destination, LPCRECT first, LPCRECT second) noexcept
{
    if (destination == nullptr || first == nullptr || second == nullptr)
        return FALSE;
    // (0, 0, 4, 4) and (6, 6, 8, 8) give (0, 0, 8, 8), which also covers the space between them.
    const bool firstEmpty = IsRectEmpty(first);
    const bool secondEmpty = IsRectEmpty(second);
    if (firstEmpty && secondEmpty) {
        *destination = RECT{0, 0, 0, 0};
        return FALSE;
    }
    if (firstEmpty) {
        *destination = *second;
        return TRUE;
    }
    if (secondEmpty) {
        *destination = *first;
        return TRUE;
    }
    *destination = RECT{
        first->left < second->left ? first->left : second->left,
        first->top < second->top ? first->top : second->top,
        first->right > second->right ? first->right : second->right,
        first->bottom > second->bottom ? first->bottom : second->bottom};
    return TRUE;
}

inline BOOL SubtractRect(LPRECT destination, LPCRECT source, LPCRECT subtrahend) noexcept
{
    if (destination == nullptr || source == nullptr || subtrahend == nullptr)
        return FALSE;
    RECT overlap{};
    // Without an overlap the source is copied unchanged, and the result only tells whether the
    // source is non-empty.
    if (!IntersectRect(&overlap, source, subtrahend)) {
        *destination = *source;
        return !IsRectEmpty(source);
    }
    RECT result = *source;
    // Only a full cover of one side shortens the rectangle; otherwise the
    // remainder is not a rectangle and the source stays as it is.
    if (overlap.left <= source->left && overlap.right >= source->right) {
        // With source (0, 0, 10, 10), subtracting (0, 0, 10, 4) covers the full width from the top
        // and gives (0, 4, 10, 10). Subtracting (2, 2, 5, 5), or a full-width band across the
        // middle, leaves the source as it is.
        if (overlap.top <= source->top)
            result.top = overlap.bottom;
        else if (overlap.bottom >= source->bottom)
            result.bottom = overlap.top;
    } else if (overlap.top <= source->top && overlap.bottom >= source->bottom) {
        if (overlap.left <= source->left)
            result.left = overlap.right;
        else if (overlap.right >= source->right)
            result.right = overlap.left;
    }
    *destination = result;
    // FALSE when the subtrahend covers the whole source, because the shortened result then has no
    // height or width.
    return !IsRectEmpty(&result);
}

// Resource identifiers: small integers travel in the pointer of a name.
#define MAKEINTRESOURCEA(id) ((LPSTR)(ULONG_PTR)((WORD)(id)))
#define MAKEINTRESOURCE(id) MAKEINTRESOURCEA(id)
// An id sits in the low 16 bits of the pointer, so IS_INTRESOURCE tells an id from a string's
// address by checking that every higher bit is zero; MAKEINTRESOURCE(100) is the pointer value
// 100.
#define IS_INTRESOURCE(name) ((((ULONG_PTR)(name)) >> 16) == 0)


#pragma once

#include <cstdint>

#include "platform/core/BasicTypes.h"

// The value types and status codes of late-bound automation: what a caller
// puts into a VARIANT, what a dispatch call reports back. Texts crossing an
// automation boundary are UTF-16 strings with a length prefix (BSTR); inside
// the system they stay code page 1252.

typedef char16_t OLECHAR;
typedef OLECHAR* LPOLESTR;
typedef const OLECHAR* LPCOLESTR;
typedef OLECHAR* BSTR;
typedef short VARIANT_BOOL;
typedef unsigned short VARTYPE;
typedef LONG DISPID;
typedef DWORD LCID;

#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)

// Kinds of value a VARIANT holds.
enum VARENUM : VARTYPE
{
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

// Kinds of dispatch call (combinable: a caller may ask for a method or a get).
#define DISPATCH_METHOD         0x1
#define DISPATCH_PROPERTYGET    0x2
#define DISPATCH_PROPERTYPUT    0x4
#define DISPATCH_PROPERTYPUTREF 0x8

// The named argument that carries the new value of a property put.
#define DISPID_PROPERTYPUT (-3)
#define DISPID_UNKNOWN (-1)

// Status codes of dispatch calls and of starting a server.
#define DISP_E_UNKNOWNINTERFACE ((HRESULT)0x80020001L)
#define DISP_E_MEMBERNOTFOUND   ((HRESULT)0x80020003L)
#define DISP_E_PARAMNOTFOUND    ((HRESULT)0x80020004L)
#define DISP_E_TYPEMISMATCH     ((HRESULT)0x80020005L)
#define DISP_E_UNKNOWNNAME      ((HRESULT)0x80020006L)
#define DISP_E_NONAMEDARGS      ((HRESULT)0x80020007L)
#define DISP_E_BADVARTYPE       ((HRESULT)0x80020008L)
#define DISP_E_EXCEPTION        ((HRESULT)0x80020009L)
#define DISP_E_OVERFLOW         ((HRESULT)0x8002000AL)
#define DISP_E_BADINDEX         ((HRESULT)0x8002000BL)
#define DISP_E_ARRAYISLOCKED    ((HRESULT)0x8002000DL)
#define DISP_E_BADPARAMCOUNT    ((HRESULT)0x8002000EL)
#define DISP_E_PARAMNOTOPTIONAL ((HRESULT)0x8002000FL)
#define E_NOINTERFACE           ((HRESULT)0x80004002L)
#define E_ACCESSDENIED          ((HRESULT)0x80070005L)
#define CO_E_CLASSSTRING        ((HRESULT)0x800401F3L)
#define CO_E_SERVER_EXEC_FAILURE ((HRESULT)0x80080005L)
#define REGDB_E_CLASSNOTREG     ((HRESULT)0x80040154L)

// Interface identifiers.
struct GUID
{
    DWORD Data1 = 0;
    WORD Data2 = 0;
    WORD Data3 = 0;
    BYTE Data4[8] = {};

    friend bool operator==(const GUID&, const GUID&) = default;
};
typedef GUID IID;
typedef const GUID& REFIID;

inline constexpr IID IID_NULL {};
inline constexpr IID IID_IUnknown {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IDispatch {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

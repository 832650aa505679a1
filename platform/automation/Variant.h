#pragma once

#include "platform/automation/AutomationTypes.h"
#include "platform/core/VxHostExport.h"

struct IUnknown;
struct IDispatch;
struct SAFEARRAY;

// One value of any automation kind. `vt` says which member of the union is
// in use; VT_BYREF marks a pointer to a value the caller owns, VT_ARRAY a
// SAFEARRAY of the base kind. A VARIANT owns its string, object reference or
// array; VariantClear releases them.
struct VARIANT
{
    VARTYPE vt = VT_EMPTY;
    WORD wReserved1 = 0;
    WORD wReserved2 = 0;
    WORD wReserved3 = 0;
    union
    {
        LONGLONG llVal;
        ULONGLONG ullVal;
        LONG lVal;
        ULONG ulVal;
        INT intVal;
        UINT uintVal;
        BYTE bVal;
        CHAR cVal;
        SHORT iVal;
        USHORT uiVal;
        FLOAT fltVal;
        DOUBLE dblVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        DATE date;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        SHORT* piVal;
        LONG* plVal;
        DOUBLE* pdblVal;
        VARIANT_BOOL* pboolVal;
        BSTR* pbstrVal;
        IDispatch** ppdispVal;
        VARIANT* pvarVal;
        PVOID byref;
    };

    VARIANT() noexcept : llVal(0) {}
};
typedef VARIANT* LPVARIANT;
typedef const VARIANT* LPCVARIANT;
typedef VARIANT VARIANTARG;

// Flags of VariantChangeType.
#define VARIANT_NOVALUEPROP 0x01
#define VARIANT_ALPHABOOL   0x02

VXHOST_API void VariantInit(VARIANT* value);
// Releases what the value owns and leaves it empty.
VXHOST_API HRESULT VariantClear(VARIANT* value);
// A deep copy: strings and arrays are copied, objects get a reference.
VXHOST_API HRESULT VariantCopy(VARIANT* target, const VARIANT* source);
// `source` converted to kind `type` (a by-reference source is read through).
// Texts are the invariant forms: a decimal point, no grouping; dates as
// "dd.mm.yyyy hh:mm:ss". DISP_E_TYPEMISMATCH when the value has no such form,
// DISP_E_OVERFLOW when it does not fit. `target` may be `source`.
VXHOST_API HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, USHORT flags, VARTYPE type);

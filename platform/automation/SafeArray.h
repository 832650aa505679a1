#pragma once

#include "platform/automation/AutomationTypes.h"
#include "platform/core/VxHostExport.h"

// Arrays of automation values with one or more dimensions, each with its own
// lower bound. The bounds are kept from the rightmost dimension to the
// leftmost; elements are laid out with the leftmost index varying fastest, so
// a block indexed (row, column) is stored column by column.

struct SAFEARRAYBOUND
{
    ULONG cElements = 0;
    LONG lLbound = 0;
};

struct SAFEARRAY
{
    USHORT cDims = 0;
    USHORT fFeatures = 0;
    ULONG cbElements = 0;
    ULONG cLocks = 0;
    PVOID pvData = nullptr;
    SAFEARRAYBOUND rgsabound[1];
};
typedef SAFEARRAY* LPSAFEARRAY;

#define FADF_AUTO        0x0001
#define FADF_STATIC      0x0002
#define FADF_EMBEDDED    0x0004
#define FADF_FIXEDSIZE   0x0010
#define FADF_BSTR        0x0100
#define FADF_UNKNOWN     0x0200
#define FADF_DISPATCH    0x0400
#define FADF_VARIANT     0x0800
#define FADF_HAVEVARTYPE 0x0080

// `bounds` from the leftmost dimension on. Elements start zeroed (empty
// VARIANTs, null strings). Null for an unsupported kind or without memory.
VXHOST_API SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, const SAFEARRAYBOUND* bounds);
VXHOST_API SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG elements);
// Frees the elements (strings, references, nested values) and the array;
// DISP_E_ARRAYISLOCKED while the data is accessed.
VXHOST_API HRESULT SafeArrayDestroy(SAFEARRAY* array);
VXHOST_API HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy);
VXHOST_API UINT SafeArrayGetDim(SAFEARRAY* array);
VXHOST_API UINT SafeArrayGetElemsize(SAFEARRAY* array);
VXHOST_API HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type);
// Dimensions count from 1 (the leftmost).
VXHOST_API HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound);
VXHOST_API HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound);
VXHOST_API HRESULT SafeArrayLock(SAFEARRAY* array);
VXHOST_API HRESULT SafeArrayUnlock(SAFEARRAY* array);
VXHOST_API HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data);
VXHOST_API HRESULT SafeArrayUnaccessData(SAFEARRAY* array);
// `indices` from the leftmost dimension on; DISP_E_BADINDEX outside the bounds.
VXHOST_API HRESULT SafeArrayPtrOfIndex(SAFEARRAY* array, const LONG* indices, void** element);
// Copies the element out (a deep copy for strings, values and references).
VXHOST_API HRESULT SafeArrayGetElement(SAFEARRAY* array, const LONG* indices, void* value);
// Copies the value in (deep), releasing the element's old content.
VXHOST_API HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* indices, const void* value);
// A one-dimensional array gets a new element count (kept elements stay).
VXHOST_API HRESULT SafeArrayRedim(SAFEARRAY* array, const SAFEARRAYBOUND* newBound);

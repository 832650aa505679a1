#pragma once

#include "platform/automation/AutomationTypes.h"
#include "platform/automation/Variant.h"
#include "platform/core/VxHostExport.h"

// Late-bound automation objects: reference counted, reached through one call
// that names the member by its dispatch id.

// The arguments of a dispatch call, last argument first; named arguments (the
// new value of a property put) come before the positional ones.
struct DISPPARAMS
{
    VARIANTARG* rgvarg = nullptr;
    DISPID* rgdispidNamedArgs = nullptr;
    UINT cArgs = 0;
    UINT cNamedArgs = 0;
};

// What a server reports when a call raised an error of its own. The caller
// frees the strings.
struct EXCEPINFO
{
    WORD wCode = 0;
    WORD wReserved = 0;
    BSTR bstrSource = nullptr;
    BSTR bstrDescription = nullptr;
    BSTR bstrHelpFile = nullptr;
    DWORD dwHelpContext = 0;
    PVOID pvReserved = nullptr;
    HRESULT (*pfnDeferredFillIn)(EXCEPINFO*) = nullptr;
    SCODE scode = S_OK;
};

struct IUnknown
{
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IDispatch : IUnknown
{
    // `flags` DISPATCH_METHOD, _PROPERTYGET, _PROPERTYPUT; `result` may be null
    // when the caller wants none. DISP_E_EXCEPTION with `exception` filled in
    // when the member raised an error of its own; `argumentError` receives the
    // index (in rgvarg) of an argument that had the wrong kind.
    virtual HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                           VARIANT* result, EXCEPINFO* exception, UINT* argumentError) = 0;

protected:
    ~IDispatch() = default;
};
typedef IDispatch* LPDISPATCH;
typedef IUnknown* LPUNKNOWN;

#pragma once

#include <cstdarg>

#include "platform/automation/Dispatch.h"
#include "platform/core/COleException.h"
#include "platform/core/VxHostExport.h"

// Argument kinds of InvokeHelper, one byte per argument in a string:
// `static const BYTE parms[] = VTS_VARIANT VTS_I4;`. The by-reference forms
// pass a pointer to the caller's value.
#define VTS_NONE     ""
#define VTS_I2       "\x02"
#define VTS_I4       "\x03"
#define VTS_R4       "\x04"
#define VTS_R8       "\x05"
#define VTS_DATE     "\x07"
#define VTS_BSTR     "\x08"   // a code page 1252 LPCSTR, passed on as an automation string
#define VTS_DISPATCH "\x09"
#define VTS_SCODE    "\x0A"
#define VTS_BOOL     "\x0B"   // a BOOL
#define VTS_VARIANT  "\x0C"   // a const VARIANT* (wrappers pass &argument)
#define VTS_UNKNOWN  "\x0D"
#define VTS_UI1      "\x11"
#define VTS_PI2      "\x42"
#define VTS_PI4      "\x43"
#define VTS_PR8      "\x45"
#define VTS_PBSTR    "\x48"
#define VTS_PBOOL    "\x4B"
#define VTS_PVARIANT "\x4C"

// A client of an automation object: holds one reference and calls its members
// by dispatch id. Errors of a call raise COleDispatchException (the server
// described the error) or COleException (a status code).
class VXHOST_API COleDispatchDriver
{
public:
    COleDispatchDriver() noexcept = default;
    // Takes over the caller's reference; with autoRelease the driver releases it.
    explicit COleDispatchDriver(LPDISPATCH dispatch, BOOL autoRelease = TRUE) noexcept;
    COleDispatchDriver(const COleDispatchDriver& other) noexcept;
    COleDispatchDriver(COleDispatchDriver&& other) noexcept;
    COleDispatchDriver& operator=(const COleDispatchDriver& other) noexcept;
    COleDispatchDriver& operator=(COleDispatchDriver&& other) noexcept;
    ~COleDispatchDriver();

    // Starts the server registered under `progId` (see AutomationServers.h).
    // FALSE when that fails; `error` (when given) receives the status code.
    BOOL CreateDispatch(LPCSTR progId, COleException* error = nullptr);
    void AttachDispatch(LPDISPATCH dispatch, BOOL autoRelease = TRUE) noexcept;
    // Hands the reference to the caller without releasing it.
    LPDISPATCH DetachDispatch() noexcept;
    void ReleaseDispatch() noexcept;

    // One call: `flags` DISPATCH_METHOD, _PROPERTYGET or _PROPERTYPUT;
    // `returnType` the kind wanted in `result` (VT_EMPTY: none; VT_DISPATCH an
    // LPDISPATCH the caller then owns; VT_BSTR a CString; VT_VARIANT a VARIANT
    // the caller clears; VT_BOOL a BOOL; VT_I4 a long ...); `parameterInfo`
    // the VTS_ string of the arguments that follow.
    void InvokeHelper(DISPID member, WORD flags, VARTYPE returnType, void* result, const BYTE* parameterInfo, ...);
    void InvokeHelperV(DISPID member, WORD flags, VARTYPE returnType, void* result, const BYTE* parameterInfo,
                       va_list arguments);
    void GetProperty(DISPID member, VARTYPE type, void* value) const;
    // One argument of kind `type` follows.
    void SetProperty(DISPID member, UINT type, ...);

    operator LPDISPATCH() const noexcept { return m_lpDispatch; }

    LPDISPATCH m_lpDispatch = nullptr;
    BOOL m_bAutoRelease = TRUE;
};

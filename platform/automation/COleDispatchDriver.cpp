/*
 * Drives late-bound calls on an IDispatch held by the driver. InvokeHelper and SetProperty turn a
 * zero-terminated list of VARTYPE codes plus variadic values into VARIANT arguments, call Invoke,
 * and turn a dispatch exception or failure status into a thrown exception. A returned VARIANT is
 * converted to the wanted type and written through the caller's pointer. Strings made for
 * arguments live only for one call. The held pointer is released whenever it is replaced,
 * DetachDispatch hands it out unreleased, and m_bAutoRelease decides whether releasing calls
 * Release.
 */
#include "platform/automation/COleDispatchDriver.h"

#include <cstring>
#include <utility>
#include <vector>

#include "platform/automation/AutomationServers.h"
#include "platform/automation/Bstr.h"
#include "platform/core/AfxExceptions.h"
#include "platform/core/COleDispatchException.h"

namespace
{
constexpr BYTE kByReference = 0x40;   // the by-reference bit of a VTS_ code

// The strings a call made from LPCSTR arguments; freed when the call is over.
class OwnedStrings
{
public:
    // Runs when InvokeHelperV returns or throws, so argument strings never outlive the call.
    ~OwnedStrings()
    {
        for (BSTR text : m_texts)
            SysFreeString(text);
    }
    BSTR Add(LPCSTR text)
    {
        // A null pointer is sent as an empty string, not as a null BSTR.
        BSTR copy = vx::AllocBstrFromCp1252(text == nullptr ? "" : text);
        if (copy == nullptr)
            AfxThrowMemoryException();
        m_texts.push_back(copy);
        return copy;
    }

private:
    std::vector<BSTR> m_texts;
};

void ReadArgument(BYTE code, va_list& arguments, VARIANT& argument, OwnedStrings& strings)
{
    // By-reference codes pass the caller's pointer untouched; the type is the code without the
    // bit, plus VT_BYREF.
    if ((code & kByReference) != 0) {
        argument.vt = static_cast<VARTYPE>(VT_BYREF | (code & ~kByReference));
        argument.byref = va_arg(arguments, void*);
        return;
    }
    argument.vt = code;
    switch (code) {
    // Values narrower than int arrive promoted to int, and float to double, by the variadic call
    // rules.
    case VT_UI1: argument.bVal = static_cast<BYTE>(va_arg(arguments, int)); break;
    case VT_I2: argument.iVal = static_cast<SHORT>(va_arg(arguments, int)); break;
    // Read as long, so callers pass a long for VT_I4.
    case VT_I4: argument.lVal = static_cast<LONG>(va_arg(arguments, long)); break;
    case VT_R4: argument.fltVal = static_cast<FLOAT>(va_arg(arguments, double)); break;
    case VT_R8: argument.dblVal = va_arg(arguments, double); break;
    case VT_DATE: argument.date = va_arg(arguments, double); break;
    case VT_ERROR: argument.scode = static_cast<SCODE>(va_arg(arguments, int)); break;
    case VT_BOOL: argument.boolVal = va_arg(arguments, int) != 0 ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_BSTR: argument.bstrVal = strings.Add(va_arg(arguments, LPCSTR)); break;
    case VT_DISPATCH: argument.pdispVal = va_arg(arguments, LPDISPATCH); break;
    case VT_UNKNOWN: argument.punkVal = va_arg(arguments, LPUNKNOWN); break;
    case VT_VARIANT: {
        // The caller's value is lent for the call, not copied.
        const auto* value = va_arg(arguments, const VARIANT*);
        if (value == nullptr)
            AfxThrowOleException(E_INVALIDARG);
        // A shallow struct copy: the caller keeps ownership of any string or interface inside it.
        argument = *value;
        break;
    }
    // Any other code throws before Invoke; strings already made are freed by OwnedStrings.
    default: AfxThrowOleException(DISP_E_BADVARTYPE);
    }
}

[[noreturn]] void ThrowDispatchException(EXCEPINFO& info)
{
    // Lets the server fill the text fields late, before they are read.
    if (info.pfnDeferredFillIn != nullptr)
        info.pfnDeferredFillIn(&info);
    // Thrown as a pointer to a heap object, so the handler owns it and must delete it.
    auto* error = new COleDispatchException(vx::Cp1252FromBstr(info.bstrDescription).GetString(),
                                            info.dwHelpContext, info.wCode);
    error->m_strSource = vx::Cp1252FromBstr(info.bstrSource);
    error->m_strHelpFile = vx::Cp1252FromBstr(info.bstrHelpFile);
    // The status is kept only when no error code is given.
    error->m_scError = info.wCode == 0 ? info.scode : S_OK;
    // These strings belong to the caller of Invoke, so they are freed once copied.
    SysFreeString(info.bstrDescription);
    SysFreeString(info.bstrSource);
    SysFreeString(info.bstrHelpFile);
    throw error;
}

// Stores a result of the wanted kind where the caller asked for it.
void StoreResult(VARIANT& value, VARTYPE type, void* result)
{
    // The VARIANT passes to the caller as is, together with any string or reference inside it.
    if (type == VT_VARIANT) {
        *static_cast<VARIANT*>(result) = value;
        return;
    }
    if (value.vt != type) {
        // Converts in place; e.g. an I2 result asked for as VT_R8 becomes a double before the
        // switch reads it.
        const HRESULT hr = VariantChangeType(&value, &value, 0, type);
        if (FAILED(hr)) {
            VariantClear(&value);
            AfxThrowOleException(hr);
        }
    }
    switch (type) {
    case VT_UI1: *static_cast<BYTE*>(result) = value.bVal; break;
    case VT_I2: *static_cast<short*>(result) = value.iVal; break;
    case VT_I4: *static_cast<long*>(result) = value.lVal; break;
    case VT_R4: *static_cast<float*>(result) = value.fltVal; break;
    case VT_R8: *static_cast<double*>(result) = value.dblVal; break;
    case VT_DATE: *static_cast<DATE*>(result) = value.date; break;
    case VT_ERROR: *static_cast<SCODE*>(result) = value.scode; break;
    // Any nonzero VARIANT_BOOL reads as TRUE.
    case VT_BOOL: *static_cast<BOOL*>(result) = value.boolVal != 0; break;
    case VT_BSTR:
        *static_cast<CString*>(result) = vx::Cp1252FromBstr(value.bstrVal);
        // The BSTR is freed once copied into the CString.
        VariantClear(&value);
        break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        // The reference passes to the caller.
        *static_cast<LPUNKNOWN*>(result) = value.punkVal;
        break;
    default:
        // Unsupported types free the value before throwing.
        VariantClear(&value);
        AfxThrowOleException(DISP_E_BADVARTYPE);
    }
}
}

COleDispatchDriver::COleDispatchDriver(LPDISPATCH dispatch, BOOL autoRelease) noexcept
    : m_lpDispatch(dispatch)
    , m_bAutoRelease(autoRelease)
{
}

// Takes its own reference; m_bAutoRelease is not taken from other.
COleDispatchDriver::COleDispatchDriver(const COleDispatchDriver& other) noexcept
    : m_lpDispatch(other.m_lpDispatch)
{
    if (m_lpDispatch != nullptr)
        m_lpDispatch->AddRef();
}

// Moves ownership: other is left empty, so its destructor releases nothing.
COleDispatchDriver::COleDispatchDriver(COleDispatchDriver&& other) noexcept
    : m_lpDispatch(std::exchange(other.m_lpDispatch, nullptr))
    , m_bAutoRelease(other.m_bAutoRelease)
{
}

COleDispatchDriver& COleDispatchDriver::operator=(const COleDispatchDriver& other) noexcept
{
    // With equal pointers the current reference and flag stay as they are.
    if (this != &other && m_lpDispatch != other.m_lpDispatch) {
        ReleaseDispatch();
        m_lpDispatch = other.m_lpDispatch;
        // The AddRef below belongs to this driver, so it releases on destruction whatever the
        // source's flag.
        m_bAutoRelease = TRUE;
        if (m_lpDispatch != nullptr)
            m_lpDispatch->AddRef();
    }
    return *this;
}

COleDispatchDriver& COleDispatchDriver::operator=(COleDispatchDriver&& other) noexcept
{
    if (this != &other) {
        // The old pointer is released first; then the source's pointer and flag move over.
        ReleaseDispatch();
        m_lpDispatch = std::exchange(other.m_lpDispatch, nullptr);
        m_bAutoRelease = other.m_bAutoRelease;
    }
    return *this;
}

COleDispatchDriver::~COleDispatchDriver()
{
    ReleaseDispatch();
}

// Any held dispatch is released first, so on failure the driver is left empty.
BOOL COleDispatchDriver::CreateDispatch(LPCSTR progId, COleException* error)
{
    ReleaseDispatch();
    IDispatch* server = nullptr;
    const HRESULT hr = vx::CreateAutomationServer(progId, &server);
    if (FAILED(hr) || server == nullptr) {
        if (error != nullptr)
            error->m_sc = FAILED(hr) ? hr : E_UNEXPECTED;
        return FALSE;
    }
    // The factory handed over a new reference, so the driver releases it later.
    AttachDispatch(server, TRUE);
    return TRUE;
}

void COleDispatchDriver::AttachDispatch(LPDISPATCH dispatch, BOOL autoRelease) noexcept
{
    ReleaseDispatch();
    m_lpDispatch = dispatch;
    m_bAutoRelease = autoRelease;
}

// The caller takes over the reference; no Release happens here, whatever the flag.
LPDISPATCH COleDispatchDriver::DetachDispatch() noexcept
{
    return std::exchange(m_lpDispatch, nullptr);
}

void COleDispatchDriver::ReleaseDispatch() noexcept
{
    // Without auto-release the pointer is only forgotten.
    if (m_lpDispatch != nullptr && m_bAutoRelease)
        m_lpDispatch->Release();
    m_lpDispatch = nullptr;
}

void COleDispatchDriver::InvokeHelper(DISPID member, WORD flags, VARTYPE returnType, void* result,
                                      const BYTE* parameterInfo, ...)
{
    va_list arguments;
    va_start(arguments, parameterInfo);
    // va_end must run on both paths, so an exception is caught, the list closed and the exception
    // rethrown.
    try {
        InvokeHelperV(member, flags, returnType, result, parameterInfo, arguments);
    } catch (...) {
        va_end(arguments);
        throw;
    }
    va_end(arguments);
}

void COleDispatchDriver::InvokeHelperV(DISPID member, WORD flags, VARTYPE returnType, void* result,
                                       const BYTE* parameterInfo, va_list arguments)
{
    // A call on an empty driver throws, and a wanted result needs a place to go.
    if (m_lpDispatch == nullptr)
        AfxThrowOleException(E_POINTER);
    if (returnType != VT_EMPTY && result == nullptr)
        AfxThrowOleException(E_INVALIDARG);

    // The codes form a zero-terminated byte string, so a null or empty list means no arguments.
    const std::size_t count = parameterInfo == nullptr ? 0 : std::strlen(reinterpret_cast<const char*>(parameterInfo));
    std::vector<VARIANT> values(count);
    OwnedStrings strings;
    va_list copy;
    // Reads a copy, so the va_list passed in is not consumed.
    va_copy(copy, arguments);
    try {
        for (std::size_t i = 0; i < count; ++i)
            ReadArgument(parameterInfo[i], copy, values[count - 1 - i], strings);
    } catch (...) {
        va_end(copy);
        throw;
    }
    va_end(copy);

    DISPID putName = DISPID_PROPERTYPUT;
    DISPPARAMS parameters;
    parameters.rgvarg = values.data();
    parameters.cArgs = static_cast<UINT>(count);
    // A property put names its last argument, values[0], as the new value through
    // DISPID_PROPERTYPUT.
    if ((flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0 && count > 0) {
        parameters.rgdispidNamedArgs = &putName;
        parameters.cNamedArgs = 1;
    }

    VARIANT value;
    EXCEPINFO exception;
    UINT argumentError = 0;
    // No result slot is offered when none is wanted.
    const HRESULT hr = m_lpDispatch->Invoke(member, IID_NULL, 0, flags, &parameters,
                                            returnType == VT_EMPTY ? nullptr : &value, &exception, &argumentError);
    // The server's exception details become a thrown COleDispatchException.
    if (hr == DISP_E_EXCEPTION)
        ThrowDispatchException(exception);
    if (FAILED(hr))
        AfxThrowOleException(hr);
    // StoreResult decides whether the content of value moves into result or is freed.
    if (returnType != VT_EMPTY)
        StoreResult(value, returnType, result);
}

void COleDispatchDriver::GetProperty(DISPID member, VARTYPE type, void* value) const
{
    // A property get leaves the driver unchanged, but InvokeHelper is not const.
    const_cast<COleDispatchDriver*>(this)->InvokeHelper(member, DISPATCH_PROPERTYGET, type, value, nullptr);
}

void COleDispatchDriver::SetProperty(DISPID member, UINT type, ...)
{
    // A one-code list with its terminating zero; the single variadic value follows type.
    const BYTE parameterInfo[2] = {static_cast<BYTE>(type), 0};
    // Interface values are assigned by reference, all others by value.
    const WORD flags = (type == VT_DISPATCH || type == VT_UNKNOWN) ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
    va_list arguments;
    va_start(arguments, type);
    try {
        InvokeHelperV(member, flags, VT_EMPTY, nullptr, parameterInfo, arguments);
    } catch (...) {
        va_end(arguments);
        throw;
    }
    va_end(arguments);
}

/*
 * Converts automation VARIANT values between kinds and manages what they own. VariantChangeType
 * reads the source through one by-reference level, flattens it with ReadScalar into a Scalar
 * holding an integer, a double or a borrowed string, and Convert then builds the target kind from
 * that Scalar through ToInteger, ToReal, ToText and ToBoolean. Results go into a local VARIANT and
 * replace the target only after success, so a failed call leaves the target untouched. VariantCopy
 * and VariantClear follow one ownership rule: strings, arrays and object references held directly
 * belong to the VARIANT, while by-reference pointers do not.
 */
#include "platform/automation/Variant.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/automation/Bstr.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/SafeArray.h"
#include "platform/core/COleDateTime.h"
#include "platform/core/NumberText.h"

namespace
{
// A scalar read out of a VARIANT, in one of four shapes.
struct Scalar
{
    // Integer and Boolean keep their value in `integer` (Boolean as 1 or 0), Real and Date in
    // `real`, Text in `text`; Empty, Null and Other carry nothing.
    enum Shape { Empty, Integer, Real, Text, Date, Boolean, Null, Other } shape = Other;
    long long integer = 0;
    double real = 0.0;
    // Borrowed from the source VARIANT and never freed through the Scalar.
    BSTR text = nullptr;
};

// Only one level of VT_BYREF|VT_VARIANT is followed; with a null pointer the reference itself is
// returned, and ReadScalar then reports it as Other.
const VARIANT* ThroughReference(const VARIANT* value)
{
    if (value->vt == (VT_BYREF | VT_VARIANT) && value->pvarVal != nullptr)
        return value->pvarVal;
    return value;
}

Scalar ReadScalar(const VARIANT& value)
{
    Scalar s;
    const bool byRef = (value.vt & VT_BYREF) != 0;
    const VARTYPE base = value.vt & ~VT_BYREF;
    // A null by-reference pointer yields shape Other, which callers turn into DISP_E_TYPEMISMATCH.
    if (byRef && value.byref == nullptr)
        return s;
    switch (base) {
    case VT_EMPTY: s.shape = Scalar::Empty; break;
    case VT_NULL: s.shape = Scalar::Null; break;
    case VT_I1: s.shape = Scalar::Integer; s.integer = byRef ? *static_cast<CHAR*>(value.byref) : value.cVal; break;
    case VT_UI1: s.shape = Scalar::Integer; s.integer = byRef ? *static_cast<BYTE*>(value.byref) : value.bVal; break;
    case VT_I2: s.shape = Scalar::Integer; s.integer = byRef ? *value.piVal : value.iVal; break;
    case VT_UI2: s.shape = Scalar::Integer; s.integer = byRef ? *static_cast<USHORT*>(value.byref) : value.uiVal; break;
    case VT_I4:
    case VT_INT: s.shape = Scalar::Integer; s.integer = byRef ? *value.plVal : value.lVal; break;
    case VT_UI4:
    case VT_UINT: s.shape = Scalar::Integer; s.integer = byRef ? *static_cast<ULONG*>(value.byref) : value.ulVal; break;
    case VT_I8: s.shape = Scalar::Integer; s.integer = byRef ? *static_cast<LONGLONG*>(value.byref) : value.llVal; break;
    // Values above the long long maximum cannot be held as Integer, so they stay Real:
    // 18446744073709551615 becomes the double 1.8446744073709552e19 and converts like any real.
    case VT_UI8: {
        const ULONGLONG v = byRef ? *static_cast<ULONGLONG*>(value.byref) : value.ullVal;
        s.shape = Scalar::Real;
        s.real = static_cast<double>(v);
        if (v <= static_cast<ULONGLONG>(std::numeric_limits<long long>::max())) {
            s.shape = Scalar::Integer;
            s.integer = static_cast<long long>(v);
        }
        break;
    }
    case VT_R4: s.shape = Scalar::Real; s.real = byRef ? *static_cast<FLOAT*>(value.byref) : value.fltVal; break;
    case VT_R8: s.shape = Scalar::Real; s.real = byRef ? *value.pdblVal : value.dblVal; break;
    case VT_DATE: s.shape = Scalar::Date; s.real = byRef ? *static_cast<DATE*>(value.byref) : value.date; break;
    // Stored as 1 or 0 whatever the VARIANT_BOOL bits were; the -1 of automation truth is restored
    // where the value is converted.
    case VT_BOOL: s.shape = Scalar::Boolean; s.integer = (byRef ? *value.pboolVal : value.boolVal) != 0; break;
    case VT_BSTR: s.shape = Scalar::Text; s.text = byRef ? *value.pbstrVal : value.bstrVal; break;
    default: break;
    }
    return s;
}

// Trailing spaces and tabs are dropped, then the parser must consume all the rest: "12.5 " gives
// 12.5, "12abc" gives DISP_E_TYPEMISMATCH.
HRESULT ParseNumber(BSTR text, double& number)
{
    const CString bytes = vx::Cp1252FromBstr(text);
    std::string_view view = bytes.View();
    while (!view.empty() && (view.back() == ' ' || view.back() == '\t'))
        view.remove_suffix(1);
    std::size_t used = 0;
    if (!vx::ParseDouble(view, number, &used) || used != view.size())
        return DISP_E_TYPEMISMATCH;
    return S_OK;
}

HRESULT ToReal(const Scalar& s, double& real)
{
    switch (s.shape) {
    case Scalar::Empty: real = 0.0; return S_OK;
    case Scalar::Integer: real = static_cast<double>(s.integer); return S_OK;
    // Automation truth is -1, so true gives -1.0.
    case Scalar::Boolean: real = s.integer ? -1.0 : 0.0; return S_OK;
    case Scalar::Real:
    case Scalar::Date: real = s.real; return S_OK;
    // Null and Other have no numeric form.
    case Scalar::Text: return ParseNumber(s.text, real);
    default: return DISP_E_TYPEMISMATCH;
    }
}

// Integers pass through unchanged and are only range-checked; other shapes go through a double.
// Converting true to VT_UI1 gives -1, below the low bound 0, so DISP_E_OVERFLOW.
HRESULT ToInteger(const Scalar& s, long long low, long long high, long long& integer)
{
    if (s.shape == Scalar::Integer) {
        integer = s.integer;
    } else if (s.shape == Scalar::Boolean) {
        integer = s.integer ? -1 : 0;
    } else {
        double real = 0.0;
        if (const HRESULT hr = ToReal(s, real); FAILED(hr))
            return hr;
        // The ±9.2e18 limit keeps the cast to long long within the range that type can represent.
        if (!std::isfinite(real) || real < -9.2e18 || real > 9.2e18)
            return DISP_E_OVERFLOW;
        integer = static_cast<long long>(std::nearbyint(real));   // ties to even, as automation rounds
    }
    // 2.5 arrives here as 2 and 3.5 as 4; -128.4 fits VT_I1 as -128.
    return integer < low || integer > high ? DISP_E_OVERFLOW : S_OK;
}

HRESULT ToText(const Scalar& s, BSTR& text)
{
    std::string bytes;
    switch (s.shape) {
    // Empty yields an empty text.
    case Scalar::Empty: break;
    case Scalar::Integer: bytes = std::to_string(s.integer); break;
    case Scalar::Real: bytes = vx::FormatShortest(s.real); break;
    // The words are German; ToBoolean accepts them back along with the English ones.
    case Scalar::Boolean: bytes = s.integer ? "Wahr" : "Falsch"; break;
    case Scalar::Date: bytes = COleDateTime(s.real).Format().Std(); break;
    case Scalar::Text:
        // The text is duplicated so the result owns its own copy; a null source text gives a null
        // result with S_OK.
        text = SysAllocStringLen(s.text, SysStringLen(s.text));
        return text == nullptr && s.text != nullptr ? E_OUTOFMEMORY : S_OK;
    default: return DISP_E_TYPEMISMATCH;
    }
    text = vx::AllocBstrFromCp1252(bytes);
    return text == nullptr ? E_OUTOFMEMORY : S_OK;
}

HRESULT ToBoolean(const Scalar& s, VARIANT_BOOL& flag)
{
    // Text is first matched against the boolean words without case; any other text must parse as a
    // number, so "0.5" gives true and "ja" gives DISP_E_TYPEMISMATCH.
    if (s.shape == Scalar::Text) {
        const CString word = vx::Cp1252FromBstr(s.text);
        if (word.CompareNoCase("True") == 0 || word.CompareNoCase("Wahr") == 0) {
            flag = VARIANT_TRUE;
            return S_OK;
        }
        if (word.CompareNoCase("False") == 0 || word.CompareNoCase("Falsch") == 0) {
            flag = VARIANT_FALSE;
            return S_OK;
        }
    }
    double real = 0.0;
    if (const HRESULT hr = ToReal(s, real); FAILED(hr))
        return hr;
    flag = real != 0.0 ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// `out.vt` is set before the value, so on failure the caller can still tell which member may hold
// an allocation.
HRESULT Convert(const Scalar& s, VARTYPE type, VARIANT& out)
{
    long long integer = 0;
    HRESULT hr = S_OK;
    out.vt = type;
    switch (type) {
    case VT_EMPTY: return s.shape == Scalar::Empty ? S_OK : DISP_E_TYPEMISMATCH;
    case VT_NULL: return s.shape == Scalar::Null ? S_OK : DISP_E_TYPEMISMATCH;
    case VT_I1: hr = ToInteger(s, -128, 127, integer); out.cVal = static_cast<CHAR>(integer); return hr;
    case VT_UI1: hr = ToInteger(s, 0, 255, integer); out.bVal = static_cast<BYTE>(integer); return hr;
    case VT_I2: hr = ToInteger(s, -32768, 32767, integer); out.iVal = static_cast<SHORT>(integer); return hr;
    case VT_UI2: hr = ToInteger(s, 0, 65535, integer); out.uiVal = static_cast<USHORT>(integer); return hr;
    case VT_I4:
    case VT_INT: hr = ToInteger(s, INT32_MIN, INT32_MAX, integer); out.lVal = static_cast<LONG>(integer); return hr;
    case VT_UI4:
    case VT_UINT: hr = ToInteger(s, 0, UINT32_MAX, integer); out.ulVal = static_cast<ULONG>(integer); return hr;
    case VT_I8: hr = ToInteger(s, INT64_MIN, INT64_MAX, integer); out.llVal = integer; return hr;
    case VT_R4: {
        double real = 0.0;
        hr = ToReal(s, real);
        // Only finite values are checked, so infinities and NaN pass to float as they are; 1e39
        // gives DISP_E_OVERFLOW.
        if (SUCCEEDED(hr) && std::isfinite(real) && std::fabs(real) > std::numeric_limits<float>::max())
            return DISP_E_OVERFLOW;
        out.fltVal = static_cast<float>(real);
        return hr;
    }
    case VT_R8: return ToReal(s, out.dblVal);
    case VT_DATE:
        // Text dates are parsed by COleDateTime; every other shape is taken as a day count through
        // ToReal.
        if (s.shape == Scalar::Text) {
            COleDateTime parsed;
            if (!parsed.ParseDateTime(vx::Cp1252FromBstr(s.text)))
                return DISP_E_TYPEMISMATCH;
            out.date = parsed;
            return S_OK;
        }
        hr = ToReal(s, out.date);
        // The upper limit is one day past kMaxDate, so any time on the last allowed day still
        // fits.
        if (SUCCEEDED(hr) && (out.date < COleDateTime::kMinDate || out.date >= COleDateTime::kMaxDate + 1.0))
            return DISP_E_OVERFLOW;
        return hr;
    case VT_BOOL: return ToBoolean(s, out.boolVal);
    // Set to null first so that a failed ToText leaves nothing for VariantChangeType to free but
    // null.
    case VT_BSTR: out.bstrVal = nullptr; return ToText(s, out.bstrVal);
    // Resetting vt keeps VariantChangeType from treating the member as a string to free.
    default: out.vt = VT_EMPTY; return DISP_E_BADVARTYPE;
    }
}
}

void VariantInit(VARIANT* value)
{
    // Zeroing llVal, the widest member, clears every member of the union.
    if (value != nullptr) {
        value->vt = VT_EMPTY;
        value->wReserved1 = value->wReserved2 = value->wReserved3 = 0;
        value->llVal = 0;
    }
}

HRESULT VariantClear(VARIANT* value)
{
    if (value == nullptr)
        return E_INVALIDARG;
    // By-reference values point at data the caller owns, so only the tag is reset.
    if ((value->vt & VT_BYREF) == 0) {
        if ((value->vt & VT_ARRAY) != 0) {
            // A failing destroy, such as on a locked array, returns before the reset and leaves
            // the VARIANT as it was.
            if (const HRESULT hr = SafeArrayDestroy(value->parray); FAILED(hr))
                return hr;
        } else if (value->vt == VT_BSTR) {
            SysFreeString(value->bstrVal);
        } else if ((value->vt == VT_DISPATCH || value->vt == VT_UNKNOWN) && value->punkVal != nullptr) {
            value->punkVal->Release();
        }
    }
    VariantInit(value);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source)
{
    if (target == nullptr || source == nullptr)
        return E_INVALIDARG;
    // Copying a value onto itself returns at once.
    if (target == source)
        return S_OK;
    // The copy is completed before the target is touched, so any failure leaves the target and its
    // old content intact.
    VARIANT copy = *source;
    if ((source->vt & VT_BYREF) == 0) {
        if ((source->vt & VT_ARRAY) != 0) {
            copy.parray = nullptr;
            if (source->parray != nullptr) {
                if (const HRESULT hr = SafeArrayCopy(source->parray, &copy.parray); FAILED(hr))
                    return hr;
            }
        } else if (source->vt == VT_BSTR && source->bstrVal != nullptr) {
            copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
            if (copy.bstrVal == nullptr)
                return E_OUTOFMEMORY;
        } else if ((source->vt == VT_DISPATCH || source->vt == VT_UNKNOWN) && source->punkVal != nullptr) {
            // Both VARIANTs then share the object; the added reference is what the copy's later
            // VariantClear releases.
            source->punkVal->AddRef();
        }
    }
    // The target's old content is released only once the copy owns its resources.
    VariantClear(target);
    *target = copy;
    return S_OK;
}

HRESULT VariantChangeType(VARIANT* target, const VARIANT* source, USHORT, VARTYPE type)
{
    if (target == nullptr || source == nullptr)
        return E_INVALIDARG;
    source = ThroughReference(source);
    // Same kind needs no conversion, only a deep copy; this also covers array and by-reference
    // kinds that the next test rejects.
    if (source->vt == type)
        return VariantCopy(target, source);
    // Objects, errors, arrays and references have no scalar form to convert into.
    if (type == VT_DISPATCH || type == VT_UNKNOWN || type == VT_ERROR || (type & (VT_ARRAY | VT_BYREF)) != 0)
        return DISP_E_TYPEMISMATCH;
    const Scalar s = ReadScalar(*source);
    if (s.shape == Scalar::Other)
        return DISP_E_TYPEMISMATCH;
    // Default-constructed as VT_EMPTY with a zero union.
    VARIANT converted;
    const HRESULT hr = Convert(s, type, converted);
    if (FAILED(hr)) {
        // Only a text result can own memory on failure; Convert keeps that member null until
        // ToText allocates.
        if (converted.vt == VT_BSTR)
            SysFreeString(converted.bstrVal);
        return hr;
    }
    VariantClear(target);   // after reading: target may be source
    *target = converted;
    return S_OK;
}

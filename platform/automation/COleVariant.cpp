/*
 * Builds, copies and converts owning VARIANT values on top of the system variant functions, with
 * Check turning failed status codes into exceptions. Deep copies go through VariantCopy. Moves
 * copy the bits and reset the source with VariantInit, so exactly one object frees a value. Each
 * assignment of a simple value clears the old content first. SetText converts text from code page
 * 1252 into a newly allocated automation string.
 */
#include "platform/automation/COleVariant.h"

#include <cstring>
#include <utility>

#include "platform/automation/Bstr.h"
#include "platform/core/AfxExceptions.h"

namespace
{
void Check(HRESULT hr)
{
    if (hr == E_OUTOFMEMORY)
        AfxThrowMemoryException();
    if (FAILED(hr))
        AfxThrowOleException(hr);
}
}

COleVariant::COleVariant(const VARIANT& source)
{
    Check(VariantCopy(this, &source));
}

COleVariant::COleVariant(LPCVARIANT source)
{
    if (source != nullptr)
        Check(VariantCopy(this, source));
}

COleVariant::COleVariant(const COleVariant& source) : VARIANT()
{
    Check(VariantCopy(this, &source));
}

// The bits are taken as they are and the source is reset to empty, so the value is freed once, by
// this object.
COleVariant::COleVariant(COleVariant&& source) noexcept : VARIANT(source)
{
    VariantInit(&source);
}

COleVariant::COleVariant(LPCSTR text)
{
    // A null pointer passes length 0, and SetText then stores an empty string.
    SetText(text, text == nullptr ? 0 : std::strlen(text));
}

COleVariant::COleVariant(const CString& text)
{
    SetText(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

COleVariant::COleVariant(BYTE value) noexcept
{
    vt = VT_UI1;
    bVal = value;
}

COleVariant::COleVariant(short value, VARTYPE type)
{
    if (type == VT_BOOL) {
        vt = VT_BOOL;
        // Any non-zero value stores VARIANT_TRUE, so 2 and -1 both give true.
        boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (type == VT_I2) {
        vt = VT_I2;
        iVal = value;
    } else {
        // Kinds other than VT_BOOL and VT_I2 are refused rather than converted.
        AfxThrowInvalidArgException();
    }
}

COleVariant::COleVariant(long value, VARTYPE type)
{
    if (type == VT_BOOL) {
        vt = VT_BOOL;
        boolVal = value != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (type == VT_I4 || type == VT_ERROR) {
        vt = type;
        lVal = static_cast<LONG>(value);
    } else {
        AfxThrowInvalidArgException();
    }
}

COleVariant::COleVariant(float value) noexcept
{
    vt = VT_R4;
    fltVal = value;
}

COleVariant::COleVariant(double value) noexcept
{
    vt = VT_R8;
    dblVal = value;
}

COleVariant::COleVariant(const COleDateTime& value)
{
    *this = value;
}

COleVariant::COleVariant(LPDISPATCH object) noexcept
{
    vt = VT_DISPATCH;
    // The object gets a reference of its own, which is released when this variant is cleared.
    pdispVal = object;
    if (object != nullptr)
        object->AddRef();
}

COleVariant::~COleVariant()
{
    VariantClear(this);
}

COleVariant& COleVariant::operator=(const VARIANT& source)
{
    Check(VariantCopy(this, &source));
    return *this;
}

COleVariant& COleVariant::operator=(const COleVariant& source)
{
    Check(VariantCopy(this, &source));
    return *this;
}

COleVariant& COleVariant::operator=(COleVariant&& source) noexcept
{
    // Without this check, a self-move would clear the value before copying it.
    if (this != &source) {
        VariantClear(this);
        static_cast<VARIANT&>(*this) = source;
        VariantInit(&source);
    }
    return *this;
}

COleVariant& COleVariant::operator=(LPCSTR text)
{
    // The string is built first, so a failed allocation throws before this value is touched.
    COleVariant value(text);
    return *this = std::move(value);
}

COleVariant& COleVariant::operator=(const CString& text)
{
    COleVariant value(text);
    return *this = std::move(value);
}

COleVariant& COleVariant::operator=(short value)
{
    VariantClear(this);
    vt = VT_I2;
    iVal = value;
    return *this;
}

COleVariant& COleVariant::operator=(long value)
{
    VariantClear(this);
    vt = VT_I4;
    lVal = static_cast<LONG>(value);
    return *this;
}

COleVariant& COleVariant::operator=(double value)
{
    VariantClear(this);
    vt = VT_R8;
    dblVal = value;
    return *this;
}

COleVariant& COleVariant::operator=(const COleDateTime& value)
{
    VariantClear(this);
    // An invalid date stores VT_NULL rather than a date number.
    if (value.GetStatus() == COleDateTime::valid) {
        vt = VT_DATE;
        date = value;
    } else {
        vt = VT_NULL;
    }
    return *this;
}

bool COleVariant::operator==(const VARIANT& other) const
{
    // Different kinds never compare equal, so VT_I2 5 differs from VT_I4 5.
    if (vt != other.vt)
        return false;
    switch (vt) {
    case VT_EMPTY:
    case VT_NULL: return true;
    case VT_BOOL: return boolVal == other.boolVal;
    case VT_UI1: return bVal == other.bVal;
    case VT_I2: return iVal == other.iVal;
    case VT_I4:
    case VT_ERROR: return lVal == other.lVal;
    case VT_R4: return fltVal == other.fltVal;
    case VT_R8: return dblVal == other.dblVal;
    case VT_DATE: return date == other.date;
    case VT_BSTR: {
        // Strings are compared by length and exact code units, with no case folding; two null or
        // empty strings are equal.
        const UINT length = SysStringLen(bstrVal);
        return length == SysStringLen(other.bstrVal)
            && (length == 0 || std::memcmp(bstrVal, other.bstrVal, length * sizeof(OLECHAR)) == 0);
    }
    // Any other kind compares the raw 64-bit value field.
    default: return llVal == other.llVal;
    }
}

void COleVariant::Clear()
{
    Check(VariantClear(this));
}

void COleVariant::ChangeType(VARTYPE type, LPVARIANT source)
{
    // With no source, the variant is converted in place.
    Check(VariantChangeType(this, source == nullptr ? this : source, 0, type));
}

void COleVariant::Attach(VARIANT& source)
{
    // The old value is freed before the caller's bits are taken; the caller's VARIANT is reset so
    // it no longer owns them.
    VariantClear(this);
    static_cast<VARIANT&>(*this) = source;
    VariantInit(&source);
}

VARIANT COleVariant::Detach() noexcept
{
    VARIANT value = *this;
    VariantInit(this);
    return value;
}

void COleVariant::SetText(LPCSTR text, std::size_t length)
{
    // The length comes from the caller rather than from a terminator.
    BSTR copy = vx::AllocBstrFromCp1252(std::string_view(text == nullptr ? "" : text, length));
    // A null result means the allocation failed.
    if (copy == nullptr)
        AfxThrowMemoryException();
    vt = VT_BSTR;
    bstrVal = copy;
}

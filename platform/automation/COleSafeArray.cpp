/*
 * Wraps a SAFEARRAY held in the VARIANT base and turns each failing status code from the array
 * functions into an exception through Check. Create and CreateOneDim build a new array and replace
 * the old value. Attach and Detach move ownership in and out without copying. The element
 * accessors convert the caller's indices with ToIndices and then reach the array through Array(),
 * which throws unless the VARIANT holds an array directly. AccessData and Lock raise the array's
 * lock count, so each must be paired with UnaccessData or Unlock.
 */
#include "platform/automation/COleSafeArray.h"

#include <cstring>
#include <vector>

#include "platform/core/AfxExceptions.h"

namespace
{
// E_OUTOFMEMORY becomes a memory exception and any other failure becomes an OLE exception carrying
// the code; success codes return quietly.
void Check(HRESULT hr)
{
    if (hr == E_OUTOFMEMORY)
        AfxThrowMemoryException();
    if (FAILED(hr))
        AfxThrowOleException(hr);
}

// The callers' indices are `long`; the array's are 32-bit.
std::vector<LONG> ToIndices(const long* indices, UINT dimensions)
{
    if (indices == nullptr)
        AfxThrowOleException(E_INVALIDARG);
    // There is one entry per dimension, kept in the caller's leftmost-first order, so {2, 7} on a
    // two-dimensional array stays {2, 7}.
    std::vector<LONG> result(dimensions);
    for (UINT d = 0; d < dimensions; ++d) {
        if (indices[d] < INT32_MIN || indices[d] > INT32_MAX)
            AfxThrowOleException(DISP_E_BADINDEX);
        result[d] = static_cast<LONG>(indices[d]);
    }
    return result;
}
}

// The clear status is ignored here so the destructor never throws; Destroy is the checked form.
COleSafeArray::~COleSafeArray()
{
    VariantClear(this);
}

void COleSafeArray::Create(VARTYPE type, DWORD dimensions, const DWORD* elements)
{
    if (elements == nullptr || dimensions == 0 || dimensions > 64)
        AfxThrowOleException(E_INVALIDARG);
    // Each dimension gets elements[d] entries and lower bound 0, so {3, 4} gives bounds 0..2 and
    // 0..3.
    std::vector<SAFEARRAYBOUND> bounds(dimensions);
    for (DWORD d = 0; d < dimensions; ++d)
        bounds[d] = SAFEARRAYBOUND {elements[d], 0};
    Create(type, dimensions, bounds.data());
}

void COleSafeArray::Create(VARTYPE type, DWORD dimensions, const SAFEARRAYBOUND* bounds)
{
    // The new array is built before Destroy, so a failed create leaves the current value intact.
    SAFEARRAY* array = SafeArrayCreate(type, dimensions, bounds);
    if (array == nullptr)
        AfxThrowOleException(bounds == nullptr || dimensions == 0 ? E_INVALIDARG : E_OUTOFMEMORY);
    Destroy();
    vt = static_cast<VARTYPE>(VT_ARRAY | type);
    parray = array;
}

void COleSafeArray::CreateOneDim(VARTYPE type, DWORD elements, const void* source, long lowerBound)
{
    const SAFEARRAYBOUND bound {elements, static_cast<LONG>(lowerBound)};
    Create(type, 1, &bound);
    if (source == nullptr || elements == 0)
        return;
    const auto* bytes = static_cast<const char*>(source);
    const UINT size = SafeArrayGetElemsize(parray);
    for (DWORD i = 0; i < elements; ++i) {
        // Element i goes to index lowerBound + i, so lowerBound 5 with 3 elements fills 5, 6 and
        // 7; source offsets step by the array's element size.
        const LONG index = static_cast<LONG>(lowerBound + static_cast<long>(i));
        const void* element = bytes + static_cast<std::size_t>(i) * size;
        // Strings and objects go in as themselves, other kinds by address.
        if (type == VT_BSTR || type == VT_DISPATCH || type == VT_UNKNOWN)
            element = *static_cast<void* const*>(element);
        // PutElement copies deeply (new strings, added references), so the caller keeps ownership
        // of its source values.
        Check(SafeArrayPutElement(parray, &index, element));
    }
}

void COleSafeArray::Destroy()
{
    Check(VariantClear(this));
}

void COleSafeArray::Attach(VARIANT& source)
{
    // Only array values are accepted. The current value is destroyed before the bitwise copy, and
    // the source is reset so that one owner remains.
    if ((source.vt & VT_ARRAY) == 0)
        AfxThrowOleException(DISP_E_TYPEMISMATCH);
    Destroy();
    static_cast<VARIANT&>(*this) = source;
    VariantInit(&source);
}

VARIANT COleSafeArray::Detach() noexcept
{
    // The caller must clear the returned VARIANT; this object is left empty.
    VARIANT value = *this;
    VariantInit(this);
    return value;
}

SAFEARRAY* COleSafeArray::Array() const
{
    // By-reference arrays and null arrays are rejected, so every accessor below works on an array
    // this object owns.
    if ((vt & VT_ARRAY) == 0 || (vt & VT_BYREF) != 0 || parray == nullptr)
        AfxThrowOleException(E_INVALIDARG);
    return parray;
}

DWORD COleSafeArray::GetDim() const
{
    return SafeArrayGetDim(Array());
}

DWORD COleSafeArray::GetElemSize() const
{
    return SafeArrayGetElemsize(Array());
}

void COleSafeArray::GetLBound(DWORD dimension, long* bound) const
{
    LONG value = 0;
    Check(SafeArrayGetLBound(Array(), dimension, &value));
    if (bound != nullptr)
        *bound = value;
}

void COleSafeArray::GetUBound(DWORD dimension, long* bound) const
{
    LONG value = 0;
    Check(SafeArrayGetUBound(Array(), dimension, &value));
    if (bound != nullptr)
        *bound = value;
}

DWORD COleSafeArray::GetOneDimSize() const
{
    long lower = 0;
    long upper = 0;
    GetLBound(1, &lower);
    GetUBound(1, &upper);
    // Only dimension 1 is counted, so bounds 1 to 10 give 10; the subtraction is done in long
    // before the cast.
    return static_cast<DWORD>(upper - lower + 1);
}

void COleSafeArray::ResizeOneDim(DWORD elements)
{
    // The current lower bound of dimension 1 is read into the new bound, so only the count
    // changes.
    SAFEARRAYBOUND bound {elements, 0};
    Check(SafeArrayGetLBound(Array(), 1, &bound.lLbound));
    Check(SafeArrayRedim(Array(), &bound));
}

// Raises the lock count until UnaccessData; while it is raised, ResizeOneDim fails with
// DISP_E_ARRAYISLOCKED.
void COleSafeArray::AccessData(void** data)
{
    Check(SafeArrayAccessData(Array(), data));
}

void COleSafeArray::UnaccessData()
{
    Check(SafeArrayUnaccessData(Array()));
}

void COleSafeArray::Lock()
{
    Check(SafeArrayLock(Array()));
}

void COleSafeArray::Unlock()
{
    Check(SafeArrayUnlock(Array()));
}

void COleSafeArray::PtrOfIndex(const long* indices, void** element)
{
    // indices must hold GetDim() entries, leftmost dimension first.
    const std::vector<LONG> index = ToIndices(indices, GetDim());
    Check(SafeArrayPtrOfIndex(Array(), index.data(), element));
}

void COleSafeArray::GetElement(const long* indices, void* value)
{
    const std::vector<LONG> index = ToIndices(indices, GetDim());
    Check(SafeArrayGetElement(Array(), index.data(), value));
}

void COleSafeArray::PutElement(const long* indices, const void* value)
{
    const std::vector<LONG> index = ToIndices(indices, GetDim());
    Check(SafeArrayPutElement(Array(), index.data(), value));
}

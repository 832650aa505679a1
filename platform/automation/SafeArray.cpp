/*
 * Implements the system's safe array functions over heap memory. A hidden 16-byte header in front
 * of each array record holds the element kind. The bound list is stored rightmost dimension first,
 * while every function taking dimension numbers or indices works leftmost first through Bound.
 * Elements sit in one zeroed block in which the leftmost index varies fastest. Strings, objects
 * and variants are owned by the array: creation zeroes them, copies and puts go through
 * CopyElement, and destruction, shrinking and replacement release them. A lock count blocks
 * SafeArrayDestroy and SafeArrayRedim while data is accessed.
 */
#include "platform/automation/SafeArray.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/automation/Bstr.h"
#include "platform/automation/Dispatch.h"
#include "platform/automation/Variant.h"

namespace
{
// The element kind lives in a small header in front of the array record.
constexpr std::size_t kHeaderBytes = 16;

// Valid only for records made by AllocateRecord, whose header lies kHeaderBytes before the
// returned pointer.
VARTYPE& StoredType(SAFEARRAY* array)
{
    return *reinterpret_cast<VARTYPE*>(reinterpret_cast<char*>(array) - kHeaderBytes);
}

// Gives the byte size of one element of each kind; 0 marks a kind that is not stored here, and
// SafeArrayCreate rejects it.
ULONG ElementSize(VARTYPE type)
{
    switch (type) {
    case VT_I1:
    case VT_UI1: return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR: return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_DATE: return 8;
    case VT_BSTR: return sizeof(BSTR);
    case VT_DISPATCH:
    case VT_UNKNOWN: return sizeof(IUnknown*);
    case VT_VARIANT: return sizeof(VARIANT);
    default: return 0;
    }
}

// Every array records that it has a kind; strings, objects and variants add the flag for their
// owned content.
USHORT Features(VARTYPE type)
{
    switch (type) {
    case VT_BSTR: return FADF_BSTR | FADF_HAVEVARTYPE;
    case VT_DISPATCH: return FADF_DISPATCH | FADF_HAVEVARTYPE;
    case VT_UNKNOWN: return FADF_UNKNOWN | FADF_HAVEVARTYPE;
    case VT_VARIANT: return FADF_VARIANT | FADF_HAVEVARTYPE;
    default: return FADF_HAVEVARTYPE;
    }
}

// Bounds are kept rightmost first; this reads them leftmost first.
const SAFEARRAYBOUND& Bound(const SAFEARRAY* array, UINT leftmostIndex)
{
    // With cDims 3 and leftmost bounds A, B, C, the record holds C, B, A, so leftmostIndex 0 maps
    // to rgsabound[2].
    return array->rgsabound[array->cDims - 1 - leftmostIndex];
}

std::size_t ElementCount(const SAFEARRAY* array)
{
    // The total is the product of all dimension counts, so any empty dimension makes it 0.
    std::size_t count = 1;
    for (UINT d = 0; d < array->cDims; ++d)
        count *= array->rgsabound[d].cElements;
    return count;
}

SAFEARRAY* AllocateRecord(VARTYPE type, UINT dimensions)
{
    // SAFEARRAY already contains one bound, so only dimensions - 1 more are added. calloc zeroes
    // the record, so cLocks starts at 0 and pvData starts null.
    const std::size_t bytes = kHeaderBytes + sizeof(SAFEARRAY) + (dimensions - 1) * sizeof(SAFEARRAYBOUND);
    auto* block = static_cast<char*>(std::calloc(1, bytes));
    if (block == nullptr)
        return nullptr;
    auto* array = reinterpret_cast<SAFEARRAY*>(block + kHeaderBytes);
    StoredType(array) = type;
    array->cDims = static_cast<USHORT>(dimensions);
    array->fFeatures = Features(type);
    array->cbElements = ElementSize(type);
    return array;
}

void FreeRecord(SAFEARRAY* array)
{
    std::free(reinterpret_cast<char*>(array) - kHeaderBytes);
}

// Releases the elements in [first, last) by kind and nulls them, so a later release finds nothing
// to free; plain numbers need no work.
void ReleaseElements(SAFEARRAY* array, std::size_t first, std::size_t last)
{
    const VARTYPE type = StoredType(array);
    for (std::size_t i = first; i < last; ++i) {
        char* element = static_cast<char*>(array->pvData) + i * array->cbElements;
        if (type == VT_VARIANT) {
            VariantClear(reinterpret_cast<VARIANT*>(element));
        } else if (type == VT_BSTR) {
            SysFreeString(*reinterpret_cast<BSTR*>(element));
            *reinterpret_cast<BSTR*>(element) = nullptr;
        } else if (type == VT_DISPATCH || type == VT_UNKNOWN) {
            auto*& object = *reinterpret_cast<IUnknown**>(element);
            if (object != nullptr)
                object->Release();
            object = nullptr;
        }
    }
}

// Copies one element deeply into zeroed or released storage.
HRESULT CopyElement(VARTYPE type, ULONG size, void* target, const void* source)
{
    // For strings and objects, target is overwritten without freeing, so it must be zeroed or
    // already released; a variant target is handed to VariantCopy.
    if (type == VT_VARIANT)
        return VariantCopy(static_cast<VARIANT*>(target), static_cast<const VARIANT*>(source));
    if (type == VT_BSTR) {
        BSTR text = *static_cast<const BSTR*>(source);
        // A null string copies as null. Only a failed copy of a non-null string reports
        // E_OUTOFMEMORY, and target is then untouched.
        BSTR copy = text == nullptr ? nullptr : SysAllocStringLen(text, SysStringLen(text));
        if (text != nullptr && copy == nullptr)
            return E_OUTOFMEMORY;
        *static_cast<BSTR*>(target) = copy;
        return S_OK;
    }
    if (type == VT_DISPATCH || type == VT_UNKNOWN) {
        IUnknown* object = *static_cast<IUnknown* const*>(source);
        if (object != nullptr)
            object->AddRef();
        *static_cast<IUnknown**>(target) = object;
        return S_OK;
    }
    std::memcpy(target, source, size);
    return S_OK;
}
}

SAFEARRAY* SafeArrayCreate(VARTYPE type, UINT dimensions, const SAFEARRAYBOUND* bounds)
{
    // At most 64 dimensions are accepted, which matches the fixed bound buffer in SafeArrayCopy.
    if (dimensions == 0 || dimensions > 64 || bounds == nullptr || ElementSize(type) == 0)
        return nullptr;
    std::size_t count = 1;
    for (UINT d = 0; d < dimensions; ++d) {
        // The check comes before the multiplication so the element count cannot wrap; a zero count
        // skips the division.
        if (bounds[d].cElements != 0 && count > std::numeric_limits<std::size_t>::max() / bounds[d].cElements)
            return nullptr;
        count *= bounds[d].cElements;
    }
    const ULONG size = ElementSize(type);
    // Caps the data at 2^40 bytes, so 8-byte VT_R8 elements allow at most 2^37.
    if (count > (std::size_t{1} << 40) / size)
        return nullptr;
    SAFEARRAY* array = AllocateRecord(type, dimensions);
    if (array == nullptr)
        return nullptr;
    for (UINT d = 0; d < dimensions; ++d)
        array->rgsabound[dimensions - 1 - d] = bounds[d];
    // An empty array keeps pvData null. calloc zeroes the block, so owned strings and objects
    // start null and variants start as VT_EMPTY.
    if (count > 0) {
        array->pvData = std::calloc(count, size);
        if (array->pvData == nullptr) {
            FreeRecord(array);
            return nullptr;
        }
    }
    return array;
}

SAFEARRAY* SafeArrayCreateVector(VARTYPE type, LONG lowerBound, ULONG elements)
{
    const SAFEARRAYBOUND bound {elements, lowerBound};
    return SafeArrayCreate(type, 1, &bound);
}

HRESULT SafeArrayDestroy(SAFEARRAY* array)
{
    if (array == nullptr)
        return S_OK;
    // A locked array is left untouched and the lock is reported.
    if (array->cLocks > 0)
        return DISP_E_ARRAYISLOCKED;
    // Owned strings, objects and variants are released before the data block and the record are
    // freed.
    if (array->pvData != nullptr)
        ReleaseElements(array, 0, ElementCount(array));
    std::free(array->pvData);
    FreeRecord(array);
    return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY* source, SAFEARRAY** copy)
{
    if (source == nullptr || copy == nullptr)
        return E_INVALIDARG;
    *copy = nullptr;
    // Arrays made by SafeArrayCreate never exceed 64 dimensions.
    SAFEARRAYBOUND bounds[64];
    for (UINT d = 0; d < source->cDims; ++d)
        bounds[d] = Bound(source, d);
    SAFEARRAY* result = SafeArrayCreate(StoredType(source), source->cDims, bounds);
    if (result == nullptr)
        return E_OUTOFMEMORY;
    const std::size_t count = ElementCount(source);
    for (std::size_t i = 0; i < count; ++i) {
        const HRESULT hr = CopyElement(StoredType(source), source->cbElements,
                                       static_cast<char*>(result->pvData) + i * result->cbElements,
                                       static_cast<const char*>(source->pvData) + i * source->cbElements);
        // Elements not yet copied are still zero, so destroying the partial copy releases only
        // what was copied.
        if (FAILED(hr)) {
            SafeArrayDestroy(result);
            return hr;
        }
    }
    *copy = result;
    return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* array)
{
    return array == nullptr ? 0 : array->cDims;
}

UINT SafeArrayGetElemsize(SAFEARRAY* array)
{
    return array == nullptr ? 0 : array->cbElements;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* array, VARTYPE* type)
{
    if (array == nullptr || type == nullptr)
        return E_INVALIDARG;
    *type = StoredType(array);
    return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* array, UINT dimension, LONG* bound)
{
    if (array == nullptr || bound == nullptr)
        return E_INVALIDARG;
    // Dimension numbers start at 1 for the leftmost dimension.
    if (dimension < 1 || dimension > array->cDims)
        return DISP_E_BADINDEX;
    *bound = Bound(array, dimension - 1).lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* array, UINT dimension, LONG* bound)
{
    if (array == nullptr || bound == nullptr)
        return E_INVALIDARG;
    if (dimension < 1 || dimension > array->cDims)
        return DISP_E_BADINDEX;
    const SAFEARRAYBOUND& b = Bound(array, dimension - 1);
    *bound = static_cast<LONG>(b.lLbound + static_cast<long long>(b.cElements) - 1);
    return S_OK;
}

HRESULT SafeArrayLock(SAFEARRAY* array)
{
    if (array == nullptr)
        return E_INVALIDARG;
    ++array->cLocks;
    return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* array)
{
    if (array == nullptr)
        return E_INVALIDARG;
    // An unbalanced unlock is refused so the count cannot wrap below 0.
    if (array->cLocks == 0)
        return E_UNEXPECTED;
    --array->cLocks;
    return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* array, void** data)
{
    if (array == nullptr || data == nullptr)
        return E_INVALIDARG;
    // Access counts as a lock until SafeArrayUnaccessData, so SafeArrayDestroy and SafeArrayRedim
    // cannot free or move pvData meanwhile.
    ++array->cLocks;
    *data = array->pvData;
    return S_OK;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* array)
{
    return SafeArrayUnlock(array);
}

HRESULT SafeArrayPtrOfIndex(SAFEARRAY* array, const LONG* indices, void** element)
{
    if (array == nullptr || indices == nullptr || element == nullptr)
        return E_INVALIDARG;
    std::size_t offset = 0;
    std::size_t stride = 1;
    // The leftmost index varies fastest: with dimensions of 2 and 3 elements and lower bounds 0,
    // indices (1, 2) give offset 1 + 2 * 2 = 5.
    for (UINT d = 0; d < array->cDims; ++d) {
        const SAFEARRAYBOUND& b = Bound(array, d);
        const long long position = static_cast<long long>(indices[d]) - b.lLbound;
        // Each index is checked against its own dimension before it adds to the offset.
        if (position < 0 || position >= static_cast<long long>(b.cElements))
            return DISP_E_BADINDEX;
        offset += static_cast<std::size_t>(position) * stride;
        stride *= b.cElements;
    }
    *element = static_cast<char*>(array->pvData) + offset * array->cbElements;
    return S_OK;
}

HRESULT SafeArrayGetElement(SAFEARRAY* array, const LONG* indices, void* value)
{
    void* element = nullptr;
    if (const HRESULT hr = SafeArrayPtrOfIndex(array, indices, &element); FAILED(hr))
        return hr;
    if (value == nullptr)
        return E_INVALIDARG;
    // A variant target is emptied first so VariantCopy does not try to free whatever the caller's
    // memory held.
    if (StoredType(array) == VT_VARIANT)
        VariantInit(static_cast<VARIANT*>(value));
    // The caller gets its own copy: a new string to free or an added reference to release.
    return CopyElement(StoredType(array), array->cbElements, value, element);
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* indices, const void* value)
{
    void* element = nullptr;
    if (const HRESULT hr = SafeArrayPtrOfIndex(array, indices, &element); FAILED(hr))
        return hr;
    const VARTYPE type = StoredType(array);
    if (type == VT_VARIANT) {
        if (value == nullptr)
            return E_INVALIDARG;
        // VariantCopy frees the element's old value before copying in the new one.
        return VariantCopy(static_cast<VARIANT*>(element), static_cast<const VARIANT*>(value));
    }
    // A null string or object pointer is a valid value and stores null; other kinds need a source
    // address.
    if (type != VT_BSTR && type != VT_DISPATCH && type != VT_UNKNOWN && value == nullptr)
        return E_INVALIDARG;
    // Strings and objects are passed as themselves, other kinds by address.
    const void* source = (type == VT_BSTR || type == VT_DISPATCH || type == VT_UNKNOWN) ? &value : value;
    char saved[sizeof(VARIANT)];
    // The old bytes are saved so the old string or object is released only after the new copy
    // succeeds; on failure the element is unchanged.
    std::memcpy(saved, element, array->cbElements);
    const HRESULT hr = CopyElement(type, array->cbElements, element, source);
    if (FAILED(hr))
        return hr;
    if (type == VT_BSTR)
        SysFreeString(*reinterpret_cast<BSTR*>(saved));
    else if ((type == VT_DISPATCH || type == VT_UNKNOWN) && *reinterpret_cast<IUnknown**>(saved) != nullptr)
        (*reinterpret_cast<IUnknown**>(saved))->Release();
    return S_OK;
}

HRESULT SafeArrayRedim(SAFEARRAY* array, const SAFEARRAYBOUND* newBound)
{
    if (array == nullptr || newBound == nullptr)
        return E_INVALIDARG;
    if (array->cLocks > 0)
        return DISP_E_ARRAYISLOCKED;
    if (array->cDims != 1)
        return E_INVALIDARG;
    const std::size_t oldCount = array->rgsabound[0].cElements;
    const std::size_t newCount = newBound->cElements;
    // Trailing elements are released before the block shrinks, because realloc would drop them
    // without freeing what they own.
    if (newCount < oldCount)
        ReleaseElements(array, newCount, oldCount);
    void* data = newCount == 0 ? nullptr : std::realloc(array->pvData, newCount * array->cbElements);
    if (newCount > 0 && data == nullptr)
        return E_OUTOFMEMORY;
    // A zero count frees the block and leaves pvData null, as SafeArrayCreate does for empty
    // arrays.
    if (newCount == 0)
        std::free(array->pvData);
    // Grown slots are zeroed, so like fresh slots they hold null strings and objects and empty
    // variants.
    if (newCount > oldCount)
        std::memset(static_cast<char*>(data) + oldCount * array->cbElements, 0, (newCount - oldCount) * array->cbElements);
    array->pvData = data;
    // The whole bound is replaced, lower bound included; ResizeOneDim passes the current lower
    // bound to keep it.
    array->rgsabound[0] = *newBound;
    return S_OK;
}

#pragma once

#include "platform/automation/SafeArray.h"
#include "platform/automation/Variant.h"
#include "platform/core/VxHostExport.h"

// A VARIANT that holds a SAFEARRAY (VT_ARRAY | the element kind) and owns it.
// Dimensions count from 1, indices go leftmost dimension first. Failures raise
// COleException with the status code.
class VXHOST_API COleSafeArray : public VARIANT
{
public:
    COleSafeArray() noexcept = default;
    COleSafeArray(const COleSafeArray&) = delete;
    COleSafeArray& operator=(const COleSafeArray&) = delete;
    ~COleSafeArray();

    // Every dimension with lower bound 0.
    void Create(VARTYPE type, DWORD dimensions, const DWORD* elements);
    void Create(VARTYPE type, DWORD dimensions, const SAFEARRAYBOUND* bounds);
    // One dimension; `source` (when given) holds `elements` values of the kind
    // to copy in.
    void CreateOneDim(VARTYPE type, DWORD elements, const void* source = nullptr, long lowerBound = 0);
    void Destroy();
    void Clear() { Destroy(); }

    // Takes over an array value (the caller's VARIANT is left empty).
    void Attach(VARIANT& source);
    VARIANT Detach() noexcept;

    DWORD GetDim() const;
    DWORD GetElemSize() const;
    void GetLBound(DWORD dimension, long* bound) const;
    void GetUBound(DWORD dimension, long* bound) const;
    DWORD GetOneDimSize() const;
    void ResizeOneDim(DWORD elements);

    void AccessData(void** data);
    void UnaccessData();
    void Lock();
    void Unlock();
    void PtrOfIndex(const long* indices, void** element);
    void GetElement(const long* indices, void* value);
    void PutElement(const long* indices, const void* value);

    operator LPVARIANT() noexcept { return this; }
    operator LPCVARIANT() const noexcept { return this; }

private:
    SAFEARRAY* Array() const;
};

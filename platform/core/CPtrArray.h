#pragma once

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// An array of untyped pointers; the array does not own what they point to.
class VXHOST_API CPtrArray : public CArray<void*, void*>
{
    DECLARE_DYNAMIC(CPtrArray)
public:
    CPtrArray() = default;
    CPtrArray(const CPtrArray&) = default;
    CPtrArray& operator=(const CPtrArray&) = default;
    ~CPtrArray() override;
};

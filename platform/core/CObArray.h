#pragma once

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// An array of object pointers; the array does not own the objects.
class VXHOST_API CObArray : public CArray<CObject*, CObject*>
{
    DECLARE_DYNAMIC(CObArray)
public:
    CObArray() = default;
    CObArray(const CObArray&) = default;
    CObArray& operator=(const CObArray&) = default;
    ~CObArray() override;
};

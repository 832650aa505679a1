#pragma once

#include "platform/core/CList.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// A list of object pointers; the list does not own the objects.
class VXHOST_API CObList : public CList<CObject*, CObject*>
{
    DECLARE_DYNAMIC(CObList)
public:
    CObList() = default;
    explicit CObList(INT_PTR blockSize) : CList(blockSize) {}
    CObList(const CObList&) = default;
    CObList& operator=(const CObList&) = default;
    ~CObList() override;
};

#pragma once

#include "platform/core/CList.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// A list of untyped pointers; the list does not own what they point to.
class VXHOST_API CPtrList : public CList<void*, void*>
{
    DECLARE_DYNAMIC(CPtrList)
public:
    CPtrList() = default;
    explicit CPtrList(INT_PTR blockSize) : CList(blockSize) {}
    CPtrList(const CPtrList&) = default;
    CPtrList& operator=(const CPtrList&) = default;
    ~CPtrList() override;
};

/*
 * A CArray of UINT values passed by value, whose run-time class record and destructor are defined
 * in Collections.cpp.
 */
#pragma once

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// An array of unsigned integers.
class VXHOST_API CUIntArray : public CArray<UINT, UINT>
{
    DECLARE_DYNAMIC(CUIntArray)
public:
    CUIntArray() = default;
    CUIntArray(const CUIntArray&) = default;
    CUIntArray& operator=(const CUIntArray&) = default;
    ~CUIntArray() override;
};

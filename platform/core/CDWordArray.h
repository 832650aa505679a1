/*
 * Gives the DWORD instantiation of CArray its own exported class with runtime type information;
 * copying and assignment are whatever CArray provides.
 */
#pragma once

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// An array of 32-bit values.
class VXHOST_API CDWordArray : public CArray<DWORD, DWORD>
{
    DECLARE_DYNAMIC(CDWordArray)
public:
    CDWordArray() = default;
    CDWordArray(const CDWordArray&) = default;
    CDWordArray& operator=(const CDWordArray&) = default;
    ~CDWordArray() override;
};

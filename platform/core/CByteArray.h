/*
 * Gives the BYTE instantiation of CArray its own exported class with runtime type information;
 * copying is whatever CArray provides.
 */
#pragma once

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// An array of bytes.
class VXHOST_API CByteArray : public CArray<BYTE, BYTE>
{
    DECLARE_DYNAMIC(CByteArray)
public:
    CByteArray() = default;
    CByteArray(const CByteArray&) = default;
    CByteArray& operator=(const CByteArray&) = default;
    ~CByteArray() override;
};

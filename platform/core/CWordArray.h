/*
 * A CArray of WORD values passed by value, whose run-time class record and destructor are defined
 * in Collections.cpp.
 */
#pragma once

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// An array of 16-bit values.
class VXHOST_API CWordArray : public CArray<WORD, WORD>
{
    DECLARE_DYNAMIC(CWordArray)
public:
    CWordArray() = default;
    CWordArray(const CWordArray&) = default;
    CWordArray& operator=(const CWordArray&) = default;
    ~CWordArray() override;
};

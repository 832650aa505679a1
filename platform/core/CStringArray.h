/*
 * A CArray of CString elements passed by const reference, given run-time class information whose
 * record and destructor live in Collections.cpp.
 */
#pragma once

#include "platform/core/CArray.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// An array of strings.
class VXHOST_API CStringArray : public CArray<CString, const CString&>
{
    DECLARE_DYNAMIC(CStringArray)
public:
    CStringArray() = default;
    CStringArray(const CStringArray&) = default;
    CStringArray& operator=(const CStringArray&) = default;
    ~CStringArray() override;
};

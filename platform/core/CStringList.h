/*
 * A CList of CString elements with run-time class information recorded in Collections.cpp; the
 * blockSize constructor hands its value unchanged to CList.
 */
#pragma once

#include "platform/core/CList.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// A list of strings.
class VXHOST_API CStringList : public CList<CString, const CString&>
{
    DECLARE_DYNAMIC(CStringList)
public:
    CStringList() = default;
    explicit CStringList(INT_PTR blockSize) : CList(blockSize) {}
    CStringList(const CStringList&) = default;
    CStringList& operator=(const CStringList&) = default;
    ~CStringList() override;
};

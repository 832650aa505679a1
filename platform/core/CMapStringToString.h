/*
 * Gives the CMap instantiation mapping CString to CString its own exported class. Keys and values
 * are passed as LPCSTR, and SetAt builds the stored CString value from that pointer before
 * inserting.
 */
#pragma once

#include "platform/core/CMap.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// Strings (compared with case) to strings.
class VXHOST_API CMapStringToString : public CMap<CString, LPCSTR, CString, LPCSTR>
{
    DECLARE_DYNAMIC(CMapStringToString)
public:
    CMapStringToString() = default;
    // The block size goes to CMap, whose constructor ignores it.
    explicit CMapStringToString(INT_PTR blockSize) : CMap(blockSize) {}
    CMapStringToString(const CMapStringToString&) = default;
    CMapStringToString& operator=(const CMapStringToString&) = default;
    ~CMapStringToString() override;
};

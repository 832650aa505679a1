#pragma once

#include "platform/core/CMap.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// Strings (compared with case) to object pointers; the map does not own the objects.
class VXHOST_API CMapStringToOb : public CMap<CString, LPCSTR, CObject*, CObject*>
{
    DECLARE_DYNAMIC(CMapStringToOb)
public:
    CMapStringToOb() = default;
    explicit CMapStringToOb(INT_PTR blockSize) : CMap(blockSize) {}
    CMapStringToOb(const CMapStringToOb&) = default;
    CMapStringToOb& operator=(const CMapStringToOb&) = default;
    ~CMapStringToOb() override;
};

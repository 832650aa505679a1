/*
 * Gives the CMap instantiation with CString keys and void* values its own exported class. Keys are
 * passed as LPCSTR, hashed through HashKey<LPCSTR> and stored as CString.
 */
#pragma once

#include "platform/core/CMap.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// Strings (compared with case) to untyped pointers.
class VXHOST_API CMapStringToPtr : public CMap<CString, LPCSTR, void*, void*>
{
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    CMapStringToPtr() = default;
    // The block size goes to CMap, whose constructor ignores it.
    explicit CMapStringToPtr(INT_PTR blockSize) : CMap(blockSize) {}
    CMapStringToPtr(const CMapStringToPtr&) = default;
    CMapStringToPtr& operator=(const CMapStringToPtr&) = default;
    ~CMapStringToPtr() override;
};

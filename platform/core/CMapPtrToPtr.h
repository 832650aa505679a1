/*
 * Gives the CMap instantiation with void* keys and values its own exported class with runtime type
 * information. Keys are hashed with HashKey<void*>.
 */
#pragma once

#include "platform/core/CMap.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// Untyped pointers to untyped pointers.
class VXHOST_API CMapPtrToPtr : public CMap<void*, void*, void*, void*>
{
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    CMapPtrToPtr() = default;
    // The block size goes to CMap, whose constructor ignores it.
    explicit CMapPtrToPtr(INT_PTR blockSize) : CMap(blockSize) {}
    CMapPtrToPtr(const CMapPtrToPtr&) = default;
    CMapPtrToPtr& operator=(const CMapPtrToPtr&) = default;
    ~CMapPtrToPtr() override;
};

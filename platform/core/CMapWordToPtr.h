/*
 * Gives the CMap instantiation with WORD keys and void* values its own exported class. Keys are
 * passed by value and hashed with HashKey<WORD>.
 */
#pragma once

#include "platform/core/CMap.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// 16-bit values to untyped pointers.
class VXHOST_API CMapWordToPtr : public CMap<WORD, WORD, void*, void*>
{
    DECLARE_DYNAMIC(CMapWordToPtr)
public:
    CMapWordToPtr() = default;
    // The block size goes to CMap, whose constructor ignores it.
    explicit CMapWordToPtr(INT_PTR blockSize) : CMap(blockSize) {}
    CMapWordToPtr(const CMapWordToPtr&) = default;
    CMapWordToPtr& operator=(const CMapWordToPtr&) = default;
    ~CMapWordToPtr() override;
};

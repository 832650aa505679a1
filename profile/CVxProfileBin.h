#pragma once

#include "profile/CVxProfileItem.h"

// A binary setting: a movable global memory block stored as REG_BINARY. The
// item owns two blocks, the default and the current data; blocks handed to or
// taken from it are copied. Binary items live in the registry only.
class VXTOOL_API CVxProfileBin : public CVxProfileItem
{
    DECLARE_DYNCREATE(CVxProfileBin)

public:
    CVxProfileBin() = default;
    // `defaultBlock` is a global memory handle (or null); it is copied.
    CVxProfileBin(const char* path, void* defaultBlock, int immediate = 0);
    ~CVxProfileBin() override;

    CVxProfileBin(const CVxProfileBin&) = delete;
    CVxProfileBin& operator=(const CVxProfileBin&) = delete;

    // Reads the value; when that fails the current data becomes a copy of the
    // default and 0 is returned.
    int Load() override;
    // 0 without current data or for INI items.
    int Save() override;

    // Copies the block into the current data (saved at once when immediate).
    int SetData(void* block);
    void* operator=(void* block);
    // Copies the current data into the caller's block, allocating it when null;
    // 0 (and a null block) when there is no data.
    int GetData(void*& block);
    // A new copy of the current data that the caller frees (GlobalFree).
    operator void*();
    unsigned long GetDataSize() const;

    // Makes `target` a copy of `source`, reusing or replacing the caller's
    // block. A null source frees the target, nulls it and returns 0; a failed
    // allocation returns 0 and leaves the target as it was.
    static int CopyMemObject(void*& target, void* source);

private:
    void* m_hDefault = nullptr;   // global memory handle
    void* m_hData = nullptr;      // global memory handle
};

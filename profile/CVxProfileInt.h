#pragma once

#include "profile/CVxProfileStrBase.h"

// An integer setting, stored as decimal text ("%ld").
class VXTOOL_API CVxProfileInt : public CVxProfileStrBase
{
    DECLARE_DYNCREATE(CVxProfileInt)

public:
    CVxProfileInt() = default;
    CVxProfileInt(const char* path, long defaultValue, int immediate = 0);

    operator long();
    long operator=(long value);
    using CVxProfileStrBase::operator=;
};

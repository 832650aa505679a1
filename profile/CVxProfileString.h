/*
 * A text setting that adds nothing to the text base: it makes the base's assignment and text
 * conversion available, with immediate defaulting to 0.
 */
#pragma once

#include "profile/CVxProfileStrBase.h"

// A text setting, stored as it stands.
class VXTOOL_API CVxProfileString : public CVxProfileStrBase
{
    DECLARE_DYNCREATE(CVxProfileString)

public:
    CVxProfileString() = default;
    CVxProfileString(const char* path, const char* defaultText, int immediate = 0);

    using CVxProfileStrBase::operator=;
    using CVxProfileStrBase::operator const char*;
};

/*
 * Declares a floating-point setting kept as "%lf" text, converted on assignment and on reading
 * through the string base.
 */
#pragma once

#include "profile/CVxProfileStrBase.h"

// A floating-point setting, stored as "%lf" text.
class VXTOOL_API CVxProfileFloat : public CVxProfileStrBase
{
    DECLARE_DYNCREATE(CVxProfileFloat)

public:
    CVxProfileFloat() = default;
    CVxProfileFloat(const char* path, double defaultValue, int immediate = 0);

    operator double();
    double operator=(double value);
    using CVxProfileStrBase::operator=;
};

#pragma once

#include "profile/CVxProfileStrBase.h"

// A yes/no setting, stored as "True" or "False". Reading also accepts the
// German and numeric forms people type into INI files ("wahr", "ja", "1").
class VXTOOL_API CVxProfileBool : public CVxProfileStrBase
{
    DECLARE_DYNCREATE(CVxProfileBool)

public:
    CVxProfileBool() = default;
    CVxProfileBool(const char* path, int defaultValue, int immediate = 0);

    operator int();
    int operator=(int value);
    using CVxProfileStrBase::operator=;

    // 1 when the text is one of the accepted forms of "true".
    static int IsTrueText(const CString& text);
};

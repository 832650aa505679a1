/*
 * Stores a yes/no setting as "True" or "False" through the string base; reading uppercases the
 * text and compares it whole against five forms of true, so anything else, even empty text, reads
 * as 0.
 */
#include "profile/CVxProfileBool.h"

IMPLEMENT_DYNCREATE(CVxProfileBool, CVxProfileStrBase)

namespace
{
const char* BoolText(int value)
{
    return value ? "True" : "False";
}
}

CVxProfileBool::CVxProfileBool(const char* path, int defaultValue, int immediate)
    : CVxProfileStrBase(path, BoolText(defaultValue), immediate)
{
}

int CVxProfileBool::IsTrueText(const CString& text)
{
    CString upper = text;
    upper.MakeUpper();
    for (const char* word : {"TRUE", "WAHR", "1", "JA", "OK"}) {
        if (upper == word)
            return 1;
    }
    return 0;
}

CVxProfileBool::operator int()
{
    return IsTrueText(ReadText());
}

int CVxProfileBool::operator=(int value)
{
    SetCurrentText(BoolText(value));
    return value;
}

/*
 * Stores a long as "%ld" text through the string base and reads it back with atol.
 */
#include "profile/CVxProfileInt.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CVxProfileInt, CVxProfileStrBase)

namespace
{
CString IntText(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}
}

CVxProfileInt::CVxProfileInt(const char* path, long defaultValue, int immediate)
    : CVxProfileStrBase(path, IntText(defaultValue), immediate)
{
}

CVxProfileInt::operator long()
{
    // atol takes the leading number: "12abc" gives 12, text without a number gives 0.
    return std::atol(ReadText());
}

long CVxProfileInt::operator=(long value)
{
    SetCurrentText(IntText(value));
    return value;
}

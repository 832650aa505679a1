/*
 * Constructs a text setting by passing its path, default and immediate flag on to the base.
 */
#include "profile/CVxProfileString.h"

IMPLEMENT_DYNCREATE(CVxProfileString, CVxProfileStrBase)

CVxProfileString::CVxProfileString(const char* path, const char* defaultText, int immediate)
    : CVxProfileStrBase(path, defaultText, immediate)
{
}

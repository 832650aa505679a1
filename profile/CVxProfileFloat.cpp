#include "profile/CVxProfileFloat.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CVxProfileFloat, CVxProfileStrBase)

namespace
{
CString FloatText(double value)
{
    CString text;
    text.Format("%lf", value);
    return text;
}
}

CVxProfileFloat::CVxProfileFloat(const char* path, double defaultValue, int immediate)
    : CVxProfileStrBase(path, FloatText(defaultValue), immediate)
{
}

CVxProfileFloat::operator double()
{
    return std::atof(ReadText());
}

double CVxProfileFloat::operator=(double value)
{
    SetCurrentText(FloatText(value));
    return value;
}

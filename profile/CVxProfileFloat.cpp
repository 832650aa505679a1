#include "profile/CVxProfileFloat.h"

#include "platform/core/NumberText.h"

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
    // Stored with a point ("%lf"); read the same way whatever the locale
    // (the leading number, as atof reads it).
    double value = 0.0;
    vx::ParseDouble(static_cast<const char*>(ReadText()), value);
    return value;
}

double CVxProfileFloat::operator=(double value)
{
    SetCurrentText(FloatText(value));
    return value;
}

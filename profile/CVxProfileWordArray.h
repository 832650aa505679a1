#pragma once

#include "platform/core/CWordArray.h"
#include "profile/CVxProfileStrBase.h"

// A list of 16-bit numbers, stored as "3;7;11".
class VXTOOL_API CVxProfileWordArray : public CVxProfileStrBase
{
    DECLARE_DYNCREATE(CVxProfileWordArray)

public:
    CVxProfileWordArray() = default;
    CVxProfileWordArray(const char* path, CWordArray* defaultValue, int immediate = 0);

    // Empties the array and fills it from the current text (loaded first when
    // immediate). A null array does nothing.
    void GetWordArray(CWordArray* array);
    const CWordArray& operator=(const CWordArray& array);
    using CVxProfileStrBase::operator=;

    static CString ToText(const CWordArray* array);
    static void FromText(const CString& text, CWordArray& array);
};

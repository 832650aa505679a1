#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"

// The eTIN: the 14-character identification of an employee without a tax
// identification number, derived from family name, first name and date of
// birth:
//   1-4 family name, 5-8 first name, 9-10 year, 11 month (A-L), 12-13 day,
//   14 check letter over 1-13.
// Both operations refuse to work while a multibyte code page is active.
class VXTOOL_API CeTINcalc
{
public:
    CeTINcalc();
    ~CeTINcalc();
    CeTINcalc& operator=(const CeTINcalc& other);

    // `birthDate` is YYYYMMDD. The empty string when the date is not eight
    // characters with digits for the year, or a multibyte code page is
    // active. A month outside 1-12 gives A, a day outside 1-31 gives 01.
    CString CalcETIN(CString lastName, CString firstName, CString birthDate);

    // 1 when `etin` is well formed and its check letter right; otherwise 0
    // and `message` says why (German). `message` is untouched on success.
    int CheckETIN(CString etin, CString& message);

protected:
    // Upper case, titles and name particles removed, accented letters and
    // umlauts spelled in A-Z, everything else dropped. Always 1.
    int ConvertSpecChars(CString& name);
};

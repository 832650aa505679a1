#include "date/DateNames.h"

#include "frame/NumberFormatAndChecks.h"

#include "platform/ui/CComboBox.h"

namespace
{
// String table ids of the names.
constexpr UINT kFirstDayName = 11045;        // "Montag" .. "Sonntag"
constexpr UINT kFirstShortDayName = 11052;   // "Mo" .. "So"
constexpr UINT kFirstMonthName = 11059;      // "Januar" .. "Dezember"
constexpr UINT kFirstShortMonthName = 11071; // "Jan" .. "Dez"
constexpr UINT kJaenner = 11278;
constexpr UINT kJaennerShort = 11279;

CString LoadName(UINT id)
{
    CString name;
    name.LoadString(id);
    return name;
}
}

CString GetNameOfDay(short wochentag, int kurz)
{
    if (wochentag < 1 || wochentag > 7) {
        AssertWin(FALSE, "0", __FILE__, __LINE__);
        return CString();
    }
    return LoadName((kurz ? kFirstShortDayName : kFirstDayName) + wochentag - 1);
}

CString GetNameOfMonth(short monat, int kurz, int variante)
{
    if (monat < 1 || monat > 12)
        return CString("---");
    if (monat == 1 && variante == MONATSNAMEN_OESTERREICH)
        return LoadName(kurz ? kJaennerShort : kJaenner);
    return LoadName((kurz ? kFirstShortMonthName : kFirstMonthName) + monat - 1);
}

short ComboMonat(CComboBox* combo, int variante)
{
    if (combo == nullptr) {
        AssertWin(FALSE, "FALSE", __FILE__, __LINE__);
        return -1;
    }
    // A box without its window takes no items; the messages would come back
    // as 0 and look like success.
    if (combo->GetSafeHwnd() == nullptr)
        return -1;
    combo->ResetContent();
    for (short monat = 1; monat <= 12; ++monat) {
        if (combo->AddString(GetNameOfMonth(monat, 0, variante)) < 0)
            return -1;
    }
    return 0;
}

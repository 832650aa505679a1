#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"

class CComboBox;

// The German names of weekdays and months, loaded from the string table so that
// an application can bring its own texts through the resource chain.

// The month names' variant that says "Jänner" for January.
inline constexpr int MONATSNAMEN_OESTERREICH = 151;

// Weekday 1 = Monday .. 7 = Sunday; a non-zero `kurz` gives the two-letter form.
// Any other weekday is reported and gives an empty string.
VXTOOL_API CString GetNameOfDay(short wochentag, int kurz);

// Month 1..12; a non-zero `kurz` gives the three-letter form. `variante` matters
// for January only (see MONATSNAMEN_OESTERREICH). Any other month gives "---".
VXTOOL_API CString GetNameOfMonth(short monat, int kurz, int variante);

// Empties the combo box and adds the twelve long month names in order. Returns
// 0 when all were added, -1 as soon as one could not be, or for a null box.
VXTOOL_API short ComboMonat(CComboBox* combo, int variante);

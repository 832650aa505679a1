#pragma once

#include "frame/VxToolExport.h"
#include "platform/ui/CComboBox.h"

// Fillers for the combo boxes every application has. The item texts are
// string resources of the application (11170/11171 for the sex combo,
// 11172..11175 for the denomination combo), found through the resource chain.
// 0 on success; 1 for a null combo, a missing string or an item that could not
// be added (items added before stay).
VXTOOL_API short ComboGeschlecht(CComboBox* combo);
VXTOOL_API short ComboKonfession(CComboBox* combo);

// The index of the first item whose item data equals `data`; -1 when there is
// none, the box is empty or the pointer is null.
VXTOOL_API int VXFindComboItemWithData(const CComboBox* combo, unsigned long data);

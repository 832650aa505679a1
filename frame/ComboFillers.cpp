/*
 * Fills combo boxes from fixed lists of string resource ids and finds an item by its item data.
 */
#include "frame/ComboFillers.h"

#include <initializer_list>

#include "frame/NumberFormatAndChecks.h"

namespace
{
short Fill(CComboBox* combo, std::initializer_list<UINT> ids)
{
    AssertWin(combo != nullptr ? TRUE : FALSE, "pCombo != NULL", __FILE__, __LINE__);
    // AssertWin reports a null pointer, but the function still returns 1 for a null pointer or a
    // box without a window.
    if (combo == nullptr || combo->GetSafeHwnd() == nullptr)
        return 1;
    // Old items are removed first, so after a failure the box holds only the items added before
    // it.
    combo->ResetContent();
    for (UINT id : ids) {
        CString text;
        if (!text.LoadString(id))
            return 1;
        if (combo->AddString(text.GetString()) < 0)
            return 1;
    }
    return 0;
}
}

short ComboGeschlecht(CComboBox* combo)
{
    return Fill(combo, {11170, 11171});
}

short ComboKonfession(CComboBox* combo)
{
    return Fill(combo, {11172, 11173, 11174, 11175});
}

int VXFindComboItemWithData(const CComboBox* combo, unsigned long data)
{
    AssertWin(combo != nullptr ? TRUE : FALSE, "pCombo != NULL", __FILE__, __LINE__);
    if (combo == nullptr || combo->GetSafeHwnd() == nullptr)
        return -1;
    const int count = combo->GetCount();
    // Linear scan in index order, so with duplicate data the lowest index is returned.
    for (int index = 0; index < count; ++index) {
        if (static_cast<unsigned long>(combo->GetItemData(index)) == data)
            return index;
    }
    return -1;
}

/*
 * Holds the filter bar's cell values and search text so they can be read and set with or without
 * the bar's windows. The search text comes from the search box's window once it exists, and from a
 * member copy otherwise.
 */
#include "sheet/CVelSheetFilterState.h"

#include "platform/ui/CEdit.h"
#include "sheet/CVelSheetFilterLanguage.h"

BOOL CVelSheetFilterState::SetCell(int index, const CString& op, const CString& value)
{
    // Negative indexes and indexes past the last cell both fail, so `cells` must already hold an
    // entry for the index.
    if (index < 0 || static_cast<std::size_t>(index) >= cells.size())
        return FALSE;
    VELSHEET_FILTERCELL& cell = cells[static_cast<std::size_t>(index)];
    cell.strOperator = op;
    cell.strValue = value.Left(CVelSheetFilterLanguage::kCellLimit);
    return TRUE;
}

CString CVelSheetFilterState::GetSearchText() const
{
    // The stored copy answers only while there is no box or its window is gone.
    if (pSearchBox == nullptr || pSearchBox->GetSafeHwnd() == nullptr)
        return m_strSearchText;
    CString text;
    pSearchBox->GetWindowText(text);
    return text;
}

void CVelSheetFilterState::SetSearchText(const CString& text)
{
    // The copy is updated even when the box exists, so a read after the window is gone gives the
    // last text set here.
    m_strSearchText = text;
    if (pSearchBox != nullptr && pSearchBox->GetSafeHwnd() != nullptr)
        pSearchBox->SetWindowText(text);
}

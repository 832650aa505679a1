#pragma once

#include <vector>

#include "frame/VxToolExport.h"
#include "platform/core/CDWordArray.h"
#include "platform/core/CString.h"
#include "platform/core/CStringArray.h"

class CEdit;
class CListBox;
class CWnd;

// The two modes of the filter bar: one search box, or one filter cell per
// column with an operator and a value.
enum FilterMode
{
    FilterModeStandard = 0,
    FilterModeExtended = 1,
};

// One filter cell of the extended mode: the operator chosen and the value
// typed, as the cell's controls last handed them over.
struct VELSHEET_FILTERCELL
{
    CString strOperator = "=";  // "=", "!=", "<", "<=", ">" or ">="
    CString strValue;           // at most CVelSheetFilterLanguage::kCellLimit characters
    BOOL bEnabled = TRUE;       // EnableCells; a disabled cell is skipped by the focus
};

// What the filter bar shows and the user typed, kept by the grid. The search
// and the condition list read it from here, so that they work before (and
// without) the bar's windows; the bar fills it from its controls and hands
// over its search box and history list once it has made them.
class VXTOOL_API CVelSheetFilterState
{
public:
    // Sets the value of filter cell `index` (0-based) as its edit would take
    // it: cut to the cell limit. FALSE for an index without a cell.
    BOOL SetCell(int index, const CString& op, const CString& value);
    // The search box text: the box's own while it exists.
    CString GetSearchText() const;
    void SetSearchText(const CString& text);

    FilterMode mode = FilterModeStandard;
    int bHistoryOn = 0;              // ShowStdHistory
    CWnd* pNotifyWnd = nullptr;      // receives 1598..1600 and sees the messages; may be null

    // The bar's controls once it has made them; the bar owns them.
    CEdit* pSearchBox = nullptr;     // control 1976
    CListBox* pHistoryList = nullptr;  // control 1980, sorted

    // Read back from the filter document: one entry per field; the titles
    // and formats leave out the two fields that carry row position and colour.
    CStringArray fieldNames;
    CStringArray fieldTitles;
    CDWordArray fieldFormats;
    std::vector<VELSHEET_FILTERCELL> cells;  // one per field title

private:
    CString m_strSearchText;         // while there is no search box
};

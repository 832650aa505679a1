// Comparing two cells for sorting, and the per-column settings it reads.
#include "sheet/CVelSheet.h"

#include "sheet/VelSheetInternal.h"

namespace
{
template <class T>
int Sign(T a, T b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

// A text right-aligned in a field of `width` characters.
CString RightAligned(const CString& text, int width)
{
    // Pads with spaces on the left: "7" in width 3 becomes "  7", while a text at least width long
    // stays as it is.
    return text.GetLength() >= width ? text : CString(' ', width - text.GetLength()) + text;
}
}

void CVelSheet::vAllowAutoSort(short autoSort, short sortLastRow, short emptyPlacement)
{
    // These are stored only; m_nEmptyPlacement is what iCellCompare reads when a cell has no
    // value.
    m_bAutoSort = autoSort;
    m_bSortLastRow = sortLastRow;
    m_nEmptyPlacement = emptyPlacement;
}

void CVelSheet::vSetCallbackSort(long col, VELSHEET_SORTFUNC compare)
{
    // Every column of the range that GetRange gives for col takes the function.
    const Range range = GetRange(col, 0);
    for (long c = range.firstCol; c <= range.lastCol; ++c)
        GetColData(c).pfnSort = compare;
}

void CVelSheet::vSetRightJustifySort(long col, short on)
{
    const Range range = GetRange(col, 0);
    for (long c = range.firstCol; c <= range.lastCol; ++c)
        GetColData(c).bRightJustifySort = on;
}

int CVelSheet::iCellCompare(long col, VSS_CELLDATA* a, VSS_CELLDATA* b, int ascending)
{
    // 1.
    if (a == nullptr || b == nullptr)
        return 0;

    // 2. and 3. Cells without a value; an empty text counts as none.
    const CString textA = a->nType == VSS_TYPE_STRING && !a->bMissing ? ReadString(*a) : CString();
    const CString textB = b->nType == VSS_TYPE_STRING && !b->bMissing ? ReadString(*b) : CString();
    const bool noneA = a->bMissing || (a->nType == VSS_TYPE_STRING && textA.IsEmpty());
    const bool noneB = b->bMissing || (b->nType == VSS_TYPE_STRING && textB.IsEmpty());
    // Empty cells are ordered by VelSheetEmptyOrder before any type check, so an empty text sorts
    // like a missing value.
    if (noneA || noneB)
        return VelSheetEmptyOrder(noneA, noneB, m_nEmptyPlacement, ascending);

    // 4.
    if (a->nType != b->nType)
        return 0;

    // 5. Same kind. Differences are taken wide enough that they cannot overflow.
    int result = 0;
    switch (a->nType) {
    case VSS_TYPE_STRING: {
        // A column outside 0..m_lMaxCol has no settings and falls back to plain collation.
        const VSS_COLDATA* column = col >= 0 && col <= m_lMaxCol ? &GetColData(col) : nullptr;
        // The column's callback takes precedence over right justification, and it is given the two
        // texts already read.
        if (column != nullptr && column->pfnSort != nullptr) {
            result = column->pfnSort(this, col, textA, textB);
        } else if (column != nullptr && column->bRightJustifySort) {
            // Each text is padded to its own cell's nLen, so fields of equal length line up at
            // their last character before collating.
            result = RightAligned(textA, a->nLen).Collate(RightAligned(textB, b->nLen).GetString());
        } else {
            result = textA.Collate(textB.GetString());
        }
        break;
    }
    case VSS_TYPE_LONG:
    case VSS_TYPE_KTONR:
        result = Sign(a->uValue.lValue, b->uValue.lValue);
        break;
    case VSS_TYPE_TIME:
        // Durations keep their sign; the spare byte (0xFF in typed times)
        // orders nothing.
        result = Sign(a->uValue.lValue & ~0xFF, b->uValue.lValue & ~0xFF);
        break;
    case VSS_TYPE_DOUBLE:
        result = Sign(a->uValue.dValue, b->uValue.dValue);
        break;
    case VSS_TYPE_DATETIME:
        result = Sign(a->uValue.llTime, b->uValue.llTime);
        break;
    case VSS_TYPE_DATE:
        result = Sign(a->uValue.ulDate, b->uValue.ulDate);
        break;
    case VSS_TYPE_LIST:
        // List cells compare by the texts ListText gives for their values, case-sensitively with
        // Compare rather than by locale collation.
        result = ListText(a->nLen, a->uValue.lValue).Compare(ListText(b->nLen, b->uValue.lValue).GetString());
        break;
    case VSS_TYPE_CHECK:
        result = Sign(a->uValue.nCheck, b->uValue.nCheck);
        break;
    default:
        break;
    }

    // 6.
    if (!ascending)
        result = -result;
    // The result is reduced to -1, 0 or 1 after the flip, whatever size a callback returned.
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

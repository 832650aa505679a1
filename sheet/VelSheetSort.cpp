// Sorting rows by one or more columns. Rows move in units: a row and the
// grouped rows directly below it. The frozen rows, the unit that starts at the
// last of them (the header row when none are frozen) and, when the settings
// keep it, the last unit stay where they are.
//
//   vSortRowsX -> BuildSortUnits -> SortedUnitOrder (one key per unit and
//   column, then a stable merge sort of unit numbers) -> vPermuteRows (each
//   row copied once) -> vRedrawZebra, repaint
//
// The cell records stay in place while comparing: each comparison reads the
// keys taken from the units' first rows, or, for kinds that need the full
// comparison (texts, lists, mixed kinds), iCellCompare on the records.
#include "sheet/CVelSheet.h"

#include <algorithm>
#include <numeric>

#include "platform/ui/InputApi.h"
#include "platform/ui/UiConstants.h"
#include "sheet/VelSheetInternal.h"
#include "sheet/VelSheetStableSort.h"

namespace
{
// The wait cursor while a grid with a window sorts.
class WaitCursor
{
public:
    explicit WaitCursor(bool shown)
        : m_bShown(shown), m_hPrevious(shown ? SetCursor(LoadCursor(nullptr, IDC_WAIT)) : nullptr)
    {
    }
    ~WaitCursor()
    {
        if (m_bShown)
            SetCursor(m_hPrevious);
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_bShown;
    HCURSOR m_hPrevious;
};

// Sets a flag for the lifetime of the scope.
class FlagScope
{
public:
    explicit FlagScope(BOOL& flag) : m_flag(flag) { m_flag = TRUE; }
    ~FlagScope() { m_flag = FALSE; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    BOOL& m_flag;
};

// How the keys of one sort column are compared.
enum class KeyKind : unsigned char
{
    Whole,  // every value is a whole number of one kind (long, account, time, date-time, date, check)
    Real,   // every value is an amount
    Cell,   // anything else: iCellCompare on the cell records
};

// One sort column's key of one unit.
struct SortKey
{
    union {
        std::int64_t whole;
        double real;
        std::int64_t cellIndex;
    };
    bool none;  // no value (an empty text counts as none)
};

bool IsWholeKind(unsigned short type)
{
    switch (type) {
    case VSS_TYPE_LONG:
    case VSS_TYPE_KTONR:
    case VSS_TYPE_TIME:
    case VSS_TYPE_DATETIME:
    case VSS_TYPE_DATE:
    case VSS_TYPE_CHECK:
        return true;
    default:
        return false;
    }
}

// The value iCellCompare compares for a whole-number kind.
std::int64_t WholeValue(const VSS_CELLDATA& cell)
{
    switch (cell.nType) {
    case VSS_TYPE_DATETIME: return cell.uValue.llTime;
    case VSS_TYPE_DATE: return cell.uValue.ulDate;
    case VSS_TYPE_CHECK: return cell.uValue.nCheck;
    default: return cell.uValue.lValue;
    }
}

template <class T>
int Sign(T a, T b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

DWORD SortColumn(long col, long maxCol)
{
    if (col < 0 || col > maxCol)
        AfxThrowInvalidArgException();
    return static_cast<DWORD>(col);
}
}

void CVelSheet::vSortRows(long col, short ascending)
{
    vSortRowsN(col, -1, -1, ascending);
}

void CVelSheet::vSortRowsN(long col1, long col2, long col3, short ascending)
{
    CDWordArray cols;
    cols.Add(SortColumn(col1, m_lMaxCol));
    if (col2 >= 0) {
        cols.Add(SortColumn(col2, m_lMaxCol));
        if (col3 >= 0)
            cols.Add(SortColumn(col3, m_lMaxCol));
    }
    vSortRowsX(cols, ascending);
}

void CVelSheet::vSortRowsX(CDWordArray& cols, short ascending)
{
    // Columns outside the table are refused before anything changes.
    std::vector<long> keys;
    keys.reserve(static_cast<std::size_t>(cols.GetSize()));
    for (INT_PTR i = 0; i < cols.GetSize(); ++i) {
        if (cols[i] > static_cast<DWORD>(m_lMaxCol))
            AfxThrowInvalidArgException();
        keys.push_back(static_cast<long>(cols[i]));
    }

    // 1. In callback mode the grid holds only a window of the rows.
    m_bLastSortAscending = ascending != 0 ? 1 : 0;
    if (m_bCallbackMode || keys.empty() || m_bSorting)
        return;
    const FlagScope sorting(m_bSorting);

    // 2.
    vCloseEdit();
    m_bLayoutValid = FALSE;
    const WaitCursor wait(GetSafeHwnd() != nullptr);

    // 3. The units; the first and, when the last row is kept, the last stay.
    const std::vector<SortUnit> units = BuildSortUnits(std::clamp(m_lFrozenRows, 0L, m_lMaxRow));
    const std::size_t firstMovable = 1;
    std::size_t endMovable = units.size();
    if (m_bSortLastRow == 0 && endMovable > firstMovable)
        --endMovable;

    // 4. and 5. Order the movable units, then move every row once.
    if (endMovable > firstMovable + 1) {
        const long cols = m_lMaxCol;
        const long rows = m_lMaxRow;
        const std::vector<std::uint32_t> order = SortedUnitOrder(units, firstMovable, endMovable, keys, ascending);
        // A comparison callback that changed the table's shape leaves the rows where they are.
        if (m_lMaxCol == cols && m_lMaxRow == rows) {
            const std::uint32_t base = units[firstMovable].first;
            std::vector<std::uint32_t> source;
            source.reserve(units[endMovable - 1].first + units[endMovable - 1].length - base);
            for (std::uint32_t index : order) {
                const SortUnit& unit = units[firstMovable + index];
                for (std::uint32_t k = 0; k < unit.length; ++k)
                    source.push_back(unit.first - base + k);
            }
            vPermuteRows(static_cast<long>(base), source);
        }
    }

    // 6.
    vRedrawZebra(1, 0);
    vInvalidateCell(-1, -1);
    if (GetSafeHwnd() != nullptr)
        UpdateWindow();
}

std::vector<CVelSheet::SortUnit> CVelSheet::BuildSortUnits(long firstRow) const
{
    std::vector<SortUnit> units;
    long row = firstRow;
    while (row <= m_lMaxRow) {
        long end = row + 1;
        while (end <= m_lMaxRow && m_rowData[static_cast<std::size_t>(end)].nGroup == 2)
            ++end;
        units.push_back({static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(end - row)});
        row = end;
    }
    return units;
}

bool CVelSheet::bSortsAsEmpty(const VSS_CELLDATA& cell) const
{
    if (cell.bMissing)
        return true;
    if (cell.nType != VSS_TYPE_STRING)
        return false;
    const std::size_t slot = cell.uValue.ulStringIndex;
    return cell.nLen == 0 || slot + cell.nLen > m_stringPool.Count() || m_stringPool[slot] == 0;
}

std::vector<std::uint32_t> CVelSheet::SortedUnitOrder(const std::vector<SortUnit>& units, std::size_t firstMovable,
                                                      std::size_t endMovable, const std::vector<long>& cols,
                                                      int ascending)
{
    const std::size_t count = endMovable - firstMovable;
    const std::size_t stride = static_cast<std::size_t>(m_lMaxCol) + 1;

    // The keys, column by column: a column whose values are all of one
    // number kind is compared by value, any other through iCellCompare.
    std::vector<KeyKind> kinds(cols.size(), KeyKind::Cell);
    std::vector<SortKey> keys(cols.size() * count);
    for (std::size_t k = 0; k < cols.size(); ++k) {
        SortKey* column = keys.data() + k * count;
        unsigned short kindSeen = 0;
        bool oneKind = true;
        for (std::size_t u = 0; u < count; ++u) {
            const std::size_t index = stride * units[firstMovable + u].first + static_cast<std::size_t>(cols[k]);
            const VSS_CELLDATA& cell = m_cellData[index];
            column[u].none = bSortsAsEmpty(cell);
            column[u].cellIndex = static_cast<std::int64_t>(index);
            if (!column[u].none) {
                oneKind = oneKind && (kindSeen == 0 || kindSeen == cell.nType);
                kindSeen = cell.nType;
            }
        }
        if (!oneKind)
            continue;
        if (kindSeen == 0 || IsWholeKind(kindSeen))
            kinds[k] = KeyKind::Whole;
        else if (kindSeen == VSS_TYPE_DOUBLE)
            kinds[k] = KeyKind::Real;
        for (std::size_t u = 0; u < count && kinds[k] != KeyKind::Cell; ++u) {
            const VSS_CELLDATA& cell = m_cellData[static_cast<std::size_t>(column[u].cellIndex)];
            if (kinds[k] == KeyKind::Whole)
                column[u].whole = column[u].none ? 0 : WholeValue(cell);
            else
                column[u].real = column[u].none ? 0.0 : cell.uValue.dValue;
        }
    }

    // The same answers as iCellCompare, column after column.
    const short placement = m_nEmptyPlacement;
    auto compareKey = [&](std::size_t k, std::uint32_t a, std::uint32_t b) {
        const SortKey& keyA = keys[k * count + a];
        const SortKey& keyB = keys[k * count + b];
        if (kinds[k] == KeyKind::Cell)
            return iCellCompare(cols[k], pGetCellData(static_cast<long>(keyA.cellIndex)),
                                pGetCellData(static_cast<long>(keyB.cellIndex)), ascending);
        if (keyA.none || keyB.none)
            return VelSheetEmptyOrder(keyA.none, keyB.none, placement, ascending);
        const int result = kinds[k] == KeyKind::Whole ? Sign(keyA.whole, keyB.whole) : Sign(keyA.real, keyB.real);
        return ascending ? result : -result;
    };
    auto less = [&](std::uint32_t a, std::uint32_t b) {
        for (std::size_t k = 0; k < cols.size(); ++k) {
            if (const int result = compareKey(k, a, b))
                return result < 0;
        }
        return false;
    };

    std::vector<std::uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0u);
    velsheet::StableSortIndices(order, less);
    return order;
}

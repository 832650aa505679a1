// Sorting rows by one or more columns. Rows move in units: a row and the
// grouped rows directly below it. The frozen rows, the unit that starts at the
// last of them (the header row when none are frozen) and, when the settings
// keep it, the last unit stay where they are.
//
//   vSortRowsX -> vBuildSortUnits -> vOrderUnits (vReadSortKeys, then
//   bEncodeSortKeys per column, then vOrderRun column after column on the runs
//   of units still tied) -> vPermuteRows (each row copied once) ->
//   vRedrawZebra, repaint
//
// The cell records stay in place while ordering. Each sort column becomes one
// key per unit, encoded so that comparing two unsigned numbers gives the order
// of iCellCompare (texts and list items by the rank of their text among the
// distinct texts), and the units are sorted by those bytes with a stable
// counting sort. Only a column with a sort callback or with cells of several
// kinds is compared pair by pair through iCellCompare, in a merge sort that
// ends whatever the comparison answers. Equal units keep their order.
#include "sheet/CVelSheet.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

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

// The value iCellCompare compares for a whole-number kind, from the raw bytes
// of the cell's value.
std::int64_t WholeValue(unsigned short kind, std::uint64_t raw)
{
    VSS_CELLVALUE value;
    std::memcpy(&value, &raw, sizeof value);
    switch (kind) {
    case VSS_TYPE_DATETIME: return value.llTime;
    case VSS_TYPE_DATE: return value.ulDate;
    case VSS_TYPE_CHECK: return value.nCheck;
    default: return value.lValue;
    }
}

static_assert(sizeof(VSS_CELLVALUE) == sizeof(std::uint64_t), "a cell value is read as eight raw bytes");

// A column whose cells with a value are of several kinds.
constexpr unsigned short kMixedKinds = 0xFFFF;

// Whole numbers and amounts as unsigned numbers in the same order.
std::uint64_t EncodeWhole(std::int64_t value)
{
    return static_cast<std::uint64_t>(value) ^ (std::uint64_t{1} << 63);
}

std::uint64_t EncodeReal(double value)
{
    if (value == 0.0)
        value = 0.0;  // -0 and +0 are equal
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

// Dense ranks of texts in the order of their keys; equal texts share a rank,
// and each distinct text is keyed once.
template <class TKeyOf>
std::vector<std::uint64_t> RankTexts(const std::vector<std::string_view>& texts, TKeyOf keyOf)
{
    std::unordered_map<std::string_view, std::uint32_t> ids;
    std::vector<std::uint32_t> idOf(texts.size());
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto [found, added] = ids.try_emplace(texts[i], static_cast<std::uint32_t>(keys.size()));
        if (added)
            keys.push_back(keyOf(texts[i]));
        idOf[i] = found->second;
    }
    std::vector<std::uint32_t> byKey(keys.size());
    std::iota(byKey.begin(), byKey.end(), 0u);
    std::sort(byKey.begin(), byKey.end(), [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
    std::vector<std::uint64_t> rankOfId(keys.size());
    for (std::size_t rank = 0; rank < byKey.size(); ++rank)
        rankOfId[byKey[rank]] = rank;
    std::vector<std::uint64_t> ranks(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        ranks[i] = rankOfId[idOf[i]];
    return ranks;
}

// A row and the grouped rows directly below it.
struct SortUnit
{
    std::uint32_t first;   // loaded row of the head
    std::uint32_t length;
};

// One sort column's key of one unit: comparing (band, value) as unsigned
// numbers gives the order iCellCompare gives.
struct SortKey
{
    std::uint64_t value;
    std::uint32_t band;   // 0 empty cells first, 1 cells with a value, 2 empty cells last
    std::uint16_t param;  // while reading: the cell's kind parameter (capacity, list)
};

// Items [begin, end) are equal in the sort columns before `column`.
struct SortRun
{
    std::size_t begin;
    std::size_t end;
    std::size_t column;  // index into the sort columns
};

// A unit in the order being built, with the key of the column at hand.
struct SortItem
{
    std::uint64_t value;
    std::uint32_t band;
    std::uint32_t unit;
};

// Below this many items a merge sort is quicker than counting bytes.
constexpr std::size_t kRadixFrom = 256;

// Sorts items by (band, value) with one stable counting pass per byte, from
// the lowest byte of the value to the band, skipping bytes all items share.
void RadixSortItems(SortItem* items, std::size_t count, SortItem* buffer)
{
    constexpr int kPasses = 9;  // eight bytes of the value, then the band
    const auto digit = [](const SortItem& item, int pass) {
        return pass < 8 ? static_cast<unsigned>(item.value >> (8 * pass)) & 0xFFu : item.band & 0xFFu;
    };
    std::vector<std::array<std::uint32_t, 256>> counts(kPasses);
    for (std::size_t i = 0; i < count; ++i) {
        for (int pass = 0; pass < kPasses; ++pass)
            ++counts[static_cast<std::size_t>(pass)][digit(items[i], pass)];
    }
    SortItem* from = items;
    SortItem* to = buffer;
    for (int pass = 0; pass < kPasses; ++pass) {
        std::array<std::uint32_t, 256>& slots = counts[static_cast<std::size_t>(pass)];
        if (slots[digit(from[0], pass)] == count)
            continue;
        std::uint32_t next = 0;
        for (std::uint32_t& slot : slots)
            next += std::exchange(slot, next);
        for (std::size_t i = 0; i < count; ++i)
            to[slots[digit(from[i], pass)]++] = from[i];
        std::swap(from, to);
    }
    if (from != items)
        std::copy(from, from + count, items);
}

DWORD SortColumn(long col, long maxCol)
{
    if (col < 0 || col > maxCol)
        AfxThrowInvalidArgException();
    return static_cast<DWORD>(col);
}
}

struct CVelSheet::SortScratch
{
    std::vector<long> cols;                  // the sort columns, the first deciding first
    int ascending = 1;
    std::vector<SortUnit> units;             // the units from the frozen rows on
    std::vector<std::uint32_t> rows;         // the first row of each movable unit
    std::vector<std::vector<SortKey>> keys;  // per sort column, per movable unit
    std::vector<unsigned short> kinds;       // per sort column: the kind of its cells (0 none, kMixedKinds)
    std::vector<bool> encoded;               // per sort column: keys made (else iCellCompare)
    std::vector<SortItem> items;             // the movable units, in the order being built
    std::vector<SortItem> merge;             // the second buffer of either sort
    std::vector<SortRun> runs;               // stretches still to order by a later column
    std::vector<std::uint32_t> source;       // per moving row, the row it takes
};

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
    for (INT_PTR i = 0; i < cols.GetSize(); ++i) {
        if (cols[i] > static_cast<DWORD>(m_lMaxCol))
            AfxThrowInvalidArgException();
    }

    // 1. In callback mode the grid holds only a window of the rows.
    m_bLastSortAscending = ascending != 0 ? 1 : 0;
    if (m_bCallbackMode || cols.GetSize() == 0 || m_bSorting)
        return;
    const FlagScope sorting(m_bSorting);

    // 2.
    vCloseEdit();
    m_bLayoutValid = FALSE;
    const WaitCursor wait(GetSafeHwnd() != nullptr);

    // 3. The units; the first and, when the last row is kept, the last stay.
    SortScratch& scratch = Scratch();
    scratch.cols.assign(cols.GetData(), cols.GetData() + cols.GetSize());
    scratch.ascending = ascending;
    vBuildSortUnits(std::clamp(m_lFrozenRows, 0L, m_lMaxRow), scratch);
    const std::size_t firstMovable = 1;
    std::size_t endMovable = scratch.units.size();
    if (m_bSortLastRow == 0 && endMovable > firstMovable)
        --endMovable;

    // 4. and 5. Order the movable units, then move every row once. Without
    // the memory to order them the rows stay as they are.
    if (endMovable > firstMovable + 1) {
        const long tableCols = m_lMaxCol;
        const long tableRows = m_lMaxRow;
        try {
            vOrderUnits(firstMovable, endMovable, scratch);
            // A comparison callback that changed the table's shape leaves the rows where they are.
            if (m_lMaxCol != tableCols || m_lMaxRow != tableRows)
                return;
            const std::uint32_t base = scratch.units[firstMovable].first;
            scratch.source.clear();
            for (const SortItem& item : scratch.items) {
                const SortUnit& unit = scratch.units[firstMovable + item.unit];
                for (std::uint32_t k = 0; k < unit.length; ++k)
                    scratch.source.push_back(unit.first - base + k);
            }
            vPermuteRows(static_cast<long>(base), scratch.source);
        } catch (const std::bad_alloc&) {
            m_pSortScratch.reset();
            return;
        }
    }

    // 6.
    vRedrawZebra(1, 0);
    vInvalidateCell(-1, -1);
    if (GetSafeHwnd() != nullptr)
        UpdateWindow();
}

void CVelSheet::vBuildSortUnits(long firstRow, SortScratch& scratch) const
{
    scratch.units.clear();
    long row = firstRow;
    while (row <= m_lMaxRow) {
        long end = row + 1;
        while (end <= m_lMaxRow && m_rowData[static_cast<std::size_t>(end)].nGroup == 2)
            ++end;
        scratch.units.push_back({static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(end - row)});
        row = end;
    }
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

void CVelSheet::vReadSortKeys(SortScratch& scratch) const
{
    const std::size_t count = scratch.rows.size();
    const std::size_t columns = scratch.cols.size();
    const std::size_t stride = static_cast<std::size_t>(m_lMaxCol) + 1;
    scratch.keys.resize(columns);
    for (std::vector<SortKey>& keys : scratch.keys)
        keys.resize(count);
    scratch.kinds.assign(columns, 0);

    // Empty cells: all alike, first or last by the placement and the direction.
    const std::uint32_t emptyBand =
        VelSheetEmptyOrder(true, false, m_nEmptyPlacement, scratch.ascending) < 0 ? 0 : 2;
    for (std::size_t u = 0; u < count; ++u) {
        const VSS_CELLDATA* row = m_cellData.Data() + stride * scratch.rows[u];
        for (std::size_t k = 0; k < columns; ++k) {
            const VSS_CELLDATA& cell = row[scratch.cols[k]];
            SortKey& key = scratch.keys[k][u];
            if (bSortsAsEmpty(cell)) {
                key = {0, emptyBand, 0};
                continue;
            }
            key.band = 1;
            std::memcpy(&key.value, &cell.uValue, sizeof key.value);
            key.param = cell.nLen;
            unsigned short& kind = scratch.kinds[k];
            kind = kind == 0 || kind == cell.nType ? cell.nType : kMixedKinds;
        }
    }
}

BOOL CVelSheet::bEncodeSortKeys(std::size_t column, SortScratch& scratch)
{
    std::vector<SortKey>& keys = scratch.keys[column];
    const unsigned short kind = scratch.kinds[column];
    const VSS_COLDATA& record = GetColData(scratch.cols[column]);
    if (kind == kMixedKinds)
        return FALSE;  // cells of different kinds are equal to each other, which no key can say
    if (kind == VSS_TYPE_STRING && record.pfnSort != nullptr)
        return FALSE;  // the caller's comparison decides each pair

    if (kind == VSS_TYPE_STRING || kind == VSS_TYPE_LIST) {
        const std::size_t count = keys.size();
        std::vector<std::string> padded(kind == VSS_TYPE_STRING && record.bRightJustifySort ? count : 0);
        std::vector<std::string_view> texts(count);
        for (std::size_t u = 0; u < count; ++u) {
            const SortKey& key = keys[u];
            if (key.band != 1)
                continue;
            if (kind == VSS_TYPE_LIST) {
                texts[u] = ListText(key.param, static_cast<std::int32_t>(key.value)).View();
                continue;
            }
            const char* text = m_stringPool.Data() + static_cast<std::uint32_t>(key.value);
            texts[u] = std::string_view(text, strnlen(text, key.param));
            if (!padded.empty()) {
                const std::size_t width = std::max<std::size_t>(key.param, texts[u].size());
                padded[u].assign(width - texts[u].size(), ' ');
                padded[u].append(texts[u]);
                texts[u] = padded[u];
            }
        }
        // Texts collate in German order; list items compare byte by byte.
        const std::vector<std::uint64_t> ranks =
            kind == VSS_TYPE_STRING
                ? RankTexts(texts, [](std::string_view text) { return CString::CollationKey(text); })
                : RankTexts(texts, [](std::string_view text) { return std::string(text); });
        for (std::size_t u = 0; u < count; ++u)
            keys[u].value = ranks[u];
    } else if (IsWholeKind(kind)) {
        for (SortKey& key : keys)
            key.value = EncodeWhole(WholeValue(kind, key.value));
    } else if (kind == VSS_TYPE_DOUBLE) {
        for (SortKey& key : keys)
            key.value = EncodeReal(std::bit_cast<double>(key.value));
    } else {
        for (SortKey& key : keys)
            key.value = 0;  // values of any other kind are all equal
    }

    for (SortKey& key : keys) {
        if (key.band != 1)
            key.value = 0;
        else if (!scratch.ascending)
            key.value = ~key.value;
    }
    return TRUE;
}

void CVelSheet::vOrderUnits(std::size_t firstMovable, std::size_t endMovable, SortScratch& scratch)
{
    const std::size_t count = endMovable - firstMovable;
    scratch.rows.resize(count);
    for (std::size_t u = 0; u < count; ++u)
        scratch.rows[u] = scratch.units[firstMovable + u].first;

    // The keys, column by column; a column whose cells need the full
    // comparison keeps none and is compared through iCellCompare.
    vReadSortKeys(scratch);
    scratch.encoded.assign(scratch.cols.size(), false);
    for (std::size_t k = 0; k < scratch.cols.size(); ++k)
        scratch.encoded[k] = bEncodeSortKeys(k, scratch) != FALSE;

    // Sorted by the first column, then each run of equal units by the next,
    // and so on; a list of runs still to do instead of recursion, so that a
    // long list of columns cannot exhaust the stack.
    scratch.items.resize(count);
    for (std::size_t u = 0; u < count; ++u)
        scratch.items[u] = {0, 1, static_cast<std::uint32_t>(u)};
    scratch.merge.resize(count);
    scratch.runs.assign(1, SortRun{0, count, 0});
    while (!scratch.runs.empty()) {
        const SortRun run = scratch.runs.back();
        scratch.runs.pop_back();
        vOrderRun(run.begin, run.end, run.column, scratch);
    }
}

// Orders items [begin, end) by sort column k with its key at hand in each
// item, and adds every stretch of items equal there to the runs for the next
// column.
void CVelSheet::vOrderRun(std::size_t begin, std::size_t end, std::size_t k, SortScratch& scratch)
{
    SortItem* items = scratch.items.data() + begin;
    const std::size_t count = end - begin;
    const long col = scratch.cols[k];
    const bool encoded = scratch.encoded[k];
    const std::size_t stride = static_cast<std::size_t>(m_lMaxCol) + 1;
    const auto cellOf = [&](const SortItem& item) {
        return pGetCellData(static_cast<long>(stride * scratch.rows[item.unit] + static_cast<std::size_t>(col)));
    };
    const auto compare = [&](const SortItem& a, const SortItem& b) {
        if (!encoded)
            return iCellCompare(col, cellOf(a), cellOf(b), scratch.ascending);
        if (a.band != b.band)
            return a.band < b.band ? -1 : 1;
        return a.value < b.value ? -1 : b.value < a.value ? 1 : 0;
    };

    if (encoded) {
        for (std::size_t i = 0; i < count; ++i) {
            const SortKey& key = scratch.keys[k][items[i].unit];
            items[i].value = key.value;
            items[i].band = key.band;
        }
    }
    if (encoded && count >= kRadixFrom)
        RadixSortItems(items, count, scratch.merge.data() + begin);
    else
        velsheet::StableSort(items, count, scratch.merge.data() + begin,
                             [&](const SortItem& a, const SortItem& b) { return compare(a, b) < 0; });

    if (k + 1 == scratch.cols.size())
        return;
    std::size_t first = 0;
    for (std::size_t i = 1; i <= count; ++i) {
        if (i < count && compare(items[first], items[i]) == 0)
            continue;
        if (i - first > 1)
            scratch.runs.push_back({begin + first, begin + i, k + 1});
        first = i;
    }
}

CVelSheet::SortScratch& CVelSheet::Scratch()
{
    if (!m_pSortScratch)
        m_pSortScratch.reset(new SortScratch);
    return *m_pSortScratch;
}

void CVelSheet::SortScratchDeleter::operator()(SortScratch* scratch) const noexcept
{
    delete scratch;
}

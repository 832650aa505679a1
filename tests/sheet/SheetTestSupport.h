#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "sheet/Sheet.h"

namespace sheettest
{
// The grid with the protected parts the tests look at.
class TestSheet : public CVelSheet
{
public:
    using CVelSheet::bStringToData;
    using CVelSheet::iCellCompare;
    using CVelSheet::GetRowData;
    using CVelSheet::lCalcIndex;
    using CVelSheet::lCalcOldIndex;
    using CVelSheet::lGetStringArrayFill;
    using CVelSheet::lGetStringArraySize;
    using CVelSheet::m_lCursorRow;
    using CVelSheet::m_lCursorCol;
    using CVelSheet::m_lAnchorRow;
    using CVelSheet::m_lFrozenRows;
    using CVelSheet::GetColData;
    using CVelSheet::vCopyRowData;
    using CVelSheet::vCopyColData;
    using CVelSheet::pGetCellData;
    using CVelSheet::vDataToString;
    using CVelSheet::vSetNewStringArraySize;
    using CVelSheet::lGetNewStringIndex;
};

// True when `action` raises the framework exception TException (thrown as a
// pointer, as the framework does); the exception object is released.
template <class TException, class TAction>
bool Raises(TAction&& action)
{
    try {
        std::forward<TAction>(action)();
    } catch (TException* e) {
        e->Delete();
        return true;
    }
    return false;
}

// Makes single blocks above `bytes` fail while in scope.
class MemoryCeiling
{
public:
    explicit MemoryCeiling(std::size_t bytes) { CVelSheetMemory::SetCeilingForTests(bytes); }
    ~MemoryCeiling() { CVelSheetMemory::SetCeilingForTests(0); }
    MemoryCeiling(const MemoryCeiling&) = delete;
    MemoryCeiling& operator=(const MemoryCeiling&) = delete;
};

inline CString Text(CVelSheet& sheet, long col, long row)
{
    CString text;
    sheet.bGetCellText(col, row, text);
    return text;
}
}

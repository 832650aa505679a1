#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/core/CString.h"

class CVelSheet;

// Compares two texts of a string column in place of the built-in comparison
// (result < 0, 0, > 0).
typedef int (*VELSHEET_SORTFUNC)(CVelSheet* sheet, long col, CString a, CString b);

// The record of one column (index 0 = header column). The records behind the
// last column hold the end positions the layout writes.
struct VSS_COLDATA
{
    short nWidthTenths = 0;       // width in tenths of the average character width; -1 when set in pixels
    short nWidthPixels = 0;       // width in pixels; -1 when set in tenths
    short bSelected = 0;
    short bHidden = 0;            // 0 shown, 1 hidden
    short bRightJustifySort = 0;  // strings compare right-aligned
    std::int32_t lBegin = 0;      // pixel position in the whole table (layout)
    std::int32_t lScreenBegin = 0;
    std::int32_t lUserData = 0;
    VELSHEET_SORTFUNC pfnSort = nullptr;
    // Settings of the row this column was before vTranspose, kept so that
    // transposing again gives them back; a column itself does not use them.
    short bDeactivated = 0;
    short nGroup = 0;
    std::int32_t lAutoHeight = 0;
};

// The record of one row (index 0 = header row), likewise followed by end records.
struct VSS_ROWDATA
{
    short nHeightTenths = 0;      // height in tenths of a line; -1 when set in pixels
    short nHeightPixels = 0;      // height in pixels; -1 when set in tenths
    short bSelected = 0;          // selected as a whole row (row selection and list-box mode)
    short bHidden = 0;
    short bDeactivated = 0;       // shown in the deactivated colours
    short nGroup = 0;             // 0 none, 1 group head, 2 grouped row (moves and stripes with the head above)
    std::int32_t lBegin = 0;
    std::int32_t lScreenBegin = 0;
    std::int32_t lUserData = 0;
    std::int32_t lAutoHeight = 0;
    // Sort settings of the column this row was before vTranspose, kept so that
    // transposing again gives them back; a row itself does not use them.
    short bRightJustifySort = 0;
    VELSHEET_SORTFUNC pfnSort = nullptr;
};

static_assert(std::is_trivially_copyable_v<VSS_COLDATA> && std::is_trivially_copyable_v<VSS_ROWDATA>,
              "column and row records are moved as raw memory");

#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/core/WinTypes.h"
#include "sheet/VssHandle.h"

// Cell kinds (`nType`). The filter, sums and export code use these numbers.
enum : unsigned short
{
    VSS_TYPE_STRING = 1,
    VSS_TYPE_LONG = 2,
    VSS_TYPE_DOUBLE = 3,  // amount
    VSS_TYPE_DATETIME = 4,
    VSS_TYPE_DATE = 5,
    VSS_TYPE_KTONR = 6,   // account number
    VSS_TYPE_LIST = 7,
    VSS_TYPE_CHECK = 8,
    VSS_TYPE_TIME = 9,
};

// "Leave as it is" in a VSS_CELLFORMAT: -1 for the font and the colours,
// 0xFFFF for alignment, kind and kind parameter.
#define VSS_UNCHANGED_COLOR ((COLORREF)-1)
#define VSS_UNCHANGED_FONT ((HFONT)(INT_PTR)-1)
#define VSS_UNCHANGED_WORD ((unsigned short)0xFFFF)

// The format of a cell as callers pass it to vSetFormat and read it with
// vGetFormat: the leading fields of the cell record.
struct VSS_CELLFORMAT
{
    HFONT hFont = nullptr;
    COLORREF crText = 0;
    COLORREF crBack = 0;
    unsigned short nAlign = 0;  // low 4 bits: 1 left, 2 centred, 3 right; the rest drawing flags
    unsigned short nType = 0;   // cell kind
    unsigned short nLen = 0;    // kind parameter: capacity, decimals, date format, list, ...
    std::int32_t lMerge = 0;    // 0; n > 0 first of n merged columns; -k k columns right of it
};

// The value of a cell; which member is meaningful follows from the kind.
union VSS_CELLVALUE
{
    std::uint32_t ulStringIndex;  // string: pool offset of the cell's slot
    std::int32_t lValue;          // long, account number, list item value
    double dValue;                // amount
    std::int64_t llTime;          // date-time: seconds of a CTime
    std::uint32_t ulDate;         // date: packed CDate, 0 = no date
    std::uint32_t ulTime;         // time: packed VX_TIME
    std::int16_t nCheck;          // check: 0 no, 1 yes, other undefined
};

// The full record of one cell. Records live side by side in one block and are
// copied and swapped as raw memory, so the record must stay trivially copyable
// and small: font and bitmap handles are kept as 32-bit numbers.
struct VSS_CELLDATA
{
    VssHandle<HFONT> hFont;
    COLORREF crText = 0;
    COLORREF crBack = 0;
    unsigned short nAlign = 0;
    unsigned short nType = 0;
    unsigned short nLen = 0;
    std::int32_t lMerge = 0;
    short bEdit = 0;              // may be edited; also picks the editable or read-only look
    short bMissing = 0;           // the cell has no value
    short nCycleList = 0;         // label list the cell cycles through; 0 = no cycle cell
    VssHandle<HFONT> hCycleFont;
    short nCycleWidth = 0;        // indent of the cycle text in tenths of the average character width
    std::int32_t lCycleData = 0;  // current cycle value (an item value of the list)
    short nButtonId = 0;          // push button; 0 none, negative = disabled
    VssHandle<HBITMAP> hBitmap;   // push-button bitmap or the current cycle item's bitmap
    short nBmpAlign = 0;          // 1 left, 2 centred, 3 right (bitmap and cycle text)
    short nBmpVAlign = 0;
    short bBmpHideIfMissing = 0;
    short bButtonFrame = 0;       // with a non-zero nButtonId: drawn as a raised button
    short bOwnerDraw = 0;
    short nBoxInX = 0;            // insets of the inner box round the text; both 0 = no box
    short nBoxInY = 0;
    short bAllowNegative = 0;     // the in-cell editor accepts negative numbers
    VSS_CELLVALUE uValue{};
};

static_assert(std::is_trivially_copyable_v<VSS_CELLDATA>, "cell records are moved as raw memory");
static_assert(sizeof(VSS_CELLDATA) <= 80, "a cell record must stay compact");

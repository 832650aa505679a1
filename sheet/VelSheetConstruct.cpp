// Construction, the construction defaults, resetting and releasing the grid.
#include "sheet/CVelSheet.h"

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/gfx/SysColors.h"
#include "platform/sys/PrivateProfile.h"
#include "sheet/VelSheetInternal.h"

namespace
{
// Texts of check cells in the library's string table.
constexpr UINT IDS_SHEET_NEIN = 16300;
constexpr UINT IDS_SHEET_JA = 16301;
constexpr UINT IDS_SHEET_UNDEF = 16302;

// Blocks of a new grid: one data column and one data row plus the headers.
constexpr std::size_t kInitialRecords = 4;

char ReadSeparator(const char* key, char fallback)
{
    char buffer[2] = {fallback, 0};
    const char defaultValue[2] = {fallback, 0};
    GetProfileStringA("intl", key, defaultValue, buffer, sizeof(buffer));
    // An empty setting would make the separator a terminator.
    return buffer[0] != 0 ? buffer[0] : fallback;
}

CString LoadText(UINT id, const char* fallback)
{
    CString text;
    if (!text.LoadString(id) || text.IsEmpty())
        text = fallback;
    return text;
}
}

CVelSheet::CVelSheet()
{
    vReadSeparators();
    vLoadTexts();

    LOGFONTA font{};
    font.lfHeight = -12;
    font.lfWeight = 200;
    font.lfCharSet = 0;
    font.lfPitchAndFamily = 0x22;
    m_hDefaultFont = CreateFontIndirectA(&font);

    try {
        vAllocateInitialBlocks();
        vApplyConstructionDefaults();
    } catch (CMemoryException*) {
        vReleaseAllMemory();
        if (m_hDefaultFont != nullptr)
            DeleteObject(m_hDefaultFont);
        m_hDefaultFont = nullptr;
        throw;
    }
}

CVelSheet::~CVelSheet()
{
    vReleaseAllMemory();
    if (m_hDefaultFont != nullptr)
        DeleteObject(m_hDefaultFont);
}

void CVelSheet::vReadSeparators()
{
    m_cDecimalSep = ReadSeparator("sDecimal", ',');
    m_cDateSep = ReadSeparator("sDate", '.');
    m_cTimeSep = ReadSeparator("sTime", ':');
    m_cThousandSep = ReadSeparator("sThousand", '.');
}

void CVelSheet::vLoadTexts()
{
    m_strNein = LoadText(IDS_SHEET_NEIN, "nein");
    m_strJa = LoadText(IDS_SHEET_JA, "ja");
    m_strUndef = LoadText(IDS_SHEET_UNDEF, "undef.");
}

void CVelSheet::vAllocateInitialBlocks()
{
    // Everything is made before anything is given up, so that a grid whose
    // reset runs out of memory keeps its old blocks.
    CVelSheetBlock<VSS_COLDATA> cols;
    CVelSheetBlock<VSS_ROWDATA> rows;
    CVelSheetBlock<VSS_CELLDATA> cells;
    CVelSheetBlock<char> pool;
    cols.Allocate(kInitialRecords);
    rows.Allocate(kInitialRecords);
    cells.Allocate(kInitialRecords);
    pool.Allocate(static_cast<std::size_t>(kVelSheetPoolStep));

    // The footer lets go of every value of the table that goes (a reset;
    // a new grid has none).
    if (m_pSumTable != nullptr && m_cellData.Data() != nullptr) {
        for (long r = 0; r <= m_lMaxRow; ++r)
            for (long c = 0; c <= m_lMaxCol; ++c)
                vAdjustSumForMissing(c, lLoadedToTableRow(r));
    }
    vReleaseAllMemory();
    m_colData.Swap(cols);
    m_rowData.Swap(rows);
    m_cellData.Swap(cells);
    m_stringPool.Swap(pool);
    m_lStringFill = 0;
    m_lMaxCol = m_lOldMaxCol = 1;
    m_lMaxRow = 1;
    m_lLastSetRows = 1;
    m_labelLists.emplace_back();
    m_labelListAttributes.push_back(0);
}

void CVelSheet::vApplyConstructionDefaults()
{
    vSetColWidthInTenthChars(-1, 100);
    vSetRowHeightInTenthLines(-1, 20);

    VSS_CELLFORMAT cells;
    cells.hFont = m_hDefaultFont;
    cells.crText = 0;
    cells.crBack = GetSysColor(COLOR_WINDOW);
    cells.nAlign = 3;
    cells.nType = VSS_TYPE_LONG;
    cells.nLen = 0;
    vSetFormat(-1, -1, &cells);
    vSetCycle(-1, -1, 0, 2, nullptr, 0, 0);
    vSetPushButton(-1, -1, 0, 0, nullptr, 2, 2, 0);
    vSetOwnerDraw(-1, -1, 0);

    VSS_CELLFORMAT headers;
    headers.hFont = VSS_UNCHANGED_FONT;
    headers.crText = VSS_UNCHANGED_COLOR;
    headers.crBack = GetSysColor(COLOR_BTNFACE);
    headers.nAlign = 2;
    headers.nType = VSS_TYPE_STRING;
    headers.nLen = 40;
    vSetFormat(0, -1, &headers);
    vSetFormat(-1, 0, &headers);

    vAllowEdit(-1, -1, 0);
    vAllowNegative(-1, -1, 1);
    vSetMissing(-1, -1);
}

void CVelSheet::vResetAll()
{
    const BOOL redraw = bRedrawOff();
    try {
        vCloseEdit();
        // The fresh blocks are made before anything changes, so a reset that
        // runs out of memory leaves the grid as it was, callback mode and all;
        // they replace the table whole, which empties every cell and lets the
        // footer forget every value. The defaults that follow fit into them.
        vAllocateInitialBlocks();
        m_bCallbackMode = FALSE;
        m_bTotalKnown = FALSE;
        m_pfnCallback = nullptr;
        m_lTotalRows = 0;
        m_lWindowOffset = 0;
        m_lCursorCol = m_lCursorRow = 1;
        m_lBaseCol = m_lBaseRow = 1;
        m_bLayoutValid = FALSE;
        vApplyConstructionDefaults();
    } catch (CException*) {
        vRedrawOn(redraw);
        throw;
    }
    vRedrawOn(redraw);
}

int CVelSheet::IsModified()
{
    return m_bModified;
}

void CVelSheet::SetModified(int modified)
{
    m_bModified = modified;
}

void CVelSheet::vSetKtoText(CString text)
{
    m_strKtoText = text;
}

void CVelSheet::vSetColIndex(CWordArray* index)
{
    if (index == nullptr)
        return;
    m_colIndex.assign(index->GetData(), index->GetData() + index->GetSize());
}

void CVelSheet::vSetColMap(VELSHEET_COLMAP* map)
{
    m_pColMap = map;
}

#pragma once

// CVelSheet: the data grid. One class, spread over the files of this folder by
// concern. Files and what they hold:
//
//   VelSheetConstruct.cpp    construction, construction defaults, vResetAll,
//                            releasing memory, separators from WIN.INI
//   VelSheetStorage.cpp      the record blocks, vResize, range codes, cell index
//                            arithmetic (lCalcIndex), column and row user data
//   VelSheetStringPool.cpp   the string pool: slots, growth in 8092-byte steps
//   VelSheetCallback.cpp     callback mode: the loaded row window and its moves
//   VelSheetFormat.cpp       cell formats and flags, cycle cells, push buttons,
//                            merged cells
//   VelSheetValues.cpp       typed setters and getters, vSetMissing
//   VelSheetText.cpp         vDataToString, bStringToData, vClipIn
//   VelSheetCompare.cpp      iCellCompare and the per-column sort settings
//   VelSheetLabelLists.cpp   the numbered label lists of list and cycle cells
//   VelSheetRowOps.cpp       sizes: vSetMaxColRow, inserting, deleting,
//                            swapping and copying rows and columns, vClear
//   VelSheetReorder.cpp      vTranspose, rows and columns ordered and hidden by
//                            a configuration string, copying rows to another grid
//   VelSheetSort.cpp         sorting rows by columns, groups moving as one
//   VelSheetGroup.cpp        grouping and deactivating rows
//   VelSheetGeometry.cpp     column widths, row heights, auto heights
//   VelSheetSums.cpp         the sums footer's bookkeeping
//   VelSheetWindow.cpp       the steps that need a window: invalidation,
//                            switching redrawing off and on
//   VelSheetEdit.cpp         in-cell editing (so far only closing an editor
//                            before the table changes shape)
//   VelSheetXml.cpp          the export document (ExportToXML, InitXML, ...)
//   VelSheetFilterXml.cpp    the filter document and reading its fields back
//   VelSheetHistory.cpp      the search history file and its list
//   VelSheetFilterSearch.cpp the filter language at work: the condition list,
//                            the in-memory search and loading its result
//   CVelSheetFilterLanguage  (own class) what the filter language recognises
//                            and the condition and query texts it builds
//   CVelSheetFilterState     (own class) the filter bar's texts and operators
//   CVelSheetXmlWriter       (own class) the schema both documents share
//   VelSheetExcel.cpp        workbook export through the spreadsheet server
//
// Still to come, each in a file of its own: layout and scrolling
// (VelSheetLayout.cpp, VelSheetScroll.cpp), painting (VelSheetPaint.cpp),
// cursor, selection, keys and mouse (VelSheetInput.cpp) and the filter bar
// (VelSheetFilterBar.cpp).
//
// How things flow through them:
//
//   paint:  OnPaint -> bCalcColRowPixels (layout) -> OnDraw (paint)
//             -> lCalcIndex (storage; in callback mode may call the owner's
//                callback to load rows) -> vDataToString (text)
//   key:    OnKeyDown (input) -> WM_USER + 0x234 to the parent -> vMoveCursor
//             (input) -> vScrollToRow / vScrollToCol (scroll) -> vInvalidateCell
//             (window)
//   edit:   F2 or a character (input) -> vOpenEdit (edit) -> the editor closes
//             -> vCloseEdit (edit) -> bStringToData (text) or a typed setter
//             (values) -> vAdjustSumForValue (sums) -> WM_USER + 0x22A to the
//             parent
//   search: OnSearchBttnClk (filter search) -> CVelSheetFilterLanguage::
//             Recognise -> StandardQuery / ExtendedQuery or the text search
//             over the filter document (filter xml) -> ShowFilterResult ->
//             typed setters (values) -> 1599 to the notify window
//
// Coordinates: columns 0..maxCol, rows 0..maxRow; row 0 holds the column
// headers and column 0 the row headers. Wherever a column or row argument
// takes a range, -1 means all including the header and -2 all data columns or
// rows. Cell records are stored row after row; in callback mode only a window
// of rows is held and table rows are mapped into it.

#include <cstdint>
#include <memory>
#include <vector>

#include "date/CDate.h"
#include "date/VxDate.h"
#include "date/VxTime.h"
#include "frame/VxToolExport.h"
#include "platform/core/Core.h"
#include "platform/ui/CWnd.h"
#include "platform/xml/Xml.h"
#include "sheet/CVelSheetBlock.h"
#include "sheet/CVelSheetFilterLanguage.h"
#include "sheet/CVelSheetFilterState.h"
#include "sheet/VelSheetColMap.h"
#include "sheet/VelSheetExcelState.h"
#include "sheet/VssCellData.h"
#include "sheet/VssColRowData.h"
#include "sheet/VssLabelItem.h"

class CVelSheet;

// Fills table rows first..last in callback mode through the ordinary setters;
// returns the highest table row it filled, 0 or less when there were none.
typedef long (*VELSHEET_CALLBACK)(CVelSheet* sheet, long first, long last);

class VXTOOL_API CVelSheet : public CWnd
{
public:
    CVelSheet();
    ~CVelSheet() override;

    CVelSheet(const CVelSheet&) = delete;
    CVelSheet& operator=(const CVelSheet&) = delete;

    // ---- Formats and flags (VelSheetFormat.cpp) -------------------------------
    void vSetFormat(long col, long row, VSS_CELLFORMAT* format);
    void vSetLongFormat(long col, long row, short align);
    void vSetDoubleFormat(long col, long row, short decimals, short align);
    void vSetStringFormat(long col, long row, short maxLen, short align);
    void vSetCDateFormat(long col, long row, short dateFormat, short align);
    void vSetTimeFormat(long col, long row, short timeFormat, short align);
    void vSetCheckFormat(long col, long row, short align);
    void vSetListFormat(long col, long row, short listNo, short align);
    void vSetColor(long col, long row, COLORREF back, COLORREF text);
    void vSetFont(long col, long row, HFONT font);
    void vGetFormat(long col, long row, VSS_CELLFORMAT* format);
    void vGetColor(long col, long row, COLORREF* back, COLORREF* text);
    void vAllowEdit(long col, long row, short allow);
    void vAllowNegative(long col, long row, short allow);
    short bGetAllowEdit(long col, long row);
    void vSetOwnerDraw(long col, long row, short ownerDraw);
    void vBoxIn(long col, long row, short dx, short dy);
    void vMergeCells(long row, long firstCol, long count, int on);
    void vSetCycle(long col, long row, short listNo, short align, HFONT font, short width,
                   short hideIfMissing);
    void vSetCycleData(long col, long row, long value);
    long lGetCycleData(long col, long row);
    void vSetPushButton(long col, long row, unsigned short id, short frame, HBITMAP bitmap,
                        short align, short valign, short hideIfMissing);
    void vEnablePushButton(long col, long row, short enable);
    short bGetCellBitmap(long col, long row, HBITMAP& bitmap);

    // ---- Values (VelSheetValues.cpp) ------------------------------------------
    // Setters store the value and clear the missing flag. The value field of a
    // string cell holds its pool slot, so the non-string setters leave string
    // cells alone, and vSetStringData leaves cells of other kinds alone.
    void vSetStringData(long col, long row, CString text);
    void vSetResStringData(long col, long row, unsigned short id);
    void vSetLongData(long col, long row, long value);
    void vSetDoubleData(long col, long row, double value);
    void vSetKtoNrData(long col, long row, long value);
    void vSetCDateData(long col, long row, CDate date);
    void vSetDateTimeData(long col, long row, CTime time);
    void vSetTimeData(long col, long row, VX_TIME time);
    void vSetCheckData(long col, long row, short value);
    void vSetListData(long col, long row, long value);
    void vSetListDataIndex(long col, long row, int index);
    void vSetListDataString(long col, long row, CString text);
    void vSetMissing(long col, long row);

    // Getters take one cell and return 1 when it has a value, else 0 with the
    // output cleared. A cell outside the table counts as one without a value.
    short bGetStringData(long col, long row, CString& text);
    short bGetStringData(long col, long row, char* buffer);
    short bGetLongData(long col, long row, long& value);
    short bGetLongData(long col, long row, short& value);
    short bGetLongData(long col, long row, unsigned short& value);
    short bGetKtoNrData(long col, long row, long& value);
    short bGetListData(long col, long row, long& value);
    short bGetDoubleData(long col, long row, double& value);
    short bGetCDateData(long col, long row, CDate& date);
    short bGetCDateData(long col, long row, VX_DATE* date);
    short bGetDateTimeData(long col, long row, CTime& time);
    short bGetTimeData(long col, long row, VX_TIME* time);
    short bGetCheckData(long col, long row, short& value);
    short bGetListDataIndex(long col, long row, int& index);
    short bGetCellText(long col, long row, CString& text);
    short bGetListDataString(long col, long row, CString& text);

    // ---- Column and row user data (VelSheetStorage.cpp) -----------------------
    void vSetColUserData(long col, long data);
    long lGetColUserData(long col);
    void vSetRowUserData(long row, long data);
    long lGetRowUserData(long row);

    // ---- Label lists (VelSheetLabelLists.cpp) ---------------------------------
    int iNewLabelList(short attribute);
    void vAddCycleItemToList(short list, CString text, long value, HBITMAP bmpEdit,
                             HBITMAP bmpReadOnly);
    void vAddLabelToList(short list, CString text, long value);
    void vResetLabelList(short list);
    void vActivateLabel(short list, long value, short active);
    int iGetLabelListCount() const;
    int iGetLabelCount(short list) const;
    short nGetLabelListAttribute(short list) const;
    // The item `index` of a list; the invalid-argument exception for a bad number.
    const VSS_LABELITEM& GetLabel(short list, int index) const;

    // ---- Size, reset and state (VelSheetRowOps.cpp, VelSheetConstruct.cpp) -----
    void vSetMaxColRow(long cols, long rows);
    void vSetMaxCol(long cols);
    void vSetMaxRow(long rows);
    long lGetMaxCol() const { return m_lMaxCol; }
    long lGetMaxRow() const { return m_lMaxRow; }
    void vClear();
    void vResetAll();
    virtual int IsModified();
    virtual void SetModified(int modified);
    void vSetKtoText(CString text);
    void vSetColIndex(CWordArray* index);
    void vSetColMap(VELSHEET_COLMAP* map);
    void vClipIn(long col1, long row1, long col2, long row2, CString text);

    // ---- Rows and columns (VelSheetRowOps.cpp, VelSheetReorder.cpp) -----------
    // Row and column arguments are table coordinates; one outside the table
    // raises the invalid-argument exception and changes nothing.
    void vInsertRows(long before, long count);
    void vInsertCols(long before, long count);
    void vDeleteRows(long first, long count);
    void vDeleteCols(long first, long count);
    void vSwapRows(long a, long b);
    void vSwapCols(long a, long b);
    void vCopyRowsTo(CVelSheet* dest, long row, long lastRow);
    void vTranspose();
    void vAutoLineNumbers(short on);
    short bGetAutoLineNumbers() const { return m_bAutoLineNumbers; }
    void vConfigureRowsPerString(CString ids);
    void vConfigureColsPerString(CString ids);

    // ---- Sorting and grouping (VelSheetSort.cpp, VelSheetGroup.cpp) ----------
    void vSortRows(long col, short ascending);
    void vSortRowsN(long col1, long col2, long col3, short ascending);
    void vSortRowsX(CDWordArray& cols, short ascending);
    short bGetLastSortAscending() const { return m_bLastSortAscending; }
    void vGroupRows(long first, long count);
    void vDeactivateRow(long row, int on);

    // ---- Sort settings read by iCellCompare (VelSheetCompare.cpp) -------------
    void vAllowAutoSort(short autoSort, short sortLastRow, short emptyPlacement);
    void vSetCallbackSort(long col, VELSHEET_SORTFUNC compare);
    void vSetRightJustifySort(long col, short on);

    // ---- Callback mode (VelSheetCallback.cpp) ----------------------------------
    void vSetCallbackMode(VELSHEET_CALLBACK callback, long totalRows, long windowRows);
    BOOL bIsCallbackMode() const { return m_bCallbackMode; }
    // The number of table rows: the total in callback mode, else maxRow.
    long lGetTotalRows() const;

    // ---- Sizes (VelSheetGeometry.cpp) ------------------------------------------
    void vSetColWidthInPixels(long col, short pixels);
    void vSetColWidthInTenthChars(long col, short tenths);
    void vSetRowHeightInPixels(long row, short pixels);
    void vSetRowHeightInTenthLines(long row, short tenths);
    void vRecalcAutoHeight(long row);

    // ---- Sums footer (VelSheetSums.cpp) -----------------------------------------
    void vAdjustSumForValue(long col, long row, double newValue);
    void vAdjustSumForMissing(long col, long row);
    void vAdjustSumForEndedChildRelation(long col, long row);

    // ---- XML export (VelSheetXml.cpp) -------------------------------------------
    // Results 0 for success. Writing without a document raises the COM error
    // E_POINTER (COleException).
    // The dt:dt type of a cell kind: "i4", "r8", "datetime" or "string".
    static void VelSheetToXMLType(int kind, CString& type);
    // 1 in callback mode (the rows are the owner's); else InitXML, SetXMLRows.
    short ExportToXML(const char* title);
    short InitXML(const char* title);
    short SetXMLCols();
    short SetXMLRows();
    void SetXMLFont(const char* name, long size);
    void SetXMLStyleSheet(CString href);
    // The export document for the caller to save or select from; null before
    // InitXML and after ExitXML.
    IXMLDOMDocument* GetXMLDoc();
    short ExitXML();

    // ---- Filter document (VelSheetFilterXml.cpp) ----------------------------------
    // Builds the filter document (rows only outside callback mode) and reads
    // its fields back into the filter state, one empty cell per field title.
    void CreateFilterXml(const char* title);
    short InitFilterXML(const char* title);
    short SetFilterXMLCols();
    short SetFilterXMLRows();
    // The full copy of the grid the in-memory search selects from; null
    // before CreateFilterXml.
    IXMLDOMDocument* GetFilterXMLDoc();

    // ---- Search history (VelSheetHistory.cpp) --------------------------------------
    void SaveStdSearch(CString text);
    void PopulateListBox();
    void ClearHistory();
    void ShowStdHistory(int on);
    int IsStdHistory();
    void ShowListBox(int show);
    void SetListBoxCurSel(int next);
    void SetStdSearchText();
    void SetStdBoxFocus();
    CListBox* GetListBox();
    // "<application data>\Velmora\FilterHistory\FilterHistory.xml"; empty
    // when the application-data folder cannot be found.
    static CString GetHistoryFilePath();

    // ---- Filter language and search (VelSheetFilterSearch.cpp) -----------------------
    int ReadOperator(CString text, CString& op);
    int IsNumeric(CString text);
    int IsDate(CString text);
    int IsRange(CString text, CString& low, CString& high);
    void GetValidDate(CString& text);
    // Appends the condition texts for what the bar holds; on invalid input
    // the list is emptied.
    void GetFilterConditions(CStringArray& out);
    void OnSearchBttnClk();
    FilterMode GetFilterMode() const { return m_filter.mode; }
    // The bar's texts, operators and controls; the filter bar fills it.
    CVelSheetFilterState& GetFilterState() { return m_filter; }
    // ---- Workbook export (VelSheetExcel.cpp) -------------------------------------
    // Results: 0 success, 1 failure.
    short ExportToExcel(const char* title);
    short InitExcel(const char* title);
    void SetExcelTitle(const char* title);
    short SetExcelCols();
    short SetExcelRows();
    short SortExcelRows(long column);
    short ExitExcel();
    // Column letters of a 0-based column: "A".."Z", "AA".."ZZ", "AAA"...
    static CString ExcelCol(long index);
    void SetExcelAutoFit(int autoFit);
    void SetExcelHeader(const char* text);
    void SetExcelOptions(short options);
    void SetExcelOrientation(short orientation);
    void SetExcelSelectedOnly(int selectedOnly);

protected:
    // Runs a selection over the filter document ("=text": the text search)
    // and loads the rows it finds; `fieldNames` are the document's fields.
    void ShowFilterResult(CString query, CStringArray& fieldNames);

    // ---- Storage (VelSheetStorage.cpp) ------------------------------------------
    // Cell index of (col, row); a table row in callback mode, which may load rows.
    // -1 when the cell lies outside the table.
    long lCalcIndex(long col, long row);
    // The same with the column count in force before the last column resize.
    long lCalcOldIndex(long col, long row) const;
    void vCalcFirstLastCol(long col, long& first, long& last) const;
    void vCalcFirstLastRow(long row, long& first, long& last) const;
    // Reallocates the blocks for a new column and row count; restores the counts
    // and raises the memory exception when that fails.
    void vResize(long cols, long rows);
    void vReleaseAllMemory();
    VSS_CELLDATA* pGetCellData(long index);
    VSS_CELLDATA* pGetCellData(long col, long row);
    VSS_COLDATA& GetColData(long col) { return m_colData[static_cast<std::size_t>(col)]; }
    VSS_ROWDATA& GetRowData(long row) { return m_rowData[static_cast<std::size_t>(row)]; }

    // ---- String pool (VelSheetStringPool.cpp) -----------------------------------
    long lGetNewStringIndex(long bytes);
    // Grows the pool behind the last slot handed out; 1 when that failed.
    short vSetNewStringArraySize();
    long lGetStringArraySize() const { return static_cast<long>(m_stringPool.Count()); }
    long lGetStringArrayFill() const { return m_lStringFill; }

    // ---- Text and comparison (VelSheetText.cpp, VelSheetCompare.cpp) -----------
    void vDataToString(long index, CString& text);
    short bStringToData(CString text, long col, long row);
    int iCellCompare(long col, VSS_CELLDATA* a, VSS_CELLDATA* b, int ascending);

    void vReleaseLabelLists();

    // ---- Window steps (VelSheetWindow.cpp) --------------------------------------
    void vInvalidateCell(long col, long row);
    // Switches redrawing off; returns whether it was on.
    BOOL bRedrawOff();
    // Switches redrawing on again when it was on, with a full repaint.
    void vRedrawOn(BOOL wasOn);
    void vCloseEdit();

    // ---- Rows and columns (VelSheetRowOps.cpp) ----------------------------------
    // Copy one row (column) record over another; the cells stay.
    void vCopyRowData(long src, long dst);
    void vCopyColData(long src, long dst);
    // Recolours the zebra stripes of rows first.. (count 0: to the last row).
    void vRedrawZebra(long first, long count);

    // ---- Grid-wide settings --------------------------------------------------
    char m_cDecimalSep = ',';   // separators from the [intl] section of WIN.INI
    char m_cDateSep = '.';
    char m_cTimeSep = ':';
    char m_cThousandSep = '.';
    CString m_strKtoText;       // shown for negative account numbers
    int m_bModified = 0;
    HFONT m_hDefaultFont = nullptr;
    std::vector<unsigned short> m_colIndex;  // vSetColIndex: map entry of each grid column
    VELSHEET_COLMAP* m_pColMap = nullptr;    // vSetColMap: the caller's, not owned

    // ---- View state the data model keeps in step ------------------------------
    BOOL m_bLayoutValid = FALSE;  // cleared by every change of sizes, formats or counts
    BOOL m_bRedrawOn = TRUE;      // as last switched with WM_SETREDRAW
    long m_lCursorCol = 1;
    long m_lCursorRow = 1;        // a loaded row in callback mode
    long m_lBaseCol = 1;          // first scrolled column shown
    long m_lBaseRow = 1;
    long m_lFrozenRows = 0;       // rows 1..n stay on screen and are never paged

    // ---- Sorting -----------------------------------------------------------------
    short m_bAutoSort = 0;
    short m_bSortLastRow = 1;
    short m_nEmptyPlacement = 0;  // where cells without value go: 0 last, 1, 2 first, 3
    short m_bLastSortAscending = 1;  // direction of the last vSortRowsX
    BOOL m_bSorting = FALSE;         // a sort is running: a comparison callback cannot start another
    // Row the selection of whole rows extends from; sorting, swapping and
    // deleting carry it along with its row. -1 when unset. Kept per grid so
    // that two grids never extend each other's selection.
    long m_lAnchorRow = -1;
    short m_bAutoLineNumbers = 0;    // the header column shows line numbers

private:
    struct Range
    {
        long firstCol = 0;
        long lastCol = -1;
        long firstRow = 0;  // loaded rows
        long lastRow = -1;
    };

    // Construction (VelSheetConstruct.cpp)
    void vAllocateInitialBlocks();
    void vApplyConstructionDefaults();
    void vReadSeparators();
    void vLoadTexts();

    // Storage (VelSheetStorage.cpp)
    // The cells an argument pair addresses; the invalid-argument exception for
    // an argument outside the table. A single table row in callback mode is
    // brought into the loaded window first.
    Range GetRange(long col, long row);
    // Table row of a loaded row (for the sums and other row-based callbacks).
    long lLoadedToTableRow(long loadedRow) const;
    // Loaded row of a table row without moving the window; -1 when not loaded.
    long lTableToLoadedRow(long row) const;
    // The row records a row argument addresses: range codes the loaded records
    // as they are, a table row its loaded record. FALSE for a table row outside
    // the loaded window (callback mode); the invalid-argument exception for a
    // row outside the table.
    BOOL bRowRecordRange(long row, long& first, long& last) const;
    std::size_t CellCount() const;

    template <class TVisit>
    void vForEachCell(const Range& range, TVisit&& visit);

    // String pool (VelSheetStringPool.cpp)
    // Makes room for `bytes` more before any slot is handed out, so that a slot
    // is never written before the pool holds it.
    void vReserveStringSpace(std::uint64_t bytes);
    void vStoreString(VSS_CELLDATA& cell, const char* text, std::size_t length);
    CString ReadString(const VSS_CELLDATA& cell) const;
    void vAssignFreshSlot(VSS_CELLDATA& cell, unsigned short capacity);

    // Callback mode (VelSheetCallback.cpp)
    long lMapCallbackRow(long row);
    void vMoveWindowBackward(long local);
    void vMoveWindowForward(long local);
    void vEmptyLoadedRows(long first, long last);

    // Formats (VelSheetFormat.cpp)
    static std::uint64_t SlotBytesForFormat(const VSS_CELLDATA& cell, const VSS_CELLFORMAT& format);
    void vApplyFormat(VSS_CELLDATA& cell, const VSS_CELLFORMAT& format, std::uint32_t fontId);

    // Label lists (VelSheetLabelLists.cpp)
    std::vector<VSS_LABELITEM>& List(short list);
    const std::vector<VSS_LABELITEM>& List(short list) const;
    // The item text a list cell shows: the last item with its value, else item 0.
    const CString& ListText(unsigned short list, std::int32_t value) const;

    // Text (VelSheetText.cpp)
    void vFormatDouble(double value, int decimals, CString& text) const;
    void vFormatTime(std::uint32_t packed, CString& text) const;
    short bStringToLong(const CString& text, long col, long row);
    short bStringToDouble(const CString& text, long col, long row);
    short bStringToDate(const CString& text, long col, long row);
    short bStringToTime(const CString& text, long col, long row);

    // Workbook export (VelSheetExcel.cpp)
    std::vector<long> ExcelExportColumns();
    std::vector<long> ExcelExportRows(long limit);
    long lExcelColPixels(long col);
    double ExcelColWidthInChars(long col);
    void vExcelCellValue(long col, long row, VARIANT& value);
    void vExcelReleaseServer();

    // Rows and columns (VelSheetRowOps.cpp)
    VSS_CELLDATA MakeDefaultCell() const;
    static void vPrepareInsertedCell(VSS_CELLDATA& cell, bool keepCycle);
    void vInsertRowsAt(long before, long count);
    void vInsertColsAt(long before, long count);
    // The loaded row of a table row argument; the invalid-argument exception
    // when it is no single row of the table (or not loaded in callback mode).
    long lLoadedRowArg(long row) const;
    long lColArg(long col) const;
    // Exchanges the cells and records of two loaded rows (columns).
    void vExchangeRows(long a, long b);
    void vExchangeCols(long a, long b);
    // Puts loaded rows first..first + n - 1 into a new order: row first + k
    // receives the row that was at first + source[k] (cells and records). The
    // cursor and the anchor row follow their rows.
    void vPermuteRows(long first, const std::vector<std::uint32_t>& source);
    void vPermuteCols(long first, const std::vector<std::uint32_t>& source);

    // Sorting (VelSheetSort.cpp). The working memory of the last sort is kept
    // for the next one: a table sorted again and again (header clicks) reuses
    // it instead of taking fresh pages each time. It is a few percent of the
    // table's own size.
    struct SortScratch;
    struct SortScratchDeleter
    {
        void operator()(SortScratch* scratch) const noexcept;
    };
    std::unique_ptr<SortScratch, SortScratchDeleter> m_pSortScratch;
    SortScratch& Scratch();
    void vBuildSortUnits(long firstRow, SortScratch& scratch) const;
    // Orders the movable units; scratch.items then lists them in their new order.
    void vOrderUnits(std::size_t firstMovable, std::size_t endMovable, SortScratch& scratch);
    void vOrderRun(std::size_t begin, std::size_t end, std::size_t column, SortScratch& scratch);
    // Reads the sort columns' cells of the movable units, each row once.
    void vReadSortKeys(SortScratch& scratch) const;
    // Turns the values read for one sort column into keys; FALSE when its
    // cells must be compared pair by pair (a sort callback, several kinds).
    BOOL bEncodeSortKeys(std::size_t column, SortScratch& scratch);
    // Whether a cell counts as having no value when sorting (an empty text
    // counts as none).
    bool bSortsAsEmpty(const VSS_CELLDATA& cell) const;

    // Reordering (VelSheetReorder.cpp)
    template <class TAxis>
    void vConfigurePerString(TAxis& axis, const CString& ids);

    // ---- Storage -----------------------------------------------------------------
    long m_lMaxCol = 1;
    long m_lMaxRow = 1;
    long m_lOldMaxCol = 1;       // column count before the last column resize
    long m_lLastSetRows = 1;     // row count last given to vSetMaxColRow (vClear)
    CVelSheetBlock<VSS_COLDATA> m_colData;
    CVelSheetBlock<VSS_ROWDATA> m_rowData;
    CVelSheetBlock<VSS_CELLDATA> m_cellData;
    CVelSheetBlock<char> m_stringPool;
    long m_lStringFill = 0;      // next free byte of the pool

    // ---- Label lists -------------------------------------------------------------
    std::vector<std::vector<VSS_LABELITEM>> m_labelLists;
    std::vector<short> m_labelListAttributes;

    // ---- Callback mode -----------------------------------------------------------
    VELSHEET_CALLBACK m_pfnCallback = nullptr;
    BOOL m_bCallbackMode = FALSE;
    BOOL m_bTotalKnown = FALSE;
    BOOL m_bInCallback = FALSE;  // the owner is filling rows: the window stays put
    long m_lTotalRows = 0;
    long m_lWindowOffset = 0;    // table row shown in loaded row 0 (rows above the frozen ones)

    // ---- Sums footer ---------------------------------------------------------------
    void* m_pSumTable = nullptr;  // the footer's figures; none until a footer is added

    // ---- Workbook export ----------------------------------------------------------
    VelSheetExcelState m_excel;

    // ---- Texts of the check cells ------------------------------------------------
    CString m_strNein;
    CString m_strJa;
    CString m_strUndef;

    // ---- XML documents and the filter (VelSheetXml.cpp ... VelSheetFilterSearch.cpp)
    BOOL bIsXmlColumn(long col) const;
    BOOL bHasXmlWidth(long col) const;
    // The text of a cell in a document and its dt:dt type.
    void vCellXmlText(long col, long row, CString& text, CString& type);
    void vWriteFilterRow(CXmlElement& rows, long row, const std::vector<CString>& names);
    // `children` is scratch space kept from row to row.
    void vLoadFilterRow(const CXmlElement& source, long row, std::vector<CXmlChildValues>& children);
    // `exact` is the value that goes along where the text does not tell it.
    void vLoadFilterCell(long col, long row, const CString& text, const CString& exact);
    void vReadFilterFields();
    // The rows of the filter document whose searched columns contain `text`
    // (without regard to case), each once.
    std::vector<CXmlElement> SelectTextMatches(const CString& text, const CStringArray& fieldNames);
    // Writes found rows into the grid from row 1 on, drops the rest, and
    // reports the count (1599) or that nothing was found.
    void vLoadFilterResult(const std::vector<CXmlElement>& rows);
    std::vector<CVelSheetFilterLanguage::Column> FilterColumns();
    std::vector<CVelSheetFilterLanguage::Field> FilterFields() const;
    std::vector<CVelSheetFilterLanguage::Cell> FilterCells() const;
    // Shows the message of a problem (only with a notify window) and puts the
    // focus on the search box; FALSE when there was nothing to show.
    BOOL bShowFilterProblem(CVelSheetFilterLanguage::Problem problem, BOOL inMemory);
    void vFocusSearchBox();
    void vSearchStandard();
    void vSearchExtended();
    long lFirstDataRow() const;

    std::unique_ptr<CXmlDocument> m_pXmlDoc;        // export document (InitXML .. ExitXML)
    CXmlElement m_xmlRoot;                          // its "Data"
    std::unique_ptr<CXmlDocument> m_pFilterXmlDoc;  // the full copy for the in-memory search
    CXmlElement m_filterXmlRoot;
    CString m_strXmlFontName;                       // SetXMLFont
    long m_lXmlFontSize = 0;
    CString m_strXmlStyleSheet;                     // SetXMLStyleSheet; empty: no instruction
    CVelSheetFilterState m_filter;
};

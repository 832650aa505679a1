// Workbook export: the grid hands its visible content to the spreadsheet
// server ("Excel.Application") through the Excel:: wrappers.
//
//   ExportToExcel -> InitExcel -> (start the server, new workbook, sheet 1)
//                                 -> SetExcelTitle -> SetExcelCols
//                 -> SetExcelRows (one block of values)
//                 -> ExitExcel   (fit, freeze, page setup, hand over)
//   SortExcelRows may run between SetExcelRows and ExitExcel.
//
// Sections: settings; column letters; the steps; which columns and rows go
// out and how wide a column is; the value of one cell.
#include "sheet/CVelSheet.h"

#include <algorithm>
#include <cmath>

#include "platform/automation/Automation.h"
#include "platform/core/CInvalidArgException.h"
#include "platform/core/COleDispatchException.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/sys/MessageBox.h"
#include "sheet/ExcelWrappers.h"
#include "sheet/VelSheetInternal.h"

namespace
{
// Values of the spreadsheet object model.
constexpr short xlLeft = -4131;
constexpr short xlCenter = -4108;
constexpr short xlRight = -4152;
constexpr long xlAscending = 1;
constexpr long xlNo = 2;
constexpr long xlTopToBottom = 1;
constexpr long xlPinYin = 1;
constexpr long xlSortNormal = 0;
// The colour index given to the header of the sorted column.
constexpr long kSortedHeaderColour = 40;
constexpr long xlSolid = 1;

// A worksheet has this many rows.
constexpr long kWorksheetRows = 1048576;

// Runs one automation step; 0 when it went through, 1 when the server raised
// an error (then shown, when it said what went wrong).
template <class Step>
short RunExcelStep(Step&& step)
{
    // Each public step runs its server calls through here, so a failed call ends that step only
    // and the caller gets 1.
    try {
        step();
        return 0;
    } catch (COleDispatchException* error) {
        // An error without a description ends the step silently.
        if (!error->m_strDescription.IsEmpty())
            AfxMessageBox(error->m_strDescription, MB_ICONSTOP);
        error->Delete();
    } catch (CException* error) {
        // The server's status codes, or no memory for the values.
        error->Delete();
    }
    return 1;
}

CString Cell(const CString& column, long row)
{
    CString text;
    text.Format("%s%ld", column.GetString(), row);
    return text;
}

Excel::Range RangeOf(Excel::_Worksheet& sheet, const CString& first, const CString* last = nullptr)
{
    return Excel::Range(sheet.GetRange(COleVariant(first), last != nullptr ? COleVariant(*last) : covOptional));
}

// A text that the server keeps as a text: the apostrophe in front marks it.
void StoreMarkedText(VARIANT& value, const char* text, std::size_t length)
{
    // The apostrophe is placed before the text, so "007" stays a text with its zeros instead of
    // becoming a number.
    std::string marked;
    marked.reserve(length + 1);
    marked += '\'';
    marked.append(text, length);
    value.bstrVal = vx::AllocBstrFromCp1252(marked);
    // A failed allocation throws, which ends the filling of the whole block rather than leaving a
    // gap.
    if (value.bstrVal == nullptr)
        AfxThrowMemoryException();
    value.vt = VT_BSTR;
}

void StoreText(VARIANT& value, const CString& text)
{
    // Carries no apostrophe; it is used for texts the export makes itself and for list texts.
    value.bstrVal = vx::AllocBstrFromCp1252(text.View());
    if (value.bstrVal == nullptr)
        AfxThrowMemoryException();
    value.vt = VT_BSTR;
}

void StoreDate(VARIANT& value, const COleDateTime& date)
{
    if (date.GetStatus() != COleDateTime::valid)
        return;
    value.vt = VT_DATE;
    value.date = date;
}
}

// ---- Settings -------------------------------------------------------------------

void CVelSheet::SetExcelAutoFit(int autoFit)
{
    // Read by SetExcelCols, SortExcelRows and ExitExcel: a non-zero value leaves widths to fitting
    // and turns sorting off.
    m_excel.autoFit = autoFit;
}

void CVelSheet::SetExcelHeader(const char* text)
{
    m_excel.pageHeader = text;
}

void CVelSheet::SetExcelOptions(short options)
{
    // ExitExcel reads these bits: 1 fits the sheet to one page wide, and 2 and 4 set the left and
    // right footers. The cast keeps the bits of a negative value.
    m_excel.options = static_cast<unsigned short>(options);
}

void CVelSheet::SetExcelOrientation(short orientation)
{
    m_excel.orientation = orientation;
}

void CVelSheet::SetExcelSelectedOnly(int selectedOnly)
{
    m_excel.selectedOnly = selectedOnly;
}

// ---- Column letters ---------------------------------------------------------------

CString CVelSheet::ExcelCol(long index)
{
    // Letters as the sheet counts its columns (A..Z, AA..ZZ, AAA..): the same
    // as a letter pair up to ZZ, and still a real column beyond it.
    if (index < 0)
        return CString();
    CString letters;
    // Letters count from 1 with no zero digit: index 0 gives A and 25 gives Z. Index 26 gives n =
    // 27, which writes A and leaves (27 - 1) / 26 = 1 for a leading A, giving AA. Index 702 gives
    // AAA.
    for (long n = index + 1; n > 0; n = (n - 1) / 26)
        letters.Insert(0, static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

// ---- The steps -----------------------------------------------------------------------

short CVelSheet::ExportToExcel(const char* title)
{
    // A failed start returns at once; InitExcel has already let go of the server.
    if (InitExcel(title) != 0)
        return 1;
    const short rows = SetExcelRows();
    // ExitExcel runs even when writing the rows failed, so whatever was written is handed to the
    // user and the server is released.
    const short exit = ExitExcel();
    return rows != 0 || exit != 0 ? 1 : 0;
}

short CVelSheet::InitExcel(const char* title)
{
    // A server left from an export that never reached ExitExcel is released before a new one
    // starts.
    vExcelReleaseServer();
    // Reset first, so SortExcelRows and ExitExcel never see the sizes of an earlier export.
    m_excel.headerRow = 1;
    m_excel.columns = 0;
    m_excel.rows = 0;

    // 1. Start the server.
    COleException error;
    if (!m_excel.application.CreateDispatch("Excel.Application", &error)) {
        AfxMessageBox("Excel kann nicht gestartet werden.", MB_ICONSTOP);
        return 1;
    }
    short result = 1;
    try {
        // 2. A new workbook; its first sheet takes the export.
        Excel::Workbooks books(m_excel.application.GetWorkbooks());
        Excel::_Workbook book(books.Add(covOptional));
        Excel::Worksheets sheets(book.GetWorksheets());
        m_excel.worksheet.AttachDispatch(sheets.GetItem(COleVariant(1L)));

        // 3. The title above the headers; the sheet (and the file) carry its name.
        if (title != nullptr && *title != '\0') {
            // headerRow must be 2 before SetExcelTitle runs, because that method writes nothing
            // below it.
            m_excel.headerRow = std::max(m_excel.headerRow, 2L);
            SetExcelTitle(title);
            m_excel.worksheet.SetName(title);
        }
        // 4. Headers and column formats.
        result = SetExcelCols();
    } catch (CException* e) {
        // An automation error while starting: the result stays 1.
        e->Delete();
    }
    // On any failure the server is released, so SetExcelRows and ExitExcel then return 1 at their
    // worksheet check.
    if (result != 0)
        vExcelReleaseServer();
    return result;
}

void CVelSheet::SetExcelTitle(const char* title)
{
    if (m_excel.headerRow < 2 || m_excel.worksheet.m_lpDispatch == nullptr)
        return;
    Excel::Range cell = RangeOf(m_excel.worksheet, "A1");
    Excel::Font font(cell.GetFont());
    font.SetBold(covTrue);
    font.SetSize(COleVariant(static_cast<short>(12)));
    cell.SetHorizontalAlignment(COleVariant(xlLeft));
    cell.SetValue(COleVariant(title));
}

short CVelSheet::SetExcelCols()
{
    if (m_excel.worksheet.m_lpDispatch == nullptr)
        return 1;
    const std::vector<long> columns = ExcelExportColumns();
    // Kept for the later steps; SetExcelRows reads the column list afresh, which gives the same
    // list as long as the widths do not change.
    m_excel.columns = static_cast<long>(columns.size());
    if (columns.empty())
        return 0;   // nothing is shown: no column to write
    return RunExcelStep([&] {
        COleSafeArray headers;
        headers.CreateOneDim(VT_VARIANT, static_cast<DWORD>(columns.size()));
        // This is 1, the first data row; a grid with no data rows (m_lMaxRow 0) takes the formats
        // of row 0.
        const long firstDataRow = std::min(1L, m_lMaxRow);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const long col = columns[i];
            // 1. The header text.
            CString header;
            bGetCellText(col, 0, header);
            COleVariant text(header);
            const long index[1] = {static_cast<long>(i)};
            headers.PutElement(index, &text);

            // 2. Width, alignment and number format of the whole column.
            Excel::Range cell = RangeOf(m_excel.worksheet, Cell(ExcelCol(static_cast<long>(i)), 1));
            Excel::Range column(cell.GetEntireColumn());
            // With fitting on, ExitExcel fits the columns later instead.
            if (m_excel.autoFit == 0)
                column.SetColumnWidth(COleVariant(ExcelColWidthInChars(col)));
            VSS_CELLFORMAT format;
            vGetFormat(col, firstDataRow, &format);
            // The low four bits minus one pick the alignment: the cell default 3 gives right, the
            // header default 2 gives centre, and anything else gives left.
            const int align = (format.nAlign & 0x0F) - 1;
            column.SetHorizontalAlignment(COleVariant(align == 1 ? xlCenter : align == 2 ? xlRight : xlLeft));
            CString numberFormat;
            switch (format.nType) {
            case VSS_TYPE_LONG:
            case VSS_TYPE_KTONR:
                numberFormat = "###0";
                break;
            case VSS_TYPE_DOUBLE:
                // nLen decimals are appended after the comma: nLen 2 gives "#.##0,00".
                numberFormat = "#.##0";
                if (format.nLen > 0)
                    numberFormat += "," + CString('0', format.nLen);
                break;
            case VSS_TYPE_DATETIME:
                // Only nLen 1, 2 and 3 have a format; any other nLen leaves the column's number
                // format as it was.
                numberFormat = format.nLen == 1 ? "[$-407]TT.MM.JJJJ;@"
                             : format.nLen == 2 ? "[$-407]hh:mm;@"
                             : format.nLen == 3 ? "[$-407]TT.MM.JJJJ hh:mm;@" : "";
                break;
            case VSS_TYPE_DATE:
                // nLen 1, 2 and 4 each pick their own format; every other nLen takes the last one.
                numberFormat = format.nLen == 1 ? "[$-407]T. MMMM JJJJ;@"
                             : format.nLen == 2 ? "[$-407]T. MMM. JJJJ;@"
                             : format.nLen == 4 ? "[$-407]TT.MM.JJJJ;@" : "[$-407]TT.MM.JJ;@";
                break;
            case VSS_TYPE_TIME:
                numberFormat = "[$-407]h:mm;@";
                break;
            default:
                break;
            }
            if (!numberFormat.IsEmpty())
                column.SetNumberFormat(COleVariant(numberFormat));
        }
        // 3. All headers at once, centred.
        const CString last = Cell(ExcelCol(m_excel.columns - 1), m_excel.headerRow);
        Excel::Range headerRow = RangeOf(m_excel.worksheet, Cell("A", m_excel.headerRow), &last);
        // The one-dimensional array fills the row from left to right in a single call.
        headerRow.SetValue(headers);
        headerRow.SetHorizontalAlignment(COleVariant(xlCenter));
    });
}

short CVelSheet::SetExcelRows()
{
    if (m_excel.worksheet.m_lpDispatch == nullptr)
        return 1;
    const std::vector<long> columns = ExcelExportColumns();
    if (columns.empty())
        return 0;
    // The rows the sheet has below the header row: 1048574 with a title.
    const long room = kWorksheetRows - m_excel.headerRow;
    // One row more than fits is requested, so a longer table shows up as room + 1 rows and can be
    // reported without counting all of it.
    std::vector<long> rows = ExcelExportRows(room + 1);
    if (static_cast<long>(rows.size()) > room) {
        CString text;
        text.Format("Die Tabelle hat mehr Zeilen, als ein Arbeitsblatt fasst. Exportiert werden die ersten %ld Zeilen.",
                    room);
        AfxMessageBox(text, MB_ICONEXCLAMATION);
        rows.resize(static_cast<std::size_t>(room));
    }
    m_excel.rows = static_cast<long>(rows.size());
    if (rows.empty())
        return 0;
    return RunExcelStep([&] {
        // Rows x columns, filled row by row so that callback mode loads each
        // window of rows once; the block lies column by column.
        COleSafeArray block;
        // Sized rows by columns, so that one SetValue on the resized range takes every value.
        const DWORD extent[2] = {static_cast<DWORD>(rows.size()), static_cast<DWORD>(columns.size())};
        block.Create(VT_VARIANT, 2, extent);
        void* data = nullptr;
        block.AccessData(&data);
        auto* values = static_cast<VARIANT*>(data);
        try {
            for (std::size_t r = 0; r < rows.size(); ++r) {
                for (std::size_t c = 0; c < columns.size(); ++c)
                    vExcelCellValue(columns[c], rows[r], values[r + c * rows.size()]);
            }
        } catch (...) {
            block.UnaccessData();
            throw;
        }
        block.UnaccessData();
        Excel::Range start = RangeOf(m_excel.worksheet, Cell("A", m_excel.headerRow + 1));
        Excel::Range area(start.GetResize(COleVariant(m_excel.rows), COleVariant(m_excel.columns)));
        area.SetValue(block);
    });
}

short CVelSheet::SortExcelRows(long column)
{
    // Sorting goes by the widths the grid gave; fitted columns are left alone.
    if (m_excel.autoFit != 0 || column < 1)
        return 0;
    // A missing worksheet, or a position beyond the exported columns, fails with 1.
    if (m_excel.worksheet.m_lpDispatch == nullptr || column >= m_excel.columns)
        return 1;
    if (m_excel.rows == 0)
        return 0;
    return RunExcelStep([&] {
        const long firstRow = m_excel.headerRow + 1;
        // The data range runs from column A in the row below the headers to the last column of the
        // last written row, leaving the header row out.
        const CString last = Cell(ExcelCol(m_excel.columns - 1), m_excel.headerRow + m_excel.rows);
        Excel::Range data = RangeOf(m_excel.worksheet, Cell("A", firstRow), &last);
        Excel::Range key = RangeOf(m_excel.worksheet, Cell(ExcelCol(column), firstRow));
        // Sorts by one ascending key with no header row in the range, ignoring case, from top to
        // bottom; the remaining keys are left empty.
        data.Sort(COleVariant(key.m_lpDispatch), xlAscending, covOptional, covOptional, xlAscending, covOptional,
                  xlAscending, xlNo, covOptional, covFalse, xlTopToBottom, xlPinYin, xlSortNormal, xlSortNormal,
                  xlSortNormal);
        Excel::Range header = RangeOf(m_excel.worksheet, Cell(ExcelCol(column), m_excel.headerRow));
        Excel::Interior interior(header.GetInterior());
        // The sorted column's header gets a solid fill in kSortedHeaderColour.
        interior.SetColorIndex(COleVariant(kSortedHeaderColour));
        interior.SetPattern(COleVariant(xlSolid));
    });
}

short CVelSheet::ExitExcel()
{
    if (m_excel.worksheet.m_lpDispatch == nullptr)
        return 1;
    const short result = RunExcelStep([&] {
        // 1. Fitted columns.
        if (m_excel.autoFit != 0 && m_excel.columns > 0) {
            const CString last = Cell(ExcelCol(m_excel.columns - 1), m_excel.headerRow);
            Excel::Range headers = RangeOf(m_excel.worksheet, Cell("A", m_excel.headerRow), &last);
            Excel::Range columns(headers.GetEntireColumn());
            VARIANT ignored = columns.AutoFit();
            VariantClear(&ignored);
        }
        // 2. The headers stay in view.
        Excel::Range first = RangeOf(m_excel.worksheet, Cell("A", m_excel.headerRow + 1));
        // The cell under the headers is selected first, because freezing splits the active window
        // at its active cell.
        VARIANT ignored = first.Select();
        VariantClear(&ignored);
        Excel::Window window(m_excel.application.GetActiveWindow());
        window.SetFreezePanes(TRUE);

        // 3. Page setup.
        Excel::PageSetup page(m_excel.worksheet.GetPageSetup());
        page.SetOrientation(m_excel.orientation);
        // Option bit 1 turns zoom off and fits the sheet to one page wide, with any number of
        // pages tall.
        if (m_excel.options & 1) {
            page.SetZoom(covFalse);
            page.SetFitToPagesWide(COleVariant(1L));
            page.SetFitToPagesTall(covFalse);
        }
        CString titleRows;
        // Rows 1 to headerRow repeat on every printed page: "$1:$2" with a title.
        titleRows.Format("$1:$%ld", m_excel.headerRow);
        page.SetPrintTitleRows(titleRows);
        if (!m_excel.pageHeader.IsEmpty())
            page.SetLeftHeader(m_excel.pageHeader);
        if (m_excel.options & 2)
            page.SetLeftFooter("&D / &U");
        if (m_excel.options & 4)
            page.SetRightFooter("Seite &S von &A");

        // 4. The title sits left.
        if (m_excel.headerRow > 1)
            RangeOf(m_excel.worksheet, "A1").SetHorizontalAlignment(COleVariant(xlLeft));

        // 5. Over to the user.
        m_excel.application.SetVisible(TRUE);
        // Visible and under user control, the workbook stays open after the server is released.
        m_excel.application.SetUserControl(TRUE);
    });
    // Released whether or not the steps went through, so nothing of this export carries into the
    // next.
    vExcelReleaseServer();
    return result;
}

void CVelSheet::vExcelReleaseServer()
{
    m_excel.worksheet.ReleaseDispatch();
    m_excel.application.ReleaseDispatch();
}

// ---- Which columns and rows go out ------------------------------------------------

std::vector<long> CVelSheet::ExcelExportColumns()
{
    std::vector<long> columns;
    // Takes every column with a positive width, column 0 included; hidden columns and columns of
    // zero width are left out.
    for (long col = 0; col <= m_lMaxCol; ++col) {
        if (lExcelColPixels(col) > 0)
            columns.push_back(col);
    }
    return columns;
}

std::vector<long> CVelSheet::ExcelExportRows(long limit)
{
    std::vector<long> rows;
    // In callback mode the rows come from the owner as they are read; the
    // total becomes known on the way.
    for (long row = m_lFrozenRows + 1; row <= lGetTotalRows() && static_cast<long>(rows.size()) < limit; ++row) {
        // Called for its effect only, since its result is unused. The loop condition rereads
        // lGetTotalRows on each pass because the total can change while rows load.
        if (m_bCallbackMode)
            lCalcIndex(0, row);
        const long loaded = lTableToLoadedRow(row);
        if (loaded < 0)
            continue;
        const VSS_ROWDATA& record = GetRowData(loaded);
        // Hidden rows and rows of zero height do not go out.
        if (record.bHidden != 0 || record.nHeightPixels == 0 || record.nHeightTenths == 0)
            continue;
        if (m_excel.selectedOnly != 0 && record.bSelected == 0)
            continue;
        rows.push_back(row);
    }
    return rows;
}

long CVelSheet::lExcelColPixels(long col)
{
    const VSS_COLDATA& record = GetColData(col);
    if (record.bHidden != 0)
        return 0;
    // Only a negative pixel width falls through to the tenths below.
    if (record.nWidthPixels >= 0)
        return record.nWidthPixels;
    // The layout's character unit: the height of the font of cell (0, 0).
    LOGFONTA font {};
    const VSS_CELLDATA* corner = pGetCellData(0, 0);
    HFONT handle = corner != nullptr ? static_cast<HFONT>(corner->hFont) : nullptr;
    // A missing or unreadable font on cell (0, 0) falls back to the default font.
    if (handle == nullptr || GetObjectA(handle, sizeof font, &font) == 0)
        GetObjectA(m_hDefaultFont, sizeof font, &font);
    // A negative lfHeight is used as it is, while a positive one is scaled by 4/5. Example:
    // lfHeight -12 and 100 tenths give 12 * 100 / 10 = 120 pixels.
    const long line = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight * 4 / 5;
    return line * record.nWidthTenths / 10;
}

double CVelSheet::ExcelColWidthInChars(long col)
{
    // (w + z / 2) / z with z the width of "0" in the grid font.
    const long pixels = lExcelColPixels(col);
    HDC dc = CreateCompatibleDC(nullptr);
    const VSS_CELLDATA* corner = pGetCellData(0, 0);
    HFONT font = corner != nullptr && static_cast<HFONT>(corner->hFont) != nullptr ? static_cast<HFONT>(corner->hFont)
                                                                                : m_hDefaultFont;
    HGDIOBJ old = SelectObject(dc, font);
    SIZE zero {};
    GetTextExtentPoint32A(dc, "0", 1, &zero);
    SelectObject(dc, old);
    DeleteDC(dc);
    // z is the width of "0" in the grid font, or 7 pixels if it cannot be measured. Example: 120
    // pixels with z 7 give (120 + 3.5) / 7 = 17.6 characters; 255 is the largest width returned.
    const double z = zero.cx > 0 ? zero.cx : 7.0;
    return std::min((pixels + 0.5 * z) / z, 255.0);
}

// ---- The value of one cell -----------------------------------------------------

void CVelSheet::vExcelCellValue(long col, long row, VARIANT& value)
{
    const long index = lCalcIndex(col, row);
    const VSS_CELLDATA* cell = pGetCellData(index);
    // A cell that cannot be found leaves the value empty, as every case without a value does.
    if (cell == nullptr)
        return;
    const bool has = cell->bMissing == 0;
    switch (cell->nType) {
    case VSS_TYPE_STRING: {
        const CString text = has ? ReadString(*cell) : CString();
        HBITMAP bitmap = nullptr;
        // An empty text cell that shows a bitmap goes out as "[X]".
        if (text.IsEmpty() && bGetCellBitmap(col, row, bitmap))
            StoreMarkedText(value, "[X]", 3);
        else if (!text.IsEmpty())
            StoreMarkedText(value, text.GetString(), static_cast<std::size_t>(text.GetLength()));
        break;
    }
    case VSS_TYPE_LONG:
        if (has) {
            value.vt = VT_I4;
            value.lVal = cell->uValue.lValue;
        }
        break;
    case VSS_TYPE_KTONR:
        // A KTONR of -1 goes out as the text "<div>", and any other value as a number.
        if (has && cell->uValue.lValue == -1) {
            StoreText(value, "<div>");
        } else if (has) {
            value.vt = VT_I4;
            value.lVal = cell->uValue.lValue;
        }
        break;
    case VSS_TYPE_DOUBLE:
        if (has) {
            value.vt = VT_R8;
            value.dblVal = cell->uValue.dValue;
        }
        break;
    case VSS_TYPE_DATETIME:
        if (has) {
            std::tm parts {};
            // The stored time is converted to local time; a time that cannot be converted leaves
            // the cell empty.
            if (CTime(cell->uValue.llTime).GetLocalTm(&parts) != nullptr) {
                StoreDate(value, COleDateTime(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                                              parts.tm_min, parts.tm_sec));
            }
        }
        break;
    case VSS_TYPE_DATE:
        if (has && cell->uValue.ulDate != 0)
            StoreDate(value, static_cast<COleDateTime>(CDate(static_cast<long>(cell->uValue.ulDate))));
        break;
    case VSS_TYPE_TIME:
        if (has) {
            VX_TIME time;
            time.ulZeit = cell->uValue.ulTime;
            // Hours and minutes are read as signed bytes, so a negative duration shows up as a
            // negative hour or minute.
            const auto hours = static_cast<signed char>(time.bStunde);
            const auto minutes = static_cast<signed char>(time.bMinute);
            if (hours < 0 || minutes < 0) {
                // A negative duration has no time of day: its text goes out.
                CString text;
                vDataToString(index, text);
                StoreMarkedText(value, text.GetString(), static_cast<std::size_t>(text.GetLength()));
            } else {
                value.vt = VT_DATE;
                // The time of day is stored as a fraction of a day: 6:30:00 gives (21600 + 1800) /
                // 86400 = 0.2708.
                value.date = (hours * 3600.0 + minutes * 60.0 + time.bSekunde) / 86400.0;
            }
        }
        break;
    case VSS_TYPE_LIST:
        if (has) {
            CString text;
            try {
                vDataToString(index, text);
            } catch (CInvalidArgException* error) {
                error->Delete();   // a list without items: nothing to show
            }
            if (!text.IsEmpty())
                StoreText(value, text);
        }
        break;
    case VSS_TYPE_CHECK:
        // Only a check value of 1 writes "X"; every other value leaves the cell empty.
        if (has && cell->uValue.nCheck == 1)
            StoreText(value, "X");
        break;
    default:
        break;
    }
}

// Workbook export of a report-view list control. The control is read through
// its messages only, so any list view that answers them can be exported.
#include "sheet/ListCtrlToExcel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/automation/Automation.h"
#include "platform/core/COleDispatchException.h"
#include "platform/sys/MessageBox.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/WindowApi.h"
#include "sheet/CVelSheet.h"
#include "sheet/ExcelWrappers.h"

#include "platform/ui/CListCtrl.h"

namespace
{
// The list-view messages this export sends and the records they fill, as
// every list view answers them.
constexpr UINT kGetItemCount = 0x1000 + 4;
constexpr UINT kGetColumn = 0x1000 + 25;
constexpr UINT kGetItemText = 0x1000 + 45;
constexpr UINT kColumnText = 0x0004;

// Passed by address through the message's LPARAM, so its fields must keep the order the control
// expects. Only mask, pszText and cchTextMax are set before the call.
struct ColumnRecord
{
    UINT mask = 0;
    int fmt = 0;
    int cx = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
    int iImage = 0;
    int iOrder = 0;
};

struct ItemRecord
{
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
    int iIndent = 0;
};

constexpr long kWorksheetRows = 1048576;
constexpr long kWorksheetColumns = 16384;
constexpr short xlLeft = -4131;
constexpr short xlCenter = -4108;

// The header texts, as many as the control has columns.
std::vector<CString> ColumnTitles(HWND list)
{
    std::vector<CString> titles;
    char buffer[1024];
    // Asks for one column after another until the control refuses an index, which it signals by
    // returning zero. kWorksheetColumns bounds the loop at the most columns a sheet has.
    for (int column = 0; column < kWorksheetColumns; ++column) {
        ColumnRecord record;
        record.mask = kColumnText;
        // Emptied before each call, so a column whose text the control leaves unwritten gets an
        // empty title rather than the previous one.
        buffer[0] = '\0';
        record.pszText = buffer;
        record.cchTextMax = static_cast<int>(sizeof buffer);
        if (!SendMessageA(list, kGetColumn, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&record)))
            break;
        // A title that filled all 1024 bytes may lack its terminator.
        buffer[sizeof buffer - 1] = '\0';
        titles.emplace_back(record.pszText != nullptr ? record.pszText : "");
    }
    return titles;
}

// The text of one item or subitem, however long.
CString ItemText(HWND list, int item, int subItem, std::vector<char>& buffer)
{
    // The buffer belongs to the caller and keeps its grown size between calls. Example: at 260
    // bytes, a 300-character text comes back as 259, which is not below 259, so the buffer doubles
    // to 520 and the second call returns 300.
    for (;;) {
        ItemRecord record;
        record.iSubItem = subItem;
        record.pszText = buffer.data();
        record.cchTextMax = static_cast<int>(buffer.size());
        buffer[0] = '\0';
        const LRESULT length = SendMessageA(list, kGetItemText, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&record));
        // A text that filled the buffer may have been cut: try a larger one.
        if (length < static_cast<LRESULT>(buffer.size()) - 1 || buffer.size() >= (1u << 20))
            return CString(buffer.data(), static_cast<int>(std::clamp<LRESULT>(length, 0, static_cast<LRESULT>(buffer.size()) - 1)));
        // Doubling stops once the buffer reaches 1 << 20 bytes. After that, the text is returned
        // as it stands, with its length clamped to the buffer.
        buffer.resize(buffer.size() * 2);
    }
}

CString Cell(const char* column, long row)
{
    CString text;
    text.Format("%s%ld", column, row);
    return text;
}

// A block of texts, rows x columns, each marked as a text.
void FillBlock(COleSafeArray& block, const std::vector<std::vector<CString>>& rows, std::size_t columns)
{
    const DWORD extent[2] = {static_cast<DWORD>(rows.size()), static_cast<DWORD>(columns)};
    block.Create(VT_VARIANT, 2, extent);
    void* data = nullptr;
    block.AccessData(&data);
    auto* values = static_cast<VARIANT*>(data);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < columns && c < rows[r].size(); ++c) {
            const CString& text = rows[r][c];
            if (text.IsEmpty())
                continue;
            // The array lies column by column: with 3 rows, text (1, 2) goes to element 1 + 2 * 3
            // = 7.
            VARIANT& value = values[r + c * rows.size()];
            // The leading apostrophe makes the server keep texts that look like numbers or dates
            // as typed texts.
            value.bstrVal = vx::AllocBstrFromCp1252("'" + text.Std());
            // A text that could not be allocated leaves its cell empty instead of failing the
            // export.
            value.vt = value.bstrVal != nullptr ? VT_BSTR : VT_EMPTY;
        }
    }
    block.UnaccessData();
}

void WriteSheet(Excel::_Application& application, HWND list, const char* title)
{
    Excel::Workbooks books(application.GetWorkbooks());
    Excel::_Workbook book(books.Add(covOptional));
    Excel::Worksheets sheets(book.GetWorksheets());
    Excel::_Worksheet sheet(sheets.GetItem(COleVariant(1L)));
    // The header row moves to row 2 when a title takes A1; every later range is placed from
    // headerRow.
    long headerRow = 1;
    if (title != nullptr && *title != '\0') {
        headerRow = 2;
        Excel::Range cell(sheet.GetRange(COleVariant("A1"), covOptional));
        Excel::Font font(cell.GetFont());
        font.SetBold(covTrue);
        font.SetSize(COleVariant(static_cast<short>(12)));
        cell.SetHorizontalAlignment(COleVariant(xlLeft));
        cell.SetValue(COleVariant(title));
        sheet.SetName(title);
    }

    const std::vector<CString> titles = ColumnTitles(list);
    if (!titles.empty()) {
        // The headers go in as the first row of the same block, so one SetValue writes headers and
        // items together.
        std::vector<std::vector<CString>> rows(1, titles);
        const long count = static_cast<long>(SendMessageA(list, kGetItemCount, 0, 0));
        // Items are cut to the rows left below the header row: with a title, headerRow 2 leaves
        // room for 1048574 items, the last landing in row 1048576. A negative count becomes 0.
        const long items = std::clamp(count, 0L, kWorksheetRows - headerRow);
        std::vector<char> buffer(260);
        for (long item = 0; item < items; ++item) {
            std::vector<CString> row;
            row.reserve(titles.size());
            for (std::size_t c = 0; c < titles.size(); ++c)
                row.push_back(ItemText(list, static_cast<int>(item), static_cast<int>(c), buffer));
            rows.push_back(std::move(row));
        }
        COleSafeArray block;
        FillBlock(block, rows, titles.size());
        Excel::Range start(sheet.GetRange(COleVariant(Cell("A", headerRow)), covOptional));
        Excel::Range area(start.GetResize(COleVariant(static_cast<long>(rows.size())), COleVariant(static_cast<long>(titles.size()))));
        area.SetValue(block);
        // Three columns with a title give CVelSheet::ExcelCol(2) = "C" and the last header cell
        // C2.
        const CString lastHeader = Cell(CVelSheet::ExcelCol(static_cast<long>(titles.size()) - 1), headerRow);
        Excel::Range headers(sheet.GetRange(COleVariant(Cell("A", headerRow)), COleVariant(lastHeader)));
        headers.SetHorizontalAlignment(COleVariant(xlCenter));
        Excel::Range columns(headers.GetEntireColumn());
        VARIANT ignored = columns.AutoFit();
        VariantClear(&ignored);
    }

    // Freezing splits the active window at its active cell, so selecting the cell below the
    // headers keeps every row down to the headers in view.
    Excel::Range below(sheet.GetRange(COleVariant(Cell("A", headerRow + 1)), covOptional));
    VARIANT ignored = below.Select();
    VariantClear(&ignored);
    Excel::Window window(application.GetActiveWindow());
    window.SetFreezePanes(TRUE);
    Excel::PageSetup page(sheet.GetPageSetup());
    CString titleRows;
    titleRows.Format("$1:$%ld", headerRow);
    page.SetPrintTitleRows(titleRows);
    // Shown and handed to the user, so the workbook stays open once the wrappers let go of the
    // server.
    application.SetVisible(TRUE);
    application.SetUserControl(TRUE);
}
}

short ListViewToExcel(HWND list, const char* title)
{
    if (list == nullptr || !IsWindow(list))
        return 1;
    Excel::_Application application;
    COleException error;
    if (!application.CreateDispatch("Excel.Application", &error)) {
        AfxMessageBox("Cannot start Excel.", MB_ICONSTOP);
        return 1;
    }
    try {
        WriteSheet(application, list, title);
        return 0;
    } catch (COleDispatchException* e) {
        if (!e->m_strDescription.IsEmpty())
            AfxMessageBox(e->m_strDescription, MB_ICONSTOP);
        e->Delete();
    } catch (CException* e) {
        e->Delete();
    }
    return 1;
}

short ListCtrlToExcel(CListCtrl* list, const char* title)
{
    // A null control gives 1; otherwise its window goes to ListViewToExcel, which also rejects a
    // control without a window.
    return list == nullptr ? 1 : ListViewToExcel(list->GetSafeHwnd(), title);
}

/*
 * Saves a BookModel as a workbook file through libxlsxwriter. Write opens the file and lets one
 * Writer add each sheet in order: columns, cells, frozen panes, selection and page setup. It then
 * closes the workbook, which is when the library writes the file. The Writer turns style ids into
 * library formats on first use and reuses them across sheets. On any failure, reason gets a German
 * message and the call returns false.
 */
#include "platform/automation/workbook/WorkbookFileWriter.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include <xlsxwriter.h>

#include "platform/automation/workbook/BookModel.h"
#include "platform/automation/workbook/GermanNumberFormat.h"
#include "platform/automation/workbook/HeaderFooterText.h"
#include "platform/core/NumberText.h"

namespace vx::workbook
{
namespace
{
// The program's standard palette of 56 colours (RGB), index 1 first.
constexpr lxw_color_t kPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,
};

std::string UserName()
{
    // The account name from the password database comes first, then USER, then an empty name.
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_name != nullptr)
        return entry->pw_name;
    const char* user = std::getenv("USER");
    return user != nullptr ? user : "";
}

bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The file writes characters it cannot hold as _xHHHH_; a text that holds
// such a sequence itself keeps it by escaping its underscore.
void EscapedText(std::string_view text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The sequence _xHHHH_ is seven characters long, so i + 6 must lie inside the text. For
        // "_x0041_" only the first underscore is replaced, giving "_x005F_x0041_".
        if (text[i] == '_' && i + 6 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') && IsHex(text[i + 2])
            && IsHex(text[i + 3]) && IsHex(text[i + 4]) && IsHex(text[i + 5]) && text[i + 6] == '_') {
            out += "_x005F_";
            continue;
        }
        out += text[i];
    }
}

// At most `limit` code points, never ending inside a code or a character.
std::string CutCodes(const std::string& text, std::size_t limit)
{
    std::size_t points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes do not start a code point and are not counted, so a cut only ever
        // falls before a lead byte.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        // Reached at the start of code point limit + 1. With limit 255, a 300-point text keeps its
        // first 255, and a shorter text comes back whole below.
        if (points++ == limit) {
            std::string cut = text.substr(0, i);
            std::size_t ampersands = 0;
            for (std::size_t k = cut.size(); k > 0 && cut[k - 1] == '&'; --k)
                ++ampersands;
            // An even run of trailing ampersands stands for literal ones. An odd run ends in an
            // ampersand whose code letter was cut off, so that ampersand goes too.
            if (ampersands % 2 == 1)
                cut.pop_back();
            return cut;
        }
    }
    return text;
}

class Writer
{
public:
    Writer(const BookModel& book, lxw_workbook* workbook) : m_book(book), m_workbook(workbook)
    {
        // One slot per style known when the Writer is built; Format fills the slots lazily.
        m_formats.resize(book.Styles().Count(), nullptr);
    }

    bool WriteSheet(const SheetModel& sheet, std::string& reason);

private:
    lxw_format* Format(std::uint32_t style);
    void WriteColumns(const SheetModel& sheet, lxw_worksheet* worksheet);
    bool WriteCells(const SheetModel& sheet, lxw_worksheet* worksheet);
    void WritePageSetup(const SheetModel& sheet, lxw_worksheet* worksheet);

    const BookModel& m_book;
    lxw_workbook* m_workbook;
    std::vector<lxw_format*> m_formats;   // by style; null: the default look
    std::string m_text;                   // the text of the cell being written
};

lxw_format* Writer::Format(std::uint32_t id)
{
    // Style 0 is the default look and is written without a format.
    if (id == 0)
        return nullptr;
    if (m_formats[id] != nullptr)
        return m_formats[id];
    const CellStyle& style = m_book.Styles().At(id);
    lxw_format* format = workbook_add_format(m_workbook);
    if (!style.numberFormat.empty())
        format_set_num_format(format, GermanNumberFormat::ToFileCode(style.numberFormat).c_str());
    // Other alignments keep the library's default.
    switch (style.horizontalAlignment) {
    case xlLeft: format_set_align(format, LXW_ALIGN_LEFT); break;
    case xlCenter: format_set_align(format, LXW_ALIGN_CENTER); break;
    case xlRight: format_set_align(format, LXW_ALIGN_RIGHT); break;
    default: break;
    }
    if (style.bold)
        format_set_bold(format);
    if (style.fontSize != kDefaultFontSize)
        format_set_font_size(format, style.fontSize);
    // A fill is written only for palette index 1..56 with a pattern other than none; index 1 reads
    // kPalette[0].
    if (style.colorIndex >= 1 && style.colorIndex <= 56 && style.pattern != xlPatternNone) {
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, kPalette[style.colorIndex - 1]);
    }
    m_formats[id] = format;
    return format;
}

void Writer::WriteColumns(const SheetModel& sheet, lxw_worksheet* worksheet)
{
    for (std::size_t c = 0; c < sheet.ColumnCount(); ++c) {
        const double width = sheet.StoredColumnWidth(c);
        const std::uint32_t style = sheet.ColumnStyle(c);
        // A column at the standard width with the default style needs no entry. A styled column at
        // the standard width gets the library's default width.
        if (width < 0.0 && style == 0)
            continue;
        const auto column = static_cast<lxw_col_t>(c);
        worksheet_set_column(worksheet, column, column, width < 0.0 ? LXW_DEF_COL_WIDTH : width, Format(style));
    }
}

bool Writer::WriteCells(const SheetModel& sheet, lxw_worksheet* worksheet)
{
    for (std::size_t r = 0; r < sheet.RowCount(); ++r) {
        const std::vector<Cell>& row = sheet.Row(r);
        const auto rowNumber = static_cast<lxw_row_t>(r);
        for (std::size_t c = 0; c < row.size(); ++c) {
            const Cell& cell = row[c];
            const auto column = static_cast<lxw_col_t>(c);
            lxw_error error = LXW_NO_ERROR;
            switch (cell.kind) {
            case Cell::Number:
                error = worksheet_write_number(worksheet, rowNumber, column, cell.number, Format(cell.style));
                break;
            case Cell::Boolean:
                // Booleans keep their value in the number field; any nonzero number is true.
                error = worksheet_write_boolean(worksheet, rowNumber, column, cell.number != 0.0, Format(cell.style));
                break;
            case Cell::Text:
                EscapedText(sheet.TextOf(cell), m_text);
                error = worksheet_write_string(worksheet, rowNumber, column, m_text.c_str(), Format(cell.style));
                break;
            case Cell::Blank:
                // A blank cell is written only when it has a style of its own. With its column's
                // style the column format already covers it, and style 0 needs no format.
                if (cell.style != sheet.ColumnStyle(c) && cell.style != 0)
                    error = worksheet_write_blank(worksheet, rowNumber, column, Format(cell.style));
                break;
            }
            // The first library error stops the sheet.
            if (error != LXW_NO_ERROR)
                return false;
        }
    }
    return true;
}

void Writer::WritePageSetup(const SheetModel& sheet, lxw_worksheet* worksheet)
{
    const PageSetupData& page = sheet.PageSetup();
    if (page.orientation == 2)
        worksheet_set_landscape(worksheet);
    // Zoom 0 means fit to pages; zoom 100 is not written.
    if (page.zoom == 0)
        worksheet_fit_to_pages(worksheet, static_cast<uint16_t>(page.fitWide), static_cast<uint16_t>(page.fitTall));
    else if (page.zoom != 100)
        worksheet_set_print_scale(worksheet, static_cast<uint16_t>(page.zoom));
    if (page.hasTitleRows)
        worksheet_repeat_rows(worksheet, page.titleFirstRow, page.titleLastRow);
    // Passed to the header and footer conversion along with each text.
    const std::string user = UserName();
    if (!page.leftHeader.empty())
        worksheet_set_header(worksheet, CutCodes("&L" + HeaderFooterText::ToFileCodes(page.leftHeader, user), 255).c_str());
    std::string footer;
    if (!page.leftFooter.empty())
        footer += "&L" + HeaderFooterText::ToFileCodes(page.leftFooter, user);
    if (!page.rightFooter.empty())
        footer += "&R" + HeaderFooterText::ToFileCodes(page.rightFooter, user);
    if (!footer.empty())
        worksheet_set_footer(worksheet, CutCodes(footer, 255).c_str());
}

bool Writer::WriteSheet(const SheetModel& sheet, std::string& reason)
{
    // Null when the library does not accept the sheet.
    lxw_worksheet* worksheet = workbook_add_worksheet(m_workbook, sheet.Name().c_str());
    if (worksheet == nullptr) {
        reason = "Das Tabellenblatt \"" + sheet.Name() + "\" l\xC3\xA4sst sich nicht anlegen.";
        return false;
    }
    WriteColumns(sheet, worksheet);
    if (!WriteCells(sheet, worksheet)) {
        reason = "Die Zellen des Tabellenblatts \"" + sheet.Name() + "\" lassen sich nicht schreiben.";
        return false;
    }
    if (sheet.Frozen())
        worksheet_freeze_panes(worksheet, sheet.FreezeRow(), static_cast<lxw_col_t>(sheet.FreezeColumn()));
    const Area& selection = sheet.Selection();
    // The selection is written unless it covers whole columns or is the single cell A1.
    if (!selection.entireColumns && (selection.Rows() > 1 || selection.Columns() > 1 || selection.firstRow > 0
                                     || selection.firstColumn > 0)) {
        worksheet_set_selection(worksheet, selection.firstRow, static_cast<lxw_col_t>(selection.firstColumn),
                                selection.lastRow, static_cast<lxw_col_t>(selection.lastColumn));
    }
    WritePageSetup(sheet, worksheet);
    return true;
}
}

bool WorkbookFileWriter::Write(const BookModel& book, const std::string& hostPath, std::string& reason)
{
    // The writer formats widths, margins and numbers with printf: under a
    // German process locale it would write "0,7", which no reader takes.
    const vx::ScopedCLocale cLocale;
    lxw_workbook* workbook = workbook_new(hostPath.c_str());
    if (workbook == nullptr) {
        reason = "Die Datei l\xC3\xA4sst sich nicht anlegen.";
        return false;
    }
    Writer writer(book, workbook);
    for (std::size_t i = 0; i < book.SheetCount(); ++i) {
        if (!writer.WriteSheet(book.Sheet(i), reason)) {
            // The workbook is closed even on failure so the library releases it. The close result
            // is dropped because reason already names the sheet.
            workbook_close(workbook);
            return false;
        }
    }
    // The library writes the file here, so write errors show up only now, described by
    // lxw_strerror.
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        reason = std::string("Die Datei l\xC3\xA4sst sich nicht schreiben (") + lxw_strerror(error) + ").";
        return false;
    }
    return true;
}
}

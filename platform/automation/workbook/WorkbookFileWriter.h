#pragma once

#include <string>

namespace vx::workbook
{
class BookModel;

// Writes a book as an .xlsx file with libxlsxwriter: cells with their styles
// (number formats in the file's codes), column widths, frozen panes, the
// selection and the page setup. The file is complete when Write returns true.
class WorkbookFileWriter
{
public:
    // False with a German reason when the file could not be written; a part
    // of it may be left behind at `hostPath`.
    static bool Write(const BookModel& book, const std::string& hostPath, std::string& reason);
};
}

#pragma once

#include <string>
#include <string_view>

namespace vx::workbook
{
class BookModel;

// Where and under which name the server saves workbooks. A new workbook gets
// the name of its first sheet, made fit for a file name, and never replaces
// another file: "Umsatz.xlsx", then "Umsatz (2).xlsx" ... The file is written
// under a hidden temporary name in the folder and appears under its real name
// only when complete, so a failed save leaves nothing behind.
class ExportFolder
{
public:
    // The export folder of the settings as a host path, made when missing.
    // Empty, with a German reason, when it cannot be made or written to.
    static std::string Prepare(std::string& reason);
    // A file name (UTF-8, without extension) from a sheet name: no path
    // separators, reserved characters or control characters, no leading dot,
    // no trailing dot or blank, not a reserved device name, at most 120 bytes.
    static std::string BaseName(std::string_view sheetName);
    // Saves the book: a book saved before replaces its file, a new one gets a
    // new file. False with a German reason when that failed.
    static bool Save(BookModel& book, const std::string& folder, std::string& reason);
};
}

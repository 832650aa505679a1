#pragma once

#include <map>
#include <string>
#include <vector>

// Readers of .xlsx files that nobody here wrote: python3-openpyxl for what the
// file holds (values, kinds, number formats, fonts, page setup), LibreOffice
// for what a German user sees. Each says why it cannot run, so a test can skip.
namespace vxtest
{
struct WorkbookCell
{
    std::string type;     // "s" text, "n" number, "d" date (value in ISO form), "b" truth value
    std::string value;    // text as stored (UTF-8; _xHHHH_ decoded), numbers in Python's repr
    std::string format;   // the number format code of the file
    bool bold = false;
    double size = 0.0;
    std::string fill;     // "FFRRGGBB" of a solid fill, else empty
    std::string align;    // horizontal alignment, else empty
};

struct WorkbookSheet
{
    std::string name;
    std::map<std::string, WorkbookCell> cells;     // by A1 reference
    std::map<std::string, double> columnWidths;    // by column letters, where set
    std::string freeze;                            // e.g. "A3", empty when none
    std::string printTitleRows;                    // e.g. "1:2"
    std::string orientation;                       // "portrait", "landscape" or empty
    std::string fitToPage;                         // "1" when fitting is on
    std::string fitWidth;
    std::string fitHeight;
    std::string scale;
    std::string header;                            // the raw header and footer texts
    std::string footer;
    std::string selection;
};

struct WorkbookContent
{
    std::vector<WorkbookSheet> sheets;
};

// Empty when openpyxl can be used, else the reason.
std::string OpenpyxlMissing();
// Reads the whole file; false with `error` filled in.
bool ReadWorkbook(const std::string& path, WorkbookContent& content, std::string& error);

// Empty when LibreOffice can be used, else the reason.
std::string LibreOfficeMissing();
// The first sheet as LibreOffice shows it under a German locale, as CSV
// (";" between fields, texts in quotes), converted with a profile of its own
// and bounded in time. False with `error` filled in.
bool ConvertWithLibreOffice(const std::string& path, std::string& csv, std::string& error);
}

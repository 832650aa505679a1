/*
 * Keeps a workbook's sheets and the names they may carry. Sheet names are compared without case
 * after conversion to code page 1252, new sheets take the first free "TabelleN", and renaming
 * sanitises a name, then adds " (n)" until it is unique. Each added sheet raises the revision,
 * MarkSaved records it, and NeedsSaving compares the two.
 */
#include "platform/automation/workbook/BookModel.h"

#include "platform/core/CString.h"
#include "platform/core/Cp1252.h"

namespace vx::workbook
{
namespace
{
constexpr std::size_t kMaxSheetName = 31;

// Cuts UTF-8 text after `count` code points.
std::string FirstCodePoints(const std::string& text, std::size_t count)
{
    std::size_t points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only bytes that are not UTF-8 continuation bytes start a code point: "Käse" cut after 2
        // gives "Kä", three bytes.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && points++ == count)
            return text.substr(0, i);
    }
    return text;
}

bool SameName(std::string_view a, std::string_view b)
{
    return CString(cp1252::FromUtf8(a)).CompareNoCase(CString(cp1252::FromUtf8(b))) == 0;
}
}

BookModel::BookModel()
{
    // A new book starts with one sheet, "Tabelle1".
    AddSheet();
}

SheetModel* BookModel::FindSheet(std::string_view name)
{
    for (auto& sheet : m_sheets) {
        if (SameName(sheet->Name(), name))
            return sheet.get();
    }
    return nullptr;
}

SheetModel& BookModel::AddSheet()
{
    ++m_revision;
    std::string name;
    // The search starts at the sheet count plus one: with "Tabelle1" and "Tabelle3" present it
    // tries Tabelle3, then takes Tabelle4.
    for (std::size_t n = m_sheets.size() + 1;; ++n) {
        name = "Tabelle" + std::to_string(n);
        if (FindSheet(name) == nullptr)
            break;
    }
    m_sheets.push_back(std::make_unique<SheetModel>(name, m_styles, m_revision));
    return *m_sheets.back();
}

void BookModel::RenameSheet(SheetModel& sheet, std::string_view utf8)
{
    const std::string base = SanitiseSheetName(utf8);
    std::string name = base;
    // The sheet itself is no clash, so renaming to its own name keeps it. A second "Daten" becomes
    // "Daten (2)", the base cut to 27 code points so that base plus " (2)" stays within 31.
    for (int n = 2; ; ++n) {
        SheetModel* other = FindSheet(name);
        if (other == nullptr || other == &sheet)
            break;
        const std::string suffix = " (" + std::to_string(n) + ")";
        name = FirstCodePoints(base, kMaxSheetName - suffix.size()) + suffix;
    }
    sheet.SetName(name);
}

void BookModel::MarkSaved(std::string hostPath)
{
    m_savedPath = std::move(hostPath);
    m_savedRevision = m_revision;
}

std::string BookModel::SanitiseSheetName(std::string_view utf8)
{
    std::string name;
    for (const char c : utf8) {
        switch (c) {
        case '/': case '\\': case ':': name += '-'; break;
        case '[': name += '('; break;
        case ']': name += ')'; break;
        case '*': case '?': name += '_'; break;
        // Bytes at or above 0x80 pass unchanged, so UTF-8 letters survive; only control bytes
        // become spaces.
        default: name += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c; break;
        }
    }
    auto trim = [&] {
        const std::size_t first = name.find_first_not_of(" '");
        const std::size_t last = name.find_last_not_of(" '");
        name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
    };
    trim();
    name = FirstCodePoints(name, kMaxSheetName);
    // Trimmed again because the cut can leave a space or apostrophe at the end.
    trim();
    // The program keeps a sheet of this name for itself.
    if (SameName(name, "History") || SameName(name, "Verlauf"))
        name += " 1";
    return name.empty() ? "Tabelle1" : name;
}
}

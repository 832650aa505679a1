#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/workbook/SheetModel.h"
#include "platform/automation/workbook/StyleTable.h"

namespace vx::workbook
{
// A workbook of the server: its sheets, their shared styles, and where it was
// saved. The revision counts changes, so a book is saved again only when
// something changed since.
class BookModel
{
public:
    BookModel();

    StyleTable& Styles() { return m_styles; }
    const StyleTable& Styles() const { return m_styles; }
    std::size_t SheetCount() const { return m_sheets.size(); }
    SheetModel& Sheet(std::size_t index) { return *m_sheets[index]; }
    const SheetModel& Sheet(std::size_t index) const { return *m_sheets[index]; }
    // Finds a sheet by name (without case); null when there is none.
    SheetModel* FindSheet(std::string_view name);
    SheetModel& AddSheet();
    // Gives the sheet a name that a workbook file accepts and no other sheet
    // of the book has (see SanitiseSheetName).
    void RenameSheet(SheetModel& sheet, std::string_view utf8);

    std::uint64_t Revision() const { return m_revision; }
    const std::string& SavedPath() const { return m_savedPath; }
    bool NeedsSaving() const { return m_savedPath.empty() || m_savedRevision != m_revision; }
    void MarkSaved(std::string hostPath);

    // At most 31 characters, none of : \ / ? * [ ], no control characters, no
    // apostrophe at either end, not empty ("Tabelle1" then).
    static std::string SanitiseSheetName(std::string_view utf8);

private:
    std::uint64_t m_revision = 0;
    StyleTable m_styles;
    std::vector<std::unique_ptr<SheetModel>> m_sheets;
    std::string m_savedPath;         // host path of the file last written
    std::uint64_t m_savedRevision = 0;
};
}

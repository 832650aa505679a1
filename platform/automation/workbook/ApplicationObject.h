#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/automation/workbook/BookModel.h"
#include "platform/automation/workbook/DispatchObject.h"
#include "platform/automation/workbook/TextWidthMeter.h"

namespace vx::workbook
{
// The workbook server's application: its workbooks, whether it is visible to
// the user, and the export folder. Making it visible saves every workbook
// that changed (see ExportFolder) and, when the settings ask for it, opens
// each newly saved file with the desktop's program.
class ApplicationObject : public DispatchObject
{
public:
    // The factory of "Excel.Application": E_ACCESSDENIED when the export
    // folder cannot be made or written to.
    static HRESULT Create(IDispatch** server);

    std::shared_ptr<BookModel> AddBook();
    std::size_t BookCount() const { return m_books.size(); }
    std::shared_ptr<BookModel> Book(std::size_t index) const { return m_books[index]; }
    TextWidthMeter& Meter() { return m_meter; }

protected:
    void Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result) override;

private:
    explicit ApplicationObject(std::string folder);
    ~ApplicationObject() override;

    // Saves what changed; false with a German reason.
    bool SaveBooks(std::string& reason);

    std::string m_folder;                              // host path of the export folder
    std::vector<std::shared_ptr<BookModel>> m_books;   // the last one is active
    bool m_visible = false;
    bool m_userControl = false;
    TextWidthMeter m_meter;
};
}

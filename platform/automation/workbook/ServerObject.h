#pragma once

#include <memory>

#include "platform/automation/workbook/ApplicationObject.h"
#include "platform/automation/workbook/DispatchObject.h"

namespace vx::workbook
{
// An object of a workbook: it keeps the application and the book alive while
// a client holds it, and knows its sheet when it belongs to one.
class ServerObject : public DispatchObject
{
protected:
    ServerObject(ApplicationObject& application, std::shared_ptr<BookModel> book, SheetModel* sheet = nullptr);
    ~ServerObject() override;

    ApplicationObject& Application() { return m_application; }
    const std::shared_ptr<BookModel>& Book() const { return m_book; }
    SheetModel& Sheet() { return *m_sheet; }

private:
    ApplicationObject& m_application;
    std::shared_ptr<BookModel> m_book;
    SheetModel* m_sheet;   // owned by the book
};
}

/*
 * Holds a reference on the application from construction to destruction, keeping it alive while
 * this object exists.
 */
#include "platform/automation/workbook/ServerObject.h"

namespace vx::workbook
{
ServerObject::ServerObject(ApplicationObject& application, std::shared_ptr<BookModel> book, SheetModel* sheet)
    : m_application(application)
    , m_book(std::move(book))
    , m_sheet(sheet)
{
    m_application.AddRef();
}

ServerObject::~ServerObject()
{
    m_application.Release();
}
}

/*
 * Answers automation calls on the application's collection of workbooks: Add, Count and Item. Add
 * and Item hand out a new workbook object bound to a book that the application keeps. Workbooks
 * are numbered from 1 here and from 0 in the application.
 */
#include "platform/automation/workbook/WorkbooksObject.h"

#include "platform/automation/workbook/DispatchIds.h"
#include "platform/automation/workbook/ServerError.h"
#include "platform/automation/workbook/WorkbookObject.h"

namespace vx::workbook
{
// Only a reference to the application is kept, so the reference count taken here keeps it alive
// until the destructor releases it.
WorkbooksObject::WorkbooksObject(ApplicationObject& application) : m_application(application)
{
    m_application.AddRef();
}

WorkbooksObject::~WorkbooksObject()
{
    m_application.Release();
}

void WorkbooksObject::Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result)
{
    switch (member) {
    case dispid::Add:
        if (!IsMethod(flags))
            break;
        // Expect(1) allows at most the single template argument.
        arguments.Expect(1);
        // A template names a file to start from; the server starts empty.
        if (arguments.Has(0))
            Fail("Vorlagen f\xC3\xBCr neue Arbeitsmappen werden nicht unterst\xC3\xBCtzt.");
        // The application creates the book; the returned object shares it.
        ReturnObject(result, new WorkbookObject(m_application, m_application.AddBook()));
        return;
    case dispid::Count:
        if (!IsGet(flags))
            break;
        ReturnLong(result, static_cast<long>(m_application.BookCount()));
        return;
    case dispid::Item: {
        if (!IsGet(flags))
            break;
        const long index = DispatchArguments::ToLong(arguments.At(0));
        // With 3 books, Item(3) returns Book(2), while Item(0) and Item(4) fail with
        // DISP_E_BADINDEX.
        if (index < 1 || static_cast<std::size_t>(index) > m_application.BookCount())
            Fail(DISP_E_BADINDEX);
        ReturnObject(result, new WorkbookObject(m_application, m_application.Book(static_cast<std::size_t>(index - 1))));
        return;
    }
    default:
        break;
    }
    Fail(DISP_E_MEMBERNOTFOUND);
}
}

/*
 * Implements the workbook server's application object: Create prepares the export folder and
 * builds the object, and Call answers the automation properties Workbooks, ActiveWindow, Visible
 * and UserControl. Books are appended to m_books, and the last one backs the active window.
 * Turning Visible on saves every changed book through SaveBooks, and the destructor saves again
 * while the object is visible.
 */
#include "platform/automation/workbook/ApplicationObject.h"

#include "platform/automation/workbook/DesktopOpener.h"
#include "platform/automation/workbook/DispatchIds.h"
#include "platform/automation/workbook/ExportFolder.h"
#include "platform/automation/workbook/ServerError.h"
#include "platform/automation/workbook/WindowObject.h"
#include "platform/automation/workbook/WorkbookSettings.h"
#include "platform/automation/workbook/WorkbooksObject.h"
#include "platform/core/Cp1252.h"

namespace vx::workbook
{
HRESULT ApplicationObject::Create(IDispatch** server)
{
    if (server == nullptr)
        return E_POINTER;
    *server = nullptr;
    // The reason from ExportFolder is not passed on; callers see only E_ACCESSDENIED.
    std::string reason;
    std::string folder = ExportFolder::Prepare(reason);
    if (folder.empty())
        return E_ACCESSDENIED;
    *server = new ApplicationObject(std::move(folder));
    return S_OK;
}

ApplicationObject::ApplicationObject(std::string folder) : m_folder(std::move(folder))
{
}

ApplicationObject::~ApplicationObject()
{
    // Changes made after the user was given the workbook still reach its file.
    if (m_visible) {
        std::string ignored;
        SaveBooks(ignored);
    }
}

std::shared_ptr<BookModel> ApplicationObject::AddBook()
{
    m_books.push_back(std::make_shared<BookModel>());
    return m_books.back();
}

bool ApplicationObject::SaveBooks(std::string& reason)
{
    const bool open = WorkbookSettings::OpenAfterSaving();
    for (const auto& book : m_books) {
        if (!book->NeedsSaving())
            continue;
        // Read before saving, since a successful save gives the book its path; only a first save
        // may open the file.
        const bool first = book->SavedPath().empty();
        // Stops at the first failure, so books before it stay saved and later ones wait for the
        // next call.
        if (!ExportFolder::Save(*book, m_folder, reason))
            return false;
        if (first && open)
            DesktopOpener::Open(cp1252::ToUtf8(WorkbookSettings::Opener().View()), book->SavedPath());
    }
    return true;
}

void ApplicationObject::Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result)
{
    switch (member) {
    case dispid::Workbooks:
        if (!IsGet(flags))
            break;
        // Each get hands out a new collection object over this application.
        ReturnObject(result, new WorkbooksObject(*this));
        return;
    case dispid::ActiveWindow:
        if (!IsGet(flags))
            break;
        result.vt = VT_DISPATCH;
        // With no workbook the caller gets a VT_DISPATCH holding null.
        result.pdispVal = m_books.empty() ? nullptr : new WindowObject(*this, m_books.back());
        return;
    case dispid::Visible:
        if (IsPut(flags)) {
            const bool visible = DispatchArguments::ToBool(arguments.NewValue());
            std::string reason;
            // Saving happens on every put of true, also when already visible; a put of false only
            // clears the flag.
            if (visible && !SaveBooks(reason))
                Fail(reason);
            m_visible = visible;
            return;
        }
        if (IsGet(flags)) {
            ReturnBool(result, m_visible);
            return;
        }
        break;
    case dispid::UserControl:
        if (IsPut(flags)) {
            m_userControl = DispatchArguments::ToBool(arguments.NewValue());
            return;
        }
        if (IsGet(flags)) {
            ReturnBool(result, m_userControl);
            return;
        }
        break;
    default:
        break;
    }
    // Unknown members, and a get or put that a member does not support, all end here.
    Fail(DISP_E_MEMBERNOTFOUND);
}
}

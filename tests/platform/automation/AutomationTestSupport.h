#pragma once

#include "platform/automation/Automation.h"
#include "platform/core/COleDispatchException.h"

namespace vxtest
{
// What a call threw, as automation reports it: the status of a COleException,
// DISP_E_EXCEPTION for a COleDispatchException (its description in
// `description`), S_OK when nothing was thrown.
template <class Call>
HRESULT AutomationStatusOf(Call&& call, CString* description = nullptr)
{
    try {
        call();
    } catch (COleDispatchException* error) {
        if (description != nullptr)
            *description = error->m_strDescription;
        error->Delete();
        return DISP_E_EXCEPTION;
    } catch (COleException* error) {
        const HRESULT status = error->m_sc;
        error->Delete();
        return status;
    }
    return S_OK;
}
}

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sys/HostPath.h"
#include "sheet/ExcelApplication.h"
#include "sheet/ExcelRange.h"
#include "sheet/ExcelWorkbook.h"
#include "sheet/ExcelWorkbooks.h"
#include "sheet/ExcelWorksheet.h"
#include "sheet/ExcelWorksheets.h"
#include "tests/support/TestHome.h"
#include "tests/support/WorkbookReader.h"

namespace vxtest
{
// The .xlsx files in a folder (hidden ones too), sorted.
inline std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

// A workbook server started on an export folder of its own, with a new
// workbook whose first sheet is at hand.
class WorkbookServerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        folder = MakeTempDir("export");
        ASSERT_TRUE(vx::workbook::WorkbookSettings::SetExportFolder(vx::FromHostPath(folder)));
        ASSERT_TRUE(application.CreateDispatch("Excel.Application"));
        Excel::Workbooks books(application.GetWorkbooks());
        Excel::_Workbook book(books.Add(covOptional));
        Excel::Worksheets sheets(book.GetWorksheets());
        sheet.AttachDispatch(sheets.GetItem(COleVariant(1L)));
    }

    Excel::Range Range(const char* first, const char* last = nullptr)
    {
        return Excel::Range(sheet.GetRange(COleVariant(first), last != nullptr ? COleVariant(last) : covOptional));
    }

    // Shows the workbook, which saves it; the path of the one file written.
    std::string Save()
    {
        application.SetVisible(TRUE);
        const std::vector<std::string> files = FilesIn(folder);
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? std::string() : folder + "/" + files.front();
    }

    // Saves and reads the first sheet back with openpyxl.
    WorkbookSheet SaveAndRead()
    {
        WorkbookContent content;
        std::string error;
        const std::string path = Save();
        EXPECT_TRUE(ReadWorkbook(path, content, error)) << error;
        return content.sheets.empty() ? WorkbookSheet {} : content.sheets.front();
    }

    std::string folder;
    Excel::_Application application;
    Excel::_Worksheet sheet;
};
}

#define VX_REQUIRE_OPENPYXL()                                   \
    do {                                                        \
        if (const std::string missing = vxtest::OpenpyxlMissing(); !missing.empty()) \
            GTEST_SKIP() << missing;                            \
    } while (false)

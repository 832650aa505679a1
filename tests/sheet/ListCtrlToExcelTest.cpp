// Workbook export of a list control, read back with openpyxl: first through
// a window that answers the list-view messages as every list view does, then
// (where the report-view control is part of the host layer) the control
// itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "platform/ui/Ui.h"
#include "tests/platform/automation/AutomationTestSupport.h"
#include "sheet/ListCtrlToExcel.h"

#include "platform/ui/CListCtrl.h"

namespace
{
// Has the field order of the ANSI list-view column structure (LVCOLUMNA) up to iOrder. The window
// procedure reads pszText and cchTextMax through it from the lParam the export sends.
struct ColumnRecord
{
    UINT mask;
    int fmt;
    int cx;
    LPSTR pszText;
    int cchTextMax;
    int iSubItem;
    int iImage;
    int iOrder;
};

// Has the field order of the ANSI list-view item structure (LVITEMA) up to iIndent. Only iSubItem,
// pszText and cchTextMax are read.
struct ItemRecord
{
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
    int iIndent;
};

// What the answering window shows (code page 1252).
const std::vector<std::string> kColumns = {"Name", "Ort", "Umsatz"};
// Each test assigns it before exporting. Each inner vector holds one text per entry of kColumns,
// and ListViewProc indexes it by item (wParam) and then by subitem.
std::vector<std::vector<std::string>> g_items;

// Writes at most size - 1 characters plus a terminator and returns the count written. For example,
// "Umsatz" into a buffer of 4 gives "Ums" and returns 3. A null buffer or a size of zero or less
// writes nothing and returns 0.
LRESULT CopyOut(const std::string& text, LPSTR target, int size)
{
    if (target == nullptr || size <= 0)
        return 0;
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    text.copy(target, length);
    target[length] = '\0';
    return static_cast<LRESULT>(length);
}

// Answers three messages: item count, column header and item text. Everything else goes to
// DefWindowProcA.
LRESULT CALLBACK ListViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case 0x1000 + 4:   // LVM_GETITEMCOUNT
        return static_cast<LRESULT>(g_items.size());
    case 0x1000 + 25: {   // LVM_GETCOLUMNA
        auto* column = reinterpret_cast<ColumnRecord*>(lParam);
        // Any column index past the three headers answers FALSE and leaves the buffer alone, as
        // for a column the list does not have.
        if (wParam >= kColumns.size())
            return FALSE;
        CopyOut(kColumns[wParam], column->pszText, column->cchTextMax);
        return TRUE;
    }
    case 0x1000 + 45: {   // LVM_GETITEMTEXTA
        auto* item = reinterpret_cast<ItemRecord*>(lParam);
        // An item or subitem out of range gives 0 characters and leaves the buffer unwritten.
        if (wParam >= g_items.size() || item->iSubItem < 0 || static_cast<std::size_t>(item->iSubItem) >= kColumns.size())
            return 0;
        return CopyOut(g_items[wParam][static_cast<std::size_t>(item->iSubItem)], item->pszText, item->cchTextMax);
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

class ListExport : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fresh folder per test, so Read can demand exactly one exported file.
        folder = vxtest::MakeTempDir("export");
        ASSERT_TRUE(vx::workbook::WorkbookSettings::SetExportFolder(vx::FromHostPath(folder)));
        WNDCLASSA windowClass {};
        windowClass.lpfnWndProc = ListViewProc;
        windowClass.lpszClassName = "VxTestListView";
        // The result is not checked, because the class only has to exist when the window is
        // created below.
        RegisterClassA(&windowClass);
        list = CreateWindowExA(0, "VxTestListView", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(list, nullptr);
    }

    void TearDown() override
    {
        DestroyWindow(list);
    }

    // Fails the test and returns an empty sheet when the folder holds no file, several files, or
    // an unreadable workbook. Otherwise it returns the first sheet.
    vxtest::WorkbookSheet Read()
    {
        const std::vector<std::string> files = vxtest::FilesIn(folder);
        EXPECT_EQ(files.size(), 1u);
        vxtest::WorkbookContent content;
        std::string error;
        if (files.size() != 1 || !vxtest::ReadWorkbook(folder + "/" + files.front(), content, error)) {
            ADD_FAILURE() << error;
            return {};
        }
        return content.sheets.front();
    }

    std::string folder;
    HWND list = nullptr;
    // Records message boxes instead of showing them, so tests can count them and read their texts.
    vx::ScopedMessageBoxRecorder boxes;
};

TEST_F(ListExport, HeadersAndItemsArriveAsTextsBelowTheTitle)
{
    VX_REQUIRE_OPENPYXL();
    const std::string longText(1500, 'w');
    // The bytes FC and F6 are code page 1252 and are expected back as UTF-8 below. Number-like,
    // formula-like, zero-padded and 1500-character texts must all stay unchanged.
    g_items = {{"M\xFCller", "K\xF6ln", "1.234,50"}, {"=HYPERLINK(\"x\")", "", "00123"}, {longText, "Ulm", "7"}};
    ASSERT_EQ(ListViewToExcel(list, "Kunden"), 0);
    EXPECT_EQ(boxes.Count(), 0u);
    const vxtest::WorkbookSheet read = Read();
    EXPECT_EQ(read.name, "Kunden");
    EXPECT_EQ(read.cells.at("A1").value, "Kunden");
    EXPECT_TRUE(read.cells.at("A1").bold);
    EXPECT_EQ(read.cells.at("A2").value, "Name");
    EXPECT_EQ(read.cells.at("C2").value, "Umsatz");
    EXPECT_EQ(read.cells.at("B2").align, "center");
    EXPECT_EQ(read.cells.at("A3").value, "M\xC3\xBCller");
    EXPECT_EQ(read.cells.at("C3").value, "1.234,50");
    // Type "s": "1.234,50" is stored as text, not parsed as a number.
    EXPECT_EQ(read.cells.at("C3").type, "s");
    EXPECT_EQ(read.cells.at("A4").value, "=HYPERLINK(\"x\")");
    EXPECT_EQ(read.cells.at("A4").type, "s");
    // An empty subitem text writes no cell at all.
    EXPECT_EQ(read.cells.count("B4"), 0u);
    EXPECT_EQ(read.cells.at("C4").value, "00123");
    EXPECT_EQ(read.cells.at("A5").value, longText);
    // The title and header rows repeat on each printed page, and the panes freeze just below them.
    EXPECT_EQ(read.printTitleRows, "$1:$2");
    EXPECT_EQ(read.freeze, "A3");
    EXPECT_GT(read.columnWidths.at("B"), 2.0);
}

TEST_F(ListExport, WithoutTitleTheHeadersTakeTheFirstRow)
{
    VX_REQUIRE_OPENPYXL();
    g_items = {{"a", "b", "c"}};
    ASSERT_EQ(ListViewToExcel(list, nullptr), 0);
    const vxtest::WorkbookSheet read = Read();
    EXPECT_EQ(read.cells.at("A1").value, "Name");
    EXPECT_EQ(read.cells.at("A2").value, "a");
    EXPECT_EQ(read.printTitleRows, "$1:$1");
}

TEST_F(ListExport, NoServerNoListNoFile)
{
    g_items = {{"a", "b", "c"}};
    // Registering an empty factory makes starting Excel fail. The previous registration it returns
    // is put back at once so later tests can still start Excel.
    auto previous = vx::RegisterAutomationServer("Excel.Application", {});
    EXPECT_EQ(ListViewToExcel(list, "Kunden"), 1);
    vx::RegisterAutomationServer("Excel.Application", previous);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, "Cannot start Excel.");
    // A null window also returns 1. Neither failure may leave a file in the folder.
    EXPECT_EQ(ListViewToExcel(nullptr, "Kunden"), 1);
    EXPECT_TRUE(vxtest::FilesIn(folder).empty());
}

TEST_F(ListExport, TheReportViewControlExportsItsTexts)
{
    VX_REQUIRE_OPENPYXL();
    // A plain popup only serves as parent for the real report-view control.
    HWND parentWindow = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    CListCtrl control;
    ASSERT_TRUE(control.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), CWnd::FromHandle(parentWindow),
                               100));
    control.InsertColumn(0, "Name");
    control.InsertColumn(1, "Ort");
    control.InsertItem(0, "M\xFCller");
    control.SetItemText(0, 1, "K\xF6ln");
    EXPECT_EQ(ListCtrlToExcel(&control, "Liste"), 0);
    // The null call must not add a second file, or Read would fail its one-file check.
    EXPECT_EQ(ListCtrlToExcel(nullptr, "Liste"), 1);
    control.DestroyWindow();
    DestroyWindow(parentWindow);
    const vxtest::WorkbookSheet read = Read();
    // With the title "Liste" in row 1, headers sit in row 2 and the first item in row 3.
    EXPECT_EQ(read.cells.at("A2").value, "Name");
    EXPECT_EQ(read.cells.at("B3").value, "K\xC3\xB6ln");
}
}

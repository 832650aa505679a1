// A report-view list control written in the schema of the grid's export.
#include <gtest/gtest.h>

#include "platform/ui/CListCtrl.h"
#include "sheet/ListCtrlToXML.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestHome.h"

namespace
{
// Three columns with left, right and centre alignment, and two items. The second item sets only
// its first text.
class ListCtrlXml : public uitest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        HWND top = MakeTopLevel();
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, RECT{0, 0, 300, 200}, CWnd::FromHandle(top), 7));
        list.InsertColumn(0, "Name", LVCFMT_LEFT, 120);
        // The "<" and the byte 0x80 must survive escaping, saving and loading unchanged.
        list.InsertColumn(1, "Betrag <\x80>", LVCFMT_RIGHT, 70);
        // A column of width 0 still becomes a field, with Width "0.00".
        list.InsertColumn(2, "Ort", LVCFMT_CENTER, 0);
        list.InsertItem(0, "M\xFCller & Co");
        list.SetItemText(0, 1, "1.234,50");
        list.SetItemText(0, 2, "K\xF6ln");
        list.InsertItem(1, "O'Brien \"Bob\"");
    }

    CListCtrl list;
};
}

// The title appears twice: as the root's Title attribute and as the Description/Title text. Fields
// follow column order, and each takes Align from the column format. Row children are named Col1,
// Col2, … by column position.
TEST_F(ListCtrlXml, HeadersTitleTheFieldsAndItemsFillTheRows)
{
    CXmlDocument document;
    ASSERT_EQ(ListCtrlToXML(&list, "Kunden", &document), 0);
    const std::string path = vxtest::MakeTempDir("list") + "/kunden.xml";
    ASSERT_EQ(document.save(path.c_str()), S_OK);
    CXmlDocument loaded;
    ASSERT_TRUE(loaded.load(path.c_str()));

    EXPECT_EQ(loaded.documentElement().getAttribute("Title"), "Kunden");
    EXPECT_EQ(loaded.selectSingleNode("/Data/Description/Title").text(), "Kunden");
    const CXmlNodeList fields = loaded.selectNodes("/Data/Fields/Field");
    ASSERT_EQ(fields.length(), 3);
    const char* titles[] = {"Name", "Betrag <\x80>", "Ort"};
    const char* aligns[] = {"Left", "Right", "Center"};
    for (long i = 0; i < 3; ++i) {
        const CXmlElement field = fields.item(i);
        EXPECT_EQ(field.getAttribute("Title"), titles[i]);
        EXPECT_EQ(field.getAttribute("Align"), aligns[i]);
        EXPECT_EQ(field.getAttribute("dt:dt"), "string");
    }
    EXPECT_EQ(CXmlElement(fields.item(2)).getAttribute("Width"), "0.00");
    EXPECT_EQ(loaded.selectSingleNode("/Data/Rows/Row[1]/Col1").text(), "M\xFCller & Co");
    EXPECT_EQ(loaded.selectSingleNode("/Data/Rows/Row[1]/Col3").text(), "K\xF6ln");
    EXPECT_EQ(loaded.selectSingleNode("/Data/Rows/Row[2]/Col1").text(), "O'Brien \"Bob\"");
    // An unset subitem still gets an element, with empty text.
    EXPECT_EQ(loaded.selectSingleNode("/Data/Rows/Row[2]/Col2").text(), "");
    // 2 rows × 3 columns, so every column is written for every row, empty or not.
    EXPECT_EQ(loaded.selectNodes("/Data/Rows/Row/*").length(), 6);
}

TEST_F(ListCtrlXml, NoListOrNoDocumentChangesNothing)
{
    CXmlDocument document;
    ASSERT_TRUE(document.loadXML("<Alt/>"));
    // Never created, so it has no window, which counts as failure just like a null pointer.
    CListCtrl noWindow;
    EXPECT_EQ(ListCtrlToXML(&noWindow, "x", &document), 1);
    EXPECT_EQ(ListCtrlToXML(nullptr, "x", &document), 1);
    EXPECT_EQ(ListCtrlToXML(&list, "x", nullptr), 1);
    // Failed calls must leave an existing document untouched.
    EXPECT_EQ(document.documentElement().tagName(), "Alt");
}

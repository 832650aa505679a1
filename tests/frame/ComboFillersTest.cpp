/*
 * Tests the combo fillers, which empty a combo box and add texts read by ID from the application's
 * string resources, and VXFindComboItemWithData. For each test the fixture installs a small
 * resource table as the application's and creates a drop-down list in a popup. It removes both
 * afterwards.
 */
#include <gtest/gtest.h>

#include "frame/ComboFillers.h"
#include "platform/core/ModuleRegistry.h"
#include "platform/core/ResourceTable.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "platform/ui/Ui.h"

namespace
{
// The texts live in the application's resources; these are a test's own.
const VxStringResource kAllStrings[] = {
    {11170, "m\xE4nnlich", 8}, {11171, "weiblich", 8},
    {11172, "evangelisch", 11}, {11173, "r\xF6misch-katholisch", 18}, {11174, "keine", 5}, {11175, "sonstige", 8},
};
// IDs 11170 and 11171 feed ComboGeschlecht and 11172 to 11175 feed ComboKonfession, as the
// expected items show; the third field is the text length.
const VxResourceTable kAll{kAllStrings, 6, nullptr, 0};
const VxStringResource kPartStrings[] = {{11172, "evangelisch", 11}, {11173, "alt-katholisch", 14}};
// kPart lacks 11174, so ComboKonfession stops after two items, and it lacks 11170, so
// ComboGeschlecht adds nothing.
const VxResourceTable kPart{kPartStrings, 2, nullptr, 0};

class ComboFillersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vx::ModuleRegistry::SetApplicationResources(&kAll);
        m_top = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(m_combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 100), CWnd::FromHandle(m_top), 7));
    }
    void TearDown() override
    {
        m_combo.DestroyWindow();
        DestroyWindow(m_top);
        // Resetting to null keeps later tests from seeing this table.
        vx::ModuleRegistry::SetApplicationResources(nullptr);
    }

    std::vector<CString> Items()
    {
        std::vector<CString> items;
        for (int i = 0; i < m_combo.GetCount(); ++i) {
            CString text;
            m_combo.GetLBText(i, text);
            items.push_back(text);
        }
        return items;
    }

    HWND m_top = nullptr;
    CComboBox m_combo;
};

TEST_F(ComboFillersTest, FillersEmptyTheBoxAndAddTheApplicationsTexts)
{
    m_combo.AddString("alt");
    // "alt" is no longer among the items, which shows the box is emptied before texts are added.
    EXPECT_EQ(ComboGeschlecht(&m_combo), 0);
    EXPECT_EQ(Items(), (std::vector<CString>{"m\xE4nnlich", "weiblich"}));
    EXPECT_EQ(ComboKonfession(&m_combo), 0);
    EXPECT_EQ(Items(), (std::vector<CString>{"evangelisch", "r\xF6misch-katholisch", "keine", "sonstige"}));
}

TEST_F(ComboFillersTest, AMissingTextStopsWithOneAndKeepsWhatWasAdded)
{
    vx::ModuleRegistry::SetApplicationResources(&kPart);
    EXPECT_EQ(ComboKonfession(&m_combo), 1);
    EXPECT_EQ(Items(), (std::vector<CString>{"evangelisch", "alt-katholisch"}));
    EXPECT_EQ(ComboGeschlecht(&m_combo), 1);
    // The box was already emptied when the first text turned out missing, so it is left with no
    // items.
    EXPECT_EQ(m_combo.GetCount(), 0);
}

TEST_F(ComboFillersTest, NullCombosAssertAndFail)
{
    vx::ScopedMessageBoxRecorder boxes;
    EXPECT_EQ(ComboGeschlecht(nullptr), 1);
    EXPECT_EQ(ComboKonfession(nullptr), 1);
    EXPECT_EQ(VXFindComboItemWithData(nullptr, 5), -1);
    ASSERT_EQ(boxes.Count(), 3u);
    // Each null call shows an assertion box that names the failed condition.
    EXPECT_NE(boxes.Last().text.Find("pCombo != NULL"), -1);
}

TEST_F(ComboFillersTest, ItemsAreFoundByTheirData)
{
    EXPECT_EQ(VXFindComboItemWithData(&m_combo, 0), -1) << "empty box";
    for (unsigned long data : {30ul, 10ul, 20ul, 10ul})
        m_combo.SetItemData(m_combo.AddString("x"), data);
    // Data 10 occurs at indexes 1 and 3; the first match is returned.
    EXPECT_EQ(VXFindComboItemWithData(&m_combo, 10), 1);
    EXPECT_EQ(VXFindComboItemWithData(&m_combo, 20), 2);
    EXPECT_EQ(VXFindComboItemWithData(&m_combo, 99), -1);
}
}

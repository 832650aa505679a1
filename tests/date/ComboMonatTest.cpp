/*
 * Tests ComboMonat, which fills a combo box with month names. The fixture makes a popup parent and
 * a drop-down-list combo, and Items reads the box's texts back for comparison. A replaced window
 * procedure makes the box refuse one item, to check that filling stops there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "date/Date.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/WindowApi.h"

namespace
{
class ComboMonat : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.CreateEx(0, "STATIC", "Monate", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
        ASSERT_TRUE(m_combo.Create(CBS_DROPDOWNLIST, CRect(10, 10, 130, 200), &m_dialog, 1001));
    }

    void TearDown() override { m_dialog.DestroyWindow(); }

    std::vector<CString> Items() const
    {
        std::vector<CString> items;
        for (int index = 0; index < m_combo.GetCount(); ++index) {
            CString text;
            m_combo.GetLBText(index, text);
            items.push_back(text);
        }
        return items;
    }

    CWnd m_dialog;
    CComboBox m_combo;
};

// A combo box procedure that refuses the fifth item.
WNDPROC g_comboProc = nullptr;
int g_additions = 0;

LRESULT RefuseFifthItem(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Counts each CB_ADDSTRING; the fifth gets CB_ERRSPACE without reaching the box, and all other
    // messages go to the saved procedure.
    if (message == CB_ADDSTRING && ++g_additions == 5)
        return CB_ERRSPACE;
    return CallWindowProcA(g_comboProc, hWnd, message, wParam, lParam);
}
}

TEST_F(ComboMonat, FillsTheTwelveMonthsInOrder)
{
    m_combo.AddString("alt");
    // The old item must be gone afterwards, so ComboMonat empties the box before it fills it.
    EXPECT_EQ(::ComboMonat(&m_combo, 0), 0);
    const std::vector<CString> months = {"Januar", "Februar", "M\xE4rz", "April", "Mai", "Juni",
                                         "Juli", "August", "September", "Oktober", "November", "Dezember"};
    EXPECT_EQ(Items(), months);

    // Variant 151 changes only the first name, January, to Jänner.
    EXPECT_EQ(::ComboMonat(&m_combo, 151), 0);
    std::vector<CString> austrian = months;
    austrian[0] = "J\xE4nner";
    EXPECT_EQ(Items(), austrian);
}

TEST_F(ComboMonat, StopsAtTheFirstItemTheBoxRefuses)
{
    g_additions = 0;
    g_comboProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(m_combo.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RefuseFifthItem)));
    ASSERT_NE(g_comboProc, nullptr);
    EXPECT_EQ(::ComboMonat(&m_combo, 0), -1);
    // Four items stay and the counter stops at five, so filling ends at the first refusal and
    // returns -1.
    EXPECT_EQ(m_combo.GetCount(), 4);
    EXPECT_EQ(g_additions, 5);
}

TEST(ComboMonatWithoutBox, FailsWithoutABox)
{
    vx::ScopedMessageBoxRecorder boxes;
    // A null box raises one assertion box with expression FALSE and still returns -1.
    EXPECT_EQ(::ComboMonat(nullptr, 0), -1);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text.Find("Expression:\tFALSE\n"), 0);

    // An object whose window was never made cannot take the months either.
    CComboBox unmade;
    EXPECT_EQ(::ComboMonat(&unmade, 0), -1);
}

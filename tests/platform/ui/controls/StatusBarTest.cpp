// The status bar: panes from string ids, the stretch pane taking what is left,
// texts, the layout after the parent changes size, and the classic look.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/ModuleRegistry.h"
#include "platform/core/ResourceTable.h"
#include "platform/gfx/Gfx.h"
#include "tests/platform/ui/controls/ControlTestSupport.h"

namespace
{
// Command ids of the panes; kMissingId has no entry in kStrings and makes SetIndicators fail.
constexpr UINT kCapsId = 0xE701;
constexpr UINT kNumId = 0xE702;
constexpr UINT kMissingId = 0xE7FF;

// Each entry holds an id, its text and the text's length.
const VxStringResource kStrings[] = {
    {kCapsId, "UF", 2},
    {kNumId, "NUM", 3},
};
// Two strings and no second list, passed as nullptr and 0.
const VxResourceTable kTable{kStrings, 2, nullptr, 0};

class StatusBarTest : public uitest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // Installed so SetIndicators can load each pane's text by its id; TearDown removes it
        // after the base teardown.
        vx::ModuleRegistry::SetApplicationResources(&kTable);
        ASSERT_TRUE(m_frame.CreateTop(WS_OVERLAPPED | WS_THICKFRAME | WS_VISIBLE));
        ASSERT_TRUE(m_bar.Create(&m_frame));
        // ID_SEPARATOR gives an empty first pane, which the bar makes the stretch pane.
        const UINT indicators[] = {ID_SEPARATOR, kCapsId, kNumId};
        ASSERT_TRUE(m_bar.SetIndicators(indicators, 3));
        vx::ui::PaintAll();
    }
    void TearDown() override
    {
        UiTest::TearDown();
        vx::ModuleRegistry::SetApplicationResources(nullptr);
    }
    // GetItemRect is in the bar's client coordinates; for an index past the panes the rect stays
    // empty.
    CRect Pane(int index) const
    {
        CRect rect;
        m_bar.GetItemRect(index, &rect);
        return rect;
    }
    // Reads what the control shows through SB_GETTEXTA, as opposed to GetPaneText, which returns
    // the stored text; the two differ for delayed updates and disabled panes.
    std::string ControlText(int index) const
    {
        char text[256] = {};
        m_bar.SendMessage(SB_GETTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return text;
    }

    controltest::NotifyFrame m_frame;
    CStatusBar m_bar;
};

TEST_F(StatusBarTest, IndicatorsTakeTheirTextsFromTheStringTable)
{
    EXPECT_EQ(m_bar.GetCount(), 3);
    EXPECT_EQ(m_bar.GetDlgCtrlID(), AFX_IDW_STATUS_BAR);
    EXPECT_STREQ(m_bar.GetPaneText(1).GetString(), "UF");
    EXPECT_EQ(ControlText(2), "NUM");
    EXPECT_EQ(ControlText(0), "");
    EXPECT_EQ(m_bar.CommandToIndex(kNumId), 2);
    EXPECT_EQ(m_bar.CommandToIndex(ID_SEPARATOR), 0);
    EXPECT_EQ(m_bar.CommandToIndex(4711), -1);
    EXPECT_EQ(m_bar.GetItemID(1), kCapsId);
    EXPECT_NE(m_bar.GetPaneStyle(0) & SBPS_STRETCH, 0u);
    EXPECT_EQ(m_bar.GetPaneStyle(1), static_cast<UINT>(SBPS_NORMAL));

    const UINT withMissing[] = {kCapsId, kMissingId};
    // The id without a string makes the call fail, yet the bar still takes both panes and leaves
    // that pane's text empty.
    EXPECT_FALSE(m_bar.SetIndicators(withMissing, 2)) << "an id without a string";
    EXPECT_EQ(m_bar.GetCount(), 2);
    EXPECT_STREQ(m_bar.GetPaneText(1).GetString(), "");
}

TEST_F(StatusBarTest, TheStretchPaneTakesWhatTheOthersLeaveAlsoAfterResizing)
{
    CRect client;
    m_frame.GetClientRect(&client);
    CRect bar;
    m_bar.GetWindowRect(&bar);
    m_frame.ScreenToClient(&bar);
    // The bar sits at the bottom of the frame's client area and spans all of its width.
    EXPECT_EQ(bar.bottom, client.bottom);
    EXPECT_EQ(bar.Width(), client.Width());

    const CRect stretch = Pane(0);
    const CRect caps = Pane(1);
    const CRect num = Pane(2);
    // The size grip is as wide as a vertical scroll bar, and the last pane ends where it begins.
    const int grip = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(stretch.left, 0);
    EXPECT_EQ(num.right, bar.Width() - grip);
    EXPECT_LT(stretch.right, caps.left);
    EXPECT_LT(caps.right, num.left);
    // Normal panes are as wide as their texts need.
    EXPECT_GT(num.Width(), caps.Width()) << "\"NUM\" is wider than \"UF\"";

    // The client widens by 120, which the next lines expect.
    m_frame.SetWindowPos(nullptr, 0, 0, 520, 300, SWP_NOMOVE | SWP_NOZORDER);
    CRect grown;
    m_frame.GetClientRect(&grown);
    m_bar.GetWindowRect(&bar);
    m_frame.ScreenToClient(&bar);
    EXPECT_EQ(bar.bottom, grown.bottom);
    EXPECT_EQ(bar.Width(), grown.Width());
    const int more = grown.Width() - client.Width();
    EXPECT_EQ(more, 120);
    // All extra width goes to the stretch pane; the other panes keep their widths and move right
    // by 120.
    EXPECT_EQ(Pane(0).Width(), stretch.Width() + more);
    EXPECT_EQ(Pane(1), caps + CPoint(more, 0));
    EXPECT_EQ(Pane(2), num + CPoint(more, 0));

    // A fixed width, and the stretch moved to another pane.
    m_bar.SetPaneInfo(0, ID_SEPARATOR, SBPS_NORMAL, 60);
    m_bar.SetPaneStyle(1, SBPS_STRETCH);
    // A fixed width of 60 gives a right edge of 68, so the bar adds 8 pixels to the width asked
    // for.
    EXPECT_EQ(Pane(0).right, 60 + 8);
    EXPECT_EQ(Pane(2).Width(), num.Width());
    // Neighbouring panes are 2 pixels apart.
    EXPECT_EQ(Pane(1).left, Pane(0).right + 2);
    EXPECT_EQ(Pane(1).right, Pane(2).left - 2);
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    // GetPaneInfo reports the width as set, 60, not the 68 laid out.
    m_bar.GetPaneInfo(0, id, style, width);
    EXPECT_EQ(width, 60);
    EXPECT_EQ(style, static_cast<UINT>(SBPS_NORMAL));
}

TEST_F(StatusBarTest, PaneTextsRoundTrip)
{
    EXPECT_TRUE(m_bar.SetPaneText(0, "Bereit"));
    EXPECT_STREQ(m_bar.GetPaneText(0).GetString(), "Bereit");
    CString text;
    m_bar.GetPaneText(0, text);
    EXPECT_STREQ(text.GetString(), "Bereit");
    EXPECT_EQ(ControlText(0), "Bereit");

    // With FALSE the stored text changes but the control keeps showing the old one.
    m_bar.SetPaneText(0, "Datei wird gespeichert", FALSE);
    EXPECT_STREQ(m_bar.GetPaneText(0).GetString(), "Datei wird gespeichert");
    EXPECT_EQ(ControlText(0), "Bereit") << "not shown before the bar is updated";

    // A disabled pane keeps its text but shows none.
    m_bar.SetPaneStyle(1, SBPS_DISABLED);
    EXPECT_EQ(ControlText(1), "");
    EXPECT_STREQ(m_bar.GetPaneText(1).GetString(), "UF");
    m_bar.SetPaneStyle(1, SBPS_NORMAL);
    EXPECT_EQ(ControlText(1), "UF");

    // Indices 3 and -1 are outside the three panes: setting fails, getting returns empty text and
    // GetItemRect leaves the rect empty.
    EXPECT_FALSE(m_bar.SetPaneText(3, "zu weit"));
    EXPECT_FALSE(m_bar.SetPaneText(-1, "zu weit"));
    EXPECT_STREQ(m_bar.GetPaneText(3).GetString(), "");
    EXPECT_EQ(Pane(7), CRect());
}

TEST_F(StatusBarTest, PanesAreSunkenAndTheGripSitsInTheCorner)
{
    m_bar.SetPaneStyle(2, SBPS_NOBORDERS);
    vx::ui::PaintAll();
    const CRect caps = Pane(1);
    const HWND bar = m_bar.m_hWnd;
    // A sunken pane has shadow on its left and top and highlight on its right and bottom; the
    // pixel just left of it is the face-coloured gap.
    EXPECT_EQ(vx::ui::ClientPixel(bar, caps.left, caps.top + 4), GetSysColor(COLOR_BTNSHADOW)) << "left edge";
    EXPECT_EQ(vx::ui::ClientPixel(bar, caps.left + 4, caps.top), GetSysColor(COLOR_BTNSHADOW)) << "top edge";
    EXPECT_EQ(vx::ui::ClientPixel(bar, caps.right - 1, caps.top + 4), GetSysColor(COLOR_BTNHIGHLIGHT)) << "right edge";
    EXPECT_EQ(vx::ui::ClientPixel(bar, caps.left + 4, caps.bottom - 1), GetSysColor(COLOR_BTNHIGHLIGHT)) << "bottom edge";
    EXPECT_EQ(vx::ui::ClientPixel(bar, caps.left - 1, caps.top + 4), GetSysColor(COLOR_BTNFACE)) << "the gap";

    const CRect num = Pane(2);
    // SBPS_NOBORDERS leaves the pane edge in the face colour.
    EXPECT_EQ(vx::ui::ClientPixel(bar, num.left, num.top + 4), GetSysColor(COLOR_BTNFACE)) << "no borders";

    CRect client;
    m_bar.GetClientRect(&client);
    // Counts shadow pixels in the bar's bottom-right 12 x 12 corner; more than 6 means grip lines
    // are drawn there.
    int gripShadows = 0;
    for (int x = client.right - 12; x < client.right; ++x)
        for (int y = client.bottom - 12; y < client.bottom; ++y)
            gripShadows += vx::ui::ClientPixel(bar, x, y) == GetSysColor(COLOR_BTNSHADOW) ? 1 : 0;
    EXPECT_GT(gripShadows, 6);
}
}

namespace
{
// A bar that adds a mark of its own after the base drew the panes.
class MarkedBar : public CStatusBar
{
protected:
    // The base paints the panes first, then a red square from (2, 6) to (8, 12) goes over them.
    void DoPaint(CDC* pDC) override
    {
        CStatusBar::DoPaint(pDC);
        pDC->FillSolidRect(CRect(2, 6, 8, 12), RGB(255, 0, 0));
    }
};

TEST_F(StatusBarTest, ADerivedBarDrawsOverThePanesInDoPaint)
{
    MarkedBar marked;
    ASSERT_TRUE(marked.Create(&m_frame));
    const UINT indicators[] = {ID_SEPARATOR, kCapsId, kNumId};
    ASSERT_TRUE(marked.SetIndicators(indicators, 3));
    // Both bars sit at the bottom of the same frame with the same panes; only one is shown at a
    // time while pixels are read.
    m_bar.ShowWindow(SW_HIDE);
    vx::ui::PaintAll();
    EXPECT_EQ(vx::ui::ClientPixel(marked.m_hWnd, 4, 8), RGB(255, 0, 0));
    // Everywhere else it looks like a plain bar.
    m_bar.ShowWindow(SW_SHOW);
    marked.ShowWindow(SW_HIDE);
    vx::ui::PaintAll();
    const CRect pane = Pane(1);
    // Reference pixels from the plain bar: one on pane 1's left edge, one just inside near its
    // top.
    const COLORREF plainEdge = vx::ui::ClientPixel(m_bar.m_hWnd, pane.left, pane.top + 5);
    const COLORREF plainText = vx::ui::ClientPixel(m_bar.m_hWnd, pane.left + 3, pane.top + 1);
    marked.ShowWindow(SW_SHOW);
    m_bar.ShowWindow(SW_HIDE);
    vx::ui::PaintAll();
    EXPECT_EQ(vx::ui::ClientPixel(marked.m_hWnd, pane.left, pane.top + 5), plainEdge);
    EXPECT_EQ(vx::ui::ClientPixel(marked.m_hWnd, pane.left + 3, pane.top + 1), plainText);
    marked.DestroyWindow();
}
}

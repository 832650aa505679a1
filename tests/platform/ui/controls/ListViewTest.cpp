// The report-view list control: columns, items and sub-items through the
// wrapper, what it draws, and what clicks and keys do to the selection and
// tell the parent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/Gfx.h"
#include "platform/ui/CListCtrl.h"
#include "tests/platform/ui/controls/ControlTestSupport.h"
#include "tests/support/TestHome.h"

namespace sim = vx::ui::sim;

namespace
{
// One notification as the frame records it. For LVN_KEYDOWN `item` holds the virtual key, for
// NM_RETURN it is -1, and the two states are filled only for codes read as NMLISTVIEW.
struct Seen
{
    UINT code;
    int item;
    int subItem;
    UINT newState;
    UINT oldState;
};

// Fixture whose frame window records every notification of the list into m_seen, can refuse item
// changes through m_refuse, and passes the notification on to m_onNotify.
class ListViewTest : public uitest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_frame.CreateTop(WS_OVERLAPPED | WS_VISIBLE, RECT{100, 100, 600, 500}));
        // Reads each notification through the structure its code uses. Focus notifications carry
        // only the header and are skipped; every other code, such as LVN_ITEMCHANGED,
        // LVN_COLUMNCLICK or LVN_DELETEITEM, is read as NMLISTVIEW.
        m_frame.onNotify = [this](NMHDR* header, LRESULT& result) {
            if (header->code == LVN_KEYDOWN) {
                m_seen.push_back({header->code, static_cast<int>(reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey), 0, 0, 0});
            } else if (header->code == NM_CLICK || header->code == NM_DBLCLK || header->code == NM_RCLICK) {
                const auto* activate = reinterpret_cast<NMITEMACTIVATE*>(header);
                m_seen.push_back({header->code, activate->iItem, activate->iSubItem, 0, 0});
            } else if (header->code == NM_RETURN) {
                m_seen.push_back({header->code, -1, 0, 0, 0});   // a bare header
            } else if (header->code != NM_SETFOCUS && header->code != NM_KILLFOCUS) {
                const auto* list = reinterpret_cast<NMLISTVIEW*>(header);
                m_seen.push_back({header->code, list->iItem, list->iSubItem, list->uNewState, list->uOldState});
            }
            // An answer of TRUE to LVN_ITEMCHANGING refuses the change, so with m_refuse set the
            // selection and focus stay as they are.
            if (header->code == LVN_ITEMCHANGING && m_refuse) {
                result = TRUE;
                return true;
            }
            // m_onNotify runs after the entry is recorded, so a test can act inside the
            // notification and still see it in m_seen.
            if (m_onNotify)
                m_onNotify(header);
            return false;
        };
        Make(LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER);
    }

    // Replaces any earlier list with a new one (id 300, 400x200) holding three columns of 150, 100
    // and 100 pixels, aligned left, right and centre. Item i gets the name "Kunde i", the amount
    // i*10, "Bonn" for odd i and another city for even i, and the data 1000 + i. m_seen is cleared
    // last, so the notifications of building the list do not count.
    void Make(DWORD style, int items = 30)
    {
        if (m_list.GetSafeHwnd() != nullptr)
            m_list.DestroyWindow();
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | style, RECT{10, 10, 410, 210}, &m_frame, 300));
        m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 150);
        m_list.InsertColumn(1, "Betrag", LVCFMT_RIGHT, 100);
        m_list.InsertColumn(2, "Ort", LVCFMT_CENTER, 100);
        for (int i = 0; i < items; ++i) {
            const std::string name = "Kunde " + std::to_string(i);
            EXPECT_EQ(m_list.InsertItem(i, name.c_str()), i);
            m_list.SetItemText(i, 1, std::to_string(i * 10).c_str());
            m_list.SetItemText(i, 2, i % 2 ? "Bonn" : "K\xF6ln");
            m_list.SetItemData(i, static_cast<DWORD_PTR>(1000 + i));
        }
        vx::ui::PaintAll();
        m_seen.clear();
    }

    // A point inside an item's cell of a column.
    POINT Cell(int item, int column) const
    {
        RECT rect{};
        EXPECT_TRUE(const_cast<CListCtrl&>(m_list).GetSubItemRect(item, column, LVIR_LABEL, rect));
        // The middle of the label rectangle of that cell.
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
    POINT Header(int column) const
    {
        // The x of the column's cell in the top shown item, at y 5, which the tests take to lie
        // inside the header above the first row.
        const POINT cell = Cell(m_list.GetTopIndex(), column);
        return POINT{cell.x, 5};
    }

    std::vector<int> Selected() const
    {
        std::vector<int> items;
        // GetNextSelectedItem returns the current index and advances position, which becomes null
        // after the last selected item.
        POSITION position = m_list.GetFirstSelectedItemPosition();
        while (position != nullptr)
            items.push_back(m_list.GetNextSelectedItem(position));
        return items;
    }

    int DarkPixels(RECT area) const
    {
        int count = 0;
        // Counts pixels of the client area that IsDark accepts, from area.left to right - 1 and
        // from top to bottom - 1.
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                count += controltest::IsDark(vx::ui::ClientPixel(m_list.m_hWnd, x, y)) ? 1 : 0;
        return count;
    }

    std::vector<UINT> Codes() const
    {
        std::vector<UINT> codes;
        for (const Seen& seen : m_seen)
            codes.push_back(seen.code);
        return codes;
    }

    controltest::NotifyFrame m_frame;
    CListCtrl m_list;
    std::vector<Seen> m_seen;
    bool m_refuse = false;
    std::function<void(NMHDR*)> m_onNotify;
};

using Items = std::vector<int>;
}

TEST_F(ListViewTest, ColumnsItemsAndSubItemsThroughTheWrapper)
{
    EXPECT_EQ(m_list.GetItemCount(), 30);
    EXPECT_EQ(m_list.GetItemText(3, 0), "Kunde 3");
    EXPECT_EQ(m_list.GetItemText(3, 1), "30");
    EXPECT_EQ(m_list.GetItemText(4, 2), "K\xF6ln");
    // Sub-item 7 and item 99 do not exist, and the text read for them is empty.
    EXPECT_EQ(m_list.GetItemText(3, 7), "");
    EXPECT_EQ(m_list.GetItemText(99, 0), "");
    EXPECT_EQ(m_list.GetItemData(5), 1005u);

    const CString longText('x', 1000);
    EXPECT_TRUE(m_list.SetItemText(0, 1, longText));
    EXPECT_EQ(m_list.GetItemText(0, 1), longText);
    char small[4];
    // A 4-byte buffer holds 3 characters and the terminator: "Kun", with 3 returned.
    EXPECT_EQ(m_list.GetItemText(0, 0, small, 4), 3);
    EXPECT_STREQ(small, "Kun");

    char title[32] = {};
    LVCOLUMN column{};
    column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = title;
    column.cchTextMax = sizeof title;
    ASSERT_TRUE(m_list.GetColumn(1, &column));
    EXPECT_STREQ(title, "Betrag");
    EXPECT_EQ(column.fmt, LVCFMT_RIGHT);
    EXPECT_EQ(column.cx, 100);
    EXPECT_EQ(column.iSubItem, 1);
    // Only columns 0 to 2 exist, so 3 fails.
    EXPECT_FALSE(m_list.GetColumn(3, &column));

    // A column put in front keeps showing its own sub-item.
    EXPECT_EQ(m_list.InsertColumn(0, "Nr", LVCFMT_LEFT, 40, 3), 0);
    m_list.SetItemText(2, 3, "A-2");
    EXPECT_EQ(m_list.GetColumnWidth(1), 150);
    ASSERT_TRUE(m_list.DeleteColumn(0));
    EXPECT_EQ(m_list.GetItemText(2, 3), "A-2");
    // The width fits the header and the contents, which here ends between 20 and 100 pixels.
    EXPECT_TRUE(m_list.SetColumnWidth(2, LVSCW_AUTOSIZE_USEHEADER));
    EXPECT_GT(m_list.GetColumnWidth(2), 20);
    EXPECT_LT(m_list.GetColumnWidth(2), 100);

    LVFINDINFO find{};
    find.flags = LVFI_STRING;
    find.psz = "kunde 12";
    // LVFI_STRING ignores case. LVFI_PARTIAL matches a prefix: "Kunde 2" first matches item 2, and
    // when the search starts after item 2, the next match is item 20, since items 3 to 19 start
    // otherwise.
    EXPECT_EQ(m_list.FindItem(&find), 12);
    find.flags = LVFI_PARTIAL;
    find.psz = "Kunde 2";
    EXPECT_EQ(m_list.FindItem(&find), 2);
    EXPECT_EQ(m_list.FindItem(&find, 2), 20);
    find.flags = LVFI_PARAM;
    find.lParam = 1017;
    EXPECT_EQ(m_list.FindItem(&find), 17);

    // Sorting by the items' data, largest first.
    ASSERT_TRUE(m_list.SortItems([](LPARAM a, LPARAM b, LPARAM) { return static_cast<int>(b - a); }, 0));
    EXPECT_EQ(m_list.GetItemText(0, 0), "Kunde 29");
    EXPECT_EQ(m_list.GetItemText(29, 1), longText);

    m_seen.clear();
    EXPECT_TRUE(m_list.DeleteItem(0));
    EXPECT_EQ(m_list.GetItemCount(), 29);
    EXPECT_TRUE(m_list.DeleteAllItems());
    EXPECT_EQ(m_list.GetItemCount(), 0);
    // One LVN_DELETEITEM for the first delete, then LVN_DELETEALLITEMS; since the handler answers
    // it with 0, one LVN_DELETEITEM follows for each of the 29 items left: 1 + 1 + 29 = 31.
    const std::vector<UINT> codes = Codes();
    ASSERT_EQ(codes.size(), 31u);
    EXPECT_EQ(codes[0], LVN_DELETEITEM);
    EXPECT_EQ(codes[1], LVN_DELETEALLITEMS);
    EXPECT_EQ(m_list.GetItemText(0, 0), "");
}

TEST_F(ListViewTest, ClicksChooseItemsAndTellTheParent)
{
    sim::Click(m_list.m_hWnd, Cell(3, 0));
    EXPECT_EQ(Selected(), Items{3});
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_FOCUSED), 3);
    ASSERT_FALSE(m_seen.empty());
    EXPECT_EQ(m_seen.back().code, NM_CLICK);
    EXPECT_EQ(m_seen.back().item, 3);
    const auto changed = std::find_if(m_seen.begin(), m_seen.end(), [](const Seen& seen) {
        return seen.code == LVN_ITEMCHANGED;
    });
    ASSERT_NE(changed, m_seen.end());
    EXPECT_EQ(changed->item, 3);
    // The click both selects and focuses item 3, which had neither state before.
    EXPECT_EQ(changed->newState, static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(changed->oldState, 0u);

    // Shift+click fills from the anchor 3 to 6; Ctrl+click on 4 then toggles 4 alone.
    sim::Click(m_list.m_hWnd, Cell(6, 0), sim::Button::Left, sim::Shift);
    EXPECT_EQ(Selected(), (Items{3, 4, 5, 6}));
    sim::Click(m_list.m_hWnd, Cell(4, 0), sim::Button::Left, sim::Control);
    EXPECT_EQ(Selected(), (Items{3, 5, 6}));
    EXPECT_EQ(m_list.GetSelectedCount(), 3u);

    // Without full-row selection only the first column takes the click.
    m_seen.clear();
    // Without LVS_EX_FULLROWSELECT a click in column 1 hits no item: the selection is cleared and
    // NM_CLICK reports item -1.
    sim::Click(m_list.m_hWnd, Cell(8, 1));
    EXPECT_EQ(Selected(), Items{});
    ASSERT_FALSE(m_seen.empty());
    EXPECT_EQ(m_seen.back().item, -1);
    // With full-row selection any column of the row takes the click.
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    sim::Click(m_list.m_hWnd, Cell(8, 2));
    EXPECT_EQ(Selected(), Items{8});

    m_seen.clear();
    sim::DoubleClick(m_list.m_hWnd, Cell(8, 1));
    EXPECT_EQ(Codes().back(), NM_DBLCLK);
    EXPECT_EQ(m_seen.back().item, 8);
    EXPECT_EQ(m_seen.back().subItem, 1);

    // A header click asks the parent to sort by that column.
    m_seen.clear();
    // A header click gives one LVN_COLUMNCLICK with no item and the column number in subItem.
    sim::Click(m_list.m_hWnd, Header(1));
    ASSERT_EQ(Codes(), std::vector<UINT>{LVN_COLUMNCLICK});
    EXPECT_EQ(m_seen.back().item, -1);
    EXPECT_EQ(m_seen.back().subItem, 1);
    // Pressing on one column and letting go over another is no click.
    m_seen.clear();
    sim::Drag(m_list.m_hWnd, Header(0), Header(2));
    EXPECT_EQ(Codes(), std::vector<UINT>{});
}

TEST_F(ListViewTest, SingleSelectionAndAParentThatRefuses)
{
    // Single selection: Shift+click does not extend, and selecting every item (index -1) keeps
    // only one.
    Make(LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER);
    sim::Click(m_list.m_hWnd, Cell(1, 0));
    sim::Click(m_list.m_hWnd, Cell(4, 0), sim::Button::Left, sim::Shift);
    EXPECT_EQ(Selected(), Items{4});
    m_list.SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(Selected(), Items{4});
    m_list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(Selected(), Items{2});

    m_seen.clear();
    // With LVS_NOSORTHEADER a header click sends no LVN_COLUMNCLICK.
    sim::Click(m_list.m_hWnd, Header(0));
    EXPECT_EQ(std::count(Codes().begin(), Codes().end(), LVN_COLUMNCLICK), 0);

    // A parent that refuses every change keeps the selection as it is.
    m_refuse = true;
    // Every LVN_ITEMCHANGING is refused, so the click on 5 changes neither the selection {2} nor
    // the focus, which stays on 4 from the earlier Shift+click.
    sim::Click(m_list.m_hWnd, Cell(5, 0));
    EXPECT_EQ(Selected(), Items{2});
    EXPECT_EQ(m_list.GetNextItem(-1, LVNI_FOCUSED), 4);
}

TEST_F(ListViewTest, KeysMoveTheSelectionAndScrollIt)
{
    m_list.SetFocus();
    // The number of whole rows shown; the checks below need it between 4 and 29.
    const int page = m_list.GetCountPerPage();
    ASSERT_GT(page, 3);
    ASSERT_LT(page, 30);
    // The first Down, with no item focused yet, selects item 0.
    sim::KeyPress(VK_DOWN);
    EXPECT_EQ(Selected(), Items{0});
    sim::KeyPress(VK_DOWN);
    sim::KeyPress(VK_DOWN);
    EXPECT_EQ(Selected(), Items{2});
    sim::KeyPress(VK_UP, sim::Shift);
    EXPECT_EQ(Selected(), (Items{1, 2}));
    // End selects 29 and scrolls it to the bottom row: with a page of 8, the top index is 22.
    sim::KeyPress(VK_END);
    EXPECT_EQ(Selected(), Items{29});
    EXPECT_EQ(m_list.GetTopIndex(), 30 - page);
    // PageUp moves to the top shown item, 29 - page + 1, e.g. 22 for a page of 8.
    sim::KeyPress(VK_PRIOR);
    EXPECT_EQ(Selected(), Items{29 - page + 1});
    sim::KeyPress(VK_HOME);
    EXPECT_EQ(Selected(), Items{0});
    EXPECT_EQ(m_list.GetTopIndex(), 0);

    m_seen.clear();
    sim::KeyPress(VK_RETURN);
    // Return first goes out as LVN_KEYDOWN, whose `item` holds the key, then as NM_RETURN.
    EXPECT_EQ(Codes(), (std::vector<UINT>{LVN_KEYDOWN, NM_RETURN}));
    EXPECT_EQ(m_seen.front().item, VK_RETURN);

    // One wheel notch down from the top scrolls 3 items.
    sim::Wheel(m_list.m_hWnd, Cell(0, 0), -WHEEL_DELTA);
    EXPECT_EQ(m_list.GetTopIndex(), 3);
    EXPECT_TRUE(m_list.EnsureVisible(29, FALSE));
    EXPECT_EQ(m_list.GetTopIndex(), 30 - page);
}

TEST_F(ListViewTest, DrawsTheHeaderTheTextsAndTheSelection)
{
    m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    m_list.SetFocus();
    vx::ui::PaintAll();
    const POINT header = Header(0);
    // x 140 lies in the header of column 0, right of the short title, where the face of the header
    // shows.
    EXPECT_EQ(vx::ui::ClientPixel(m_list.m_hWnd, 140, header.y), GetSysColor(COLOR_BTNFACE));
    EXPECT_GT(DarkPixels(RECT{0, 0, 150, header.y * 2}), 10) << "the title";
    RECT item{};
    ASSERT_TRUE(m_list.GetItemRect(0, &item, LVIR_BOUNDS));
    EXPECT_GT(DarkPixels(RECT{0, item.top, 150, item.bottom}), 10) << "the name";
    // Column 1 spans x 150 to 250 with the widths set in Make.
    EXPECT_GT(DarkPixels(RECT{150, item.top, 250, item.bottom}), 3) << "the amount";
    ASSERT_TRUE(m_list.GetItemRect(1, &item, LVIR_BOUNDS));
    // In item 1 the highlight covers only the label of column 0, because this list has no full-row
    // selection.
    EXPECT_EQ(vx::ui::ClientPixel(m_list.m_hWnd, 140, item.top + 2), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(vx::ui::ClientPixel(m_list.m_hWnd, 240, item.top + 2), GetSysColor(COLOR_WINDOW));
    // Right-aligned amounts end near the column's right edge.
    EXPECT_GT(DarkPixels(RECT{225, item.top, 250, item.bottom}), 0);
    // From 155 to 215 the short amount leaves column 1 empty.
    EXPECT_EQ(DarkPixels(RECT{155, item.top, 215, item.bottom}), 0);

    // The picture goes to a temporary folder; only the success of the saving is checked.
    const std::string path = vxtest::MakeTempDir("listview") + "/list.png";
    EXPECT_TRUE(vx::ui::SaveWindowPng(m_frame.m_hWnd, path.c_str()));
}

TEST_F(ListViewTest, AParentMayDestroyTheListInsideANotification)
{
    // The list is destroyed while it is still sending NM_CLICK; afterwards the wrapper reports no
    // window.
    m_onNotify = [this](NMHDR* header) {
        if (header->code == NM_CLICK)
            m_list.DestroyWindow();
    };
    sim::Click(m_list.m_hWnd, Cell(2, 0));
    EXPECT_EQ(m_list.GetSafeHwnd(), nullptr);
    // During DeleteAllItems the first LVN_DELETEITEM destroys the list by the handle it names, and
    // the call has to return with the window gone.
    m_onNotify = [this](NMHDR* header) {
        if (header->code == LVN_DELETEITEM)
            ::DestroyWindow(header->hwndFrom);
    };
    Make(LVS_REPORT, 5);
    HWND list = m_list.m_hWnd;
    m_list.DeleteAllItems();
    EXPECT_FALSE(IsWindow(list));
}

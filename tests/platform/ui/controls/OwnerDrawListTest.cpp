// Owner-drawn list and combo boxes: the owner measures and draws the items
// and hears of every item with a value that goes.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/ui/controls/ControlTestSupport.h"

namespace sim = vx::ui::sim;

namespace
{
// The pixel checks compare against these exact colours, so the fill in OnDrawItem and the
// expectations must use the same two constants.
constexpr COLORREF kChosen = RGB(200, 0, 0);
constexpr COLORREF kPlain = RGB(0, 150, 0);

// Draws chosen items red and the others green, rows of 24 pixels.
class OwnerFrame : public controltest::NotifyFrame
{
public:
    // Holds a copy of the DRAWITEMSTRUCT fields the tests check, taken by value so they can be
    // inspected after painting has finished.
    struct Drawn
    {
        UINT type;
        UINT item;
        UINT state;
        HWND control;
        ULONG_PTR data;
    };
    // Gets one entry for each WM_DRAWITEM the frame answers itself; tests clear it just before
    // PaintAll so that only that paint's items are counted.
    std::vector<Drawn> drawn;
    // Holds the itemData of each WM_DELETEITEM, in the order the messages arrive.
    std::vector<ULONG_PTR> deleted;

protected:
    // Controls with an object of their own answer themselves (the base hands
    // the message back to them); the frame answers for plain windows.
    void OnMeasureItem(int id, LPMEASUREITEMSTRUCT measure) override
    {
        HWND control = ::GetDlgItem(m_hWnd, id);
        // FromHandlePermanent is non-null only for windows with an attached CWnd object, such as
        // BlueList; children made by raw CreateWindowExA have none and get 24.
        if (control != nullptr && CWnd::FromHandlePermanent(control) != nullptr)
            CWnd::OnMeasureItem(id, measure);
        else
            measure->itemHeight = 24;
    }
    void OnDrawItem(int id, LPDRAWITEMSTRUCT draw) override
    {
        if (CWnd::FromHandlePermanent(draw->hwndItem) != nullptr) {
            CWnd::OnDrawItem(id, draw);
            return;
        }
        // The item is recorded before painting, so even an item whose fill fails is counted.
        drawn.push_back(Drawn{draw->CtlType, draw->itemID, draw->itemState, draw->hwndItem, draw->itemData});
        // A new brush is made for each item and deleted right after FillRect, so repeated paints
        // do not pile up GDI objects.
        HBRUSH brush = CreateSolidBrush((draw->itemState & ODS_SELECTED) ? kChosen : kPlain);
        FillRect(draw->hDC, &draw->rcItem, brush);
        DeleteObject(brush);
    }
    // The id is ignored; for a list without LBS_HASSTRINGS, itemData is the value that
    // LB_ADDSTRING was given.
    void OnDeleteItem(int, LPDELETEITEMSTRUCT gone) override { deleted.push_back(gone->itemData); }
};

class OwnerDrawListTest : public uitest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_frame.CreateTop());
    }
    HWND Child(const char* className, DWORD style, RECT rect, int id)
    {
        // These windows have no CWnd object, so the frame's own owner-draw handlers answer for
        // them; the id is passed as the HMENU, which a child window uses as its control id.
        return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, m_frame.m_hWnd,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    OwnerFrame m_frame;
};

TEST_F(OwnerDrawListTest, TheOwnerMeasuresDrawsAndHearsOfDeletedValues)
{
    // Without LBS_HASSTRINGS, the lParam of LB_ADDSTRING is kept as item data. The fixed row
    // height is asked of the owner when the list is created, so it is already 24 here.
    HWND list = Child("LISTBOX", LBS_OWNERDRAWFIXED | LBS_NOTIFY, RECT{10, 10, 160, 130}, 7);
    EXPECT_EQ(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0), 24) << "the owner said how high";
    for (LPARAM value : {LPARAM(11), LPARAM(22), LPARAM(33)})
        SendMessageA(list, LB_ADDSTRING, 0, value);
    // Without strings, the value stands for the text.
    EXPECT_EQ(SendMessageA(list, LB_GETITEMDATA, 1, 0), 22);
    LPARAM value = 0;
    // LB_GETTEXT copies the item's value into the buffer and returns its size, so the buffer must
    // be LPARAM-sized.
    EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(&value)), static_cast<LRESULT>(sizeof value));
    EXPECT_EQ(value, 33);
    // A start of -1 searches the whole list, comparing the values; 22 is at index 1.
    EXPECT_EQ(SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), 22), 1);

    SendMessageA(list, LB_SETCURSEL, 1, 0);
    m_frame.drawn.clear();
    vx::ui::PaintAll();
    ASSERT_EQ(m_frame.drawn.size(), 3u);
    EXPECT_EQ(m_frame.drawn[1].type, static_cast<UINT>(ODT_LISTBOX));
    EXPECT_EQ(m_frame.drawn[1].data, 22u);
    EXPECT_TRUE(m_frame.drawn[1].state & ODS_SELECTED);
    EXPECT_FALSE(m_frame.drawn[0].state & ODS_SELECTED);
    // Row 1 spans y 24 to 47, so y 36 is its middle; y 12 lies in row 0.
    EXPECT_EQ(vx::ui::ClientPixel(list, 50, 24 + 12), kChosen);
    EXPECT_EQ(vx::ui::ClientPixel(list, 50, 12), kPlain);

    // Clicks find rows of the owner's height.
    sim::Click(list, POINT{50, 2 * 24 + 5});
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 2);

    SendMessageA(list, LB_DELETESTRING, 0, 0);
    EXPECT_EQ(m_frame.deleted, (std::vector<ULONG_PTR>{11}));
    // Destroying the list reports the two remaining values, 22 and 33, after the 11 already
    // reported.
    DestroyWindow(list);
    EXPECT_EQ(m_frame.deleted, (std::vector<ULONG_PTR>{11, 22, 33})) << "every value is announced once";
}

// A list object that draws its own items blue in rows of 30 pixels.
class BlueList : public CListBox
{
public:
    void MeasureItem(LPMEASUREITEMSTRUCT measure) override { measure->itemHeight = 30; }
    void DrawItem(LPDRAWITEMSTRUCT draw) override
    {
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 200));
        FillRect(draw->hDC, &draw->rcItem, brush);
        DeleteObject(brush);
    }
};

TEST_F(OwnerDrawListTest, AListObjectDrawsItsOwnItems)
{
    BlueList list;
    // Created through a CWnd-derived object, so FromHandlePermanent finds it and the frame passes
    // measuring and drawing on to BlueList.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(10, 10, 160, 130),
                            &m_frame, 8));
    // The height is 30 from BlueList::MeasureItem, not the frame's 24.
    EXPECT_EQ(list.GetItemHeight(0), 30);
    list.AddString("eins");
    CString text;
    list.GetText(0, text);
    EXPECT_STREQ(text.GetString(), "eins") << "with LBS_HASSTRINGS the text is kept";
    m_frame.drawn.clear();
    vx::ui::PaintAll();
    EXPECT_TRUE(m_frame.drawn.empty()) << "the object answered, not the frame";
    // (40, 15) lies inside row 0, which is 30 pixels high.
    EXPECT_EQ(vx::ui::ClientPixel(list.m_hWnd, 40, 15), RGB(0, 0, 200));
    list.DestroyWindow();
}

TEST_F(OwnerDrawListTest, AnOwnerDrawnComboDrawsItsBoxAndItsOpenList)
{
    HWND combo = Child("COMBOBOX", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_TABSTOP,
                       RECT{10, 10, 160, 150}, 9);
    for (const char* text : {"rot", "gr\xFCn"})
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessageA(combo, CB_SETCURSEL, 1, 0);
    m_frame.drawn.clear();
    vx::ui::PaintAll();
    ASSERT_FALSE(m_frame.drawn.empty());
    // The last item drawn is the closed box's field, showing the current selection, item 1.
    EXPECT_EQ(m_frame.drawn.back().type, static_cast<UINT>(ODT_COMBOBOX));
    EXPECT_EQ(m_frame.drawn.back().item, 1u);
    EXPECT_TRUE(m_frame.drawn.back().state & ODS_COMBOBOXEDIT) << "the closed box's field";

    SetFocus(combo);
    m_frame.drawn.clear();
    // F4 opens the list of the focused drop-down-list combo.
    sim::KeyPress(VK_F4);
    vx::ui::PaintAll();
    int listItems = 0;
    // Entries without ODS_COMBOBOXEDIT are rows of the open list; their hwndItem is the combo, not
    // the list window.
    for (const auto& entry : m_frame.drawn) {
        if (!(entry.state & ODS_COMBOBOXEDIT)) {
            ++listItems;
            EXPECT_EQ(entry.control, combo) << "the items of the open list come from the box";
        }
    }
    EXPECT_EQ(listItems, 2);
    ASSERT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    // While it is open, the drop-down list holds the mouse capture, so GetCapture yields its
    // window.
    HWND list = GetCapture();
    ASSERT_NE(list, nullptr);
    RECT open{};
    GetWindowRect(list, &open);
    EXPECT_EQ(open.bottom - open.top, 2 * 24 + 2) << "rows of the owner's height";
    // Escape closes the open list again before the test ends.
    sim::KeyPress(VK_ESCAPE);
}
}

// The search history: the file, the list under the search box and the
// keys that walk it; damaged, foreign and unwritable places.
#include "tests/sheet/SheetTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/sys/HostPath.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/support/TestHome.h"

using namespace sheettest;

namespace
{
// Each test gets a sheet with history switched on and emptied, a search box, and a list box below
// it, both linked into the sheet's filter state.
class History : public uitest::UiTest
{
protected:
    void SetUp() override
    {
        uitest::UiTest::SetUp();
        // History is switched on first, since ClearHistory removes the file only while history is
        // on, as OffMeansNoFileAndClearDeletesIt shows.
        sheet.ShowStdHistory(1);
        sheet.ClearHistory();
        m_top = MakeTopLevel();
        CWnd* parent = CWnd::FromHandle(m_top);
        box.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, RECT{10, 10, 210, 29}, parent, 1976);
        // The list is created without WS_VISIBLE and only 18 pixels high; PopulateListBox shows it
        // and gives it the size checked later.
        list.Create(WS_CHILD | WS_CLIPSIBLINGS | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT,
                    RECT{10, 29, 210, 47}, parent, 1980);
        CVelSheetFilterState& state = sheet.GetFilterState();
        state.pSearchBox = &box;
        state.pHistoryList = &list;
    }

    // Maps the sheet's history path to a path on the host file system; a failed mapping fails the
    // test and yields an empty string.
    std::string HostFile() const
    {
        std::string host;
        EXPECT_TRUE(vx::TryToHostPath(CVelSheet::GetHistoryFilePath(), host));
        return host;
    }

    std::string FileText() const
    {
        std::ifstream file(HostFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    void WriteFile(const std::string& content) const
    {
        std::filesystem::create_directories(std::filesystem::path(HostFile()).parent_path());
        std::ofstream(HostFile(), std::ios::binary) << content;
    }

    // What the list offers after typing `typed`.
    std::vector<CString> Offered(const char* typed)
    {
        box.SetWindowText(typed);
        sheet.PopulateListBox();
        std::vector<CString> texts;
        // A hidden list counts as offering nothing, whatever items it still holds.
        if (!list.IsWindowVisible())
            return texts;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString text;
            list.GetText(i, text);
            texts.push_back(text);
        }
        return texts;
    }

    TestSheet sheet;
    CEdit box;
    CListBox list;
    HWND m_top = nullptr;
};

using Texts = std::vector<CString>;
}

TEST_F(History, KeepsEachTextOnceAndOffersThoseBeginningWithWhatIsTyped)
{
    // The last 40 characters are exactly the folder, the subfolder and the file name.
    EXPECT_EQ(CVelSheet::GetHistoryFilePath().Right(40), "\\Velmora\\FilterHistory\\FilterHistory.xml");
    EXPECT_EQ(sheet.IsStdHistory(), 1);
    // Three of these differ only in case; the file shows that only the first spelling is kept.
    for (const char* text : {"Meier", "meier", "M\xFCller", "Mayer", "MEIER", "\xC4rger", "Zander"})
        sheet.SaveStdSearch(text);
    const std::string file = FileText();
    EXPECT_EQ(file.rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>", 0), 0u);
    // Saving order is kept, and the later case variants of Meier were not written.
    EXPECT_NE(file.find("<Data><SearchText>Meier</SearchText><SearchText>M\xFCller</SearchText>"), std::string::npos)
        << file;

    EXPECT_EQ(Offered("m"), (Texts{"Mayer", "Meier", "M\xFCller"}));
    EXPECT_EQ(Offered("ME"), Texts{"Meier"});
    // Matching ignores case; with no match the list is hidden, which Offered reports as empty.
    EXPECT_EQ(Offered("mu"), Texts{});
    EXPECT_FALSE(list.IsWindowVisible());
    EXPECT_EQ(Offered("\xE4r"), Texts{"\xC4rger"});
    // Nothing typed offers everything, in German order.
    EXPECT_EQ(Offered(""), (Texts{"\xC4rger", "Mayer", "Meier", "M\xFCller", "Zander"}));

    // Placed right under the search box, 200 x 50.
    RECT boxRect{};
    RECT listRect{};
    box.GetWindowRect(&boxRect);
    list.GetWindowRect(&listRect);
    EXPECT_EQ(listRect.left, boxRect.left);
    EXPECT_EQ(listRect.top, boxRect.bottom);
    EXPECT_EQ(listRect.right - listRect.left, 200);
    EXPECT_EQ(listRect.bottom - listRect.top, 50);
}

TEST_F(History, UpAndDownWalkTheListIntoTheSearchBox)
{
    for (const char* text : {"Meier", "Mayer", "M\xFCller"})
        sheet.SaveStdSearch(text);
    ASSERT_EQ(Offered("M").size(), 3u);
    // Passing 1 steps down, 0 steps up; from no selection the first step lands on the first item,
    // Mayer.
    sheet.SetListBoxCurSel(1);
    CString text;
    box.GetWindowText(text);
    EXPECT_EQ(text, "Mayer");
    EXPECT_EQ(GetFocus(), box.GetSafeHwnd());
    // The caret sits after the fifth character with nothing selected: start and end are both 5,
    // the length of "Mayer".
    EXPECT_EQ(box.GetSel(), MAKELONG(5, 5));
    sheet.SetListBoxCurSel(1);
    sheet.SetListBoxCurSel(1);
    // Three steps down from Mayer stop on the last item; three steps up then stop again on the
    // first.
    sheet.SetListBoxCurSel(1);
    box.GetWindowText(text);
    EXPECT_EQ(text, "M\xFCller");
    sheet.SetListBoxCurSel(0);
    sheet.SetListBoxCurSel(0);
    sheet.SetListBoxCurSel(0);
    box.GetWindowText(text);
    EXPECT_EQ(text, "Mayer");

    // Only while the list is shown.
    sheet.ShowListBox(0);
    sheet.SetListBoxCurSel(1);
    box.GetWindowText(text);
    EXPECT_EQ(text, "Mayer");

    sheet.SetStdBoxFocus();
    // Focusing the box through the sheet selects its whole text, from 0 to 5.
    EXPECT_EQ(box.GetSel(), MAKELONG(0, 5));
}

TEST_F(History, TextsWithMarkupCharactersAndTheEuroComeBackAsTyped)
{
    // The literal is split after \xDF so the hex escape ends there instead of taking in the
    // following e.
    const Texts texts = {"<b>&amp;</b>", "O'Brien \"Bob\"", "Stra\xDF" "e \x80 5", "a\tb"};
    for (const CString& text : texts)
        sheet.SaveStdSearch(text);
    sheet.SaveStdSearch("zwei\nZeilen");   // no control characters in the file
    // The text with a line break is missing from the list, while the one with a tab comes back.
    EXPECT_EQ(Offered(""), (Texts{"<b>&amp;</b>", "a\tb", "O'Brien \"Bob\"", "Stra\xDF" "e \x80 5"}));
}

TEST_F(History, DamagedOrForeignFilesReadAsEmptyAndAreReplacedOnTheNextSave)
{
    // A truncated document, bytes that are no XML, an empty file and a well-formed file with
    // another root element.
    for (const std::string& content :
         {std::string("<Data><SearchText>halb"), std::string("\x01\x02 kein XML"), std::string(),
          std::string("<Fremd><SearchText>Meier</SearchText></Fremd>")}) {
        SCOPED_TRACE(content);
        WriteFile(content);
        EXPECT_EQ(Offered(""), Texts{});
        sheet.SaveStdSearch("Neu");
        EXPECT_EQ(Offered(""), Texts{"Neu"});
    }
}

TEST_F(History, OffMeansNoFileAndClearDeletesIt)
{
    sheet.SaveStdSearch("Meier");
    ASSERT_TRUE(std::filesystem::exists(HostFile()));
    // With history off, saving writes nothing and clearing leaves the existing file in place.
    sheet.ShowStdHistory(0);
    sheet.SaveStdSearch("Schulze");
    sheet.ClearHistory();
    EXPECT_EQ(FileText().find("Schulze"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(HostFile()));
    box.SetWindowText("");
    sheet.PopulateListBox();
    EXPECT_EQ(list.GetCount(), 0);

    sheet.ShowStdHistory(1);
    sheet.ClearHistory();
    EXPECT_FALSE(std::filesystem::exists(HostFile()));
    EXPECT_EQ(Offered(""), Texts{});
}

TEST_F(History, AFolderThatCannotBeMadeKeepsNothingAndBreaksNothing)
{
    // A file where the history folder should go.
    const std::string data = vxtest::MakeTempDir("blocked");
    // A plain file named Velmora sits where the history folder would be made under XDG_DATA_HOME,
    // so the folder cannot be created.
    std::ofstream(data + "/Velmora") << "kein Ordner";
    const std::string previous = std::getenv("XDG_DATA_HOME");
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    // None of these may throw, and the file that blocks the folder must come out unchanged.
    sheet.SaveStdSearch("Meier");
    EXPECT_EQ(Offered(""), Texts{});
    sheet.ClearHistory();
    setenv("XDG_DATA_HOME", previous.c_str(), 1);
    std::ifstream file(data + "/Velmora");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()), "kein Ordner");
}

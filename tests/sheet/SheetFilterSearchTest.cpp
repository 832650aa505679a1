// The filter at work in a grid: the in-memory search over the filter
// document with what it tells the notify window and the user, and the
// condition list built from the grid's columns and the bar's texts.
#include "tests/sheet/SheetJournalFixture.h"

#include "platform/ui/CEdit.h"
#include "tests/platform/ui/UiTestSupport.h"

using namespace sheettest;

namespace
{
// Message ids the grid sends to the notify window. kResultCount carries the number of found rows
// in wParam; kSearchRequest asks the application to search in callback mode.
constexpr UINT kResultCount = 1599;
constexpr UINT kSearchRequest = 1600;

// The text of the message box shown when a search finds no row.
const char* const kNothingFound = "Es konnten keine Buchungen unter den eingegebenen Suchkriterien gefunden werden";

// Rows: name, number, amount, date; each row its own colours and user data.
struct JournalRow
{
    const char* name;
    long nr;
    double amount;
    CDate date;
};
// Two names share "Meier" in different case, the Latin-1 ü appears in both cases, and two rows
// share 31.12.2023, so searches can check case folding and several hits.
const JournalRow kRows[] = {
    {"Meier", 5, 99.5, CDate(31, 12, 2023)},
    {"M\xFCller & Co", 150, 1234.5, CDate(1, 1, 2024)},
    {"O'Brien", 15, 15, CDate(31, 12, 2023)},
    {"Schulze", 1000, -20, CDate(15, 2, 2024)},
    {"MEIER-L\xDC" "DENSCHEID", 12, 0.5, CDate(2, 1, 2024)},
};
constexpr long kRowCount = 5;

// Row colours and user data are set before CreateFilterXml, which builds the document that
// searches later reload rows from. The journal is cleared last, so setup messages are not counted.
class FilterSearch : public uitest::UiTest
{
protected:
    void SetUp() override
    {
        uitest::UiTest::SetUp();
        for (long row = 1; row <= kRowCount; ++row) {
            const JournalRow& each = kRows[row - 1];
            sheet.SetRow(row, each.name, each.nr, each.amount, each.date, 0, 10, row % 2, 8, 0);
            // Row -2 applies the colours to the whole row. Row 2, for example, gets back
            // 0x00F00002 and text 0x00000200, unique to it.
            sheet.vSetColor(-2, row, Back(row), Text(row));
            sheet.vSetRowUserData(row, row * 11);
        }
        sheet.CreateFilterXml("Journal");

        m_notify = MakeTopLevel();
        // The box is a child of the notify window; the search reads its text from there.
        box.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, RECT{10, 10, 210, 29}, CWnd::FromHandle(m_notify), 1976);
        CVelSheetFilterState& state = sheet.GetFilterState();
        state.pNotifyWnd = CWnd::FromHandle(m_notify);
        state.pSearchBox = &box;
        uitest::ClearJournal();
    }

    static COLORREF Back(long row) { return 0x00F00000u + static_cast<COLORREF>(row); }
    static COLORREF Text(long row) { return 0x00000100u * static_cast<COLORREF>(row); }

    // The text goes into the box first, because OnSearchBttnClk reads the search from the box.
    void Search(const char* text)
    {
        box.SetWindowText(text);
        sheet.OnSearchBttnClk();
    }

    // The names of the rows the grid shows now.
    std::vector<CString> ShownNames()
    {
        std::vector<CString> names;
        for (long row = 1; row <= sheet.lGetMaxRow(); ++row)
            names.push_back(Text(sheet, 1, row));
        return names;
    }
    // The member Text(long) hides sheettest::Text inside the class, so this overload forwards to
    // it.
    static CString Text(CVelSheet& grid, long col, long row) { return sheettest::Text(grid, col, row); }

    // This collects wParam of every result-count message to the notify window, one entry per
    // finished search.
    std::vector<WPARAM> Counts() const
    {
        std::vector<WPARAM> counts;
        for (const uitest::Recorded& each : uitest::Journal())
            if (each.hWnd == m_notify && each.message == kResultCount)
                counts.push_back(each.wParam);
        return counts;
    }

    // Each shown row carries the colours and user data of the row it was.
    void ExpectRowsRestored()
    {
        for (long row = 1; row <= sheet.lGetMaxRow(); ++row) {
            const CString name = Text(sheet, 1, row);
            long original = 0;
            for (long i = 1; i <= kRowCount; ++i)
                if (name == kRows[i - 1].name)
                    original = i;
            ASSERT_NE(original, 0) << name;
            COLORREF back = 0;
            COLORREF text = 0;
            sheet.vGetColor(3, row, &back, &text);
            EXPECT_EQ(back, Back(original)) << name;
            EXPECT_EQ(text, Text(original)) << name;
            EXPECT_EQ(sheet.lGetRowUserData(row), original * 11) << name;
            long nr = 0;
            EXPECT_TRUE(sheet.bGetLongData(2, row, nr));
            EXPECT_EQ(nr, kRows[original - 1].nr);
        }
    }

    // The grid gets the five journal rows.
    JournalSheet sheet{kRowCount};
    CEdit box;
    HWND m_notify = nullptr;
};

using Names = std::vector<CString>;
}

// Each case starts from a clean journal and expects exactly one count message. The document must
// still hold all five rows, since a search only changes what the grid shows.
TEST_F(FilterSearch, StandardModeFindsTheRowsWithTheirColoursAndReportsTheCount)
{
    vx::ScopedMessageBoxRecorder boxes;
    struct Case
    {
        const char* search;
        Names names;
    };
    const Case cases[] = {
        {">=100", {"M\xFCller & Co", "Schulze"}},
        {"[10;20]", {"O'Brien", "MEIER-L\xDC" "DENSCHEID"}},
        {"!=[10;1.000]", {"Meier", "M\xFCller & Co", "Schulze", "MEIER-L\xDC" "DENSCHEID"}},
        {"1.234,5", {"M\xFCller & Co"}},
        {"31.12.23", {"Meier", "O'Brien"}},
        {"[01.01.24;15.02.24]", {"M\xFCller & Co", "Schulze", "MEIER-L\xDC" "DENSCHEID"}},
        {"meier", {"Meier", "MEIER-L\xDC" "DENSCHEID"}},
        {"l\xFC" "den", {"MEIER-L\xDC" "DENSCHEID"}},
        {"o'brien", {"O'Brien"}},
        {"& co", {"M\xFCller & Co"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.search);
        uitest::ClearJournal();
        Search(each.search);
        EXPECT_EQ(ShownNames(), each.names);
        EXPECT_EQ(Counts(), std::vector<WPARAM>{each.names.size()});
        ExpectRowsRestored();
        EXPECT_EQ(sheet.GetFilterXMLDoc()->selectNodes("/Data/Rows/Row").length(), kRowCount);
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

// "Zimmermann" has 10 characters, and all of them stay selected in the focused box, ready to be
// retyped.
TEST_F(FilterSearch, NothingFoundKeepsOneEmptyRowAndTellsTheUser)
{
    vx::ScopedMessageBoxRecorder boxes;
    Search("Zimmermann");
    EXPECT_EQ(Counts(), std::vector<WPARAM>{0});
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, kNothingFound);
    EXPECT_EQ(sheet.lGetMaxRow(), 1);
    // The one kept row has an empty text in every journal column.
    EXPECT_EQ(sheet.RowTexts(1), std::vector<CString>(kJournalColumns));
    EXPECT_EQ(GetFocus(), box.GetSafeHwnd());
    EXPECT_EQ(box.GetSel(), MAKELONG(0, 10));

    // The next search brings rows back from the document.
    Search("1000");
    EXPECT_EQ(ShownNames(), Names{"Schulze"});
}

// Each message is shown with MB_OK and no count is sent. The grid keeps all five rows and focus
// returns to the box.
TEST_F(FilterSearch, WrongInputIsReportedAndNothingIsSearched)
{
    struct Case
    {
        const char* search;
        const char* message;
    };
    const Case cases[] = {
        {">[10;20]", "Invalid operator with range search"},
        {"<=[01.01.24;15.02.24]", "Invalid operator with range search"},
        {"=Meier", "Vergleichsoperatoren sind f\xFCr die Textsuche nicht zugelassen.\n"
                   "Wechseln Sie bitte im erweiterten Modus, um komplexe Suchanfragen zusammenzustellen."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.search);
        vx::ScopedMessageBoxRecorder boxes;
        uitest::ClearJournal();
        Search(each.search);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Last().text, each.message);
        EXPECT_EQ(boxes.Last().style, static_cast<UINT>(MB_OK));
        EXPECT_EQ(Counts(), std::vector<WPARAM>{});
        EXPECT_EQ(sheet.lGetMaxRow(), kRowCount);
        EXPECT_EQ(GetFocus(), box.GetSafeHwnd());
    }

    // Without a notify window nothing is shown and the search goes on with
    // what was recognised: "=Meier" is then a text search.
    sheet.GetFilterState().pNotifyWnd = nullptr;
    // Without a notify window, no box is shown and "=Meier" runs as the text search.
    vx::ScopedMessageBoxRecorder boxes;
    Search("=Meier");
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(ShownNames(), (Names{"Meier", "MEIER-L\xDC" "DENSCHEID"}));
}

// The cells persist between searches, so each case first sets every cell back to "=" and empty.
TEST_F(FilterSearch, ExtendedModeJoinsTheCellsAndTakesTypedTextLiterally)
{
    vx::ScopedMessageBoxRecorder boxes;
    CVelSheetFilterState& state = sheet.GetFilterState();
    state.mode = FilterModeExtended;
    ASSERT_EQ(state.cells.size(), static_cast<std::size_t>(kJournalColumns));
    struct Case
    {
        std::vector<std::pair<int, const char*>> cells;   // column index, value
        const char* op;
        Names names;
    };
    // In extended mode, "=" on text compares the whole name regardless of case, so "meier" misses
    // MEIER-LÜDENSCHEID. Cells combine with "and": only Schulze's number 1000 is outside [10;200],
    // and Meier's 5 misses too.
    const Case cases[] = {
        {{{0, "meier"}}, "=", {"Meier"}},
        {{{0, "meier"}}, "!=", {"M\xFCller & Co", "O'Brien", "Schulze", "MEIER-L\xDC" "DENSCHEID"}},
        {{{1, "[10;200]"}, {2, "[0;2.000]"}}, "=", {"M\xFCller & Co", "O'Brien", "MEIER-L\xDC" "DENSCHEID"}},
        {{{4, "31.12.23"}}, "=", {"Meier", "O'Brien"}},
        {{{4, "31.12.23"}}, ">", {"M\xFCller & Co", "Schulze", "MEIER-L\xDC" "DENSCHEID"}},
        {{{0, "o'brien"}}, "=", {"O'Brien"}},
        {{{0, "N"}}, "<", {"Meier", "M\xFCller & Co", "MEIER-L\xDC" "DENSCHEID"}},
        {{{0, "Schulze"}}, ">=", {"Schulze"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.cells.front().second);
        for (std::size_t i = 0; i < state.cells.size(); ++i)
            state.SetCell(static_cast<int>(i), "=", "");
        for (const auto& [index, value] : each.cells)
            state.SetCell(index, each.op, value);
        sheet.OnSearchBttnClk();
        EXPECT_EQ(ShownNames(), each.names);
        ExpectRowsRestored();
    }

    // Typed quotes and brackets stay inside their literal.
    for (const char* hostile : {"x' or '1'='1", "x\" or \"1\"=\"1", "'] | //Row[ '", "\\' or 1=1 or '"}) {
        // Each text mixes quotes and brackets. Matched as one literal it finds no row, so the grid
        // shows one empty row and the nothing-found message.
        SCOPED_TRACE(hostile);
        for (std::size_t i = 0; i < state.cells.size(); ++i)
            state.SetCell(static_cast<int>(i), "=", "");
        state.SetCell(0, "=", hostile);
        boxes.Clear();
        sheet.OnSearchBttnClk();
        EXPECT_EQ(sheet.lGetMaxRow(), 1);
        EXPECT_EQ(Text(sheet, 1, 1), "");
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Last().text, kNothingFound);
    }

    // A range of no dates in a date column.
    for (std::size_t i = 0; i < state.cells.size(); ++i)
        state.SetCell(static_cast<int>(i), "=", "");
    // Cell 4 takes the dates here; a range of plain numbers there gives the "Invalid date"
    // message.
    state.SetCell(4, "=", "[1;2]");
    boxes.Clear();
    sheet.OnSearchBttnClk();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, "Invalid date");
}

// The counter is reset after vSetCallbackMode, so only calls made by the searches count.
TEST_F(FilterSearch, CallbackModeAsksTheApplicationOrLoadsWithTheModeOff)
{
    static int calls = 0;
    calls = 0;
    sheet.vSetCallbackMode([](CVelSheet*, long, long) -> long { ++calls; return 0; }, -1, kRowCount);
    calls = 0;
    Search("meier");
    // With a notify window, callback mode only sends the search request; the count message is left
    // to the application.
    EXPECT_EQ(uitest::Messages({kSearchRequest, kResultCount}, m_notify), std::vector<UINT>{kSearchRequest});

    // Without a notify window the grid searches its document itself; the
    // owner is not asked for rows while the result loads.
    sheet.GetFilterState().pNotifyWnd = nullptr;
    Search("meier");
    EXPECT_EQ(calls, 0);
    // The callback was never asked, and callback mode is still on after the search.
    EXPECT_TRUE(sheet.bIsCallbackMode());
}

TEST_F(FilterSearch, ConditionListFromTheColumnMapAndTheBar)
{
    VELSHEET_COLMAP map[3];
    map[0].pszFieldName = "NAME";
    map[1].pszFieldName = "BETRAG";
    map[2].pszFieldName = "";
    CWordArray index;
    for (WORD entry : {0, 2, 1, 2, 2, 2, 2, 2, 2})
        index.Add(entry);
    // The index maps grid columns to map entries, and an entry with an empty field name yields no
    // condition.
    sheet.vSetColIndex(&index);
    sheet.vSetColMap(map);

    vx::ScopedMessageBoxRecorder boxes;
    CStringArray out;
    out.Add("vorher");
    box.SetWindowText("  Meier ");
    sheet.GetFilterConditions(out);
    ASSERT_EQ(out.GetSize(), 2);
    // Conditions are appended, so "vorher" stays at index 0. The search text is trimmed of spaces.
    EXPECT_EQ(out[1], "NAME LIKE '%Meier%'");

    out.RemoveAll();
    box.SetWindowText("1.234,5");
    sheet.GetFilterConditions(out);
    ASSERT_EQ(out.GetSize(), 2);
    EXPECT_EQ(out[0], "NAME LIKE '%1.234,5%'");
    EXPECT_EQ(out[1], "BETRAG = 1234.50");

    // A message empties the list.
    out.Add("vorher");
    box.SetWindowText(">[10;20]");
    // After the message, the list is empty, including the entry that was there before.
    sheet.GetFilterConditions(out);
    EXPECT_EQ(out.GetSize(), 0);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, "Invalid operator");

    // Empty and operator-only texts leave the list as it is.
    out.Add("vorher");
    // These give no condition and no message, so the list keeps its one entry.
    for (const char* nothing : {"", "   ", "<"}) {
        box.SetWindowText(nothing);
        sheet.GetFilterConditions(out);
        EXPECT_EQ(out.GetSize(), 1) << nothing;
    }

    // Extended mode: cell i filters column i + 1; a cell takes 40 characters.
    CVelSheetFilterState& state = sheet.GetFilterState();
    state.mode = FilterModeExtended;
    // A 41-character value is cut to 40 and still accepted. Index kJournalColumns is past the last
    // cell and is refused.
    EXPECT_TRUE(state.SetCell(0, "=", CString('x', 41)));
    EXPECT_EQ(state.cells[0].strValue, CString('x', 40));
    EXPECT_FALSE(state.SetCell(kJournalColumns, "=", "x"));
    EXPECT_TRUE(state.SetCell(0, "=", "M\xFCller"));
    EXPECT_TRUE(state.SetCell(2, "<", "1.000"));
    out.RemoveAll();
    sheet.GetFilterConditions(out);
    ASSERT_EQ(out.GetSize(), 2);
    // The Latin-1 ü goes into the LIKE as it was typed.
    EXPECT_EQ(out[0], "NAME LIKE '%M\xFCller%'");
    EXPECT_EQ(out[1], "BETRAG < 1000.00");
    // Invalid input empties the list, without a message.
    EXPECT_TRUE(state.SetCell(2, "=", "[5;1]"));
    // The reversed range empties the list; the box count stays at the one message from before.
    sheet.GetFilterConditions(out);
    EXPECT_EQ(out.GetSize(), 0);
    EXPECT_EQ(boxes.Count(), 1u);
}

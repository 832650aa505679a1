// Where the workbook server saves: names from sheet names, never replacing a
// file, nothing left behind on failure, a folder it may not write refusing the
// start, and the desktop's program getting the file as one argument.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tests/platform/automation/AutomationTestSupport.h"

namespace
{
using vx::workbook::WorkbookSettings;
using vxtest::FilesIn;
using vxtest::WorkbookServerTest;

TEST_F(WorkbookServerTest, FilesAreNamedAfterTheSheetAndNeverReplaced)
{
    // The expected name shows / and : turned into -, square brackets into round ones, * and ? into
    // _, and the control character dropped.
    sheet.SetName("Ums\xE4tze 01/2025: [Entwurf]*?\x01");
    EXPECT_EQ(sheet.GetName(), "Ums\xE4tze 01-2025- (Entwurf)__");
    Range("A1").SetValue(COleVariant(1L));
    // Showing the application is what writes the file.
    application.SetVisible(TRUE);

    // A second server whose sheet ends up with the same cleaned name, so its file collides with
    // the first.
    Excel::_Application second;
    ASSERT_TRUE(second.CreateDispatch("Excel.Application"));
    Excel::Workbooks books(second.GetWorkbooks());
    Excel::_Workbook book(books.Add(covOptional));
    Excel::Worksheets sheets(book.GetWorksheets());
    Excel::_Worksheet other(sheets.GetItem(COleVariant(1L)));
    other.SetName("Ums\xE4tze 01/2025: [Entwurf]*?");
    second.SetVisible(TRUE);

    // On disk the names are UTF-8; the second file gets " (2)" instead of replacing the first.
    const std::vector<std::string> expected = {"Ums\xC3\xA4tze 01-2025- (Entwurf)__ (2).xlsx",
                                               "Ums\xC3\xA4tze 01-2025- (Entwurf)__.xlsx"};
    EXPECT_EQ(FilesIn(folder), expected);
}

TEST_F(WorkbookServerTest, NamesCannotLeaveTheFolder)
{
    struct Case
    {
        const char* title;
        const char* sheet;
        const char* file;
    };
    // The rows check that path separators cannot leave the folder, that leading dots are dropped
    // from the file name, that a name left with only dots falls back to "Mappe", that an empty
    // title keeps "Tabelle1", that a long title is shortened, and that the device name "con" gets
    // an underscore.
    const Case cases[] = {
        {"../../etc/passwd", "..-..-etc-passwd", "-..-etc-passwd.xlsx"},
        {"  '...'  ", "...", "Mappe.xlsx"},
        {"", "Tabelle1", "Tabelle1.xlsx"},
        {"Ein Titel, der viel l\xE4nger als einunddrei\xDFig Zeichen ist", "Ein Titel, der viel l\xE4nger als",
         "Ein Titel, der viel l\xC3\xA4nger als.xlsx"},
        {"con", "con", "_con.xlsx"},
    };
    for (const Case& c : cases) {
        // A fresh folder per case, so each listing holds exactly one file.
        const std::string dir = vxtest::MakeTempDir("names");
        // Set before CreateDispatch, because the start tests below show the folder being checked
        // when the server starts.
        ASSERT_TRUE(WorkbookSettings::SetExportFolder(vx::FromHostPath(dir)));
        Excel::_Application app;
        ASSERT_TRUE(app.CreateDispatch("Excel.Application"));
        Excel::Workbooks books(app.GetWorkbooks());
        Excel::_Workbook book(books.Add(covOptional));
        Excel::Worksheets sheets(book.GetWorksheets());
        Excel::_Worksheet named(sheets.GetItem(COleVariant(1L)));
        named.SetName(c.title);
        EXPECT_EQ(named.GetName(), c.sheet) << c.title;
        app.SetVisible(TRUE);
        EXPECT_EQ(FilesIn(dir), std::vector<std::string> {c.file}) << c.title;
    }
}

TEST_F(WorkbookServerTest, ChangesAfterShowingReachTheSameFile)
{
    VX_REQUIRE_OPENPYXL();
    Range("A1").SetValue(COleVariant("vorher"));
    // Save writes the file and returns its path; the later change must reach that same file
    // without adding a second one.
    const std::string path = Save();
    Range("A1").SetValue(COleVariant("nachher"));
    // The file is read only after both references are released, which the test expects to carry
    // the changed value into it.
    sheet.ReleaseDispatch();
    application.ReleaseDispatch();
    EXPECT_EQ(FilesIn(folder).size(), 1u);
    vxtest::WorkbookContent content;
    std::string error;
    ASSERT_TRUE(vxtest::ReadWorkbook(path, content, error)) << error;
    EXPECT_EQ(content.sheets.at(0).cells.at("A1").value, "nachher");
}

TEST_F(WorkbookServerTest, AFailedSaveReportsAndLeavesNothing)
{
    Range("A1").SetValue(COleVariant("Daten"));
    // The folder goes away while the server runs.
    ASSERT_EQ(::rmdir(folder.c_str()), 0);
    CString description;
    // description receives the server's error text.
    EXPECT_EQ(vxtest::AutomationStatusOf([&] { application.SetVisible(TRUE); }, &description), DISP_E_EXCEPTION);
    EXPECT_NE(description.Find("Exportordner"), -1) << description.GetString();
    EXPECT_FALSE(application.GetVisible());
    struct stat info {};
    // stat failing shows the server did not recreate the folder.
    EXPECT_NE(::stat(folder.c_str(), &info), 0);   // nothing was made in its place
}

TEST(WorkbookServerStart, AFolderThatCannotBeWrittenRefusesTheStart)
{
    const std::string folder = vxtest::MakeTempDir("readonly");
    // 0500 leaves the owner read and search rights but no write.
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    ASSERT_TRUE(WorkbookSettings::SetExportFolder(vx::FromHostPath(folder)));
    COleDispatchDriver application;
    COleException error;
    // The start itself is refused with E_ACCESSDENIED.
    EXPECT_FALSE(application.CreateDispatch("Excel.Application", &error));
    EXPECT_EQ(error.m_sc, E_ACCESSDENIED);
    EXPECT_TRUE(FilesIn(folder).empty());
    ::chmod(folder.c_str(), 0700);

    // A file where the folder should be.
    const std::string file = vxtest::MakeTempDir("parent") + "/datei";
    // A regular file sits where the export folder should be.
    std::ofstream(file) << "x";
    ASSERT_TRUE(WorkbookSettings::SetExportFolder(vx::FromHostPath(file)));
    EXPECT_FALSE(application.CreateDispatch("Excel.Application", &error));
}

TEST(WorkbookServerStart, TheDocumentsFolderIsTheDefaultAndIsMadeWhenMissing)
{
    // An empty export folder selects the documents folder, which the test takes from
    // XDG_DOCUMENTS_DIR.
    const std::string documents = std::getenv("XDG_DOCUMENTS_DIR");
    ASSERT_TRUE(WorkbookSettings::SetExportFolder(""));
    Excel::_Application application;
    ASSERT_TRUE(application.CreateDispatch("Excel.Application"));
    Excel::Workbooks books(application.GetWorkbooks());
    // Only the saved file matters, so the new workbook's reference is released at once.
    books.Add(covOptional)->Release();
    application.SetVisible(TRUE);
    EXPECT_EQ(FilesIn(documents), std::vector<std::string> {"Tabelle1.xlsx"});

    // Neither of the last two levels exists yet.
    const std::string nested = vxtest::MakeTempDir("nested") + "/neu/tiefer";
    ASSERT_TRUE(WorkbookSettings::SetExportFolder(vx::FromHostPath(nested)));
    Excel::_Application again;
    ASSERT_TRUE(again.CreateDispatch("Excel.Application"));
    struct stat info {};
    // Starting the server alone created the whole path.
    EXPECT_EQ(::stat(nested.c_str(), &info), 0);
}

TEST(WorkbookServerStart, TheDesktopProgramGetsTheFileAsOneArgument)
{
    const std::string dir = vxtest::MakeTempDir("opener");
    const std::string record = dir + "/aufruf.txt";
    const std::string program = dir + "/oeffner.sh";
    // The script writes the argument count and the first argument to a temporary file and renames
    // it, so the reader below never sees a half-written record.
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record << ".tmp'\nmv '" << record
                           << ".tmp' '" << record << "'\n";
    ::chmod(program.c_str(), 0700);
    const std::string folder = vxtest::MakeTempDir("export");
    ASSERT_TRUE(WorkbookSettings::SetExportFolder(vx::FromHostPath(folder)));
    ASSERT_TRUE(WorkbookSettings::SetOpener(program.c_str()));
    ASSERT_TRUE(WorkbookSettings::SetOpenAfterSaving(true));

    Excel::_Application application;
    ASSERT_TRUE(application.CreateDispatch("Excel.Application"));
    Excel::Workbooks books(application.GetWorkbooks());
    Excel::_Workbook book(books.Add(covOptional));
    Excel::Worksheets sheets(book.GetWorksheets());
    Excel::_Worksheet sheet(sheets.GetItem(COleVariant(1L)));
    // A name full of shell characters: ;, $(), backticks and &.
    sheet.SetName("a; touch x $(id) `id` & b");
    application.SetVisible(TRUE);
    // Reset right after showing, so the setting does not carry into later starts.
    WorkbookSettings::SetOpenAfterSaving(false);

    std::ifstream in;
    // The program runs apart from the test, so the record is polled up to 200 times 50 ms, ten
    // seconds in all.
    for (int i = 0; i < 200 && !in.is_open(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        in.open(record);
    }
    ASSERT_TRUE(in.is_open()) << "the program did not run";
    std::string count;
    std::string argument;
    std::getline(in, count);
    std::getline(in, argument);
    // A count of 1 shows the whole path arrived as a single argument, not split at spaces or
    // semicolons.
    EXPECT_EQ(count, "1");
    // The shell characters stay literally in the file name.
    EXPECT_EQ(argument, folder + "/a; touch x $(id) `id` & b.xlsx");
}
}

/*
 * Tests CheckRights, which probes a directory by creating and removing a test file named
 * ~veltest.tmp, and the functions that turn its result and a cause code into German message boxes.
 * A result of 0 means every step passed, 1 marks a path that is too long, and other values mark a
 * failed step. Message boxes are captured by ScopedMessageBoxRecorder rather than shown, so their
 * text, caption and style can be compared.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/FileRightsAndCopy.h"
#include "platform/core/CString.h"
#include "platform/core/Cp1252.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "tests/files/FilesTestSupport.h"

using filestest::HostExists;
using filestest::WinPath;

namespace
{
// The library's texts are cp1252; converting them to UTF-8 lets them be compared with the umlauts
// in this file's literals.
std::string Utf8(const CString& text)
{
    return vx::cp1252::ToUtf8(text.Std());
}

TEST(RightsCheckTest, WritableDirectoryPassesAndKeepsNoTestFile)
{
    std::string host = vxtest::MakeTempDir("rechte");
    // Starting at -1 proves that CheckRights writes 0 on success instead of leaving the cause
    // untouched.
    short cause = -1;
    EXPECT_EQ(CheckRights(WinPath(host), &cause), 0);
    EXPECT_EQ(cause, 0);
    // No entry left behind shows that the test file was removed after the probe.
    EXPECT_EQ(filestest::EntryCount(host), 0u);
    // With a trailing backslash and without a cause pointer.
    EXPECT_EQ(CheckRights(WinPath(host) + "\\", nullptr), 0);
    EXPECT_EQ(filestest::EntryCount(host), 0u);
}

TEST(RightsCheckTest, ReadOnlyDirectoryCannotCreate)
{
    // The host layer treats a directory without the owner's write bit as
    // read-only for every user, the superuser included.
    std::string host = vxtest::MakeTempDir("nurlesen");
    ::chmod(host.c_str(), 0555);
    short cause = 0;
    // 0x7E is the result for a failed create; cause 5 is the code that the messages below show as
    // "Zugriff auf die Datei verweigert".
    EXPECT_EQ(CheckRights(WinPath(host), &cause), 0x7E);
    EXPECT_EQ(cause, 5);
    EXPECT_EQ(filestest::EntryCount(host), 0u);
}

TEST(RightsCheckTest, MissingDirectoryCannotCreate)
{
    short cause = 0;
    EXPECT_EQ(CheckRights(WinPath(vxtest::MakeTempDir("weg") + "/fehlt"), &cause), 0x7E);
    // A missing directory is reported with cause 3, unlike the 5 of a write-protected one.
    EXPECT_EQ(cause, 3);
}

TEST(RightsCheckTest, ExistingTestFileOrLinkIsNeverOpened)
{
    std::string host = vxtest::MakeTempDir("falle");
    std::string victim = vxtest::MakeTempDir("opfer") + "/wichtig.txt";
    filestest::WriteHostFile(victim, "unberuehrt");
    // The link points at a file outside the tested directory, so opening the test file through it
    // would overwrite the victim's content.
    std::filesystem::create_symlink(victim, host + "/~veltest.tmp");
    short cause = 0;
    EXPECT_EQ(CheckRights(WinPath(host), &cause), 0x7E);
    EXPECT_EQ(cause, 5);
    EXPECT_EQ(filestest::ReadHostFile(victim), "unberuehrt");
    EXPECT_TRUE(filestest::HostIsLink(host + "/~veltest.tmp"));

    // Nor is a directory of that name removed.
    std::string folder = vxtest::MakeTempDir("ordner");
    std::filesystem::create_directory(folder + "/~veltest.tmp");
    EXPECT_EQ(CheckRights(WinPath(folder), &cause), 0x7E);
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/~veltest.tmp"));
}

TEST(RightsCheckTest, AStaleTestFileFromAnEarlierRunDoesNotFailTheCheck)
{
    // A crash between creating and deleting the test file left it behind.
    std::string plain = vxtest::MakeTempDir("vorhanden");
    // Unlike a link or a directory, a regular file of the test name is replaced and removed, and
    // the check passes.
    filestest::WriteHostFile(plain + "/~veltest.tmp", "Hallo");
    short cause = -1;
    EXPECT_EQ(CheckRights(WinPath(plain), &cause), 0);
    EXPECT_EQ(cause, 0);
    EXPECT_EQ(filestest::EntryCount(plain), 0u);
}

TEST(RightsCheckTest, TooLongPathTouchesNothing)
{
    std::string host = vxtest::MakeTempDir("lang");
    CString directory = WinPath(host) + "\\";
    // Test path = directory + "\\~veltest.tmp" (13 characters).
    while (directory.GetLength() + 13 < 257)
        directory += "x";
    std::filesystem::create_directories(vx::ToHostPath(directory));
    short cause = 7;
    // The test path here is 257 characters: CheckRights returns 1, overwrites the 7 with 0 and
    // creates nothing.
    EXPECT_EQ(CheckRights(directory, &cause), 1);
    EXPECT_EQ(cause, 0);
    EXPECT_EQ(filestest::EntryCount(vx::ToHostPath(directory)), 0u);

    // One character shorter, the test path is 256 characters and the check runs normally.
    directory.Truncate(directory.GetLength() - 1);
    std::filesystem::create_directories(vx::ToHostPath(directory));
    EXPECT_EQ(CheckRights(directory, &cause), 0);
}

// The fixed opening of every rights message; the path, "trat folgendes Problem auf:" and the
// problem line follow it.
const char* const kIntro = "Im u. g. Verzeichnis sollen Datenbankoperationen abgewickelt werden.\n"
                           "Sie brauchen in diesem Verzeichnis Rechte für folgende Dateioperationen:\n"
                           "- Erstellen - Lesen - Schreiben - Verändern"
                           "\nBei der Überprüfung des Pfades:\n ";

// One expected message: a rights result and a cause together with the problem line they produce.
struct MessageCase
{
    short rights;
    short cause;
    const char* problem;
};

TEST(RightsCheckTest, RightsErrorMsgNamesTheFirstFailedStep)
{
    // The layouts differ: create and change put the cause text on a line of its own, delete puts
    // it after "Fehler:", and read, write, length and character carry no cause text at all. The
    // write line ends with a space. Cause 99 falls back to the unspecified-error text.
    const MessageCase cases[] = {
        {0x60, 5, "Keine Lösch-Rechte. Fehler: Zugriff auf die Datei verweigert.(5)\n"},
        {0x7E, 5, "Keine Erstell-Rechte.\nZugriff auf die Datei verweigert.(5)\n"},
        {0x7C, 0, "Keine Lese-Rechte.\n"},
        {0x78, 0, "Keine Schreib-Rechte.\n "},
        {0x70, 13, "Keine Ändern-Rechte.\nDer Datenträger ist voll oder schreibgeschützt.(13)\n"},
        {0x01, 0, "Der Pfad darf höchstens 240 Zeichen lang sein.\n"},
        {0x40, 0, "Das Zeichen '-' ist nicht erlaubt.\n"},
        {0x20, 99, "Keine Lösch-Rechte. Fehler: Ein unspezifizierter Fehler ist aufgetreten.(99)\n"},
    };
    for (const MessageCase& c : cases) {
        vx::ScopedMessageBoxRecorder boxes;
        RightsErrorMsg(c.rights, "C:\\DATEN", c.cause);
        ASSERT_EQ(boxes.Count(), 1u) << c.rights;
        EXPECT_EQ(Utf8(boxes.Last().text),
                  std::string(kIntro) + "C:\\DATEN\ntrat folgendes Problem auf:\n" + c.problem);
        EXPECT_STREQ(boxes.Last().caption, "Dateifehler");
        EXPECT_EQ(boxes.Last().style, MB_ICONHAND);
        EXPECT_EQ(boxes.Last().owner, nullptr);
    }
    // A rights value of 0 means nothing failed, so no box appears.
    vx::ScopedMessageBoxRecorder none;
    RightsErrorMsg(0, "C:\\DATEN", 5);
    EXPECT_EQ(none.Count(), 0u);
}

TEST(RightsCheckTest, RightsErrorMsgStaysWithinItsLength)
{
    vx::ScopedMessageBoxRecorder boxes;
    std::string longPath(3000, 'p');
    RightsErrorMsg(0x7E, longPath.c_str(), 5);
    ASSERT_EQ(boxes.Count(), 1u);
    // A 3000-character path is cut so that the whole message is exactly 1500 characters.
    EXPECT_EQ(boxes.Last().text.GetLength(), 1500);
}

TEST(RightsCheckTest, FileErrorTextsAndMessage)
{
    EXPECT_EQ(Utf8(VxFileErrorText(0)), "\n\nKein Fehler ist aufgetreten.");
    EXPECT_EQ(Utf8(VxFileErrorText(2)), "\n\nDie Datei läßt sich nicht finden.");
    EXPECT_EQ(Utf8(VxFileErrorText(11)),
              "\n\nSHARE.EXE wurde nicht geladen oder ein Bereich mit gemeinsamen Zugriff wurde gesperrt.");
    EXPECT_EQ(Utf8(VxFileErrorText(14)), "\n\nDas Ende der Datei wurde erreicht.");
    // Codes outside 0 to 14, such as 15 and -3, get the same text as code 1.
    EXPECT_EQ(VxFileErrorText(15), VxFileErrorText(1));
    EXPECT_EQ(VxFileErrorText(-3), VxFileErrorText(1));
    for (short cause = 0; cause <= 14; ++cause)
        EXPECT_TRUE(VxFileErrorText(cause).Left(2) == "\n\n") << cause;

    vx::ScopedMessageBoxRecorder boxes;
    VxFileErrorMsg("C:\\DATEN\\x.dat", 13);
    VxFileErrorMsg("y.dat", 42);
    ASSERT_EQ(boxes.Count(), 2u);
    // VxFileErrorMsg joins the path, a newline and VxFileErrorText(cause), so the two leading
    // newlines of the text give three in a row.
    EXPECT_EQ(Utf8(boxes.Boxes()[0].text), "C:\\DATEN\\x.dat\n\n\nDer Datenträger ist voll.");
    EXPECT_EQ(boxes.Boxes()[0].style, MB_OK);
    EXPECT_EQ(Utf8(boxes.Boxes()[1].text), "y.dat\n\n\nEin unspezifizierter Fehler ist aufgetreten.");
}
}

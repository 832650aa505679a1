/*
 * Tests for the application object: profile storage in the registry or in an INI file, the message
 * loop ending when the main window goes, exceptions from handlers reaching
 * ProcessWndProcException, and the application name as the message box caption. Each test builds
 * its own CTestApp on the stack inside the UiTest fixture, and framework calls made while it lives
 * use it. Profile calls go to the registry once SetRegistryKey has run and otherwise to the INI
 * file named by m_pszProfileName.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/core/CUserException.h"
#include "platform/core/AfxExceptions.h"
#include "platform/sys/PrivateProfile.h"
#include "platform/sys/Registry.h"

namespace sim = vx::ui::sim;

namespace
{
// Application with a fixed name that counts the exceptions reaching ProcessWndProcException and
// remembers the message being handled, then lets the base class do its usual handling.
class CTestApp : public CWinApp
{
public:
    CTestApp() : CWinApp("Testanwendung") {}
    int exceptions = 0;
    UINT lastExceptionMessage = 0;

    LRESULT ProcessWndProcException(CException* e, const MSG* pMsg) override
    {
        ++exceptions;
        // A null message pointer is recorded as 0 instead of being dereferenced.
        lastExceptionMessage = pMsg ? pMsg->message : 0;
        return CWinApp::ProcessWndProcException(e, pMsg);
    }
};

class CWinAppTest : public uitest::UiTest
{
};

TEST_F(CWinAppTest, ProfileValuesGoToTheRegistryBelowTheKey)
{
    CTestApp app;
    // Once a registry key is set, values live under HKEY_CURRENT_USER\Software\<key>\<profile
    // name>\<section>, and the profile name stays the application name passed to the constructor.
    app.SetRegistryKey("Velmora");
    EXPECT_STREQ(app.m_pszProfileName, "Testanwendung");
    EXPECT_TRUE(app.WriteProfileInt("Fenster", "Breite", 640));
    EXPECT_TRUE(app.WriteProfileString("Fenster", "Titel", "\xDC" "bersicht"));
    BYTE data[] = {0x00, 0xAB, 0xFF};
    EXPECT_TRUE(app.WriteProfileBinary("Fenster", "Lage", data, sizeof data));
    EXPECT_EQ(app.GetProfileInt("Fenster", "Breite", 1), 640u);
    // A missing entry gives back the caller's default, 7 here, because no "Fehlt" value was
    // written.
    EXPECT_EQ(app.GetProfileInt("Fenster", "Fehlt", 7), 7u);
    EXPECT_EQ(app.GetProfileString("Fenster", "Titel"), CString("\xDC" "bersicht"));
    EXPECT_EQ(app.GetProfileString("Fenster", "Fehlt", "vorgabe"), CString("vorgabe"));
    LPBYTE read = nullptr;
    UINT size = 0;
    // GetProfileBinary allocates the buffer it returns, and the caller frees it with delete[].
    ASSERT_TRUE(app.GetProfileBinary("Fenster", "Lage", &read, &size));
    ASSERT_EQ(size, 3u);
    EXPECT_EQ(std::memcmp(read, data, 3), 0);
    delete[] read;
    // Really in the registry, where the documented path says.
    HKEY key = nullptr;
    // Reads the value through the registry API directly, proving that WriteProfileInt stored a
    // REG_DWORD of 640 under the application's key.
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Velmora\\Testanwendung\\Fenster", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD value = 0;
    DWORD bytes = sizeof value;
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueExA(key, "Breite", nullptr, &type, reinterpret_cast<LPBYTE>(&value), &bytes), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(value, 640u);
    RegCloseKey(key);
    // A null entry removes the section.
    EXPECT_TRUE(app.WriteProfileString("Fenster", nullptr, nullptr));
    EXPECT_EQ(app.GetProfileInt("Fenster", "Breite", 1), 1u);
}

TEST_F(CWinAppTest, WithoutARegistryKeyTheProfileIsAnIniFile)
{
    CTestApp app;
    // Without SetRegistryKey, the profile name is used as an INI file path, and it is reset to
    // null before the application object goes away.
    app.m_pszProfileName = "testapp.ini";   // owned by the caller, as the framework allows
    EXPECT_TRUE(app.WriteProfileInt("Liste", "Spalten", 12));
    BYTE data[] = {0x12, 0xF0};
    EXPECT_TRUE(app.WriteProfileBinary("Liste", "Roh", data, sizeof data));
    char text[32] = {};
    GetPrivateProfileStringA("Liste", "Spalten", "", text, sizeof text, "testapp.ini");
    EXPECT_STREQ(text, "12");
    GetPrivateProfileStringA("Liste", "Roh", "", text, sizeof text, "testapp.ini");
    // Binary values are stored as text, one letter per four bits counting from 'A': 0x12 gives
    // 'C','B' and 0xF0 gives 'A','P'.
    EXPECT_STREQ(text, "CBAP") << "two letters per byte, low half first";
    LPBYTE read = nullptr;
    UINT size = 0;
    ASSERT_TRUE(app.GetProfileBinary("Liste", "Roh", &read, &size));
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(read[1], 0xF0);
    delete[] read;
    WritePrivateProfileStringA("Liste", "Kaputt", "XYZ", "testapp.ini");
    // Text that is not in that letter encoding makes GetProfileBinary fail.
    EXPECT_FALSE(app.GetProfileBinary("Liste", "Kaputt", &read, &size));
    app.m_pszProfileName = nullptr;
}

TEST_F(CWinAppTest, RunEndsWithTheQuitCodeWhenTheMainWindowGoes)
{
    CTestApp app;
    auto* main = new CWnd;
    ASSERT_TRUE(main->CreateEx(0, nullptr, "Haupt", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    app.m_pMainWnd = main;
    // The close request is queued before Run starts, so the loop handles it, the main window is
    // destroyed, m_pMainWnd is cleared and Run returns the quit code 0.
    main->PostMessage(WM_CLOSE);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    // The CWnd object outlives its window, so the test frees it itself.
    delete main;
}

// Window whose key handler always throws and whose creation handler throws when failCreate is set,
// which drives exceptions through the framework's dispatch.
class CThrowingWnd : public CWnd
{
protected:
    void OnKeyDown(UINT, UINT, UINT) override { AfxThrowUserException(); }
    int OnCreate(LPCREATESTRUCT) override
    {
        if (failCreate)
            AfxThrowInvalidArgException();
        return 0;
    }

public:
    bool failCreate = false;
};

TEST_F(CWinAppTest, ExceptionsFromHandlersEndAtTheApplication)
{
    CTestApp app;
    CThrowingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // The exception from OnKeyDown does not escape SendMessage; it reaches the application's
    // ProcessWndProcException together with the WM_KEYDOWN message.
    wnd.SendMessage(WM_KEYDOWN, 'A', 1);
    EXPECT_EQ(app.exceptions, 1);
    EXPECT_EQ(app.lastExceptionMessage, static_cast<UINT>(WM_KEYDOWN));
    // In WM_CREATE the exception refuses the window.
    CThrowingWnd refused;
    refused.failCreate = true;
    // CreateEx reports failure, and the exception is counted as the second one.
    EXPECT_FALSE(refused.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(app.exceptions, 2);
}

TEST_F(CWinAppTest, FrameworkMessageBoxesCarryTheApplicationName)
{
    CTestApp app;
    // The recorder answers IDYES without showing anything and keeps each box's caption, owner and
    // style.
    vx::ScopedMessageBoxRecorder boxes(IDYES);
    EXPECT_EQ(AfxMessageBox("Speichern?", MB_YESNO), IDYES);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().caption, CString("Testanwendung"));
    CWnd wnd;
    wnd.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr);
    wnd.MessageBox("Hinweis");
    EXPECT_EQ(boxes.Last().caption, CString("Testanwendung"));
    // CWnd::MessageBox also uses the application name as the caption and makes its own window the
    // owner.
    EXPECT_EQ(boxes.Last().owner, wnd.m_hWnd);
}
}

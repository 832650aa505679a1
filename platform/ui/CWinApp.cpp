/*
 * Keeps the most recently constructed CWinApp in a function-local static; the constructor sets it,
 * and the destructor clears it. AfxGetApp, AfxGetAppName, AfxGetMainWnd and the vx::ui hooks read
 * it to reach the application. Run is the message loop: idle calls while the queue is empty, then
 * get, pretranslate and dispatch, ending in ExitInstance after WM_QUIT. Profile values go to an
 * INI file until SetRegistryKey is called, and under HKEY_CURRENT_USER after it. Name strings are
 * malloc copies, freed according to per-field ownership flags.
 */
#include "platform/core/MisuseReport.h"
#include "platform/ui/CWinApp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/sys/MessageBox.h"
#include "platform/sys/PrivateProfile.h"
#include "platform/sys/Registry.h"
#include "platform/core/CUserException.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/WindowApi.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace
{
CWinApp*& CurrentApp()
{
    // A second construction replaces the first as current.
    static CWinApp* app = nullptr;
    return app;
}

// The result is a malloc copy paired with the std::free calls in the destructor and SetName. Null
// input, or a failed allocation, gives null.
char* Duplicate(const char* text)
{
    if (text == nullptr)
        return nullptr;
    const std::size_t size = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(size));
    if (copy != nullptr)
        std::memcpy(copy, text, size);
    return copy;
}

std::string ExecutableName()
{
    // /proc/self/comm holds the process name followed by a newline, which getline drops. An
    // unreadable file gives "app".
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    if (name.empty())
        name = "app";
    return name;
}

// Binary values in INI files: two letters per byte, 'A' + low nibble first.
std::string EncodeBinary(const BYTE* data, UINT bytes)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(bytes) * 2);
    for (UINT i = 0; i < bytes; ++i) {
        // Example: byte 0x3C gives 'A'+12 = 'M', then 'A'+3 = 'D', so "MD".
        text += static_cast<char>('A' + (data[i] & 0x0F));
        text += static_cast<char>('A' + ((data[i] >> 4) & 0x0F));
    }
    return text;
}

bool DecodeBinary(const CString& text, std::vector<BYTE>& bytes)
{
    const int length = text.GetLength();
    // Odd lengths and letters outside 'A'..'P' are rejected. bytes may hold a partial result when
    // false is returned.
    if (length % 2 != 0)
        return false;
    bytes.clear();
    for (int i = 0; i < length; i += 2) {
        const int low = text[i] - 'A';
        const int high = text[i + 1] - 'A';
        if (low < 0 || low > 15 || high < 0 || high > 15)
            return false;
        bytes.push_back(static_cast<BYTE>(low | (high << 4)));
    }
    return true;
}
}

namespace vx::ui
{
LRESULT HandleWindowProcException(CException* e, const MSG* msg)
{
    if (CWinApp* app = AfxGetApp())
        return app->ProcessWndProcException(e, msg);
    // Without an application the exception is reported and the message fails.
    char text[512] = {};
    if (e != nullptr && e->GetErrorMessage(text, sizeof text))
        vx::ReportMisuse("vxhost: exception in a window procedure: %s", text);
    // -1 from WM_CREATE makes window creation fail; any other message returns 0.
    return msg != nullptr && msg->message == WM_CREATE ? -1 : 0;
}

void WindowGoneFromApplication(CWnd* pWnd)
{
    CWinApp* app = AfxGetApp();
    // Only the main window's loss posts WM_QUIT, and its exit code 0 ends Run.
    if (app != nullptr && app->m_pMainWnd == pWnd) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
}

const char* ApplicationTitle()
{
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->m_pszAppName != nullptr ? app->m_pszAppName : "";
}
}

CWinApp::CWinApp(LPCSTR lpszAppName)
{
    // Set first, so the message box handler below finds this app through AfxGetApp.
    CurrentApp() = this;
    m_hInstance = AfxGetInstanceHandle();
    m_pszExeName = Duplicate(ExecutableName().c_str());
    m_ownsExeName = true;
    // Without a given name, the application name copies the executable name.
    m_pszAppName = Duplicate(lpszAppName != nullptr ? lpszAppName : m_pszExeName);
    m_ownsAppName = true;
    // The lambda captures nothing and looks the app up on each call, so message boxes follow
    // whichever app is current and fall back to a plain box without one.
    vx::SetAfxMessageBoxHandler([](LPCSTR text, UINT type, UINT helpId) {
        CWinApp* app = AfxGetApp();
        return app != nullptr ? app->DoMessageBox(text, type, helpId)
                              : MessageBoxA(nullptr, text, "", type);
    });
}

CWinApp::~CWinApp()
{
    // Only the current app clears the global and the handler, so destroying a replaced app leaves
    // the newer one in place.
    if (CurrentApp() == this) {
        CurrentApp() = nullptr;
        vx::SetAfxMessageBoxHandler(nullptr);
    }
    // Each pointer is freed only when its flag says this object made the copy.
    if (m_ownsAppName)
        std::free(const_cast<char*>(m_pszAppName));
    if (m_ownsExeName)
        std::free(const_cast<char*>(m_pszExeName));
    if (m_ownsRegistryKey)
        std::free(const_cast<char*>(m_pszRegistryKey));
    if (m_ownsProfileName)
        std::free(const_cast<char*>(m_pszProfileName));
}

CWinApp* AfxGetApp()
{
    return CurrentApp();
}

LPCSTR AfxGetAppName()
{
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pszAppName : nullptr;
}

HWND AfxGetMainWnd()
{
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->m_pMainWnd != nullptr ? app->m_pMainWnd->GetSafeHwnd() : nullptr;
}

BOOL AfxPostQuitMessage(int nExitCode)
{
    // Always TRUE, whatever the queue state.
    PostQuitMessage(nExitCode);
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return m_nExitCode;
}

CWnd* CWinApp::GetMainWnd()
{
    return m_pMainWnd;
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    // Only the first idle call after a message does this work. Returning FALSE ends the idle phase
    // in Run, while a derived OnIdle that returns TRUE is called again with lCount one higher.
    if (lCount == 0) {
        // Temporary wrappers handed out by FromHandle calls are freed here, so they are valid only
        // until the queue next runs empty.
        CWnd::DeleteTempMap();
        CDC::DeleteTempMap();
        CGdiObject::DeleteTempMap();
        CMenu::DeleteTempMap();
        vx::ui::RunIdleHandlers();
    }
    return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    return AfxPreTranslateMessage(pMsg);
}

int CWinApp::Run()
{
    LONG idleCount = 0;
    for (;;) {
        MSG msg{};
        // Idle work while nothing waits.
        while (!PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++))
                break;
        }
        // GetMessageA waits for a message; it returns 0 for WM_QUIT and -1 on error.
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The exit code is the value given to PostQuitMessage.
            m_nExitCode = static_cast<int>(msg.wParam);
            break;
        }
        if (got < 0) {
            m_nExitCode = -1;
            break;
        }
        // A TRUE from PreTranslateMessage consumes the message, so it is neither translated nor
        // dispatched.
        if (!PreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // The reset makes the next idle phase start again with lCount 0.
        idleCount = 0;
    }
    return ExitInstance();
}

LRESULT CWinApp::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    // Creation fails; a paint is validated so it does not come again; other
    // messages report the error.
    if (pMsg != nullptr && pMsg->message == WM_CREATE)
        return -1;
    if (pMsg != nullptr && pMsg->message == WM_PAINT) {
        ValidateRect(pMsg->hwnd, nullptr);
        return 0;
    }
    if (e != nullptr && !e->IsKindOf(RUNTIME_CLASS(CUserException)))
        e->ReportError();
    return 0;
}

int CWinApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT)
{
    // The active window is preferred as owner, with the main window as the fallback.
    HWND owner = AfxGetMainWnd();
    if (HWND active = GetActiveWindow())
        owner = active;
    return MessageBoxA(owner, lpszPrompt, m_pszAppName != nullptr ? m_pszAppName : "", nType);
}

void CWinApp::SetName(LPCSTR& member, LPCSTR value)
{
    // The ownership flag is found by the member's address, and the old string is freed only when
    // this object owns it.
    bool* owned = &member == &m_pszRegistryKey ? &m_ownsRegistryKey
                : &member == &m_pszProfileName ? &m_ownsProfileName : nullptr;
    if (owned != nullptr && *owned)
        std::free(const_cast<char*>(member));
    member = Duplicate(value);
    if (owned != nullptr)
        *owned = true;
}

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey)
{
    if (lpszRegistryKey == nullptr)
        return;
    // The key is set first; the profile name then copies m_pszAppName.
    SetName(m_pszRegistryKey, lpszRegistryKey);
    // With a registry key the profile name is the application's name.
    SetName(m_pszProfileName, m_pszAppName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString key;
    if (key.LoadString(nIDRegistryKey))
        SetRegistryKey(key.GetString());
}

HKEY CWinApp::OpenSectionKey(LPCSTR lpszSection, bool create)
{
    if (m_pszRegistryKey == nullptr || lpszSection == nullptr)
        return nullptr;
    // Example: key "Key", profile "App" and section "Settings" give Software\Key\App\Settings
    // under HKEY_CURRENT_USER.
    std::string path = std::string("Software\\") + m_pszRegistryKey + "\\"
                     + (m_pszProfileName != nullptr ? m_pszProfileName : "") + "\\" + lpszSection;
    HKEY key = nullptr;
    // Writers create the key if it is missing; readers only open it, so a missing section gives
    // null.
    const LSTATUS status = create
        ? RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr)
        : RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key);
    return status == ERROR_SUCCESS ? key : nullptr;
}

namespace
{
std::string IniFile(const CWinApp& app)
{
    // A set profile name is used as the INI path. Otherwise the path is the executable name plus
    // ".INI", e.g. "viewer.INI".
    if (app.m_pszProfileName != nullptr)
        return app.m_pszProfileName;
    return std::string(app.m_pszExeName != nullptr ? app.m_pszExeName : "app") + ".INI";
}
}

UINT CWinApp::GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault)
{
    if (m_pszRegistryKey == nullptr)
        return GetPrivateProfileIntA(lpszSection, lpszEntry, nDefault, IniFile(*this).c_str());
    HKEY key = OpenSectionKey(lpszSection, false);
    if (key == nullptr)
        return static_cast<UINT>(nDefault);
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    const LSTATUS status = RegQueryValueExA(key, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
    RegCloseKey(key);
    // Anything but a four-byte REG_DWORD gives the default.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value)
        return static_cast<UINT>(nDefault);
    return value;
}

BOOL CWinApp::WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue)
{
    if (lpszSection == nullptr)
        return FALSE;
    if (m_pszRegistryKey == nullptr) {
        char text[16];
        // 16 characters hold any 32-bit int with its sign and terminator.
        std::snprintf(text, sizeof text, "%d", nValue);
        return WritePrivateProfileStringA(lpszSection, lpszEntry, text, IniFile(*this).c_str());
    }
    HKEY key = OpenSectionKey(lpszSection, true);
    if (key == nullptr)
        return FALSE;
    const DWORD value = static_cast<DWORD>(nValue);
    const LSTATUS status = RegSetValueExA(key, lpszEntry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault)
{
    if (m_pszRegistryKey == nullptr) {
        std::vector<char> buffer(4096);
        for (;;) {
            const DWORD length = GetPrivateProfileStringA(lpszSection, lpszEntry, lpszDefault ? lpszDefault : "",
                                                          buffer.data(), static_cast<DWORD>(buffer.size()),
                                                          IniFile(*this).c_str());
            // A truncated read returns size - 1 (or size - 2 for lists), so a length that close
            // may be cut. The buffer grows fourfold (4096, 16384, ... 1048576, 4194304) until the
            // value fits, and the read at 4194304 is returned as is.
            if (length + 2 < buffer.size() || buffer.size() > (1u << 20))
                return CString(buffer.data(), static_cast<int>(length));
            buffer.resize(buffer.size() * 4);
        }
    }
    HKEY key = OpenSectionKey(lpszSection, false);
    if (key == nullptr)
        return CString(lpszDefault);
    DWORD type = 0;
    DWORD size = 0;
    // The first query, with a null buffer, gets the size. The extra zeroed byte keeps the text
    // terminated even if the stored value lacks one.
    LSTATUS status = RegQueryValueExA(key, lpszEntry, nullptr, &type, nullptr, &size);
    CString result(lpszDefault);
    // Other value types, or a missing entry, give the default.
    if (status == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ)) {
        std::vector<char> buffer(static_cast<std::size_t>(size) + 1, '\0');
        status = RegQueryValueExA(key, lpszEntry, nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &size);
        if (status == ERROR_SUCCESS)
            result = CString(buffer.data());
    }
    RegCloseKey(key);
    return result;
}

BOOL CWinApp::WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue)
{
    if (lpszSection == nullptr)
        return FALSE;
    if (m_pszRegistryKey == nullptr)
        return WritePrivateProfileStringA(lpszSection, lpszEntry, lpszValue, IniFile(*this).c_str());
    if (lpszEntry == nullptr) {
        // A null entry removes the whole section.
        std::string path = std::string("Software\\") + m_pszRegistryKey + "\\"
                         + (m_pszProfileName != nullptr ? m_pszProfileName : "");
        HKEY parent = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_WRITE, &parent) != ERROR_SUCCESS)
            return FALSE;
        // RegDeleteKeyA removes only a key with no subkeys.
        const LSTATUS status = RegDeleteKeyA(parent, lpszSection);
        RegCloseKey(parent);
        return status == ERROR_SUCCESS;
    }
    HKEY key = OpenSectionKey(lpszSection, true);
    if (key == nullptr)
        return FALSE;
    LSTATUS status = ERROR_SUCCESS;
    // A null value deletes the entry. A string is stored with its terminator counted in the size.
    if (lpszValue == nullptr)
        status = RegDeleteValueA(key, lpszEntry);
    else
        status = RegSetValueExA(key, lpszEntry, 0, REG_SZ, reinterpret_cast<const BYTE*>(lpszValue),
                                static_cast<DWORD>(std::strlen(lpszValue) + 1));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

BOOL CWinApp::GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData, UINT* pBytes)
{
    if (ppData == nullptr || pBytes == nullptr)
        return FALSE;
    *ppData = nullptr;
    *pBytes = 0;
    std::vector<BYTE> bytes;
    if (m_pszRegistryKey == nullptr) {
        // INI values are EncodeBinary text; an empty or undecodable value fails.
        const CString text = GetProfileString(lpszSection, lpszEntry, nullptr);
        if (text.IsEmpty() || !DecodeBinary(text, bytes))
            return FALSE;
    } else {
        HKEY key = OpenSectionKey(lpszSection, false);
        if (key == nullptr)
            return FALSE;
        DWORD type = 0;
        DWORD size = 0;
        LSTATUS status = RegQueryValueExA(key, lpszEntry, nullptr, &type, nullptr, &size);
        if (status == ERROR_SUCCESS && type == REG_BINARY) {
            // Two-step read: the size first, then the data into a buffer of that size.
            bytes.resize(size);
            status = RegQueryValueExA(key, lpszEntry, nullptr, &type, bytes.data(), &size);
        }
        RegCloseKey(key);
        if (status != ERROR_SUCCESS || type != REG_BINARY)
            return FALSE;
        bytes.resize(size);
    }
    *ppData = new BYTE[bytes.empty() ? 1 : bytes.size()];
    // The array allocated above belongs to the caller, who frees it with delete[]. It has at least
    // one byte, so an empty value still gives a non-null pointer with *pBytes 0.
    std::memcpy(*ppData, bytes.data(), bytes.size());
    *pBytes = static_cast<UINT>(bytes.size());
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData, UINT nBytes)
{
    // Null data is accepted only with zero bytes.
    if (lpszSection == nullptr || (pData == nullptr && nBytes != 0))
        return FALSE;
    if (m_pszRegistryKey == nullptr)
        return WriteProfileString(lpszSection, lpszEntry, EncodeBinary(pData, nBytes).c_str());
    HKEY key = OpenSectionKey(lpszSection, true);
    if (key == nullptr)
        return FALSE;
    const LSTATUS status = RegSetValueExA(key, lpszEntry, 0, REG_BINARY, pData, nBytes);
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

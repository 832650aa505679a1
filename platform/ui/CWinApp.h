#pragma once

#include "platform/core/CString.h"
#include "platform/core/CException.h"
#include "platform/ui/CWnd.h"

// The application object: one per process, reached through AfxGetApp. It
// names the application and its settings (registry key or INI file), runs
// the message loop and is the last stop of exceptions thrown by window
// procedures.
class VXHOST_API CWinApp : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinApp)

public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Names (owned by the object; may be replaced with strdup'ed text as the
    // framework does: the object frees what it holds at destruction).
    LPCSTR m_pszAppName = nullptr;
    LPCSTR m_pszExeName = nullptr;
    LPCSTR m_pszProfileName = nullptr;   // INI file, or the key below the registry key
    LPCSTR m_pszRegistryKey = nullptr;   // set: settings in HKCU\Software\<key>\<profile>
    LPCSTR m_pszHelpFilePath = nullptr;
    HINSTANCE m_hInstance = nullptr;
    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop: until WM_QUIT; idle work when the queue is empty.
    virtual int Run();
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);
    virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    virtual CWnd* GetMainWnd();

    // Settings: HKCU\Software\<registry key>\<profile name>\<section>, or the
    // INI file m_pszProfileName when no registry key is set.
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    // *ppData is allocated with new[]; the caller deletes it with delete[].
    BOOL GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
    BOOL WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, LPBYTE pData, UINT nBytes);

    // Exit code of Run.
    int m_nExitCode = 0;

private:
    HKEY OpenSectionKey(LPCSTR lpszSection, bool create);
    void SetName(LPCSTR& member, LPCSTR value);
    bool m_ownsAppName = false;
    bool m_ownsRegistryKey = false;
    bool m_ownsProfileName = false;
    bool m_ownsExeName = false;
};

VXHOST_API CWinApp* AfxGetApp();
VXHOST_API LPCSTR AfxGetAppName();
VXHOST_API HWND AfxGetMainWnd();
VXHOST_API BOOL AfxPostQuitMessage(int nExitCode);

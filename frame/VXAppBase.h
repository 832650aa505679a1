#pragma once

// CVXAppBase is spread over these files:
//   VXAppBase.cpp            start-up, palette, font, environment queries
//   VXAppBaseSettings.cpp    typed settings functions and global settings files
//   VXAppBaseErrorReport.cpp exceptions at the message loop and problem reports
// A fault in a window procedure flows: signal -> VXSeTranslator (throws) ->
// the window system's catch -> ProcessWndProcException -> VxHandleSeException
// -> ShowErrorRecord -> VxBasics250's dialog or the plain box.

#include "date/CDate.h"
#include "date/VxDate.h"
#include "frame/VXSeException.h"
#include "frame/VXSeExceptionHandling.h"
#include "frame/VxToolExport.h"
#include "platform/core/CDWordArray.h"
#include "platform/core/CWordArray.h"
#include "platform/gfx/CFont.h"
#include "platform/gfx/CPalette.h"
#include "platform/ui/CWinApp.h"

// The printer defaults the application keeps (orientation only: the library
// prints nothing itself).
struct VxPrinterDefaults
{
    short dmOrientation = 1;   // 1 portrait, 2 landscape
};

class VXTOOL_API CVXAppBase : public CWinApp
{
    DECLARE_DYNAMIC(CVXAppBase)

public:
    explicit CVXAppBase(LPCSTR appName = nullptr);
    ~CVXAppBase() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    LRESULT ProcessWndProcException(CException* e, const MSG* pMsg) override;
    int DoMessageBox(LPCSTR prompt, UINT type, UINT promptId) override;

    virtual CString GetUniqueIdentifier() { return CString(); }
    virtual void CloseAllMDI();
    virtual CString GetVersionNumber();
    virtual int CreateSmallFont();

    // Names the registry key and the profile (null: the application title),
    // and the default root of the settings functions (1 local machine).
    void SetProfileName(const char* registryKey, const char* profileName, int root);

    // Settings. root: 1 local machine, another value current user, -1 the
    // default root. Readers return the default when nothing usable is stored.
    int GetProfileIntA(LPCSTR section, LPCSTR entry, int defaultValue, int root = -1);
    BOOL WriteProfileInt(LPCSTR section, LPCSTR entry, int value, int root = -1);
    CString GetProfileStringA(LPCSTR section, LPCSTR entry, LPCSTR defaultValue = nullptr, int root = -1);
    BOOL WriteProfileStringA(LPCSTR section, LPCSTR entry, LPCSTR value, int root = -1);
    long GetProfileLong(LPCSTR section, LPCSTR entry, long defaultValue, int root = -1);
    BOOL WriteProfileLong(LPCSTR section, LPCSTR entry, long value, int root = -1);
    unsigned long GetProfileColorref(LPCSTR section, LPCSTR entry, unsigned long defaultValue, int root = -1);
    BOOL WriteProfileColorref(LPCSTR section, LPCSTR entry, unsigned long value, int root = -1);
    double GetProfileFloat(LPCSTR section, LPCSTR entry, double defaultValue, int root = -1);
    BOOL WriteProfileFloat(LPCSTR section, LPCSTR entry, double value, int root = -1);
    VX_DATE GetProfileDate(LPCSTR section, LPCSTR entry, VX_DATE defaultValue, int root = -1);
    CDate GetProfileDate(LPCSTR section, LPCSTR entry, const CDate& defaultValue, int root = -1);
    BOOL WriteProfileDate(LPCSTR section, LPCSTR entry, VX_DATE value, int root = -1);
    BOOL WriteProfileDate(LPCSTR section, LPCSTR entry, const CDate& value, int root = -1);
    int GetProfileWordArray(LPCSTR section, LPCSTR entry, CWordArray& values, int maxCount = 0, int root = -1);
    BOOL WriteProfileWordArray(LPCSTR section, LPCSTR entry, const CWordArray& values, int root = -1);
    int GetProfileDWordArray(LPCSTR section, LPCSTR entry, CDWordArray& values, int maxCount = 0, int root = -1);
    BOOL WriteProfileDWordArray(LPCSTR section, LPCSTR entry, const CDWordArray& values, int root = -1);
    int WriteProfileList(LPCSTR section, LPCSTR prefix, CWnd* control, int isCombo, int maxEntries, int root = -1);
    int GetProfileList(LPCSTR section, LPCSTR prefix, CWnd* control, int isCombo, int maxEntries, int selectFirst,
                       int root = -1);

    // Parsers of the stored texts (also used by the readers above).
    static VX_DATE ParseProfileDate(const CString& text);
    static int ParseWordArray(const CString& text, CWordArray& values, int maxCount);
    static int ParseDWordArray(const CString& text, CDWordArray& values, int maxCount);

    // INI files in the global-settings directory.
    long GetGlobalLong(LPCSTR file, LPCSTR section, LPCSTR entry, long defaultValue);
    CString GetGlobalString(LPCSTR file, LPCSTR section, LPCSTR entry, LPCSTR defaultValue);
    BOOL WriteGlobalLong(LPCSTR file, LPCSTR section, LPCSTR entry, long value);
    BOOL WriteGlobalString(LPCSTR file, LPCSTR section, LPCSTR entry, LPCSTR value);

    int LoadPalette(const char* resourceName);
    int bIsPaletteEnabled() const { return m_bPaletteLoaded; }
    int GetColorResolution(int mode);
    UINT ChangeOrientation(int portrait);
    double GetWinVersion();
    VxPrinterDefaults& GetPrinterDefaults() { return m_printerDefaults; }

    CString m_strGlobalSettingsDir;      // directory of the global settings files
    CFont m_SmallFont;                   // made by CreateSmallFont
    int m_nBtrieveOpen = 0;              // "Open" of section "Btrieve"
    int m_nBtrieveCreate = 0;            // "Create" of section "Btrieve"
    CPalette m_Palette;
    CString m_strPaletteName = "VELPALETTE";
    int m_nDefaultRoot = 0;              // 1: settings below HKEY_LOCAL_MACHINE
    int m_bPaletteLoaded = 0;
    int m_nErrorNumber = 0;              // number shown in problem reports
    CString m_strVersion;                // "%d.%d.%d.%d" of the application
    CString m_strModulePath;             // the application's executable

    // The library that shows problem reports, found at each report.
    CString m_strErrorDialogLibrary = "VxBasics250.dll";

protected:
    int VxInitExceptionhandling(int errorNumber);
    virtual long VxHandleException(CException* e);
    long VxHandleSeException(Velmora::Common::Exception::CVXSeException* e);

    // One problem report: title, number, code (-1 for the library's own),
    // details, source file, function, line and owner window.
    struct ErrorRecord
    {
        CString title;
        int errorNumber = 0;
        long code = -1;
        CString details;
        CString file;
        CString function;
        long line = 0;
        HWND owner = nullptr;
    };
    int ShowErrorRecord(const ErrorRecord& record);

private:
    // The stored text of a setting; empty when there is none.
    CString ReadSetting(LPCSTR section, LPCSTR entry, int root, LPCSTR defaultValue);
    BOOL WriteSetting(LPCSTR section, LPCSTR entry, LPCSTR text, int root);
    CString SettingPath(LPCSTR section, LPCSTR entry, int root) const;
    CString GlobalFilePath(LPCSTR file) const;

    VxPrinterDefaults m_printerDefaults;
    int m_nColorDepth = -1;              // measured once per process
};

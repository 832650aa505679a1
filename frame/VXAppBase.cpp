/*
 * CVXAppBase extends CWinApp with start-up work and shared services. InitInstance reads the two
 * Btrieve settings, loads the palette resource only when GetColorResolution(0) reports 1, and
 * builds the 8-point small font. GetColorResolution caches the screen depth in m_nColorDepth on
 * first use. The remaining methods give the version text and the kernel version, set the registry
 * and profile names, and prepare fault reports by storing the executable's path and file version.
 */
#include "frame/VXAppBase.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "frame/ModuleFrame.h"
#include "frame/ModuleServices.h"
#include "frame/VXSeExceptionHandling.h"
#include "platform/core/NumberText.h"
#include "platform/core/Resources.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/sys/DynamicLibrary.h"
#include "platform/sys/VersionInfo.h"
#include "platform/ui/PaintApi.h"

IMPLEMENT_DYNAMIC(CVXAppBase, CWinApp)

namespace
{
// The application's title (string 57344), or its name.
CString ApplicationTitle(const CWinApp& app)
{
    CString title;
    if (!title.LoadString(57344) || title.IsEmpty())
        title = app.m_pszAppName != nullptr ? app.m_pszAppName : "";
    return title;
}
}

CVXAppBase::CVXAppBase(LPCSTR appName) : CWinApp(appName)
{
}

CVXAppBase::~CVXAppBase() = default;

BOOL CVXAppBase::InitInstance()
{
    m_nBtrieveCreate = GetProfileIntA("Btrieve", "Create", 0, 1);
    m_nBtrieveOpen = GetProfileIntA("Btrieve", "Open", 0, 1);
    // Depths below 8 give 0 here, and the results 0 and 2 skip the palette as well.
    if (GetColorResolution(0) == 1)
        m_bPaletteLoaded = LoadPalette(m_strPaletteName);
    CreateSmallFont();
    return TRUE;
}

int CVXAppBase::ExitInstance()
{
    return CWinApp::ExitInstance();
}

int CVXAppBase::DoMessageBox(LPCSTR prompt, UINT type, UINT promptId)
{
    return CWinApp::DoMessageBox(prompt, type, promptId);
}

int CVXAppBase::CreateSmallFont()
{
    m_SmallFont.DeleteObject();
    int pixelsPerInch = 0;
    if (HDC screen = GetDC(nullptr)) {
        pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    if (pixelsPerInch < 1)
        pixelsPerInch = 1;
    // A negative height asks for that character height in pixels: 8 points at 96 pixels per inch
    // give -MulDiv(8, 96, 72) = -11.
    m_SmallFont.CreateFont(-MulDiv(8, pixelsPerInch, 72), 0, 0, 0, 100, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                           "MS SANS SERIF");
    return 0;
}

// A palette resource holds its colours as red, green, blue bytes, one entry
// after the other (1 to 256 entries).
int CVXAppBase::LoadPalette(const char* resourceName)
{
    m_Palette.DeleteObject();
    if (resourceName == nullptr || *resourceName == '\0')
        return 0;
    HINSTANCE module = AfxFindResourceHandle(resourceName, "PALETTE");
    HRSRC resource = FindResourceA(module, resourceName, "PALETTE");
    if (resource == nullptr)
        return 0;
    const DWORD size = SizeofResource(module, resource);
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
    // Example: a 768-byte resource gives 256 entries. A resource of 769 bytes, one over 768 bytes,
    // or an empty one is rejected.
    const DWORD count = size / 3;
    if (bytes == nullptr || count == 0 || count > 256 || size % 3 != 0)
        return 0;
    // LOGPALETTE is followed by its entries in one block, so the buffer is sized for the header
    // plus count entries.
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(count);
    for (DWORD i = 0; i < count; ++i)
        palette->palPalEntry[i] = PALETTEENTRY{bytes[i * 3], bytes[i * 3 + 1], bytes[i * 3 + 2], 0};
    return m_Palette.CreatePalette(palette) ? 1 : 0;
}

int CVXAppBase::GetColorResolution(int mode)
{
    if (m_nColorDepth < 0)
        m_nColorDepth = VXGetColorResolution(1, 0);
    if (mode == 1)
        return m_nColorDepth;
    // Below 8 bits this returns 0, where VXGetColorResolution would give -1.
    if (m_nColorDepth < 8)
        return 0;
    return VXGetColorResolution(mode, 0);
}

UINT CVXAppBase::ChangeOrientation(int portrait)
{
    // 1 and 2 are the DEVMODE orientation values for portrait and landscape.
    m_printerDefaults.dmOrientation = portrait ? 1 : 2;
    return 0;
}

double CVXAppBase::GetWinVersion()
{
    utsname host {};
    if (uname(&host) != 0)
        return 0.0;
    // The kernel's release "6.1.0-18-amd64": its major and minor number.
    int major = 0;
    int minor = 0;
    // A release that does not start with a number leaves both parts 0, which gives "0.0" and a
    // result of 0.0.
    std::sscanf(host.release, "%d.%d", &major, &minor);
    CString text;
    text.Format("%d.%d", major, minor);
    CString digits;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (std::strchr(".0123456789", text[i]) != nullptr && text[i] != '\0')
            digits += text[i];
    }
    // "6.1" is six point one in any locale.
    double version = 0.0;
    vx::ParseDouble(digits.GetString(), version);
    return version;
}

void CVXAppBase::CloseAllMDI()
{
    // The host framework has no document templates, so there are no MDI
    // views to close.
}

CString CVXAppBase::GetVersionNumber()
{
    CString text;
    // productVersion 0 always reads the application's file version, for example "2.05".
    VxGetModuleVersion(text, 1, 0, nullptr);
    return text;
}

void CVXAppBase::SetProfileName(const char* registryKey, const char* profileName, int root)
{
    // Setting any key first makes the framework own both names, so the ones
    // written below are freed with the application.
    CWinApp::SetRegistryKey(registryKey != nullptr && *registryKey != '\0' ? registryKey : "-");
    // A null or empty key is first set as "-" and then freed and cleared, so the application ends
    // up with no registry key.
    if (registryKey == nullptr || *registryKey == '\0') {
        std::free(const_cast<char*>(m_pszRegistryKey));
        m_pszRegistryKey = nullptr;
    }
    m_nDefaultRoot = root;
    const CString name = profileName != nullptr ? CString(profileName) : ApplicationTitle(*this);
    std::free(const_cast<char*>(m_pszProfileName));
    // The profile name is replaced by a strdup copy, which matches the std::free above. A null
    // profileName takes the title from string 57344, or else the application name.
    m_pszProfileName = strdup(name);
}

int CVXAppBase::VxInitExceptionhandling(int errorNumber)
{
    m_strVersion.Empty();
    m_strModulePath.Empty();
    m_nErrorNumber = errorNumber;
    // The translator is installed and the error number is kept even when the path or version below
    // cannot be read.
    vx::InstallSeTranslator();

    char path[1024] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    // A length equal to the buffer size means the path was cut off, so it is not kept.
    if (length == 0 || length >= sizeof path)
        return 0;
    m_strModulePath = path;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &handle);
    if (size == 0)
        return 0;
    std::vector<BYTE> record(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT infoLength = 0;
    if (!GetFileVersionInfoA(path, handle, size, record.data()) ||
        !VerQueryValueA(record.data(), "\\", reinterpret_cast<LPVOID*>(&info), &infoLength) || info == nullptr)
        return 0;
    m_strVersion.Format("%d.%d.%d.%d", static_cast<int>(info->dwFileVersionMS >> 16),
                        static_cast<int>(info->dwFileVersionMS & 0xFFFF), static_cast<int>(info->dwFileVersionLS >> 16),
                        static_cast<int>(info->dwFileVersionLS & 0xFFFF));
    return 1;
}

#include "frame/ModuleFrame.h"

#include "frame/ClassRegistration.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/WindowApi.h"

#include "platform/core/ModuleRegistry.h"
#include "platform/core/ResourceTable.h"

// Generated from resources/*.rc.
const VxResourceTable& VxToolResources();

namespace
{
constexpr const char* kModuleName = "VxTool250";

// The library's module record, from attach to detach.
class VxToolModule
{
public:
    VxToolModule()
    {
        m_hInstance = vx::ModuleRegistry::Register(kModuleName, &VxToolResources(), &m_hInstance);
        // The bitmap-button class exists from attach on, with the library's
        // own instance; the button code installs its hook later.
        VxRegisterBmpBttnClass(m_hInstance);
        vx::ModuleRegistry::AppendToChain(m_hInstance);
    }

    ~VxToolModule()
    {
        // The resource tables go away with the library; nobody may find them after.
        vx::ModuleRegistry::Unregister(m_hInstance);
        m_hInstance = nullptr;
    }

    VxToolModule(const VxToolModule&) = delete;
    VxToolModule& operator=(const VxToolModule&) = delete;

    HINSTANCE Handle() const noexcept { return m_hInstance; }

private:
    HINSTANCE m_hInstance = nullptr;
};

// Built before every other static object of the library, so that their
// constructors already find the library's strings.
__attribute__((init_priority(101))) VxToolModule g_vxToolModule;
} // namespace

int LinkVxToolLibrary()
{
    vx::ModuleRegistry::AppendToChain(g_vxToolModule.Handle());
    return 1;
}

HINSTANCE GetVxToolDll()
{
    return g_vxToolModule.Handle();
}

const UINT VxMsWheelRollMessage = RegisterWindowMessageA("MSWHEEL_ROLLMSG");

namespace
{
// The cached colour depth of the screen (-1: not measured yet).
int g_colourResolution = -1;
}

int VXGetColorResolution(int mode, int refresh)
{
    if (g_colourResolution == -1 || refresh == 1) {
        HWND desktop = GetDesktopWindow();
        HDC dc = desktop != nullptr ? GetDC(desktop) : nullptr;
        if (dc != nullptr) {
            g_colourResolution = GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
            ReleaseDC(desktop, dc);
        }
    }
    if (mode == 1)
        return g_colourResolution;
    if (g_colourResolution < 8)
        return -1;
    HWND desktop = GetDesktopWindow();
    HDC dc = desktop != nullptr ? GetDC(desktop) : nullptr;
    if (dc == nullptr)
        return 1;
    int result = (GetDeviceCaps(dc, RASTERCAPS) & 0x200) ? 1 : 0;
    if (g_colourResolution >= 12 && GetDeviceCaps(dc, SIZEPALETTE) == 0)
        result = 2;
    ReleaseDC(desktop, dc);
    return result;
}

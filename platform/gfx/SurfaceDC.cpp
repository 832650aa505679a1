/*
 * Creates device contexts that draw into a shared Surface and registers them in the GdiObjectTable
 * singleton: a handle is reserved first, the context is built around it and its surface target is
 * set, and then it is added to the table. The other functions look a handle up through FindDC.
 */
#include "platform/gfx/SurfaceDC.h"

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/GdiObjectTable.h"

namespace vx::gfx
{
HDC CreateSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, const Region& visible, HWND window)
{
    if (!surface)
        return nullptr;
    auto& table = GdiObjectTable::Instance();
    auto dc = std::make_shared<DeviceContext>(DeviceContext::Kind::Surface, table.NewDCHandle());
    dc->SetSurfaceTarget(std::move(surface), origin, visible, window);
    return table.AddDC(std::move(dc));
}

HDC CreateSurfaceDC(std::shared_ptr<Surface> surface, POINT origin, const RECT& visible, HWND window)
{
    return CreateSurfaceDC(std::move(surface), origin, Region(visible), window);
}

BOOL SetSurfaceDCGeometry(HDC dc, POINT origin, const Region& visible)
{
    DeviceContext* context = FindDC(dc);
    // Only surface-kind contexts have a geometry, so memory and other contexts are refused.
    if (!context || context->GetKind() != DeviceContext::Kind::Surface)
        return FALSE;
    context->SetGeometry(origin, visible);
    return TRUE;
}

std::shared_ptr<Surface> SurfaceOfDC(HDC dc)
{
    DeviceContext* context = FindDC(dc);
    return context ? context->TargetShared() : nullptr;
}
}

HWND WindowFromDC(HDC dc)
{
    vx::gfx::DeviceContext* context = vx::gfx::FindDC(dc);
    return context ? context->Window() : nullptr;
}

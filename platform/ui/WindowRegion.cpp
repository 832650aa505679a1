/*
 * Sets and reads the shape kept on a window's record, converting between region handles and gfx
 * Regions; an unknown window fails both calls.
 */
#include <utility>

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/Region.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/WindowRecord.h"
#include "platform/ui/internal/WindowSystem.h"

using vx::ui::WindowRecord;
using vx::ui::WindowSystem;

int SetWindowRgn(HWND window, HRGN region, BOOL)
{
    WindowRecord* record = WindowSystem::Instance().Get(window);
    if (record == nullptr)
        return 0;
    if (region == nullptr) {
        record->shape.reset();
        return 1;
    }
    vx::gfx::Region shape;
    // On a failed conversion the old shape stays and the handle is not deleted.
    if (!vx::gfx::RegionOfHandle(region, shape))
        return 0;
    record->shape = std::move(shape);
    DeleteObject(region);
    return 1;
}

int GetWindowRgn(HWND window, HRGN region)
{
    const WindowRecord* record = WindowSystem::Instance().Get(window);
    if (record == nullptr || !record->shape || !vx::gfx::StoreRegionInHandle(region, *record->shape))
        return ERROR;
    // An empty shape counts as NULLREGION before the rectangle test.
    if (record->shape->IsEmpty())
        return NULLREGION;
    return record->shape->IsRectangle() ? SIMPLEREGION : COMPLEXREGION;
}

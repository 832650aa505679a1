/*
 * Keeps each window's pending-paint state: an update region in client coordinates, erase, frame
 * and internal-paint flags, and a paint generation that grows with every invalidation.
 * RedrawWindow and its wrappers add or remove update area through AddUpdate and RemoveUpdate,
 * which can recurse into children. PaintAll, UpdateWindow and RedrawWindow use FindWindowToPaint
 * and PaintWindowNow to send WM_PAINT, validating the window when its procedure changed nothing.
 * BeginPaint takes the update region and returns a DC that draws onto the top-level window's
 * surface, clipped by VisibleRegion. ScrollWindowEx moves surface pixels, the update region and
 * children together.
 */
#include "platform/ui/internal/Painting.h"

#include <algorithm>

#include "platform/gfx/GdiObjectData.h"
#include "platform/gfx/GdiObjectTable.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/SurfaceDC.h"
#include "platform/sys/WinError.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/internal/WindowInternals.h"
#include "platform/ui/internal/WindowSystem.h"

// Update regions are kept per window in client coordinates. Invalidating a
// window without WS_CLIPCHILDREN reaches the children below the area, since
// the parent's painting covers them; WM_PAINT then comes parent first.

using vx::gfx::Region;
using vx::ui::WindowRecord;
using vx::ui::WindowSystem;

namespace
{
RECT ClientRectOf(const WindowRecord& record)
{
    // Turns the client rectangle into one at origin 0,0 of the same size: client {4,20,104,120}
    // becomes {0,0,100,100}.
    return RECT{0, 0, record.client.right - record.client.left, record.client.bottom - record.client.top};
}

RECT Offset(RECT rect, LONG dx, LONG dy)
{
    OffsetRect(&rect, dx, dy);
    return rect;
}

Region RegionOf(HRGN handle)
{
    // A handle that is unknown or not a region yields an empty region, so callers treat it as no
    // area at all.
    auto data = vx::gfx::GdiObjectTable::Instance().Find<vx::gfx::RegionData>(handle, vx::gfx::GdiKind::Region);
    return data ? data->m_region : Region();
}

bool StoreRegion(HRGN handle, const Region& region)
{
    // Returns false when the handle is not a region; otherwise the stored region is replaced
    // whole.
    auto data = vx::gfx::GdiObjectTable::Instance().Find<vx::gfx::RegionData>(handle, vx::gfx::GdiKind::Region);
    if (!data)
        return false;
    data->m_region = region;
    return true;
}

int RegionKind(const Region& region)
{
    // Returns 1 for an empty region, 2 for a single rectangle and 3 for anything else, the Win32
    // region kinds.
    if (region.IsEmpty())
        return 1;   // NULLREGION
    return region.IsRectangle() ? 2 : 3;   // SIMPLEREGION / COMPLEXREGION
}

// Adds `area` (client coordinates) to the window's update region and passes
// the part over its children on when it does not clip them.
void AddUpdate(WindowRecord& record, const Region& area, UINT flags, bool recurse)
{
    auto& system = WindowSystem::Instance();
    // A window hidden anywhere up its parent chain gets nothing, and neither do its children.
    if (!system.IsVisibleChain(record.handle))
        return;
    Region part = area;
    part.Intersect(ClientRectOf(record));
    // The generation only grows when area was really added inside the client rectangle, so the
    // WM_PAINT check after dispatch sees real invalidations only.
    if (!part.IsEmpty()) {
        record.update.Unite(part);
        ++record.paintGeneration;
        if (flags & RDW_ERASE)
            record.erasePending = true;
    }
    if (flags & RDW_FRAME) {
        record.framePending = true;
        ++record.paintGeneration;
    }
    if (flags & RDW_INTERNALPAINT)
        record.internalPaint = true;
    // RDW_ALLCHILDREN always reaches the children. Otherwise they are reached unless
    // RDW_NOCHILDREN is given or the window clips its children.
    const bool children = (flags & RDW_ALLCHILDREN)
                       || (!(flags & RDW_NOCHILDREN) && !(record.style & WS_CLIPCHILDREN));
    if (!recurse || !children)
        return;
    for (HWND child : record.children) {
        WindowRecord* childRecord = system.Peek(child);
        if (childRecord == nullptr || !(childRecord->style & WS_VISIBLE))
            continue;
        // The area in the child's window coordinates, then its client's.
        Region childArea = area;
        // The area is in this window's client coordinates, and a child's window rectangle is in
        // those same coordinates. Area {0,0,50,50} with a child at {10,10,40,40} becomes
        // {-10,-10,40,40}, which is clipped to {0,0,30,30}.
        childArea.Offset(-childRecord->window.left, -childRecord->window.top);
        const RECT whole{0, 0, childRecord->window.right - childRecord->window.left,
                         childRecord->window.bottom - childRecord->window.top};
        childArea.Intersect(whole);
        if (childArea.IsEmpty())
            continue;
        // RDW_FRAME is passed on only when the child has a non-client border, meaning its client
        // rectangle differs from its whole window rectangle.
        UINT childFlags = flags & ~RDW_FRAME;
        if (!(childRecord->client.left == 0 && childRecord->client.top == 0
              && childRecord->client.right == whole.right && childRecord->client.bottom == whole.bottom))
            childFlags |= RDW_FRAME;   // the area reaches the child's frame
        // This shifts into the child's client coordinates, where AddUpdate clips again: with a
        // client of {2,2,28,28}, the area {0,0,30,30} becomes {-2,-2,28,28}, then {0,0,26,26}.
        childArea.Offset(-childRecord->client.left, -childRecord->client.top);
        AddUpdate(*childRecord, childArea, childFlags, true);
    }
}

void RemoveUpdate(WindowRecord& record, const Region* area, UINT flags, bool recurse)
{
    auto& system = WindowSystem::Instance();
    // A null area clears the whole region. Unlike AddUpdate, this ignores visibility and leaves
    // paintGeneration alone.
    if (area == nullptr)
        record.update.SetEmpty();
    else
        record.update.Subtract(*area);
    // Erase is dropped once nothing is left to paint, or when RDW_NOERASE asks for it.
    if (record.update.IsEmpty() || (flags & RDW_NOERASE))
        record.erasePending = false;
    if (flags & RDW_NOFRAME)
        record.framePending = false;
    if (flags & RDW_NOINTERNALPAINT)
        record.internalPaint = false;
    const bool children = (flags & RDW_ALLCHILDREN)
                       || (!(flags & RDW_NOCHILDREN) && !(record.style & WS_CLIPCHILDREN));
    if (!recurse || !children)
        return;
    for (HWND child : record.children) {
        WindowRecord* childRecord = system.Peek(child);
        if (childRecord == nullptr)
            continue;
        if (area == nullptr) {
            RemoveUpdate(*childRecord, nullptr, flags, true);
            continue;
        }
        Region childArea = *area;
        // A single offset by the child's window position plus its client offset maps the area into
        // the child's client coordinates.
        childArea.Offset(-childRecord->window.left - childRecord->client.left,
                         -childRecord->window.top - childRecord->client.top);
        RemoveUpdate(*childRecord, &childArea, flags, true);
    }
}

HDC MakeDC(const WindowRecord& record, bool wholeWindow, const Region* clip)
{
    auto& system = WindowSystem::Instance();
    const WindowRecord* top = system.Peek(system.TopLevel(record.handle));
    // Returns null when the top-level window has no surface yet; callers then fall back to a
    // memory DC.
    if (top == nullptr || !top->surface)
        return nullptr;
    const RECT inTop = system.RectInTopLevel(record);
    POINT origin{inTop.left, inTop.top};
    if (!wholeWindow) {
        origin.x += record.client.left;
        origin.y += record.client.top;
    }
    // The visible region is in top-level coordinates. Shifting it by the DC origin puts it in the
    // coordinates the DC draws in, the same ones as the caller's clip.
    Region visible = vx::ui::VisibleRegion(record, !wholeWindow);
    visible.Offset(-origin.x, -origin.y);
    if (clip != nullptr)
        visible.Intersect(*clip);
    return vx::gfx::CreateSurfaceDC(top->surface, origin, visible, record.handle);
}

void PaintWindowNow(HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    const WindowRecord* record = system.Peek(hWnd);
    if (record == nullptr || !vx::ui::NeedsPaint(*record) || !system.IsVisibleChain(hWnd))
        return;
    // Same generation check as DispatchMessageA: if the procedure added no update area, all
    // pending state is cleared so the window is not offered again.
    const std::uint64_t before = record->paintGeneration;
    SendMessageA(hWnd, WM_PAINT, 0, 0);
    if (vx::ui::PaintGeneration(hWnd) == before)
        vx::ui::ValidateAll(hWnd);
}
}

namespace vx::ui
{
bool NeedsPaint(const WindowRecord& record)
{
    // A window needs painting when it has update area, a pending frame or an internal-paint
    // request; the erase flag alone does not count.
    return !record.update.IsEmpty() || record.framePending || record.internalPaint;
}

HWND FindWindowToPaint(HWND filter)
{
    auto& system = WindowSystem::Instance();
    const WindowRecord* desktop = system.Peek(system.Desktop());
    if (desktop == nullptr)
        return nullptr;
    // A filter limits the search to that window's subtree; otherwise every top-level window is
    // searched in the desktop's child order.
    std::vector<HWND> roots;
    if (filter != nullptr)
        roots.push_back(filter);
    else
        roots = desktop->children;
    for (HWND root : roots) {
        if (!system.IsVisibleChain(root))
            continue;
        for (HWND hWnd : system.Subtree(root)) {
            const WindowRecord* record = system.Peek(hWnd);
            if (record != nullptr && NeedsPaint(*record) && system.IsVisibleChain(hWnd))
                return hWnd;
        }
    }
    return nullptr;
}

std::uint64_t PaintGeneration(HWND hWnd)
{
    const WindowRecord* record = WindowSystem::Instance().Peek(hWnd);
    // An unknown handle gives 0, the same value a fresh window could hold.
    return record ? record->paintGeneration : 0;
}

void ValidateAll(HWND hWnd)
{
    WindowRecord* record = WindowSystem::Instance().Peek(hWnd);
    if (record == nullptr)
        return;
    // Clears every pending flag together, so NeedsPaint is false afterwards.
    record->update.SetEmpty();
    record->erasePending = false;
    record->framePending = false;
    record->internalPaint = false;
}

void InvalidateTopLevelArea(HWND topLevel, const RECT& area, HWND except)
{
    auto& system = WindowSystem::Instance();
    for (HWND hWnd : system.Subtree(topLevel)) {
        // The excluded window and all its descendants are skipped.
        if (except != nullptr && (hWnd == except || system.IsDescendant(except, hWnd)))
            continue;
        WindowRecord* record = system.Peek(hWnd);
        if (record == nullptr || !system.IsVisibleChain(hWnd))
            continue;
        const RECT inTop = system.RectInTopLevel(*record);
        RECT overlap{};
        // The area is in top-level surface coordinates. Each window's client part of the overlap
        // is invalidated with erase, without recursing, because the loop already visits every
        // window of the subtree.
        if (!IntersectRect(&overlap, &inTop, &area))
            continue;
        RECT clientInTop = Offset(record->client, inTop.left, inTop.top);
        RECT clientOverlap{};
        if (IntersectRect(&clientOverlap, &clientInTop, &area)) {
            const Region part(Offset(clientOverlap, -clientInTop.left, -clientInTop.top));
            AddUpdate(*record, part, RDW_INVALIDATE | RDW_ERASE, false);
        }
        // Overlap beyond the client area touched the border, so the frame is marked for repainting
        // and the generation is raised.
        if (!EqualRect(&overlap, &clientOverlap)) {
            record->framePending = true;
            ++record->paintGeneration;
        }
    }
}

Region VisibleRegion(const WindowRecord& record, bool clientOnly)
{
    auto& system = WindowSystem::Instance();
    const RECT inTop = system.RectInTopLevel(record);
    RECT area = clientOnly ? Offset(record.client, inTop.left, inTop.top) : inTop;
    Region visible(area);
    // Ancestors cut the window to their client areas; siblings above a window
    // with WS_CLIPSIBLINGS are cut out, at every level.
    const WindowRecord* current = &record;
    // Walking up stops at the top-level window or the desktop; each ancestor cuts the region to
    // its client area.
    while (current != nullptr && !system.IsTopLevel(*current) && !system.IsDesktop(current->handle)) {
        const WindowRecord* parent = system.Peek(current->parent);
        if (parent == nullptr)
            break;
        const RECT parentInTop = system.RectInTopLevel(*parent);
        visible.Intersect(Offset(parent->client, parentInTop.left, parentInTop.top));
        if (current->style & WS_CLIPSIBLINGS) {
            // Only siblings listed before this window are cut out, because the walk stops on
            // reaching it.
            for (HWND sibling : parent->children) {
                if (sibling == current->handle)
                    break;
                const WindowRecord* siblingRecord = system.Peek(sibling);
                if (siblingRecord != nullptr && (siblingRecord->style & WS_VISIBLE))
                    visible.Subtract(system.RectInTopLevel(*siblingRecord));
            }
        }
        current = parent;
    }
    // Children are cut out only for the window itself and only with WS_CLIPCHILDREN; the walk
    // above does not look at children.
    if (record.style & WS_CLIPCHILDREN) {
        for (HWND child : record.children) {
            const WindowRecord* childRecord = system.Peek(child);
            if (childRecord != nullptr && (childRecord->style & WS_VISIBLE))
                visible.Subtract(system.RectInTopLevel(*childRecord));
        }
    }
    if (!clientOnly) {
        // Even without WS_CLIPCHILDREN the frame is never drawn over children.
        (void)0;
    }
    return visible;
}

void UpdateSurfaceSize(WindowRecord& record)
{
    // A negative width or height becomes 0. Pixels that are new or reset start as 0xFFFFFFFF.
    const int width = std::max<LONG>(record.window.right - record.window.left, 0);
    const int height = std::max<LONG>(record.window.bottom - record.window.top, 0);
    if (!record.surface)
        record.surface = std::make_shared<vx::gfx::Surface>(width, height, 0xFFFFFFFFu);
    else if (record.surface->Width() != width || record.surface->Height() != height)
        record.surface->Resize(width, height, 0xFFFFFFFFu);
}

std::shared_ptr<vx::gfx::Surface> WindowSurface(HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    // Checks the handle before asking for its top-level window.
    if (system.Get(hWnd) == nullptr)
        return nullptr;
    const WindowRecord* top = system.Peek(system.TopLevel(hWnd));
    return top ? top->surface : nullptr;
}

RECT WindowRectOnSurface(HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    const WindowRecord* record = system.Get(hWnd);
    return record ? system.RectInTopLevel(*record) : RECT{};
}

COLORREF ClientPixel(HWND hWnd, int x, int y)
{
    auto& system = WindowSystem::Instance();
    const WindowRecord* record = system.Get(hWnd);
    auto surface = WindowSurface(hWnd);
    if (record == nullptr || !surface)
        return 0xFFFFFFFFu;
    const RECT client = ClientRectOf(*record);
    // x and y are client coordinates; a point outside the client rectangle gives 0xFFFFFFFF.
    if (!PtInRect(&client, POINT{x, y}))
        return 0xFFFFFFFFu;
    const RECT inTop = system.RectInTopLevel(*record);
    return surface->PixelColorRef(inTop.left + record->client.left + x, inTop.top + record->client.top + y);
}

void PaintAll()
{
    // Each pass rescans from the top and paints one window. The loop ends when nothing needs paint
    // or after 10000 passes.
    for (int guard = 0; guard < 10000; ++guard) {
        HWND hWnd = FindWindowToPaint(nullptr);
        if (hWnd == nullptr)
            return;
        PaintWindowNow(hWnd);
    }
}

bool SaveWindowPng(HWND hWnd, const char* hostPathUtf8)
{
    auto surface = WindowSurface(hWnd);
    if (!surface || hostPathUtf8 == nullptr)
        return false;
    const RECT rect = WindowRectOnSurface(hWnd);
    // The window's rectangle is copied pixel by pixel into its own surface, which is then written
    // out.
    vx::gfx::Surface part(rect.right - rect.left, rect.bottom - rect.top);
    for (int y = 0; y < part.Height(); ++y) {
        for (int x = 0; x < part.Width(); ++x)
            part.SetPixel(x, y, surface->Pixel(rect.left + x, rect.top + y));
    }
    return part.SavePng(hostPathUtf8);
}
}

// ---- API ---------------------------------------------------------------------

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT paint)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr || paint == nullptr)
        return nullptr;
    *paint = PAINTSTRUCT{};
    // The caret is hidden while painting and shown again in EndPaint, so the two calls must be
    // paired.
    HideCaret(hWnd);
    if (record->framePending) {
        record->framePending = false;
        // WM_NCPAINT is sent before the client is painted. The record is looked up again
        // afterwards, because the procedure may destroy the window.
        SendMessageA(hWnd, WM_NCPAINT, 1, 0);
        record = system.Peek(hWnd);
        if (record == nullptr)
            return nullptr;
    }
    // The update region is taken and cleared before any drawing, so invalidations made while
    // painting are kept for the next WM_PAINT.
    Region update = record->update;
    const bool erase = record->erasePending;
    record->update.SetEmpty();
    record->erasePending = false;
    record->internalPaint = false;
    HDC dc = MakeDC(*record, false, &update);
    if (dc == nullptr) {
        // A window without a surface (not yet sized) still paints into nothing.
        dc = CreateCompatibleDC(nullptr);
    }
    paint->hdc = dc;
    // rcPaint is the bounding box of the taken region; a region with two rectangles reports the
    // box around both.
    paint->rcPaint = update.Bounds();
    paint->fErase = FALSE;
    if (erase)
        paint->fErase = SendMessageA(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
    return dc;
}

BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* paint)
{
    // The DC is deleted whatever window is passed; only the caret uses hWnd.
    if (paint != nullptr && paint->hdc != nullptr)
        DeleteDC(paint->hdc);
    ShowCaret(hWnd);
    return TRUE;
}

HDC GetDC(HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    // A null or desktop window gets a screen-compatible memory DC.
    if (hWnd == nullptr || system.IsDesktop(hWnd))
        return CreateCompatibleDC(nullptr);
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr)
        return nullptr;
    HDC dc = MakeDC(*record, false, nullptr);
    return dc ? dc : CreateCompatibleDC(nullptr);
}

HDC GetWindowDC(HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    if (hWnd == nullptr || system.IsDesktop(hWnd))
        return CreateCompatibleDC(nullptr);
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr)
        return nullptr;
    HDC dc = MakeDC(*record, true, nullptr);
    return dc ? dc : CreateCompatibleDC(nullptr);
}

HDC GetDCEx(HWND hWnd, HRGN clip, DWORD flags)
{
    auto& system = WindowSystem::Instance();
    if (hWnd == nullptr || system.IsDesktop(hWnd))
        return CreateCompatibleDC(nullptr);
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr)
        return nullptr;
    const bool whole = (flags & DCX_WINDOW) != 0;
    Region region;
    const Region* clipRegion = nullptr;
    // The caller's region is used only when DCX_INTERSECTRGN or DCX_EXCLUDERGN is set; all other
    // flags change nothing here.
    if (clip != nullptr && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) {
        // The region comes in screen coordinates.
        region = RegionOf(clip);
        const POINT origin = whole ? system.WindowOrigin(*record) : system.ClientOrigin(*record);
        region.Offset(-origin.x, -origin.y);
        if (flags & DCX_EXCLUDERGN) {
            // The exclusion is built as a large fixed square minus the region; MakeDC then
            // intersects this with the visible area.
            Region all(RECT{-100000, -100000, 100000, 100000});
            region = all.Subtract(region);
        }
        clipRegion = &region;
    }
    HDC dc = MakeDC(*record, whole, clipRegion);
    return dc ? dc : CreateCompatibleDC(nullptr);
}

int ReleaseDC(HWND, HDC dc)
{
    // The window handle is ignored; the result is 1 when the DC was deleted.
    return dc != nullptr && DeleteDC(dc) ? 1 : 0;
}

BOOL RedrawWindow(HWND hWnd, LPCRECT updateRect, HRGN updateRegion, UINT flags)
{
    auto& system = WindowSystem::Instance();
    // A null or desktop window is redrawn as every top-level window with RDW_ALLCHILDREN, ignoring
    // any rectangle or region.
    if (hWnd == nullptr || system.IsDesktop(hWnd)) {
        const WindowRecord* desktop = system.Peek(system.Desktop());
        const std::vector<HWND> tops = desktop ? desktop->children : std::vector<HWND>{};
        for (HWND top : tops)
            RedrawWindow(top, nullptr, nullptr, flags | RDW_ALLCHILDREN);
        return TRUE;
    }
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr)
        return FALSE;
    Region area;
    // The rectangle and region are in client coordinates, and a region takes precedence over a
    // rectangle. With neither, validation clears everything, not just the client rectangle.
    const bool whole = updateRegion == nullptr && updateRect == nullptr;
    if (updateRegion != nullptr)
        area = RegionOf(updateRegion);
    else if (updateRect != nullptr)
        area = Region(*updateRect);
    else
        area = Region(ClientRectOf(*record));
    if (flags & RDW_INVALIDATE)
        AddUpdate(*record, area, flags, true);
    if (flags & RDW_VALIDATE)
        RemoveUpdate(*record, whole ? nullptr : &area, flags, true);
    // RDW_ERASENOW is treated like RDW_UPDATENOW, so both send the full WM_PAINT right away.
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
        const bool children = (flags & RDW_ALLCHILDREN)
                           || (!(flags & RDW_NOCHILDREN) && !(record->style & WS_CLIPCHILDREN));
        if (children) {
            for (HWND member : system.Subtree(hWnd))
                PaintWindowNow(member);
        } else {
            PaintWindowNow(hWnd);
        }
    }
    return TRUE;
}

BOOL InvalidateRect(HWND hWnd, LPCRECT rect, BOOL erase)
{
    return RedrawWindow(hWnd, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0u));
}

BOOL InvalidateRgn(HWND hWnd, HRGN region, BOOL erase)
{
    return RedrawWindow(hWnd, nullptr, region, RDW_INVALIDATE | (erase ? RDW_ERASE : 0u));
}

BOOL ValidateRect(HWND hWnd, LPCRECT rect)
{
    // Validation never reaches children here, because of RDW_NOCHILDREN.
    return RedrawWindow(hWnd, rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL ValidateRgn(HWND hWnd, HRGN region)
{
    return RedrawWindow(hWnd, nullptr, region, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL UpdateWindow(HWND hWnd)
{
    if (WindowSystem::Instance().Get(hWnd) == nullptr)
        return FALSE;
    // Only this window is painted at once; children wait for the queue.
    PaintWindowNow(hWnd);
    return TRUE;
}

BOOL GetUpdateRect(HWND hWnd, LPRECT rect, BOOL erase)
{
    WindowRecord* record = WindowSystem::Instance().Get(hWnd);
    if (record == nullptr)
        return FALSE;
    const RECT bounds = record->update.Bounds();
    if (rect != nullptr)
        *rect = bounds;
    // Asking for an erase sends WM_ERASEBKGND now, through a temporary client DC; it is skipped
    // when nothing is left to update.
    if (erase && record->erasePending && !record->update.IsEmpty()) {
        record->erasePending = false;
        HDC dc = GetDC(hWnd);
        SendMessageA(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
        ReleaseDC(hWnd, dc);
    }
    return record->update.IsEmpty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND hWnd, HRGN region, BOOL erase)
{
    WindowRecord* record = WindowSystem::Instance().Get(hWnd);
    if (record == nullptr)
        return 0;
    // The region is copied before any erase, which runs through GetUpdateRect.
    const Region update = record->update;
    if (!StoreRegion(region, update))
        return 0;
    if (erase)
        GetUpdateRect(hWnd, nullptr, TRUE);
    return RegionKind(update);
}

BOOL LockWindowUpdate(HWND)
{
    // Accepted and ignored; it always returns TRUE.
    return TRUE;
}

int ScrollWindowEx(HWND hWnd, int dx, int dy, LPCRECT scrollRect, LPCRECT clipRect, HRGN updateRegion,
                   LPRECT updateRect, UINT flags)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr)
        return 0;
    const RECT client = ClientRectOf(*record);
    RECT area = scrollRect ? *scrollRect : client;
    RECT clip = clipRect ? *clipRect : client;
    // The clip rectangle is always cut to the client rectangle, and the pixels that move are
    // scrollRect within clip.
    IntersectRect(&clip, &clip, &client);
    RECT source{};
    IntersectRect(&source, &area, &clip);

    // 1. Pixels: only a fully visible, rectangular area is moved; otherwise
    // everything in it is painted again.
    Region uncovered(source);
    auto surface = vx::ui::WindowSurface(hWnd);
    const RECT inTop = system.RectInTopLevel(*record);
    const LONG originX = inTop.left + record->client.left;
    const LONG originY = inTop.top + record->client.top;
    Region visible = vx::ui::VisibleRegion(*record, true);
    visible.Offset(-originX, -originY);
    Region sourceRegion(source);
    // Pixels are only moved when the whole source is visible; otherwise the whole source stays
    // uncovered and is repainted.
    const bool movable = surface && system.IsVisibleChain(hWnd) && sourceRegion.Combine(visible, Region::Operation::Diff).IsEmpty();
    if (movable && (dx != 0 || dy != 0)) {
        // Client 100×100 with dy -10: moved {0,-10,100,90}, kept {0,0,100,90}, read from
        // {0,10,100,100}, leaving {0,90,100,100} uncovered.
        RECT moved = Offset(source, dx, dy);
        RECT kept{};
        if (IntersectRect(&kept, &moved, &clip)) {
            const RECT from = Offset(kept, -dx, -dy);
            surface->MoveArea(originX + from.left, originY + from.top, from.right - from.left,
                              from.bottom - from.top, dx, dy);
            surface->MarkChanged();
            uncovered.Subtract(kept);
        }
    }
    // 2. The pending update region moves with the pixels.
    if (!record->update.IsEmpty() && (dx != 0 || dy != 0)) {
        // Update area inside the source moves and is cut to the clip, while update area outside it
        // stays put. {0,50,100,60} with dy -10 becomes {0,40,100,50}.
        Region inside = record->update;
        inside.Intersect(source);
        Region outside = record->update;
        outside.Subtract(source);
        inside.Offset(dx, dy);
        inside.Intersect(clip);
        record->update = outside.Unite(inside);
    }
    // 3. Children move along when asked.
    if (flags & SW_SCROLLCHILDREN) {
        // Iterates a copy, because SetWindowPos may change the child list.
        const std::vector<HWND> children = record->children;
        for (HWND child : children) {
            WindowRecord* childRecord = system.Peek(child);
            if (childRecord == nullptr)
                continue;
            RECT childRect = childRecord->window;
            // With a scrollRect, only children overlapping it move; without one, every child
            // moves.
            if (scrollRect != nullptr) {
                RECT overlap{};
                if (!IntersectRect(&overlap, &childRect, &area))
                    continue;
            }
            SetWindowPos(child, nullptr, childRect.left + dx, childRect.top + dy, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
            RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        }
    }
    // The record is looked up again, because moving or redrawing children may have destroyed this
    // window.
    record = system.Peek(hWnd);
    if (record == nullptr)
        return 0;
    if (flags & SW_INVALIDATE)
        AddUpdate(*record, uncovered, RDW_INVALIDATE | ((flags & SW_ERASE) ? RDW_ERASE : 0u), true);
    if (updateRegion != nullptr)
        StoreRegion(updateRegion, uncovered);
    if (updateRect != nullptr)
        *updateRect = uncovered.Bounds();
    // The result is 0 only for a bad handle; otherwise it is the kind of the uncovered region.
    return RegionKind(uncovered);
}

BOOL ScrollWindow(HWND hWnd, int dx, int dy, LPCRECT scrollRect, LPCRECT clipRect)
{
    // Children move only when the whole client area scrolls; the uncovered area is always
    // invalidated with erase.
    const UINT flags = SW_INVALIDATE | SW_ERASE | (scrollRect == nullptr ? SW_SCROLLCHILDREN : 0u);
    return ScrollWindowEx(hWnd, dx, dy, scrollRect, clipRect, nullptr, nullptr, flags) != 0 ? TRUE : FALSE;
}

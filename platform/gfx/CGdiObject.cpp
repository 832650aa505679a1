/*
 * Keeps a process-wide registry from handles to wrappers. Attach records the permanent owner of a
 * handle, and FromHandle returns that owner or creates a temporary of the matching class.
 * DeleteTempMap drops the temporaries after clearing their handles, so destroying them frees
 * nothing. DeleteObject detaches first and then frees the handle, which keeps the registry from
 * pointing at dead handles.
 */
#include "platform/gfx/CGdiObject.h"

#include <map>
#include <memory>

#include "platform/gfx/CBitmap.h"
#include "platform/gfx/CBrush.h"
#include "platform/gfx/CFont.h"
#include "platform/gfx/CPalette.h"
#include "platform/gfx/CPen.h"
#include "platform/gfx/CRgn.h"
#include "platform/gfx/Gdi.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)

namespace
{
// Wrappers attached to their handles, and temporary wrappers made for
// handles nobody attached.
struct HandleMaps
{
    std::map<HGDIOBJ, CGdiObject*> permanent;
    std::map<HGDIOBJ, std::unique_ptr<CGdiObject>> temporary;
};

HandleMaps& Maps()
{
    // The maps are allocated once and never freed, so wrappers destroyed during static teardown
    // can still reach them through Detach.
    static auto* maps = new HandleMaps;
    return *maps;
}

std::unique_ptr<CGdiObject> NewWrapper(HGDIOBJ handle)
{
    // The wrapper class follows the handle's object type, and extended pens also get a CPen. A
    // type not listed here, including the 0 returned for a handle that is not valid, gets a plain
    // CGdiObject.
    switch (::GetObjectType(handle)) {
    case OBJ_PEN: case OBJ_EXTPEN: return std::make_unique<CPen>();
    case OBJ_BRUSH: return std::make_unique<CBrush>();
    case OBJ_FONT: return std::make_unique<CFont>();
    case OBJ_BITMAP: return std::make_unique<CBitmap>();
    case OBJ_REGION: return std::make_unique<CRgn>();
    case OBJ_PAL: return std::make_unique<CPalette>();
    default: return std::make_unique<CGdiObject>();
    }
}
}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle)
{
    if (!handle)
        return nullptr;
    HandleMaps& maps = Maps();
    auto permanent = maps.permanent.find(handle);
    if (permanent != maps.permanent.end())
        return permanent->second;
    // operator[] inserts an empty entry the first time a handle is looked up; it is filled just
    // below. Later calls for the same handle return the same temporary.
    auto& temporary = maps.temporary[handle];
    if (!temporary) {
        temporary = NewWrapper(handle);
        temporary->m_hObject = handle;
    }
    return temporary.get();
}

void CGdiObject::DeleteTempMap()
{
    HandleMaps& maps = Maps();
    // Clearing the handle makes each temporary's destructor see null in DeleteObject and return at
    // once, so the map is cleared without freeing any handle.
    for (auto& entry : maps.temporary)
        entry.second->m_hObject = nullptr;     // temporaries never own their handle
    maps.temporary.clear();
}

BOOL CGdiObject::Attach(HGDIOBJ handle)
{
    if (!handle || m_hObject)
        return FALSE;
    m_hObject = handle;
    // A later Attach of the same handle by another object replaces the registered owner.
    Maps().permanent[handle] = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ handle = m_hObject;
    if (handle) {
        auto& permanent = Maps().permanent;
        auto it = permanent.find(handle);
        // The entry is erased only when it names this object, so detaching an owner that was
        // replaced leaves the current owner registered.
        if (it != permanent.end() && it->second == this)
            permanent.erase(it);
    }
    m_hObject = nullptr;
    return handle;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detach runs first, so the map entry is gone before the handle is freed.
    return ::DeleteObject(Detach());
}

int CGdiObject::GetObject(int size, LPVOID buffer) const
{
    return ::GetObjectA(m_hObject, size, buffer);
}

UINT CGdiObject::GetObjectType() const
{
    return ::GetObjectType(m_hObject);
}

BOOL CGdiObject::CreateStockObject(int index)
{
    return Attach(::GetStockObject(index));
}

BOOL CGdiObject::UnrealizeObject()
{
    // Only reports whether a handle is held; no GDI call is made.
    return m_hObject ? TRUE : FALSE;
}

#pragma once

#include "platform/core/CObject.h"
#include "platform/core/WinTypes.h"
#include "platform/core/VxHostExport.h"

// The framework's wrapper of a drawing object handle. An object owns the
// handle it created or attached and deletes it with itself.
//
// FromHandle returns the object attached to a handle, or a temporary wrapper
// of the handle's kind (CPen, CBrush, ...) that lives until DeleteTempMap
// (the window system calls it when idle) and never deletes the handle.
class VXHOST_API CGdiObject : public CObject
{
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ m_hObject = nullptr;

    operator HGDIOBJ() const noexcept { return m_hObject; }
    HGDIOBJ GetSafeHandle() const noexcept { return m_hObject; }

    static CGdiObject* FromHandle(HGDIOBJ handle);
    static void DeleteTempMap();

    // Attaching fails when the object already holds a handle or the handle is null.
    BOOL Attach(HGDIOBJ handle);
    HGDIOBJ Detach();
    BOOL DeleteObject();

    int GetObject(int size, LPVOID buffer) const;
    UINT GetObjectType() const;
    BOOL CreateStockObject(int index);
    BOOL UnrealizeObject();

    bool operator==(const CGdiObject& other) const noexcept { return m_hObject == other.m_hObject; }
    bool operator!=(const CGdiObject& other) const noexcept { return m_hObject != other.m_hObject; }
};

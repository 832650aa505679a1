#pragma once

#include "platform/core/BasicTypes.h"
#include "platform/core/CRuntimeClass.h"
#include "platform/core/VxHostExport.h"

// The root of the framework's classes that know their run-time class.
class VXHOST_API CObject
{
public:
    virtual ~CObject();

    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const noexcept;
    BOOL IsSerializable() const noexcept;
    virtual void AssertValid() const {}

    static CRuntimeClass classCObject;
    static constexpr CRuntimeClass* VxThisClass() noexcept { return &classCObject; }

protected:
    CObject() = default;
    // Copies are up to the derived class; the root itself carries no state.
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#pragma once

#include "platform/core/BasicTypes.h"
#include "platform/core/VxHostExport.h"

class CObject;

// The run-time record of a class: its name, size, base and factory. Each class
// that declares itself dynamic owns one record as a static data member, so the
// record is reachable through the class from any module and is initialised
// before any code runs (it is a constant aggregate).
struct VXHOST_API CRuntimeClass
{
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                       // 0xFFFF unless the class is serial
    CObject* (*m_pfnCreateObject)();      // null unless the class is creatable
    CRuntimeClass* m_pBaseClass;          // null only for CObject

    // A new object of the class, or null when the class is not creatable or
    // construction failed.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* baseClass) const noexcept;

    // The registered class of that exact name, or null.
    static CRuntimeClass* FromName(const char* className);
    static CObject* CreateObject(const char* className);
};

// Adds a record to the list searched by name; the class macros place one of
// these beside each record. Registering a name twice keeps the first record.
struct VXHOST_API VxClassRegistration
{
    explicit VxClassRegistration(CRuntimeClass* record);
    // A library that is unloaded takes its records off the list.
    ~VxClassRegistration();
    VxClassRegistration(const VxClassRegistration&) = delete;
    VxClassRegistration& operator=(const VxClassRegistration&) = delete;

    CRuntimeClass* m_pRecord = nullptr;   // null when the name was taken already
};

// Works with qualified names (`RUNTIME_CLASS(Velmora::UI::CPanel)`) and yields a
// constant, so one record can name another as its base at static initialisation.
#define RUNTIME_CLASS(class_name) (class_name::VxThisClass())

// The IMPLEMENT_ macros take the unqualified class name and belong inside the
// class's namespace; the base may be qualified.
#define DECLARE_DYNAMIC(class_name) \
public: \
    static CRuntimeClass class##class_name; \
    static constexpr CRuntimeClass* VxThisClass() noexcept { return &class##class_name; } \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define VX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create) \
    constinit CRuntimeClass class_name::class##class_name = { \
        #class_name, static_cast<int>(sizeof(class_name)), (schema), (create), RUNTIME_CLASS(base_class_name)}; \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); } \
    static const VxClassRegistration vxClassRegistration##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    VX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* class_name::CreateObject() { return new class_name; } \
    VX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema) \
    CObject* class_name::CreateObject() { return new class_name; } \
    VX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, (schema), class_name::CreateObject)

// Checked downcasts: null when the object is not of the class.
#define DYNAMIC_DOWNCAST(class_name, object) \
    (VxDowncastTo<class_name>(VxDynamicDownCast(RUNTIME_CLASS(class_name), (object))))
#define STATIC_DOWNCAST(class_name, object) DYNAMIC_DOWNCAST(class_name, object)

VXHOST_API CObject* VxDynamicDownCast(const CRuntimeClass* targetClass, CObject* object) noexcept;
VXHOST_API const CObject* VxDynamicDownCast(const CRuntimeClass* targetClass, const CObject* object) noexcept;

template <typename Target>
Target* VxDowncastTo(CObject* object) noexcept { return static_cast<Target*>(object); }
template <typename Target>
const Target* VxDowncastTo(const CObject* object) noexcept { return static_cast<const Target*>(object); }

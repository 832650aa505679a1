/*
 * Implements the run-time class records behind CObject. Each object reports its record, and
 * IsKindOf walks that record's base-class chain. A process-wide list, guarded by a mutex, maps
 * class names to records so that objects can be created by name. VxClassRegistration adds a record
 * when it is constructed and removes it when it is destroyed. The downcast helpers return the
 * object only when its class derives from the target.
 */
#include "platform/core/CObject.h"

#include <cstring>
#include <mutex>
#include <new>
#include <vector>

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

namespace
{
// The classes known by name. Records register from static initialisers of
// several libraries, so the list lives in a function-local static.
struct ClassList
{
    std::mutex lock;
    std::vector<CRuntimeClass*> classes{&CObject::classCObject};
};

ClassList& Classes()
{
    static ClassList list;
    return list;
}
} // namespace

CObject::~CObject() = default;

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const noexcept
{
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

BOOL CObject::IsSerializable() const noexcept
{
    // A schema of 0xFFFF marks a class as not serializable.
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

CObject* CRuntimeClass::CreateObject() const
{
    if (m_pfnCreateObject == nullptr)
        return nullptr;
    // Only an allocation failure becomes nullptr; any other exception from the factory propagates.
    try {
        return m_pfnCreateObject();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const noexcept
{
    if (baseClass == nullptr)
        return FALSE;
    // Walks from this record towards the root, so a class counts as derived from itself and from
    // every record on its chain.
    for (const CRuntimeClass* current = this; current != nullptr; current = current->m_pBaseClass) {
        if (current == baseClass)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    if (className == nullptr)
        return nullptr;
    ClassList& list = Classes();
    std::lock_guard<std::mutex> guard(list.lock);
    for (CRuntimeClass* record : list.classes) {
        // Names compare exactly and case-sensitively, and the first match wins; the lock keeps
        // registrations from changing the list during the scan.
        if (std::strcmp(record->m_lpszClassName, className) == 0)
            return record;
    }
    return nullptr;
}

CObject* CRuntimeClass::CreateObject(const char* className)
{
    const CRuntimeClass* record = FromName(className);
    return record != nullptr ? record->CreateObject() : nullptr;
}

VxClassRegistration::VxClassRegistration(CRuntimeClass* record)
{
    if (record == nullptr || record->m_lpszClassName == nullptr)
        return;
    ClassList& list = Classes();
    std::lock_guard<std::mutex> guard(list.lock);
    for (CRuntimeClass* known : list.classes) {
        // A record that is already present, or any record with the same name, is ignored and
        // m_pRecord stays unset, so this object's destructor leaves the earlier record in place.
        if (known == record || std::strcmp(known->m_lpszClassName, record->m_lpszClassName) == 0)
            return;
    }
    list.classes.push_back(record);
    m_pRecord = record;
}

VxClassRegistration::~VxClassRegistration()
{
    if (m_pRecord == nullptr)
        return;
    ClassList& list = Classes();
    std::lock_guard<std::mutex> guard(list.lock);
    std::erase(list.classes, m_pRecord);
}

CObject* VxDynamicDownCast(const CRuntimeClass* targetClass, CObject* object) noexcept
{
    return object != nullptr && object->IsKindOf(targetClass) ? object : nullptr;
}

const CObject* VxDynamicDownCast(const CRuntimeClass* targetClass, const CObject* object) noexcept
{
    return object != nullptr && object->IsKindOf(targetClass) ? object : nullptr;
}

#pragma once

#include <atomic>

#include "platform/automation/Dispatch.h"
#include "platform/automation/workbook/DispatchArguments.h"

namespace vx::workbook
{
// The base of the workbook server's objects: reference counting and the one
// dispatch entry that turns ServerError into what automation reports.
class DispatchObject : public IDispatch
{
public:
    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT Invoke(DISPID member, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                   EXCEPINFO* exception, UINT* argumentError) final;

protected:
    DispatchObject() = default;
    virtual ~DispatchObject() = default;

    // One member; unknown members and kinds raise DISP_E_MEMBERNOTFOUND.
    virtual void Call(DISPID member, WORD flags, const DispatchArguments& arguments, VARIANT& result) = 0;

    static bool IsGet(WORD flags) { return (flags & DISPATCH_PROPERTYGET) != 0; }
    static bool IsPut(WORD flags) { return (flags & DISPATCH_PROPERTYPUT) != 0; }
    static bool IsMethod(WORD flags) { return (flags & DISPATCH_METHOD) != 0; }

    // Result helpers.
    static void ReturnObject(VARIANT& result, DispatchObject* object);
    static void ReturnBool(VARIANT& result, bool value);
    static void ReturnLong(VARIANT& result, long value);
    static void ReturnDouble(VARIANT& result, double value);
    static void ReturnText(VARIANT& result, const std::string& utf8);

private:
    std::atomic<ULONG> m_references {1};
};
}

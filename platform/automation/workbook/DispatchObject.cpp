/*
 * Gives every server object IUnknown and IDispatch. The reference count starts at 1, and the
 * object deletes itself when the count reaches zero. Invoke builds DispatchArguments, hands them
 * to the derived Call and turns each exception into an HRESULT, plus EXCEPINFO when there is a
 * description. The Return helpers only set vt and the value on the result VARIANT that Call
 * receives.
 */
#include "platform/automation/workbook/DispatchObject.h"

#include <new>

#include "platform/automation/Bstr.h"
#include "platform/automation/workbook/ServerError.h"
#include "platform/core/CException.h"

namespace vx::workbook
{
HRESULT DispatchObject::QueryInterface(REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    // Both interfaces yield the same pointer, and the AddRef gives the caller the reference it
    // must later release.
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG DispatchObject::AddRef()
{
    return ++m_references;
}

ULONG DispatchObject::Release()
{
    // The count is read into a local before any delete, so nothing touches the object after it is
    // freed.
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

HRESULT DispatchObject::Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                               EXCEPINFO* exception, UINT*)
{
    // The scratch VARIANT lets members write a result even when the caller wants none; it is
    // cleared at the end so a BSTR or object in it is not leaked.
    VARIANT scratch;
    VARIANT& out = result != nullptr ? *result : scratch;
    VariantInit(&out);
    // The matching Release runs after the catch blocks, so Call never runs on a freed object. That
    // Release may itself delete this.
    AddRef();   // a member may drop the caller's last other reference
    HRESULT status = S_OK;
    try {
        const DispatchArguments arguments(parameters, flags);
        Call(member, flags, arguments, out);
    } catch (const ServerError& error) {
        VariantClear(&out);
        status = error.status;
        // A ServerError with a description becomes DISP_E_EXCEPTION, and its own status goes into
        // scode. Without a description, the status is returned directly.
        if (!error.description.empty()) {
            status = DISP_E_EXCEPTION;
            if (exception != nullptr) {
                *exception = EXCEPINFO();
                exception->bstrSource = AllocBstrFromUtf8("VxTool Arbeitsmappe");
                exception->bstrDescription = AllocBstrFromUtf8(error.description);
                exception->scode = error.status;
            }
        }
    } catch (const std::bad_alloc&) {
        VariantClear(&out);
        status = E_OUTOFMEMORY;
    } catch (CException* error) {
        VariantClear(&out);
        // Handlers throw CException by pointer, and Delete frees it.
        error->Delete();
        status = E_FAIL;
    }
    if (result == nullptr)
        VariantClear(&scratch);
    Release();
    return status;
}

void DispatchObject::ReturnObject(VARIANT& result, DispatchObject* object)
{
    // There is no AddRef here, so the reference the caller holds passes to the result. For a new
    // object that is its initial reference.
    result.vt = VT_DISPATCH;
    result.pdispVal = object;
}

void DispatchObject::ReturnBool(VARIANT& result, bool value)
{
    result.vt = VT_BOOL;
    result.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

void DispatchObject::ReturnLong(VARIANT& result, long value)
{
    result.vt = VT_I4;
    result.lVal = static_cast<LONG>(value);
}

void DispatchObject::ReturnDouble(VARIANT& result, double value)
{
    result.vt = VT_R8;
    result.dblVal = value;
}

void DispatchObject::ReturnText(VARIANT& result, const std::string& utf8)
{
    BSTR text = AllocBstrFromUtf8(utf8);
    // A failed allocation becomes std::bad_alloc, which Invoke reports as E_OUTOFMEMORY.
    if (text == nullptr)
        throw std::bad_alloc();
    result.vt = VT_BSTR;
    result.bstrVal = text;
}
}

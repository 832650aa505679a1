#pragma once

#include "platform/automation/Dispatch.h"
#include "platform/automation/Variant.h"
#include "platform/core/COleDateTime.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// A VARIANT that owns its value: constructed from the system's own types
// (texts become automation strings), copied deeply, cleared when it goes.
// Failures (no memory, a conversion without result) raise COleException.
class VXHOST_API COleVariant : public VARIANT
{
public:
    COleVariant() noexcept = default;
    COleVariant(const VARIANT& source);
    COleVariant(LPCVARIANT source);
    COleVariant(const COleVariant& source);
    COleVariant(COleVariant&& source) noexcept;
    COleVariant(LPCSTR text);                   // VT_BSTR; null gives an empty text
    COleVariant(const CString& text);           // VT_BSTR
    COleVariant(BYTE value) noexcept;           // VT_UI1
    // VT_I2, or VT_BOOL (any non-zero value is true).
    COleVariant(short value, VARTYPE type = VT_I2);
    // VT_I4, VT_BOOL or VT_ERROR (the value is the status code).
    COleVariant(long value, VARTYPE type = VT_I4);
    COleVariant(int value, VARTYPE type = VT_I4) : COleVariant(static_cast<long>(value), type) {}
    COleVariant(float value) noexcept;          // VT_R4
    COleVariant(double value) noexcept;         // VT_R8
    COleVariant(const COleDateTime& value);     // VT_DATE; a value that is not valid gives VT_NULL
    explicit COleVariant(LPDISPATCH object) noexcept;   // VT_DISPATCH, with a reference of its own
    ~COleVariant();

    COleVariant& operator=(const VARIANT& source);
    COleVariant& operator=(const COleVariant& source);
    COleVariant& operator=(COleVariant&& source) noexcept;
    COleVariant& operator=(LPCSTR text);
    COleVariant& operator=(const CString& text);
    COleVariant& operator=(short value);
    COleVariant& operator=(long value);
    COleVariant& operator=(int value) { return *this = static_cast<long>(value); }
    COleVariant& operator=(double value);
    COleVariant& operator=(const COleDateTime& value);

    // Same kind and same value (texts compared exactly).
    bool operator==(const VARIANT& other) const;
    bool operator!=(const VARIANT& other) const { return !(*this == other); }

    void Clear();
    // Converts the value (or `source`, when given) to `type` in place.
    void ChangeType(VARTYPE type, LPVARIANT source = nullptr);
    // Takes over the caller's value, leaving the caller's VARIANT empty.
    void Attach(VARIANT& source);
    // Hands the value to the caller, who then owns it; this one is left empty.
    VARIANT Detach() noexcept;

    operator LPVARIANT() noexcept { return this; }
    operator LPCVARIANT() const noexcept { return this; }

private:
    void SetText(LPCSTR text, std::size_t length);
};

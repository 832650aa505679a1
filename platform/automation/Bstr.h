#pragma once

#include <string>
#include <string_view>

#include "platform/automation/AutomationTypes.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// Automation strings: UTF-16 text with its byte length stored just before the
// first character and a terminating zero behind the last. A null BSTR is the
// empty string.

VXHOST_API BSTR SysAllocString(LPCOLESTR text);
VXHOST_API BSTR SysAllocStringLen(LPCOLESTR text, UINT length);
VXHOST_API void SysFreeString(BSTR text);
VXHOST_API UINT SysStringLen(BSTR text);
VXHOST_API UINT SysStringByteLen(BSTR text);

namespace vx
{
// A new BSTR from code page 1252 text; null only when memory ran out.
VXHOST_API BSTR AllocBstrFromCp1252(std::string_view text);
// The BSTR as code page 1252 (characters without a byte become '?').
VXHOST_API CString Cp1252FromBstr(BSTR text);
// A new BSTR from UTF-8 text (invalid sequences become U+FFFD); null only
// when memory ran out.
VXHOST_API BSTR AllocBstrFromUtf8(std::string_view utf8);
// The BSTR as UTF-8 (unpaired surrogates become U+FFFD), appended to `out`.
VXHOST_API void AppendUtf8FromBstr(BSTR text, std::string& out);
}

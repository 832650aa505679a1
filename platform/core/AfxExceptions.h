#pragma once

#include "platform/core/BasicTypes.h"
#include "platform/core/VxHostExport.h"

// Throwing the framework's exceptions. Each throws a new heap object that the
// handler frees with Delete(), except the memory exception (one shared object).
[[noreturn]] VXHOST_API void AfxThrowMemoryException();
[[noreturn]] VXHOST_API void AfxThrowInvalidArgException();
[[noreturn]] VXHOST_API void AfxThrowNotSupportedException();
[[noreturn]] VXHOST_API void AfxThrowUserException();
[[noreturn]] VXHOST_API void AfxThrowFileException(int cause, LONG osError = -1, LPCSTR fileName = nullptr);
[[noreturn]] VXHOST_API void AfxThrowArchiveException(int cause, LPCSTR archiveName = nullptr);
[[noreturn]] VXHOST_API void AfxThrowOleException(SCODE status);
[[noreturn]] VXHOST_API void AfxThrowOleDispatchException(WORD code, LPCSTR description, UINT helpId = 0);
[[noreturn]] VXHOST_API void AfxThrowOleDispatchException(WORD code, UINT descriptionId, UINT helpId = 0);

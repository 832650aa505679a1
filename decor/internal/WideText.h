#pragma once

#include <string>

#include "platform/core/CString.h"

// The system's code page 1252 text as the wide text the GDI+ calls take.
std::wstring WideText(const CString& text);

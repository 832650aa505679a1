#pragma once

#include <string>

#include "platform/core/BasicTypes.h"

namespace vx::workbook
{
// An error a member of the workbook server raises: a status code, and a German
// description when the caller should see one (then it reaches the caller as
// DISP_E_EXCEPTION with that description).
struct ServerError
{
    HRESULT status = E_FAIL;
    std::string description;   // UTF-8; empty: the status alone is reported
};

[[noreturn]] inline void Fail(HRESULT status)
{
    throw ServerError {status, {}};
}

[[noreturn]] inline void Fail(const std::string& description)
{
    throw ServerError {E_FAIL, description};
}
}

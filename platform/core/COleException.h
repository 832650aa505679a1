#pragma once

#include "platform/core/CException.h"

// An automation call failed with a status code.
class VXHOST_API COleException : public CException
{
    DECLARE_DYNAMIC(COleException)
public:
    explicit COleException(SCODE status = E_FAIL) noexcept : m_sc(status) {}
    ~COleException() override;

    BOOL GetErrorMessage(LPSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const override;

    // The status code that stands for any framework exception.
    static SCODE Process(const CException* exception) noexcept;

    SCODE m_sc = E_FAIL;
};

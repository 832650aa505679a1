#pragma once

#include "platform/core/CSimpleException.h"

// A caller passed an argument outside what the function accepts.
class VXHOST_API CInvalidArgException : public CSimpleException
{
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    explicit CInvalidArgException(BOOL autoDelete = TRUE) noexcept : CSimpleException(autoDelete) {}
    ~CInvalidArgException() override;

protected:
    const char* DefaultMessage() const noexcept override;
};

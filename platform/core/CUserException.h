#pragma once

#include "platform/core/CSimpleException.h"

// Stops an operation after the user has been told why; it carries no text
// of its own.
class VXHOST_API CUserException : public CSimpleException
{
    DECLARE_DYNAMIC(CUserException)
public:
    explicit CUserException(BOOL autoDelete = TRUE) noexcept : CSimpleException(autoDelete) {}
    ~CUserException() override;

protected:
    const char* DefaultMessage() const noexcept override;
};

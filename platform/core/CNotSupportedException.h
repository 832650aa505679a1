#pragma once

#include "platform/core/CSimpleException.h"

// The object does not offer the requested operation.
class VXHOST_API CNotSupportedException : public CSimpleException
{
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    explicit CNotSupportedException(BOOL autoDelete = TRUE) noexcept : CSimpleException(autoDelete) {}
    ~CNotSupportedException() override;

protected:
    const char* DefaultMessage() const noexcept override;
};

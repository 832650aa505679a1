#pragma once

#include "platform/core/CSimpleException.h"

// Memory ran out. AfxThrowMemoryException throws one shared instance, so
// reporting it never needs memory itself.
class VXHOST_API CMemoryException : public CSimpleException
{
    DECLARE_DYNAMIC(CMemoryException)
public:
    explicit CMemoryException(BOOL autoDelete = TRUE) noexcept : CSimpleException(autoDelete) {}
    ~CMemoryException() override;

protected:
    const char* DefaultMessage() const noexcept override;
};

#pragma once

#include "platform/core/CException.h"

// An exception whose message is a fixed text of its class.
class VXHOST_API CSimpleException : public CException
{
    DECLARE_DYNAMIC(CSimpleException)
public:
    explicit CSimpleException(BOOL autoDelete = TRUE) noexcept : CException(autoDelete) {}
    ~CSimpleException() override;

    BOOL GetErrorMessage(LPSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const override;

protected:
    // The class's message in code page 1252; null when it has none.
    virtual const char* DefaultMessage() const noexcept { return nullptr; }
};

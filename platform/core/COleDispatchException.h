#pragma once

#include "platform/core/CException.h"
#include "platform/core/CString.h"

// An automation server reported an error of its own: a code, a description
// and the source that raised it.
class VXHOST_API COleDispatchException : public CException
{
    DECLARE_DYNAMIC(COleDispatchException)
public:
    COleDispatchException(const char* description, UINT helpId, WORD code);
    ~COleDispatchException() override;

    BOOL GetErrorMessage(LPSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const override;

    WORD m_wCode = 0;
    CString m_strDescription;
    DWORD m_dwHelpContext = 0;
    CString m_strHelpFile;
    CString m_strSource;
    SCODE m_scError = S_OK;   // the status when the error came as one instead of a code
};

#pragma once

#include "platform/core/CString.h"
#include "platform/ui/CWnd.h"

// Dialog data exchange: moves values between a dialog's members and its
// controls. Loading (m_bSaveAndValidate FALSE) writes the controls; saving
// reads and checks them, and a bad value shows a message, puts the focus on
// the control and ends the exchange with Fail() (a CUserException that
// UpdateData catches).
class VXHOST_API CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_idLastControl = nullptr;   // the control prepared last (gets the focus on Fail)
    BOOL m_bEditLastControl = FALSE;

    // The control's window (a missing control ends the exchange with Fail,
    // as a broken template must not silently lose data).
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    [[noreturn]] void Fail();
};

// The exchange functions.
VXHOST_API void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
VXHOST_API void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
VXHOST_API void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
VXHOST_API void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
VXHOST_API void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
VXHOST_API void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
VXHOST_API void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
VXHOST_API void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
VXHOST_API void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
VXHOST_API void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
// Subclasses the control with the object the first time (loading or saving).
VXHOST_API void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
VXHOST_API void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
VXHOST_API void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);

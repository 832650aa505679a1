#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"

// What the suite records about one installed application.
class VXTOOL_API CVxProfileAppInfo
{
public:
    CString m_strName;        // "Name"
    CString m_strConfig;      // "Config"
    CString m_strExe;         // "Exe"
    CString m_strLeg;         // "Leg"
    CString m_strSysinfo;     // "Sysinfo"
    CString m_strLDC;         // "LDC"
    CString m_strKeyName;     // the application's key below "Installiert"
};

#pragma once

#include "frame/VxToolExport.h"
#include "profile/CVxProfileAppInfo.h"

// Lists the installed applications of the suite, the subkeys of
// HKEY_LOCAL_MACHINE\Software\Velmora\Installiert.
class VXTOOL_API CVxProfileExplorer
{
public:
    // Starts the listing again and fills the info of the first application;
    // 0 when there is none.
    int GetFirstVxApp(CVxProfileAppInfo* info);
    // Fills the info of the next application; 0 when there is none (or the
    // key cannot be opened).
    int GetNextVxApp(CVxProfileAppInfo* info);

private:
    DWORD m_nIndex = 0;   // subkey to read next
};

#pragma once

#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

namespace vx::workbook
{
// The settings of the workbook server, kept in the registry below
// HKEY_CURRENT_USER\Software\Velmora\VxTool\Arbeitsmappen:
//   "Exportordner"  REG_SZ     where workbooks are saved (a Windows path);
//                              missing or empty: the user's documents folder
//   "Oeffnen"       REG_DWORD  1: open every saved workbook with the desktop's
//                              program for it; missing: 0
//   "Programm"      REG_SZ     that program (a name found on the search path
//                              or a host path); missing or empty: "xdg-open"
class VXHOST_API WorkbookSettings
{
public:
    // The folder workbooks go to (the setting, else the documents folder).
    static CString ExportFolder();
    // The setting as stored; empty when there is none.
    static CString ExportFolderSetting();
    static bool SetExportFolder(const char* windowsPath);
    static bool OpenAfterSaving();
    static bool SetOpenAfterSaving(bool open);
    static CString Opener();
    static bool SetOpener(const char* program);

    static constexpr const char* kKey = "Software\\Velmora\\VxTool\\Arbeitsmappen";
};
}

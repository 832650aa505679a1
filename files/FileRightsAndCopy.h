#pragma once

#include "frame/VxToolExport.h"
#include "platform/core/CString.h"

// Rights check of a directory, its explanation, file copy and the text of a
// file error. Texts are code page 1252.

// Bits of the rights mask returned by CheckRights.
#define VX_RIGHTS_PATH_TOO_LONG 0x01
#define VX_RIGHTS_CREATE        0x02
#define VX_RIGHTS_READ          0x04
#define VX_RIGHTS_OPEN_WRITE    0x08
#define VX_RIGHTS_CHANGE        0x10
#define VX_RIGHTS_DELETE        0x20
#define VX_RIGHTS_INCOMPLETE    0x40

// Creates, reads, writes and deletes the test file "~veltest.tmp" in the
// directory. 0 when everything worked, else the bits of the steps that did
// not; `fileError` (may be null) gets the cause of the failure. The test file
// is only ever created new: an entry of that name already there stops the test.
VXTOOL_API short CheckRights(const char* directory, short* fileError);

// Explains a non-zero rights mask in a message box.
VXTOOL_API void RightsErrorMsg(short rights, const char* path, short fileError);

// Copies source over target; a failed copy leaves no partial target. The first
// two arguments are not used.
VXTOOL_API int VXFileCopy(char* unused1, short unused2, const char* source, const char* target);

// Shows the file name and the text of a file error cause (0..14).
VXTOOL_API void VxFileErrorMsg(const char* fileName, short cause);

// The text of a file error cause: string 11250 + cause, 11251 outside 0..14.
VXTOOL_API CString VxFileErrorText(short cause);

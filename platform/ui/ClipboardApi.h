#pragma once

#include <string>

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/UiConstants.h"

// Global memory blocks (the clipboard's currency) and the clipboard: one per
// process. A display back end may connect it to the desktop's clipboard
// through the exchange hooks below.

VXHOST_API HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
VXHOST_API HGLOBAL GlobalReAlloc(HGLOBAL memory, SIZE_T bytes, UINT flags);
VXHOST_API LPVOID GlobalLock(HGLOBAL memory);
VXHOST_API BOOL GlobalUnlock(HGLOBAL memory);
VXHOST_API SIZE_T GlobalSize(HGLOBAL memory);
// Null on success, the handle itself when it was not a block.
VXHOST_API HGLOBAL GlobalFree(HGLOBAL memory);
VXHOST_API UINT GlobalFlags(HGLOBAL memory);
// Clipboard data comes as HANDLE; the block functions take it as well.
inline LPVOID GlobalLock(HANDLE memory) { return GlobalLock(reinterpret_cast<HGLOBAL>(memory)); }
inline BOOL GlobalUnlock(HANDLE memory) { return GlobalUnlock(reinterpret_cast<HGLOBAL>(memory)); }
inline SIZE_T GlobalSize(HANDLE memory) { return GlobalSize(reinterpret_cast<HGLOBAL>(memory)); }

VXHOST_API BOOL OpenClipboard(HWND owner);
VXHOST_API BOOL CloseClipboard();
VXHOST_API BOOL EmptyClipboard();
// The clipboard takes over the block (the caller must not free it).
VXHOST_API HANDLE SetClipboardData(UINT format, HANDLE data);
inline HANDLE SetClipboardData(UINT format, HGLOBAL data)
{
    return SetClipboardData(format, reinterpret_cast<HANDLE>(data));
}
// The clipboard keeps the block; valid until the clipboard is emptied.
VXHOST_API HANDLE GetClipboardData(UINT format);
VXHOST_API BOOL IsClipboardFormatAvailable(UINT format);
VXHOST_API HWND GetClipboardOwner();
// Grows with every change of the clipboard's contents (a back end compares it
// to see when to hand the text to the desktop).
VXHOST_API DWORD GetClipboardSequenceNumber();
VXHOST_API HWND GetOpenClipboardWindow();
VXHOST_API int CountClipboardFormats();
VXHOST_API UINT RegisterClipboardFormatA(LPCSTR name);

namespace vx::ui
{
// Tests and back ends: the text (code page 1252) now on the clipboard, and
// putting text there as another program would.
VXHOST_API bool ClipboardText(std::string& text);
VXHOST_API void SetClipboardText(const std::string& text);
}

#pragma once

#include "platform/core/WinTypes.h"

class CDC;
class CFont;

// Where the window classes meet the drawing module's object classes (CDC,
// CFont): handle <-> object conversions in one place.
namespace vx::ui
{
HFONT FontHandle(CFont* font);
CFont* FontObject(HFONT font);
// A temporary DC object for a handle the caller releases (CWnd::GetDC).
CDC* AttachDCObject(HDC dc);
HDC DetachDCObject(CDC* dc);
// A DC object for a handle owned by someone else (a paint or erase DC).
CDC* DCObject(HDC dc);
// The caption of message boxes without one: the application's name.
const char* ApplicationTitle();
}

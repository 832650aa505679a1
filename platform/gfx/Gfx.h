#pragma once

// The drawing module: device contexts over image surfaces, GDI objects, text,
// bitmaps and raster operations, the GDI+ subset and visual styles.
#include "platform/gfx/CBitmap.h"
#include "platform/gfx/CBrush.h"
#include "platform/gfx/CDC.h"
#include "platform/gfx/CFont.h"
#include "platform/gfx/CGdiObject.h"
#include "platform/gfx/CPalette.h"
#include "platform/gfx/CPen.h"
#include "platform/gfx/CRgn.h"
#include "platform/gfx/DisplaySettings.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/gfx/Region.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/SurfaceDC.h"
#include "platform/gfx/SysColors.h"
#include "platform/gfx/SystemMetrics.h"
#include "platform/gfx/UxTheme.h"
#include "platform/gfx/gdiplus/GdiPlus.h"

#pragma once

// The GDI+ subset: paths, pens, solid and linear-gradient brushes, images
// with colour matrices, fonts and string formats, drawn by Graphics.
#include "platform/gfx/gdiplus/Bitmap.h"
#include "platform/gfx/gdiplus/Brush.h"
#include "platform/gfx/gdiplus/Font.h"
#include "platform/gfx/gdiplus/FontFamily.h"
#include "platform/gfx/gdiplus/GdiplusTypes.h"
#include "platform/gfx/gdiplus/Graphics.h"
#include "platform/gfx/gdiplus/GraphicsPath.h"
#include "platform/gfx/gdiplus/Image.h"
#include "platform/gfx/gdiplus/ImageAttributes.h"
#include "platform/gfx/gdiplus/LinearGradientBrush.h"
#include "platform/gfx/gdiplus/Pen.h"
#include "platform/gfx/gdiplus/SolidBrush.h"
#include "platform/gfx/gdiplus/StringFormat.h"

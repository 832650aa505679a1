/*
 * Gives the numeric values of the drawing interface's constants, which callers pass to the
 * program's GDI calls and compare against their results. The values are stock object indices,
 * object types, pen and brush styles, raster operations, text and font settings, device
 * capabilities, edge and frame-control flags and image flags. Most groups are either small
 * enumerations, where exactly one value is chosen, or bit masks that are ORed together. Several
 * groups reuse the same numbers, so a value only has a meaning next to the call or field it
 * belongs to.
 */
#pragma once

// Numeric values of the drawing interface that callers pass and compare.

// Stock objects (GetStockObject)
#define WHITE_BRUSH         0
#define LTGRAY_BRUSH        1
#define GRAY_BRUSH          2
#define DKGRAY_BRUSH        3
#define BLACK_BRUSH         4
#define NULL_BRUSH          5
// HOLLOW_BRUSH is the same index as NULL_BRUSH, so a comparison against either one matches the
// other.
#define HOLLOW_BRUSH        NULL_BRUSH
#define WHITE_PEN           6
#define BLACK_PEN           7
#define NULL_PEN            8
#define OEM_FIXED_FONT      10
#define ANSI_FIXED_FONT     11
#define ANSI_VAR_FONT       12
#define SYSTEM_FONT         13
#define DEVICE_DEFAULT_FONT 14
#define DEFAULT_PALETTE     15
#define SYSTEM_FIXED_FONT   16
#define DEFAULT_GUI_FONT    17
#define DC_BRUSH            18
#define DC_PEN              19

// Object types (GetObjectType, GetCurrentObject)
#define OBJ_PEN         1
#define OBJ_BRUSH       2
#define OBJ_DC          3
#define OBJ_METADC      4
#define OBJ_PAL         5
#define OBJ_FONT        6
#define OBJ_BITMAP      7
#define OBJ_REGION      8
#define OBJ_METAFILE    9
#define OBJ_MEMDC       10
#define OBJ_EXTPEN      11
#define OBJ_ENHMETADC   12

// Pen styles
#define PS_SOLID        0
#define PS_DASH         1
#define PS_DOT          2
#define PS_DASHDOT      3
#define PS_DASHDOTDOT   4
#define PS_NULL         5
#define PS_INSIDEFRAME  6
#define PS_USERSTYLE    7
#define PS_ALTERNATE    8
#define PS_STYLE_MASK   0x0000000F
#define PS_ENDCAP_ROUND  0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT   0x00000200
#define PS_ENDCAP_MASK   0x00000F00
#define PS_JOIN_ROUND    0x00000000
#define PS_JOIN_BEVEL    0x00001000
#define PS_JOIN_MITER    0x00002000
#define PS_JOIN_MASK     0x0000F000
#define PS_COSMETIC      0x00000000
#define PS_GEOMETRIC     0x00010000
#define PS_TYPE_MASK     0x000F0000

// Brush styles and hatches
#define BS_SOLID        0
#define BS_NULL         1
#define BS_HOLLOW       BS_NULL
#define BS_HATCHED      2
#define BS_PATTERN      3
#define BS_DIBPATTERN   5
#define BS_PATTERN8X8   7
#define HS_HORIZONTAL   0
#define HS_VERTICAL     1
#define HS_FDIAGONAL    2
#define HS_BDIAGONAL    3
#define HS_CROSS        4
#define HS_DIAGCROSS    5

// Background modes
#define TRANSPARENT     1
#define OPAQUE          2

// Binary raster operations (SetROP2)
#define R2_BLACK        1
#define R2_NOTMERGEPEN  2
#define R2_MASKNOTPEN   3
#define R2_NOTCOPYPEN   4
#define R2_MASKPENNOT   5
#define R2_NOT          6
#define R2_XORPEN       7
#define R2_NOTMASKPEN   8
#define R2_MASKPEN      9
#define R2_NOTXORPEN    10
#define R2_NOP          11
#define R2_MERGENOTPEN  12
#define R2_COPYPEN      13
#define R2_MERGEPENNOT  14
#define R2_MERGEPEN     15
#define R2_WHITE        16

// Ternary raster operations (BitBlt, PatBlt, StretchBlt)
#define SRCCOPY         0x00CC0020
#define SRCPAINT        0x00EE0086
#define SRCAND          0x008800C6
#define SRCINVERT       0x00660046
#define SRCERASE        0x00440328
#define NOTSRCCOPY      0x00330008
#define NOTSRCERASE     0x001100A6
#define MERGECOPY       0x00C000CA
#define MERGEPAINT      0x00BB0226
#define PATCOPY         0x00F00021
#define PATPAINT        0x00FB0A09
#define PATINVERT       0x005A0049
#define DSTINVERT       0x00550009
#define BLACKNESS       0x00000042
#define WHITENESS       0x00FF0062
#define NOMIRRORBITMAP  0x80000000
#define CAPTUREBLT      0x40000000

// Polygon fill modes and stretch modes
#define ALTERNATE       1
#define WINDING         2
#define BLACKONWHITE    1
#define WHITEONBLACK    2
#define COLORONCOLOR    3
#define HALFTONE        4
#define STRETCH_ANDSCANS    BLACKONWHITE
#define STRETCH_ORSCANS     WHITEONBLACK
#define STRETCH_DELETESCANS COLORONCOLOR
#define STRETCH_HALFTONE    HALFTONE

// Mapping modes
#define MM_TEXT         1
#define MM_LOMETRIC     2
#define MM_HIMETRIC     3
#define MM_LOENGLISH    4
#define MM_HIENGLISH    5
#define MM_TWIPS        6
#define MM_ISOTROPIC    7
#define MM_ANISOTROPIC  8

// Regions
#define ERROR           0
#define NULLREGION      1
#define SIMPLEREGION    2
#define COMPLEXREGION   3
#define RGN_ERROR       ERROR
#define RGN_AND         1
#define RGN_OR          2
#define RGN_XOR         3
#define RGN_DIFF        4
#define RGN_COPY        5

// Text alignment (SetTextAlign)
#define TA_NOUPDATECP   0
#define TA_UPDATECP     1
#define TA_LEFT         0
#define TA_RIGHT        2
#define TA_CENTER       6
#define TA_TOP          0
#define TA_BOTTOM       8
#define TA_BASELINE     24
#define TA_RTLREADING   256
#define TA_MASK         (TA_BASELINE | TA_CENTER | TA_UPDATECP | TA_RTLREADING)
// GDI_ERROR and CLR_INVALID both have all 32 bits set; only GDI_ERROR carries the long suffix.
#define GDI_ERROR       (0xFFFFFFFFL)
#define CLR_INVALID     0xFFFFFFFF

// ExtTextOut options
#define ETO_OPAQUE      0x0002
#define ETO_CLIPPED     0x0004
#define ETO_GLYPH_INDEX 0x0010
#define ETO_RTLREADING  0x0080
#define ETO_IGNORELANGUAGE 0x1000

// DrawText formats
#define DT_TOP              0x00000000
#define DT_LEFT             0x00000000
#define DT_CENTER           0x00000001
#define DT_RIGHT            0x00000002
#define DT_VCENTER          0x00000004
#define DT_BOTTOM           0x00000008
#define DT_WORDBREAK        0x00000010
#define DT_SINGLELINE       0x00000020
#define DT_EXPANDTABS       0x00000040
#define DT_TABSTOP          0x00000080
#define DT_NOCLIP           0x00000100
#define DT_EXTERNALLEADING  0x00000200
#define DT_CALCRECT         0x00000400
#define DT_NOPREFIX         0x00000800
#define DT_INTERNAL         0x00001000
#define DT_EDITCONTROL      0x00002000
#define DT_PATH_ELLIPSIS    0x00004000
#define DT_END_ELLIPSIS     0x00008000
#define DT_MODIFYSTRING     0x00010000
#define DT_RTLREADING       0x00020000
#define DT_WORD_ELLIPSIS    0x00040000
#define DT_NOFULLWIDTHCHARBREAK 0x00080000
#define DT_HIDEPREFIX       0x00100000
#define DT_PREFIXONLY       0x00200000

// Font weights, character sets and the other LOGFONT fields
#define FW_DONTCARE     0
#define FW_THIN         100
#define FW_EXTRALIGHT   200
#define FW_ULTRALIGHT   200
#define FW_LIGHT        300
#define FW_NORMAL       400
#define FW_REGULAR      400
#define FW_MEDIUM       500
#define FW_SEMIBOLD     600
#define FW_DEMIBOLD     600
#define FW_BOLD         700
#define FW_EXTRABOLD    800
#define FW_ULTRABOLD    800
#define FW_HEAVY        900
#define FW_BLACK        900
#define ANSI_CHARSET    0
#define DEFAULT_CHARSET 1
#define SYMBOL_CHARSET  2
#define OEM_CHARSET     255
#define EASTEUROPE_CHARSET 238
#define OUT_DEFAULT_PRECIS  0
#define OUT_STRING_PRECIS   1
#define OUT_CHARACTER_PRECIS 2
#define OUT_STROKE_PRECIS   3
#define OUT_TT_PRECIS       4
#define OUT_DEVICE_PRECIS   5
#define OUT_RASTER_PRECIS   6
#define OUT_TT_ONLY_PRECIS  7
#define OUT_OUTLINE_PRECIS  8
#define CLIP_DEFAULT_PRECIS   0
#define CLIP_CHARACTER_PRECIS 1
#define CLIP_STROKE_PRECIS    2
#define DEFAULT_QUALITY        0
#define DRAFT_QUALITY          1
#define PROOF_QUALITY          2
#define NONANTIALIASED_QUALITY 3
#define ANTIALIASED_QUALITY    4
#define CLEARTYPE_QUALITY      5
// The pitch sits in the low two bits and the family in bits 4 to 7, so one byte holds both. For
// example, FF_SWISS | VARIABLE_PITCH is 0x22.
#define DEFAULT_PITCH   0
#define FIXED_PITCH     1
#define VARIABLE_PITCH  2
#define FF_DONTCARE     (0 << 4)
#define FF_ROMAN        (1 << 4)
#define FF_SWISS        (2 << 4)
#define FF_MODERN       (3 << 4)
#define FF_SCRIPT       (4 << 4)
#define FF_DECORATIVE   (5 << 4)
// The TMPF_ values are separate bits of a text-metric pitch-and-family byte and can be set
// together.
#define TMPF_FIXED_PITCH 0x01
#define TMPF_VECTOR      0x02
#define TMPF_TRUETYPE    0x04
#define TMPF_DEVICE      0x08
// These are buffer lengths, in characters, for face names and for full face names.
#define LF_FACESIZE     32
#define LF_FULLFACESIZE 64

// Device capabilities (GetDeviceCaps)
#define DRIVERVERSION   0
#define TECHNOLOGY      2
#define HORZSIZE        4
#define VERTSIZE        6
#define HORZRES         8
#define VERTRES         10
#define BITSPIXEL       12
#define PLANES          14
#define NUMBRUSHES      16
#define NUMPENS         18
#define NUMMARKERS      20
#define NUMFONTS        22
#define NUMCOLORS       24
#define PDEVICESIZE     26
#define CURVECAPS       28
#define LINECAPS        30
#define POLYGONALCAPS   32
#define TEXTCAPS        34
#define CLIPCAPS        36
#define RASTERCAPS      38
#define ASPECTX         40
#define ASPECTY         42
#define ASPECTXY        44
#define LOGPIXELSX      88
#define LOGPIXELSY      90
#define SIZEPALETTE     104
#define NUMRESERVED     106
#define COLORRES        108
#define PHYSICALWIDTH   110
#define PHYSICALHEIGHT  111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define VREFRESH        116
#define DESKTOPVERTRES  117
#define DESKTOPHORZRES  118
#define BLTALIGNMENT    119
#define SHADEBLENDCAPS  120
#define COLORMGMTCAPS   121
// DT_PLOTTER to DT_RASPRINTER are TECHNOLOGY results but reuse the DT_ prefix of the DrawText
// formats. DT_PLOTTER is 0, like DT_TOP, so the two groups must never be mixed in one test.
#define DT_PLOTTER      0
#define DT_RASDISPLAY   1
#define DT_RASPRINTER   2
// Each RASTERCAPS capability is a single bit, tested with &.
#define RC_BITBLT       1
#define RC_BANDING      2
#define RC_SCALING      4
#define RC_BITMAP64     8
#define RC_GDI20_OUTPUT 0x0010
#define RC_DI_BITMAP    0x0080
#define RC_PALETTE      0x0100
#define RC_DIBTODEV     0x0200
#define RC_BIGFONT      0x0400
#define RC_STRETCHBLT   0x0800
#define RC_FLOODFILL    0x1000
#define RC_STRETCHDIB   0x2000

// DrawEdge
#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
#define BDR_OUTER       (BDR_RAISEDOUTER | BDR_SUNKENOUTER)
#define BDR_INNER       (BDR_RAISEDINNER | BDR_SUNKENINNER)
#define BDR_RAISED      (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define BDR_SUNKEN      (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_RAISED     (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define EDGE_SUNKEN     (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_ETCHED     (BDR_SUNKENOUTER | BDR_RAISEDINNER)
#define EDGE_BUMP       (BDR_RAISEDOUTER | BDR_SUNKENINNER)
// The side bits 0x1 to 0x8 make up BF_RECT (0xF). The remaining BF_ flags, from 0x10 up, choose
// how the edge is drawn and can be added to any set of sides.
#define BF_LEFT         0x0001
#define BF_TOP          0x0002
#define BF_RIGHT        0x0004
#define BF_BOTTOM       0x0008
#define BF_TOPLEFT      (BF_TOP | BF_LEFT)
#define BF_TOPRIGHT     (BF_TOP | BF_RIGHT)
#define BF_BOTTOMLEFT   (BF_BOTTOM | BF_LEFT)
#define BF_BOTTOMRIGHT  (BF_BOTTOM | BF_RIGHT)
#define BF_RECT         (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)
#define BF_DIAGONAL     0x0010
#define BF_MIDDLE       0x0800
#define BF_SOFT         0x1000
#define BF_ADJUST       0x2000
#define BF_FLAT         0x4000
#define BF_MONO         0x8000

// DrawFrameControl
#define DFC_CAPTION     1
#define DFC_MENU        2
#define DFC_SCROLL      3
#define DFC_BUTTON      4
#define DFC_POPUPMENU   5
// In a DFCS_ state, the low byte names the glyph or button kind and means something different for
// each DFC_ type. That is why several kinds are zero (close, arrow, up, check): each is the
// default of its own type. The bits from 0x100 up are state flags shared by every type.
#define DFCS_CAPTIONCLOSE   0x0000
#define DFCS_CAPTIONMIN     0x0001
#define DFCS_CAPTIONMAX     0x0002
#define DFCS_CAPTIONRESTORE 0x0003
#define DFCS_CAPTIONHELP    0x0004
#define DFCS_MENUARROW      0x0000
#define DFCS_MENUCHECK      0x0001
#define DFCS_MENUBULLET     0x0002
#define DFCS_SCROLLUP       0x0000
#define DFCS_SCROLLDOWN     0x0001
#define DFCS_SCROLLLEFT     0x0002
#define DFCS_SCROLLRIGHT    0x0003
#define DFCS_SCROLLCOMBOBOX 0x0005
#define DFCS_SCROLLSIZEGRIP 0x0008
#define DFCS_BUTTONCHECK    0x0000
#define DFCS_BUTTONRADIOIMAGE 0x0001
#define DFCS_BUTTONRADIOMASK  0x0002
#define DFCS_BUTTONRADIO    0x0004
#define DFCS_BUTTON3STATE   0x0008
#define DFCS_BUTTONPUSH     0x0010
#define DFCS_INACTIVE       0x0100
#define DFCS_PUSHED         0x0200
#define DFCS_CHECKED        0x0400
#define DFCS_TRANSPARENT    0x0800
#define DFCS_HOT            0x1000
#define DFCS_ADJUSTRECT     0x2000
#define DFCS_FLAT           0x4000
#define DFCS_MONO           0x8000

// GradientFill
#define GRADIENT_FILL_RECT_H    0x00000000
#define GRADIENT_FILL_RECT_V    0x00000001
#define GRADIENT_FILL_TRIANGLE  0x00000002
#define GRADIENT_FILL_OP_FLAG   0x000000FF

// Images (LoadImage, DrawIconEx)
#define IMAGE_BITMAP        0
#define IMAGE_ICON          1
#define IMAGE_CURSOR        2
#define LR_DEFAULTCOLOR     0x00000000
#define LR_MONOCHROME       0x00000001
#define LR_COLOR            0x00000002
#define LR_COPYRETURNORG    0x00000004
#define LR_COPYDELETEORG    0x00000008
#define LR_LOADFROMFILE     0x00000010
#define LR_LOADTRANSPARENT  0x00000020
#define LR_DEFAULTSIZE      0x00000040
#define LR_VGACOLOR         0x00000080
#define LR_LOADMAP3DCOLORS  0x00001000
#define LR_CREATEDIBSECTION 0x00002000
#define LR_COPYFROMRESOURCE 0x00004000
#define LR_SHARED           0x00008000
#define DI_MASK         0x0001
#define DI_IMAGE        0x0002
#define DI_NORMAL       0x0003
#define DI_COMPAT       0x0004
#define DI_DEFAULTSIZE  0x0008
#define DI_NOMIRROR     0x0010

// Bitmap formats
#define BI_RGB          0
#define BI_BITFIELDS    3
#define DIB_RGB_COLORS  0
#define DIB_PAL_COLORS  1

// Palettes
#define PC_RESERVED     0x01
#define PC_EXPLICIT     0x02
#define PC_NOCOLLAPSE   0x04

// Clip functions with a mode (ExtSelectClipRgn) share the RGN_ values.

/*
 * Defines the status codes, mode enumerations, pixel-format constants and value records shared by
 * the GDI+ subset. Each enumerator has an explicit value, and several Graphics setters check
 * ranges against the first and last accepted enumerators, so adding or reordering values changes
 * what they accept. Color packs alpha, red, green and blue into one ARGB word with alpha in the
 * top byte. The point, size and rectangle records are plain values, and the rectangles treat their
 * right and bottom edges as exclusive. The start-up records carry the version that GdiplusStartup
 * checks.
 */
#pragma once

// Values, enumerations and small records of the GDI+ subset.

#include <algorithm>

#include "platform/core/WinTypes.h"
#include "platform/core/VxHostExport.h"

namespace Gdiplus
{
// Single precision: the integer overloads in Graphics convert to it, so integer coordinates beyond
// 2^24 lose exactness.
typedef float REAL;
// Alpha sits in bits 24 to 31, red in 16 to 23, green in 8 to 15 and blue in 0 to 7, matching
// Color's shift constants.
typedef DWORD ARGB;
typedef WORD LANGID;

// Ok is zero, so any non-zero value is a failure; Graphics keeps the last value it returned for
// GetLastStatus.
enum Status
{
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
    PropertyNotFound = 19,
    PropertyNotSupported = 20,
};

// AntiAlias8x4 shares the value 4 with AntiAlias; SetSmoothingMode accepts 0 to 5 and rejects
// Invalid (-1).
enum SmoothingMode
{
    SmoothingModeInvalid = -1,
    SmoothingModeDefault = 0,
    SmoothingModeHighSpeed = 1,
    SmoothingModeHighQuality = 2,
    SmoothingModeNone = 3,
    SmoothingModeAntiAlias = 4,
    SmoothingModeAntiAlias8x4 = SmoothingModeAntiAlias,
    SmoothingModeAntiAlias8x8 = 5,
};

// Graphics::Open skips its half-pixel shift for Half and HighQuality and applies it for every
// other value.
enum PixelOffsetMode
{
    PixelOffsetModeInvalid = -1,
    PixelOffsetModeDefault = 0,
    PixelOffsetModeHighSpeed = 1,
    PixelOffsetModeHighQuality = 2,
    PixelOffsetModeNone = 3,
    PixelOffsetModeHalf = 4,
};

// DrawImage uses nearest sampling for NearestNeighbor or for an unscaled copy; every other value
// gets bilinear filtering.
enum InterpolationMode
{
    InterpolationModeInvalid = -1,
    InterpolationModeDefault = 0,
    InterpolationModeLowQuality = 1,
    InterpolationModeHighQuality = 2,
    InterpolationModeBilinear = 3,
    InterpolationModeBicubic = 4,
    InterpolationModeNearestNeighbor = 5,
    InterpolationModeHighQualityBilinear = 6,
    InterpolationModeHighQualityBicubic = 7,
};

enum TextRenderingHint
{
    TextRenderingHintSystemDefault = 0,
    TextRenderingHintSingleBitPerPixelGridFit = 1,
    TextRenderingHintSingleBitPerPixel = 2,
    TextRenderingHintAntiAliasGridFit = 3,
    TextRenderingHintAntiAlias = 4,
    TextRenderingHintClearTypeGridFit = 5,
};

// SourceCopy makes cairo replace destination pixels, alpha included, instead of blending over
// them.
enum CompositingMode
{
    CompositingModeSourceOver = 0,
    CompositingModeSourceCopy = 1,
};

// Graphics::SetClip handles only Replace and Intersect; the others return NotImplemented.
enum CombineMode
{
    CombineModeReplace = 0,
    CombineModeIntersect = 1,
    CombineModeUnion = 2,
    CombineModeXor = 3,
    CombineModeExclude = 4,
    CombineModeComplement = 5,
};

enum LinearGradientMode
{
    LinearGradientModeHorizontal = 0,
    LinearGradientModeVertical = 1,
    LinearGradientModeForwardDiagonal = 2,
    LinearGradientModeBackwardDiagonal = 3,
};

enum WrapMode
{
    WrapModeTile = 0,
    WrapModeTileFlipX = 1,
    WrapModeTileFlipY = 2,
    WrapModeTileFlipXY = 3,
    WrapModeClamp = 4,
};

enum BrushType
{
    BrushTypeSolidColor = 0,
    BrushTypeHatchFill = 1,
    BrushTypeTextureFill = 2,
    BrushTypePathGradient = 3,
    BrushTypeLinearGradient = 4,
};

// Graphics::FillWith maps Winding to cairo's non-zero rule and Alternate to its even-odd rule.
enum FillMode
{
    FillModeAlternate = 0,
    FillModeWinding = 1,
};

enum DashStyle
{
    DashStyleSolid = 0,
    DashStyleDash = 1,
    DashStyleDot = 2,
    DashStyleDashDot = 3,
    DashStyleDashDotDot = 4,
    DashStyleCustom = 5,
};

enum LineCap
{
    LineCapFlat = 0,
    LineCapSquare = 1,
    LineCapRound = 2,
    LineCapTriangle = 3,
};

enum LineJoin
{
    LineJoinMiter = 0,
    LineJoinBevel = 1,
    LineJoinRound = 2,
    LineJoinMiterClipped = 3,
};

enum PenAlignment
{
    PenAlignmentCenter = 0,
    PenAlignmentInset = 1,
};

// Bit flags: Bold | Italic equals BoldItalic (3), and Underline and Strikeout can be ORed with any
// of them.
enum FontStyle
{
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleBoldItalic = 3,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8,
};

enum Unit
{
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,
    UnitInch = 4,
    UnitDocument = 5,
    UnitMillimeter = 6,
};

enum StringAlignment
{
    StringAlignmentNear = 0,
    StringAlignmentCenter = 1,
    StringAlignmentFar = 2,
};

// Bit flags to be ORed together; the Graphics text code reads only NoWrap and NoClip.
enum StringFormatFlags
{
    StringFormatFlagsDirectionRightToLeft = 0x00000001,
    StringFormatFlagsDirectionVertical = 0x00000002,
    StringFormatFlagsNoFitBlackBox = 0x00000004,
    StringFormatFlagsDisplayFormatControl = 0x00000020,
    StringFormatFlagsNoFontFallback = 0x00000400,
    StringFormatFlagsMeasureTrailingSpaces = 0x00000800,
    StringFormatFlagsNoWrap = 0x00001000,
    StringFormatFlagsLineLimit = 0x00002000,
    StringFormatFlagsNoClip = 0x00004000,
};

// Graphics turns the three ellipsis modes into DrawText ellipsis flags, and only when the layout
// has a positive width; the other modes add no flags.
enum StringTrimming
{
    StringTrimmingNone = 0,
    StringTrimmingCharacter = 1,
    StringTrimmingWord = 2,
    StringTrimmingEllipsisCharacter = 3,
    StringTrimmingEllipsisWord = 4,
    StringTrimmingEllipsisPath = 5,
};

// In Graphics text, None keeps DT_NOPREFIX so an ampersand prints as itself, Show clears it so the
// prefix is processed, and Hide clears it and adds DT_HIDEPREFIX.
enum HotkeyPrefix
{
    HotkeyPrefixNone = 0,
    HotkeyPrefixShow = 1,
    HotkeyPrefixHide = 2,
};

enum ColorMatrixFlags
{
    ColorMatrixFlagsDefault = 0,
    ColorMatrixFlagsSkipGrays = 1,
    ColorMatrixFlagsAltGray = 2,
};

enum ColorAdjustType
{
    ColorAdjustTypeDefault = 0,
    ColorAdjustTypeBitmap = 1,
    ColorAdjustTypeBrush = 2,
    ColorAdjustTypePen = 3,
    ColorAdjustTypeText = 4,
    ColorAdjustTypeCount = 5,
    ColorAdjustTypeAny = 6,
};

// A plain INT, so any value converts to it; only the four formats below are named here.
typedef INT PixelFormat;
constexpr PixelFormat PixelFormat24bppRGB = 0x00021808;
constexpr PixelFormat PixelFormat32bppRGB = 0x00022009;
constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;
constexpr PixelFormat PixelFormat32bppPARGB = 0x000E200B;

// A 5 x 5 matrix applied to the colour row vector (r, g, b, a, 1), channels
// as 0..1: new[j] = sum over i of old[i] * m[i][j].
struct ColorMatrix
{
    // Row 4 supplies constant offsets, because old[4] is always 1: with an identity matrix
    // otherwise, setting m[4][0] = 0.5 raises every red by half of full scale.
    REAL m[5][5];
};

// Holds one packed ARGB value. The three-channel constructor and SetFromCOLORREF force alpha to
// 255, while the ARGB constructor keeps whatever alpha it is given.
class VXHOST_API Color
{
public:
    // Transparent is white with zero alpha, and Green has its green channel at 0x80, not 0xFF.
    enum : ARGB
    {
        Black = 0xFF000000,
        White = 0xFFFFFFFF,
        Transparent = 0x00FFFFFF,
        Red = 0xFFFF0000,
        Green = 0xFF008000,
        Blue = 0xFF0000FF,
        Gray = 0xFF808080,
    };
    enum
    {
        AlphaShift = 24,
        RedShift = 16,
        GreenShift = 8,
        BlueShift = 0,
    };

    Color() = default;
    Color(BYTE red, BYTE green, BYTE blue) : m_argb(MakeARGB(255, red, green, blue)) {}
    Color(BYTE alpha, BYTE red, BYTE green, BYTE blue) : m_argb(MakeARGB(alpha, red, green, blue)) {}
    // Implicit, so an ARGB constant such as Color::Red converts to a Color wherever one is
    // expected.
    Color(ARGB argb) : m_argb(argb) {}

    // Casting to BYTE keeps only the low byte of the shifted word, so no mask is needed:
    // 0x80FF4020 gives A 0x80, R 0xFF, G 0x40 and B 0x20.
    BYTE GetA() const noexcept { return static_cast<BYTE>(m_argb >> AlphaShift); }
    BYTE GetR() const noexcept { return static_cast<BYTE>(m_argb >> RedShift); }
    BYTE GetG() const noexcept { return static_cast<BYTE>(m_argb >> GreenShift); }
    BYTE GetB() const noexcept { return static_cast<BYTE>(m_argb >> BlueShift); }
    BYTE GetAlpha() const noexcept { return GetA(); }
    BYTE GetRed() const noexcept { return GetR(); }
    BYTE GetGreen() const noexcept { return GetG(); }
    BYTE GetBlue() const noexcept { return GetB(); }
    ARGB GetValue() const noexcept { return m_argb; }
    void SetValue(ARGB argb) noexcept { m_argb = argb; }
    // Alpha is dropped; COLORREF keeps red in its low byte, the reverse of the ARGB order.
    COLORREF ToCOLORREF() const noexcept { return RGB(GetR(), GetG(), GetB()); }
    void SetFromCOLORREF(COLORREF color) noexcept
    {
        m_argb = MakeARGB(255, GetRValue(color), GetGValue(color), GetBValue(color));
    }

    // Each byte is widened to ARGB before shifting; otherwise it would be promoted to a signed
    // int, and shifting alpha 0xFF left by 24 would overflow it.
    static ARGB MakeARGB(BYTE alpha, BYTE red, BYTE green, BYTE blue) noexcept
    {
        return (static_cast<ARGB>(alpha) << AlphaShift) | (static_cast<ARGB>(red) << RedShift)
             | (static_cast<ARGB>(green) << GreenShift) | static_cast<ARGB>(blue);
    }

private:
    // A default-constructed colour is opaque black.
    ARGB m_argb = Black;
};

struct Point
{
    INT X = 0;
    INT Y = 0;
    Point() = default;
    Point(INT x, INT y) : X(x), Y(y) {}
};

struct PointF
{
    REAL X = 0;
    REAL Y = 0;
    PointF() = default;
    PointF(REAL x, REAL y) : X(x), Y(y) {}
};

struct Size
{
    INT Width = 0;
    INT Height = 0;
    Size() = default;
    Size(INT width, INT height) : Width(width), Height(height) {}
};

struct SizeF
{
    REAL Width = 0;
    REAL Height = 0;
    SizeF() = default;
    SizeF(REAL width, REAL height) : Width(width), Height(height) {}
};

// Edges are half-open: Contains includes X and Y but excludes X + Width and Y + Height.
struct Rect
{
    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;
    Rect() = default;
    Rect(INT x, INT y, INT width, INT height) : X(x), Y(y), Width(width), Height(height) {}
    INT GetLeft() const noexcept { return X; }
    INT GetTop() const noexcept { return Y; }
    INT GetRight() const noexcept { return X + Width; }
    INT GetBottom() const noexcept { return Y + Height; }
    // A zero or negative size counts as empty, so Rect(0, 0, -5, 10) is empty.
    BOOL IsEmptyArea() const noexcept { return Width <= 0 || Height <= 0; }
    // For Rect(0, 0, 10, 10), the point (9, 9) is inside but (10, 0) is not.
    BOOL Contains(INT x, INT y) const noexcept { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
    void Offset(INT dx, INT dy) noexcept { X += dx, Y += dy; }
    // Grows the rectangle by dx on each side and dy on top and bottom, so Rect(10, 10, 20,
    // 20).Inflate(2, 3) becomes (8, 7, 24, 26); negative values shrink it.
    void Inflate(INT dx, INT dy) noexcept { X -= dx, Y -= dy, Width += 2 * dx, Height += 2 * dy; }
    BOOL Equals(const Rect& other) const noexcept
    {
        return X == other.X && Y == other.Y && Width == other.Width && Height == other.Height;
    }
};

// Float counterpart with the same half-open edges; Graphics keeps clip and layout rectangles in
// this form.
struct RectF
{
    REAL X = 0;
    REAL Y = 0;
    REAL Width = 0;
    REAL Height = 0;
    RectF() = default;
    RectF(REAL x, REAL y, REAL width, REAL height) : X(x), Y(y), Width(width), Height(height) {}
    REAL GetLeft() const noexcept { return X; }
    REAL GetTop() const noexcept { return Y; }
    REAL GetRight() const noexcept { return X + Width; }
    REAL GetBottom() const noexcept { return Y + Height; }
    BOOL IsEmptyArea() const noexcept { return Width <= 0 || Height <= 0; }
    BOOL Contains(REAL x, REAL y) const noexcept { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
    void Offset(REAL dx, REAL dy) noexcept { X += dx, Y += dy; }
    void Inflate(REAL dx, REAL dy) noexcept { X -= dx, Y -= dy, Width += 2 * dx, Height += 2 * dy; }
};

// GdiplusStartup reads only GdiplusVersion and refuses anything other than 1 with
// UnsupportedGdiplusVersion.
struct GdiplusStartupInput
{
    UINT GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
};

// GdiplusStartup resets both hooks to null when it is given an output record.
struct GdiplusStartupOutput
{
    void* NotificationHook = nullptr;
    void* NotificationUnhook = nullptr;
};

// Drawing works without start-up too; the token only pairs the two calls.
VXHOST_API Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
// Accepts any token and does nothing.
VXHOST_API void GdiplusShutdown(ULONG_PTR token);
}

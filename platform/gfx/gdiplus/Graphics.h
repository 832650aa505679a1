/*
 * Declares Graphics, the drawing object of the GDI+ subset. A Graphics holds either an HDC, which
 * is looked up again at each drawing call, or a shared pointer to an image's pixel surface,
 * together with rendering modes, an accumulated translation and an optional clip rectangle. Every
 * drawing call opens a new canvas through Open and sends shapes through FillWith or StrokeWith;
 * the many overloads only convert their arguments into those forms. Canvas is only declared here,
 * so this header needs no cairo include. Each status passes through Record, which keeps the last
 * one for GetLastStatus.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/gfx/gdiplus/Brush.h"
#include "platform/gfx/gdiplus/Font.h"
#include "platform/gfx/gdiplus/GdiplusTypes.h"
#include "platform/gfx/gdiplus/GraphicsPath.h"
#include "platform/gfx/gdiplus/Image.h"
#include "platform/gfx/gdiplus/ImageAttributes.h"
#include "platform/gfx/gdiplus/Pen.h"
#include "platform/gfx/gdiplus/StringFormat.h"

struct _cairo;

namespace vx::gfx
{
class Surface;
}

namespace Gdiplus
{
// Drawing on a device context (in its logical coordinates, within its clip)
// or on an image. Without smoothing (the default) shapes are not antialiased;
// pixel centres lie on whole coordinates, so a one-pixel line along y = 3
// colours row 3. Errors are returned, never thrown: a null argument gives
// InvalidParameter, a bad DC WrongState.
class VXHOST_API Graphics
{
public:
    // Checks the DC when constructed but keeps it even if it is unknown; drawing looks it up again
    // each time.
    explicit Graphics(HDC dc);
    explicit Graphics(Image* image);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Both return objects created with new that the caller owns; a construction failure shows only
    // through GetLastStatus.
    static Graphics* FromHDC(HDC dc);
    static Graphics* FromImage(Image* image);

    Status SetSmoothingMode(SmoothingMode mode);
    SmoothingMode GetSmoothingMode() const noexcept { return m_smoothing; }
    Status SetPixelOffsetMode(PixelOffsetMode mode);
    PixelOffsetMode GetPixelOffsetMode() const noexcept { return m_pixelOffset; }
    Status SetInterpolationMode(InterpolationMode mode);
    InterpolationMode GetInterpolationMode() const noexcept { return m_interpolation; }
    Status SetTextRenderingHint(TextRenderingHint hint);
    TextRenderingHint GetTextRenderingHint() const noexcept { return m_textHint; }
    Status SetCompositingMode(CompositingMode mode);
    CompositingMode GetCompositingMode() const noexcept { return m_compositing; }

    // Translation is the only transform; offsets add up until ResetTransform.
    Status TranslateTransform(REAL dx, REAL dy);
    Status ResetTransform();
    // Only Replace and Intersect are implemented; other modes return NotImplemented and leave the
    // clip unchanged.
    Status SetClip(const Rect& rect, CombineMode mode = CombineModeReplace);
    Status SetClip(const RectF& rect, CombineMode mode = CombineModeReplace);
    Status ResetClip();

    Status Clear(const Color& color);
    Status FillPath(const Brush* brush, const GraphicsPath* path);
    Status DrawPath(const Pen* pen, const GraphicsPath* path);
    Status DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2);
    Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
    Status DrawLine(const Pen* pen, const Point& from, const Point& to);
    Status DrawLine(const Pen* pen, const PointF& from, const PointF& to);
    Status DrawArc(const Pen* pen, INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle);
    Status DrawArc(const Pen* pen, REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    Status DrawRectangle(const Pen* pen, INT x, INT y, INT width, INT height);
    Status DrawRectangle(const Pen* pen, const Rect& rect);
    Status DrawRectangle(const Pen* pen, const RectF& rect);
    Status FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height);
    Status FillRectangle(const Brush* brush, const Rect& rect);
    Status FillRectangle(const Brush* brush, const RectF& rect);
    Status DrawEllipse(const Pen* pen, const Rect& rect);
    Status FillEllipse(const Brush* brush, const Rect& rect);

    Status DrawImage(Image* image, INT x, INT y);
    Status DrawImage(Image* image, const Rect& destination);
    Status DrawImage(Image* image, INT x, INT y, INT width, INT height);
    Status DrawImage(Image* image, const Rect& destination, INT sourceX, INT sourceY, INT sourceWidth,
                     INT sourceHeight, Unit sourceUnit, const ImageAttributes* attributes = nullptr,
                     void* callback = nullptr, void* callbackData = nullptr);
    Status DrawImage(Image* image, const RectF& destination, REAL sourceX, REAL sourceY, REAL sourceWidth,
                     REAL sourceHeight, Unit sourceUnit, const ImageAttributes* attributes = nullptr,
                     void* callback = nullptr, void* callbackData = nullptr);

    // A length of -1 means a NUL-terminated text.
    Status DrawString(const WCHAR* text, INT length, const Font* font, const RectF& layout,
                      const StringFormat* format, const Brush* brush);
    Status DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin, const Brush* brush);
    Status DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                      const StringFormat* format, const Brush* brush);
    Status MeasureString(const WCHAR* text, INT length, const Font* font, const RectF& layout,
                         const StringFormat* format, RectF* bounds, INT* codepointsFitted = nullptr,
                         INT* linesFilled = nullptr) const;
    Status MeasureString(const WCHAR* text, INT length, const Font* font, const PointF& origin, RectF* bounds) const;

    // Returns the HDC given at construction, or null for an image target; ReleaseHDC does nothing.
    HDC GetHDC() const noexcept { return m_dc; }
    void ReleaseHDC(HDC) {}
    Status GetLastStatus() const noexcept { return m_lastStatus; }

private:
    struct Canvas;
    // A context on the target with clip and transform set; `halfPixel` moves
    // shapes so pixel centres sit on whole coordinates.
    std::unique_ptr<Canvas> Open(bool halfPixel) const;
    // Const, with m_lastStatus mutable, so const methods such as MeasureString can record their
    // status too.
    Status Record(Status status) const noexcept { return m_lastStatus = status; }
    Status StrokeWith(const Pen* pen, const GraphicsPath& path);
    Status FillWith(const Brush* brush, const GraphicsPath& path);

    HDC m_dc = nullptr;
    // Shared with the Image, so the surface stays alive as long as this Graphics holds it.
    std::shared_ptr<vx::gfx::Surface> m_image;   // when drawing on an image
    // Open and DrawImage read these modes at each drawing call, so a change affects only later
    // calls.
    SmoothingMode m_smoothing = SmoothingModeDefault;
    PixelOffsetMode m_pixelOffset = PixelOffsetModeDefault;
    InterpolationMode m_interpolation = InterpolationModeDefault;
    TextRenderingHint m_textHint = TextRenderingHintSystemDefault;
    CompositingMode m_compositing = CompositingModeSourceOver;
    // The sum of TranslateTransform offsets in world units, added to the origin in Open.
    REAL m_translateX = 0;
    REAL m_translateY = 0;
    std::optional<RectF> m_clip;                 // world coordinates at the time it was set
    mutable Status m_lastStatus = Ok;
};
}

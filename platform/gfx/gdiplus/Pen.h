/*
 * Declares the pen: stroke settings plus an optional owned brush, set through Status-returning
 * setters whose last result callers can query afterwards.
 */
#pragma once

#include <memory>

#include "platform/gfx/gdiplus/Brush.h"
#include "platform/gfx/gdiplus/GdiplusTypes.h"

struct _cairo;

namespace Gdiplus
{
class VXHOST_API Pen
{
public:
    explicit Pen(const Color& color, REAL width = 1.0f);
    explicit Pen(const Brush* brush, REAL width = 1.0f);
    Pen(const Pen& other);
    Pen& operator=(const Pen& other);
    ~Pen();

    // The caller owns the returned pen, and the copy constructor gives it its own brush.
    Pen* Clone() const { return new Pen(*this); }
    Status SetWidth(REAL width);
    REAL GetWidth() const noexcept { return m_width; }
    Status SetColor(const Color& color);
    Status GetColor(Color* color) const;
    Status SetBrush(const Brush* brush);
    Status SetDashStyle(DashStyle style);
    DashStyle GetDashStyle() const noexcept { return m_dashStyle; }
    Status SetStartCap(LineCap cap);
    Status SetEndCap(LineCap cap);
    Status SetLineCap(LineCap startCap, LineCap endCap, INT dashCap);
    Status SetLineJoin(LineJoin join);
    LineJoin GetLineJoin() const noexcept { return m_join; }
    Status SetAlignment(PenAlignment alignment);
    PenAlignment GetAlignment() const noexcept { return m_alignment; }
    Status GetLastStatus() const noexcept { return m_lastStatus; }

    // Sets colour and stroke style on the context (host layer only).
    void ApplyTo(_cairo* cr) const;

private:
    // Stores and returns the status in one step. m_lastStatus is mutable so that const methods
    // such as GetColor can record too.
    Status Record(Status status) const noexcept { return m_lastStatus = status; }

    Color m_color;
    // Null means the pen strokes with m_color. SetBrush sets it and SetColor clears it.
    std::unique_ptr<Brush> m_brush;     // when made from a brush
    REAL m_width = 1.0f;
    DashStyle m_dashStyle = DashStyleSolid;
    LineCap m_cap = LineCapFlat;
    LineJoin m_join = LineJoinMiter;
    PenAlignment m_alignment = PenAlignmentCenter;
    mutable Status m_lastStatus = Ok;
};
}

#pragma once

#include <vector>

#include "platform/gfx/gdiplus/GdiplusTypes.h"

struct _cairo;

namespace Gdiplus
{
// A path of figures made of lines and elliptic arcs. Within a figure each new
// piece is joined to the end of the previous one by a straight line, as GDI+
// does; CloseFigure closes the figure and StartFigure begins a new one.
class VXHOST_API GraphicsPath
{
public:
    explicit GraphicsPath(FillMode fillMode = FillModeAlternate);

    GraphicsPath* Clone() const;
    Status Reset();
    FillMode GetFillMode() const noexcept { return m_fillMode; }
    Status SetFillMode(FillMode fillMode);

    Status StartFigure();
    Status CloseFigure();
    Status CloseAllFigures();

    Status AddLine(INT x1, INT y1, INT x2, INT y2);
    Status AddLine(REAL x1, REAL y1, REAL x2, REAL y2);
    Status AddLine(const Point& from, const Point& to);
    Status AddLine(const PointF& from, const PointF& to);
    Status AddLines(const Point* points, INT count);
    Status AddLines(const PointF* points, INT count);
    // Angles in degrees, clockwise from the x axis, measured on the ellipse of
    // the bounding rectangle. A rectangle without area adds just its corner.
    Status AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle);
    Status AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle);
    Status AddArc(const Rect& rect, REAL startAngle, REAL sweepAngle);
    Status AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
    Status AddRectangle(const Rect& rect);
    Status AddRectangle(const RectF& rect);
    Status AddEllipse(INT x, INT y, INT width, INT height);
    Status AddEllipse(const Rect& rect);
    Status AddEllipse(const RectF& rect);
    Status AddPolygon(const Point* points, INT count);
    Status AddPolygon(const PointF* points, INT count);

    Status GetBounds(RectF* bounds) const;
    Status GetBounds(Rect* bounds) const;
    INT GetPointCount() const;
    Status GetLastStatus() const noexcept { return m_lastStatus; }

    // Replays the path onto a cairo context (host layer only).
    void Emit(_cairo* cr) const;

private:
    enum class Kind { Move, Line, Curve, Close };
    struct Command
    {
        Kind kind;
        PointF points[3];
    };
    void Connect(const PointF& point);
    Status Record(Status status) const noexcept { return m_lastStatus = status; }

    std::vector<Command> m_commands;
    FillMode m_fillMode = FillModeAlternate;
    bool m_bFigureOpen = false;     // a figure has a current point
    PointF m_current;
    mutable Status m_lastStatus = Ok;
};
}

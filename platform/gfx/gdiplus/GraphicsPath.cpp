/*
 * Builds a GDI+-style path as a flat list of move, line, cubic-curve and close commands, and later
 * replays that list onto a cairo context. Every Add method goes through Connect, which starts a
 * figure with a move or, when a figure is already open, joins it to the new start with a line. It
 * then appends its own commands and updates the current point. StartFigure and CloseFigure clear
 * the open flag, and CloseFigure also appends a close command, so the next piece begins a new
 * figure. Arcs and ellipses become cubic Bezier pieces, so bounds and point counts include control
 * points, and each public method keeps its result as the last status through Record.
 */
#include <cairo.h>

#include <cmath>
#include <limits>

#include "platform/gfx/gdiplus/GraphicsPath.h"

namespace Gdiplus
{
namespace
{
constexpr double kPi = 3.14159265358979323846;

// Converts degrees to radians; 90 gives kPi / 2.
double Radians(double degrees) noexcept
{
    return degrees * kPi / 180.0;
}

// The parametric angle of the point of an ellipse seen at `angle` from its centre.
double Parametric(double angle, double radiusX, double radiusY) noexcept
{
    return std::atan2(radiusX * std::sin(angle), radiusY * std::cos(angle));
}

// True only when no value is NaN or infinite; an empty list is accepted.
bool Finite(std::initializer_list<REAL> values) noexcept
{
    for (REAL value : values) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}
}

GraphicsPath::GraphicsPath(FillMode fillMode) : m_fillMode(fillMode) {}

// Copies the command list, fill mode, open flag, current point and last status into a new object
// that the caller must delete.
GraphicsPath* GraphicsPath::Clone() const
{
    return new GraphicsPath(*this);
}

Status GraphicsPath::Reset()
{
    m_commands.clear();
    m_bFigureOpen = false;
    // Reset also returns the fill mode to alternate, not to the mode given at construction.
    m_fillMode = FillModeAlternate;
    return Record(Ok);
}

Status GraphicsPath::SetFillMode(FillMode fillMode)
{
    // Any value other than the two known modes is refused and leaves the mode as it was.
    if (fillMode != FillModeAlternate && fillMode != FillModeWinding)
        return Record(InvalidParameter);
    m_fillMode = fillMode;
    return Record(Ok);
}

Status GraphicsPath::StartFigure()
{
    // Appends nothing; the next Connect sees no open figure and emits a move, leaving the previous
    // figure unclosed.
    m_bFigureOpen = false;
    return Record(Ok);
}

Status GraphicsPath::CloseFigure()
{
    // A close is recorded only for a figure that has a current point, so repeated calls add a
    // single close.
    if (m_bFigureOpen)
        m_commands.push_back(Command{Kind::Close, {}});
    m_bFigureOpen = false;
    return Record(Ok);
}

Status GraphicsPath::CloseAllFigures()
{
    // Closes only the figure in progress, as CloseFigure does.
    return CloseFigure();
}

void GraphicsPath::Connect(const PointF& point)
{
    // Joining by a line when a figure is open gives the straight segment from the previous piece's
    // end to this piece's start; it has zero length when the two already meet.
    if (m_bFigureOpen)
        m_commands.push_back(Command{Kind::Line, {point}});
    else
        m_commands.push_back(Command{Kind::Move, {point}});
    m_bFigureOpen = true;
    m_current = point;
}

Status GraphicsPath::AddLine(REAL x1, REAL y1, REAL x2, REAL y2)
{
    // Validation comes first so a rejected call leaves the path unchanged.
    if (!Finite({x1, y1, x2, y2}))
        return Record(InvalidParameter);
    Connect(PointF(x1, y1));
    m_commands.push_back(Command{Kind::Line, {PointF(x2, y2)}});
    m_current = PointF(x2, y2);
    return Record(Ok);
}

Status GraphicsPath::AddLine(INT x1, INT y1, INT x2, INT y2)
{
    return AddLine(static_cast<REAL>(x1), static_cast<REAL>(y1), static_cast<REAL>(x2), static_cast<REAL>(y2));
}

Status GraphicsPath::AddLine(const Point& from, const Point& to)
{
    return AddLine(from.X, from.Y, to.X, to.Y);
}

Status GraphicsPath::AddLine(const PointF& from, const PointF& to)
{
    return AddLine(from.X, from.Y, to.X, to.Y);
}

Status GraphicsPath::AddLines(const PointF* points, INT count)
{
    if (!points || count < 2)
        return Record(InvalidParameter);
    // All points are checked before anything is appended, so one bad point adds nothing.
    for (INT i = 0; i < count; ++i) {
        if (!Finite({points[i].X, points[i].Y}))
            return Record(InvalidParameter);
    }
    // Only the first point goes through Connect; the rest become plain line commands.
    Connect(points[0]);
    for (INT i = 1; i < count; ++i)
        m_commands.push_back(Command{Kind::Line, {points[i]}});
    m_current = points[count - 1];
    return Record(Ok);
}

Status GraphicsPath::AddLines(const Point* points, INT count)
{
    if (!points || count < 2)
        return Record(InvalidParameter);
    // The converted copies feed the float overload, which repeats the validation.
    std::vector<PointF> converted;
    for (INT i = 0; i < count; ++i)
        converted.emplace_back(static_cast<REAL>(points[i].X), static_cast<REAL>(points[i].Y));
    return AddLines(converted.data(), count);
}

Status GraphicsPath::AddArc(REAL x, REAL y, REAL width, REAL height, REAL startAngle, REAL sweepAngle)
{
    // Negative sizes are refused, but zero sizes are allowed and handled just below.
    if (!Finite({x, y, width, height, startAngle, sweepAngle}) || width < 0 || height < 0)
        return Record(InvalidParameter);
    if (width == 0 || height == 0) {
        // A corner of radius 0: the path passes through the corner point.
        Connect(PointF(x + width / 2, y + height / 2));
        return Record(Ok);
    }
    const double radiusX = width / 2.0, radiusY = height / 2.0;
    const double centreX = x + radiusX, centreY = y + radiusY;
    // Sweeps beyond a full turn are cut to one turn, so 450 draws the same as 360; the sign keeps
    // the direction.
    const double sweep = std::clamp<double>(sweepAngle, -360.0, 360.0);
    // Split into quarter arcs, each a cubic Bezier on the unit circle scaled
    // to the ellipse.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 90.0)));
    // Equal pieces of at most 90 degrees: a sweep of 100 gives two pieces of 50, and a sweep of 0
    // still gives one piece, a curve of zero length at the start point.
    const double step = sweep / pieces;
    double from = startAngle;
    auto pointAt = [&](double t) {
        return PointF(static_cast<REAL>(centreX + radiusX * std::cos(t)), static_cast<REAL>(centreY + radiusY * std::sin(t)));
    };
    // Angles become parametric first, so each end point lands on the ray that the caller's angle
    // names rather than at that angle on an unscaled circle.
    double t0 = Parametric(Radians(from), radiusX, radiusY);
    Connect(pointAt(t0));
    for (int i = 0; i < pieces; ++i) {
        const double to = from + step;
        double t1 = Parametric(Radians(to), radiusX, radiusY);
        // Keep the parametric sweep in the direction and size of the real one.
        const double wanted = Radians(step);
        while (wanted > 0 && t1 <= t0)
            t1 += 2 * kPi;
        while (wanted < 0 && t1 >= t0)
            t1 -= 2 * kPi;
        // When the requested step is a whole turn, or the parametric ends coincide for a nonzero
        // step, the requested sweep is used directly as the parametric one.
        if (std::abs(wanted) >= 2 * kPi - 1e-9 || (std::abs(t1 - t0) < 1e-12 && wanted != 0))
            t1 = t0 + wanted;
        // Cubic approximation of a circular arc: for a quarter turn k = 4/3 * tan(pi/8), about
        // 0.5523. Each control point is its end point moved k along the unit tangent, then scaled
        // by the radii.
        const double k = 4.0 / 3.0 * std::tan((t1 - t0) / 4.0);
        const PointF p1(static_cast<REAL>(centreX + radiusX * (std::cos(t0) - k * std::sin(t0))),
                        static_cast<REAL>(centreY + radiusY * (std::sin(t0) + k * std::cos(t0))));
        const PointF p2(static_cast<REAL>(centreX + radiusX * (std::cos(t1) + k * std::sin(t1))),
                        static_cast<REAL>(centreY + radiusY * (std::sin(t1) - k * std::cos(t1))));
        const PointF p3 = pointAt(t1);
        m_commands.push_back(Command{Kind::Curve, {p1, p2, p3}});
        m_current = p3;
        // The next piece starts where this one ended without calling Connect, so the pieces join
        // with no extra lines.
        from = to;
        t0 = t1;
    }
    return Record(Ok);
}

Status GraphicsPath::AddArc(INT x, INT y, INT width, INT height, REAL startAngle, REAL sweepAngle)
{
    return AddArc(static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width), static_cast<REAL>(height),
                  startAngle, sweepAngle);
}

Status GraphicsPath::AddArc(const Rect& rect, REAL startAngle, REAL sweepAngle)
{
    return AddArc(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status GraphicsPath::AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle)
{
    return AddArc(rect.X, rect.Y, rect.Width, rect.Height, startAngle, sweepAngle);
}

Status GraphicsPath::AddBezier(REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4)
{
    if (!Finite({x1, y1, x2, y2, x3, y3, x4, y4}))
        return Record(InvalidParameter);
    // The first point is the start and is joined like any other piece; the other three become one
    // curve command.
    Connect(PointF(x1, y1));
    m_commands.push_back(Command{Kind::Curve, {PointF(x2, y2), PointF(x3, y3), PointF(x4, y4)}});
    m_current = PointF(x4, y4);
    return Record(Ok);
}

Status GraphicsPath::AddRectangle(const RectF& rect)
{
    if (!Finite({rect.X, rect.Y, rect.Width, rect.Height}))
        return Record(InvalidParameter);
    // A new figure makes the rectangle begin with a move rather than a line from the previous
    // piece; negative width or height is accepted and only reverses the corner order.
    StartFigure();
    const PointF corners[4] = {PointF(rect.X, rect.Y), PointF(rect.X + rect.Width, rect.Y),
                               PointF(rect.X + rect.Width, rect.Y + rect.Height), PointF(rect.X, rect.Y + rect.Height)};
    AddLines(corners, 4);
    return CloseFigure();
}

Status GraphicsPath::AddRectangle(const Rect& rect)
{
    return AddRectangle(RectF(static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y), static_cast<REAL>(rect.Width),
                              static_cast<REAL>(rect.Height)));
}

Status GraphicsPath::AddEllipse(const RectF& rect)
{
    StartFigure();
    const Status status = AddArc(rect, 0, 360);
    // Invalid sizes make AddArc return before anything is added; a full 360 sweep adds one move
    // and four quarter curves.
    if (status != Ok)
        return status;
    return CloseFigure();
}

Status GraphicsPath::AddEllipse(const Rect& rect)
{
    return AddEllipse(RectF(static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y), static_cast<REAL>(rect.Width),
                            static_cast<REAL>(rect.Height)));
}

Status GraphicsPath::AddEllipse(INT x, INT y, INT width, INT height)
{
    return AddEllipse(Rect(x, y, width, height));
}

Status GraphicsPath::AddPolygon(const PointF* points, INT count)
{
    // Three points are needed here, one more than AddLines requires.
    if (!points || count < 3)
        return Record(InvalidParameter);
    StartFigure();
    const Status status = AddLines(points, count);
    if (status != Ok)
        return status;
    return CloseFigure();
}

Status GraphicsPath::AddPolygon(const Point* points, INT count)
{
    if (!points || count < 3)
        return Record(InvalidParameter);
    std::vector<PointF> converted;
    for (INT i = 0; i < count; ++i)
        converted.emplace_back(static_cast<REAL>(points[i].X), static_cast<REAL>(points[i].Y));
    return AddPolygon(converted.data(), count);
}

Status GraphicsPath::GetBounds(RectF* bounds) const
{
    if (!bounds)
        return Record(InvalidParameter);
    // Starting from the extremes lets the first point set all four edges; when there are no
    // points, left stays above right.
    double left = std::numeric_limits<double>::max(), top = left;
    double right = std::numeric_limits<double>::lowest(), bottom = right;
    for (const Command& command : m_commands) {
        // Curve commands carry three points, close commands none and the others one. Control
        // points count too, so the box of a partial arc can reach past the arc itself.
        const int count = command.kind == Kind::Curve ? 3 : command.kind == Kind::Close ? 0 : 1;
        for (int i = 0; i < count; ++i) {
            left = std::min<double>(left, command.points[i].X);
            top = std::min<double>(top, command.points[i].Y);
            right = std::max<double>(right, command.points[i].X);
            bottom = std::max<double>(bottom, command.points[i].Y);
        }
    }
    // An empty path, or one holding only close commands, gives an empty rectangle.
    if (left > right)
        *bounds = RectF();
    else
        *bounds = RectF(static_cast<REAL>(left), static_cast<REAL>(top), static_cast<REAL>(right - left),
                        static_cast<REAL>(bottom - top));
    return Record(Ok);
}

Status GraphicsPath::GetBounds(Rect* bounds) const
{
    if (!bounds)
        return Record(InvalidParameter);
    RectF exact;
    // The float bounds are widened outward to whole units: X 1.5 and width 2.2 give left 1, right
    // ceil(3.7) = 4 and width 3.
    GetBounds(&exact);
    const INT left = static_cast<INT>(std::floor(exact.X));
    const INT top = static_cast<INT>(std::floor(exact.Y));
    *bounds = Rect(left, top, static_cast<INT>(std::ceil(exact.X + exact.Width)) - left,
                   static_cast<INT>(std::ceil(exact.Y + exact.Height)) - top);
    return Record(Ok);
}

INT GraphicsPath::GetPointCount() const
{
    INT count = 0;
    for (const Command& command : m_commands)
        count += command.kind == Kind::Curve ? 3 : command.kind == Kind::Close ? 0 : 1;
    return count;
}

void GraphicsPath::Emit(_cairo* cr) const
{
    // Any path already on the context is discarded first; the fill mode is not set here.
    cairo_new_path(cr);
    for (const Command& command : m_commands) {
        switch (command.kind) {
        case Kind::Move:
            cairo_move_to(cr, command.points[0].X, command.points[0].Y);
            break;
        case Kind::Line:
            cairo_line_to(cr, command.points[0].X, command.points[0].Y);
            break;
        case Kind::Curve:
            cairo_curve_to(cr, command.points[0].X, command.points[0].Y, command.points[1].X, command.points[1].Y,
                           command.points[2].X, command.points[2].Y);
            break;
        case Kind::Close:
            cairo_close_path(cr);
            break;
        }
    }
}
}

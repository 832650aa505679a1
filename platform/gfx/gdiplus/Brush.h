/*
 * Abstract base of the GDI+ brushes. The type is fixed at construction, and Record stores each
 * status in a mutable field, even from const methods, for GetLastStatus. Subclasses supply Clone
 * and ApplyTo.
 */
#pragma once

#include "platform/gfx/gdiplus/GdiplusTypes.h"

struct _cairo;

namespace Gdiplus
{
class VXHOST_API Brush
{
public:
    virtual ~Brush() = default;
    virtual Brush* Clone() const = 0;
    BrushType GetType() const noexcept { return m_type; }
    Status GetLastStatus() const noexcept { return m_lastStatus; }

    // Makes the brush the context's source (host layer only).
    virtual void ApplyTo(_cairo* cr) const = 0;

protected:
    explicit Brush(BrushType type) : m_type(type) {}
    Brush(const Brush&) = default;
    Brush& operator=(const Brush&) = default;
    Status Record(Status status) const noexcept { return m_lastStatus = status; }

private:
    BrushType m_type;
    mutable Status m_lastStatus = Ok;
};
}

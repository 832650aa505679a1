/*
 * Keeps an optional colour matrix and colour key and applies them to a copy of a premultiplied
 * 32-bit surface. Apply undoes the premultiplication of each visible pixel and blanks the pixel if
 * its colour lies in the key range. It then multiplies the row vector (r, g, b, a, 1) by the
 * matrix's first four columns and premultiplies again. ColorAdjustType arguments are ignored.
 */
#include "platform/gfx/gdiplus/ImageAttributes.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/Surface.h"

namespace Gdiplus
{
Status ImageAttributes::SetColorMatrix(const ColorMatrix* matrix, ColorMatrixFlags flags, ColorAdjustType)
{
    // Flags must lie within the enum's range and every entry must be finite; on failure the
    // previous matrix stays.
    if (!matrix || flags < ColorMatrixFlagsDefault || flags > ColorMatrixFlagsAltGray)
        return Record(InvalidParameter);
    for (const auto& row : matrix->m) {
        for (REAL value : row) {
            if (!std::isfinite(value))
                return Record(InvalidParameter);
        }
    }
    m_matrix = *matrix;
    m_flags = flags;
    return Record(Ok);
}

Status ImageAttributes::ClearColorMatrix(ColorAdjustType)
{
    m_matrix.reset();
    return Record(Ok);
}

Status ImageAttributes::SetColorKey(const Color& low, const Color& high, ColorAdjustType)
{
    // The range is stored as given; a low value above high in any channel means no pixel matches.
    m_colorKey = std::make_pair(low, high);
    return Record(Ok);
}

Status ImageAttributes::ClearColorKey(ColorAdjustType)
{
    m_colorKey.reset();
    return Record(Ok);
}

Status ImageAttributes::Reset(ColorAdjustType)
{
    m_matrix.reset();
    m_colorKey.reset();
    return Record(Ok);
}

std::shared_ptr<vx::gfx::Surface> ImageAttributes::Apply(const vx::gfx::Surface& pixels) const
{
    auto result = std::make_shared<vx::gfx::Surface>(pixels);
    // With nothing set, the plain copy is returned.
    if (!m_matrix && !m_colorKey)
        return result;
    for (int y = 0; y < result->Height(); ++y) {
        std::uint32_t* row = result->Row(y);
        for (int x = 0; x < result->Width(); ++x) {
            const std::uint32_t pixel = row[x];
            const unsigned alpha = pixel >> 24;
            // Fully transparent pixels are skipped, which also avoids dividing by a zero alpha
            // below.
            if (alpha == 0)
                continue;
            // Plain channels, 0..255.
            unsigned plain[3];
            for (int c = 0; c < 3; ++c) {
                const unsigned value = (pixel >> (16 - 8 * c)) & 0xFF;
                // The division is rounded: alpha 128 with a stored red of 64 gives (16320 + 64) /
                // 128 = 128.
                plain[c] = std::min(255u, (value * 255 + alpha / 2) / alpha);
            }
            if (m_colorKey) {
                const Color& low = m_colorKey->first;
                const Color& high = m_colorKey->second;
                // The key compares plain red, green and blue inclusively and ignores alpha; a
                // match becomes fully transparent black.
                if (plain[0] >= low.GetR() && plain[0] <= high.GetR() && plain[1] >= low.GetG()
                    && plain[1] <= high.GetG() && plain[2] >= low.GetB() && plain[2] <= high.GetB()) {
                    row[x] = 0;
                    continue;
                }
            }
            double out[4] = {plain[0] / 255.0, plain[1] / 255.0, plain[2] / 255.0, alpha / 255.0};
            const bool grey = plain[0] == plain[1] && plain[1] == plain[2];
            // With SkipGrays, a pixel whose three channels are equal keeps its colour.
            if (m_matrix && !(m_flags == ColorMatrixFlagsSkipGrays && grey)) {
                const double in[5] = {out[0], out[1], out[2], out[3], 1.0};
                for (int j = 0; j < 4; ++j) {
                    double sum = 0;
                    for (int i = 0; i < 5; ++i)
                        sum += in[i] * m_matrix->m[i][j];
                    out[j] = std::clamp(sum, 0.0, 1.0);
                }
            }
            const unsigned newAlpha = static_cast<unsigned>(std::lround(out[3] * 255));
            auto premultiplied = [&](double value) {
                // Channels are premultiplied by the new alpha, so a matrix that lowers alpha also
                // lowers the stored colour values.
                return static_cast<std::uint32_t>(std::lround(value * newAlpha));
            };
            row[x] = (newAlpha << 24) | (premultiplied(out[0]) << 16) | (premultiplied(out[1]) << 8)
                   | premultiplied(out[2]);
        }
    }
    return result;
}
}

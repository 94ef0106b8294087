/*
 * Cuts a picture drawn over a target down to the pixels that fall inside an area, as a small
 * 24-bit DIB placed where those pixels would show. CutDibAxis finds each axis's shown pixels and
 * where they start, either one per unit or as whole source pixels. CutDib picks the mode per axis
 * and copies the chosen pixels row by row.
 */
#include "layout/dib_part.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace {

// a / b rounded toward minus infinity; b is not 0.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    // Division truncates toward zero, so a remainder with operands of opposite sign needs one
    // less: -7 / 2 gives -3, corrected to -4.
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

} // namespace

DibPartAxis CutDibAxis(int origin, int extent, int count, int from, int to, bool perUnit) {
    DibPartAxis axis;
    if (perUnit) {
        // The centre u + 1/2 lies at source position (u + 1/2 - origin) * count / extent:
        // in whole numbers (2u + 1 - 2 origin) * count / (2 extent), below 2^61.
        axis.pixels.reserve(std::size_t(std::int64_t(to) - from));
        for (std::int64_t u = from; u < to; ++u) {
            // Example: origin 0, extent 1000, count 10, u = 150: 301 * 10 / 2000 floors to 1, the
            // pixel covering source positions [1, 2).
            const std::int64_t pixel = FloorDivide((2 * u + 1 - 2 * std::int64_t(origin)) * count,
                                                   2 * std::int64_t(extent));
            // The clamp keeps every index within 0 to count - 1, whatever the rounding at the
            // picture's edges.
            axis.pixels.push_back(int(std::clamp<std::int64_t>(pixel, 0, count - 1)));
        }
        axis.start = from;
        axis.length = double(std::int64_t(to) - from);
        return axis;
    }
    const auto at = [&](int unit) { return (double(unit) - origin) * count / extent; };
    const double a = at(from);
    const double b = at(to);
    // Whole pixels reaching into the span, floor of the lower end to ceiling of the upper, since a
    // negative extent puts a above b. Example: origin 0, extent 1000, count 10, units [150, 420):
    // a = 1.5, b = 4.2, pixels 1 to 4.
    const int first = int(std::clamp(std::floor(std::min(a, b)), 0.0, double(count)));
    const int last = int(std::clamp(std::ceil(std::max(a, b)), 0.0, double(count)));
    for (int i = 0; i < last - first; ++i)
        axis.pixels.push_back(extent > 0 ? first + i : last - 1 - i);
    const double unitsPerPixel = double(extent) / count;
    // The part begins at its first pixel's own edge: in the example 0 + 1 * 100 = 100, before
    // from, over 4 * 100 = 400 units.
    axis.start = origin + (extent > 0 ? first : last) * unitsPerPixel;
    axis.length = (last - first) * std::abs(unitsPerPixel);
    return axis;
}

DibPart CutDib(const DibView& dib, int x, int y, int width, int height, const riz::Rect& area) {
    const double unitsX = std::abs(double(width)) / dib.Width();
    const double unitsY = std::abs(double(height)) / dib.Height();
    bool perUnitX = unitsX >= kMaxDeviceStretch;
    bool perUnitY = unitsY >= kMaxDeviceStretch;
    // Sampled per unit along one axis, the part keeps to the area's size
    // only if the other axis, where it shrinks, is sampled per unit too.
    perUnitX = perUnitX || (perUnitY && unitsX < 1);
    perUnitY = perUnitY || (perUnitX && unitsY < 1);
    const DibPartAxis columns = CutDibAxis(x, width, dib.Width(), area.left, area.right, perUnitX);
    const DibPartAxis rows = CutDibAxis(y, height, dib.Height(), area.top, area.bottom, perUnitY);

    // Each source row holds width * 3 bytes.
    const std::vector<std::uint8_t> source = DibToRgb(dib);
    const std::size_t sourceRow = std::size_t(dib.Width()) * 3;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(columns.pixels.size() * rows.pixels.size() * 3);
    for (const int row : rows.pixels) {
        const std::uint8_t* line = source.data() + std::size_t(row) * sourceRow;
        for (const int column : columns.pixels)
            rgb.insert(rgb.end(), line + std::size_t(column) * 3,
                       line + std::size_t(column) * 3 + 3);
    }
    return {MakeDib24(int(columns.pixels.size()), int(rows.pixels.size()), rgb), columns.start,
            rows.start, columns.length, rows.length};
}

// Helpers of the pixel tests of pictures drawn partly outside a device: a
// picture whose every pixel has its own colour, and the pixels a unit of a
// picture's target shows by the exact nearest-neighbour mapping.
#pragma once

#include "layout/dib.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace layout_test {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour of pixel (column, row) of a PixelPicture.
inline Rgb PixelColour(int column, int row) {
    return {std::uint8_t(8 * column + 4), std::uint8_t(8 * row + 4), 200};
}

// A 24-bit picture of up to 32 x 32 pixels, each of its own colour.
inline std::vector<std::uint8_t> PixelPicture(int columns, int rows) {
    std::vector<std::uint8_t> rgb;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Rgb colour = PixelColour(column, row);
            rgb.insert(rgb.end(), {colour.red, colour.green, colour.blue});
        }
    return MakeDib24(columns, rows, rgb);
}

// The pixels of `count` drawn from `origin` over `extent` units (negative:
// mirrored) that unit `unit`, inside that target, shows: the one under the
// unit's centre, or the two beside a pixel edge the centre lies on, which a
// device may round either way. Computed exactly in whole numbers.
inline std::pair<int, int> PixelsUnder(int unit, int origin, int extent, int count) {
    const std::int64_t numerator = (2 * std::int64_t(unit) + 1 - 2 * std::int64_t(origin)) * count;
    std::int64_t denominator = 2 * std::int64_t(extent);
    std::int64_t quotient = numerator / denominator;
    const std::int64_t remainder = numerator % denominator;
    if (remainder != 0 && (numerator < 0) != (denominator < 0))
        --quotient;
    const int pixel = int(std::clamp<std::int64_t>(quotient, 0, count - 1));
    if (remainder == 0 && quotient > 0 && quotient < count)
        return {pixel - 1, pixel};
    return {pixel, pixel};
}

} // namespace layout_test

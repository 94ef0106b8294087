// A check both drawing surfaces' tests share: a font beyond the largest em a
// surface hands its font library is drawn at that em.
#pragma once

#include "layout/draw_surface.h"

#include <gtest/gtest.h>

#include <climits>

namespace layout_test {

// `surface` draws on a device that shows a unit as `scale` pixels.
inline void ExpectFontsBeyondTheLimitDrawnAtIt(DrawSurface& surface, double scale) {
    const int limit = int(MaxFontEm(scale));
    const auto cellOf = [&](int height) {
        riz::LogFont font;
        font.faceName = "Liberation Sans";
        font.height = height;
        font.weight = 400;
        surface.SetFont(font);
        surface.DrawText({0, 0}, "Ag");
        return surface.GetCharHeight();
    };
    const int atLimit = cellOf(-limit);
    EXPECT_NEAR(atLimit, limit * 1.15, limit * 0.1);
    EXPECT_LT(cellOf(-limit + limit / 8), atLimit);
    for (const int height : {-limit - 1, -INT_MAX, INT_MIN, INT_MAX})
        EXPECT_EQ(cellOf(height), atLimit) << "height " << height;
}

} // namespace layout_test

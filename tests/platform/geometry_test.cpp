#include "platform/geometry.h"

#include <climits>
#include <gtest/gtest.h>

// Sums and differences of coordinates saturate at the int range instead of
// overflowing; inside the range they are the plain results.
TEST(Geometry, ArithmeticSaturatesAtTheIntRange) {
    using riz::Point;
    using riz::Rect;
    using riz::Size;
    EXPECT_EQ((Point{INT_MAX, INT_MIN} + Size{1, -1}), (Point{INT_MAX, INT_MIN}));
    EXPECT_EQ((Point{INT_MIN, INT_MAX} - Size{1, -1}), (Point{INT_MIN, INT_MAX}));
    EXPECT_EQ((Point{INT_MAX, INT_MIN} - Point{INT_MIN, INT_MAX}), (Size{INT_MAX, INT_MIN}));
    EXPECT_EQ((Point{3, 4} + Size{-5, 6}), (Point{-2, 10}));
    EXPECT_EQ((Point{3, 4} - Point{5, -6}), (Size{-2, 10}));

    const Rect wide{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    EXPECT_EQ(wide.Width(), INT_MAX);
    EXPECT_EQ(wide.Height(), INT_MAX);
    EXPECT_EQ((Rect{INT_MAX, 0, INT_MIN, 0}.Width()), INT_MIN);
    EXPECT_EQ(wide.Inflated(2, 2), wide);
    EXPECT_EQ(wide.Offset(-1, 1), (Rect{INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX}));
    EXPECT_EQ(Rect::FromPointSize({INT_MAX - 1, -5}, {10, INT_MIN}),
              (Rect{INT_MAX - 1, -5, INT_MAX, INT_MIN}));
    EXPECT_EQ(Rect::FromPointSize({1, 2}, {3, 4}), (Rect{1, 2, 4, 6}));

    EXPECT_EQ(riz::Midpoint(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(riz::Midpoint(INT_MIN, INT_MAX), 0);
    EXPECT_EQ(riz::Midpoint(-3, 0), -1); // toward zero, like (a + b) / 2
    EXPECT_EQ(riz::SaturateToInt(std::int64_t(INT_MAX) * 2), INT_MAX);
}

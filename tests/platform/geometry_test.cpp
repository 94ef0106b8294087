#include "platform/geometry.h"

#include <climits>
#include <gtest/gtest.h>
#include <optional>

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

// The overlap of two rectangles; rectangles that do not meet give an empty
// one, never an inverted one (which a device would turn round).
TEST(Geometry, IntersectionIsEmptyWhereRectanglesDoNotMeet) {
    using riz::Rect;
    struct Case {
        Rect a;
        Rect b;
        Rect expected;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},
        {{INT_MIN, 90, 400, 110}, {-100, -100, 900, 1200}, {-100, 90, 400, 110}},
        {{20, 0, 30, 10}, {0, 0, 10, 10}, {20, 0, 20, 10}},
        {{0, 20, 10, 30}, {0, 0, 10, 10}, {0, 20, 10, 20}},
    };
    for (const Case& c : cases) {
        const Rect r = riz::Intersection(c.a, c.b);
        EXPECT_EQ(r, c.expected) << c.a.left << "," << c.a.top << " with " << c.b.left << ","
                                 << c.b.top;
        EXPECT_EQ(r.Normalized(), r);
    }
}

// A rectangle holds another wholly inside it, edges included, also one
// without width or height; one reaching out by a unit it does not hold.
TEST(Geometry, ARectangleContainsThoseWithinItsEdges) {
    using riz::Rect;
    const Rect area{-10, -10, 800, 600};
    struct Case {
        Rect r;
        bool inside;
    };
    const Case cases[] = {
        {{-10, -10, 800, 600}, true},       {{0, 0, 10, 10}, true},
        {{800, 0, 800, 600}, true},         {{5, 600, 5, 600}, true},
        {{-11, 0, 10, 10}, false},          {{0, 0, 801, 10}, false},
        {{801, 5, 801, 5}, false},          {{0, 601, 10, 601}, false},
        {{INT_MIN, 0, INT_MIN, 10}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(area.Contains(c.r), c.inside)
            << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
}

// The part of a segment inside an area: whole inside, none outside, and a
// cut end on the original line (to the nearest whole point) where it crosses
// an edge, also from the ends of the int range.
TEST(Geometry, ClipSegmentKeepsThePartInsideOnTheSameLine) {
    using riz::Point;
    using riz::Segment;
    const riz::Rect area{0, 0, 100, 50};
    struct Case {
        Point from;
        Point to;
        std::optional<Segment> expected;
    };
    const Case cases[] = {
        {{10, 10}, {90, 40}, Segment{{10, 10}, {90, 40}}},
        {{0, 0}, {100, 50}, Segment{{0, 0}, {100, 50}}}, // on the edges
        {{INT_MIN, 20}, {60, 20}, Segment{{0, 20}, {60, 20}}},
        {{30, 20}, {INT_MAX, 20}, Segment{{30, 20}, {100, 20}}},
        {{INT_MAX, 20}, {INT_MIN, 20}, Segment{{100, 20}, {0, 20}}},
        {{7, INT_MIN}, {7, INT_MAX}, Segment{{7, 0}, {7, 50}}},
        {{-50, -25}, {150, 75}, Segment{{0, 0}, {100, 50}}},
        {{-10, 0}, {20, 30}, Segment{{0, 10}, {20, 30}}},
        {{-1, 0}, {2, 1}, Segment{{0, 0}, {2, 1}}}, // crosses x 0 at y 1/3
        {{-2, 0}, {1, 1}, Segment{{0, 1}, {1, 1}}}, // crosses x 0 at y 2/3
        {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, Segment{{0, 0}, {50, 50}}},
        {{-10, 60}, {200, 60}, std::nullopt},
        {{-20, 10}, {10, -20}, std::nullopt}, // passes the corner outside
        {{200, 200}, {200, 200}, std::nullopt},
        {{20, 20}, {20, 20}, Segment{{20, 20}, {20, 20}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(riz::ClipSegment(c.from, c.to, area), c.expected)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
}

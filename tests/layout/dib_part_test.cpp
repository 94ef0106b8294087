// The part of a stretched picture a device shows: which pixel each shown
// unit takes, exactly, from anywhere in the int range, and the pixels a part
// keeps at their own edges, mirrored too.
#include "layout/dib_part.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// Worked through the first case: 4 pixels over 10 units are 2.5 units each, so unit 2, centred at
// 2.5, sits at source position 2.5 * 4 / 10 = 1.0 and takes pixel 1. In the edge case pixel 15
// begins at -20000000 + 15 * 1250025 = -1249625, so unit -1249626, centred half a unit before that
// edge, still takes pixel 14.
TEST(DibPart, EachUnitShowsThePixelUnderItsCentre) {
    struct Case {
        const char* what;
        int origin, extent, count, from, to;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // Centres at source positions 0.2, 0.6, 1.0, ...: a centre on a
        // pixel edge belongs to the pixel after it.
        {"4 pixels over 10 units", 0, 10, 4, 0, 10, {0, 0, 1, 1, 1, 2, 2, 3, 3, 3}},
        {"the same mirrored", 10, -10, 4, 0, 10, {3, 3, 3, 2, 2, 1, 1, 1, 0, 0}},
        {"a part of them", 0, 10, 4, 3, 6, {1, 1, 2}},
        {"shrunk: every other pixel", 5, 4, 8, 5, 9, {1, 3, 5, 7}},
        {"the right end of 16 pixels from 20 million units left",
         -20000000,
         20000400,
         16,
         0,
         4,
         {15, 15, 15, 15}},
        {"the edge between two of 16 pixels 1,250,025 units wide",
         -20000000,
         20000400,
         16,
         -1249626,
         -1249623,
         {14, 15, 15}},
        {"100 million pixels over the whole int range",
         INT_MIN,
         INT_MAX,
         100000000,
         -4,
         -1,
         {99999999, 99999999, 99999999}},
        {"the same mirrored from the top end",
         INT_MAX,
         INT_MIN + 1,
         100000000,
         INT_MAX - 3,
         INT_MAX - 1,
         {0, 0}},
    };
    for (const Case& c : cases) {
        // With the last argument true the axis holds one pixel index per shown unit, and the part
        // is expected to run exactly from `from` to `to`.
        const DibPartAxis axis = CutDibAxis(c.origin, c.extent, c.count, c.from, c.to, true);
        EXPECT_EQ(axis.pixels, c.expected) << c.what;
        EXPECT_EQ(axis.start, c.from) << c.what;
        // The expected length is a difference of doubles, so to - from is never formed in int.
        EXPECT_EQ(axis.length, double(c.to) - c.from) << c.what;
    }
}

// Worked through the first case: 16 pixels over 1400 units are 87.5 units each; unit 0 lies 1000 /
// 87.5 = 11.43 pixels in, inside pixel 11, which begins at -1000 + 11 * 87.5 = -37.5, and 400 is
// pixel 15's far edge, so the part runs 437.5 units.
TEST(DibPart, ByPixelsAPartKeepsThePixelsItReachesAtTheirOwnEdges) {
    struct Case {
        const char* what;
        int origin, extent, count, from, to;
        std::vector<int> expected;
        double start, length;
    };
    const Case cases[] = {
        {"16 pixels 87.5 units wide from -1000, seen from 0 to 400",
         -1000,
         1400,
         16,
         0,
         400,
         {11, 12, 13, 14, 15},
         -37.5,
         437.5},
        {"the same mirrored", 400, -1400, 16, 0, 400, {4, 3, 2, 1, 0}, -37.5, 437.5},
        {"a part ending on a pixel edge", 0, 160, 16, 25, 60, {2, 3, 4, 5}, 20, 40},
        {"the whole",
         30,
         160,
         16,
         30,
         190,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         30,
         160},
        {"shrunk", 0, 3, 12, 1, 2, {4, 5, 6, 7}, 1, 1},
    };
    for (const Case& c : cases) {
        // With the last argument false whole pixels are kept, so start and length follow the outer
        // edges of the first and last pixel reached rather than from and to; a range ending on a
        // pixel edge, as 60 in the third case, leaves out the pixel beginning there.
        const DibPartAxis axis = CutDibAxis(c.origin, c.extent, c.count, c.from, c.to, false);
        EXPECT_EQ(axis.pixels, c.expected) << c.what;
        EXPECT_DOUBLE_EQ(axis.start, c.start) << c.what;
        EXPECT_DOUBLE_EQ(axis.length, c.length) << c.what;
    }
}

} // namespace

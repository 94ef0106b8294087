// The column cursor's pixels: a black arrow pointing down, outlined in white.
#include "editor/tools/tool_cursor.h"

#include <gtest/gtest.h>

namespace {

enum class Pixel { Transparent, Black, White };

// A set AND bit counts as transparent whatever the XOR bit is. Otherwise the XOR bit picks white
// over black.
Pixel At(int x, int y) {
    const MonochromeCursor& cursor = ColumnCursorMasks();
    if (cursor.AndBit(x, y))
        return Pixel::Transparent;
    return cursor.XorBit(x, y) ? Pixel::White : Pixel::Black;
}

TEST(ColumnCursorTest, ArrowOutlineAndHotSpot) {
    const MonochromeCursor& cursor = ColumnCursorMasks();
    // The hot spot (15,23) lies on the black tip row checked below.
    EXPECT_EQ(cursor.hotSpotX, 15);
    EXPECT_EQ(cursor.hotSpotY, 23);
    struct Case {
        int x, y;
        Pixel pixel;
    };
    const Case cases[] = {
        {14, 3, Pixel::Black},      {17, 14, Pixel::Black}, // the shaft
        {13, 3, Pixel::White},      {18, 10, Pixel::White}, // its outline
        {15, 2, Pixel::White},      {12, 2, Pixel::Transparent},  {7, 15, Pixel::Black},
        {24, 15, Pixel::Black},                             // the head's top row
        {6, 15, Pixel::White},      {15, 23, Pixel::Black}, // the tip row k = 8
        {16, 23, Pixel::Black},     {15, 24, Pixel::White},       {17, 23, Pixel::White},
        {0, 0, Pixel::Transparent}, {31, 31, Pixel::Transparent}, {15, 25, Pixel::Transparent},
    };
    for (const Case& c : cases)
        EXPECT_EQ(At(c.x, c.y), c.pixel) << c.x << "," << c.y;
}

// Every black pixel away from the border must have all eight neighbours black or white. The loops
// stop one short of each edge so the neighbours stay inside 0 to 31.
TEST(ColumnCursorTest, EveryBlackPixelIsEnclosedByNoTransparentNeighbour) {
    for (int y = 1; y < 31; ++y)
        for (int x = 1; x < 31; ++x) {
            if (At(x, y) != Pixel::Black)
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    EXPECT_NE(At(x + dx, y + dy), Pixel::Transparent) << x << "," << y;
        }
}

} // namespace

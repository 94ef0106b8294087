/*
 * Tests reading and writing a window placement as ten comma-separated numbers in the installed
 * application profile. Each read case stores a raw string under "Settings", reads it into a
 * placement filled with sevens, and checks both the success flag and which numbers arrived.
 */
#include "platform/profile.h"
#include "platform/window_placement.h"

#include <climits>
#include <gtest/gtest.h>

namespace riz {
namespace {

// Compares all ten fields one by one, so a test can check a whole placement in one expression.
bool operator==(const WindowPlacement& a, const WindowPlacement& b) {
    return a.flags == b.flags && a.showCmd == b.showCmd && a.minX == b.minX && a.minY == b.minY &&
           a.maxX == b.maxX && a.maxY == b.maxY && a.left == b.left && a.top == b.top &&
           a.right == b.right && a.bottom == b.bottom;
}

// A placement that no stored entry holds, to see what a failed read leaves.
WindowPlacement Untouched() {
    return WindowPlacement{7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
}

struct ReadCase {
    const char* stored;
    bool valid;
    WindowPlacement expected; // when valid
};

TEST(WindowPlacementTest, ReadsTenNumbersOrNothing) {
    // Text after the tenth number is ignored, and so are leading spaces and a plus sign; a space
    // before a comma, an empty or non-numeric tenth field, or another separator fails the whole
    // read. Values out of range are clamped: -1 or 99999999999 in the first field give UINT_MAX,
    // and ±99999999999 in a signed field give INT_MIN or INT_MAX.
    const ReadCase cases[] = {
        {"2,1,-1,-1,-1,-1,10,10,400,300", true, {2, 1, -1, -1, -1, -1, 10, 10, 400, 300}},
        {"0,3,-1,-1,-8,-8,10,20,410,320,99", true, {0, 3, -1, -1, -8, -8, 10, 20, 410, 320}},
        {"0,1,1,2,3,4,5,6,7,8 und mehr", true, {0, 1, 1, 2, 3, 4, 5, 6, 7, 8}},
        {" 0, 1, 1,+2,3,4,5,6,7,8", true, {0, 1, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"-1,1,0,0,0,0,0,0,0,0", true, {UINT_MAX, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"0,1,0,0,0,0,-99999999999,0,99999999999,0",
         true,
         {0, 1, 0, 0, 0, 0, INT_MIN, 0, INT_MAX, 0}},
        {"99999999999,1,0,0,0,0,0,0,0,0", true, {UINT_MAX, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"2,1,-1,-1,-1,-1,10,10,400", false, {}},
        {"2,1,-1,-1,-1,-1,10,10,400,", false, {}},
        {"2,1,-1,-1,-1,-1,10,10,400,x", false, {}},
        {"2 ,1,-1,-1,-1,-1,10,10,400,300", false, {}},
        {"2;1;-1;-1;-1;-1;10;10;400;300", false, {}},
        {"Fenster", false, {}},
        {"", false, {}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case overwrites the same key, so each read sees only that case's string.
        AppProfile().WriteProfileString("Settings", "TestDialog", c.stored);
        WindowPlacement placement = Untouched();
        EXPECT_EQ(ReadWindowPlacement("TestDialog", placement), c.valid);
        // On failure the placement must still equal Untouched, so a failed read writes no numbers
        // at all.
        EXPECT_TRUE(placement == (c.valid ? c.expected : Untouched()));
    }
}

TEST(WindowPlacementTest, MissingEntryIsNoPlacement) {
    WindowPlacement placement = Untouched();
    EXPECT_FALSE(ReadWindowPlacement("NeverStored", placement));
    EXPECT_TRUE(placement == Untouched());
}

TEST(WindowPlacementTest, WritesTheStoredFormAndReadsItBack) {
    const WindowPlacement written{0, 3, -1, -1, -8, -8, -20, 15, 1004, 790};
    // The main frame's key is stored as "MainFrame" under "Settings", as the check after it shows,
    // with the fields in the order of the struct.
    WriteWindowPlacement(kMainFramePlacementKey, written);
    // Both programs' main windows keep their placement under this key.
    EXPECT_EQ(AppProfile().GetProfileString("Settings", "MainFrame"),
              "0,3,-1,-1,-8,-8,-20,15,1004,790");
    WindowPlacement read;
    ASSERT_TRUE(ReadWindowPlacement(kMainFramePlacementKey, read));
    EXPECT_TRUE(read == written);
}

} // namespace
} // namespace riz

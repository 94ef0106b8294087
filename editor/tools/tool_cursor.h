// The cursors the editing tools ask the view to show, by number (0 keeps the
// view's arrow), and the pixels of the table-column cursor.
#pragma once

#include <array>
#include <cstdint>

enum ToolCursor : int {
    kCursorArrow = 0,
    kCursorCross,    // a line's end point
    kCursorSizeAll,  // moving an element
    kCursorSizeNWSE, // top-left and bottom-right handles
    kCursorSizeNESW, // top-right and bottom-left handles
    kCursorSizeNS,   // top and bottom middle handles
    kCursorSizeWE,   // left and right middle handles
    kCursorColumn,   // a column label of the selected table
};

// A 32 x 32 monochrome cursor as two masks, rows top to bottom, 4 bytes per
// row, the most significant bit leftmost: AND 1 keeps the screen (XOR 0
// transparent), AND 0 sets the XOR bit (0 black, 1 white).
struct MonochromeCursor {
    static constexpr int kSize = 32;
    std::array<std::uint8_t, kSize * kSize / 8> andMask{};
    std::array<std::uint8_t, kSize * kSize / 8> xorMask{};
    int hotSpotX = 0;
    int hotSpotY = 0;

    bool AndBit(int x, int y) const;
    bool XorBit(int x, int y) const;
};

// A black arrow pointing down with a one-pixel white outline, hot spot
// (15, 23).
const MonochromeCursor& ColumnCursorMasks();

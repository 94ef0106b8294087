/*
 * Builds the column cursor's two masks once, pixel by pixel: arrow pixels are black, pixels
 * bordering them form the white outline, and all others stay transparent. ColumnCursorMasks keeps
 * the result in a function-local static built on the first call, and AndBit and XorBit read single
 * bits in the row layout given by kBytesPerRow.
 */
#include "editor/tools/tool_cursor.h"

namespace {

// 32 pixels a row at 8 per byte gives 4 bytes a row.
constexpr int kBytesPerRow = MonochromeCursor::kSize / 8;

// Rows 3 to 14 are a 4-pixel shaft at x 14 to 17. The head starts at row 15 with x 7 to 24 and
// loses one pixel on each side per row, down to row 23 with x 15 to 16, the hot spot's row.
bool IsArrowPixel(int x, int row) {
    if (row >= 3 && row <= 14)
        return x >= 14 && x <= 17; // the shaft
    const int k = row - 15;        // the head narrows by one pixel a row
    return k >= 0 && k <= 8 && x >= 7 + k && x <= 24 - k;
}

// A pixel is outline when any of its eight neighbours is an arrow pixel; BuildColumnCursor tests
// IsArrowPixel first, so arrow pixels never become outline.
bool TouchesArrow(int x, int row) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx != 0 || dy != 0) && IsArrowPixel(x + dx, row + dy))
                return true;
    return false;
}

void SetBit(std::uint8_t* mask, int x, int y, bool value) {
    // Example: x 10 and y 2 address byte 2 * 4 + 1 = 9 and bit 0x80 >> 2 = 0x20.
    std::uint8_t& byte = mask[y * kBytesPerRow + x / 8];
    const std::uint8_t bit = std::uint8_t(0x80 >> (x % 8));
    byte = value ? std::uint8_t(byte | bit) : std::uint8_t(byte & ~bit);
}

bool GetBit(const std::uint8_t* mask, int x, int y) {
    return (mask[y * kBytesPerRow + x / 8] & (0x80 >> (x % 8))) != 0;
}

MonochromeCursor BuildColumnCursor() {
    MonochromeCursor cursor;
    // Starts fully transparent (AND 1, XOR 0) and clears AND only where the arrow or its outline
    // lies.
    cursor.andMask.fill(0xFF);
    cursor.hotSpotX = 15;
    cursor.hotSpotY = 23;
    for (int row = 0; row < MonochromeCursor::kSize; ++row)
        for (int x = 0; x < MonochromeCursor::kSize; ++x) {
            if (IsArrowPixel(x, row)) {
                SetBit(cursor.andMask.data(), x, row, false);
            } else if (TouchesArrow(x, row)) {
                SetBit(cursor.andMask.data(), x, row, false);
                SetBit(cursor.xorMask.data(), x, row, true);
            }
        }
    return cursor;
}

} // namespace

bool MonochromeCursor::AndBit(int x, int y) const {
    return GetBit(andMask.data(), x, y);
}

bool MonochromeCursor::XorBit(int x, int y) const {
    return GetBit(xorMask.data(), x, y);
}

const MonochromeCursor& ColumnCursorMasks() {
    static const MonochromeCursor cursor = BuildColumnCursor();
    return cursor;
}

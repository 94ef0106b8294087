/*
 * Splits the client width between two panes: each pane gets what the other leaves, but never less
 * than kMinimumPaneWidth.
 */
#include "editor/app/pane_widths.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Widths come from the profile, so any int may arrive here.
int Difference(int a, int b) {
    // Subtracts in 64 bits and clamps to int's range, so Difference(INT_MIN, 1) yields INT_MIN
    // rather than overflowing.
    const std::int64_t difference = std::int64_t{a} - b;
    return static_cast<int>(std::clamp<std::int64_t>(difference, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

int LeftPaneWidth(int clientWidth, int rightPaneWidth) {
    return std::max(kMinimumPaneWidth, Difference(clientWidth, rightPaneWidth));
}

int RightPaneWidthAfterDrag(int clientWidth, int leftPaneWidth) {
    return std::max(kMinimumPaneWidth, Difference(clientWidth, leftPaneWidth));
}

// The two panes' widths: a resize changes the left pane only, dragging the
// bar sets the property pane's width, and neither pane gets below 50 pixels.
#include "editor/app/pane_widths.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct WidthCase {
    int clientWidth;
    int given; // the right pane's width, or where the bar was dropped
    int expected;
};

TEST(PaneWidthsTest, LeftPaneTakesWhatTheRightPaneLeavesButAtLeastFifty) {
    const WidthCase cases[] = {
        {1000, 300, 700},            // the usual case
        {351, 300, 51},              //
        {350, 300, 50},              // exactly the minimum
        {349, 300, 50},              // narrower than the right pane plus 50
        {0, 300, 50},                // before the first size
        {1000, 0, 1000},             // a stored width of 0
        {1000, -200, 1200},          // a damaged stored width
        {INT_MAX, INT_MIN, INT_MAX}, // saturates instead of overflowing
        {INT_MIN, INT_MAX, 50},
    };
    for (const WidthCase& c : cases)
        EXPECT_EQ(LeftPaneWidth(c.clientWidth, c.given), c.expected)
            << c.clientWidth << " " << c.given;
}

TEST(PaneWidthsTest, DraggingTheBarSetsTheRightPaneButNeverBelowFifty) {
    const WidthCase cases[] = {
        {1000, 700, 300}, //
        {1000, 900, 100}, //
        {1000, 950, 50},  // exactly the minimum
        {1000, 951, 50},  // less than 50 remains
        {1000, 990, 50},  //
        {1000, 10, 990},  // the left pane at its smallest
        {INT_MAX, INT_MIN, INT_MAX},
    };
    for (const WidthCase& c : cases)
        EXPECT_EQ(RightPaneWidthAfterDrag(c.clientWidth, c.given), c.expected)
            << c.clientWidth << " " << c.given;
}

} // namespace

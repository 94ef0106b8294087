// The tool bars' buttons and the table of their images: every button has a
// row of its own, image and button sizes follow the screen's resolution.
#include "editor/app/toolbar_icons.h"

#include "editor/core/report_commands.h"

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <set>
#include <vector>

namespace {

// Drops the zero entries, which stand for separators between groups, and keeps the buttons in bar
// order.
std::vector<int> Buttons(std::span<const int> bar) {
    std::vector<int> buttons;
    for (int command : bar)
        if (command != 0)
            buttons.push_back(command);
    return buttons;
}

// Image size is 24 pixels scaled by dpi/96 and rounded to the nearest pixel, e.g. 110 * 24 / 96 =
// 27.5 gives 28; a dpi of 0 falls back to the 96-dpi size. In every row of the table the button is
// its image plus 8 pixels.
TEST(ToolbarIconsTest, SizesFollowTheResolutionRoundedToTheNearestPixel) {
    struct {
        int dpi, image, button;
    } const cases[] = {
        {96, 24, 32},  {120, 30, 38}, {144, 36, 44}, {110, 28, 36}, // 27.5 rounds up
        {100, 25, 33},                                              // 25.0
        {0, 24, 32},                                                // no resolution reported
        {192, 48, 56},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToolbarImageSize(c.dpi), c.image) << c.dpi;
        EXPECT_EQ(ToolbarButtonSize(ToolbarImageSize(c.dpi)), c.button) << c.dpi;
    }
}

TEST(ToolbarIconsTest, BarsHoldTheirButtonsInOrderWithSeparatorsBetweenGroups) {
    EXPECT_EQ(Buttons(FileToolBarButtons()),
              (std::vector<int>{wxID_NEW, wxID_OPEN, wxID_SAVE, wxID_CUT, wxID_COPY, wxID_PASTE,
                                wxID_UNDO, wxID_REDO, wxID_PRINT, wxID_ABOUT}));
    // After separators are dropped the edit bar has 19 buttons; with the file bar's 10 that makes
    // the 29 checked in the next test.
    EXPECT_EQ(Buttons(EditToolBarButtons()).size(), 19u);
    EXPECT_EQ(EditToolBarButtons().front(), ID_TOOL_SELECT);
    EXPECT_EQ(EditToolBarButtons().back(), ID_ZOOM_PAGE);
    // Neither bar may start or end with a separator or hold two of them in a row.
    for (std::span<const int> bar : {FileToolBarButtons(), EditToolBarButtons()}) {
        EXPECT_NE(bar.front(), 0);
        EXPECT_NE(bar.back(), 0);
        for (size_t i = 1; i < bar.size(); ++i)
            EXPECT_FALSE(bar[i] == 0 && bar[i - 1] == 0) << "two separators at " << i;
    }
}

TEST(ToolbarIconsTest, EveryButtonHasARowOfItsOwnThatDrawsOneThing) {
    // Any command without its own row gets this same fallback row, so comparing addresses with it
    // finds buttons that lack one.
    const ToolbarIcon& fallback = FindToolbarIcon(-1);
    std::set<int> seen;
    for (std::span<const int> bar : {FileToolBarButtons(), EditToolBarButtons()}) {
        for (int command : Buttons(bar)) {
            EXPECT_TRUE(seen.insert(command).second) << "twice: " << command;
            const ToolbarIcon& icon = FindToolbarIcon(command);
            EXPECT_NE(&icon, &fallback) << command;
            EXPECT_EQ(icon.command, command);
            // Each row draws exactly one thing: a nonzero glyph or a shape other than None, never
            // both and never neither.
            EXPECT_EQ(icon.glyph == 0, icon.shape != ToolbarShape::None) << command;
        }
    }
    EXPECT_EQ(seen.size(), 29u);
}

// A set buttonText flag makes the icon use the system's button text colour instead of the row's
// red, green and blue.
TEST(ToolbarIconsTest, PrintSelectAndUnknownCommandsUseTheButtonTextColour) {
    for (int command : {int(wxID_PRINT), int(ID_TOOL_SELECT), 4711})
        EXPECT_TRUE(FindToolbarIcon(command).colour.buttonText) << command;
    const ToolbarIcon& unknown = FindToolbarIcon(4711);
    // The unknown command's fallback row draws a glyph, not a shape.
    EXPECT_NE(unknown.glyph, 0u);
    EXPECT_EQ(unknown.shape, ToolbarShape::None);

    const ToolbarColour cut = FindToolbarIcon(wxID_CUT).colour;
    EXPECT_FALSE(cut.buttonText);
    EXPECT_EQ((std::vector<int>{cut.red, cut.green, cut.blue}), (std::vector<int>{196, 43, 28}));
    EXPECT_EQ(FindToolbarIcon(ID_TOOL_LINE).shape, ToolbarShape::Line);
    EXPECT_EQ(FindToolbarIcon(ID_VIEW_GRID).shape, ToolbarShape::SnapToGrid);
    EXPECT_EQ(FindToolbarIcon(ID_BRING_TO_FRONT).shape, ToolbarShape::BringToFront);
    EXPECT_EQ(FindToolbarIcon(ID_SEND_TO_BACK).shape, ToolbarShape::SendToBack);
}

} // namespace

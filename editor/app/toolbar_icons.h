// What the two tool bars show: their buttons in order and, per command, the
// glyph of the icon font or the drawn shape and the colour of its image.
// Images are square, 24 pixels at 96 dpi and scaled with the screen's
// resolution; a button is 8 pixels larger. Window-free (the drawing is in
// toolbar_images.h).
#pragma once

#include <cstdint>
#include <span>

// The font the glyphs come from (Debian fonts-material-design-icons-iconfont).
inline constexpr char kToolbarIconFont[] = "Material Icons";

struct ToolbarColour {
    std::uint8_t red = 0, green = 0, blue = 0;
    // The system's button text colour instead of the three values.
    bool buttonText = false;
};

// The shapes drawn instead of a glyph (0: the row draws its glyph).
enum class ToolbarShape {
    None,
    Line,
    AlignTop,
    AlignLeft,
    AlignRight,
    AlignBottom,
    CentreHorizontally,
    CentreVertically,
    DistributeHorizontally,
    DistributeVertically,
    SnapToGrid,
    BringToFront,
    SendToBack,
};

struct ToolbarIcon {
    int command;
    char32_t glyph; // 0 when the row draws a shape
    ToolbarShape shape;
    ToolbarColour colour;
};

// The row of `command`; commands without a row of their own get the default
// row (a question mark in the button text colour).
const ToolbarIcon& FindToolbarIcon(int command);

// The buttons of the file tool bar and of the editing tool bar, in order; 0
// stands for a separator.
std::span<const int> FileToolBarButtons();
std::span<const int> EditToolBarButtons();

// The side of an image at `dpi` dots per inch: 24 × dpi / 96, rounded to the
// nearest pixel (halves up); a resolution of 0 or less counts as 96.
int ToolbarImageSize(int dpi);
inline int ToolbarButtonSize(int imageSize) {
    return imageSize + 8;
}

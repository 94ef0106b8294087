/*
 * Describes the toolbars: which icon each command shows, which commands each of the two toolbars
 * holds, and how large the icons are at a given screen resolution. An icon is either a glyph code
 * of the icon font or, where the code is 0, a drawn ToolbarShape, always with a colour.
 * FindToolbarIcon searches kIcons and falls back to kDefaultIcon. The two button lists are
 * returned as spans over static arrays.
 */
#include "editor/app/toolbar_icons.h"

#include "editor/core/report_commands.h"

#include <cstdint>
#include <wx/defs.h>

namespace {

// Every colour made here has its last field false; kButtonText is the only colour with it set to
// true.
constexpr ToolbarColour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return {red, green, blue, false};
}
constexpr ToolbarColour kButtonText{0, 0, 0, true};
constexpr ToolbarColour kBlue = Rgb(15, 108, 189);
constexpr ToolbarColour kAmber = Rgb(216, 150, 0);
constexpr ToolbarColour kRed = Rgb(196, 43, 28);
constexpr ToolbarColour kPurple = Rgb(116, 77, 169);
constexpr ToolbarColour kGreen = Rgb(16, 124, 16);
constexpr ToolbarColour kTeal = Rgb(3, 131, 135);
constexpr ToolbarColour kOrange = Rgb(202, 80, 16);

using enum ToolbarShape;

// Glyphs of the icon font, by the names the font gives them.
constexpr ToolbarIcon kIcons[] = {
    {wxID_NEW, 0xE89C, None, kBlue},             // note_add
    {wxID_OPEN, 0xE2C8, None, kAmber},           // folder_open
    {wxID_SAVE, 0xE161, None, kBlue},            // save
    {wxID_CUT, 0xE14E, None, kRed},              // content_cut
    {wxID_COPY, 0xE14D, None, kBlue},            // content_copy
    {wxID_PASTE, 0xE14F, None, kAmber},          // content_paste
    {wxID_UNDO, 0xE166, None, kBlue},            // undo
    {wxID_REDO, 0xE15A, None, kBlue},            // redo
    {wxID_PRINT, 0xE8AD, None, kButtonText},     // print
    {wxID_ABOUT, 0xE88E, None, kBlue},           // info
    {ID_TOOL_SELECT, 0xF1E2, None, kButtonText}, // north_west
    {ID_TOOL_TEXT, 0xE262, None, kPurple},       // text_fields
    {ID_TOOL_LINE, 0, Line, kBlue},
    {ID_TOOL_IMAGE, 0xE3F4, None, kGreen}, // image
    {ID_TOOL_TABLE, 0xE265, None, kTeal},  // table_chart
    {ID_BRING_TO_FRONT, 0, BringToFront, kOrange},
    {ID_SEND_TO_BACK, 0, SendToBack, kOrange},
    {ID_ALIGN_TOP, 0, AlignTop, kPurple},
    {ID_ALIGN_LEFT, 0, AlignLeft, kPurple},
    {ID_ALIGN_RIGHT, 0, AlignRight, kPurple},
    {ID_ALIGN_BOTTOM, 0, AlignBottom, kPurple},
    {ID_ALIGN_HORIZONTAL_CENTRE, 0, CentreHorizontally, kPurple},
    {ID_ALIGN_VERTICAL_CENTRE, 0, CentreVertically, kPurple},
    {ID_DISTRIBUTE_HORIZONTALLY, 0, DistributeHorizontally, kPurple},
    {ID_DISTRIBUTE_VERTICALLY, 0, DistributeVertically, kPurple},
    {ID_VIEW_GRID, 0, SnapToGrid, kTeal},
    {ID_ZOOM_IN, 0xE8FF, None, kBlue},   // zoom_in
    {ID_ZOOM_OUT, 0xE900, None, kBlue},  // zoom_out
    {ID_ZOOM_PAGE, 0xEA10, None, kBlue}, // fit_screen
};
// Returned for any command that has no entry in kIcons, including 0.
constexpr ToolbarIcon kDefaultIcon = {0, 0xE8FD, None, kButtonText}; // help_outline

// The 0 entries sit between groups of related commands. These arrays live for the whole program,
// so the spans returned below stay valid.
constexpr int kFileButtons[] = {wxID_NEW,  wxID_OPEN,  wxID_SAVE, 0,         wxID_CUT,
                                wxID_COPY, wxID_PASTE, 0,         wxID_UNDO, wxID_REDO,
                                0,         wxID_PRINT, 0,         wxID_ABOUT};
constexpr int kEditButtons[] = {ID_TOOL_SELECT,
                                0,
                                ID_TOOL_TEXT,
                                ID_TOOL_LINE,
                                ID_TOOL_IMAGE,
                                ID_TOOL_TABLE,
                                0,
                                ID_SEND_TO_BACK,
                                ID_BRING_TO_FRONT,
                                0,
                                ID_ALIGN_LEFT,
                                ID_ALIGN_HORIZONTAL_CENTRE,
                                ID_ALIGN_RIGHT,
                                ID_ALIGN_TOP,
                                ID_ALIGN_VERTICAL_CENTRE,
                                ID_ALIGN_BOTTOM,
                                ID_DISTRIBUTE_HORIZONTALLY,
                                ID_DISTRIBUTE_VERTICALLY,
                                0,
                                ID_VIEW_GRID,
                                0,
                                ID_ZOOM_IN,
                                ID_ZOOM_OUT,
                                ID_ZOOM_PAGE};

} // namespace

// Linear search in which the first entry with the command wins. The returned reference points into
// static data.
const ToolbarIcon& FindToolbarIcon(int command) {
    for (const ToolbarIcon& icon : kIcons)
        if (icon.command == command)
            return icon;
    return kDefaultIcon;
}

std::span<const int> FileToolBarButtons() {
    return kFileButtons;
}

std::span<const int> EditToolBarButtons() {
    return kEditButtons;
}

// Scales a 24-pixel icon at 96 dpi to the screen's resolution, rounded to the nearest pixel with
// halves going up. The product is formed in long long, so 24 times dpi cannot overflow int
// arithmetic.
int ToolbarImageSize(int dpi) {
    // A screen that reports no resolution is taken as 96 dpi.
    const long long product = 24LL * (dpi > 0 ? dpi : 96);
    // Worked cases: 96 dpi gives (2304 + 48) / 96 = 24, 144 dpi gives (3456 + 48) / 96 = 36, 110
    // dpi gives (2640 + 48) / 96 = 28 from an exact 27.5, and 0 dpi is treated as 96 and gives 24.
    return static_cast<int>((product + 48) / 96);
}

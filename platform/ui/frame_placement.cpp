/*
 * Applies, uses and stores the main window's placement under the single key kMainFramePlacementKey
 * through the window placement functions.
 */
#include "platform/ui/frame_placement.h"

#include "platform/ui/ui_helpers.h"
#include "platform/window_placement.h"

#include <wx/toplevel.h>

namespace riz {

void RestoreMainFramePlacement(wxTopLevelWindow& frame) {
    RestoreWindowPlacement(kMainFramePlacementKey, &frame);
}

void ShowMainFrameAsStored(wxTopLevelWindow& frame) {
    WindowPlacement placement;
    // Only the maximised state is applied here. Any other stored state, or none, shows the window
    // normally.
    if (ReadWindowPlacement(kMainFramePlacementKey, placement) &&
        placement.showCmd == WindowPlacement::kShowMaximised)
        frame.Maximize();
    frame.Show();
}

void SaveMainFramePlacement(wxTopLevelWindow& frame) {
    SaveWindowPlacement(kMainFramePlacementKey, &frame);
}

} // namespace riz

// The main window's placement in both programs, kept under
// kMainFramePlacementKey: applied before the window is first shown, its
// maximised state when it is shown, stored when it is asked to close.
#pragma once

class wxTopLevelWindow;

namespace riz {

// Gives the main window, not shown yet, its stored normal rectangle
// (RestoreWindowPlacement); without a stored placement it is centred.
void RestoreMainFramePlacement(wxTopLevelWindow& frame);

// Shows the main window, maximised when it was closed maximised; one
// closed minimised opens normal.
void ShowMainFrameAsStored(wxTopLevelWindow& frame);

// Stores the main window's rectangle and state (SaveWindowPlacement).
void SaveMainFramePlacement(wxTopLevelWindow& frame);

} // namespace riz

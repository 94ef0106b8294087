// Shows the programs' message boxes (riz::ShowMessageBox) as modal
// wxMessageDialogs. The programs install it at start-up; tests keep their
// recorder instead.
#pragma once

namespace riz {

// Makes every later ShowMessageBox open a wxMessageDialog over the active
// window, captioned with the application's display name unless the box names
// its own caption. Boxes must then be shown from the window thread only;
// workers hand them over with CallAfter.
void InstallMessageBoxDialogs();

} // namespace riz

// The recent-file list as both programs keep it in their profile: section
// "Recent File List", keys "File1" (the newest) to "File<count>".
#pragma once

class wxFileHistory;

namespace riz {

// Adds the stored files to `history`, the newest ending on top; empty
// entries are skipped.
void LoadRecentFiles(wxFileHistory& history, int count);
// Writes the `count` newest files of `history`; missing ones as empty texts.
void SaveRecentFiles(const wxFileHistory& history, int count);

} // namespace riz

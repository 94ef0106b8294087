/*
 * Checks that the recent-file list is stored in the application profile under "Recent File List"
 * and loaded back from it. Files returns the history in index order as UTF-8 strings, with index 0
 * the newest file.
 */
#include "platform/ui/recent_files.h"

#include "platform/profile.h"

#include <gtest/gtest.h>
#include <wx/filehistory.h>

#include <memory>
#include <string>
#include <vector>

namespace riz {
namespace {

std::vector<std::string> Files(const wxFileHistory& history) {
    std::vector<std::string> files;
    for (size_t i = 0; i < history.GetCount(); ++i)
        files.push_back(history.GetHistoryFile(i).utf8_string());
    return files;
}

// Stored newest first as "File1".."File4"; a shorter list blanks the rest,
// and reading them back keeps the order and skips the blanks.
TEST(RecentFilesTest, KeepTheOrderAndBlankTheUnusedKeys) {
    InstallAppProfile(std::make_unique<MemoryProfile>());
    // A leftover File3 must be blanked once only two files are saved.
    AppProfile().WriteProfileString("Recent File List", "File3", "/alt/c.rgt");
    wxFileHistory history(4);
    history.AddFileToHistory(wxString::FromUTF8("/r/ä.rgt"));
    history.AddFileToHistory("/r/b.rgt"); // the newest
    SaveRecentFiles(history, 4);
    EXPECT_EQ(AppProfile().GetProfileString("Recent File List", "File1"), "/r/b.rgt");
    EXPECT_EQ(AppProfile().GetProfileString("Recent File List", "File2"), "/r/ä.rgt");
    EXPECT_EQ(AppProfile().GetProfileString("Recent File List", "File3", "x"), "");
    EXPECT_EQ(AppProfile().GetProfileString("Recent File List", "File4", "x"), "");

    // Blanking File2 and moving a file into File3 leaves a gap, which loading must skip while
    // keeping the order.
    AppProfile().WriteProfileString("Recent File List", "File2", "");
    AppProfile().WriteProfileString("Recent File List", "File3", "/r/ä.rgt");
    wxFileHistory loaded(4);
    LoadRecentFiles(loaded, 4);
    EXPECT_EQ(Files(loaded), (std::vector<std::string>{"/r/b.rgt", "/r/ä.rgt"}));
}

} // namespace
} // namespace riz

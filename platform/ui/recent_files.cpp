/*
 * Moves the recent-file list between a wxFileHistory and the profile. Loading walks the keys from
 * last to first and adds each non-empty path. Saving writes exactly `count` keys in history order,
 * so keys left over from a longer earlier list are overwritten with empty texts.
 */
#include "platform/ui/recent_files.h"

#include "platform/numbers.h"
#include "platform/profile.h"

#include <string>
#include <wx/filehistory.h>

namespace riz {

namespace {

constexpr char kRecentFileSection[] = "Recent File List";

std::string RecentFileKey(int index) {
    // Keys count from one: index 0 gives "File1".
    return "File" + FormatInt(index + 1);
}

} // namespace

void LoadRecentFiles(wxFileHistory& history, int count) {
    // Stored newest first; added oldest first so the newest ends on top.
    for (int i = count - 1; i >= 0; --i) {
        const std::string path =
            AppProfile().GetProfileString(kRecentFileSection, RecentFileKey(i));
        if (!path.empty())
            history.AddFileToHistory(wxString::FromUTF8(path));
    }
}

void SaveRecentFiles(const wxFileHistory& history, int count) {
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<size_t>(i);
        const std::string path = index < history.GetCount()
                                     ? history.GetHistoryFile(index).utf8_string()
                                     : std::string();
        AppProfile().WriteProfileString(kRecentFileSection, RecentFileKey(i), path);
    }
}

} // namespace riz

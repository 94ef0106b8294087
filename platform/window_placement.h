// Window placements kept in the program's profile, section "Settings", one
// entry per window under a key the caller chooses. The entry holds the ten
// fields in this order as "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", the form the
// Windows programs stored, so their stored profiles stay readable.
#pragma once

#include <string>

namespace riz {

// The key of each program's main window.
inline constexpr char kMainFramePlacementKey[] = "MainFrame";

struct WindowPlacement {
    // Windows' show commands, kept so that stored profiles keep their meaning.
    static constexpr unsigned kShowNormal = 1;
    static constexpr unsigned kShowMinimised = 2;
    static constexpr unsigned kShowMaximised = 3;

    unsigned flags = 0;
    unsigned showCmd = 0;     // one of the show commands above
    int minX = -1, minY = -1; // minimised position
    int maxX = -1, maxY = -1; // maximised position
    // The normal rectangle in screen coordinates, right and bottom exclusive.
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Reads the placement stored under `key`. An entry is valid when it holds ten
// numbers in the form above (anything after the tenth is ignored); false
// leaves `placement` unchanged.
bool ReadWindowPlacement(const std::string& key, WindowPlacement& placement);

// Stores `placement` under `key`.
void WriteWindowPlacement(const std::string& key, const WindowPlacement& placement);

} // namespace riz

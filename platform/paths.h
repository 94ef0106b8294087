// File paths split the way the Windows programs split them, the path of a
// file beside the program, and the splitting of a list text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace riz {

// The program's folder (see GetProgramFolder) followed by `fileName`; with
// `nameOnly` only the name and extension of `fileName` are appended, its
// folder is dropped.
std::string GetProgramFilePath(std::string_view fileName, bool nameOnly);

// A path is split into the folder up to and including the last '/', the
// name, and the extension from the last '.' of the name on (point included).
// Only '/' separates folders here: a backslash or a colon is part of a name.

// Name and extension: "/home/anna/Lauf.rgt" gives "Lauf.rgt".
std::string GetFileNameFromPath(std::string_view path);
// Name without extension: "a.b.rgt" gives "a.b".
std::string GetFileTitleFromPath(std::string_view path);
// The folder, ending with '/' when there is a folder.
std::string GetFolderFromPath(std::string_view path);

// Trims white space from both ends of `text`, cuts it at every `separator`
// and appends each non-empty piece (untrimmed) to `pieces`. Returns the size
// of `pieces` afterwards, entries that were there before included.
int SplitString(char separator, std::string_view text, std::vector<std::string>& pieces);

} // namespace riz

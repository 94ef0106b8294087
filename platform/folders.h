// Well-known folders and whole-file reading and writing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace riz {

// The user's Documents folder (no trailing separator).
std::string GetDocumentsFolder();
// $XDG_DATA_HOME/Vorlund/<programName> (default ~/.local/share); not created.
std::string GetAppDataFolder(const std::string& programName);
// The folder of the running executable, ending with '/'.
std::string GetProgramFolder();
// A folder only this user can enter (mode 0700), created on first use.
std::string GetPrivateTempFolder();

// Creates a folder and its parents; false when that fails.
bool CreateFolders(const std::string& path, int mode = 0755);

// Writes the whole content to a temporary file beside `path`, flushes and
// syncs it, and renames it over `path`. On any failure throws FileError,
// leaves the old file untouched and removes the temporary file.
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> content);
void WriteFileAtomically(const std::string& path, const std::string& content);

// Reads a whole file; throws FileError when it cannot be read or is larger
// than `maxBytes`.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t maxBytes);

} // namespace riz

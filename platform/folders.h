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
// The Documents folder followed by "/Rizazaz/": where Rizazaz keeps its files
// (not created).
std::string GetRizazazFolder();
// GetRizazazFolder() followed by "Layout/": where Rizazaz looks for its print
// layouts, and so where Plandor saves a new one (not created).
std::string GetRizazazLayoutFolder();
// The folder a file dialog starts in without a current file: `lastDir` when
// that folder exists, else `fallback` (never the working folder, where a
// dialog given no folder would open).
std::string GetFileDialogFolder(const std::string& lastDir, const std::string& fallback);

// Where a file dialog starts and the file name it proposes.
struct FileDialogStart {
    std::string folder;
    std::string fileName;
};
// For `currentPath` (may be empty): its file name, and its folder while that
// exists; otherwise GetFileDialogFolder(lastDir, fallback). A `fallback`
// chosen is created when missing, as GTK's chooser cannot open a missing
// folder and would show another one.
FileDialogStart MakeFileDialogStart(const std::string& currentPath, const std::string& lastDir,
                                    const std::string& fallback);
// $XDG_DATA_HOME/Vorlund/<programName> (default ~/.local/share); not created.
std::string GetAppDataFolder(const std::string& programName);
// The folder of the running executable, ending with '/'.
std::string GetProgramFolder();
// A folder only this user can enter (mode 0700), created on first use.
std::string GetPrivateTempFolder();

// Creates a folder and its parents; false when that fails.
bool CreateFolders(const std::string& path, int mode = 0755);

// Writes the whole content to a temporary file beside `path`, flushes and
// syncs it, and renames it over `path`. The temporary file is unnamed
// (O_TMPFILE) until it is complete, then linked under a temporary name and
// renamed, so a program killed while writing leaves nothing behind; where the
// file system has no unnamed files, it is a named one from the start. Our
// leftovers beside `path` are removed first (RemoveLeftoverTempFiles). On
// any failure (a full disk, a file-size limit) throws FileError, leaves the
// old file untouched and removes the temporary file.
void WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> content);
void WriteFileAtomically(const std::string& path, const std::string& content);

// Removes the temporary files that WriteFileAtomically left beside `path`
// when the program was killed while saving: ".<name>.XXXXXX" (six letters or
// digits), regular files of this user, last changed more than a minute ago,
// so a save running in another program is never disturbed. Called before
// each save and when a file is opened.
void RemoveLeftoverTempFiles(const std::string& path);

// A file-size limit ends the program with SIGXFSZ unless it is ignored; then
// the write fails with EFBIG and the save says so like a full disk. The
// programs call this once at start.
void IgnoreFileSizeSignal();

// Reads a whole file; throws FileError when it cannot be read or is larger
// than `maxBytes`.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::size_t maxBytes);

} // namespace riz

// The save path of a regatta document without its windows: write the file,
// and when that fails ask whether to try again, to save under another name
// or not to save now. The document hands in the writer and its save-as
// dialog; the question goes through riz::ShowMessageBox.
#pragma once

#include <functional>
#include <string>

// Writes the document to `path`; on failure answers false and leaves the
// error text for the box in `error`.
using RegattaFileWriter = std::function<bool(const std::string& path, std::string& error)>;
// The save-as dialog, proposing `path`; on OK `path` holds the chosen file.
using RegattaFileNamePrompt = std::function<bool(std::string& path)>;

// Saves to `path`, asking for a name first when it is empty. True when the
// file was written; `path` then holds the name it was written to. False when
// the user cancelled the dialog or the retry box.
bool SaveRegattaWithRetry(std::string& path, const RegattaFileWriter& write,
                          const RegattaFileNamePrompt& promptName);

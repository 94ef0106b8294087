// The regatta file (.rgt) around the regatta data: the version word, the
// regatta, and the saved states of the regatta windows. Window-free, so the
// bytes and the version rules are tested without a display. The document
// reads and writes files whole through it.
#pragma once

#include "regatta/data/regatta.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace riz {
class Archive;
}

// The saved position of one regatta window: picture (1 standings, 2 races),
// group index and race index, stored as three 32-bit values in this order.
struct RegattaViewState {
    std::int32_t mode = 1;
    std::int32_t group = 0;
    std::int32_t race = 0;

    friend bool operator==(const RegattaViewState&, const RegattaViewState&) = default;
};

// A file that this program refuses to read, with the German text for the box.
class RegattaFileRefused : public riz::Error {
public:
    explicit RegattaFileRefused(std::string userText)
        : Error(userText), userText_(std::move(userText)) {}
    std::string UserText() const override { return userText_; }

private:
    std::string userText_;
};

// What a whole regatta file held.
struct RegattaFileContent {
    std::int32_t version = 0;
    CRegatta regatta;
    // Windows to show for the file: the stored window count capped at
    // kMaxReopenedWindows; 0 for files without a count (before 8216) and for
    // a count of 0 or less.
    int windowCount = 0;
    // The stored window states in file order (none before 8217).
    std::vector<RegattaViewState> viewStates;
};

class RegattaFile {
public:
    // Most windows that a file reopens, whatever count it holds.
    static constexpr int kMaxReopenedWindows = 16;

    // The bytes of a file of the current version with the regatta and the
    // states of its windows (in window order).
    static std::vector<std::uint8_t> Store(CRegatta& regatta,
                                           std::span<const RegattaViewState> viewStates);

    // Writes those bytes to `path` through a temporary file beside it that
    // replaces the old file only when complete: a failed write leaves an
    // existing file byte for byte as it was. False on failure, with the text
    // for the error box in `error`.
    static bool Write(const std::string& path, CRegatta& regatta,
                      std::span<const RegattaViewState> viewStates, std::string& error);

    // Reads a whole file into a fresh regatta. Throws RegattaFileRefused for
    // a newer version or a file that is not a regatta file of a version this
    // program reads, and riz::ArchiveError for bad or truncated data.
    // `settings` give the discard table of files that hold none.
    static RegattaFileContent Load(std::span<const std::uint8_t> bytes,
                                   const RegattaSettings& settings);

    // Largest file that is read at all.
    static constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;
};

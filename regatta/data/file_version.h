// The versions of the regatta file. The file's framing puts the version into
// the archive; the regatta, the scoring systems, the races and the groups
// branch on it when reading.
#pragma once

#include "platform/archive.h"

// Every version this program writes (always the newest).
constexpr int kRegattaFileVersion = 8223;
// Oldest version whose regatta data this program reads.
constexpr int kOldestRegattaFileVersion = 8215;
// First version that stores the number of open windows after the regatta.
constexpr int kFirstVersionWithWindowCount = 8216;

// The version `ar` reads or writes; the newest for an archive without a file
// version, as when regatta objects are stored on their own.
inline int RegattaFileVersion(const riz::Archive& ar) {
    return ar.FileVersion() != 0 ? ar.FileVersion() : kRegattaFileVersion;
}

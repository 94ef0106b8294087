// The version of the regatta file being read or written. The document sets it
// before the regatta is serialized; the regatta, the scoring systems, the
// races and the groups branch on it when reading.
#pragma once

// Every version this program writes (always the newest).
constexpr int kRegattaFileVersion = 8223;
// Oldest version whose regatta data this program reads.
constexpr int kOldestRegattaFileVersion = 8215;

inline int g_nFileVersion = kRegattaFileVersion;

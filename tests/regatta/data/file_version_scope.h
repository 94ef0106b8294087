// Sets the file version the regatta data is read and written with for the
// life of a test scope, and puts back the version this program writes.
#pragma once

#include "regatta/data/file_version.h"

namespace riz::test {

struct FileVersionScope {
    explicit FileVersionScope(int version) { g_nFileVersion = version; }
    ~FileVersionScope() { g_nFileVersion = kRegattaFileVersion; }
    FileVersionScope(const FileVersionScope&) = delete;
    FileVersionScope& operator=(const FileVersionScope&) = delete;
};

} // namespace riz::test

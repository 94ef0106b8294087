// "SailDB.DAT" bytes built field by field, so each fixture reads like the
// file layout it documents.
#pragma once

#include "tests/regatta/data/archive_bytes.h"

#include <array>
#include <string>

namespace riz::test {

// A length-prefixed text of the file (Windows-1252 bytes as given).
inline ArchiveBytes& SailDbText(ArchiveBytes& bytes, const std::string& text) {
    return bytes.I32(static_cast<std::int32_t>(text.size()))
        .Append(Bytes(text.begin(), text.end()));
}

// One record with `channelCount` channels numbered from `firstChannel` on.
inline ArchiveBytes& SailDbRecord(ArchiveBytes& bytes, const std::string& name,
                                  const std::string& vorname, int channelCount = 20,
                                  int firstChannel = 61) {
    SailDbText(bytes, name);
    SailDbText(bytes, vorname);
    SailDbText(bytes, "GER 7");
    SailDbText(bytes, "MSC");
    bytes.I32(1).I32(0).I32(1).I32(40).I32(channelCount);
    for (int i = 0; i < channelCount; ++i)
        bytes.I32(firstChannel + i);
    return bytes;
}

} // namespace riz::test

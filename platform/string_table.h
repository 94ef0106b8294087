// The programs' texts by id (the Windows programs' string tables). Each
// library or program installs its own table of German texts at start-up;
// the texts are UTF-8.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace riz {

struct StringTableEntry {
    unsigned id;
    const char* text;
};

// Adds the entries of a table; an id installed before takes the newer text.
// The texts are copied. Safe to call from any thread.
void InstallStringTable(std::span<const StringTableEntry> entries);

// The text of `id`, empty when no table holds it.
std::string LoadString(unsigned id);

// The text of `id`, or `defaultText` when no table holds it or it is empty.
std::string LoadStringWithDefault(unsigned id, std::string_view defaultText);

} // namespace riz

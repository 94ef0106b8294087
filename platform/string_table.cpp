/*
 * Keeps the installed texts in one process-wide map, behind a mutex that both installing and
 * looking up take; LoadStringWithDefault builds on LoadString.
 */
#include "platform/string_table.h"

#include <mutex>
#include <unordered_map>

namespace riz {

namespace {

struct StringTable {
    std::mutex mutex;
    std::unordered_map<unsigned, std::string> texts;
};

StringTable& Table() {
    static StringTable table;
    return table;
}

} // namespace

void InstallStringTable(std::span<const StringTableEntry> entries) {
    StringTable& table = Table();
    std::lock_guard lock(table.mutex);
    for (const StringTableEntry& entry : entries)
        table.texts[entry.id] = entry.text ? entry.text : "";
}

std::string LoadString(unsigned id) {
    StringTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto found = table.texts.find(id);
    return found != table.texts.end() ? found->second : std::string();
}

std::string LoadStringWithDefault(unsigned id, std::string_view defaultText) {
    std::string text = LoadString(id);
    return text.empty() ? std::string(defaultText) : text;
}

} // namespace riz

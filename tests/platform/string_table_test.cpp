/*
 * Checks the process-wide string table. Installed ids are found, and a missing id gives an empty
 * text. LoadStringWithDefault returns its default both for a missing id and for an entry whose
 * text is empty. A table installed later adds its own ids and replaces the texts of ids that are
 * already installed.
 */
#include "platform/string_table.h"

#include <gtest/gtest.h>

namespace riz {
namespace {

// The table is one per process: each test uses ids of its own.

TEST(StringTableTest, FindsInstalledTextsAndFallsBackToTheDefault) {
    static const StringTableEntry table[] = {
        {1001, "Läufe"},
        {1002, ""},
    };
    InstallStringTable(table);
    EXPECT_EQ(LoadString(1001), "Läufe");
    EXPECT_EQ(LoadString(1003), "");
    EXPECT_EQ(LoadStringWithDefault(1001, "Default"), "Läufe");
    EXPECT_EQ(LoadStringWithDefault(1002, "Punktestand"), "Punktestand");
    EXPECT_EQ(LoadStringWithDefault(1003, "Lauf"), "Lauf");
}

TEST(StringTableTest, LaterTablesAddAndReplaceEntries) {
    static const StringTableEntry library[] = {{2001, "Lauf"}, {2002, "Einteilungslauf"}};
    static const StringTableEntry program[] = {{2002, "Vorlauf"}, {2003, "Gruppe"}};
    InstallStringTable(library);
    InstallStringTable(program);
    EXPECT_EQ(LoadString(2001), "Lauf");
    EXPECT_EQ(LoadString(2002), "Vorlauf");
    EXPECT_EQ(LoadString(2003), "Gruppe");
}

} // namespace
} // namespace riz

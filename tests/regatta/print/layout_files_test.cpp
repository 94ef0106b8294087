/*
 * Tests the helpers behind the list of layout files: the size text and date text of a file, and
 * the listing of a folder's .rep files. Sizes and dates are first checked on their own from tables
 * of cases. They are then checked together on files written to a temporary folder, one of which
 * gets a fixed modification time through utimes. Dates are shown in local time, so each test sets
 * TZ and calls tzset before anything is formatted.
 */
#include "regatta/print/layout_files.h"

#include "platform/folders.h"
#include "tests/support/test_environment.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/time.h>

namespace fs = std::filesystem;

// The expected texts are whole units plus one: up to exactly 1048576 bytes in KB (1024 / 1024 = 1,
// plus one gives "2 KB"), above that in MB, so 3 << 32 bytes, which is 12288 MB, shows as "12289
// MB".
TEST(LayoutFiles, SizeTexts) {
    const struct {
        std::uint64_t size;
        const char* text;
    } cases[] = {
        {0, "1 KB"},          {1023, "1 KB"},    {1024, "2 KB"},     {1048575, "1024 KB"},
        {1048576, "1025 KB"}, {1048577, "2 MB"}, {5u << 20, "6 MB"}, {3ull << 32, "12289 MB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatLayoutFileSize(c.size), c.text) << c.size;
}

TEST(LayoutFiles, DateTextsInTheLocalTimeZone) {
    // The caller's TZ is copied before setenv can overwrite the string that getenv points at. It
    // is put back, or removed if it was unset, so the tests that follow read local time as before.
    const char* previous = std::getenv("TZ");
    const std::string saved = previous ? previous : "";
    const struct {
        const char* zone;
        std::time_t time;
        const char* text;
    } cases[] = {
        {"UTC0", 0, "01.01.1970 00:00"},
        {"UTC0", 1700000000, "14.11.2023 22:13"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1700000000, "14.11.2023 23:13"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1688169600, "01.07.2023 02:00"}, // summer time
    };
    for (const auto& c : cases) {
        setenv("TZ", c.zone, 1);
        // tzset makes the C library take up the new TZ before the time is formatted.
        tzset();
        EXPECT_EQ(FormatLayoutFileTime(c.time), c.text) << c.zone << " " << c.time;
    }
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(LayoutFiles, ListsRepFilesOfAnyCaseSortedWithoutFolders) {
    const std::string folder = riz::test::MakeTempFolder();
    riz::WriteFileAtomically(folder + "/punkte.rep", std::string(1500, 'x'));
    riz::WriteFileAtomically(folder + "/Aufruf.REP", std::string());
    riz::WriteFileAtomically(folder + "/Läufe.Rep", std::string("x"));
    riz::WriteFileAtomically(folder + "/notizen.txt", std::string("x"));
    // A file named just "rep" has no .rep extension and must be left out, like the .txt file.
    riz::WriteFileAtomically(folder + "/rep", std::string("x"));
    // A folder whose name ends in .rep must not be listed as a layout.
    fs::create_directory(folder + "/x.rep");
    setenv("TZ", "UTC0", 1);
    tzset();
    const timeval times[2] = {{1700000000, 0}, {1700000000, 0}};
    // Fixes the modification time so the date text is known: under UTC0 it is the same instant as
    // in the date test.
    utimes((folder + "/punkte.rep").c_str(), times);

    const auto files = ListLayoutFiles(folder);
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].name, "Aufruf.REP");
    EXPECT_EQ(files[1].name, "Läufe.Rep");
    EXPECT_EQ(files[2].name, "punkte.rep");
    // 1500 bytes: 1500 / 1024 = 1, plus one gives 2 KB.
    EXPECT_EQ(files[2].sizeText, "2 KB");
    EXPECT_EQ(files[2].dateText, "14.11.2023 22:13");
    EXPECT_EQ(files[0].sizeText, "1 KB");
    unsetenv("TZ");
    tzset();

    // A trailing slash lists the same files. FindLayoutFile matches names with case and returns -1
    // when nothing matches. A folder that does not exist yields an empty list, not an error.
    EXPECT_EQ(ListLayoutFiles(folder + "/"), files);
    EXPECT_EQ(FindLayoutFile(files, "punkte.rep"), 2);
    EXPECT_EQ(FindLayoutFile(files, "Punkte.rep"), -1);
    EXPECT_TRUE(ListLayoutFiles(folder + "/fehlt/").empty());
}

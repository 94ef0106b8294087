// Every regatta file of tests/data/hostile loaded, stored, scored, exported,
// shown in the race overview and written for the upload as the program does
// (fuzz/workouts.h). Run in the sanitizer build, any undefined behaviour,
// overflow or leak fails them.
#include "fuzz/workouts.h"
#include "platform/folders.h"
#include "regatta/data/regatta.h"
#include "regatta/document/regatta_file.h"
#include "regatta/export/standings_export.h"
#include "tests/support/memory_regatta_settings.h"
#include "tests/support/test_environment.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> ReadFixture(const std::string& name) {
    return riz::ReadWholeFile(riz::test::TestDataPath("hostile/" + name), 1 << 20);
}

TEST(HostileRegattas, AreLoadedStoredExportedShownAndUploaded) {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(riz::test::TestDataPath("hostile")))
        if (entry.path().filename().string().starts_with("regatta-"))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names.size(), 4u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        workout::RegattaFile(ReadFixture(name));
    }
}

TEST(HostileRegattas, RacePageWritesTheStoredGroupIndexAsAnEscapedLetter) {
    const std::pair<const char*, const char*> cases[] = {
        {"regatta-group-index-max.rgt", ">@</font>"},   // 'A' + 2147483647, low byte
        {"regatta-group-index-lt.rgt", ">&lt;</font>"}, // 'A' - 5
    };
    for (const auto& [name, letter] : cases) {
        SCOPED_TRACE(name);
        const riz::test::MemoryRegattaSettings settings;
        RegattaFileContent content = RegattaFile::Load(ReadFixture(name), settings);
        CTurn* first = content.regatta.GetTurn(0);
        ASSERT_NE(first, nullptr);
        const std::string page = BuildHtmlRacePage(*first, "erg");
        EXPECT_NE(page.find(std::string("color=\"#FFFFFF\"") + letter), std::string::npos) << page;
    }
}

} // namespace

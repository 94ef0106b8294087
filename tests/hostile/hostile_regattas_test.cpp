// Every regatta file of tests/data/hostile loaded, stored, scored, exported,
// shown on the race screen and in the race overview and written for the
// upload as the program does (fuzz/workouts.h). Run in the sanitizer build, any undefined
// behaviour, overflow or leak fails them.
#include "fuzz/workouts.h"
#include "platform/folders.h"
#include "regatta/data/regatta.h"
#include "regatta/document/regatta_file.h"
#include "regatta/document/regatta_screen.h"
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

std::string ReadText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = riz::ReadWholeFile(path, 1 << 20);
    return std::string(bytes.begin(), bytes.end());
}

TEST(HostileRegattas, AreLoadedStoredExportedShownAndUploaded) {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(riz::test::TestDataPath("hostile")))
        if (entry.path().filename().string().starts_with("regatta-"))
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names.size(), 6u);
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

// The file's one race stores the largest number a race can hold: the race
// screen and the HTML export (page name, link, title) name it 2147483648, and
// forming the next race after it leaves the regatta as it was.
TEST(HostileRegattas, LargestRaceNumberIsShownAndExportedAndNoRaceFollowsIt) {
    const riz::test::MemoryRegattaSettings settings;
    RegattaFileContent content = RegattaFile::Load(
        riz::ReadWholeFile(riz::test::TestDataPath("hostile/regatta-race-number-max.rgt"),
                           RegattaFile::kMaxFileBytes),
        settings);
    CRegatta& regatta = content.regatta;
    ASSERT_EQ(regatta.m_turns.GetCount(), 1);

    int race = 0;
    int group = 0;
    const RegattaScreen screen = BuildRaceScreen(regatta, race, group);
    const ScreenText number{3, 20, ScreenAlign::Left, ScreenFont::Bold, "2147483648"};
    EXPECT_NE(std::find(screen.texts.begin(), screen.texts.end(), number), screen.texts.end());

    const std::string folder = riz::test::MakeTempFolder();
    ASSERT_TRUE(ExportStandings(regatta, folder + "/erg.html", ExportFormat::Html, {}));
    const std::string standings = ReadText(folder + "/erg.html");
    EXPECT_NE(standings.find("<a href=\"erg_2147483648.htm\">2147483648. Lauf</a> "),
              std::string::npos)
        << standings;
    const std::string racePage = ReadText(folder + "/erg_2147483648.htm");
    EXPECT_NE(racePage.find("<title>erg_2147483648</title>"), std::string::npos) << racePage;

    regatta.CreateNextTurn();
    ASSERT_EQ(regatta.m_turns.GetCount(), 1);
    EXPECT_EQ(regatta.GetTurn(0)->m_nNumber, 2147483647);
}

} // namespace

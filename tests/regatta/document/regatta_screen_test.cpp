/*
 * Checks the texts that the standings and race pictures place. Each ScreenText is a line, a
 * column, an alignment, a font and a string, and every picture also reports a line count for
 * scrolling. The standings tests build the expected rows with Heading and AddStandingsLine. The
 * race tests pass the race and group indices by reference and check how BuildRaceScreen clamps
 * them for drawing and what it leaves in them afterwards.
 */
#include "regatta/document/regatta_screen.h"

#include "regatta/data/score_system.h"
#include "tests/regatta/document/regatta_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

using riz::test::AddMember;
using riz::test::AddSailor;
using riz::test::AddTurn;
using A = ScreenAlign;
using F = ScreenFont;

namespace {

std::vector<ScreenText> Heading(const std::string& title, const std::string& results) {
    return {
        {0, 1, A::Left, F::Large, title},        {3, 45, A::Centre, F::Bold, results},
        {5, 9, A::Right, F::Bold, "Rang"},       {5, 11, A::Left, F::Bold, "Segel Nr."},
        {5, 23, A::Left, F::Bold, "Name"},       {5, 61, A::Right, F::Bold, "Ges. Punkte"},
        {5, 76, A::Right, F::Bold, "Streicher"}, {5, 91, A::Right, F::Bold, "Punkte"},
    };
}

// One sailor row under the same columns as the headers; only the rank and the net points are bold.
void AddStandingsLine(std::vector<ScreenText>& texts, int line, const std::string& rank,
                      const std::string& sailNo, const std::string& name, const std::string& total,
                      const std::string& discarded, const std::string& net) {
    texts.insert(texts.end(), {
                                  {line, 9, A::Right, F::Bold, rank},
                                  {line, 11, A::Left, F::Normal, sailNo},
                                  {line, 23, A::Left, F::Normal, name},
                                  {line, 61, A::Right, F::Normal, total},
                                  {line, 76, A::Right, F::Normal, discarded},
                                  {line, 91, A::Right, F::Bold, net},
                              });
}

// Sets the scores directly instead of computing them, in tenths of a point: a total of 50 with 10
// discarded shows as 5.0, (-1.0) and 4.0 net.
CSailor* Scored(CSailor* sailor, int total, int discarded) {
    sailor->m_nTotal = total;
    sailor->m_nDiscarded = discarded;
    return sailor;
}

} // namespace

// With no races every sailor is at zero, and rows go by draw number, so Huber (1) comes before
// Meier (2); the line count is the two rows plus seven lines above them.
TEST(RegattaScreenTest, NewRegattaStandings) {
    CRegatta regatta;
    regatta.m_strTitle = "Frühjahrspokal";
    regatta.m_strClass = "IOM";
    AddSailor(regatta, "Meier", "Anna", "GER 12", 2);
    AddSailor(regatta, "Huber", "Bernd", "GER 7", 1);
    RegattaScreen screen = BuildStandingsScreen(regatta);

    // Everyone at zero shares rank 1, in draw-number order.
    std::vector<ScreenText> expected = Heading("Frühjahrspokal", "Ergebnisse nach 0 Läufen / IOM");
    AddStandingsLine(expected, 7, "  1", "GER 7", "Huber Bernd", "0.0", "(-0.0)", "0.0");
    AddStandingsLine(expected, 8, "  1", "GER 12", "Meier Anna", "0.0", "(-0.0)", "0.0");
    EXPECT_EQ(screen.texts, expected);
    EXPECT_EQ(screen.lineCount, 2 + 7);
}

// Meier at 50-10 and Huber at 60-20 both net 40, shown as 4.0, so both are rank 1 with Meier first
// for the smaller total, and Wolf is third. A total of 50000 is left out while 49999 stays. Only
// the race whose every group is done counts in the heading.
TEST(RegattaScreenTest, StandingsRanksSharedRanksExclusionsAndSailNumbers) {
    CRegatta regatta;
    regatta.m_strTitle = "Pokal";
    regatta.m_strClass = "IOM";
    Scored(AddSailor(regatta, "Wolf", "Dieter", "GER 3", 4), 70, 0);
    Scored(AddSailor(regatta, "Meier", "Anna", "GER 12", 1), 50, 10);
    CSailor* huber = Scored(AddSailor(regatta, "Huber", "Bernd", "GER 7", 2), 60, 20);
    huber->m_strSailNo2 = "AUT 7"; // the second sail number is shown instead
    Scored(AddSailor(regatta, "Schulz", "Carla", "GER 1", 3), 50000, 0); // left out
    Scored(AddSailor(regatta, "Ott", "Emil", "GER 5", 5), 49999, 0);     // still listed
    // One complete race and one still open.
    CTurn& done = AddTurn(regatta, 0, 2);
    done.m_groups[0]->m_bDone = true;
    done.m_groups[1]->m_bDone = true;
    AddTurn(regatta, 1, 1);

    RegattaScreen screen = BuildStandingsScreen(regatta);
    std::vector<ScreenText> expected = Heading("Pokal", "Ergebnisse nach 1 Läufen / IOM");
    // Equal net points share the rank (the smaller total goes first); the
    // next rank counts the positions.
    AddStandingsLine(expected, 7, "  1", "GER 12", "Meier Anna", "5.0", "(-1.0)", "4.0");
    AddStandingsLine(expected, 8, "  1", "AUT 7", "Huber Bernd", "6.0", "(-2.0)", "4.0");
    AddStandingsLine(expected, 9, "  3", "GER 3", "Wolf Dieter", "7.0", "(-0.0)", "7.0");
    AddStandingsLine(expected, 10, "  4", "GER 5", "Ott Emil", "4999.9", "(-0.0)", "4999.9");
    EXPECT_EQ(screen.texts, expected);
    // The scroll height still counts every sailor.
    EXPECT_EQ(screen.lineCount, 5 + 7);
}

// Rows go by place, with the unplaced member last and without points or a next group. 17 points
// show as 1.7 and -30 as -3.0, next groups 0 and 1 show as A and B, and the race numbered 1 shows
// as 2.
TEST(RegattaScreenTest, RaceGroupSortedByPlace) {
    CRegatta regatta;
    regatta.m_strTitle = "Pokal";
    CSailor* anna = AddSailor(regatta, "Meier", "Anna", "GER 12", 1);
    CSailor* bernd = AddSailor(regatta, "Huber", "Bernd", "GER 7", 2);
    bernd->m_strSailNo2 = "AUT 7";
    CSailor* carla = AddSailor(regatta, "Schulz", "Carla", "GER 1", 3);
    CSailor* dieter = AddSailor(regatta, "Wolf", "Dieter", "GER 3", 4);
    AddTurn(regatta, 0, 1);
    CTurn& second = AddTurn(regatta, 1, 2);
    CTurnGroup& b = *second.m_groups[1];
    AddMember(b, anna);                     // no place yet
    AddMember(b, bernd, 2, 17, 0);          // to group A
    AddMember(b, carla, 1, 0, NoNextGroup); // no next group: "-"
    AddMember(b, dieter, 3, -30, 1);        // points are signed here

    int race = 1;
    int group = 1;
    RegattaScreen screen = BuildRaceScreen(regatta, race, group);
    const std::string name = regatta.GetScoreSystem().GetTurnName(1) + ":";
    std::vector<ScreenText> expected = {
        {0, 1, A::Left, F::Large, "Pokal"},
        {3, 18, A::Right, F::Normal, name},
        {3, 20, A::Left, F::Bold, "2"},
        {3, 48, A::Right, F::Normal, "Gruppe:"},
        {3, 50, A::Left, F::Bold, "B"},
        {5, 3, A::Right, F::Bold, "  1"},
        {5, 5, A::Left, F::Normal, "GER 1"},
        {5, 17, A::Left, F::Normal, "Schulz Carla"},
        {5, 60, A::Right, F::Normal, "0.0"},
        {5, 65, A::Right, F::Normal, "-"},
        {6, 3, A::Right, F::Bold, "  2"},
        {6, 5, A::Left, F::Normal, "AUT 7"},
        {6, 17, A::Left, F::Normal, "Huber Bernd"},
        {6, 60, A::Right, F::Normal, "1.7"},
        {6, 65, A::Right, F::Normal, "A"},
        {7, 3, A::Right, F::Bold, "  3"},
        {7, 5, A::Left, F::Normal, "GER 3"},
        {7, 17, A::Left, F::Normal, "Wolf Dieter"},
        {7, 60, A::Right, F::Normal, "-3.0"},
        {7, 65, A::Right, F::Normal, "B"},
        {8, 3, A::Right, F::Bold, "  4"},
        {8, 5, A::Left, F::Normal, "GER 12"},
        {8, 17, A::Left, F::Normal, "Meier Anna"},
    };
    EXPECT_EQ(screen.texts, expected);
    // Even a short group gets a picture 29 lines high.
    EXPECT_EQ(screen.lineCount, 29);
    EXPECT_EQ(race, 1);
    EXPECT_EQ(group, 1);
}

TEST(RegattaScreenTest, RacePictureHasRoomForEveryMember) {
    CRegatta regatta;
    CTurnGroup& a = *AddTurn(regatta, 0, 1).m_groups[0];
    for (int i = 0; i < 40; ++i)
        AddMember(a, AddSailor(regatta, "S" + std::to_string(i), "V", std::to_string(i), i + 1));
    int race = 0;
    int group = 0;
    RegattaScreen screen = BuildRaceScreen(regatta, race, group);
    EXPECT_EQ(screen.texts.back().line, 5 + 39);
    EXPECT_GT(screen.lineCount, 5 + 39);
}

// Race 1 has two groups, so group 3 is drawn as B and written back as 1. Index 9 is drawn as the
// last race, which has no group, so the group becomes -1 and no letter is drawn. Negative indices
// draw the first race or group but are left as they were.
TEST(RegattaScreenTest, RaceIndicesAreClamped) {
    CRegatta regatta;
    CSailor* anna = AddSailor(regatta, "Meier", "Anna", "GER 12", 1);
    AddMember(*AddTurn(regatta, 0, 4).m_groups[0], anna);
    AddTurn(regatta, 1, 2);
    AddTurn(regatta, 2, 0); // a race without groups

    struct Case {
        int race, group;
        int raceAfter, groupAfter;
        std::string number; // race shown (1-based)
        std::string letter; // group shown; empty when none is drawn
    } cases[] = {
        {0, 3, 0, 3, "1", "D"},
        {1, 3, 1, 1, "2", "B"},   // group D of a race with two groups shows B
        {9, 0, 2, -1, "3", ""},   // past the last race; it has no group
        {-1, 0, -1, 0, "1", "A"}, // negative: the first race, the index stays
        {0, -2, 0, -2, "1", "A"}, // negative: the first group, the index stays
    };
    for (const Case& c : cases) {
        int race = c.race;
        int group = c.group;
        RegattaScreen screen = BuildRaceScreen(regatta, race, group);
        EXPECT_EQ(race, c.raceAfter) << c.race << "/" << c.group;
        EXPECT_EQ(group, c.groupAfter) << c.race << "/" << c.group;
        auto at = [&](int column) {
            for (const ScreenText& t : screen.texts)
                if (t.line == 3 && t.column == column)
                    return t.text;
            return std::string();
        };
        EXPECT_EQ(at(20), c.number) << c.race << "/" << c.group;
        EXPECT_EQ(at(50), c.letter) << c.race << "/" << c.group;
    }
}

// The race is shown by its stored number + 1, for every number a file holds.
TEST(RegattaScreenTest, RaceNumberShownOneBasedForEveryStoredNumber) {
    const struct {
        std::int32_t number;
        const char* shown;
    } cases[] = {
        {0, "1"},
        {std::numeric_limits<std::int32_t>::max(), "2147483648"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483647"},
    };
    // The largest number shows as 2147483648, one past what an int32 holds, so the + 1 is not done
    // in 32 bits; the smallest shows as -2147483647.
    for (const auto& c : cases) {
        CRegatta regatta;
        AddTurn(regatta, c.number, 1);
        int race = 0;
        int group = 0;
        const RegattaScreen screen = BuildRaceScreen(regatta, race, group);
        const ScreenText number{3, 20, A::Left, F::Bold, c.shown};
        EXPECT_NE(std::find(screen.texts.begin(), screen.texts.end(), number), screen.texts.end())
            << c.number;
    }
}

// Without races nothing is drawn, the height stays 29 and both indices are left untouched.
TEST(RegattaScreenTest, NoRacesDrawsNothing) {
    CRegatta regatta;
    regatta.m_strTitle = "Pokal";
    int race = 3;
    int group = 2;
    RegattaScreen screen = BuildRaceScreen(regatta, race, group);
    EXPECT_TRUE(screen.texts.empty());
    EXPECT_EQ(screen.lineCount, 29);
    EXPECT_EQ(race, 3);
    EXPECT_EQ(group, 2);
}

/*
 * Checks the MMS score system, which splits sailors into groups, scores each place, sends each
 * finisher to a group of the next race by place, and stores its settings in the archive. SetGroups
 * and ScoreResult are driven directly with tables of cases. A nine-sailor regatta runs three races
 * through EnterResult, dropping from three groups to two before race 3, and checks groups and
 * running totals. File cases fix the written bytes, the version gates on reading and the rejection
 * of bad blocks, and the last case saves and reloads the discard-table defaults.
 */
#include "regatta/data/mms_system.h"

#include "platform/profile.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system_factory.h"
#include "tests/regatta/data/archive_bytes.h"
#include "tests/regatta/data/regatta_play.h"
#include "tests/support/memory_regatta_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

using riz::ArchiveError;
using riz::test::ArchiveBytes;
using riz::test::Bytes;
using riz::test::CountingHost;
using riz::test::EnterResult;
using riz::test::Entry;
using riz::test::GroupsEditor;
using riz::test::LoadWhole;
using riz::test::Lots;
using riz::test::Total;
using Step = RaceProgressionResult::Step;

namespace {

using Sizes = std::vector<std::uint32_t>;

} // namespace

// Sailors are split evenly and the remainder goes to the first groups when fillA is set, else to
// the last: 30 over 4 is 7 rest 2, giving 8,8,7,7 or 7,7,8,8. A count of zero or less leaves no
// groups and no sizes.
TEST(MMSSystemTest, SetGroupsGivesTheRemainderByFillA) {
    struct Case {
        int groups;
        int sailors;
        bool fillA;
        Sizes sizes;
    };
    const Case cases[] = {
        {4, 30, true, {8, 8, 7, 7}},  {4, 30, false, {7, 7, 8, 8}}, {3, 30, true, {10, 10, 10}},
        {3, 30, false, {10, 10, 10}}, {3, 40, false, {13, 13, 14}}, {3, 40, true, {14, 13, 13}},
        {0, 30, false, {}},           {-2, 30, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.groups) + " groups, FillA " + std::to_string(c.fillA));
        CMMSSystem system;
        system.SetGroups(c.groups, c.sailors, c.fillA);
        EXPECT_EQ(system.m_nGroups, std::max(c.groups, 0));
        EXPECT_EQ(system.m_groupSizes, c.sizes);
    }
}

// Expected points are 0 for a win, 17 or 20 for second depending on the point scheme, and ten per
// place from third on. The next group is the place minus one, modulo the group count, so with
// three groups fourth goes back to A. An entry without a place, or a system without groups, gets
// NoNextGroup.
TEST(MMSSystemTest, ScoreResultIsTheSameInEveryGroup) {
    struct Case {
        const char* name;
        int groups;
        int group;
        int place;
        int penalty;
        int scheme;
        int points;
        int nextGroup;
    };
    const Case cases[] = {
        {"1st", 3, 2, 1, PenaltyNone, 0, 0, 0},
        {"2nd, scheme 0", 3, 1, 2, PenaltyNone, 0, 17, 1},
        {"2nd, scheme 1", 3, 0, 2, PenaltyNone, 1, 20, 1},
        {"3rd", 3, 2, 3, PenaltyNone, 0, 30, 2},
        {"4th back to A", 3, 1, 4, PenaltyNone, 0, 40, 0},
        {"5th", 3, 1, 5, PenaltyNone, 0, 50, 1},
        {"6th", 3, 1, 6, PenaltyNone, 0, 60, 2},
        {"7th", 3, 1, 7, PenaltyNone, 0, 70, 0},
        {"no place", 3, 1, 0, PenaltyNone, 0, 0, NoNextGroup},
        {"DNF in a group of 8, addition 1", 3, 2, 8, PenaltyDNF, 0, 90, 1},
        {"DND: sailors of the regatta", 3, 0, 2, PenaltyDND, 0, 10 * (30 + 3), 1},
        {"no groups: no next group", 0, 0, 4, PenaltyNone, 0, 40, NoNextGroup},
    };
    CTurn turn;
    turn.m_nNumber = 4;
    CTurnGroup group;
    for (int i = 0; i < 8; ++i)
        group.AddMember(std::make_unique<CTurnMember>());
    // Penalty additions seen by ScoreResult: the DNF case expects 90 = 10 × (8 + 1), the eight
    // group members plus 1, and DND expects 330 = 10 × (30 + 3), the 30 regatta sailors plus 3.
    const std::array<std::int32_t, 5> penalties{0, 1, 0, 0, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMMSSystem system;
        system.SetGroups(c.groups, 24, riz::test::kDefaultFillA);
        system.m_nPointScheme = c.scheme;
        // Only the group index differs across these cases, and the expected values depend on
        // place, penalty, scheme and group count alone.
        group.m_nIndex = c.group;
        CTurnMember entry;
        entry.m_nPlace = static_cast<std::int8_t>(c.place);
        entry.m_nPenalty = c.penalty;
        system.ScoreResult(entry, turn, group, 30, penalties);
        EXPECT_EQ(entry.m_nPoints, c.points);
        EXPECT_EQ(entry.m_nNextGroup, c.nextGroup);
    }
}

TEST(MMSSystemTest, TextsAndBaseBehaviour) {
    CMMSSystem system;
    system.SetGroups(3, 30, riz::test::kDefaultFillA);
    EXPECT_EQ(system.GetDescription(), "MSS-System\r\nAnzahl Gruppen: 3\r\n");
    EXPECT_EQ(system.GetTurnName(5), "Lauf");
    EXPECT_EQ(system.GetMainRaceText(), "");
    EXPECT_EQ(system.GetSeedingText(), "");
    // AllowsNoNextGroup is false, yet ScoreResult still sets NoNextGroup for an entry without a
    // place or without groups.
    EXPECT_FALSE(system.AllowsNoNextGroup());
    EXPECT_EQ(system.FirstGroupToSail(0), 0);
    EXPECT_EQ(system.NextGroupToSail(0, 0), 1);
    EXPECT_EQ(system.NextGroupToSail(0, 2), 2);
    CRegatta regatta;
    EXPECT_TRUE(system.CanChangeGroups(regatta));
    // A new system has the base's eight-row table.
    EXPECT_EQ(CMMSSystem().m_discards.size(), 8u);
}

TEST(MMSRegattaTest, NineSailorsWithAGroupChange) {
    GroupsEditor editor;
    editor.groups = 3;
    CountingHost host;
    riz::test::MemoryRegattaSettings settings;
    CRegatta regatta;
    riz::test::AddSailors(regatta, 9);
    // Index 1 holds the addition the DNF in race 3 uses, giving 10 × (5 + 1) below.
    regatta.m_nPenalties = {0, 1, 0, 0, 0};
    ASSERT_TRUE(regatta.Start(ScoreSystemMMS, editor, settings));
    ASSERT_NE(dynamic_cast<CMMSSystem*>(&regatta.GetScoreSystem()), nullptr);
    EXPECT_EQ(Lots(*regatta.GetGroup(0, 0)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Lots(*regatta.GetGroup(0, 2)), (std::vector<int>{7, 8, 9}));

    // A result for a group that is not the last asks for the next group. The last group's result
    // creates the next race and points back to group 0.
    RaceProgressionResult r = EnterResult(regatta, host, 0, 0, {1, 2, 3});
    EXPECT_EQ(r.step, Step::NextGroup);
    EXPECT_EQ(r.group, 1);
    EnterResult(regatta, host, 0, 1, {4, 5, 6});
    r = EnterResult(regatta, host, 0, 2, {7, 8, 9});
    EXPECT_EQ(r.step, Step::NextTurnCreated);
    EXPECT_EQ(r.group, 0);
    // Winners together in A, second-placed in B, third-placed in C.
    EXPECT_EQ(Lots(*regatta.GetGroup(1, 0)), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(Lots(*regatta.GetGroup(1, 1)), (std::vector<int>{2, 5, 8}));
    EXPECT_EQ(Lots(*regatta.GetGroup(1, 2)), (std::vector<int>{3, 6, 9}));

    EnterResult(regatta, host, 1, 0, {7, 4, 1});
    EnterResult(regatta, host, 1, 1, {8, 5, 2});
    r = EnterResult(regatta, host, 1, 2, {9, 6, 3});
    EXPECT_EQ(r.step, Step::NextTurnCreated);
    EXPECT_EQ(Lots(*regatta.GetGroup(2, 0)), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(Lots(*regatta.GetGroup(2, 2)), (std::vector<int>{1, 2, 3}));
    // Totals add up race points: lot 2 was second in race 1 (17) and third in B in race 2 (30),
    // giving 47. Lot 7 won both races and has 0.
    const std::map<int, int> afterTwo{{1, 30}, {2, 47}, {3, 60}, {4, 17}, {5, 34},
                                      {6, 47}, {7, 0},  {8, 17}, {9, 30}};
    for (const auto& [lot, total] : afterTwo)
        EXPECT_EQ(Total(regatta, lot), total) << "S" << lot;

    // Two groups from now on: race 3 is formed again from race 2's places,
    // group by group, 9 / 2 with the extra sailor in the last group.
    editor.groups = 2;
    ASSERT_TRUE(regatta.CanChangeGroups());
    ASSERT_TRUE(regatta.ChangeGroups(editor));
    // Race 2's finishers are taken group by group in place order, 7,4,1 then 8,5,2 then 9,6,3, and
    // cut into 4 and 5.
    EXPECT_EQ(Lots(*regatta.GetGroup(2, 0)), (std::vector<int>{7, 4, 1, 8}));
    EXPECT_EQ(Lots(*regatta.GetGroup(2, 1)), (std::vector<int>{5, 2, 9, 6, 3}));

    EnterResult(regatta, host, 2, 0, {7, 4, 1, 8});
    r = EnterResult(regatta, host, 2, 1, {5, 2, 9, 6, 3}, {{3, PenaltyDNF}});
    EXPECT_EQ(r.step, Step::NextTurnCreated);
    // Lot 3 finished fifth of five with DNF: 10 × (5 + 1) = 60 points, and (5 − 1) mod 2 = 0 sends
    // it to A.
    EXPECT_EQ(Entry(*regatta.GetGroup(2, 1), 3)->m_nPoints, 10 * (5 + 1));
    EXPECT_EQ(Entry(*regatta.GetGroup(2, 1), 3)->m_nNextGroup, 0); // by its place
    // A gets the odd places of each group, A's 7 and 1 before B's 5, 9 and 3. B gets the even
    // places: 4 and 8 from A, then 2 and 6 from B.
    EXPECT_EQ(Lots(*regatta.GetGroup(3, 0)), (std::vector<int>{7, 1, 5, 9, 3}));
    EXPECT_EQ(Lots(*regatta.GetGroup(3, 1)), (std::vector<int>{4, 8, 2, 6}));
    // For example, lot 3 had 60 after two races and adds 60 for the DNF, giving 120.
    const std::map<int, int> afterThree{{1, 60}, {2, 64}, {3, 120}, {4, 34}, {5, 34},
                                        {6, 87}, {7, 0},  {8, 57},  {9, 60}};
    for (const auto& [lot, total] : afterThree)
        EXPECT_EQ(Total(regatta, lot), total) << "S" << lot;
}

// --- file form ---

TEST(MMSSystemFileTest, WritesItsBlockByteForByte) {
    CMMSSystem system;
    // 10 sailors over 3 groups gives sizes 3,3,4 with the default fillA, so the extra sailor goes
    // to the last group.
    system.SetGroups(3, 10, riz::test::kDefaultFillA);
    system.m_nPointScheme = PointSchemeLinear;
    system.m_discards = {{4, 1, 0}};
    ArchiveBytes expected;
    expected.I32(2).I32(3).I32(1);        // type, groups, point scheme
    // The discard table is written as its row count followed by each row's three values.
    expected.I32(1).I32(4).I32(1).I32(0); // discard table
    // Group sizes use the archive's count form, then one value per group.
    expected.Count(3).I32(3).I32(3).I32(4);
    EXPECT_EQ(riz::test::StoreWith([&](riz::Archive& ar) { system.Serialize(ar); }),
              expected.Get());
}

TEST(MMSSystemFileTest, VersionGatesOfPointSchemeAndDiscardTable) {
    // The four-row table a system receives when the stream is too old to hold a discard table.
    const CDiscardsArray oldFiles{{5, 1, 1}, {10, 2, 1}, {15, 3, 2}, {20, 4, 2}};
    {
        CMMSSystem system;
        // At version 8219 the stream has neither point scheme nor discard table, so both keep or
        // receive their fallbacks.
        LoadWhole(system, ArchiveBytes().I32(2).Count(2).I32(5).I32(5).Get(), 8219);
        EXPECT_EQ(system.m_nPointScheme, PointSchemeLowWinner); // the constructor's
        EXPECT_EQ(system.m_discards, oldFiles);
        EXPECT_EQ(system.m_groupSizes, (Sizes{5, 5}));
    }
    {
        CMMSSystem system;
        // At 8222 the point scheme is read, but the discard table still comes from the old-file
        // fallback.
        LoadWhole(system, ArchiveBytes().I32(2).I32(1).Count(2).I32(5).I32(5).Get(), 8222);
        EXPECT_EQ(system.m_nPointScheme, PointSchemeLinear);
        EXPECT_EQ(system.m_discards, oldFiles);
    }
    {
        CMMSSystem system;
        // Without a version the current layout is read, and its own one-row table replaces any
        // fallback.
        LoadWhole(
            system,
            ArchiveBytes().I32(2).I32(1).I32(1).I32(7).I32(1).I32(1).Count(2).I32(5).I32(5).Get());
        EXPECT_EQ(system.m_discards, (CDiscardsArray{{7, 1, 1}}));
    }
}

TEST(MMSSystemFileTest, RegattaRoundTripAndBadBlocks) {
    riz::test::MemoryRegattaSettings settings;
    CRegatta regatta;
    riz::test::AddSailors(regatta, 10);
    {
        GroupsEditor editor;
        editor.groups = 3;
        ASSERT_TRUE(regatta.Start(ScoreSystemMMS, editor, settings));
    }
    CRegatta loaded;
    riz::test::ExpectRoundTrip(regatta, loaded, settings);
    auto* system = dynamic_cast<CMMSSystem*>(&loaded.GetScoreSystem());
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->m_nGroups, 3);
    // Group sizes survive the round trip as well as the group count.
    EXPECT_EQ(system->m_groupSizes, (Sizes{3, 3, 4}));

    // Each block is cut short or holds an out-of-range value, and Serialize must throw
    // ArchiveError rather than load it.
    for (const Bytes& bad : {ArchiveBytes().I32(300).Get(), ArchiveBytes().I32(2).Get(),
                             ArchiveBytes().I32(2).I32(0).I32(50000000).Get()}) {
        CMMSSystem broken;
        riz::Archive in = riz::Archive::ForLoading(bad);
        EXPECT_THROW(broken.Serialize(in), ArchiveError);
    }
}

TEST(MMSSystemTest, DefaultsAreKeptForTheirOwnSystemType) {
    riz::test::MemoryRegattaSettings settings;
    CMMSSystem system;
    system.m_discards = {{6, 1, 0}};
    system.SaveDefaults(settings);
    // Defaults are stored under the system type, with the table's values joined by commas.
    EXPECT_EQ(settings.discardTables, (std::map<int, std::string>{{ScoreSystemMMS, "6,1,0"}}));
    CMMSSystem other;
    other.LoadDefaults(settings);
    EXPECT_EQ(other.m_discards, system.m_discards);
}

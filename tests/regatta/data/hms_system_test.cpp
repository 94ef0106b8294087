#include "regatta/data/hms_system.h"

#include "platform/profile.h"

#include "regatta/data/regatta.h"
#include "regatta/data/score_system_factory.h"
#include "tests/regatta/data/archive_bytes.h"
#include "tests/regatta/data/regatta_play.h"
#include "tests/support/memory_regatta_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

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
using Distribution = std::array<std::int32_t, CHMSSystem::kDistributionGroups>;

// Every sailor's entries in an HMS race form one chain: his own heat, then
// each heat above that he was promoted into; no heat holds him twice, every
// entry below the top is a promotion, and every sailor of the regatta is in
// the race.
void ExpectChains(const CRegatta& regatta, const CTurn& turn) {
    std::map<const CSailor*, std::vector<const CTurnMember*>> bySailor; // lowest heat first
    for (auto g = turn.m_groups.rbegin(); g != turn.m_groups.rend(); ++g)
        for (const auto& member : (*g)->m_members)
            bySailor[member->m_pSailor].push_back(member.get());
    EXPECT_EQ(bySailor.size(), static_cast<std::size_t>(regatta.m_sailors.GetCount()))
        << "race " << turn.m_nNumber;
    for (const auto& [sailor, chain] : bySailor) {
        int heat = chain.front()->m_nGroup;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const CTurnMember& member = *chain[i];
            SCOPED_TRACE(sailor->m_strName + " in race " + std::to_string(turn.m_nNumber));
            EXPECT_EQ(member.m_nGroup, i == 0 ? heat : heat - static_cast<int>(i) + 1);
            if (i + 1 < chain.size()) {
                EXPECT_EQ(member.m_nNextGroup, NoNextGroup);
                EXPECT_EQ(member.m_nPoints, 0);
                EXPECT_NE(member.m_nPlace, 0);
            }
        }
        // The heats of the chain, found by walking the race's groups.
        std::vector<int> heats;
        for (auto g = turn.m_groups.rbegin(); g != turn.m_groups.rend(); ++g)
            for (const auto& member : (*g)->m_members)
                if (member->m_pSailor == sailor)
                    heats.push_back((*g)->m_nIndex);
        for (std::size_t i = 1; i < heats.size(); ++i)
            EXPECT_EQ(heats[i], heats[i - 1] - 1)
                << sailor->m_strName << " skips or repeats a heat";
    }
}

// Members of a group with the values a correction must keep.
std::vector<std::tuple<int, int, int, int>> Snapshot(const CTurnGroup& group) {
    std::vector<std::tuple<int, int, int, int>> values;
    for (const auto& m : group.m_members)
        values.emplace_back(m->m_pSailor->m_nLot, m->m_nPlace, m->m_nPoints, m->m_nNextGroup);
    return values;
}

// Place of every entry of a group by draw number (0 for no place).
std::map<int, int> Places(const CTurnGroup& group) {
    std::map<int, int> places;
    for (const auto& m : group.m_members)
        places[m->m_pSailor->m_nLot] = m->m_nPlace;
    return places;
}

class HMSRegattaTest : public testing::Test {
protected:
    void StartWith(int sailors, int groups) {
        riz::test::AddSailors(regatta, sailors);
        editor.groups = groups;
        ASSERT_TRUE(regatta.Start(ScoreSystemHMS, editor, settings));
        system = dynamic_cast<CHMSSystem*>(&regatta.GetScoreSystem());
        ASSERT_NE(system, nullptr);
    }
    const CTurnGroup& Group(int t, int g) const { return *regatta.GetGroup(t, g); }
    std::uint8_t NextGroup(int t, int g, int lot) const {
        return Entry(Group(t, g), lot)->m_nNextGroup;
    }
    int Points(int t, int g, int lot) const { return Entry(Group(t, g), lot)->m_nPoints; }

    GroupsEditor editor;
    riz::test::MemoryRegattaSettings settings;
    CountingHost host;
    CRegatta regatta;
    CHMSSystem* system = nullptr;
};

} // namespace

// --- group sizes and distributions ---

struct DistributionCase {
    int groups;
    int sailors;
    Sizes sizes;
    Distribution second;
    Distribution later;
};

TEST(HMSSystemTest, SetGroupsComputesSizesAndBothDistributions) {
    const DistributionCase cases[] = {
        {2, 14, {7, 7}, {4, 10}, {5, 9}},
        {2, 12, {6, 6}, {4, 8}, {4, 8}},
        {2, 30, {15, 15}, {12, 18}, {13, 17}},
        {3, 50, {16, 17, 17}, {15, 15, 20}, {16, 15, 19}},
        {4, 28, {7, 7, 7, 7}, {8, 4, 4, 12}, {6, 6, 6, 10}},
        {4, 30, {7, 7, 8, 8}, {8, 8, 4, 10}, {7, 7, 6, 10}},
        {5, 50, {10, 10, 10, 10, 10}, {10, 10, 10, 5, 15}, {10, 9, 9, 9, 13}},
        // Outside 2 to 5: sizes only, the distributions stay 0.
        {6, 40, {6, 6, 7, 7, 7, 7}, {}, {}},
        {1, 20, {20}, {}, {}},
        {0, 20, {}, {}, {}},
        {-3, 20, {}, {}, {}},
    };
    for (const DistributionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.groups) + " groups, " + std::to_string(c.sailors));
        CHMSSystem system;
        system.SetGroups(c.groups, c.sailors);
        EXPECT_EQ(system.m_nGroups, std::max(c.groups, 0));
        EXPECT_EQ(system.m_groupSizes, c.sizes);
        EXPECT_EQ(system.m_secondRaceSizes, c.second);
        EXPECT_EQ(system.m_laterRaceSizes, c.later);
    }
}

TEST(HMSSystemTest, NewSystemHasItsOwnDiscardTableAndNoGroups) {
    CHMSSystem system;
    EXPECT_EQ(system.m_discards, (CDiscardsArray{{5, 1, 1}, {11, 2, 1}, {20, 3, 2}, {28, 4, 2}}));
    EXPECT_EQ(system.m_nGroups, 0);
    EXPECT_EQ(system.m_secondRaceSizes, Distribution{});
    EXPECT_EQ(system.FirstGroupToSail(0), 0); // no groups: no negative index
}

TEST(HMSSystemTest, TextsAndHeatOrder) {
    CHMSSystem system;
    system.SetGroups(4, 30);
    EXPECT_EQ(system.GetDescription(), "HMS-System\r\nAnzahl Gruppen: 4\r\n"
                                       "2. Lauf:\tA: 8 B: 8 C: 4 D: 10 \r\n"
                                       "ab 3. Lauf:\tA: 7 B: 7 C: 6 D: 10 \r\n");
    EXPECT_EQ(system.GetTurnName(0), "Lauf");
    EXPECT_EQ(system.GetTurnName(7), "Lauf");
    EXPECT_EQ(system.GetMainRaceText(), "");
    EXPECT_EQ(system.GetSeedingText(), "");
    EXPECT_TRUE(system.AllowsNoNextGroup());
    EXPECT_EQ(system.FirstGroupToSail(1), 3);
    EXPECT_EQ(system.NextGroupToSail(1, 3), 2);
    EXPECT_EQ(system.NextGroupToSail(1, 0), 0);
}

TEST(HMSSystemTest, SixGroupsFormRacesWithoutReadingPastTheDistributions) {
    CRegatta regatta;
    riz::test::AddSailors(regatta, 40);
    CHMSSystem system;
    system.SetGroups(6, 40);
    CSailorPtrList all = regatta.m_sailors.GetAll();
    system.CreateTurn(regatta, all, 0);
    system.CreateTurn(regatta, all, 1);
    system.CreateTurn(regatta, all, 2);
    EXPECT_EQ(Lots(*regatta.GetGroup(0, 5)).size(), 7u);
    for (int g = 0; g < 6; ++g) {
        EXPECT_TRUE(regatta.GetGroup(1, g)->m_members.empty()); // every entry 0
        EXPECT_TRUE(regatta.GetGroup(2, g)->m_members.empty());
    }
    EXPECT_EQ(system.GetLaterRaceSize(5), 0);
    EXPECT_EQ(system.GetSecondRaceSize(200), 0);
    EXPECT_EQ(system.GetSecondRaceSize(-1), 0);
    EXPECT_EQ(system.GetDescription(), "HMS-System\r\nAnzahl Gruppen: 6\r\n2. Lauf:\t\r\n"
                                       "ab 3. Lauf:\t\r\n");
}

TEST(HMSSystemTest, CreateTurnStopsWhenTheListRunsOut) {
    CRegatta regatta;
    riz::test::AddSailors(regatta, 13);
    CHMSSystem system;
    system.SetGroups(2, 14); // second race 4, 10
    CSailorPtrList all = regatta.m_sailors.GetAll();
    system.CreateTurn(regatta, all, 0); // 13 in 2 groups: 6, 7
    system.CreateTurn(regatta, all, 1);
    EXPECT_EQ(Lots(*regatta.GetGroup(0, 0)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Lots(*regatta.GetGroup(0, 1)).size(), 7u);
    EXPECT_EQ(Lots(*regatta.GetGroup(1, 0)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Lots(*regatta.GetGroup(1, 1)).size(), 9u);
    for (const auto& member : regatta.GetGroup(1, 1)->m_members)
        EXPECT_EQ(member->m_nGroup, 1);
}

// --- scoring ---

struct ScoreCase {
    const char* name;
    int turnNumber;
    int group;
    int place;
    int penalty;
    int scheme;
    int points;
    int nextGroup;
};

TEST(HMSSystemTest, ScoreResultPointsAndNextGroups) {
    // Three groups of a regatta of 30: group A with 5 sailors of its own and
    // one carried up from B (not counted for the offset), B with 8 entries
    // of which none stays (so A keeps only its first 6 - 9 + 0 places: none),
    // C whose 9 staying members keep places 1 to 5 of B in B
    // (8 - later C 12 + 9 = 5).
    CHMSSystem system;
    system.SetGroups(3, 30);
    ASSERT_EQ(system.GetLaterRaceSize(2), 12);
    std::vector<CSailor> sailors(30);
    CTurn turn;
    std::array<CTurnGroup*, 3> groups{};
    for (int g = 0; g < 3; ++g) {
        auto group = std::make_unique<CTurnGroup>();
        group->m_nIndex = g;
        groups[static_cast<std::size_t>(g)] = turn.AddGroup(std::move(group));
    }
    auto add = [&](int g, int byte, int nextGroup) {
        auto m = std::make_unique<CTurnMember>();
        m->m_pSailor = &sailors[0];
        m->m_nGroup = static_cast<std::uint8_t>(byte);
        m->m_nNextGroup = static_cast<std::uint8_t>(nextGroup);
        return groups[static_cast<std::size_t>(g)]->AddMember(std::move(m));
    };
    for (int i = 0; i < 5; ++i)
        add(0, 0, NoNextGroup);
    add(0, 1, NoNextGroup);
    for (int i = 0; i < 8; ++i)
        add(1, 1, NoNextGroup);
    for (int i = 0; i < 10; ++i)
        add(2, 2, i < 9 ? 2 : NoNextGroup);
    const std::array<std::int32_t, 5> penalties{1, 1, 1, 2, 1};

    const ScoreCase cases[] = {
        {"race 1, second place, scheme 0", 0, 1, 2, PenaltyNone, 0, 17, NoNextGroup},
        {"race 1, second place, scheme 1", 0, 1, 2, PenaltyNone, 1, 20, NoNextGroup},
        {"race 1, DSQ in 30 with addition 2", 0, 2, 9, PenaltyDSQ, 0, 320, NoNextGroup},
        {"fourth of B moves up", 1, 1, 4, PenaltyNone, 0, 0, NoNextGroup},
        {"first of C moves up", 2, 2, 1, PenaltyNone, 1, 0, NoNextGroup},
        {"fourth of A, scheme 0", 1, 0, 4, PenaltyNone, 0, 40, 1},
        {"fourth of A, scheme 1", 1, 0, 4, PenaltyNone, 1, 40, 1},
        {"last staying place of B stays", 1, 1, 5, PenaltyNone, 0, 50 + 50, 1},
        {"next place of B drops", 1, 1, 6, PenaltyNone, 0, 60 + 50, 2},
        {"DSQ in B plus 5 better starters", 1, 1, 7, PenaltyDSQ, 0, 320 + 50, 2},
        {"DNF in B: members of the heat", 1, 1, 8, PenaltyDNF, 0, 90 + 50, 2},
        {"last group keeps its group", 1, 2, 6, PenaltyNone, 0, 60 + 130, 2},
        {"unplaced in B: no next group", 1, 1, 0, PenaltyNone, 0, 0, NoNextGroup},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        turn.m_nNumber = c.turnNumber;
        system.m_nPointScheme = c.scheme;
        CTurnMember entry;
        entry.m_nPlace = static_cast<std::int8_t>(c.place);
        entry.m_nPenalty = c.penalty;
        system.ScoreResult(entry, turn, *groups[static_cast<std::size_t>(c.group)], 30, penalties);
        EXPECT_EQ(entry.m_nPoints, c.points);
        EXPECT_EQ(entry.m_nNextGroup, c.nextGroup);
    }
}

TEST(HMSSystemTest, CanEnterResultNeedsTheHeatBelowFromTheSecondRace) {
    CHMSSystem system;
    system.SetGroups(3, 30);
    CTurn turn;
    for (int g = 0; g < 3; ++g) {
        auto group = std::make_unique<CTurnGroup>();
        group->m_nIndex = g;
        turn.AddGroup(std::move(group));
    }
    EXPECT_TRUE(system.CanEnterResult(turn, *turn.GetGroup(0))); // race 1: any order
    turn.m_nNumber = 1;
    EXPECT_FALSE(system.CanEnterResult(turn, *turn.GetGroup(0)));
    EXPECT_FALSE(system.CanEnterResult(turn, *turn.GetGroup(1)));
    EXPECT_TRUE(system.CanEnterResult(turn, *turn.GetGroup(2)));
    turn.GetGroup(2)->m_bDone = true;
    EXPECT_TRUE(system.CanEnterResult(turn, *turn.GetGroup(1)));
    EXPECT_FALSE(system.CanEnterResult(turn, *turn.GetGroup(0)));
}

// --- whole regattas through the race progression ---

TEST_F(HMSRegattaTest, TwelveSailorsInTwoGroupsOverFourRaces) {
    StartWith(12, 2); // sizes 6, 6; second race 4, 8 (9 / 4 truncates); later 4, 8
    EXPECT_EQ(system->m_secondRaceSizes, (Distribution{4, 8}));
    EXPECT_EQ(system->m_laterRaceSizes, (Distribution{4, 8}));
    EXPECT_EQ(Lots(Group(0, 0)), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Lots(Group(0, 1)), (std::vector<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(regatta.GetFirstGroupToSail(0), 1);

    // Race 1: places only, nobody gets a next group.
    RaceProgressionResult r = EnterResult(regatta, host, 0, 1, {7, 8, 9, 10, 11, 12});
    EXPECT_EQ(r.step, Step::NextGroup);
    EXPECT_EQ(r.group, 0);
    r = EnterResult(regatta, host, 0, 0, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(r.step, Step::NextTurnCreated);
    EXPECT_EQ(r.turn, 1);
    EXPECT_EQ(r.group, 1);
    EXPECT_EQ(Points(0, 0, 2), 17);
    EXPECT_EQ(NextGroup(0, 0, 1), NoNextGroup);

    // Race 2 from the standings: equal points are ordered by draw number.
    EXPECT_EQ(Lots(Group(1, 0)), (std::vector<int>{1, 7, 2, 8}));
    EXPECT_EQ(Lots(Group(1, 1)), (std::vector<int>{3, 9, 4, 10, 5, 11, 6, 12}));
    EXPECT_FALSE(regatta.CanEnterResult(regatta.GetTurn(1), regatta.GetGroup(1, 0)));

    r = EnterResult(regatta, host, 1, 1, {12, 11, 10, 9, 6, 5, 4, 3});
    EXPECT_EQ(r.step, Step::NextGroup);
    EXPECT_EQ(r.group, 0);
    EXPECT_EQ(Points(1, 1, 12), 0);
    EXPECT_EQ(NextGroup(1, 1, 12), NoNextGroup);
    EXPECT_EQ(Points(1, 1, 6), 50 + 40); // behind the 4 who started in A
    EXPECT_EQ(Points(1, 1, 3), 80 + 40);
    EXPECT_EQ(NextGroup(1, 1, 3), 1);
    // The first four sail again in A (in B's list order), without a place,
    // with B's index.
    EXPECT_EQ(Lots(Group(1, 0)), (std::vector<int>{1, 7, 2, 8, 9, 10, 11, 12}));
    EXPECT_EQ(Entry(Group(1, 0), 12)->m_nGroup, 1);
    EXPECT_EQ(Entry(Group(1, 0), 12)->m_nPlace, 0);

    // A: 8 - later B 8 + 4 staying in B = places 1 to 4 stay.
    r = EnterResult(regatta, host, 1, 0, {12, 1, 11, 7, 10, 2, 9, 8});
    EXPECT_EQ(r.step, Step::NextTurnCreated);
    EXPECT_EQ(NextGroup(1, 0, 7), 0);
    EXPECT_EQ(NextGroup(1, 0, 10), 1);
    EXPECT_EQ(Points(1, 0, 12), 0);
    EXPECT_EQ(Points(1, 0, 8), 80);
    const std::map<int, int> afterTwo{{1, 17},  {7, 40},  {2, 77},  {8, 97},  {3, 150}, {9, 100},
                                      {4, 150}, {10, 90}, {5, 150}, {11, 80}, {6, 150}, {12, 60}};
    for (const auto& [lot, total] : afterTwo)
        EXPECT_EQ(Total(regatta, lot), total) << "S" << lot;

    // Race 3 from the next groups, sizes by the later-race distribution.
    EXPECT_EQ(Lots(Group(2, 0)), (std::vector<int>{1, 7, 11, 12}));
    EXPECT_EQ(Lots(Group(2, 1)), (std::vector<int>{2, 8, 9, 10, 3, 4, 5, 6}));
    EXPECT_TRUE(regatta.CanChangeGroups());

    // Heat B entered, A partly entered, then B entered again with 2 for 6:
    // 6 leaves A with his result, 2 joins without a place, A is open.
    EnterResult(regatta, host, 2, 1, {3, 4, 5, 6, 2, 8, 10, 9});
    EXPECT_EQ(Lots(Group(2, 0)), (std::vector<int>{1, 7, 11, 12, 3, 4, 5, 6}));
    r = EnterResult(regatta, host, 2, 0, {1, 7, 12, 11, 3, 4, 5});
    EXPECT_EQ(r.step, Step::GroupOpen);
    r = EnterResult(regatta, host, 2, 1, {3, 4, 5, 2, 6, 8, 10, 9});
    EXPECT_EQ(r.step, Step::NextGroup);
    EXPECT_EQ(host.groupsToEnterAgain, (std::vector<int>{0})); // A holds places
    host.groupsToEnterAgain.clear();
    EXPECT_EQ(Lots(Group(2, 0)), (std::vector<int>{1, 7, 11, 12, 3, 4, 5, 2}));
    EXPECT_EQ(Entry(Group(2, 0), 5)->m_nPlace, 7); // kept
    EXPECT_EQ(Entry(Group(2, 0), 2)->m_nPlace, 0);
    EXPECT_FALSE(Group(2, 0).m_bDone);
    ExpectChains(regatta, *regatta.GetTurn(2));

    // The same promoted set in another order leaves A as it is.
    const auto before = Snapshot(Group(2, 0));
    EnterResult(regatta, host, 2, 1, {5, 4, 3, 2, 6, 8, 9, 10});
    EXPECT_EQ(Snapshot(Group(2, 0)), before);
    EXPECT_TRUE(host.groupsToEnterAgain.empty());

    r = EnterResult(regatta, host, 2, 0, {1, 7, 11, 12, 3, 4, 5, 2});
    EXPECT_EQ(r.step, Step::NextTurnCreated);
    const std::map<int, int> afterThree{{1, 17},  {7, 57},  {12, 100}, {11, 110},
                                        {3, 200}, {4, 210}, {5, 220},  {2, 157},
                                        {6, 240}, {8, 197}, {9, 210},  {10, 210}};
    for (const auto& [lot, total] : afterThree)
        EXPECT_EQ(Total(regatta, lot), total) << "S" << lot;
    EXPECT_EQ(Lots(Group(3, 0)), (std::vector<int>{1, 7, 11, 12}));
    EXPECT_EQ(Lots(Group(3, 1)), (std::vector<int>{3, 4, 5, 2, 8, 9, 10, 6}));

    // Race 4's heat B is done; then a heat of race 3, the race before the
    // last, is entered again with 6 promoted instead of 2: race 3's A holds
    // exactly the new set and is open, race 4 stays as it was, and the user
    // is told to enter A again, not that the change no longer matters.
    EnterResult(regatta, host, 3, 1, {6, 8, 9, 10, 3, 4, 5, 2});
    const auto race4A = Snapshot(Group(3, 0));
    const auto race4B = Snapshot(Group(3, 1));
    r = EnterResult(regatta, host, 2, 1, {3, 4, 5, 6, 2, 8, 9, 10});
    EXPECT_EQ(r.step, Step::Recalculated);
    EXPECT_EQ(host.notices, 0);
    EXPECT_EQ(host.questions, 0);
    EXPECT_EQ(host.groupsToEnterAgain, (std::vector<int>{0}));
    EXPECT_EQ(Lots(Group(2, 0)), (std::vector<int>{1, 7, 11, 12, 3, 4, 5, 6}));
    EXPECT_EQ(Entry(Group(2, 0), 6)->m_nPlace, 0);
    EXPECT_FALSE(Group(2, 0).m_bDone);
    EXPECT_EQ(Snapshot(Group(3, 0)), race4A);
    EXPECT_EQ(Snapshot(Group(3, 1)), race4B);
    EXPECT_TRUE(Group(3, 1).m_bDone);
    ExpectChains(regatta, *regatta.GetTurn(2));

    r = EnterResult(regatta, host, 2, 0, {1, 7, 11, 12, 3, 4, 5, 6});
    EXPECT_EQ(host.questions, 1);
    EXPECT_EQ(r.step, Step::Recalculated); // not rebuilt: the host says no
    EXPECT_EQ(host.notices, 1);
    // Counted once each: S2 drops to B (5th, 90), S6 finishes last in A (80).
    EXPECT_EQ(Total(regatta, 2), 17 + 60 + 90 + 120);
    EXPECT_EQ(Total(regatta, 6), 60 + 90 + 0 + 80 + 0);
    for (int t = 1; t < 3; ++t)
        ExpectChains(regatta, *regatta.GetTurn(t));
}

TEST_F(HMSRegattaTest, RebuiltRaceIgnoresTheDeletedRacesResults) {
    StartWith(12, 2);
    EnterResult(regatta, host, 0, 1, {7, 8, 9, 10, 11, 12});
    EnterResult(regatta, host, 0, 0, {1, 2, 3, 4, 5, 6});
    EnterResult(regatta, host, 1, 1, {12, 11, 10, 9, 6, 5, 4, 3});

    // Race 1's A in reverse, and race 2 formed anew: S6 now won race 1, and
    // his place in the deleted race 2 no longer counts.
    host.rebuild = true;
    const RaceProgressionResult r = EnterResult(regatta, host, 0, 0, {6, 5, 4, 3, 2, 1});
    EXPECT_EQ(r.step, Step::LastTurnRebuilt);
    EXPECT_EQ(Total(regatta, 6), 0);
    EXPECT_EQ(Lots(Group(1, 0)), (std::vector<int>{6, 7, 5, 8}));
}

// Race 2 complete and race 3 formed; then a heat of race 2 is entered again
// with another sailor promoted. The heat above loses the one no longer
// promoted, its placed sailors behind him move up, the new one waits
// without a place, and the user is told to enter that heat again; once the
// race is complete again, the rebuild question comes.
TEST_F(HMSRegattaTest, CorrectingAHeatBelowAnEnteredHeatAsksToEnterItAgain) {
    StartWith(12, 2);
    EnterResult(regatta, host, 0, 1, {7, 8, 9, 10, 11, 12});
    EnterResult(regatta, host, 0, 0, {1, 2, 3, 4, 5, 6});
    EnterResult(regatta, host, 1, 1, {12, 11, 10, 9, 6, 5, 4, 3});
    EnterResult(regatta, host, 1, 0, {12, 1, 10, 7, 11, 2, 9, 8}, {{8, PenaltyDSQ}});
    ASSERT_EQ(regatta.m_turns.GetCount(), 3);

    // 6 fourth instead of 9: 9 leaves A, where he was seventh before S8's DSQ.
    RaceProgressionResult r = EnterResult(regatta, host, 1, 1, {12, 11, 10, 6, 9, 5, 4, 3});
    EXPECT_EQ(r.step, Step::Recalculated);
    EXPECT_EQ(host.groupsToEnterAgain, (std::vector<int>{0}));
    EXPECT_EQ(host.notices, 0);
    EXPECT_EQ(host.questions, 0);
    EXPECT_EQ(
        Places(Group(1, 0)),
        (std::map<int, int>{{12, 1}, {1, 2}, {10, 3}, {7, 4}, {11, 5}, {2, 6}, {8, 7}, {6, 0}}));
    EXPECT_FALSE(Group(1, 0).m_bDone);
    ExpectChains(regatta, *regatta.GetTurn(1));

    host.rebuild = true;
    r = EnterResult(regatta, host, 1, 0, {12, 1, 10, 7, 11, 2, 6, 8}, {{8, PenaltyDSQ}});
    EXPECT_EQ(host.questions, 1);
    EXPECT_EQ(r.step, Step::LastTurnRebuilt);
    EXPECT_EQ(host.notices, 0);
    EXPECT_EQ(host.groupsToEnterAgain.size(), 1u);
}

// Three groups: a sailor promoted from C through B into A is no longer
// promoted from C. He leaves B and A, both close their places, B is to be
// entered again, then A (which B's new promoted sailor joins), then the
// race is complete again.
TEST_F(HMSRegattaTest, CorrectionReachesEveryHeatTheSailorWasCarriedInto) {
    StartWith(18, 3); // second race 6, 3, 9
    for (int g = 2; g >= 0; --g)
        EnterResult(regatta, host, 0, g, Lots(Group(0, g)));
    ASSERT_EQ(Lots(Group(1, 1)), (std::vector<int>{3, 9, 15}));
    ASSERT_EQ(Lots(Group(1, 2)), (std::vector<int>{4, 10, 16, 5, 11, 17, 6, 12, 18}));
    EnterResult(regatta, host, 1, 2, {4, 10, 16, 5, 11, 17, 6, 12, 18});
    EnterResult(regatta, host, 1, 1, {3, 9, 15, 4, 10, 16, 5});
    EnterResult(regatta, host, 1, 0, {4, 1, 7, 13, 2, 8, 14, 3, 9, 15});
    ASSERT_EQ(regatta.m_turns.GetCount(), 3);

    RaceProgressionResult r = EnterResult(regatta, host, 1, 2, {11, 10, 16, 5, 4, 17, 6, 12, 18});
    EXPECT_EQ(r.step, Step::Recalculated);
    EXPECT_EQ(host.groupsToEnterAgain, (std::vector<int>{1}));
    EXPECT_EQ(Places(Group(1, 1)),
              (std::map<int, int>{{3, 1}, {9, 2}, {15, 3}, {10, 4}, {16, 5}, {5, 6}, {11, 0}}));
    EXPECT_EQ(Places(Group(1, 0)),
              (std::map<int, int>{
                  {1, 1}, {7, 2}, {13, 3}, {2, 4}, {8, 5}, {14, 6}, {3, 7}, {9, 8}, {15, 9}}));
    EXPECT_FALSE(Group(1, 1).m_bDone);
    EXPECT_FALSE(Group(1, 0).m_bDone);

    // B again: 11 goes on up into A, which holds places: A too is to be
    // entered again, and until then nothing says the change no longer counts.
    r = EnterResult(regatta, host, 1, 1, {11, 3, 9, 15, 10, 16, 5});
    EXPECT_EQ(r.step, Step::Recalculated);
    EXPECT_EQ(host.groupsToEnterAgain, (std::vector<int>{1, 0}));
    EXPECT_EQ(Entry(Group(1, 0), 11)->m_nPlace, 0);
    ExpectChains(regatta, *regatta.GetTurn(1));

    host.rebuild = true;
    r = EnterResult(regatta, host, 1, 0, {11, 1, 7, 13, 2, 8, 14, 3, 9, 15});
    EXPECT_EQ(r.step, Step::LastTurnRebuilt);
    EXPECT_EQ(host.questions, 1);
    EXPECT_EQ(host.notices, 0);
}

TEST_F(HMSRegattaTest, TwentyEightSailorsInFourGroups) {
    StartWith(28, 4); // second race 8, 4, 4, 12 ((28 + 7) / 16 truncates); later 6, 6, 6, 10
    EXPECT_EQ(system->m_secondRaceSizes, (Distribution{8, 4, 4, 12}));
    for (int g = 3; g >= 0; --g) {
        std::vector<int> order = Lots(Group(0, g));
        EnterResult(regatta, host, 0, g, order);
    }
    ASSERT_EQ(regatta.m_turns.GetCount(), 2);
    EXPECT_EQ(Lots(Group(1, 0)), (std::vector<int>{1, 8, 15, 22, 2, 9, 16, 23}));
    EXPECT_EQ(Lots(Group(1, 1)), (std::vector<int>{3, 10, 17, 24}));
    EXPECT_EQ(Lots(Group(1, 2)), (std::vector<int>{4, 11, 18, 25}));
    EXPECT_EQ(Lots(Group(1, 3)), (std::vector<int>{5, 12, 19, 26, 6, 13, 20, 27, 7, 14, 21, 28}));

    // Every heat finishes in list order, from D up to A.
    for (int g = 3; g >= 0; --g) {
        RaceProgressionResult r = EnterResult(regatta, host, 1, g, Lots(Group(1, g)));
        EXPECT_EQ(r.step, g == 0 ? Step::NextTurnCreated : Step::NextGroup);
    }
    EXPECT_EQ(Points(1, 3, 6), 50 + 160); // behind A 8, B 4, C 4
    EXPECT_EQ(Points(1, 3, 28), 120 + 160);
    EXPECT_EQ(Lots(Group(1, 2)), (std::vector<int>{4, 11, 18, 25, 5, 12, 19, 26}));
    EXPECT_EQ(Points(1, 2, 5), 50 + 120);
    EXPECT_EQ(NextGroup(1, 2, 12), 2); // 8 - 10 + 8 = 6: places 5, 6 stay
    EXPECT_EQ(NextGroup(1, 2, 19), 3);
    EXPECT_EQ(NextGroup(1, 1, 4), 2); // 8 - 6 + 2 = 4: all of 5 to 8 drop
    EXPECT_EQ(Points(1, 1, 25), 80 + 80);
    EXPECT_EQ(NextGroup(1, 0, 9), 0); // 12 - 6 + 0 = 6
    EXPECT_EQ(NextGroup(1, 0, 16), 1);
    EXPECT_EQ(Points(1, 0, 24), 120);
    EXPECT_EQ(Total(regatta, 5), 50 + 0 + 170);
    ExpectChains(regatta, *regatta.GetTurn(1));

    EXPECT_EQ(Lots(Group(2, 0)), (std::vector<int>{1, 8, 15, 22, 2, 9}));
    EXPECT_EQ(Lots(Group(2, 1)), (std::vector<int>{16, 23, 3, 10, 17, 24}));
    EXPECT_EQ(Lots(Group(2, 2)), (std::vector<int>{4, 11, 18, 25, 5, 12}));
    EXPECT_EQ(Lots(Group(2, 3)), (std::vector<int>{19, 26, 6, 13, 20, 27, 7, 14, 21, 28}));

    for (int g = 3; g >= 0; --g)
        EnterResult(regatta, host, 2, g, Lots(Group(2, g)));
    EXPECT_EQ(Points(2, 3, 20), 50 + 180);
    ExpectChains(regatta, *regatta.GetTurn(2));
    ASSERT_EQ(regatta.m_turns.GetCount(), 4);
    std::vector<std::size_t> sizes;
    for (int g = 0; g < 4; ++g)
        sizes.push_back(Group(3, g).m_members.size());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{6, 6, 6, 10}));
}

// --- corrections of an entered heat ---

TEST(HMSCarryPromotedTest, CorrectionsKeepEverySailorInOneChain) {
    // Three heats of race 2: C's first four went up to B, B's first four
    // (two of them from C) went up to A; all heats done.
    CRegatta regatta;
    riz::test::AddSailors(regatta, 18);
    auto turn = std::make_unique<CTurn>();
    turn->m_nNumber = 1;
    std::array<CTurnGroup*, 3> heats{};
    for (int g = 0; g < 3; ++g) {
        auto group = std::make_unique<CTurnGroup>();
        group->m_nIndex = g;
        group->m_bDone = true;
        heats[static_cast<std::size_t>(g)] = turn->AddGroup(std::move(group));
    }
    auto add = [&](int heat, int lot, int byte, int place, bool promoted) {
        auto m = std::make_unique<CTurnMember>();
        m->m_pSailor = riz::test::SailorWithLot(regatta, lot);
        m->m_nGroup = static_cast<std::uint8_t>(byte);
        m->m_nPlace = static_cast<std::int8_t>(place);
        m->m_nPoints = promoted ? 0 : 10 * place + 60;
        m->m_nNextGroup = promoted ? NoNextGroup : static_cast<std::uint8_t>(heat);
        heats[static_cast<std::size_t>(heat)]->AddMember(std::move(m));
    };
    for (int i = 0; i < 6; ++i) // C: 13 to 18, 13 to 16 promoted
        add(2, 13 + i, 2, i + 1, i < 4);
    for (int i = 0; i < 6; ++i) // B: 7 to 12, then 13 to 16
        add(1, 7 + i, 1, i < 2 ? 3 + i : i + 5, i < 2);
    add(1, 13, 2, 1, true);
    add(1, 14, 2, 2, true);
    add(1, 15, 2, 5, false);
    add(1, 16, 2, 6, false);
    // B's promoted: 13, 14 (places 1, 2), 7, 8 (places 3, 4).
    for (int i = 0; i < 6; ++i) // A: 1 to 6, then 13, 14, 7, 8 from B
        add(0, 1 + i, 0, i + 1, false);
    for (int lot : {13, 14, 7, 8})
        add(0, lot, 1, 7 + (lot % 4), false);
    regatta.m_turns.AddTail(std::move(turn));
    CTurn& race = *regatta.GetTurn(0);
    for (int i = 0; i < 18; ++i)
        ASSERT_NE(riz::test::SailorWithLot(regatta, i + 1), nullptr);

    // Unchanged set: nothing above changes, not even the done flags.
    const auto b = Snapshot(*heats[1]);
    const auto a = Snapshot(*heats[0]);
    EXPECT_FALSE(CHMSSystem::CarryPromotedInTurn(race, 2));
    EXPECT_EQ(Snapshot(*heats[1]), b);
    EXPECT_EQ(Snapshot(*heats[0]), a);
    EXPECT_TRUE(heats[1]->m_bDone);
    EXPECT_TRUE(heats[0]->m_bDone);

    // C entered again: 14 is no longer promoted, 17 is. 14 leaves B and A
    // (he had gone on up), the placed sailors behind him move up a place, 17
    // joins B without a place; both heats are open and must be entered again.
    Entry(*heats[2], 14)->m_nPlace = 5;
    Entry(*heats[2], 14)->m_nPoints = 110;
    Entry(*heats[2], 14)->m_nNextGroup = 2;
    Entry(*heats[2], 17)->m_nPlace = 2;
    Entry(*heats[2], 17)->m_nPoints = 0;
    Entry(*heats[2], 17)->m_nNextGroup = NoNextGroup;
    EXPECT_TRUE(CHMSSystem::CarryPromotedInTurn(race, 2));
    EXPECT_EQ(Lots(*heats[1]), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 15, 16, 17}));
    EXPECT_EQ(Entry(*heats[1], 17)->m_nGroup, 2);
    EXPECT_EQ(Places(*heats[1]), (std::map<int, int>{{13, 1},
                                                     {7, 2},
                                                     {8, 3},
                                                     {15, 4},
                                                     {16, 5},
                                                     {9, 6},
                                                     {10, 7},
                                                     {11, 8},
                                                     {12, 9},
                                                     {17, 0}}));
    EXPECT_FALSE(heats[1]->m_bDone);
    EXPECT_EQ(Lots(*heats[0]), (std::vector<int>{1, 2, 3, 4, 5, 6, 13, 7, 8}));
    EXPECT_EQ(Places(*heats[0]),
              (std::map<int, int>{
                  {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {8, 7}, {13, 8}, {7, 9}}));
    EXPECT_FALSE(heats[0]->m_bDone);
    ExpectChains(regatta, race);

    // Only sailors with a place are carried; group A and race 1 carry nothing.
    // B holds places, so it must be entered again, even though it is open.
    Entry(*heats[2], 17)->m_nPlace = 0;
    EXPECT_TRUE(CHMSSystem::CarryPromotedInTurn(race, 2));
    EXPECT_EQ(Entry(*heats[1], 17), nullptr);
    const auto aNow = Snapshot(*heats[0]);
    CHMSSystem::CarryPromotedInTurn(race, 0);
    race.m_nNumber = 0;
    CHMSSystem::CarryPromotedInTurn(race, 1);
    EXPECT_EQ(Snapshot(*heats[0]), aNow);
}

// --- file form ---

namespace {

void Configure(CHMSSystem& system) {
    system.SetGroups(2, 14);
    system.m_nPointScheme = PointSchemeLinear;
    system.m_discards = {{5, 1, 1}, {9, 2, 0}};
}

ArchiveBytes ConfiguredBlockAfterType() {
    ArchiveBytes b;
    b.I32(2).I32(4).I32(10).I32(0).I32(0).I32(0).I32(5).I32(9).I32(0).I32(0).I32(0);
    return b;
}

} // namespace

TEST(HMSSystemFileTest, WritesItsBlockByteForByte) {
    CHMSSystem system;
    Configure(system);
    ArchiveBytes expected;
    expected.I32(3).Append(ConfiguredBlockAfterType().Get());
    expected.I32(1);                                           // point scheme
    expected.I32(2).I32(5).I32(1).I32(1).I32(9).I32(2).I32(0); // discard table
    expected.Count(2).I32(7).I32(7);                           // group sizes
    EXPECT_EQ(riz::test::StoreWith([&](riz::Archive& ar) { system.Serialize(ar); }),
              expected.Get());
}

TEST(HMSSystemFileTest, RegattaRoundTripCreatesTheSystemByItsNumber) {
    riz::test::MemoryRegattaSettings settings;
    CRegatta regatta;
    riz::test::AddSailors(regatta, 14);
    {
        GroupsEditor editor;
        editor.groups = 2;
        editor.pointScheme = PointSchemeLinear;
        ASSERT_TRUE(regatta.Start(ScoreSystemHMS, editor, settings));
    }
    CRegatta loaded;
    riz::test::ExpectRoundTrip(regatta, loaded, settings);
    auto* system = dynamic_cast<CHMSSystem*>(&loaded.GetScoreSystem());
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->m_nGroups, 2);
    EXPECT_EQ(system->m_nPointScheme, PointSchemeLinear);
    EXPECT_EQ(system->m_secondRaceSizes, (Distribution{4, 10}));
    EXPECT_EQ(system->m_laterRaceSizes, (Distribution{5, 9}));
    EXPECT_EQ(system->m_groupSizes, (Sizes{7, 7}));
    EXPECT_EQ(system->m_discards, regatta.GetScoreSystem().m_discards);
}

TEST(HMSSystemFileTest, VersionGatesOfPointSchemeAndDiscardTable) {
    const CDiscardsArray defaults{{5, 1, 1}, {11, 2, 1}, {20, 3, 2}, {28, 4, 2}};
    {
        // 8219: no point scheme, no discard table.
        CHMSSystem system;
        system.m_discards = {{1, 1, 1}};
        LoadWhole(system, ArchiveBytes(ConfiguredBlockAfterType()).Count(2).I32(7).I32(7).Get(),
                  8219);
        EXPECT_EQ(system.m_nPointScheme, PointSchemeLowWinner);
        EXPECT_EQ(system.m_discards, defaults);
        EXPECT_EQ(system.m_groupSizes, (Sizes{7, 7}));
    }
    {
        // 8222: the point scheme, still no discard table.
        CHMSSystem system;
        LoadWhole(system,
                  ArchiveBytes(ConfiguredBlockAfterType()).I32(1).Count(2).I32(7).I32(7).Get(),
                  8222);
        EXPECT_EQ(system.m_nPointScheme, PointSchemeLinear);
        EXPECT_EQ(system.m_discards, defaults);
    }
    {
        // 8223: an empty stored table stays empty.
        CHMSSystem system;
        LoadWhole(
            system,
            ArchiveBytes(ConfiguredBlockAfterType()).I32(0).I32(0).Count(2).I32(7).I32(7).Get());
        EXPECT_TRUE(system.m_discards.empty());
        EXPECT_EQ(system.m_secondRaceSizes, (Distribution{4, 10}));
    }
}

TEST(HMSSystemFileTest, TwoHundredGroupsReadAndPlayWithoutReadingPastTheArrays) {
    CHMSSystem system;
    ArchiveBytes block;
    block.I32(200);
    for (int i = 0; i < 10; ++i)
        block.I32(3);
    block.I32(0).I32(0).Count(0);
    LoadWhole(system, block.Get());
    EXPECT_EQ(system.m_nGroups, 200);

    CRegatta regatta;
    riz::test::AddSailors(regatta, 12);
    CSailorPtrList all = regatta.m_sailors.GetAll();
    system.CreateTurn(regatta, all, 2);
    CTurn& turn = *regatta.GetTurn(0);
    EXPECT_EQ(turn.GetGroupCount(), 200);
    EXPECT_EQ(Lots(*turn.GetGroup(3)), (std::vector<int>{10, 11, 12}));
    EXPECT_TRUE(turn.GetGroup(5)->m_members.empty());
    CTurnMember entry;
    entry.m_nPlace = 6;
    const std::array<std::int32_t, 5> penalties{};
    system.ScoreResult(entry, turn, *turn.GetGroup(150), 12, penalties);
    EXPECT_EQ(entry.m_nPoints, 60 + 120);
    EXPECT_EQ(entry.m_nNextGroup, 151); // nobody stays in the empty heat below
    EXPECT_EQ(system.FirstGroupToSail(0), 199);
    EXPECT_EQ(system.GetDescription(), "HMS-System\r\nAnzahl Gruppen: 200\r\n"
                                       "2. Lauf:\tA: 3 B: 3 C: 3 D: 3 E: 3 \r\n"
                                       "ab 3. Lauf:\tA: 3 B: 3 C: 3 D: 3 E: 3 \r\n");
}

TEST(HMSSystemFileTest, BadBlocksAreRefused) {
    struct BadCase {
        const char* name;
        Bytes bytes;
        riz::ArchiveError::Cause cause;
    };
    const BadCase cases[] = {
        {"256 groups", ArchiveBytes().I32(256).Get(), ArchiveError::Cause::Generic},
        {"negative group count", ArchiveBytes().I32(-1).Get(), ArchiveError::Cause::Generic},
        {"cut in the distributions", ArchiveBytes().I32(2).I32(4).I32(10).Get(),
         ArchiveError::Cause::EndOfFile},
        {"discard count beyond the file",
         ArchiveBytes(ConfiguredBlockAfterType()).I32(1).I32(100000000).Get(),
         ArchiveError::Cause::EndOfFile},
        {"group sizes beyond the file",
         ArchiveBytes(ConfiguredBlockAfterType()).I32(1).I32(0).Count(60000).Get(),
         ArchiveError::Cause::EndOfFile},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        CHMSSystem system;
        riz::Archive ar = riz::Archive::ForLoading(c.bytes);
        try {
            system.Serialize(ar);
            ADD_FAILURE() << "no error";
        } catch (const ArchiveError& e) {
            EXPECT_EQ(e.GetCause(), c.cause);
        }
    }
}

TEST(HMSSystemTest, DefaultsAreKeptForTheirOwnSystemType) {
    riz::test::MemoryRegattaSettings settings;
    CHMSSystem system;
    system.m_discards = {{3, 1, 0}};
    system.SaveDefaults(settings);
    CHMSSystem other;
    other.LoadDefaults(settings);
    EXPECT_EQ(other.m_discards, (CDiscardsArray{{3, 1, 0}}));
    EXPECT_EQ(settings.discardTables, (std::map<int, std::string>{{ScoreSystemHMS, "3,1,0"}}));
}

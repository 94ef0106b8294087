#include "regatta/data/regatta.h"

#include "platform/profile.h"
#include "regatta/data/score_system_editor.h"
#include "tests/regatta/data/regatta_fixtures.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/memory_regatta_settings.h"
#include "tests/support/message_box_recorder.h"
#include "tests/support/quiet_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

using riz::test::AddSailors;
using riz::test::FleetEditor;
using riz::test::GroupSailors;
using riz::test::Sailor;

namespace {

// A race with one done group holding one entry per given sailor.
void AddDoneTurn(CRegatta& regatta, const std::vector<std::pair<CSailor*, int>>& results,
                 int penalty = PenaltyNone) {
    auto turn = std::make_unique<CTurn>();
    turn->m_nNumber = regatta.m_turns.GetCount();
    CTurnGroup* group = turn->AddGroup(std::make_unique<CTurnGroup>());
    group->m_bDone = true;
    for (auto [sailor, points] : results) {
        auto m = std::make_unique<CTurnMember>();
        m->m_pSailor = sailor;
        m->m_nPoints = points;
        m->m_nPenalty = penalty;
        group->AddMember(std::move(m));
    }
    regatta.m_turns.AddTail(std::move(turn));
}

std::vector<int> Numbers(const CSailorPtrList& list) {
    std::vector<int> numbers;
    for (const CSailor* s : list)
        numbers.push_back(std::stoi(s->m_strName.substr(1)));
    return numbers;
}

// The discard rule read plainly: `discards` times, the sailor's largest
// result of a done group that still counts and is not DND; of equal ones the
// first sailed.
std::vector<const CTurnMember*> PlainDiscards(const CRegatta& regatta, const CSailor* sailor,
                                              int discards) {
    std::vector<const CTurnMember*> taken;
    for (int n = 0; n < discards; ++n) {
        const CTurnMember* largest = nullptr;
        for (const auto& turn : regatta.m_turns)
            for (const auto& group : turn->m_groups)
                for (const auto& member : group->m_members) {
                    const bool countable =
                        group->m_bDone && member->m_pSailor == sailor &&
                        member->m_nPenalty != PenaltyDND &&
                        std::find(taken.begin(), taken.end(), member.get()) == taken.end();
                    if (countable && (!largest || member->m_nPoints > largest->m_nPoints))
                        largest = member.get();
                }
        if (!largest)
            break;
        taken.push_back(largest);
    }
    return taken;
}

void SetPoints(CSailor* s, int total, int discarded, int lot) {
    s->m_nTotal = total;
    s->m_nDiscarded = discarded;
    s->m_nLot = lot;
}

} // namespace

TEST(RegattaTest, SelectionsByFlagsAgeAndExclusion) {
    CRegatta regatta;
    AddSailors(regatta, 5);
    Sailor(regatta, 1)->m_bJunior = true;
    Sailor(regatta, 2)->m_bRanking1 = false;
    Sailor(regatta, 3)->m_bRanking2 = false;
    Sailor(regatta, 3)->m_bJunior = true;
    Sailor(regatta, 4)->m_nTotal = 50000; // excluded
    Sailor(regatta, 5)->m_nTotal = 49999;

    EXPECT_EQ(Numbers(regatta.GetSailors(true, false, false)), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(Numbers(regatta.GetSailors(false, true, false)), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Numbers(regatta.GetSailors(false, false, true)), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(Numbers(regatta.GetSailors(false, true, true)), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_TRUE(regatta.GetSailors(false, false, false).empty());
    EXPECT_EQ(Numbers(regatta.GetJuniorSailors(true, false, false)), (std::vector<int>{1, 3}));
    EXPECT_EQ(Numbers(regatta.GetJuniorSailors(false, false, true)), (std::vector<int>{1}));
    EXPECT_EQ(Numbers(regatta.GetSeniorSailors(true, false, false)), (std::vector<int>{2, 5}));

    // Compared unsigned: a negative total counts as very large.
    Sailor(regatta, 5)->m_nTotal = -1;
    EXPECT_EQ(Numbers(regatta.GetSailors(true, false, false)), (std::vector<int>{1, 2, 3}));
}

TEST(RegattaTest, CalculatePointsDiscardsTheWorstCountableResults) {
    CRegatta regatta;
    AddSailors(regatta, 3);
    CSailor* s1 = Sailor(regatta, 1);
    CSailor* s2 = Sailor(regatta, 2);
    CSailor* s3 = Sailor(regatta, 3);
    regatta.GetScoreSystem().m_discards = {{4, 2, 0}};
    AddDoneTurn(regatta, {{s1, 10}, {s2, 0}});
    AddDoneTurn(regatta, {{s1, 30}, {s2, 0}});
    AddDoneTurn(regatta, {{s1, 30}, {s2, 0}});
    AddDoneTurn(regatta, {{s1, 50}, {s2, 5}});
    AddDoneTurn(regatta, {{s3, 80}, {s3, 90}}, PenaltyDND); // DND is never discarded
    // An open group adds nothing and keeps its flags.
    CTurnGroup* open = regatta.m_turns.GetTail()->AddGroup(std::make_unique<CTurnGroup>());
    auto m = std::make_unique<CTurnMember>();
    m->m_pSailor = s1;
    m->m_nPoints = 999;
    m->m_bCounted = false;
    open->AddMember(std::move(m));

    regatta.CalculatePoints();
    // 4 complete races: 2 discards. 10, 30, 30, 50: the 50 and the first 30.
    EXPECT_EQ(s1->m_nTotal, 120);
    EXPECT_EQ(s1->m_nDiscarded, 80);
    EXPECT_TRUE(regatta.GetGroup(0, 0)->GetAt(0)->m_bCounted);
    EXPECT_FALSE(regatta.GetGroup(1, 0)->GetAt(0)->m_bCounted);
    EXPECT_TRUE(regatta.GetGroup(2, 0)->GetAt(0)->m_bCounted);
    EXPECT_FALSE(regatta.GetGroup(3, 0)->GetAt(0)->m_bCounted);
    // Results of 0 can be discarded: 5, then the first 0.
    EXPECT_EQ(s2->m_nTotal, 5);
    EXPECT_EQ(s2->m_nDiscarded, 5);
    EXPECT_FALSE(regatta.GetGroup(0, 0)->GetAt(1)->m_bCounted);
    EXPECT_EQ(s3->m_nTotal, 170);
    EXPECT_EQ(s3->m_nDiscarded, 0);
    EXPECT_FALSE(open->GetAt(0)->m_bCounted);

    // Recalculating counts every done result again first.
    regatta.GetScoreSystem().m_discards.clear();
    regatta.CalculatePoints();
    EXPECT_EQ(s1->m_nDiscarded, 0);
    EXPECT_TRUE(regatta.GetGroup(1, 0)->GetAt(0)->m_bCounted);
}

// A sailor cannot discard more results than he has: any larger count of the
// table discards every result that may be discarded, as the count of his
// results does.
TEST(RegattaTest, CalculatePointsWithMoreDiscardsThanResultsDiscardsEveryCountableOne) {
    const auto score = [](int discards) {
        CRegatta regatta;
        AddSailors(regatta, 2);
        CSailor* s1 = Sailor(regatta, 1);
        CSailor* s2 = Sailor(regatta, 2);
        regatta.GetScoreSystem().m_discards = {{0, discards, 0}};
        AddDoneTurn(regatta, {{s1, 10}, {s2, 20}});
        AddDoneTurn(regatta, {{s1, 30}, {s2, 0}});
        AddDoneTurn(regatta, {{s1, 40}}, PenaltyDND); // never discarded
        AddDoneTurn(regatta, {{s1, 20}, {s2, 50}});
        regatta.CalculatePoints();
        std::vector<int> counted;
        for (const auto& turn : regatta.m_turns)
            for (const auto& member : turn->GetGroup(0)->m_members)
                counted.push_back(member->m_bCounted ? 1 : 0);
        return std::tuple(s1->m_nTotal, s1->m_nDiscarded, s2->m_nTotal, s2->m_nDiscarded, counted);
    };
    const auto everyResult = std::tuple(100, 60, 70, 70, std::vector<int>{0, 0, 0, 0, 1, 0, 0});
    EXPECT_EQ(score(3), everyResult); // as many as the first sailor's countable results
    for (int discards : {4, 5, 1000, 1 << 20}) {
        SCOPED_TRACE(discards);
        EXPECT_EQ(score(discards), everyResult);
    }
}

// Counts of discards beyond what the scoring keeps per sailor while reading
// the results, where a sailor still keeps some of his results: each sailor
// discards his largest ones, equal ones in race order, never a DND.
TEST(RegattaTest, CalculatePointsWithManyDiscardsDiscardsTheLargestResults) {
    constexpr int kNone = -1; // not sailed
    // 22 races; S1's 90 of race 6 is DND, S2's 90 of race 10 is DSQ.
    const std::vector<int> points[] = {
        {20, 40, 20, 30, 10, 90, 40, 20, 30, 20, 20, 40, 30, 20, 10, 30, 40, 20, 30, 20, 10, 30},
        {0, 10, 10, 0, 30, 20, 10, 0, 10, 90, 20, 10, 0, 10, 30, 20, 0, 10, 10, 20, 0, 10},
        {50, 50, kNone, 40, 50, 40, 40, kNone, 50, 40, 40,
         50, 40, kNone, 50, 40, 50, 40, kNone, 40, 50, 40},
    };
    const struct {
        int discards;
        int discarded[3]; // by hand, beside the rule read plainly
    } cases[] = {
        {16, {460, 320, 720}}, // the most kept while reading
        {17, {480, 320, 760}}, // the fewest gathered and sorted
        {20, {520, 320, 800}}, // S3 discards all 18 of his results
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discards);
        CRegatta regatta;
        AddSailors(regatta, 3);
        regatta.GetScoreSystem().m_discards = {{5, 1, 0}, {22, c.discards, 0}};
        for (std::size_t race = 0; race < points[0].size(); ++race) {
            std::vector<std::pair<CSailor*, int>> results;
            for (int s = 0; s < 3; ++s)
                if (points[s][race] != kNone)
                    results.emplace_back(Sailor(regatta, s + 1), points[s][race]);
            AddDoneTurn(regatta, results);
        }
        regatta.GetGroup(5, 0)->GetAt(0)->m_nPenalty = PenaltyDND;
        regatta.GetGroup(9, 0)->GetAt(1)->m_nPenalty = PenaltyDSQ;
        regatta.CalculatePoints();

        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(s + 1);
            const CSailor* sailor = Sailor(regatta, s + 1);
            const std::vector<const CTurnMember*> expected =
                PlainDiscards(regatta, sailor, c.discards);
            int sum = 0;
            for (const CTurnMember* member : expected)
                sum += member->m_nPoints;
            EXPECT_EQ(sum, c.discarded[s]);
            EXPECT_EQ(sailor->m_nDiscarded, sum);
            for (const auto& turn : regatta.m_turns)
                for (const auto& member : turn->GetGroup(0)->m_members) {
                    if (member->m_pSailor != sailor)
                        continue;
                    const bool discarded =
                        std::find(expected.begin(), expected.end(), member.get()) != expected.end();
                    EXPECT_EQ(member->m_bCounted, !discarded) << "race " << turn->m_nNumber + 1;
                }
        }
    }
}

// The memory of the scoring follows the results, not the table's count.
TEST(RegattaTest, CalculatePointsAllocatesByTheResultsNotByTheDiscardCount) {
    if (!riz::test::kCountingAllocations)
        GTEST_SKIP() << "the sanitizer build counts no allocations";
    CRegatta regatta;
    AddSailors(regatta, 3);
    for (int race = 0; race < 4; ++race)
        AddDoneTurn(regatta, {{Sailor(regatta, 1), 10 * race},
                              {Sailor(regatta, 2), 20},
                              {Sailor(regatta, 3), 30 - race}});
    regatta.GetScoreSystem().m_discards = {{0, 1 << 20, 0}};
    {
        riz::test::AllocationScope scope;
        regatta.CalculatePoints();
        EXPECT_GT(riz::test::AllocationScope::Total(), 0u); // the counting is in place
        EXPECT_LE(riz::test::AllocationScope::Largest(), 1024u);
        EXPECT_LE(riz::test::AllocationScope::Total(), 4096u);
    }
    EXPECT_EQ(Sailor(regatta, 1)->m_nDiscarded, 60);
    EXPECT_EQ(Sailor(regatta, 3)->m_nDiscarded, 114);
}

// Nor does it follow the sailors times the done groups: many done races may
// hold few entries between them.
TEST(RegattaTest, CalculatePointsAllocatesByTheSailorsAndEntriesNotByTheDoneGroups) {
    if (!riz::test::kCountingAllocations)
        GTEST_SKIP() << "the sanitizer build counts no allocations";
    constexpr int kSailors = 1000;
    constexpr int kRaces = 1000;
    // A bound of the lists, index and sort that scoring keeps per sailor and
    // per entry; the groups themselves cost nothing.
    constexpr std::size_t kBytesPerSailorOrEntry = 256;
    struct Shape {
        const char* name;
        // The entries of race `race`: sailor positions in the list.
        std::vector<int> (*sailorsOf)(int race);
    };
    const Shape shapes[] = {
        {"everyone sails the first race, the other races are empty",
         [](int race) {
             std::vector<int> all;
             if (race == 0)
                 for (int s = 0; s < kSailors; ++s)
                     all.push_back(s);
             return all;
         }},
        {"every sailor sails a single race", [](int race) { return std::vector<int>{race}; }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        CRegatta regatta;
        AddSailors(regatta, kSailors);
        regatta.GetScoreSystem().m_discards = {{0, std::numeric_limits<std::int32_t>::max(), 0}};
        std::size_t entries = 0;
        for (int race = 0; race < kRaces; ++race) {
            std::vector<std::pair<CSailor*, int>> results;
            for (int s : shape.sailorsOf(race))
                results.emplace_back(regatta.m_sailors.GetAt(s), 1 + (s + race) % 7);
            entries += results.size();
            AddDoneTurn(regatta, results);
        }
        {
            riz::test::AllocationScope scope;
            regatta.CalculatePoints();
            EXPECT_GT(riz::test::AllocationScope::Total(), 0u); // the counting is in place
            EXPECT_LE(riz::test::AllocationScope::Total(),
                      kBytesPerSailorOrEntry * (kSailors + entries));
        }
        // The table's count exceeds every sailor's results: all of them go.
        for (int s = 0; s < kSailors; ++s) {
            const CSailor* sailor = regatta.m_sailors.GetAt(s);
            EXPECT_GT(sailor->m_nTotal, 0) << s;
            EXPECT_EQ(sailor->m_nDiscarded, sailor->m_nTotal) << s;
        }
    }
}

TEST(RegattaTest, CalculatePointsRanksAmongTheWholeList) {
    CRegatta regatta;
    AddSailors(regatta, 4);
    CSailor* s1 = Sailor(regatta, 1);
    CSailor* s2 = Sailor(regatta, 2);
    CSailor* s3 = Sailor(regatta, 3);
    CSailor* s4 = Sailor(regatta, 4);
    s2->m_bJunior = true; // first among the juniors, third overall
    for (CSailor* s : {s1, s2, s3, s4})
        s->m_nRank = 99;
    AddDoneTurn(regatta, {{s1, 10}, {s2, 20}, {s3, 10}, {s4, 50000}});

    regatta.CalculatePoints();
    EXPECT_EQ(s1->m_nRank, 1);
    EXPECT_EQ(s3->m_nRank, 1);
    EXPECT_EQ(s2->m_nRank, 3);
    EXPECT_EQ(s4->m_nRank, 99) << "a sailor left out of the standings keeps his rank";
}

TEST(RegattaTest, RankSailorsUsesOneStrictOrder) {
    CRegatta regatta;
    AddSailors(regatta, 5);
    CSailor* s[6] = {nullptr};
    for (int n = 1; n <= 5; ++n)
        s[n] = Sailor(regatta, n);
    // net: S1 100, S2 100 (total 150), S3 100 (total 120), S4 90, S5 100 (total 120)
    SetPoints(s[1], 100, 0, 5);
    SetPoints(s[2], 150, 50, 1);
    SetPoints(s[3], 120, 20, 4);
    SetPoints(s[4], 90, 0, 9);
    SetPoints(s[5], 120, 20, 3);
    // Largest single results for the provisional order: S3 60, S5 70.
    AddDoneTurn(regatta, {{s[3], 60}, {s[5], 70}});

    struct Case {
        bool provisional;
        std::vector<int> order;
        std::vector<int> ranks; // S1..S5
    } cases[] = {
        // Equal nets share a rank; then total; then the draw number.
        {false, {4, 1, 5, 3, 2}, {2, 2, 2, 1, 2}},
        // Provisional: S3's largest result (60) beats S5's (70) before the draw.
        {true, {4, 1, 3, 5, 2}, {2, 2, 2, 1, 2}},
    };
    for (const Case& c : cases) {
        // The order never depends on the order of the list given.
        std::vector<int> start = {1, 2, 3, 4, 5};
        do {
            CSailorPtrList list;
            for (int n : start)
                list.push_back(s[n]);
            regatta.RankSailors(c.provisional, list);
            ASSERT_EQ(Numbers(list), c.order) << c.provisional;
        } while (std::next_permutation(start.begin(), start.end()));
        std::vector<int> ranks;
        for (int n = 1; n <= 5; ++n)
            ranks.push_back(s[n]->m_nRank);
        EXPECT_EQ(ranks, c.ranks);
    }

    // 1, 1, 3: a rank after a shared one is the position.
    SetPoints(s[4], 100, 0, 9);
    SetPoints(s[1], 200, 0, 5);
    CSailorPtrList three{s[1], s[4], s[2]};
    regatta.RankSailors(false, three);
    EXPECT_EQ(Numbers(three), (std::vector<int>{4, 2, 1})); // equal nets: by total
    EXPECT_EQ(s[2]->m_nRank, 1);
    EXPECT_EQ(s[4]->m_nRank, 1);
    EXPECT_EQ(s[1]->m_nRank, 3);
}

TEST(RegattaTest, StartBuildsTheFirstRaceAfterOk) {
    riz::test::MemoryRegattaSettings settings;
    settings.pointScheme = 1;
    settings.discardTables[ScoreSystemFleet] = "3,1,0";
    FleetEditor editor;
    editor.pointScheme = 0;
    CRegatta regatta;
    AddSailors(regatta, 5);
    // Draw numbers decide the first race: S3 drew 1.
    Sailor(regatta, 3)->m_nLot = 0;
    Sailor(regatta, 5)->m_nTotal = 60000; // placed, but not ranked
    Sailor(regatta, 5)->m_nRank = 77;

    ASSERT_TRUE(regatta.Start(ScoreSystemFleet, editor, settings));
    EXPECT_TRUE(regatta.m_bStarted);
    ASSERT_EQ(regatta.m_turns.GetCount(), 1);
    EXPECT_EQ(regatta.GetTurn(0)->m_nNumber, 0);
    // 5 sailors in 2 groups: 2 and 3 (the remainder to the last group).
    EXPECT_EQ(GroupSailors(regatta, 0, 0), (std::vector<int>{3, 1}));
    EXPECT_EQ(GroupSailors(regatta, 0, 1), (std::vector<int>{2, 4, 5}));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(Sailor(regatta, n)->m_nRank, 1);
    // The points calculation ran: the excluded total was reset to 0, but
    // ranking took the sailors below 50000 only after that, so all rank 1.
    EXPECT_EQ(Sailor(regatta, 5)->m_nTotal, 0);
    // The point scheme went in from the settings, through the dialog and back.
    EXPECT_EQ(settings.pointScheme, 0);
    EXPECT_EQ(regatta.GetScoreSystem().m_discards, (CDiscardsArray{{3, 1, 0}}));
}

TEST(RegattaTest, StartCancelledOrRefusedChangesNothing) {
    FleetEditor editor;
    riz::test::MemoryRegattaSettings settings;
    CRegatta regatta;
    AddSailors(regatta, 4);
    ASSERT_TRUE(regatta.Start(ScoreSystemFleet, editor, settings));
    CScoreSystem* system = &regatta.GetScoreSystem();
    const int groups = system->m_nGroups;
    CTurn* race = regatta.GetTurn(0);

    editor.answerOk = false;
    editor.groups = 3;
    EXPECT_FALSE(regatta.Start(ScoreSystemFleet, editor, settings));
    EXPECT_EQ(editor.propertiesCalls, 2);
    EXPECT_TRUE(regatta.m_bStarted);
    EXPECT_EQ(&regatta.GetScoreSystem(), system);
    EXPECT_EQ(regatta.GetScoreSystem().m_nGroups, groups);
    EXPECT_EQ(regatta.GetTurn(0), race);

    // Numbers of no scoring system cannot be chosen.
    editor.answerOk = true;
    for (int type : {0, 4, -1, 255}) {
        EXPECT_FALSE(regatta.Start(type, editor, settings)) << type;
        EXPECT_EQ(&regatta.GetScoreSystem(), system);
        EXPECT_TRUE(regatta.m_bStarted);
    }
    EXPECT_EQ(editor.propertiesCalls, 2);

    // Where no dialog can be shown every dialog answers Cancel.
    riz::test::CancellingScoreSystemEditor cancelling;
    EXPECT_FALSE(regatta.Start(ScoreSystemFleet, cancelling, settings));
    EXPECT_EQ(regatta.GetTurn(0), race);
}

TEST(RegattaTest, CheckLotNumbersNamesTheFirstFailingRule) {
    struct Case {
        std::vector<int> lots;
        bool ok;
        const char* text;
    } cases[] = {
        {{3, 1, 2}, true, ""},
        {{3, 0, 3},
         false,
         "Einige Teilnehmer haben keine Losnummer!\nBitte korregieren Sie die Losnummern "
         "im\nTeilnehmer-Dialog.\n"},
        {{4, 1, 4},
         false,
         "Mindestens 1 Teilnehmer hat eine ungültige Losnummer!\nBitte korregieren Sie die "
         "Losnummern im\nTeilnehmer-Dialog."},
        {{}, true, ""},
    };
    for (const Case& c : cases) {
        CRegatta regatta;
        AddSailors(regatta, static_cast<int>(c.lots.size()));
        for (std::size_t i = 0; i < c.lots.size(); ++i)
            regatta.m_sailors.GetAt(static_cast<int>(i))->m_nLot = c.lots[i];
        riz::test::MessageBoxRecorder boxes;
        EXPECT_EQ(regatta.CheckLotNumbers(), c.ok);
        if (c.ok) {
            EXPECT_TRUE(boxes.Shown().empty());
        } else {
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].text, c.text);
            EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Stop);
            EXPECT_EQ(boxes.Shown()[0].buttons, riz::MsgButtons::Ok);
        }
    }
}

TEST(RegattaTest, ChangeGroupsRebuildsTheLastRaceFromTheOneBefore) {
    FleetEditor editor;
    riz::test::MemoryRegattaSettings settings;
    CRegatta regatta;
    AddSailors(regatta, 6);
    ASSERT_TRUE(regatta.Start(ScoreSystemFleet, editor, settings));
    EXPECT_FALSE(regatta.ChangeGroups(editor)); // one race only
    EXPECT_EQ(editor.runningGroupsCalls, 0);
    EXPECT_FALSE(regatta.CanChangeGroups());

    // Race 0 with places and next groups; S4 has none.
    CTurn* first = regatta.GetTurn(0);
    const int places[] = {3, 1, 2, 2, 3, 1};
    int i = 0;
    for (const auto& group : first->m_groups)
        for (const auto& m : group->m_members) {
            m->m_nPlace = static_cast<std::int8_t>(places[i++]);
            m->m_nNextGroup = 0;
        }
    Sailor(regatta, 4)->m_nLot = 4;
    first->GetGroup(1)->GetAt(0)->m_nNextGroup = NoNextGroup; // S4
    regatta.CreateNextTurn();
    ASSERT_EQ(regatta.m_turns.GetCount(), 2);
    EXPECT_FALSE(regatta.CanChangeGroups()); // the fleet system waits for race 3

    editor.answerOk = false;
    EXPECT_FALSE(regatta.ChangeGroups(editor));
    EXPECT_EQ(regatta.m_turns.GetCount(), 2);

    editor.answerOk = true;
    editor.groups = 1;
    EXPECT_TRUE(regatta.ChangeGroups(editor));
    ASSERT_EQ(regatta.m_turns.GetCount(), 2);
    EXPECT_EQ(regatta.GetTurn(1)->m_nNumber, 1);
    ASSERT_EQ(regatta.GetTurn(1)->GetGroupCount(), 1);
    // Group A by place (S2, S3, S1), then group B by place (S6, S5); S4 has
    // no next group. Race 0 is left sorted by place.
    EXPECT_EQ(GroupSailors(regatta, 1, 0), (std::vector<int>{2, 3, 1, 6, 5}));
    EXPECT_EQ(GroupSailors(regatta, 0, 0), (std::vector<int>{2, 3, 1}));
}

// The last race is formed anew after the race before it, which may hold the
// largest number a race can store: then the groups cannot be changed, no
// dialog opens and the races stay as they were.
TEST(RegattaTest, ChangeGroupsNeedsANumberAfterTheRaceBeforeTheLast) {
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    for (const std::int32_t beforeLast : {kLargest - 1, kLargest}) {
        SCOPED_TRACE(beforeLast);
        FleetEditor editor;
        CRegatta regatta;
        AddSailors(regatta, 6);
        riz::test::StartFleetWithRaceNumbers(regatta, editor, {0, 1, beforeLast, 3});
        const bool possible = beforeLast < kLargest;
        EXPECT_EQ(regatta.CanChangeGroups(), possible);
        EXPECT_EQ(regatta.ChangeGroups(editor), possible);
        EXPECT_EQ(editor.runningGroupsCalls, possible ? 1 : 0);
        ASSERT_EQ(regatta.m_turns.GetCount(), 4);
        EXPECT_EQ(regatta.GetTurn(2)->m_nNumber, beforeLast);
        EXPECT_EQ(regatta.GetTurn(3)->m_nNumber, possible ? kLargest : 3);
    }
}

TEST(RegattaTest, AccessResetAndDeleteLastTurn) {
    FleetEditor editor;
    riz::test::MemoryRegattaSettings settings;
    CRegatta regatta;
    AddSailors(regatta, 4);
    ASSERT_TRUE(regatta.Start(ScoreSystemFleet, editor, settings));
    regatta.CreateNextTurn();
    EXPECT_EQ(regatta.GetTurn(-1), nullptr);
    EXPECT_EQ(regatta.GetTurn(2), nullptr);
    EXPECT_EQ(regatta.GetGroup(0, 99), nullptr);
    EXPECT_EQ(regatta.GetGroup(5, 0), nullptr);
    EXPECT_NE(regatta.GetGroup(1, 1), nullptr);
    EXPECT_FALSE(regatta.CanEnterResult(nullptr, nullptr));
    EXPECT_TRUE(regatta.CanEnterResult(regatta.GetTurn(0), regatta.GetGroup(0, 0)));
    EXPECT_EQ(regatta.GetFirstGroupToSail(0), 0);
    EXPECT_EQ(regatta.GetNextGroupToSail(0, 0), 1);
    EXPECT_EQ(regatta.GetNextGroupToSail(0, 1), 1);

    regatta.DeleteLastTurn();
    EXPECT_EQ(regatta.m_turns.GetCount(), 1);
    regatta.ResetTurns();
    EXPECT_FALSE(regatta.m_bStarted);
    EXPECT_TRUE(regatta.m_turns.IsEmpty());
    regatta.DeleteLastTurn(); // nothing left: nothing happens
    EXPECT_TRUE(regatta.m_turns.IsEmpty());
}

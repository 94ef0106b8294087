#include "regatta/data/race_progression.h"

#include "tests/regatta/data/regatta_fixtures.h"
#include "tests/support/memory_regatta_settings.h"
#include "tests/support/message_box_recorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using riz::test::EnterResult;
using riz::test::FleetEditor;
using riz::test::GroupSailors;
using riz::test::Sailor;
using Step = RaceProgressionResult::Step;

namespace {

class RecordingHost : public RaceProgressionHost {
public:
    bool AskRebuildLastRace() override {
        ++questions;
        return rebuild;
    }
    void ShowNoLongerAffectsNotice() override { ++notices; }
    void PrintRaceResult(int turn, int group) override {
        prints.push_back("R" + std::to_string(turn) + std::string(1, char('A' + group)));
    }
    void PrintStandings() override { prints.push_back("P"); }

    bool rebuild = true;
    int questions = 0;
    int notices = 0;
    std::vector<std::string> prints;
};

// Eight sailors S1..S8 (draw numbers 1..8) in two groups of four; point
// scheme 0 (0, 1.7, 3, 4 ...); penalty additions DNS 2, DNF 3, FIDRO 2,
// DSQ 4, DND 5; the default discard table (first discard at 5 races).
//
// Seeding table for sizes 4, 4: every cell 2, so places 1-2 of each group go
// to A and places 3-4 to B. Main races: group A of 4 gives k = 3, so
// relegated (3, 0) and promoted (0, 3): in A place 1 stays and 2-4 go down,
// in B places 1-3 go up and 4 stays.
class FleetRegattaTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        riz::test::AddSailors(regatta, 8);
        regatta.m_nPenalties = {2, 3, 2, 4, 5};
        editor.provisionalDiscard = GetParam();
        ASSERT_TRUE(regatta.Start(ScoreSystemFleet, editor, settings));
    }

    RaceProgressionResult Complete(int turn, int group, bool print = false) {
        return ProgressAfterResult(regatta, {turn, group, true, print, autoPrintAll}, host);
    }

    std::vector<int> Totals() const {
        std::vector<int> totals;
        for (int n = 1; n <= 8; ++n)
            totals.push_back(Sailor(regatta, n)->m_nTotal);
        return totals;
    }
    std::vector<int> Nets() const {
        std::vector<int> nets;
        for (int n = 1; n <= 8; ++n)
            nets.push_back(Sailor(regatta, n)->m_nTotal - Sailor(regatta, n)->m_nDiscarded);
        return nets;
    }
    std::vector<int> Ranks() const {
        std::vector<int> ranks;
        for (int n = 1; n <= 8; ++n)
            ranks.push_back(Sailor(regatta, n)->m_nRank);
        return ranks;
    }

    // The three seeding races. Race 0 is formed by draw number.
    void SailSeedingRaces() {
        ASSERT_EQ(GroupSailors(regatta, 0, 0), (std::vector<int>{1, 2, 3, 4}));
        ASSERT_EQ(GroupSailors(regatta, 0, 1), (std::vector<int>{5, 6, 7, 8}));
        // Race 0, no group addition: A: S1 0, S2 17, S3 30, S4 DNS 10 x (4 + 2) = 60.
        EnterResult(regatta, 0, 0, {{1}, {2}, {3}, {4, PenaltyDNS}});
        auto r = Complete(0, 0);
        EXPECT_EQ(r.step, Step::NextGroup);
        EXPECT_EQ(r.group, 1);
        // B: S5 0, S6 17, S7 FIDRO 10 x (4 + 2) = 60, S8 DNF 10 x (4 + 3) = 70.
        EnterResult(regatta, 0, 1, {{5}, {6}, {7, PenaltyFIDRO}, {8, PenaltyDNF}});
        r = Complete(0, 1);
        EXPECT_EQ(r.step, Step::NextTurnCreated);
        EXPECT_EQ(r.turn, 1);
        EXPECT_EQ(r.group, 0);
        EXPECT_EQ(Totals(), (std::vector<int>{0, 17, 30, 60, 0, 17, 60, 70}));
        // Places 1-2 of A and of B go to A, in group order.
        EXPECT_EQ(GroupSailors(regatta, 1, 0), (std::vector<int>{1, 2, 5, 6}));
        EXPECT_EQ(GroupSailors(regatta, 1, 1), (std::vector<int>{3, 4, 7, 8}));

        // Race 1, group B adds 3.0 points: A: S5 0, S1 17, S6 DSQ 10 x (8 + 4)
        // = 120, S2 40.
        EnterResult(regatta, 1, 0, {{5}, {1}, {6, PenaltyDSQ}, {2}});
        Complete(1, 0);
        // B: S3 0 + 30, S8 17 + 30, S4 DND 10 x (8 + 5) + 30 = 160, S7 40 + 30.
        EnterResult(regatta, 1, 1, {{3}, {8}, {4, PenaltyDND}, {7}});
        Complete(1, 1);
        // Entries move in entry order (A: S1 S2 S5 S6, then B: S3 S4 S7 S8).
        EXPECT_EQ(GroupSailors(regatta, 2, 0), (std::vector<int>{1, 5, 3, 8}));
        EXPECT_EQ(GroupSailors(regatta, 2, 1), (std::vector<int>{2, 6, 4, 7}));

        // Race 2: A: S1 0, S5 17, S3 30, S8 40; B: S6 30, S7 47, S2 60,
        // S4 DNS 60 + 30 = 90. No next groups after the last seeding race.
        EnterResult(regatta, 2, 0, {{1}, {5}, {3}, {8}});
        Complete(2, 0);
        for (const auto& m : regatta.GetGroup(2, 0)->m_members)
            EXPECT_EQ(m->m_nNextGroup, NoNextGroup);
        EnterResult(regatta, 2, 1, {{6}, {7}, {2}, {4, PenaltyDNS}});
        r = Complete(2, 1);
        EXPECT_EQ(r.step, Step::NextTurnCreated);
        EXPECT_EQ(r.turn, 3);
    }

    FleetEditor editor;
    riz::test::MemoryRegattaSettings settings;
    CRegatta regatta;
    RecordingHost host;
    bool autoPrintAll = false;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(ProvisionalDiscard, FleetRegattaTest, ::testing::Values(0, 1));

TEST_P(FleetRegattaTest, SeedingRacesIntoTheFirstMainRace) {
    SailSeedingRaces();
    // Totals S1..S8: 0+17+0, 17+40+60, 30+30+30, 60+160+90, 0+0+17, 17+120+30,
    // 60+70+47, 70+47+40.
    EXPECT_EQ(Totals(), (std::vector<int>{17, 117, 90, 310, 17, 167, 177, 157}));
    if (GetParam() == 0) {
        // No discard at 3 races; S1 and S5 tie in net, total and largest
        // result (17 each), so the draw number puts S1 first; both rank 1.
        EXPECT_EQ(Nets(), Totals());
        EXPECT_EQ(GroupSailors(regatta, 3, 0), (std::vector<int>{1, 5, 3, 2}));
        EXPECT_EQ(GroupSailors(regatta, 3, 1), (std::vector<int>{8, 6, 7, 4}));
        EXPECT_EQ(Ranks(), (std::vector<int>{1, 4, 3, 8, 1, 6, 7, 5}));
    } else {
        // One provisional discard each: the largest countable result; S4's
        // DND 160 is never discarded (his 90 goes), S6's DSQ 120 is.
        EXPECT_EQ(Nets(), (std::vector<int>{0, 57, 60, 220, 0, 47, 107, 87}));
        EXPECT_FALSE(regatta.GetGroup(0, 0)->GetAt(2)->m_bCounted); // S3's first 30
        EXPECT_TRUE(regatta.GetGroup(1, 1)->GetAt(1)->m_bCounted);  // S4's DND
        EXPECT_EQ(GroupSailors(regatta, 3, 0), (std::vector<int>{1, 5, 6, 2}));
        EXPECT_EQ(GroupSailors(regatta, 3, 1), (std::vector<int>{3, 8, 7, 4}));
        EXPECT_EQ(Ranks(), (std::vector<int>{1, 4, 5, 8, 1, 3, 7, 6}));
    }
}

TEST_P(FleetRegattaTest, MainRacesPromoteRelegateAndRecalculate) {
    SailSeedingRaces();
    EXPECT_TRUE(regatta.CanChangeGroups()); // the first main race exists
    const std::vector<int> a = GroupSailors(regatta, 3, 0);
    const std::vector<int> b = GroupSailors(regatta, 3, 1);
    // Group A: place 1 scores 0, place 2 17, FIDRO adds 2.0 to place 3.
    EnterResult(regatta, 3, 0, {{a[2]}, {a[0]}, {a[3], PenaltyFIDRO}, {a[1]}});
    Complete(3, 0);
    // Group B continues after A's four places: 10 + 40, 20 + 40, 30 + 40,
    // DNF 10 x (4 + 3) + 40.
    EnterResult(regatta, 3, 1, {{b[0]}, {b[2]}, {b[1]}, {b[3], PenaltyDNF}});
    autoPrintAll = true;
    auto r = Complete(3, 1);
    EXPECT_EQ(r.step, Step::NextTurnCreated);
    EXPECT_EQ(r.turn, 4);
    EXPECT_EQ(r.group, 0);
    // The entered group, then the new race's calls and the standings.
    EXPECT_EQ(host.prints, (std::vector<std::string>{"R3B", "R4A", "R4B", "P"}));
    const std::vector<int> points = {
        regatta.GetGroup(3, 0)->GetAt(0)->m_nPoints, regatta.GetGroup(3, 0)->GetAt(1)->m_nPoints,
        regatta.GetGroup(3, 0)->GetAt(2)->m_nPoints, regatta.GetGroup(3, 0)->GetAt(3)->m_nPoints,
        regatta.GetGroup(3, 1)->GetAt(0)->m_nPoints, regatta.GetGroup(3, 1)->GetAt(1)->m_nPoints,
        regatta.GetGroup(3, 1)->GetAt(2)->m_nPoints, regatta.GetGroup(3, 1)->GetAt(3)->m_nPoints};
    // Entries keep their race order a[0..3], b[0..3].
    EXPECT_EQ(points, (std::vector<int>{17, 40, 0, 50, 50, 70, 60, 110}));
    // A's winner stays, the others go down; B's first three go up.
    EXPECT_EQ(GroupSailors(regatta, 4, 0), (std::vector<int>{a[2], b[0], b[1], b[2]}));
    EXPECT_EQ(GroupSailors(regatta, 4, 1), (std::vector<int>{a[0], a[1], a[3], b[3]}));
    // 4 complete races: the default table gives no discard any more.
    EXPECT_EQ(Nets(), Totals());
    if (GetParam() == 0) {
        // A = S1, S5, S3, S2; B = S8, S6, S7, S4.
        EXPECT_EQ(Totals(), (std::vector<int>{34, 167, 90, 420, 57, 237, 237, 207}));
        // S6 and S7 tie completely: the draw number orders them, rank shared.
        EXPECT_EQ(Ranks(), (std::vector<int>{1, 4, 3, 8, 2, 6, 6, 5}));
    } else {
        // A = S1, S5, S6, S2; B = S3, S8, S7, S4.
        EXPECT_EQ(Totals(), (std::vector<int>{34, 167, 140, 420, 57, 167, 237, 227}));
        // S2 and S6 tie in net and total (167): draw number 2 first.
        EXPECT_EQ(Ranks(), (std::vector<int>{1, 4, 3, 8, 2, 4, 7, 6}));
    }

    // The last race goes on group by group.
    host.prints.clear();
    autoPrintAll = false;
    const std::vector<int> a4 = GroupSailors(regatta, 4, 0);
    EnterResult(regatta, 4, 0, {{a4[0]}, {a4[1]}, {a4[2]}, {a4[3]}});
    r = Complete(4, 0, true);
    EXPECT_EQ(r.step, Step::NextGroup);
    EXPECT_EQ(r.turn, 4);
    EXPECT_EQ(r.group, 1);
    EXPECT_EQ(host.prints, (std::vector<std::string>{"R4A"}));

    // A change in an earlier race recalculates and tells the user.
    regatta.CalculatePoints(); // race 4's group A counts from now on
    const std::vector<int> before = Totals();
    EnterResult(regatta, 1, 0, {{5}, {1}, {6}, {2}}); // S6's DSQ becomes a third place
    r = Complete(1, 0);
    EXPECT_EQ(r.step, Step::Recalculated);
    EXPECT_EQ(host.notices, 1);
    EXPECT_EQ(host.questions, 0);
    EXPECT_EQ(Sailor(regatta, 6)->m_nTotal, before[5] - 120 + 30);
    EXPECT_EQ(regatta.m_turns.GetCount(), 5);
}

TEST_P(FleetRegattaTest, RaceBeforeTheLastIsRebuiltOnYesWithFreshStandings) {
    SailSeedingRaces();
    const std::vector<int> a = GroupSailors(regatta, 3, 0);
    const std::vector<int> b = GroupSailors(regatta, 3, 1);
    EnterResult(regatta, 3, 0, {{a[0]}, {a[1]}, {a[2]}, {a[3]}});
    Complete(3, 0);
    EnterResult(regatta, 3, 1, {{b[0]}, {b[1]}, {b[2]}, {b[3]}});
    Complete(3, 1);
    ASSERT_EQ(regatta.m_turns.GetCount(), 5);
    ASSERT_EQ(GroupSailors(regatta, 4, 0), (std::vector<int>{a[0], b[0], b[1], b[2]}));

    // Race 3, group B entered again in reverse: asked, answered No: the last
    // race stays, the standings are recalculated and the notice is shown.
    host.rebuild = false;
    EnterResult(regatta, 3, 1, {{b[3]}, {b[2]}, {b[1]}, {b[0]}});
    auto r = Complete(3, 1);
    EXPECT_EQ(host.questions, 1);
    EXPECT_EQ(host.notices, 1);
    EXPECT_EQ(r.step, Step::Recalculated);
    EXPECT_EQ(GroupSailors(regatta, 4, 0), (std::vector<int>{a[0], b[0], b[1], b[2]}));
    // Main-race points of B (40 for A's places, then 10, 20, 30, 40): the
    // old last finisher now scores 50.
    EXPECT_EQ(regatta.GetGroup(3, 1)->GetAt(3)->m_nPoints, 50);

    // Yes: the last race is formed anew from the changed next groups, and the
    // ranks it is formed with are those of the new points.
    host.rebuild = true;
    autoPrintAll = true;
    host.prints.clear();
    r = Complete(3, 1);
    EXPECT_EQ(host.questions, 2);
    EXPECT_EQ(r.step, Step::LastTurnRebuilt);
    EXPECT_EQ(r.turn, 3);
    EXPECT_EQ(r.group, 0);
    EXPECT_EQ(regatta.m_turns.GetCount(), 5);
    // B's new places 4, 3, 2, 1 in entry order: b[0] stays, the others go up.
    EXPECT_EQ(GroupSailors(regatta, 4, 0), (std::vector<int>{a[0], b[1], b[2], b[3]}));
    // The race was formed with the ranks of the changed points.
    const std::vector<int> ranks = Ranks();
    CSailorPtrList standings = regatta.GetSailors(true, false, false);
    regatta.RankSailors(false, standings);
    EXPECT_EQ(Ranks(), ranks);
    EXPECT_EQ(host.prints, (std::vector<std::string>{"R3B", "R3A", "R3B", "P"}));
}

// Six sailors in two groups: the rebuilt race is formed from the standings
// without the results of the race it replaces.
TEST(FleetRebuildTest, RebuiltRaceIgnoresTheDeletedRacesResults) {
    enum { Frida = 1, Anton, Carl, Berta, Dora, Emil };
    FleetEditor editor;
    riz::test::MemoryRegattaSettings settings;
    CRegatta regatta;
    riz::test::AddSailors(regatta, 6);
    ASSERT_TRUE(regatta.Start(ScoreSystemFleet, editor, settings));
    RecordingHost host;
    const auto enter = [&](int turn, int group, std::vector<riz::test::Finish> order) {
        EnterResult(regatta, turn, group, order);
        return ProgressAfterResult(regatta, {turn, group, true, false, false}, host);
    };
    enter(0, 0, {{Frida}, {Anton}, {Carl}});
    enter(0, 1, {{Berta}, {Dora}, {Emil}});
    enter(1, 0, {{Frida}, {Berta}, {Dora}});
    enter(1, 1, {{Carl}, {Anton}, {Emil}});
    enter(2, 0, {{Anton}, {Frida}, {Carl}});
    enter(2, 1, {{Dora}, {Emil}, {Berta}});
    ASSERT_EQ(GroupSailors(regatta, 3, 1), (std::vector<int>{Berta, Carl, Emil}));
    enter(3, 1, {{Berta}, {Carl}, {Emil}});

    host.rebuild = true;
    const auto r = enter(2, 1, {{Berta}, {Emil}, {Dora}});
    EXPECT_EQ(r.step, Step::LastTurnRebuilt);
    EXPECT_EQ(GroupSailors(regatta, 3, 0), (std::vector<int>{Frida, Berta, Anton}));
    EXPECT_EQ(GroupSailors(regatta, 3, 1), (std::vector<int>{Carl, Dora, Emil}));
    EXPECT_EQ(Sailor(regatta, Berta)->m_nTotal, 47);
    EXPECT_EQ(Sailor(regatta, Carl)->m_nTotal, 90);
    EXPECT_EQ(Sailor(regatta, Emil)->m_nTotal, 137);
}

TEST_P(FleetRegattaTest, IncompleteGroupsAndIncompleteRaceBeforeTheLast) {
    // Fewer finishers than members: the group stays open, nothing moves.
    auto r = ProgressAfterResult(regatta, {0, 0, false, true, true}, host);
    EXPECT_EQ(r.step, Step::GroupOpen);
    EXPECT_FALSE(regatta.GetGroup(0, 0)->m_bDone);
    EXPECT_TRUE(host.prints.empty());

    SailSeedingRaces();
    // Group A of race 2 (the race before the last) reset to open, then
    // completed again while B is reopened: the race is not complete, so no
    // question; it is handled like an earlier race.
    regatta.GetGroup(2, 1)->m_bDone = false;
    r = Complete(2, 0);
    EXPECT_EQ(host.questions, 0);
    EXPECT_EQ(host.notices, 1);
    EXPECT_EQ(r.step, Step::Recalculated);
    // Group B's results no longer count.
    EXPECT_EQ(Sailor(regatta, 6)->m_nTotal, 17 + 120);
}

// Races numbered as a file may store them: the last race of the list holds
// the largest number, so no race can follow it. The standings are brought up
// to date, nothing is asked or announced, and the view stays on the group
// entered.
TEST(RaceNumberLimitTest, NoRaceFollowsTheLargestNumber) {
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    FleetEditor editor;
    CRegatta regatta;
    riz::test::AddSailors(regatta, 8);
    riz::test::StartFleetWithRaceNumbers(regatta, editor, {1, kLargest});
    ASSERT_EQ(GroupSailors(regatta, 1, 0), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_EQ(GroupSailors(regatta, 1, 1), (std::vector<int>{5, 6, 7, 8}));
    RecordingHost host;
    EnterResult(regatta, 1, 0, {{1}, {2}, {3}, {4}});
    EXPECT_EQ(ProgressAfterResult(regatta, {1, 0, true, false, true}, host).step, Step::NextGroup);
    EnterResult(regatta, 1, 1, {{5}, {6}, {7}, {8}});
    const auto r = ProgressAfterResult(regatta, {1, 1, true, false, true}, host);
    EXPECT_EQ(r.step, Step::NoTurnFollows);
    EXPECT_EQ(r.turn, 1);
    EXPECT_EQ(r.group, 1);
    ASSERT_EQ(regatta.m_turns.GetCount(), 2);
    EXPECT_EQ(regatta.GetTurn(1)->m_nNumber, kLargest);
    EXPECT_EQ(Sailor(regatta, 2)->m_nTotal, 17);
    EXPECT_EQ(host.questions, 0);
    EXPECT_EQ(host.notices, 0);
    EXPECT_EQ(host.prints, (std::vector<std::string>{"R1A", "R1B", "P"}));
}

// The race before the last holds the largest number, so the last race cannot
// be formed anew: nobody is asked, the races stay as they were, and the
// notice says that the change no longer affects the regatta.
TEST(RaceNumberLimitTest, LastRaceIsNotFormedAnewAfterTheLargestNumber) {
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    FleetEditor editor;
    CRegatta regatta;
    riz::test::AddSailors(regatta, 8);
    riz::test::StartFleetWithRaceNumbers(regatta, editor, {1, kLargest, 5});
    EXPECT_FALSE(regatta.CanRebuildLastTurn());
    RecordingHost host;
    host.rebuild = true;
    EnterResult(regatta, 1, 0, {{1}, {2}, {3}, {4}});
    regatta.GetGroup(1, 0)->m_bDone = true;
    EnterResult(regatta, 1, 1, {{5}, {6}, {7}, {8}});
    const auto r = ProgressAfterResult(regatta, {1, 1, true, false, false}, host);
    EXPECT_EQ(r.step, Step::Recalculated);
    EXPECT_EQ(host.questions, 0);
    EXPECT_EQ(host.notices, 1);
    std::vector<std::int32_t> numbers;
    for (const auto& turn : regatta.m_turns)
        numbers.push_back(turn->m_nNumber);
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, kLargest, 5}));
    EXPECT_EQ(GroupSailors(regatta, 2, 0), (std::vector<int>{1, 2, 3, 4}));
}

TEST(RaceProgressionHostTest, DefaultQuestionAndNoticeUseMessageBoxes) {
    class PrintOnlyHost : public RaceProgressionHost {
        void PrintRaceResult(int, int) override {}
        void PrintStandings() override {}
    } host;
    riz::test::MessageBoxRecorder boxes;
    boxes.Answer(riz::MsgResult::No);
    EXPECT_FALSE(host.AskRebuildLastRace());
    host.ShowNoLongerAffectsNotice();
    host.ShowEnterGroupAgainNotice(1);
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].text, "Sie haben am Ergebnis des vorletzen Laufes\nVeränderungen "
                                     "vorgenommen.\nSoll der letzte Lauf noch einmal neu\n"
                                     "generiert werden?");
    EXPECT_EQ(boxes.Shown()[0].buttons, riz::MsgButtons::YesNo);
    EXPECT_EQ(boxes.Shown()[0].icon, riz::MsgIcon::Question);
    EXPECT_EQ(boxes.Shown()[1].text,
              "Ihre Veränderungen wirken sich\nauf den Regattaverlauf\nnicht mehr aus!");
    EXPECT_EQ(boxes.Shown()[1].icon, riz::MsgIcon::Information);
    EXPECT_EQ(boxes.Shown()[2].text, "Die Aufsteiger in Gruppe B haben sich geändert.\nBitte "
                                     "geben Sie das Ergebnis von Gruppe B neu ein.");
    EXPECT_EQ(boxes.Shown()[2].buttons, riz::MsgButtons::Ok);
    EXPECT_EQ(boxes.Shown()[2].icon, riz::MsgIcon::Information);
}

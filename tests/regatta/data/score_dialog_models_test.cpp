// The scoring-system dialogs' window-free logic: list texts, group counts,
// the manual editors' checks and coupled counts, rebuilding on a new group
// count and restoring a running regatta's groups.
#include "regatta/data/fleet_dialog_model.h"
#include "regatta/data/group_dialog_model.h"
#include "regatta/data/hms_mms_dialog_model.h"
#include "regatta/data/score_setup_dialog_model.h"
#include "tests/support/memory_regatta_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Sizes = std::vector<std::uint32_t>;
using Items = std::vector<std::string>;

TEST(GroupDialogModelTest, DefaultGroupCountIsOneMorePerFull23Sailors) {
    const struct {
        int sailors, groups;
    } cases[] = {{0, 1}, {22, 1}, {23, 2}, {45, 2}, {46, 3}, {47, 3}};
    // One group is added for each full 23 sailors: 22 gives 1, 23 gives 2 and 46 gives 3; zero
    // sailors still gives one group.
    for (const auto& c : cases)
        EXPECT_EQ(DefaultGroupCount(c.sailors), c.groups) << c.sailors;
}

TEST(GroupDialogModelTest, GroupCountMustLieBetweenOneAndSailorsAndLetters) {
    // The upper bound is the smaller of the sailor count and the 26 letters: 22 sailors cap it at
    // 22, and 100 sailors at 26.
    const std::string tooFewOrMany22 = "Die Anzahl an Gruppen muss zwischen 1 und 22 liegen.";
    const std::string letters = "Die Anzahl an Gruppen muss zwischen 1 und 26 liegen.";
    const struct {
        int groups, sailors;
        std::string message;
    } cases[] = {
        {1, 22, ""},
        {22, 22, ""},
        {0, 22, tooFewOrMany22},
        {-2, 22, tooFewOrMany22},
        {23, 22, tooFewOrMany22},
        {26, 100, ""},
        {27, 100, letters},
        {1, 0, "Für 0 Teilnehmer ist keine Gruppeneinteilung möglich."},
    };
    // An empty string means the count is accepted; zero sailors gets its own message instead of a
    // range, even for one group.
    for (const auto& c : cases)
        EXPECT_EQ(CheckGroupCount(c.groups, c.sailors), c.message) << c.groups << "/" << c.sailors;
    // A system's own range narrows it further.
    EXPECT_EQ(CheckGroupCount(1, 30, {2, 5}),
              "Die Anzahl an Gruppen muss zwischen 2 und 5 liegen.");
}

TEST(GroupDialogModelTest, GroupSizesEditorChecksTheSumAndRefusesNegativeSizes) {
    // Sizes 10 and 10 against a required total of 21: Check reports the sum until a size changes.
    GroupSizesModel model({10, 10}, 21);
    EXPECT_EQ(model.GetItems(), (Items{"A - 10", "B - 10"}));
    EXPECT_EQ(model.Check(), "Die Summe der Starter entspricht\nnicht der Vorgabe!\n\nBitte achten "
                             "Sie darauf, daß\nsich die Summe der Starter in den\neinzelnen "
                             "Gruppen zur vorgegebenen\nGesamtsumme addieren.");
    // SetSize refuses a negative size and an index past the last group, and the sizes stay as they
    // were.
    EXPECT_FALSE(model.SetSize(1, -1));
    EXPECT_FALSE(model.SetSize(2, 5));
    EXPECT_EQ(model.GetSizes(), (Sizes{10, 10}));
    // Raising B to 11 makes the sum 21, so Check returns the empty string; each item is the group
    // letter and its size.
    EXPECT_TRUE(model.SetSize(1, 11));
    EXPECT_EQ(model.GetItems(), (Items{"A - 10", "B - 11"}));
    EXPECT_EQ(model.Check(), "");
}

TEST(FleetDialogModelTest, ListTextsOfSizesSeedingTableAndCounts) {
    CFleetSystem fleet;
    fleet.SetGroups(3, 29, riz::test::kDefaultFillA);
    // Passing true rebuilds the seeding table from the new sizes: each row of A, B and C lists
    // three numbers that add up to that group's size (10, 10 and 9).
    ApplyFleetGroupSizes(fleet, {10, 10, 9}, true, 0, 1);
    EXPECT_EQ(GroupSizeItems(fleet.m_groupSizes), (Items{"A - 10", "B - 10", "C - 9"}));
    EXPECT_EQ(SeedingTableItems(fleet.m_pSeedingMatrix.get()),
              (Items{"A = 3 + 4 + 3", "B = 4 + 3 + 3", "C = 3 + 3 + 3"}));
    // A null table gives no items.
    EXPECT_EQ(SeedingTableItems(nullptr), Items{});

    // Passing false recomputes the promoted and relegated counts but leaves the old table in
    // place.
    ApplyFleetGroupSizes(fleet, {12, 12, 4}, false, 0, 1);
    // Each item shows promoted / relegated: the top group has none promoted and the bottom group
    // none relegated.
    EXPECT_EQ(MainRaceCountItems(fleet.m_promoted, fleet.m_relegated),
              (Items{"A - 0 / 4 ", "B - 4 / 4 ", "C - 4 / 0 "}));
    // Without rebuilding, the seeding table stays as it was.
    EXPECT_EQ(fleet.m_pSeedingMatrix->Get(0, 1), 4);
}

TEST(FleetDialogModelTest, OpeningCountsForTheNumberOfSailors) {
    const struct {
        int sailors;
        Sizes sizes;
    } cases[] = {{22, {22}}, {23, {11, 12}}, {47, {15, 16, 16}}};
    // The sailors are split as evenly as possible with the larger groups last (47 into three gives
    // 15, 16, 16), and the table and promotion counts get one entry per group.
    for (const auto& c : cases) {
        CFleetSystem fleet;
        ApplyFleetGroupCount(fleet, DefaultGroupCount(c.sailors), c.sailors,
                             riz::test::kDefaultFillA, 0, 1);
        EXPECT_EQ(fleet.m_groupSizes, c.sizes) << c.sailors;
        ASSERT_NE(fleet.m_pSeedingMatrix, nullptr);
        EXPECT_EQ(fleet.m_pSeedingMatrix->GetSize(), static_cast<int>(c.sizes.size()));
        EXPECT_EQ(fleet.m_promoted.size(), c.sizes.size());
    }
}

TEST(FleetDialogModelTest, ANewGroupCountRebuildsSizesTableAndCountsDroppingManualChanges) {
    CFleetSystem fleet;
    ApplyFleetGroupCount(fleet, 2, 40, riz::test::kDefaultFillA, 0, 1);
    // The manual sizes and promotion counts set here are all replaced by the next change of group
    // count.
    ApplyFleetGroupSizes(fleet, {25, 15}, true, 0, 1);
    fleet.m_promoted = {0, 2};
    ApplyFleetGroupCount(fleet, 3, 40, riz::test::kDefaultFillA, 0, 1);
    EXPECT_EQ(fleet.m_nGroups, 3);
    // 40 sailors in three groups gives 13, 13 and 14; the table rows add up to those sizes, and 4
    // sailors move up and down between neighbouring groups.
    EXPECT_EQ(fleet.m_groupSizes, (Sizes{13, 13, 14}));
    EXPECT_EQ(SeedingTableItems(fleet.m_pSeedingMatrix.get()),
              (Items{"A = 4 + 5 + 4", "B = 5 + 4 + 4", "C = 4 + 4 + 6"}));
    EXPECT_EQ(fleet.m_promoted, (Sizes{0, 4, 4}));
    EXPECT_EQ(fleet.m_relegated, (Sizes{4, 4, 0}));
}

TEST(FleetDialogModelTest, SeedingTableEditorChecksRowsThenColumns) {
    GroupMatrix table(2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            table.Set(r, c, 5);
    // A table of fives matches sizes 10 and 10 in every row and column.
    SeedingTableModel model({10, 10}, table);
    EXPECT_EQ(model.GetColumnItems(), (Items{"A", "B"}));
    EXPECT_EQ(model.Check(), "");
    // A negative value and a row past the table are refused.
    EXPECT_FALSE(model.SetCell(0, 0, -1));
    EXPECT_FALSE(model.SetCell(2, 0, 1));
    // Row A now holds 11: a row error comes first.
    EXPECT_TRUE(model.SetCell(0, 0, 6));
    EXPECT_EQ(model.GetRowItems(), (Items{"A = 6 + 5", "B = 5 + 5"}));
    EXPECT_EQ(model.Check(),
              "Eine Gruppe erhält mehr\nneue Teilnehmer als die\nGruppenstärke angiebt!");
    // Rows add up, but column A gives 11 and column B 9.
    EXPECT_TRUE(model.SetCell(0, 1, 4));
    EXPECT_TRUE(model.SetCell(1, 0, 5));
    EXPECT_EQ(model.Check(),
              "Eine Gruppe verteilt mehr\nTeilnehmer als die\nGruppenstärke angiebt!");
}

TEST(FleetDialogModelTest, PromotionEditorCouplesNeighbouringGroups) {
    PromotionCountsModel model({10, 10, 10}, {0, 3, 3}, {3, 3, 0});
    EXPECT_EQ(model.GetItems(), (Items{"A - 0/3", "B - 3/3", "C - 3/0"}));
    // The top group A cannot have promoted sailors, and the bottom group C cannot have relegated
    // ones.
    EXPECT_FALSE(model.CanEditPromoted(0));
    EXPECT_TRUE(model.CanEditRelegated(0));
    EXPECT_TRUE(model.CanEditPromoted(2));
    EXPECT_FALSE(model.CanEditRelegated(2));

    EXPECT_TRUE(model.SetRelegated(0, 4)); // A's relegated = B's promoted
    EXPECT_TRUE(model.SetPromoted(2, 2));  // C's promoted = B's relegated
    EXPECT_EQ(model.GetItems(), (Items{"A - 0/4", "B - 4/2", "C - 2/0"}));
    // Edits that the CanEdit checks forbid are refused, as is a negative count.
    EXPECT_FALSE(model.SetPromoted(0, 1));
    EXPECT_FALSE(model.SetRelegated(2, 1));
    EXPECT_FALSE(model.SetRelegated(1, -1));
    // B, with 4 up and 2 down out of 10, passes the sum check, and every neighbour pair now
    // agrees.
    EXPECT_EQ(model.CheckSums(), "");
    EXPECT_TRUE(model.GetAsymmetricGroups().empty());

    EXPECT_TRUE(model.SetRelegated(1, 7)); // B: 4 up + 7 down > 10
    EXPECT_EQ(model.CheckSums(),
              "Die Summe der Aufsteiger/Absteiger übersteigt\ndie Anzahl der Starter!");
}

TEST(FleetDialogModelTest, CountsThatArriveAsymmetricAreListedForTheQuestion) {
    PromotionCountsModel model({10, 10, 10}, {0, 2, 3}, {3, 3, 0});
    // B's promoted 2 differs from A's relegated 3, so only group index 1 is listed; B's relegated
    // 3 matches C's promoted 3.
    EXPECT_EQ(model.GetAsymmetricGroups(), (std::vector<int>{1}));
}

TEST(FleetDialogModelTest, RunningGroupsStateComesBackAfterCancel) {
    CFleetSystem fleet;
    ApplyFleetGroupCount(fleet, 2, 30, riz::test::kDefaultFillA, 0, 1);
    fleet.m_promoted = {0, 5};
    // The state is captured before the group count changes; RestoreTo brings back the groups,
    // sizes, counts, main race mode and a two-group table.
    const FleetGroupState state(fleet);
    ApplyFleetGroupCount(fleet, 3, 30, riz::test::kDefaultFillA, 0, 1);
    fleet.m_nMainRaceMode = 0;
    state.RestoreTo(fleet);
    EXPECT_EQ(fleet.m_nGroups, 2);
    EXPECT_EQ(fleet.m_groupSizes, (Sizes{15, 15}));
    EXPECT_EQ(fleet.m_promoted, (Sizes{0, 5}));
    EXPECT_EQ(fleet.m_relegated, (Sizes{4, 0}));
    EXPECT_EQ(fleet.m_nMainRaceMode, 1);
    ASSERT_NE(fleet.m_pSeedingMatrix, nullptr);
    EXPECT_EQ(fleet.m_pSeedingMatrix->GetSize(), 2);
}

TEST(HmsDialogModelTest, OfferedGroupCountsByNumberOfSailors) {
    const struct {
        int sailors;
        std::vector<int> counts;
    } cases[] = {{11, {}},        {12, {2}},    {22, {2, 3}}, {30, {2, 3, 4}}, {36, {2, 3, 4, 5}},
                 {37, {3, 4, 5}}, {51, {4, 5}}, {80, {5}},    {81, {}}};
    // Counts are offered only for 12 to 80 sailors; 11 and 81 get none, and the choice narrows
    // toward both ends.
    for (const auto& c : cases)
        EXPECT_EQ(HmsOfferedGroupCounts(c.sailors), c.counts) << c.sailors;
}

TEST(HmsDialogModelTest, DistributionTextsAndChecks) {
    CHMSSystem hms;
    hms.SetGroups(2, 30);
    // Each group is written as its letter, a colon, its size and a trailing blank.
    EXPECT_EQ(CHMSSystem::FormatDistribution(hms.m_secondRaceSizes), "A: 12 B: 18 ");
    EXPECT_EQ(CHMSSystem::FormatDistribution(hms.m_laterRaceSizes), "A: 13 B: 17 ");
    hms.SetGroups(4, 30);
    EXPECT_EQ(CHMSSystem::FormatDistribution(hms.m_secondRaceSizes), "A: 8 B: 8 C: 4 D: 10 ");
    EXPECT_EQ(CHMSSystem::FormatDistribution(hms.m_laterRaceSizes), "A: 7 B: 7 C: 6 D: 10 ");

    // Zero or a count that is not offered for 30 sailors (5) gets the choose message; with 81 or
    // 11 sailors, zero still gets some message.
    EXPECT_EQ(CheckHmsGroupCount(3, 30), "");
    EXPECT_EQ(CheckHmsGroupCount(0, 30), "Bitte wählen Sie die Anzahl an Gruppen.");
    EXPECT_EQ(CheckHmsGroupCount(5, 30), "Bitte wählen Sie die Anzahl an Gruppen.");
    EXPECT_NE(CheckHmsGroupCount(0, 81), "");
    EXPECT_NE(CheckHmsGroupCount(0, 11), "");
}

TEST(HmsDialogModelTest, RunningGroupsStateComesBackAfterCancel) {
    CHMSSystem hms;
    hms.SetGroups(3, 30);
    const HmsGroupState state(hms);
    hms.SetGroups(2, 30);
    // The restored sizes and both distributions must equal those from setting three groups afresh.
    state.RestoreTo(hms);
    CHMSSystem expected;
    expected.SetGroups(3, 30);
    EXPECT_EQ(hms.m_nGroups, 3);
    EXPECT_EQ(hms.m_groupSizes, expected.m_groupSizes);
    EXPECT_EQ(hms.m_secondRaceSizes, expected.m_secondRaceSizes);
    EXPECT_EQ(hms.m_laterRaceSizes, expected.m_laterRaceSizes);
}

TEST(ScoreSetupDialogModelTest, DiscardRowsAndListOrder) {
    // A row's three numbers become its three texts, in order.
    EXPECT_EQ(DiscardRowTexts({5, 1, 1}), (std::array<std::string, 3>{"5", "1", "1"}));
    const CDiscardsArray table{{5, 1, 1}, {10, 2, 1}, {15, 3, 2}, {99, 0, 0}};
    // Rows 1 and 3 deleted, a stale index ignored.
    EXPECT_EQ(DiscardsInListOrder(table, {0, 2, 7}), (CDiscardsArray{{5, 1, 1}, {15, 3, 2}}));
    // An empty index list gives an empty table.
    EXPECT_EQ(DiscardsInListOrder(table, {}), CDiscardsArray{});
}

TEST(ScoreSetupDialogModelTest, SystemChoicesSortedByNameWithTheirTypes) {
    InstallScoreSetupStrings();
    const auto choices = ScoreSystemChoices();
    // The choices are sorted by name, not by type, so HMS (3) comes before MSS (2).
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].name, "Flottensystem");
    EXPECT_EQ(choices[0].type, 1);
    EXPECT_EQ(choices[1].name, "HMS System");
    EXPECT_EQ(choices[1].type, 3);
    EXPECT_EQ(choices[2].name, "MSS System");
    EXPECT_EQ(choices[2].type, 2);
    EXPECT_EQ(choices[2].description,
              "Most Simple System\r\nDie Wertung ist in allen Gruppen gleich.\r\nEs gibt keine "
              "Auf-/Absteiger");
    EXPECT_EQ(HmsTooManySailorsMessage(),
              "Zu viele Teilnehmer!\nBitte wählen sie ein anderes System!");
}

} // namespace

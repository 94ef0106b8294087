#include "regatta/data/fleet_system.h"

#include "platform/profile.h"
#include "regatta/data/file_version.h"
#include "regatta/data/race_progression.h"
#include "regatta/data/regatta.h"
#include "regatta/data/regatta_settings.h"
#include "regatta/data/score_system_editor.h"
#include "regatta/data/score_system_factory.h"
#include "tests/regatta/data/archive_bytes.h"
#include "tests/support/memory_regatta_settings.h"
#include "tests/support/quiet_services.h"

#include <gtest/gtest.h>

#include <map>

using riz::test::ArchiveBytes;
using riz::test::Bytes;

namespace {

class FleetSystemTest : public ::testing::Test {
protected:
    void SetUp() override { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }
    void TearDown() override { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }
};

std::vector<std::vector<std::int32_t>> Rows(const GroupMatrix& matrix) {
    std::vector<std::vector<std::int32_t>> rows(static_cast<std::size_t>(matrix.GetSize()));
    for (int r = 0; r < matrix.GetSize(); ++r)
        for (int c = 0; c < matrix.GetSize(); ++c)
            rows[static_cast<std::size_t>(r)].push_back(matrix.Get(r, c));
    return rows;
}

// A race of `number` whose groups hold as many entries (without sailors) as
// `sizes` gives.
std::unique_ptr<CTurn> MakeTurn(int number, const std::vector<int>& sizes) {
    auto turn = std::make_unique<CTurn>();
    turn->m_nNumber = number;
    for (std::size_t g = 0; g < sizes.size(); ++g) {
        auto group = std::make_unique<CTurnGroup>();
        group->m_nIndex = static_cast<int>(g);
        for (int i = 0; i < sizes[g]; ++i) {
            auto member = std::make_unique<CTurnMember>();
            member->m_nGroup = static_cast<std::uint8_t>(g);
            group->AddMember(std::move(member));
        }
        turn->AddGroup(std::move(group));
    }
    return turn;
}

// Groups of 10, 10 and 9 with FillA: the seeding table (3 4 3 / 4 3 3 / 3 3 3)
// and the counts promoted (0, 3, 3), relegated (3, 3, 0).
void SetUpTenTenNine(CFleetSystem& fleet) {
    const bool fillA = true;
    fleet.SetGroups(3, 29, fillA);
    fleet.SetSeedingMode(0);
    fleet.SetMainRaceMode(1);
}

// Answers the dialogs as a test says, after applying the given group count.
class ScriptedEditor : public ScoreSystemEditor {
public:
    bool EditProperties(CScoreSystem& system, CRegatta& regatta) override {
        ++propertiesCalls;
        auto& fleet = dynamic_cast<CFleetSystem&>(system);
        fleet.SetGroups(groups, regatta.m_sailors.GetCount(), riz::test::kDefaultFillA);
        fleet.SetSeedingMode(0);
        fleet.SetMainRaceMode(1);
        if (answer)
            fleet.m_nProvisionalDiscard = provisionalDiscard;
        return answer;
    }
    bool EditRunningGroups(CScoreSystem&, CRegatta&) override {
        ++runningCalls;
        return answer;
    }
    int groups = 2;
    int provisionalDiscard = 0;
    bool answer = true;
    int propertiesCalls = 0;
    int runningCalls = 0;
};

} // namespace

TEST_F(FleetSystemTest, Defaults) {
    CFleetSystem fleet;
    EXPECT_EQ(fleet.m_nSeedingMode, 0);
    EXPECT_EQ(fleet.m_nMainRaceMode, 1);
    EXPECT_EQ(fleet.m_nProvisionalDiscard, 0);
    EXPECT_EQ(fleet.m_nReserved, 3);
    EXPECT_EQ(fleet.m_pSeedingMatrix, nullptr);
    EXPECT_EQ(fleet.m_pMainMatrix, nullptr);
    EXPECT_EQ(fleet.m_discards.size(), 8u);
    EXPECT_FALSE(fleet.AllowsNoNextGroup());
}

TEST_F(FleetSystemTest, GroupSizesWithAndWithoutFillA) {
    struct Case {
        int groups;
        int sailors;
        bool fillA;
        std::vector<std::uint32_t> sizes;
    } cases[] = {
        {2, 23, false, {11, 12}}, {2, 23, true, {12, 11}},     {3, 10, false, {3, 3, 4}},
        {3, 10, true, {4, 3, 3}}, {4, 3, false, {0, 1, 1, 1}}, {1, 22, false, {22}},
        {3, 0, true, {0, 0, 0}},  {0, 10, false, {}},          {-2, 10, false, {}},
    };
    for (const Case& c : cases) {
        CFleetSystem fleet;
        fleet.m_promoted = {1};
        fleet.m_relegated = {1};
        fleet.m_seedPromoted = {7};
        fleet.m_pMainMatrix = std::make_unique<GroupMatrix>(1);
        fleet.SetSeedingMode(0);
        fleet.SetGroups(c.groups, c.sailors, c.fillA);
        EXPECT_EQ(fleet.m_groupSizes, c.sizes) << c.groups << "/" << c.sailors;
        EXPECT_EQ(fleet.m_nGroups, static_cast<int>(c.sizes.size()));
        EXPECT_EQ(fleet.m_pSeedingMatrix, nullptr);
        EXPECT_TRUE(fleet.m_promoted.empty());
        EXPECT_TRUE(fleet.m_relegated.empty());
        // Left as they are.
        EXPECT_EQ(fleet.m_seedPromoted, std::vector<std::uint32_t>{7});
        EXPECT_NE(fleet.m_pMainMatrix, nullptr);
    }
}

TEST_F(FleetSystemTest, SeedingTable) {
    using RowList = std::vector<std::vector<std::int32_t>>;
    struct Case {
        std::vector<std::uint32_t> sizes;
        RowList rows;
    } cases[] = {
        {{10, 10, 9}, {{3, 4, 3}, {4, 3, 3}, {3, 3, 3}}},
        {{12, 12, 4}, {{8, 2, 2}, {2, 9, 1}, {2, 1, 1}}},
        {{4, 4}, {{2, 2}, {2, 2}}},
        {{3, 3}, {{1, 2}, {2, 1}}},
        {{7}, {{7}}},
    };
    for (const Case& c : cases) {
        CFleetSystem fleet;
        fleet.m_nGroups = static_cast<int>(c.sizes.size());
        fleet.m_groupSizes = c.sizes;
        fleet.SetSeedingMode(0);
        ASSERT_NE(fleet.m_pSeedingMatrix, nullptr);
        EXPECT_EQ(Rows(*fleet.m_pSeedingMatrix), c.rows);
        // Every row and column of group g sums to its size.
        for (int g = 0; g < fleet.m_nGroups; ++g) {
            std::int64_t row = 0;
            std::int64_t column = 0;
            for (int i = 0; i < fleet.m_nGroups; ++i) {
                row += fleet.m_pSeedingMatrix->Get(g, i);
                column += fleet.m_pSeedingMatrix->Get(i, g);
            }
            EXPECT_EQ(row, c.sizes[static_cast<std::size_t>(g)]);
            EXPECT_EQ(column, c.sizes[static_cast<std::size_t>(g)]);
        }
        fleet.SetSeedingMode(1);
        EXPECT_EQ(fleet.m_nSeedingMode, 1);
        EXPECT_EQ(fleet.m_pSeedingMatrix, nullptr);
    }
    CFleetSystem empty;
    empty.SetSeedingMode(0);
    ASSERT_NE(empty.m_pSeedingMatrix, nullptr);
    EXPECT_EQ(empty.m_pSeedingMatrix->GetSize(), 0);
}

TEST_F(FleetSystemTest, PromotionAndRelegationCounts) {
    struct Case {
        std::vector<std::uint32_t> sizes;
        std::vector<std::uint32_t> relegated;
        std::vector<std::uint32_t> promoted;
    } cases[] = {
        {{11, 11}, {3, 0}, {0, 3}},
        {{12, 12}, {4, 0}, {0, 4}},
        {{15, 15}, {4, 0}, {0, 4}},
        {{16, 16}, {5, 0}, {0, 5}},
        {{12, 12, 4}, {4, 4, 0}, {0, 4, 4}},
        {{16, 2, 16}, {2, 2, 0}, {0, 2, 2}},
        {{9}, {0}, {0}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        for (int mode : {1, 0}) {
            CFleetSystem fleet;
            fleet.m_nGroups = static_cast<int>(c.sizes.size());
            fleet.m_groupSizes = c.sizes;
            fleet.m_promoted = {9, 9, 9, 9};
            fleet.SetMainRaceMode(mode);
            // The Italian mode is kept but its races are fleet races, so the
            // counts are the same.
            EXPECT_EQ(fleet.m_nMainRaceMode, mode);
            EXPECT_EQ(fleet.m_relegated, c.relegated);
            EXPECT_EQ(fleet.m_promoted, c.promoted);
        }
    }
}

TEST_F(FleetSystemTest, TextsOfTheDefaultModes) {
    CFleetSystem fleet;
    SetUpTenTenNine(fleet);
    EXPECT_EQ(fleet.m_groupSizes, (std::vector<std::uint32_t>{10, 10, 9}));
    EXPECT_EQ(fleet.GetMainRaceText(), "A - 0 / 3\r\nB - 3 / 3\r\nC - 3 / 0\r\n");
    EXPECT_EQ(fleet.GetSeedingText(), "A = 3 + 4 + 3\r\nB = 4 + 3 + 3\r\nC = 3 + 3 + 3\r\n");
    EXPECT_EQ(fleet.GetDescription(),
              "Flottensystem\r\n"
              "Anzahl Gruppen: 3\r\n"
              " A - 10\r\n B - 10\r\n C - 9\r\n"
              "Einteilungsläufe: Italienisches System\r\n"
              " A = 3 + 4 + 3\r\n B = 4 + 3 + 3\r\n C = 3 + 3 + 3\r\n"
              "Hauptläufe: Flottensystem\r\n"
              " A - 0 / 3 \r\n B - 3 / 3 \r\n C - 3 / 0 \r\n"
              "Nach den Einteilungsläufen einen provisorischen Streicher\r\n"
              "zur Auflösung von Punktegleichständen benutzen\r\n");
    for (int turn : {0, 1, 2})
        EXPECT_EQ(fleet.GetTurnName(turn), "Einteilungslauf");
    for (int turn : {3, 10})
        EXPECT_EQ(fleet.GetTurnName(turn), "Lauf");
}

TEST_F(FleetSystemTest, TextsOfTheStoredOtherModes) {
    CFleetSystem fleet;
    fleet.SetGroups(2, 8, riz::test::kDefaultFillA);
    fleet.m_nSeedingMode = 1;
    fleet.m_nMainRaceMode = 0;
    fleet.m_nProvisionalDiscard = 1;
    fleet.m_seedPromoted = {0, 2};
    fleet.m_seedRelegated = {2}; // a missing entry reads as 0
    fleet.m_pMainMatrix = std::make_unique<GroupMatrix>(2);
    fleet.m_pMainMatrix->Set(0, 0, 1);
    fleet.m_pMainMatrix->Set(0, 1, 3);
    fleet.m_pMainMatrix->Set(1, 0, 3);
    fleet.m_pMainMatrix->Set(1, 1, 1);
    EXPECT_EQ(fleet.GetMainRaceText(), "");
    EXPECT_EQ(fleet.GetSeedingText(), "");
    EXPECT_EQ(fleet.GetDescription(), "Flottensystem\r\n"
                                      "Anzahl Gruppen: 2\r\n"
                                      " A - 4\r\n B - 4\r\n"
                                      "Einteilungsläufe: Flottensystem\r\n"
                                      " A - 0 / 2 \r\n B - 2 / 0 \r\n"
                                      "Hauptläufe: Italienisches System\r\n"
                                      "A = 1 + 3\r\nB = 3 + 1\r\n"
                                      "Nach den Einteilungsläufen einen provisorischen "
                                      "Streicher\r\nfür alle benutzen\r\n");
    // Without a main-race table nothing is described for it.
    fleet.m_pMainMatrix.reset();
    EXPECT_NE(fleet.GetDescription().find("Hauptläufe: Italienisches System\r\nNach"),
              std::string::npos);
}

namespace {

struct ScoreCase {
    int turn;  // race number
    int group; // group index
    int place;
    int penalty;   // PenaltyCode
    int scheme;    // PointScheme
    int points;    // expected tenths
    int nextGroup; // expected
    int nextBefore = NoNextGroup;
};

void CheckScores(const CFleetSystem& base, const std::vector<ScoreCase>& cases) {
    // Additions DNS 1, DNF 2, FIDRO 2, DSQ 4, DND 5; 29 sailors in 10, 10, 9.
    const std::array<std::int32_t, kPenaltyCount> penalties{1, 2, 2, 4, 5};
    for (const ScoreCase& c : cases) {
        auto turn = MakeTurn(c.turn, {10, 10, 9});
        CTurnGroup* group = turn->GetGroup(c.group);
        CTurnMember& entry = *group->GetAt(0);
        entry.m_nPlace = static_cast<std::int8_t>(c.place);
        entry.m_nPenalty = c.penalty;
        entry.m_nNextGroup = static_cast<std::uint8_t>(c.nextBefore);
        const_cast<CFleetSystem&>(base).m_nPointScheme = c.scheme;
        base.ScoreResult(entry, *turn, *group, 29, penalties);
        EXPECT_EQ(entry.m_nPoints, c.points)
            << "race " << c.turn << " group " << c.group << " place " << c.place << " penalty "
            << c.penalty << " scheme " << c.scheme;
        EXPECT_EQ(entry.m_nNextGroup, c.nextGroup)
            << "race " << c.turn << " group " << c.group << " place " << c.place;
    }
}

} // namespace

TEST_F(FleetSystemTest, SeedingRaceScores) {
    CFleetSystem fleet;
    SetUpTenTenNine(fleet);
    const std::vector<ScoreCase> cases = {
        // Place points and the next group from column g of the seeding table.
        {0, 0, 1, PenaltyNone, 0, 0, 0},
        {0, 0, 2, PenaltyNone, 0, 17, 0},
        {0, 0, 3, PenaltyNone, 0, 30, 0},
        {0, 0, 4, PenaltyNone, 0, 40, 1},
        {0, 0, 7, PenaltyNone, 0, 70, 1},
        {0, 0, 8, PenaltyNone, 0, 80, 2},
        {0, 0, 10, PenaltyNone, 0, 100, 2},
        {0, 0, 1, PenaltyNone, 1, 10, 0},
        {0, 0, 2, PenaltyNone, 1, 20, 0},
        // Races 1 and 2 add 3.0 points per group below A.
        {1, 1, 1, PenaltyNone, 0, 30, 0},
        {1, 1, 5, PenaltyNone, 0, 80, 1},
        {1, 2, 5, PenaltyNone, 0, 110, 1},
        {1, 2, 7, PenaltyNone, 0, 130, 2},
        // A place beyond the table keeps the next group it had.
        {1, 2, 10, PenaltyNone, 0, 160, 1, 1},
        // Race 2 sets no next group: the first main race comes from the standings.
        {2, 1, 1, PenaltyNone, 0, 30, NoNextGroup, 0},
        {2, 0, 2, PenaltyNone, 1, 20, NoNextGroup, 0},
        // Penalties replace the place points; the group bonus still applies.
        {1, 1, 3, PenaltyDNS, 0, 140, 0},
        {1, 1, 3, PenaltyDNF, 0, 150, 0},
        {1, 1, 3, PenaltyFIDRO, 0, 150, 0},
        {1, 1, 3, PenaltyDSQ, 0, 360, 0},
        {1, 1, 3, PenaltyDND, 0, 370, 0},
        {0, 0, 8, PenaltyFIDRO, 0, 120, 2},
        {0, 2, 1, PenaltyDNS, 1, 100, 0},
    };
    CheckScores(fleet, cases);

    // The new-draw mode is stored as it is but scored with the Italian table
    // built from the sizes.
    fleet.SetSeedingMode(1);
    ASSERT_EQ(fleet.m_pSeedingMatrix, nullptr);
    CheckScores(fleet, cases);
}

TEST_F(FleetSystemTest, MainRaceScores) {
    CFleetSystem fleet;
    SetUpTenTenNine(fleet);
    const std::vector<ScoreCase> cases = {
        // Scheme 1: place 1 of B behind a group A of 10 entries.
        {3, 1, 1, PenaltyNone, 1, 110, 0},
        // Scheme 0 applies only in group A.
        {3, 1, 2, PenaltyNone, 0, 120, 0},
        {3, 1, 1, PenaltyNone, 0, 110, 0},
        {3, 0, 1, PenaltyNone, 0, 0, 0},
        {3, 0, 2, PenaltyNone, 0, 17, 0},
        {3, 0, 2, PenaltyNone, 1, 20, 0},
        // Promotion at promoted[g], staying at s - relegated[g], relegation after.
        {3, 1, 3, PenaltyNone, 0, 130, 0},
        {3, 1, 4, PenaltyNone, 0, 140, 1},
        {3, 1, 7, PenaltyNone, 0, 170, 1},
        {3, 1, 8, PenaltyNone, 0, 180, 2},
        {3, 0, 7, PenaltyNone, 0, 70, 0},
        {3, 0, 8, PenaltyNone, 0, 80, 1},
        {7, 2, 1, PenaltyNone, 0, 210, 1},
        {7, 2, 9, PenaltyNone, 0, 290, 2},
        // FIDRO is added to the place points; the others replace them.
        {3, 0, 8, PenaltyFIDRO, 0, 100, 1},
        {3, 1, 8, PenaltyFIDRO, 0, 200, 2},
        {3, 1, 10, PenaltyDNS, 0, 210, 2},
        {3, 2, 5, PenaltyDNF, 0, 310, 2},
        {3, 0, 1, PenaltyDSQ, 0, 330, 0},
        {3, 1, 2, PenaltyDND, 0, 440, 0},
        // An unplaced entry of group A would go above A: no next group.
        {3, 0, 0, PenaltyNone, 0, 0, NoNextGroup, 0},
    };
    CheckScores(fleet, cases);
}

TEST_F(FleetSystemTest, ProvisionalDiscardAndChangeOfGroups) {
    CFleetSystem fleet;
    struct Case {
        int provisional;
        int races;
        int discards;
        int dsq;
    } cases[] = {{1, 3, 1, 0}, {1, 2, 0, 0}, {1, 4, 0, 0}, {1, 5, 1, 1},
                 {0, 3, 0, 0}, {0, 5, 1, 1}, {2, 3, 0, 0}};
    for (const Case& c : cases) {
        fleet.m_nProvisionalDiscard = c.provisional;
        int discards = -1;
        int dsq = -1;
        fleet.GetDiscards(c.races, discards, dsq);
        EXPECT_EQ(discards, c.discards) << c.provisional << "/" << c.races;
        EXPECT_EQ(dsq, c.dsq) << c.provisional << "/" << c.races;
    }

    CRegatta regatta;
    for (int n = 0; n < 5; ++n) {
        EXPECT_EQ(fleet.CanChangeGroups(regatta), n >= 4) << n;
        regatta.m_turns.AddTail(MakeTurn(n, {}));
    }
}

TEST_F(FleetSystemTest, DefaultsInTheSettings) {
    riz::test::MemoryRegattaSettings settings;
    settings.discardTables[ScoreSystemFleet] = "2,1,0;6,2,1";
    CFleetSystem fleet;
    EXPECT_EQ(fleet.m_discards.size(), 8u); // the constructor reads no settings
    fleet.LoadDefaults(settings);
    EXPECT_EQ(fleet.m_discards, (CDiscardsArray{{2, 1, 0}, {6, 2, 1}}));
    fleet.m_discards = {{4, 1, 1}};
    fleet.SaveDefaults(settings);
    EXPECT_EQ(settings.discardTables[ScoreSystemFleet], "4,1,1");
    fleet.m_discards.clear();
    fleet.LoadDefaults(settings);
    EXPECT_EQ(fleet.m_discards, (CDiscardsArray{{4, 1, 1}}));
}

TEST_F(FleetSystemTest, DialogsGoThroughTheEditor) {
    CRegatta regatta;
    CFleetSystem fleet;
    riz::test::CancellingScoreSystemEditor cancelling;
    EXPECT_FALSE(fleet.EditProperties(regatta, cancelling));
    EXPECT_FALSE(fleet.EditRunningGroups(regatta, cancelling));

    ScriptedEditor editor;
    EXPECT_TRUE(fleet.EditProperties(regatta, editor));
    EXPECT_EQ(fleet.m_nGroups, 2);
    EXPECT_TRUE(fleet.EditRunningGroups(regatta, editor));
    editor.answer = false;
    EXPECT_FALSE(fleet.EditProperties(regatta, editor));
    EXPECT_FALSE(fleet.EditRunningGroups(regatta, editor));
    EXPECT_EQ(editor.propertiesCalls, 2);
    EXPECT_EQ(editor.runningCalls, 2);
}

namespace {

CSailor* AddSailor(CRegatta& regatta, const std::string& name, int lot) {
    auto sailor = std::make_unique<CSailor>();
    sailor->m_strName = name;
    sailor->m_nLot = lot;
    regatta.m_sailors.AddSailor(std::move(sailor));
    return regatta.m_sailors.GetAt(regatta.m_sailors.GetCount() - 1);
}

std::string Names(const CTurnGroup& group) {
    std::string text;
    for (const auto& member : group.m_members) {
        EXPECT_EQ(member->m_nGroup, group.m_nIndex);
        text += (text.empty() ? "" : " ") + member->m_pSailor->m_strName;
    }
    return text;
}

} // namespace

TEST_F(FleetSystemTest, NextRaceFollowsTheNextGroups) {
    CRegatta regatta;
    auto& fleet = static_cast<CFleetSystem&>(regatta.GetScoreSystem());
    fleet.SetGroups(2, 6, riz::test::kDefaultFillA);
    std::vector<CSailor*> s;
    for (int i = 0; i < 6; ++i)
        s.push_back(AddSailor(regatta, "S" + std::to_string(i), i + 1));
    s[0]->m_nTotal = 40;
    s[1]->m_nTotal = 10;
    s[2]->m_nTotal = 30;
    s[3]->m_nTotal = 20;
    fleet.CreateTurn(regatta, regatta.m_sailors.GetAll(), 3);
    // Group A: S0 S1 S2 with next groups B, A, A; group B: S3 S4 S5 with A,
    // none (255) and 7, a group the race does not have.
    const std::uint8_t next[] = {1, 0, 0, 0, NoNextGroup, 7};
    int i = 0;
    for (const auto& group : regatta.GetTurn(0)->m_groups)
        for (const auto& member : group->m_members)
            member->m_nNextGroup = next[i++];

    regatta.CreateNextTurn();
    ASSERT_EQ(regatta.m_turns.GetCount(), 2);
    const CTurn& created = *regatta.GetTurn(1);
    EXPECT_EQ(created.m_nNumber, 4);
    ASSERT_EQ(created.GetGroupCount(), 2);
    EXPECT_EQ(Names(*created.GetGroup(0)), "S1 S2 S3");
    // A next group that names no group keeps the sailor in his own group.
    EXPECT_EQ(Names(*created.GetGroup(1)), "S0 S4 S5");
    // The standings are ranked (S4 and S5 share the lead with 0 points).
    EXPECT_EQ(s[4]->m_nRank, 1);
    EXPECT_EQ(s[5]->m_nRank, 1);
    EXPECT_EQ(s[1]->m_nRank, 3);
    EXPECT_EQ(s[0]->m_nRank, 6);

    // Fewer groups than before: nobody is lost, the last group takes the rest.
    fleet.SetGroups(1, 6, riz::test::kDefaultFillA);
    regatta.CreateNextTurn();
    EXPECT_EQ(Names(*regatta.GetTurn(2)->GetGroup(0)), "S1 S2 S3 S0 S4 S5");
    // No groups at all: an empty race, no crash.
    fleet.SetGroups(0, 6, riz::test::kDefaultFillA);
    regatta.CreateNextTurn();
    EXPECT_EQ(regatta.GetTurn(3)->GetGroupCount(), 0);

    CRegatta empty;
    empty.CreateNextTurn();
    EXPECT_EQ(empty.m_turns.GetCount(), 0);
}

TEST_F(FleetSystemTest, FirstMainRaceFromTheStandings) {
    // S3 and S4 tie on net and total; S3's worst single result (30) is larger
    // than S4's (20), S3 has the smaller draw number. S2 is excluded (50000).
    for (int provisional : {0, 1}) {
        CRegatta regatta;
        auto& fleet = static_cast<CFleetSystem&>(regatta.GetScoreSystem());
        fleet.SetGroups(2, 5, riz::test::kDefaultFillA);
        fleet.m_groupSizes = {3, 3};
        fleet.m_nProvisionalDiscard = provisional;
        std::vector<CSailor*> s;
        for (int i = 0; i < 6; ++i)
            s.push_back(AddSailor(regatta, "S" + std::to_string(i), i + 1));
        const int totals[] = {60, 30, 50000, 40, 40, 90};
        for (int i = 0; i < 6; ++i)
            s[static_cast<std::size_t>(i)]->m_nTotal = totals[i];
        const int results[3][2] = {{30, 20}, {10, 10}, {0, 10}};
        for (int t = 0; t < 3; ++t) {
            auto turn = MakeTurn(t, {2});
            turn->GetGroup(0)->GetAt(0)->m_pSailor = s[3];
            turn->GetGroup(0)->GetAt(0)->m_nPoints = results[t][0];
            turn->GetGroup(0)->GetAt(1)->m_pSailor = s[4];
            turn->GetGroup(0)->GetAt(1)->m_nPoints = results[t][1];
            regatta.m_turns.AddTail(std::move(turn));
        }
        fleet.CreateNextTurn(regatta);
        const CTurn& first = *regatta.GetTurn(3);
        EXPECT_EQ(first.m_nNumber, 3);
        // Provisional discard only for ties: the smaller worst result first.
        // For everybody: the ties stay ties and the draw number decides.
        EXPECT_EQ(Names(*first.GetGroup(0)), provisional == 0 ? "S1 S4 S3" : "S1 S3 S4");
        EXPECT_EQ(Names(*first.GetGroup(1)), "S0 S5");
        for (const auto& group : first.m_groups)
            for (const auto& member : group->m_members)
                EXPECT_EQ(member->m_nNextGroup, NoNextGroup);
    }
}

namespace {

class SilentHost : public RaceProgressionHost {
public:
    void PrintRaceResult(int, int) override {}
    void PrintStandings() override {}
};

struct Finish {
    const char* name;
    int penalty = PenaltyNone;
};

// Enters the finishing order of one group (place = position in `order`),
// scores every entry as the result dialog does and completes the group.
void EnterGroup(CRegatta& regatta, int turnIndex, int groupIndex,
                const std::vector<Finish>& order) {
    CTurn& turn = *regatta.GetTurn(turnIndex);
    CTurnGroup& group = *turn.GetGroup(groupIndex);
    ASSERT_EQ(group.GetCount(), static_cast<int>(order.size()));
    for (std::size_t place = 0; place < order.size(); ++place) {
        auto it = std::find_if(group.m_members.begin(), group.m_members.end(), [&](const auto& m) {
            return m->m_pSailor->m_strName == order[place].name;
        });
        ASSERT_NE(it, group.m_members.end()) << order[place].name;
        (*it)->m_nPlace = static_cast<std::int8_t>(place + 1);
        (*it)->m_nPenalty = order[place].penalty;
    }
    for (const auto& member : group.m_members)
        regatta.ScoreResult(*member, turn, group);
    SilentHost host;
    RaceProgressionInput input;
    input.turn = turnIndex;
    input.group = groupIndex;
    input.completed = true;
    ProgressAfterResult(regatta, input, host);
}

std::map<std::string, std::pair<int, int>> Standings(const CRegatta& regatta) {
    std::map<std::string, std::pair<int, int>> points; // name -> total, net
    for (const auto& sailor : regatta.m_sailors)
        points[sailor->m_strName] = {sailor->m_nTotal, sailor->m_nTotal - sailor->m_nDiscarded};
    return points;
}

} // namespace

// Eight sailors in two groups of four: three seeding races, the first main
// race from the standings, two main races; every value worked out by hand.
TEST_F(FleetSystemTest, SmallRegattaFromSeedingIntoMainRaces) {
    for (int provisional : {1, 0}) {
        SCOPED_TRACE(provisional);
        CRegatta regatta;
        for (int i = 1; i <= 8; ++i)
            AddSailor(regatta, "S" + std::to_string(i), i);
        regatta.m_nPenalties = {0, 1, 2, 0, 0}; // DNF +1, FIDRO +2
        ScriptedEditor editor;
        editor.provisionalDiscard = provisional;
        riz::test::MemoryRegattaSettings settings;
        ASSERT_TRUE(regatta.Start(ScoreSystemFleet, editor, settings));
        auto& fleet = static_cast<CFleetSystem&>(regatta.GetScoreSystem());
        ASSERT_EQ(fleet.GetSeedingText(), "A = 2 + 2\r\nB = 2 + 2\r\n");
        ASSERT_EQ(fleet.GetMainRaceText(), "A - 0 / 3\r\nB - 3 / 0\r\n");

        // Race 1 by draw numbers. Places 1, 2 of each group go to A, 3, 4 to B.
        EXPECT_EQ(Names(*regatta.GetGroup(0, 0)), "S1 S2 S3 S4");
        EnterGroup(regatta, 0, 0, {{"S1"}, {"S2"}, {"S3"}, {"S4"}});
        EnterGroup(regatta, 0, 1, {{"S5"}, {"S6"}, {"S7"}, {"S8", PenaltyDNF}});
        // S8: DNF = 10 * (4 + 1).
        EXPECT_EQ(regatta.GetGroup(0, 1)->GetAt(3)->m_nPoints, 50);
        ASSERT_EQ(regatta.m_turns.GetCount(), 2);
        EXPECT_EQ(Names(*regatta.GetGroup(1, 0)), "S1 S2 S5 S6");
        EXPECT_EQ(Names(*regatta.GetGroup(1, 1)), "S3 S4 S7 S8");

        // Race 2: group B adds 3.0 points.
        EnterGroup(regatta, 1, 0, {{"S5"}, {"S1"}, {"S6"}, {"S2"}});
        EnterGroup(regatta, 1, 1, {{"S3"}, {"S8"}, {"S4"}, {"S7"}});
        EXPECT_EQ(Names(*regatta.GetGroup(2, 0)), "S1 S5 S3 S8");
        EXPECT_EQ(Names(*regatta.GetGroup(2, 1)), "S2 S6 S4 S7");

        // Race 3, the last seeding race; S5's DND = 10 * (8 + 0).
        EnterGroup(regatta, 2, 0, {{"S3"}, {"S1"}, {"S8"}, {"S5", PenaltyDND}});
        EnterGroup(regatta, 2, 1, {{"S2"}, {"S4"}, {"S6"}, {"S7"}});
        std::map<std::string, std::pair<int, int>> expected;
        if (provisional == 1) {
            // One provisional discard for everybody; S5's DND is never
            // discarded, so his 0 of race 1 is.
            expected = {{"S1", {34, 17}}, {"S2", {87, 47}},  {"S3", {60, 30}},   {"S4", {147, 87}},
                        {"S5", {80, 80}}, {"S6", {107, 47}}, {"S7", {170, 100}}, {"S8", {127, 77}}};
            EXPECT_EQ(Names(*regatta.GetGroup(3, 0)), "S1 S3 S2 S6");
            EXPECT_EQ(Names(*regatta.GetGroup(3, 1)), "S8 S5 S4 S7");
        } else {
            expected = {{"S1", {34, 34}},   {"S2", {87, 87}},  {"S3", {60, 60}},
                        {"S4", {147, 147}}, {"S5", {80, 80}},  {"S6", {107, 107}},
                        {"S7", {170, 170}}, {"S8", {127, 127}}};
            EXPECT_EQ(Names(*regatta.GetGroup(3, 0)), "S1 S3 S5 S2");
            EXPECT_EQ(Names(*regatta.GetGroup(3, 1)), "S6 S8 S4 S7");
        }
        EXPECT_EQ(Standings(regatta), expected);
        if (provisional == 0)
            continue; // the main races are worked out for the first forming

        // Race 4, the first main race: A keeps its winner (4 - 3 relegated),
        // B promotes 3; B's places continue after A's 4 entries.
        EnterGroup(regatta, 3, 0, {{"S2"}, {"S1"}, {"S6"}, {"S3", PenaltyFIDRO}});
        EnterGroup(regatta, 3, 1, {{"S5"}, {"S7"}, {"S8", PenaltyDSQ}, {"S4"}});
        EXPECT_EQ(regatta.GetGroup(3, 0)->GetAt(1)->m_nPoints, 60);  // S3: 40 + 20
        EXPECT_EQ(regatta.GetGroup(3, 1)->GetAt(0)->m_nPoints, 120); // S8: 10 * 8 + 40
        // Four complete races: the table applies again and gives no discard.
        expected = {{"S1", {51, 51}},   {"S2", {87, 87}},   {"S3", {120, 120}}, {"S4", {227, 227}},
                    {"S5", {130, 130}}, {"S6", {137, 137}}, {"S7", {230, 230}}, {"S8", {247, 247}}};
        EXPECT_EQ(Standings(regatta), expected);
        EXPECT_EQ(Names(*regatta.GetGroup(4, 0)), "S2 S8 S5 S7");
        EXPECT_EQ(Names(*regatta.GetGroup(4, 1)), "S1 S3 S6 S4");

        // Race 5: five complete races give one discard (DSQ discarded like
        // any other result, DND never).
        EnterGroup(regatta, 4, 0, {{"S8"}, {"S2"}, {"S7"}, {"S5", PenaltyDNS}});
        EnterGroup(regatta, 4, 1, {{"S1"}, {"S3"}, {"S6"}, {"S4"}});
        expected = {{"S1", {101, 51}},  {"S2", {104, 64}},  {"S3", {180, 120}}, {"S4", {307, 227}},
                    {"S5", {170, 120}}, {"S6", {207, 137}}, {"S7", {260, 190}}, {"S8", {247, 127}}};
        EXPECT_EQ(Standings(regatta), expected);
        std::map<std::string, int> ranks;
        for (const auto& sailor : regatta.m_sailors)
            ranks[sailor->m_strName] = sailor->m_nRank;
        const std::map<std::string, int> expectedRanks = {
            {"S1", 1}, {"S2", 2}, {"S3", 3}, {"S4", 8}, {"S5", 3}, {"S6", 6}, {"S7", 7}, {"S8", 5}};
        EXPECT_EQ(ranks, expectedRanks);
    }
}

namespace {

// The fleet system's block as a file of `version` holds it after the type
// number: seeding mode 0, main-race mode 1, provisional discard 1, reserved
// 3, point scheme 1, 2 groups, the 2 x 2 seeding table, the discard table
// (5, 1, 1), then sizes 4, 4, no seeding counts, promoted 0, 3, relegated 3, 0.
Bytes FleetBlock(int version) {
    ArchiveBytes b;
    b.I32(0).I32(1);
    if (version >= 8221)
        b.I32(1).I32(3);
    if (version >= 8222)
        b.I32(1);
    b.I32(2).I32(2).I32(2).I32(2).I32(2);
    if (version >= 8223)
        b.I32(1).I32(5).I32(1).I32(1);
    b.Count(2).I32(4).I32(4).Count(0).Count(0).Count(2).I32(0).I32(3).Count(2).I32(3).I32(0);
    return b.Get();
}

void ReadFleet(CFleetSystem& fleet, const Bytes& bytes, int version) {
    riz::Archive ar = riz::Archive::ForLoading(bytes);
    ar.SetFileVersion(version);
    fleet.Serialize(ar);
    EXPECT_EQ(ar.Remaining(), 0u);
}

const CDiscardsArray kOldFileDiscards{{5, 1, 1},  {10, 2, 1}, {15, 3, 2},
                                      {20, 4, 2}, {25, 5, 3}, {30, 6, 3}};

} // namespace

TEST_F(FleetSystemTest, WritesItsBlockWithTheTypeFirst) {
    CFleetSystem fleet;
    fleet.SetGroups(2, 8, riz::test::kDefaultFillA);
    fleet.SetSeedingMode(0);
    fleet.SetMainRaceMode(1);
    fleet.m_nProvisionalDiscard = 1;
    fleet.m_nPointScheme = 1;
    fleet.m_discards = {{5, 1, 1}};
    const Bytes written = riz::test::StoreWith([&](riz::Archive& ar) { fleet.Serialize(ar); });
    const Bytes expected = ArchiveBytes().I32(1).Append(FleetBlock(8223)).Get();
    EXPECT_EQ(written, expected);

    // Read back (the regatta has read the type) and written again: the same bytes.
    CFleetSystem read;
    ReadFleet(read, Bytes(written.begin() + 4, written.end()), 8223);
    EXPECT_EQ(riz::test::StoreWith([&](riz::Archive& ar) { read.Serialize(ar); }), written);
}

TEST_F(FleetSystemTest, ReadsEveryVersionGate) {
    struct Case {
        int version;
        int provisional;
        int scheme;
        const CDiscardsArray* discards;
    } cases[] = {
        {8219, 0, 0, &kOldFileDiscards}, {8220, 0, 0, &kOldFileDiscards},
        {8221, 1, 0, &kOldFileDiscards}, {8222, 1, 1, &kOldFileDiscards},
        {8223, 1, 1, nullptr},
    };
    const CDiscardsArray stored{{5, 1, 1}};
    for (const Case& c : cases) {
        CFleetSystem fleet;
        fleet.m_nReserved = 77;
        ReadFleet(fleet, FleetBlock(c.version), c.version);
        EXPECT_EQ(fleet.m_nProvisionalDiscard, c.provisional) << c.version;
        EXPECT_EQ(fleet.m_nReserved, c.version >= 8221 ? 3 : 77) << c.version;
        EXPECT_EQ(fleet.m_nPointScheme, c.scheme) << c.version;
        EXPECT_EQ(fleet.m_discards, c.discards ? *c.discards : stored) << c.version;
        EXPECT_EQ(fleet.m_nGroups, 2);
        ASSERT_NE(fleet.m_pSeedingMatrix, nullptr);
        EXPECT_EQ(fleet.GetSeedingText(), "A = 2 + 2\r\nB = 2 + 2\r\n");
        EXPECT_EQ(fleet.m_pMainMatrix, nullptr);
        EXPECT_EQ(fleet.m_groupSizes, (std::vector<std::uint32_t>{4, 4}));
        EXPECT_EQ(fleet.m_promoted, (std::vector<std::uint32_t>{0, 3}));
        EXPECT_EQ(fleet.m_relegated, (std::vector<std::uint32_t>{3, 0}));
    }
}

TEST_F(FleetSystemTest, OtherModesRoundTripWithTheirTables) {
    // Seeding mode 1 stores no seeding table; main-race mode 0 stores the
    // main-race table, which keeps its own size: cells it lacks are written as
    // 0, and a table it does not have at all is written as zeros.
    CFleetSystem fleet;
    fleet.SetGroups(2, 8, riz::test::kDefaultFillA);
    fleet.m_nSeedingMode = 1;
    fleet.m_nMainRaceMode = 0;
    fleet.m_seedPromoted = {0, 2};
    fleet.m_seedRelegated = {2, 0};
    fleet.m_discards.clear();
    fleet.m_pMainMatrix = std::make_unique<GroupMatrix>(1);
    fleet.m_pMainMatrix->Set(0, 0, 9);
    const ArchiveBytes head = ArchiveBytes().I32(1).I32(1).I32(0).I32(0).I32(3).I32(0).I32(2);
    const Bytes arrays = ArchiveBytes()
                             .Count(2)
                             .I32(4)
                             .I32(4)
                             .Count(2)
                             .I32(2)
                             .I32(0)
                             .Count(2)
                             .I32(0)
                             .I32(2)
                             .Count(0)
                             .Count(0)
                             .Get();
    // An empty discard table (count 0), then the arrays.
    const Bytes discards = ArchiveBytes().I32(0).Append(arrays).Get();
    const Bytes written = riz::test::StoreWith([&](riz::Archive& ar) { fleet.Serialize(ar); });
    EXPECT_EQ(written, ArchiveBytes(head).I32(9).I32(0).I32(0).I32(0).Append(discards).Get());

    CFleetSystem read;
    ReadFleet(read, Bytes(written.begin() + 4, written.end()), 8223);
    EXPECT_EQ(read.m_nSeedingMode, 1);
    EXPECT_EQ(read.m_nMainRaceMode, 0);
    EXPECT_EQ(read.m_pSeedingMatrix, nullptr);
    ASSERT_NE(read.m_pMainMatrix, nullptr);
    EXPECT_EQ(Rows(*read.m_pMainMatrix), (std::vector<std::vector<std::int32_t>>{{9, 0}, {0, 0}}));
    EXPECT_TRUE(read.m_discards.empty());
    EXPECT_EQ(riz::test::StoreWith([&](riz::Archive& ar) { read.Serialize(ar); }), written);

    fleet.m_pMainMatrix.reset();
    EXPECT_EQ(riz::test::StoreWith([&](riz::Archive& ar) { fleet.Serialize(ar); }),
              ArchiveBytes(head).I32(0).I32(0).I32(0).I32(0).Append(discards).Get());
}

TEST_F(FleetSystemTest, RefusesBadBlocks) {
    const Bytes good = FleetBlock(8223);
    // Every prefix of a good block is refused with an archive error.
    for (std::size_t length = 0; length < good.size(); ++length) {
        CFleetSystem fleet;
        riz::Archive ar = riz::Archive::ForLoading(std::span(good.data(), length));
        EXPECT_THROW(fleet.Serialize(ar), riz::ArchiveError) << length;
    }
    // Group counts outside 0..255, and tables larger than the archive.
    for (std::int32_t groups : {-1, 256, 0x7FFFFFFF}) {
        CFleetSystem fleet;
        const Bytes bad = ArchiveBytes().I32(0).I32(1).I32(0).I32(3).I32(0).I32(groups).Get();
        riz::Archive ar = riz::Archive::ForLoading(bad);
        EXPECT_THROW(fleet.Serialize(ar), riz::ArchiveError) << groups;
    }
    CFleetSystem fleet;
    const Bytes bigTable = ArchiveBytes().I32(0).I32(1).I32(0).I32(3).I32(0).I32(255).I32(1).Get();
    riz::Archive ar = riz::Archive::ForLoading(bigTable);
    EXPECT_THROW(fleet.Serialize(ar), riz::ArchiveError);
}

TEST_F(FleetSystemTest, FieldsOfOldRegattaBlocks) {
    // Before 8219 the regatta block held the modes and the group count after
    // its texts, the tables after its started flag and the arrays after the
    // sailors; here main-race mode 0 and seeding mode 0 with one group.
    CFleetSystem fleet;
    const Bytes modes = ArchiveBytes().I32(0).I32(0).I32(1).Get();
    const Bytes tables = ArchiveBytes().I32(6).I32(5).Get();
    const Bytes arrays =
        ArchiveBytes().Count(1).I32(5).Count(0).Count(0).Count(1).I32(0).Count(1).I32(0).Get();
    riz::Archive a1 = riz::Archive::ForLoading(modes);
    fleet.LoadOldModes(a1);
    riz::Archive a2 = riz::Archive::ForLoading(tables);
    fleet.LoadOldTables(a2);
    riz::Archive a3 = riz::Archive::ForLoading(arrays);
    fleet.LoadOldArrays(a3);
    EXPECT_EQ(fleet.m_nSeedingMode, 0);
    EXPECT_EQ(fleet.m_nMainRaceMode, 0);
    EXPECT_EQ(fleet.m_nGroups, 1);
    ASSERT_NE(fleet.m_pMainMatrix, nullptr);
    EXPECT_EQ(fleet.m_pMainMatrix->Get(0, 0), 6);
    ASSERT_NE(fleet.m_pSeedingMatrix, nullptr);
    EXPECT_EQ(fleet.m_pSeedingMatrix->Get(0, 0), 5);
    EXPECT_EQ(fleet.m_groupSizes, std::vector<std::uint32_t>{5});
    EXPECT_EQ(a1.Remaining() + a2.Remaining() + a3.Remaining(), 0u);

    const Bytes badModes = ArchiveBytes().I32(0).I32(0).I32(300).Get();
    riz::Archive bad = riz::Archive::ForLoading(badModes);
    EXPECT_THROW(fleet.LoadOldModes(bad), riz::ArchiveError);
}

TEST_F(FleetSystemTest, TablesNeverReadPastTheirSize) {
    GroupMatrix matrix(2);
    matrix.Set(1, 1, 4);
    matrix.Set(2, 0, 9); // outside: ignored
    matrix.Set(-1, 0, 9);
    EXPECT_EQ(matrix.Get(1, 1), 4);
    EXPECT_EQ(matrix.Get(2, 0), 0);
    EXPECT_EQ(matrix.Get(0, -1), 0);
    EXPECT_EQ(matrix.FormatRow(1), "0 + 4");
    EXPECT_EQ(matrix.FormatRow(5), "0 + 0");

    // Three groups but a seeding table of two (as a file may hold after a
    // change of groups): group C's column is missing, so its entries keep
    // their next group; the counts read past their arrays as 0.
    CFleetSystem fleet;
    fleet.m_nGroups = 3;
    fleet.m_groupSizes = {10, 10};
    fleet.m_pSeedingMatrix = std::make_unique<GroupMatrix>(matrix);
    fleet.m_promoted = {0};
    CheckScores(fleet, {
                           {0, 2, 1, PenaltyNone, 0, 0, 1, 1},
                           {0, 1, 1, PenaltyNone, 0, 0, 1},
                           {4, 2, 1, PenaltyNone, 0, 210, 2},
                           {4, 2, 9, PenaltyNone, 0, 290, 2},
                       });
    EXPECT_EQ(fleet.GetSeedingText(), "A = 0 + 0\r\nB = 0 + 4\r\n");
    EXPECT_EQ(fleet.GetMainRaceText(), "A - 0 / 0\r\nB - 0 / 0\r\nC - 0 / 0\r\n");
}

/*
 * Tests the CScoreSystem base through PlainSystem, which only makes its protected helpers public.
 * The tests cover its defaults, the discard-table lookup, the choice of next group, place points,
 * forming races from group sizes, and the race-number limit for each system that CreateScoreSystem
 * builds. They also check the discard table's profile text, its settings and its archive forms.
 * The fixture installs a fresh MemoryProfile before and after each test, so no profile contents
 * carry over. The archive tests compare StoreWith output with bytes built by ArchiveBytes, read
 * them back, and check that refused input leaves the target unchanged.
 */
#include "regatta/data/score_system.h"

#include "platform/profile.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system_editor.h"
#include "regatta/data/score_system_factory.h"
#include "tests/regatta/data/archive_bytes.h"
#include "tests/support/memory_regatta_settings.h"
#include "tests/support/quiet_services.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using riz::test::ArchiveBytes;
using riz::test::Bytes;

namespace {

// The base has no system of its own; this one only opens its helpers.
class PlainSystem : public CScoreSystem {
public:
    using CScoreSystem::FillGroupsBySize;
    using CScoreSystem::LoadDiscardTable;
    using CScoreSystem::PlacePoints;
    using CScoreSystem::SaveDiscardTable;
    using CScoreSystem::SerializeValueArray;
};

// The table a new system starts with; each row is a race count, its discards and its DSQ discards,
// from 5 races up to 40.
const CDiscardsArray kDefaultTable{{5, 1, 1},  {10, 2, 1}, {15, 3, 2}, {20, 4, 2},
                                   {25, 5, 3}, {30, 6, 3}, {35, 7, 4}, {40, 8, 4}};

class ScoreSystemTest : public ::testing::Test {
protected:
    // Each test starts and ends with an empty profile.
    void SetUp() override { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }
    // Reinstalling after the test keeps anything written to the profile here away from later
    // tests.
    void TearDown() override { riz::InstallAppProfile(std::make_unique<riz::MemoryProfile>()); }
};

} // namespace

TEST_F(ScoreSystemTest, BaseDefaultsAndBodies) {
    PlainSystem system;
    EXPECT_EQ(system.m_nPointScheme, 0);
    EXPECT_EQ(system.m_nGroups, 0);
    EXPECT_TRUE(system.m_groupSizes.empty());
    EXPECT_EQ(system.m_discards, kDefaultTable);
    // The base names a race Lauf and leaves its description and both texts empty.
    EXPECT_EQ(system.GetTurnName(0), "Lauf");
    EXPECT_EQ(system.GetDescription(), "");
    EXPECT_EQ(system.GetMainRaceText(), "");
    EXPECT_EQ(system.GetSeedingText(), "");
    EXPECT_FALSE(system.AllowsNoNextGroup());
    EXPECT_EQ(system.FirstGroupToSail(0), 0);
    CRegatta regatta;
    riz::test::CancellingScoreSystemEditor cancelling;
    // With a cancelling editor, both editing hooks return false; the base refuses group changes
    // but allows entering any result.
    EXPECT_FALSE(system.EditProperties(regatta, cancelling));
    EXPECT_FALSE(system.EditRunningGroups(regatta, cancelling));
    EXPECT_FALSE(system.CanChangeGroups(regatta));
    CTurn turn;
    CTurnGroup group;
    EXPECT_TRUE(system.CanEnterResult(turn, group));
}

TEST_F(ScoreSystemTest, DiscardLookup) {
    const CDiscardsArray reversed{{10, 2, 1}, {5, 1, 1}};
    struct Case {
        const CDiscardsArray* table;
        int races;
        int discards;
        int dsq;
    } cases[] = {
        {&kDefaultTable, -1, 0, 0},
        {&kDefaultTable, 4, 0, 0},
        {&kDefaultTable, 5, 1, 1},
        {&kDefaultTable, 9, 1, 1},
        {&kDefaultTable, 15, 3, 2},
        {&kDefaultTable, 40, 8, 4},
        {&kDefaultTable, 99, 8, 4},
        // The last fitting row in table order wins, although it is for fewer races.
        {&reversed, 12, 1, 1},
        {&reversed, 7, 1, 1},
        {&reversed, 4, 0, 0},
    };
    // Lookup takes the last row in table order whose race count is at most races; with no fitting
    // row (-1 or 4 races) both outputs are set to 0, and past the last row the last row holds.
    for (const Case& c : cases) {
        int discards = -1;
        int dsq = -1;
        c.table->Lookup(c.races, discards, dsq);
        EXPECT_EQ(discards, c.discards) << c.races;
        EXPECT_EQ(dsq, c.dsq) << c.races;
    }
    PlainSystem system;
    // With an empty table, GetDiscards still writes 0 to both outputs instead of leaving them at
    // -1.
    system.m_discards.clear();
    int discards = -1;
    int dsq = -1;
    system.GetDiscards(40, discards, dsq);
    EXPECT_EQ(discards, 0);
    EXPECT_EQ(dsq, 0);
}

TEST_F(ScoreSystemTest, NextGroupToSailStaysWithinTheGroups) {
    PlainSystem system;
    struct Case {
        int groups;
        int group;
        int next;
    } cases[] = {{4, 1, 2}, {4, 3, 3}, {4, 2, 3}, {4, 0, 1}, {1, 0, 0}, {0, 0, 0}, {0, 5, 0}};
    // The next group is one higher, capped at the last group; with zero groups every input gives
    // 0, group 5 included.
    for (const Case& c : cases) {
        system.m_nGroups = c.groups;
        EXPECT_EQ(system.NextGroupToSail(0, c.group), c.next) << c.groups << "/" << c.group;
    }
}

TEST_F(ScoreSystemTest, PlacePointsOfBothSchemes) {
    // The first scheme gives 0, 17 and 30 for the first three places and 0 for place 0; the second
    // gives ten points per place.
    EXPECT_EQ(PlainSystem::PlacePoints(1, true), 0);
    EXPECT_EQ(PlainSystem::PlacePoints(2, true), 17);
    EXPECT_EQ(PlainSystem::PlacePoints(3, true), 30);
    EXPECT_EQ(PlainSystem::PlacePoints(1, false), 10);
    EXPECT_EQ(PlainSystem::PlacePoints(2, false), 20);
    EXPECT_EQ(PlainSystem::PlacePoints(0, true), 0);
}

TEST_F(ScoreSystemTest, CreateTurnFillsGroupsBySizeInListOrder) {
    CRegatta regatta;
    for (int i = 0; i < 7; ++i) {
        auto sailor = std::make_unique<CSailor>();
        sailor->m_strName = "S" + std::to_string(i);
        regatta.m_sailors.AddSailor(std::move(sailor));
    }
    // GetAll holds S0 to S6 in adding order.
    CSailorPtrList all = regatta.m_sailors.GetAll();
    PlainSystem system;
    system.m_nGroups = 2;
    system.m_groupSizes = {3, 3};

    // 5 sailors: A gets the first 3, B the other 2.
    system.CreateTurn(regatta, CSailorPtrList(all.begin(), all.begin() + 5), 0);
    // 7 sailors: the seventh is not placed.
    system.CreateTurn(regatta, all, 1);
    // Sizes missing for a group: that group stays empty.
    system.m_nGroups = 3;
    system.CreateTurn(regatta, all, 2);
    // No groups: a race without groups.
    system.m_nGroups = 0;
    system.CreateTurn(regatta, all, 3);

    ASSERT_EQ(regatta.m_turns.GetCount(), 4);
    // Each member must carry its own group's index and NoNextGroup, as no moves have been set yet.
    auto names = [](const CTurnGroup* group) {
        std::string text;
        for (const auto& member : group->m_members) {
            text += member->m_pSailor->m_strName;
            EXPECT_EQ(member->m_nGroup, group->m_nIndex);
            EXPECT_EQ(member->m_nNextGroup, NoNextGroup);
        }
        return text;
    };
    const CTurn* first = regatta.GetTurn(0);
    EXPECT_EQ(first->m_nNumber, 0);
    ASSERT_EQ(first->GetGroupCount(), 2);
    EXPECT_EQ(names(first->GetGroup(0)), "S0S1S2");
    EXPECT_EQ(names(first->GetGroup(1)), "S3S4");
    // The second race leaves out S6, because two groups of three hold only six.
    EXPECT_EQ(names(regatta.GetTurn(1)->GetGroup(1)), "S3S4S5");
    ASSERT_EQ(regatta.GetTurn(2)->GetGroupCount(), 3);
    EXPECT_EQ(regatta.GetTurn(2)->GetGroup(2)->GetCount(), 0);
    // The race number is the one passed to CreateTurn.
    EXPECT_EQ(regatta.GetTurn(3)->m_nNumber, 3);
    EXPECT_EQ(regatta.GetTurn(3)->GetGroupCount(), 0);
}

// Every system forms the race after the last one up to the largest number a
// race can store, and none after that: the races stay as they were.
TEST_F(ScoreSystemTest, NoSystemFormsARacePastTheLargestNumber) {
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    for (const int type : {ScoreSystemFleet, ScoreSystemMMS, ScoreSystemHMS}) {
        // The last race is numbered either one below the largest value or at it.
        for (const std::int32_t lastNumber : {kLargest - 1, kLargest}) {
            SCOPED_TRACE("system " + std::to_string(type) + ", last race " +
                         std::to_string(lastNumber));
            CRegatta regatta;
            std::unique_ptr<CScoreSystem> system = CreateScoreSystem(type);
            system->m_nGroups = 2;
            // Two groups of one sailor each, done; the winners change groups.
            auto last = std::make_unique<CTurn>();
            last->m_nNumber = lastNumber;
            // Each group holds one sailor in first place whose next group is the other one, so the
            // next race swaps them.
            for (std::uint8_t g = 0; g < 2; ++g) {
                auto sailor = std::make_unique<CSailor>();
                sailor->m_strName = "S" + std::to_string(g);
                auto member = std::make_unique<CTurnMember>();
                member->m_pSailor = sailor.get();
                regatta.m_sailors.AddSailor(std::move(sailor));
                member->m_nGroup = g;
                member->m_nPlace = 1;
                member->m_nNextGroup = static_cast<std::uint8_t>(1 - g);
                auto group = std::make_unique<CTurnGroup>();
                group->m_nIndex = g;
                group->m_bDone = true;
                group->AddMember(std::move(member));
                last->AddGroup(std::move(group));
            }
            regatta.m_turns.AddTail(std::move(last));

            const bool formed = system->CreateNextTurn(regatta);
            // A next race can be formed only when the last race is below the largest number; at
            // the largest, CreateNextTurn returns false and adds nothing.
            EXPECT_EQ(formed, lastNumber < kLargest);
            ASSERT_EQ(regatta.m_turns.GetCount(), formed ? 2 : 1);
            EXPECT_EQ(regatta.GetTurn(0)->m_nNumber, lastNumber);
            if (!formed)
                continue;
            const CTurn& next = *regatta.GetTurn(1);
            EXPECT_EQ(next.m_nNumber, kLargest);
            ASSERT_EQ(next.GetGroupCount(), 2);
            ASSERT_EQ(next.GetGroup(0)->GetCount(), 1);
            // S1 moved from group index 1 into group index 0.
            EXPECT_EQ(next.GetGroup(0)->GetAt(0)->m_pSailor->m_strName, "S1");
        }
    }
}

TEST_F(ScoreSystemTest, DiscardTableProfileText) {
    EXPECT_EQ(kDefaultTable.ToProfileText(),
              "5,1,1;10,2,1;15,3,2;20,4,2;25,5,3;30,6,3;35,7,4;40,8,4");
    EXPECT_EQ(CDiscardsArray{}.ToProfileText(), "");
    // Numbers are written as they stand, negatives included.
    EXPECT_EQ((CDiscardsArray{{-1, 0, 7}}).ToProfileText(), "-1,0,7");

    struct Case {
        const char* text;
        CDiscardsArray rows;
    } cases[] = {
        {" 5,1,1;10,2,1;;15,3,2; ", {{5, 1, 1}, {10, 2, 1}, {15, 3, 2}}},
        {"", {}},
        {"7,2,1", {{7, 2, 1}}},
        // Blanks before a number are read as the C library reads them.
        {"7, 2, +1;-3,0,0", {{7, 2, 1}, {-3, 0, 0}}},
        // Text behind the third number is ignored.
        {"7,2,1x", {{7, 2, 1}}},
        // Parts without three numbers are skipped.
        {"7,2;x;8,,1;9,3,1;99999999999,1,1", {{9, 3, 1}}},
    };
    // Parts are split at semicolons; empty or incomplete parts are skipped, and so is a part whose
    // number does not fit, such as 99999999999.
    for (const Case& c : cases)
        EXPECT_EQ(CDiscardsArray::FromProfileText(c.text), c.rows) << c.text;
}

TEST_F(ScoreSystemTest, DiscardTableInTheSettings) {
    PlainSystem system;
    system.m_discards = {{3, 1, 0}, {6, 2, 1}};
    riz::test::MemoryRegattaSettings settings;
    // Settings that hold nothing leave the table as it is.
    PlainSystem unset;
    unset.LoadDiscardTable(settings, ScoreSystemMMS);
    EXPECT_EQ(unset.m_discards, kDefaultTable);

    system.SaveDiscardTable(settings, ScoreSystemMMS);
    // Nothing stored for the type leaves the table as it is.
    unset.LoadDiscardTable(settings, ScoreSystemFleet);
    EXPECT_EQ(unset.m_discards, kDefaultTable);

    // Saving stores the profile text under the system type.
    EXPECT_EQ(settings.discardTables[ScoreSystemMMS], "3,1,0;6,2,1");
    PlainSystem other;
    other.LoadDiscardTable(settings, ScoreSystemMMS);
    EXPECT_EQ(other.m_discards, system.m_discards);

    // A saved empty table reads back empty, not as the default table.
    other.m_discards.clear();
    other.SaveDiscardTable(settings, ScoreSystemHMS);
    PlainSystem third;
    third.LoadDiscardTable(settings, ScoreSystemHMS);
    EXPECT_TRUE(third.m_discards.empty());
}

TEST_F(ScoreSystemTest, DiscardTableArchiveForm) {
    CDiscardsArray table{{5, 1, 1}, {10, 2, 1}};
    // Archive form: a 32-bit row count, then each row's three numbers as 32-bit values.
    const Bytes bytes = ArchiveBytes().I32(2).I32(5).I32(1).I32(1).I32(10).I32(2).I32(1).Get();
    EXPECT_EQ(riz::test::StoreWith([&](riz::Archive& ar) { table.Serialize(ar); }), bytes);

    // Loading replaces the row already in the table rather than appending to it.
    CDiscardsArray read{{1, 1, 1}};
    riz::Archive ar = riz::Archive::ForLoading(bytes);
    read.Serialize(ar);
    EXPECT_EQ(read, table);
    EXPECT_EQ(ar.Remaining(), 0u);

    // A count beyond the archive is refused before anything is allocated,
    // and the table stays as it was.
    for (const Bytes& bad : {ArchiveBytes().I32(-1).Get(), ArchiveBytes().I32(2).I32(5).Get(),
                             Bytes(bytes.begin(), bytes.end() - 1)}) {
        // The refused inputs: a count of -1, a count of two followed by a single number, and the
        // valid bytes without their last byte.
        CDiscardsArray kept{{1, 1, 1}};
        riz::Archive in = riz::Archive::ForLoading(bad);
        EXPECT_THROW(kept.Serialize(in), riz::ArchiveError);
        EXPECT_EQ(kept, (CDiscardsArray{{1, 1, 1}}));
    }
}

TEST_F(ScoreSystemTest, ValueArrayArchiveForm) {
    std::vector<std::uint32_t> values{12, 11};
    // The short 16-bit count form, followed by the 32-bit values.
    const Bytes bytes = ArchiveBytes().Count(2).I32(12).I32(11).Get();
    EXPECT_EQ(riz::test::StoreWith(
                  [&](riz::Archive& ar) { PlainSystem::SerializeValueArray(ar, values); }),
              bytes);
    std::vector<std::uint32_t> read{1, 2, 3};
    riz::Archive ar = riz::Archive::ForLoading(bytes);
    // Loading replaces the three existing values with the two that were read.
    PlainSystem::SerializeValueArray(ar, read);
    EXPECT_EQ(read, values);

    // The long count form (0xFFFF, then 32 bits) is checked against the archive.
    const Bytes huge = ArchiveBytes().U16(0xFFFF).I32(0x40000000).I32(1).Get();
    riz::Archive in = riz::Archive::ForLoading(huge);
    EXPECT_THROW(PlainSystem::SerializeValueArray(in, read), riz::ArchiveError);
    // After the refused load, the array still holds the values read before.
    EXPECT_EQ(read, values);
}

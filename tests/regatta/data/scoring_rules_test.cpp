/*
 * Tests the scoring helpers against hand-built races. The helpers cover a penalty or place score
 * for one entry, narrowing a score to 32 bits, splitting sailors evenly over groups, moving
 * entries into the next race's groups by their chosen next group, and reading a group count from
 * an archive. The two local helpers build entries and groups in the same way the tested code finds
 * them: group indexes follow the order in which groups are added.
 */
#include "regatta/data/scoring_rules.h"

#include "platform/errors.h"
#include "regatta/data/turn.h"
#include "tests/regatta/data/archive_bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <optional>

using riz::test::ArchiveBytes;

namespace {

// Additions DNS 1, DNF 2, FIDRO 3, DSQ 4, DND 5: each case shows which one applied.
constexpr std::array<std::int32_t, kPenaltyCount> kAdditions = {1, 2, 3, 4, 5};

// The default NoNextGroup means PlaceByNextGroup leaves this entry behind unless the caller gives
// it a group.
CTurnMember* AddEntry(CTurnGroup& group, CSailor* sailor, std::uint8_t nextGroup = NoNextGroup) {
    auto entry = std::make_unique<CTurnMember>();
    entry->m_pSailor = sailor;
    entry->m_nNextGroup = nextGroup;
    return group.AddMember(std::move(entry));
}

CTurnGroup& AddGroup(CTurn& turn) {
    auto group = std::make_unique<CTurnGroup>();
    // The group's index is the count before adding, so the first group gets 0 and the second 1.
    // These are the positions GetGroup looks up and the values PlaceByNextGroup later copies into
    // m_nGroup.
    group->m_nIndex = turn.GetGroupCount();
    return *turn.AddGroup(std::move(group));
}

} // namespace

// The place points are dropped when a penalty applies, and the score is ten times a size plus that
// penalty's addition. DNS, DNF and FIDRO use the group size: DNS gives 10 * (3 + 1) = 40. DSQ and
// DND use the regatta size: DSQ gives 10 * (20 + 4) = 240.
TEST(ScoringRulesTest, PenaltiesReplaceThePlacePointsByGroupOrRegattaSize) {
    struct Case {
        std::int32_t penalty;
        std::int64_t points;
    };
    // Three entries in the group, twenty sailors in the regatta, 17 place points.
    const Case cases[] = {
        {PenaltyNone, 17},
        {PenaltyDNS, 10 * (3 + 1)},
        {PenaltyDNF, 10 * (3 + 2)},
        {PenaltyFIDRO, 10 * (3 + 3)},
        {PenaltyDSQ, 10 * (20 + 4)},
        {PenaltyDND, 10 * (20 + 5)},
        {9, 17}, // a code from elsewhere counts as no penalty
    };
    CSailor a, b, c;
    CTurnGroup group;
    // Only this first entry's penalty changes; the other two sailors are there only to make the
    // group size three.
    CTurnMember* entry = AddEntry(group, &a);
    AddEntry(group, &b);
    AddEntry(group, &c);
    for (const Case& test : cases) {
        entry->m_nPenalty = test.penalty;
        EXPECT_EQ(PenaltyOrPlacePoints(*entry, group, 20, kAdditions, 17), test.points)
            << "penalty " << test.penalty;
    }
}

// With the regatta size and the addition both at the int32 maximum, the sum is formed in 64 bits
// as 10 * (2147483647 + 2147483647). StoredPoints keeps only the low 32 bits, so 2^32 becomes 0
// while small negatives pass unchanged.
TEST(ScoringRulesTest, HostileAdditionsDoNotOverflowAndStoredPointsWrap) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::array<std::int32_t, kPenaltyCount> additions = {kMax, kMax, kMax, kMax, kMax};
    CSailor sailor;
    CTurnGroup group;
    CTurnMember* entry = AddEntry(group, &sailor);
    entry->m_nPenalty = PenaltyDSQ;
    const std::int64_t points = PenaltyOrPlacePoints(*entry, group, kMax, additions, 0);
    EXPECT_EQ(points, 10 * (std::int64_t{kMax} + kMax));
    EXPECT_EQ(StoredPoints(points), static_cast<std::int32_t>(points));
    EXPECT_EQ(StoredPoints(std::int64_t{1} << 32), 0);
    EXPECT_EQ(StoredPoints(-5), -5);
}

// Each group gets sailors / groups, and the remainder adds one sailor to that many groups at the
// chosen end. For 11 sailors in 4 groups that is 2 each plus 3 extra, giving 3,3,3,2 or 2,3,3,3. A
// zero or negative group count yields no groups.
TEST(ScoringRulesTest, EvenGroupSizesGiveTheRemainderToOneEnd) {
    struct Case {
        int groups;
        int sailors;
        bool toFirstGroups;
        std::vector<std::uint32_t> sizes;
    };
    const Case cases[] = {
        {3, 10, true, {4, 3, 3}},
        {3, 10, false, {3, 3, 4}},
        {4, 11, true, {3, 3, 3, 2}},
        {4, 11, false, {2, 3, 3, 3}},
        {2, 4, true, {2, 2}},
        {3, 2, false, {0, 1, 1}},
        {2, -3, true, {0, 0}}, // no sailors for a negative count
        {0, 5, true, {}},
        {-1, 5, false, {}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(EvenGroupSizes(test.groups, test.sailors, test.toFirstGroups), test.sizes)
            << test.groups << " groups, " << test.sailors << " sailors";
}

// Entries are taken group by group in member order, so the next race's group 0 receives c from the
// first group before e from the second. A next group past the end lands in the last group, entries
// with NoNextGroup are left out, and each moved entry gets its new group index and a cleared next
// group.
TEST(ScoringRulesTest, PlaceByNextGroupKeepsEverySailorWithANextGroup) {
    CSailor a, b, c, d, e;
    CTurn last;
    CTurnGroup& first = AddGroup(last);
    CTurnGroup& second = AddGroup(last);
    AddEntry(first, &a, 1);
    AddEntry(first, &b, NoNextGroup);
    AddEntry(first, &c, 0);
    AddEntry(second, &d, 7); // no such group: the last one
    AddEntry(second, &e, 0);

    CTurn next;
    AddGroup(next);
    AddGroup(next);
    PlaceByNextGroup(last, next);

    auto sailorsOf = [](const CTurnGroup& group) {
        std::vector<const CSailor*> sailors;
        for (const auto& entry : group.m_members) {
            sailors.push_back(entry->m_pSailor);
            EXPECT_EQ(entry->m_nGroup, group.m_nIndex);
            EXPECT_EQ(entry->m_nNextGroup, NoNextGroup);
        }
        return sailors;
    };
    EXPECT_EQ(sailorsOf(*next.GetGroup(0)), (std::vector<const CSailor*>{&c, &e}));
    EXPECT_EQ(sailorsOf(*next.GetGroup(1)), (std::vector<const CSailor*>{&a, &d}));

    // A next race without groups takes nobody and gains no groups.
    CTurn withoutGroups;
    PlaceByNextGroup(last, withoutGroups);
    EXPECT_EQ(withoutGroups.GetGroupCount(), 0);
}

// The count is stored as a 32-bit value, but only 0 through 255 are accepted; anything outside
// throws ArchiveError instead of returning.
TEST(ScoringRulesTest, GroupCountOfAFileIsBoundedTo255) {
    const struct {
        std::int32_t stored;
        std::optional<std::int32_t> read; // none: refused
    } cases[] = {{0, 0}, {255, 255}, {-1, std::nullopt}, {256, std::nullopt}};
    for (const auto& test : cases) {
        const riz::test::Bytes bytes = ArchiveBytes().I32(test.stored).Get();
        riz::Archive ar = riz::Archive::ForLoading(bytes);
        if (test.read)
            EXPECT_EQ(ReadGroupCount(ar), *test.read);
        else
            EXPECT_THROW(ReadGroupCount(ar), riz::ArchiveError) << test.stored;
    }
}

/*
 * Tests the race data classes: entries within a group, groups within a race, and races within a
 * list. It checks place and sail-number ordering, group letters, the shown and next race number,
 * completeness, largest points and penalty texts. It also checks the exact archive layout, reading
 * of older file versions, and the archives the reader must refuse. The local helpers add entries
 * with a given place and points and read back the places in member order.
 */
#include "regatta/data/turn.h"

#include "regatta/data/file_version.h"
#include "regatta/data/sailor.h"
#include "tests/regatta/data/archive_bytes.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using riz::ArchiveError;
using riz::test::ArchiveBytes;
using riz::test::Bytes;

namespace {

// The place is narrowed to the member's 8-bit place field.
CTurnMember* AddEntry(CTurnGroup& group, CSailor* sailor, int place, int points = 0) {
    auto m = std::make_unique<CTurnMember>();
    m->m_pSailor = sailor;
    m->m_nPlace = static_cast<std::int8_t>(place);
    m->m_nPoints = points;
    return group.AddMember(std::move(m));
}

std::vector<int> Places(const CTurnGroup& group) {
    std::vector<int> places;
    for (const auto& m : group.m_members)
        places.push_back(m->m_nPlace);
    return places;
}

} // namespace

// Place 0 means unplaced. Placed entries come first in ascending place, and unplaced ones follow
// in the order they were added, which the pointer checks confirm for b before d.
TEST(TurnGroupTest, SortByPlacePutsUnplacedLastInTheirOrder) {
    CSailor a, b, c, d, e;
    CTurnGroup group;
    AddEntry(group, &a, 3);
    CTurnMember* firstUnplaced = AddEntry(group, &b, 0);
    AddEntry(group, &c, 1);
    CTurnMember* secondUnplaced = AddEntry(group, &d, 0);
    AddEntry(group, &e, 2);
    group.SortByPlace();
    EXPECT_EQ(Places(group), (std::vector<int>{1, 2, 3, 0, 0}));
    EXPECT_EQ(group.GetAt(3), firstUnplaced);
    EXPECT_EQ(group.GetAt(4), secondUnplaced);
}

// The letter is the low byte of index plus the first character, as one character. For example, -5
// + 65 = 60 and 251 + 65 = 316 share the low byte 60, giving "<". A zero byte gives an empty
// string, and INT32_MAX + 65 has the low byte 64, giving "@".
TEST(TurnGroupTest, GroupLetterForEveryIndex) {
    struct Case {
        std::int32_t index;
        char first;
        const char* letter;
    };
    const Case cases[] = {
        {0, 'A', "A"},          {2, 'A', "C"},         {25, 'A', "Z"}, {27, 'A', "\\"},
        {131, 'A', "\xC3\x84"},                  // Windows-1252 "Ä"
        {-5, 'A', "<"},         {251, 'A', "<"}, // the low byte of the sum
        {-27, 'A', "&"},        {-65, 'A', ""},  // byte 0
        {INT32_MAX, 'A', "@"},  {INT32_MIN, 'A', "A"}, {1, 'a', "b"},  {INT32_MAX, 'a', "`"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GroupLetter(c.index, c.first), c.letter);
    }
}

// Sail numbers compare as text, so "101" < "12" < "9". Each group is sorted on its own, so the
// shared sailor s9 ends up last in a but after s7 in b.
TEST(TurnTest, SortBySailNumberComparesTextInEveryGroup) {
    CSailor s12, s9, s101, s7;
    s12.m_strSailNo = "12";
    s9.m_strSailNo = "9";
    s101.m_strSailNo = "101";
    s7.m_strSailNo = "7";
    CTurn turn;
    CTurnGroup* a = turn.AddGroup(std::make_unique<CTurnGroup>());
    CTurnGroup* b = turn.AddGroup(std::make_unique<CTurnGroup>());
    AddEntry(*a, &s12, 0);
    AddEntry(*a, &s9, 0);
    AddEntry(*a, &s101, 0);
    AddEntry(*b, &s9, 0);
    AddEntry(*b, &s7, 0);
    turn.SortBySailNumber();
    EXPECT_EQ(a->GetAt(0)->m_pSailor, &s101);
    EXPECT_EQ(a->GetAt(1)->m_pSailor, &s12);
    EXPECT_EQ(a->GetAt(2)->m_pSailor, &s9);
    EXPECT_EQ(b->GetAt(0)->m_pSailor, &s7);
}

// The shown number is the stored one plus one, computed in 64 bits so the maximum does not
// overflow. The next number is the same value as int32 and is empty only when it would pass the
// int32 maximum.
TEST(TurnTest, ShownAndNextNumberForEveryStoredNumber) {
    constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kSmallest = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t number;
        std::int64_t shown;
        std::optional<std::int32_t> next;
    } cases[] = {
        {0, 1, 1},
        {7, 8, 8},
        {kLargest - 1, kLargest, kLargest},
        {kLargest, std::int64_t{kLargest} + 1, std::nullopt}, // no race can follow
        {-1, 0, 0},
        {kSmallest, std::int64_t{kSmallest} + 1, kSmallest + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        CTurn turn;
        turn.m_nNumber = c.number;
        EXPECT_EQ(turn.GetShownNumber(), c.shown);
        EXPECT_EQ(turn.GetNextNumber(), c.next);
    }
}

// A race with no groups counts as complete, and a race with groups is complete only once every
// group is done. GetCompletedCount counts complete races, and both lookups return null for indexes
// outside the range.
TEST(TurnTest, CompletenessGroupsAndLists) {
    CTurnList list;
    CTurn* empty = list.AddTail(std::make_unique<CTurn>());
    EXPECT_TRUE(empty->IsComplete());
    CTurn* two = list.AddTail(std::make_unique<CTurn>());
    two->AddGroup(std::make_unique<CTurnGroup>())->m_bDone = true;
    CTurnGroup* open = two->AddGroup(std::make_unique<CTurnGroup>());
    EXPECT_FALSE(two->IsComplete());
    EXPECT_EQ(list.GetCompletedCount(), 1);
    open->m_bDone = true;
    EXPECT_EQ(list.GetCompletedCount(), 2);

    EXPECT_EQ(two->GetGroup(-1), nullptr);
    EXPECT_EQ(two->GetGroup(2), nullptr);
    EXPECT_EQ(two->GetGroup(1), open);
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.FindIndex(2), nullptr);
    EXPECT_EQ(list.GetTail(), two);
    list.RemoveTail();
    EXPECT_EQ(list.GetTail(), empty);
    list.RemoveTail();
    list.RemoveTail(); // nothing left: nothing happens
    EXPECT_TRUE(list.IsEmpty());
}

// The largest is taken over every entry of the sailor in every race, whether counted or not.
// bert's entries 0 and -20 give 0, and carl, who has no entries, also gets 0.
TEST(TurnListTest, LargestPointsOverEveryEntry) {
    CSailor anna, bert, carl;
    CTurnList list;
    CTurnGroup* g1 =
        list.AddTail(std::make_unique<CTurn>())->AddGroup(std::make_unique<CTurnGroup>());
    CTurnGroup* g2 =
        list.AddTail(std::make_unique<CTurn>())->AddGroup(std::make_unique<CTurnGroup>());
    AddEntry(*g1, &anna, 1, 30);
    AddEntry(*g2, &anna, 1, 70)->m_bCounted = false; // discarded results count too
    AddEntry(*g1, &bert, 2, 0);
    AddEntry(*g2, &bert, 2, -20);
    EXPECT_EQ(list.GetLargestPoints(&anna), 70);
    EXPECT_EQ(list.GetLargestPoints(&bert), 0);
    EXPECT_EQ(list.GetLargestPoints(&carl), 0);
}

// Codes 1 to 5 have texts, and any other code, including 0 and negatives, gives an empty text. A
// fresh member starts with no next group and counts toward the total.
TEST(TurnMemberTest, PenaltyTexts) {
    const std::pair<int, const char*> cases[] = {{0, ""},    {1, "DNS"}, {2, "DNF"}, {3, "FIDRO"},
                                                 {4, "DSQ"}, {5, "DND"}, {6, ""},    {-1, ""}};
    for (auto [code, text] : cases) {
        CTurnMember m;
        m.m_nPenalty = code;
        EXPECT_EQ(m.GetPenaltyText(), text) << code;
    }
    CTurnMember fresh;
    EXPECT_EQ(fresh.m_nNextGroup, NoNextGroup);
    EXPECT_TRUE(fresh.m_bCounted);
}

// A race as stored after its sailor: the member refers back to the sailor
// object (archive index 2, after the class record at index 1).
TEST(TurnArchiveTest, WritesRaceGroupAndEntryExactly) {
    // The expected bytes are the race number, group count, group index, done flag 1 and member
    // count. The member follows as a back reference to the sailor, three bytes ending in next
    // group 1 and penalty 3, then place 3, points 30 and counted 0 as 32-bit values.
    CSailor sailor;
    CTurn turn;
    turn.m_nNumber = 4;
    CTurnGroup* group = turn.AddGroup(std::make_unique<CTurnGroup>());
    group->m_nIndex = 0;
    group->m_bDone = true;
    CTurnMember* m = AddEntry(*group, &sailor, 3, 30);
    m->m_nNextGroup = 1;
    m->m_nPenalty = PenaltyFIDRO;
    m->m_bCounted = false;

    Bytes bytes = riz::test::StoreWith([&](riz::Archive& ar) {
        ar.WriteObject(&sailor);
        ar.WriteObject(&turn);
    });
    // Storing the sailor alone yields the same leading bytes, so the expected archive starts with
    // them and does not depend on the sailor's own layout.
    Bytes sailorBytes = riz::test::StoreWith([&](riz::Archive& ar) { ar.WriteObject(&sailor); });
    ArchiveBytes expected;
    expected.Append(sailorBytes)
        .NewClass(2, "CTurn") // index 3, the race index 4
        .I32(4)
        .Count(1)
        .NewClass(2, "CTurnGroup") // index 5, the group 6
        .I32(0)
        .I32(1)
        .Count(1)
        .NewClass(1, "CTurnMember") // index 7, the entry 8
        .ObjectRef(2)
        .U8(0)
        .U8(1)
        .U8(3)
        .I32(3)
        .I32(30)
        .I32(0);
    EXPECT_EQ(bytes, expected.Get());
}

// Before version 8219 an extra value precedes the race number, before 8216 another follows it, and
// from 8216 the group stores its done flag. A group read without a stored flag loads as done,
// while the stored 0 here loads as not done. Remaining() == 0 proves that every byte was consumed.
TEST(TurnArchiveTest, OlderVersionsHoldExtraValuesAndNoDoneFlag) {
    struct Case {
        int version;
        bool before;   // a value before the number (before 8219)
        bool after;    // a value after the number (before 8216)
        bool doneFlag; // stored from 8216
    } cases[] = {{8215, true, true, false},
                 {8216, true, false, true},
                 {8218, true, false, true},
                 {8219, false, false, true},
                 {8223, false, false, true}};
    for (const Case& c : cases) {
        ArchiveBytes b;
        b.NewClass(2, "CTurn");
        if (c.before)
            b.I32(-7);
        b.I32(2);
        if (c.after)
            b.I32(-8);
        b.Count(1).NewClass(2, "CTurnGroup").I32(1);
        if (c.doneFlag)
            b.I32(0);
        b.Count(0);
        riz::Archive ar = riz::Archive::ForLoading(b.Get());
        ar.SetFileVersion(c.version);
        auto turn = ar.ReadOwned<CTurn>();
        EXPECT_EQ(ar.Remaining(), 0u) << c.version;
        EXPECT_EQ(turn->m_nNumber, 2) << c.version;
        ASSERT_EQ(turn->GetGroupCount(), 1);
        EXPECT_EQ(turn->GetGroup(0)->m_nIndex, 1);
        EXPECT_EQ(turn->GetGroup(0)->m_bDone, !c.doneFlag) << c.version;
    }
}

// Each archive below is refused with ArchiveError rather than giving an entry without a valid
// sailor or a race with an unusable group.
TEST(TurnArchiveTest, RefusesEntriesWithoutSailorAndTooManyGroups) {
    // An entry whose sailor reference is null.
    ArchiveBytes nullSailor;
    nullSailor.NewClass(1, "CTurnMember").ObjectRef(0).U8(0).U8(0).U8(0).I32(0).I32(0).I32(1);
    riz::Archive ar1 = riz::Archive::ForLoading(nullSailor.Get());
    EXPECT_THROW(ar1.ReadOwned<CTurnMember>(), ArchiveError);

    // An entry whose "sailor" is a race.
    ArchiveBytes raceAsSailor;
    raceAsSailor.NewClass(2, "CTurn").I32(0).Count(0).NewClass(1, "CTurnMember").ObjectRef(2);
    riz::Archive ar2 = riz::Archive::ForLoading(raceAsSailor.Get());
    // Reading the race first makes object index 2 refer to a CTurn, which the member then names as
    // its sailor.
    ar2.ReadOwned<CTurn>();
    EXPECT_THROW(ar2.ReadOwned<CTurnMember>(), ArchiveError);

    // An entry that stores its sailor in full instead of referring back to
    // a sailor read before.
    CSailor sailor;
    const Bytes sailorBytes =
        riz::test::StoreWith([&](riz::Archive& ar) { ar.WriteObject(&sailor); });
    ArchiveBytes sailorInPlace;
    sailorInPlace.NewClass(1, "CTurnMember")
        .Append(sailorBytes)
        .U8(0)
        .U8(0)
        .U8(0)
        .I32(0)
        .I32(0)
        .I32(1);
    riz::Archive inPlace = riz::Archive::ForLoading(sailorInPlace.Get());
    EXPECT_THROW(inPlace.ReadOwned<CTurnMember>(), ArchiveError);

    // 256 groups: more than a one-byte group index can name.
    ArchiveBytes many;
    // The first group brings its class record, and the other 255 refer back to it with
    // ClassRef(3); the count of 256 is what gets refused.
    many.NewClass(2, "CTurn").I32(0).Count(256);
    many.NewClass(2, "CTurnGroup").I32(0).I32(0).Count(0);
    for (int i = 1; i < 256; ++i)
        many.ClassRef(3).I32(i).I32(0).Count(0);
    riz::Archive ar3 = riz::Archive::ForLoading(many.Get());
    EXPECT_THROW(ar3.ReadOwned<CTurn>(), ArchiveError);

    // A null group in the list.
    ArchiveBytes nullGroup;
    // ObjectRef(0) is a null reference standing where the race's only group should be.
    nullGroup.NewClass(2, "CTurn").I32(0).Count(1).ObjectRef(0);
    riz::Archive ar4 = riz::Archive::ForLoading(nullGroup.Get());
    EXPECT_THROW(ar4.ReadOwned<CTurn>(), ArchiveError);
}

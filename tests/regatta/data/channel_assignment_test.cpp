/*
 * Tests the channel assignment, which per band reorders each sailor's crystal slots so the channel
 * he gets sits in slot 0 and reports through a sink the sailors it gives up. The table cases check
 * the filled slot prefixes and given-up names of a whole run of `AssignChannels` and, where the
 * case allows, the same results from the literal search of the test support. Further tests check
 * the work list order and count of possible assignments for one band, the texts, cancelling at
 * every refresh, and a seeded comparison of random bands with the literal search.
 */
#include "regatta/data/channel_assignment.h"

#include "tests/regatta/data/channel_test_support.h"
#include "tests/support/literal_channel_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>

using namespace riz::test;

namespace {

using Slots = std::vector<std::array<std::int32_t, CSailor::kChannelSlots>>;

// The slots of every sailor after all bands, and the given-up names of the last band that gave
// anybody up; a later band with nobody given up does not clear them.
struct LiteralRun {
    Slots slots;
    std::vector<std::string> givenUp; // of the latest band that gave anybody up
};

// Every band through the literal search, on a copy of `specs`.
LiteralRun RunLiteral(const std::vector<ChannelSailorSpec>& specs) {
    // A list of its own is built from the specs, so the literal search never starts from slots the
    // program's search has already changed.
    CSailorList list;
    AddChannelSailors(list, specs);
    LiteralRun run;
    for (int band : kChannelBands)
        if (auto result = LiteralAssignBand(list, band); !result.givenUp.empty())
            run.givenUp = Names(result.givenUp);
    run.slots = AllSlots(list);
    return run;
}

// The filled prefix of each sailor's slots.
std::vector<std::vector<int>> Prefixes(const Slots& slots) {
    std::vector<std::vector<int>> prefixes;
    for (const auto& sailor : slots) {
        std::vector<int> prefix;
        for (std::int32_t channel : sailor) {
            // A zero slot ends the prefix and drops any crystal after it; slots {9, 0, 10, 0, …}
            // give {9}, as the case with an empty slot expects.
            if (channel == 0)
                break;
            prefix.push_back(channel);
        }
        prefixes.push_back(prefix);
    }
    return prefixes;
}

struct BandCase {
    const char* what;
    std::vector<ChannelSailorSpec> sailors;
    // Only the prefix up to the first zero slot is compared, so trailing empty slots need not be
    // listed.
    std::vector<std::vector<int>> slots; // expected filled slots, in list order
    std::vector<std::string> givenUp;
    // When false the literal search is not run for the case, since its result for that input is
    // not the one listed here.
    bool literalAgrees = true; // the literal form gives the same
};

// Test lists name a case by what it shows.
void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.what;
}

class ChannelAssignmentCases : public ::testing::TestWithParam<BandCase> {};

TEST_P(ChannelAssignmentCases, SlotsAndGivenUpList) {
    const BandCase& c = GetParam();
    CSailorList list;
    AddChannelSailors(list, c.sailors);
    RecordingChannelSink sink;
    AssignChannels(list, sink);

    EXPECT_EQ(Prefixes(AllSlots(list)), c.slots);
    EXPECT_EQ(sink.unplaced, c.givenUp);
    // The sink must report all nine band indices in order and one finish, even when the sailors
    // use only some bands.
    EXPECT_EQ(sink.bandsDone, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(sink.finishes, 1);
    EXPECT_FALSE(sink.cancelled);

    if (c.literalAgrees) {
        const LiteralRun literal = RunLiteral(c.sailors);
        EXPECT_EQ(Prefixes(literal.slots), c.slots) << "literal form";
        EXPECT_EQ(literal.givenUp, c.givenUp) << "literal form";
    }
}

// One sailor of band 35 with as many crystals as a sailor has slots, numbered up from `first`.
std::vector<ChannelSailorSpec> TwentyCrystals(const std::string& name, int first) {
    std::vector<int> crystals;
    for (int i = 0; i < CSailor::kChannelSlots; ++i)
        crystals.push_back(first + i);
    return {{name, 35, crystals}};
}

// `a` is taken by value, so the caller's list is left unchanged.
std::vector<ChannelSailorSpec> Concat(std::vector<ChannelSailorSpec> a,
                                      const std::vector<ChannelSailorSpec>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Twenty sailors of band 35 on the single crystals 61..80.
std::vector<ChannelSailorSpec> SingleCrystals61To80() {
    std::vector<ChannelSailorSpec> sailors;
    for (int i = 0; i < 20; ++i)
        sailors.push_back({"S" + std::to_string(i), 35, {61 + i}});
    return sailors;
}

std::vector<std::vector<int>> SingleSlots61To80() {
    std::vector<std::vector<int>> slots;
    for (int i = 0; i < 20; ++i)
        slots.push_back({61 + i});
    return slots;
}

std::vector<int> Range(int first, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(first + i);
    return values;
}

INSTANTIATE_TEST_SUITE_P(
    Bands, ChannelAssignmentCases,
    ::testing::Values(
        BandCase{"fewest crystals first, chosen one swapped into slot 0",
                 {{"A", 35, {61}}, {"B", 35, {61, 62}}, {"C", 35, {61, 62, 63}}},
                 {{61}, {62, 61}, {63, 62, 61}},
                 {}},
        BandCase{"two on one crystal: the second is given up and keeps it",
                 {{"A", 40, {61}}, {"B", 40, {61}}},
                 {{61}, {61}},
                 {"B"}},
        BandCase{"one channel in different bands is no conflict",
                 {{"A", 35, {61}}, {"B", 40, {61}}, {"C", 27, {61}}},
                 {{61}, {61}, {61}},
                 {}},
        BandCase{"back-tracking: the second sailor takes his other crystal",
                 {{"A", 35, {1, 2}}, {"B", 35, {3, 2}}, {"C", 35, {3, 1}}},
                 {{1, 2}, {2, 3}, {3, 1}},
                 {}},
        BandCase{"back-jumping over a sailor whose choice cannot help",
                 {{"A", 35, {1, 2}}, {"X", 35, {5, 6}}, {"C", 35, {1, 3}}, {"D", 35, {1, 3}}},
                 {{2, 1}, {5, 6}, {1, 3}, {3, 1}},
                 {}},
        BandCase{"pigeonhole: four sailors on three crystals",
                 {{"A", 72, {1, 2, 3}},
                  {"B", 72, {1, 2, 3}},
                  {"C", 72, {1, 2, 3}},
                  {"D", 72, {1, 2, 3}}},
                 {{1, 2, 3}, {2, 1, 3}, {3, 2, 1}, {1, 2, 3}},
                 {"D"}},
        BandCase{"sailors without crystals are given up first",
                 {{"A", 41, {7}}, {"N", 41, {}}, {"B", 41, {7, 8}}, {"M", 41, {}}},
                 {{7}, {}, {8, 7}, {}},
                 {"N", "M"}},
        BandCase{"band 0 is assigned like the others; 2.4 GHz is left alone",
                 {{"A", 0, {5, 6}},
                  {"B", 0, {5}},
                  {"C", 2400, {5}},
                  {"D", 2400, {5}},
                  {"E", 36, {5}},
                  {"F", 36, {5}}},
                 {{6, 5}, {5}, {5}, {5}, {5}, {5}},
                 {}},
        BandCase{"a crystal behind an empty slot is not used",
                 {{"A", 433, {9}}, {"B", 433, {9, 0, 10}}},
                 {{9}, {9}},
                 {"B"}},
        BandCase{"a sailor with 20 crystals, all of them taken, is given up",
                 Concat(TwentyCrystals("T", 61), SingleCrystals61To80()),
                 [] {
                     // The twenty single-crystal sailors keep their one crystal each; T, first in
                     // the list, is given up and keeps his slots 61..80 in their old order.
                     auto slots = SingleSlots61To80();
                     slots.insert(slots.begin(), Range(61, 20));
                     return slots;
                 }(),
                 {"T"},
                 false},
        BandCase{"a sailor with 20 crystals is placed after those with 19",
                 Concat(TwentyCrystals("T", 61), {{"U", 35, Range(61, 19)}}),
                 {[] {
                      // U's nineteen crystals are fewer, so U goes first and takes 61; T then
                      // takes 62, which is swapped with 61 into slot 0, giving 62, 61, 63, …, 80.
                      auto slots = Range(61, 20);
                      std::swap(slots[0], slots[1]);
                      return slots;
                  }(),
                  Range(61, 19)},
                 {},
                 false}),
    [](const ::testing::TestParamInfo<BandCase>& info) {
        // Test names carry only the index; `PrintTo` gives the description in failure output.
        return "Case" + std::to_string(info.index);
    });

// Z is in band 40 and drops out of the band-35 work list. The rest go by fewest crystals, ties in
// list order: C (none), B and E (two), A and D (three).
TEST(ChannelAssignmentTest, WorkListOrderAndPossibleAssignments) {
    CSailorList list;
    AddChannelSailors(list, {{"A", 35, {1, 2, 3}},
                             {"B", 35, {1, 2}},
                             {"Z", 40, {1}},
                             {"C", 35, {}},
                             {"D", 35, {4, 5, 6}},
                             {"E", 35, {7, 8}}});
    const ChannelWorkList work = MakeChannelWorkList(list, 35);
    CSailorPtrList order;
    for (const AssignTmp& item : work)
        order.push_back(item.pSailor);
    EXPECT_EQ(Names(order), (std::vector<std::string>{"C", "B", "E", "A", "D"}));
    // 36 is 2·2·3·3, the product over the four sailors that have crystals.
    EXPECT_DOUBLE_EQ(CountPossibleAssignments(work), 36.0);

    RecordingChannelSink sink;
    EXPECT_TRUE(AssignBand(list, 35, sink));
    // The single band reports five sailors, so C without crystals counts among them.
    EXPECT_EQ(sink.sailorCounts, std::vector<int>{5});
    EXPECT_EQ(sink.possible, std::vector<double>{36.0});
}

// Large counts switch to exponent form; 123456789012345678 shows fifteen significant digits.
TEST(ChannelAssignmentTest, Texts) {
    CSailor sailor;
    sailor.m_strName = "Müller";
    sailor.m_strVorname = "Jörg";
    sailor.m_strSailNo = "GER 7";
    EXPECT_EQ(FormatUnplacedLine(sailor), "GER 7 - Jörg Müller");
    EXPECT_EQ(FormatProblemText(sailor), "Jörg Müller");
    EXPECT_EQ(FormatPossibleAssignments(36.0), "36");
    EXPECT_EQ(FormatPossibleAssignments(1.0), "1");
    EXPECT_EQ(FormatPossibleAssignments(1e20), "1e+20");
    EXPECT_EQ(FormatPossibleAssignments(123456789012345678.0), "1.23456789012346e+17");
}

// Every band has sailors and needs some steps, so a cancel can land in each.
std::vector<ChannelSailorSpec> SeveralBands() {
    // Band b gets 6 + b sailors whose first two crystals repeat every five sailors, so crystals
    // collide and the search needs several steps. Sailor 0 has {2, 1, 10}, sailor 4 has {1, 5,
    // 14}.
    std::vector<ChannelSailorSpec> sailors;
    for (int b = 0; b < 9; ++b)
        for (int i = 0; i < 6 + b; ++i)
            sailors.push_back({"B" + std::to_string(b) + "S" + std::to_string(i),
                               kChannelBands[static_cast<std::size_t>(b)],
                               {1 + (i + 1) % 5, 1 + i % 5, 10 + i}});
    return sailors;
}

// A full run first yields the assigned slots and the number of refreshes. Then each k up to
// refreshes + 1 cancels at the k-th refresh; the last k is never reached, so that run finishes.
TEST(ChannelAssignmentTest, CancelKeepsFinishedBandsAndRestoresTheRest) {
    CSailorList original;
    AddChannelSailors(original, SeveralBands());
    const Slots before = AllSlots(original);
    RecordingChannelSink fullSink;
    AssignChannels(original, fullSink);
    const Slots assigned = AllSlots(original);
    ASSERT_NE(before, assigned);

    std::set<int> cancelledBands;
    for (int k = 1; k <= fullSink.refreshes + 1; ++k) {
        SCOPED_TRACE("cancel at refresh " + std::to_string(k));
        CSailorList list;
        AddChannelSailors(list, SeveralBands());
        RecordingChannelSink sink;
        sink.cancelAtRefresh = k;
        AssignChannels(list, sink);

        // The cancel only fires when this run reaches refresh k.
        const bool cancelled = k <= sink.refreshes;
        EXPECT_EQ(sink.cancelled, cancelled);
        EXPECT_EQ(sink.finishes, 1);
        const auto done = static_cast<std::size_t>(sink.bandsDone.size());
        if (!cancelled) {
            EXPECT_EQ(done, 9u);
        }
        // Finished bands must form a prefix of the band order, with no band skipped.
        for (std::size_t b = 0; b < done; ++b)
            EXPECT_EQ(sink.bandsDone[b], static_cast<int>(b));
        if (cancelled)
            cancelledBands.insert(static_cast<int>(done));
        const Slots after = AllSlots(list);
        for (std::size_t i = 0; i < after.size(); ++i) {
            const int band = list.GetAt(static_cast<int>(i))->m_nBand;
            // The sailor's band position says whether his band finished: finished bands keep the
            // full run's slots, the others their slots from before.
            const auto index = static_cast<std::size_t>(
                std::find(kChannelBands.begin(), kChannelBands.end(), band) -
                kChannelBands.begin());
            EXPECT_EQ(after[i], index < done ? assigned[i] : before[i]) << "sailor " << i;
        }
    }
    // The cancels landed in several bands, not only the first.
    EXPECT_GE(cancelledBands.size(), 5u);
}

TEST(ChannelAssignmentTest, ACancelBeforeTheStartChangesNothing) {
    CSailorList list;
    AddChannelSailors(list, SeveralBands());
    const Slots before = AllSlots(list);
    RecordingChannelSink sink;
    // A cancel already set means no band starts and no slot moves.
    sink.cancel = true;
    AssignChannels(list, sink);
    EXPECT_EQ(AllSlots(list), before);
    EXPECT_TRUE(sink.bandsDone.empty());
    EXPECT_TRUE(sink.cancelled);
}

// Placed sailors never share a channel, nor take a given-up sailor's slot-0
// channel when he comes before them; given-up sailors keep their slots; every
// placed sailor's slots differ from before by one swap with slot 0.
void ExpectSound(const ChannelWorkList& work, const Slots& before) {
    // Slot-0 channels of placed and given-up sailors go into one set, walked in work list order.
    // So a placed sailor later in the list may not reuse the slot-0 channel of one given up before
    // him.
    std::set<std::int32_t> taken;
    for (std::size_t i = 0; i < work.size(); ++i) {
        const CSailor& sailor = *work[i].pSailor;
        auto expected = before[i];
        if (work[i].bAssign) {
            EXPECT_TRUE(taken.insert(sailor.m_nChannels[0]).second);
            const auto slot = std::find(expected.begin(), expected.end(), sailor.m_nChannels[0]);
            ASSERT_NE(slot, expected.end());
            // The expected slots are the old ones with the chosen channel swapped into slot 0;
            // before {3, 2} with 2 chosen gives {2, 3}.
            std::iter_swap(expected.begin(), slot);
        } else {
            taken.insert(sailor.m_nChannels[0]);
        }
        EXPECT_EQ(sailor.m_nChannels, expected);
    }
}

struct RandomBand {
    std::vector<ChannelSailorSpec> sailors;
};

// A band of 2 to 9 sailors over channels 1 to 2..9. Each sailor draws up to four distinct crystals
// from a shuffled pool, and about one in ten draws none.
RandomBand MakeRandomBand(std::mt19937& random) {
    const int sailors = std::uniform_int_distribution<int>(2, 9)(random);
    const int channels = std::uniform_int_distribution<int>(2, 9)(random);
    RandomBand band;
    for (int s = 0; s < sailors; ++s) {
        std::vector<int> pool;
        for (int c = 1; c <= channels; ++c)
            pool.push_back(c);
        std::shuffle(pool.begin(), pool.end(), random);
        // One sailor in ten without crystals.
        const int count =
            std::uniform_int_distribution<int>(0, 9)(random) == 0
                ? 0
                : std::uniform_int_distribution<int>(1, std::min(4, channels))(random);
        pool.resize(static_cast<std::size_t>(count));
        band.sailors.push_back({"S" + std::to_string(s), 35, pool});
    }
    return band;
}

TEST(ChannelAssignmentTest, SeededRandomBandsAgainstTheLiteralSearch) {
    // A fixed seed makes every run draw the same 4000 bands.
    std::mt19937 random(20260412);
    int bands = 0, nobodyGivenUp = 0, withGivenUp = 0, differing = 0, moreGivenUp = 0,
        fewerGivenUp = 0, otherSailors = 0, sameListOtherSlots = 0;
    for (int round = 0; round < 4000; ++round) {
        const RandomBand band = MakeRandomBand(random);
        CSailorList list;
        AddChannelSailors(list, band.sailors);
        ChannelWorkList work = MakeChannelWorkList(list, 35);
        Slots workBefore;
        for (const AssignTmp& item : work)
            workBefore.push_back(item.pSailor->m_nChannels);
        RecordingChannelSink sink;
        ASSERT_TRUE(AssignBand(list, 35, sink));

        // The program's search leaves its work list's flags to itself; read
        // who was given up from the sink.
        for (AssignTmp& item : work)
            item.bAssign = std::find(sink.unplaced.begin(), sink.unplaced.end(),
                                     item.pSailor->m_strName) == sink.unplaced.end();
        ExpectSound(work, workBefore);

        CSailorList literalList;
        AddChannelSailors(literalList, band.sailors);
        const LiteralBandResult literal = LiteralAssignBand(literalList, 35);
        ++bands;
        // With nobody given up, both searches must agree slot for slot.
        if (literal.givenUp.empty()) {
            ++nobodyGivenUp;
            EXPECT_EQ(AllSlots(list), AllSlots(literalList)) << "round " << round;
            EXPECT_TRUE(sink.unplaced.empty()) << "round " << round;
            continue;
        }
        ++withGivenUp;
        const std::vector<std::string> literalNames = Names(literal.givenUp);
        // Equal given-up lists with different slots are only counted, not failed.
        if (literalNames == sink.unplaced) {
            sameListOtherSlots += AllSlots(list) != AllSlots(literalList);
            continue;
        }
        // Differing given-up lists are counted and printed, not failed; only soundness is required
        // of the program's result.
        ++differing;
        moreGivenUp += sink.unplaced.size() > literalNames.size();
        fewerGivenUp += sink.unplaced.size() < literalNames.size();
        for (const std::string& name : sink.unplaced)
            otherSailors +=
                std::find(literalNames.begin(), literalNames.end(), name) == literalNames.end();
    }
    std::printf("random bands: %d, nobody given up: %d, with given-up sailors: %d; given-up list "
                "differs: %d (program gives up more: %d, fewer: %d; sailors given up only by the "
                "program: %d); same list but other slots: %d\n",
                bands, nobodyGivenUp, withGivenUp, differing, moreGivenUp, fewerGivenUp,
                otherSailors, sameListOtherSlots);
    // Both outcomes must occur often enough that each branch of the comparison is exercised.
    EXPECT_GT(nobodyGivenUp, 500);
    EXPECT_GT(withGivenUp, 500);
}

} // namespace

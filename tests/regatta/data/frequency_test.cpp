/*
 * Checks the channel overview the frequency code builds from a sailor list for one band, along
 * with the per-sailor info text and the fixed list of bands the dialog offers. Each tree case adds
 * sailors, flattens the built tree into rows (the item text followed by the full names of its
 * owners) and compares the rows with the expected ones. The remaining tests read the collected
 * frequency array directly, format one fixed sailor under three flag combinations, and compare the
 * band list.
 */
#include "regatta/data/frequency.h"

#include "tests/regatta/data/channel_test_support.h"

#include <gtest/gtest.h>

using namespace riz::test;

namespace {

// One sailor list and band, with the expected tree flattened so that a whole tree can be compared
// with a single EXPECT_EQ.
struct TreeCase {
    const char* what;
    std::vector<ChannelSailorSpec> sailors;
    int band;
    // Each item's text, then its children's full names.
    std::vector<std::vector<std::string>> tree;
};

// Test lists name a case by what it shows.
void PrintTo(const TreeCase& c, std::ostream* os) {
    *os << c.what;
}

class FrequencyTreeCases : public ::testing::TestWithParam<TreeCase> {};

TEST_P(FrequencyTreeCases, ItemsAndChildren) {
    const TreeCase& c = GetParam();
    CSailorList list;
    AddChannelSailors(list, c.sailors);
    std::vector<std::vector<std::string>> tree;
    // Items are taken in the order BuildFrequencyTree returns them, so the expected rows must
    // follow that order too; an owner's full name shows as "A VA" for sailor "A".
    for (const FrequencyTreeItem& item : BuildFrequencyTree(list, c.band)) {
        std::vector<std::string> texts{item.text};
        for (const CSailor* owner : item.owners)
            texts.push_back(owner->GetFullName());
        tree.push_back(texts);
    }
    EXPECT_EQ(tree, c.tree);
}

// In these cases a channel's text names the sailor whose first crystal it is. A second sailor with
// the same first crystal adds "(!)" and leaves the first-added sailor named. A channel that is
// only a later crystal carries a count but no name.
INSTANTIATE_TEST_SUITE_P(
    Bands, FrequencyTreeCases,
    ::testing::Values(
        TreeCase{"each channel names its user",
                 {{"A", 35, {61, 62}}, {"B", 35, {62, 61}}},
                 35,
                 {{"61 (2 Segler) A VA", "A VA", "B VB"}, {"62 (2 Segler) B VB", "A VA", "B VB"}}},
        TreeCase{"two users: a conflict, the first stays named",
                 {{"A", 35, {61, 62}}, {"B", 35, {61, 62}}},
                 35,
                 {{"61 (2 Segler)(!) A VA", "A VA", "B VB"}, {"62 (2 Segler)", "A VA", "B VB"}}},
        TreeCase{"channels in ascending order, other bands left out",
                 {{"A", 40, {75, 61, 90}}, {"B", 35, {70}}, {"C", 40, {66}}},
                 40,
                 {{"61 (1 Segler)", "A VA"},
                  {"66 (1 Segler) C VC", "C VC"},
                  {"75 (1 Segler) A VA", "A VA"},
                  {"90 (1 Segler)", "A VA"}}},
        TreeCase{"a crystal behind an empty slot is not entered",
                 {{"A", 27, {5, 0, 6}}},
                 27,
                 {{"5 (1 Segler) A VA", "A VA"}}},
        TreeCase{"a band without sailors is empty", {{"A", 35, {61}}}, 72, {}},
        TreeCase{
            "sailors without crystals give an empty tree", {{"A", 0, {}}, {"B", 0, {}}}, 0, {}}),
    [](const ::testing::TestParamInfo<TreeCase>& info) {
        // The "what" texts contain spaces, which gtest does not accept in test names, so each case
        // is named by its index and PrintTo shows the text.
        return "Case" + std::to_string(info.index);
    });

// A, B and C all have 61 as their first crystal, so 61 keeps A (list index 0), is flagged as a
// conflict and lists 3 sailors. 62 is only A's second crystal, so it has no user and no conflict.
TEST(FrequencyTest, ArrayFieldsAfterAddingSailors) {
    CSailorList list;
    AddChannelSailors(list, {{"A", 35, {61, 62}}, {"B", 35, {61}}, {"C", 35, {61}}});
    const CFrequencyArray frequencies = CollectFrequencies(list, 35);
    ASSERT_EQ(frequencies.size(), 2u);
    EXPECT_EQ(frequencies[0].m_nChannel, 61);
    EXPECT_EQ(frequencies[0].m_pUser, list.GetAt(0));
    EXPECT_TRUE(frequencies[0].m_bConflict);
    EXPECT_EQ(frequencies[0].m_sailors.size(), 3u);
    EXPECT_EQ(frequencies[1].m_nChannel, 62);
    EXPECT_EQ(frequencies[1].m_pUser, nullptr);
    EXPECT_FALSE(frequencies[1].m_bConflict);
}

struct InfoCase {
    bool junior, ranking1, ranking2;
    const char* flags;
};

void PrintTo(const InfoCase& c, std::ostream* os) {
    *os << "youth " << c.junior << ", ranking 1 " << c.ranking1 << ", ranking 2 " << c.ranking2;
}

class FrequencyInfoCases : public ::testing::TestWithParam<InfoCase> {};

TEST_P(FrequencyInfoCases, InfoText) {
    const InfoCase& c = GetParam();
    CSailor sailor;
    sailor.m_strName = "Meier";
    sailor.m_strVorname = "Anna";
    sailor.m_strSailNo = "GER 12";
    sailor.m_strSailNo2 = "GER 99";
    sailor.m_strClub = "SV Nord";
    sailor.m_nBand = 35;
    sailor.m_nChannels[0] = 61;
    sailor.m_nChannels[1] = 62;
    sailor.m_bJunior = c.junior;
    sailor.m_bRanking1 = c.ranking1;
    sailor.m_bRanking2 = c.ranking2;
    // The second sail number does not appear, and the two crystals print as "61 ,62" after the
    // band.
    EXPECT_EQ(FormatFrequencySailorInfo(sailor),
              std::string("Meier Anna\r\nGER 12\r\nSV Nord\r\n35: 61 ,62\r\n\r\n") + c.flags);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, FrequencyInfoCases,
    ::testing::Values(
        InfoCase{true, true, true,
                 "Jugendlicher: Ja\r\n\r\nRangliste 1: Ja\r\nRangliste 2: Ja\r\n"},
        InfoCase{false, false, false,
                 "Jugendlicher: Nein\r\n\r\nRangliste 1: Nein\r\nRangliste 2: Nein\r\n"},
        InfoCase{false, true, false,
                 "Jugendlicher: Nein\r\n\r\nRangliste 1: Ja\r\nRangliste 2: Nein\r\n"}));

// The band list is compared as a vector, so both its order and its length are fixed here.
TEST(FrequencyTest, TheOverviewOffersNeither434Nor2400) {
    EXPECT_EQ(std::vector<int>(kFrequencyDialogBands.begin(), kFrequencyDialogBands.end()),
              (std::vector<int>{0, 27, 35, 40, 41, 72, 75, 433}));
}

} // namespace

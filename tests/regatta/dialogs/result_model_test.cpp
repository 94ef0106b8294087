// The result entry rules without a window: which changes score, which only
// move or store values, and what the reset leaves behind.
#include "regatta/dialogs/result_model.h"

#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"
#include "tests/regatta/document/regatta_fixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using riz::test::AddMember;
using riz::test::AddSailor;
using riz::test::AddTurn;

// Five sailors in group A of the first race of a fleet regatta.
class ResultModelTest : public testing::Test {
protected:
    // Sail numbers run from GER 10 down to GER 6 while lots run from 1 to 5, so sorting by the
    // number after the prefix reverses the member order.
    ResultModelTest() {
        const char* names[] = {"Arndt", "Berg", "Claus", "Dorn", "Ebert"};
        for (int i = 0; i < 5; ++i)
            sailors.push_back(
                AddSailor(regatta, names[i], "V", "GER " + std::to_string(10 - i), i + 1));
        turn = &AddTurn(regatta, 0, 1);
        group = turn->GetGroup(0);
        for (CSailor* sailor : sailors)
            members.push_back(&AddMember(*group, sailor));
    }

    // Whether the entry holds what the scoring gives for its place and code.
    bool IsScored(CTurnMember& member) {
        // Runs the regatta's scoring on the entry and compares its points and next group with the
        // stored ones, then writes the stored values back, so that the check itself changes
        // neither field; place and penalty are not saved or restored.
        const auto points = member.m_nPoints;
        const auto next = member.m_nNextGroup;
        regatta.ScoreResult(member, *turn, *group);
        const bool same = points == member.m_nPoints && next == member.m_nNextGroup;
        member.m_nPoints = points;
        member.m_nNextGroup = next;
        return same;
    }

    // Places come in the fixed member order, with 0 for an unplaced member.
    std::vector<int> Places() const {
        std::vector<int> places;
        for (const CTurnMember* member : members)
            places.push_back(member->m_nPlace);
        return places;
    }

    // Places members in vector order; a member placed earlier keeps his place, so after some
    // earlier calls the others simply follow on.
    void PlaceAll(ResultModel& model) {
        for (CTurnMember* member : members)
            model.Place(*member);
    }

    CRegatta regatta;
    std::vector<CSailor*> sailors;
    CTurn* turn = nullptr;
    CTurnGroup* group = nullptr;
    std::vector<CTurnMember*> members;
};

TEST_F(ResultModelTest, PlacingGivesTheNextPlaceAndScoresTheGroup) {
    ResultModel model(regatta, *turn, *group);
    EXPECT_FALSE(model.HasChanged());
    model.Place(*members[2]);
    EXPECT_EQ(members[2]->m_nPlace, 1);
    model.Place(*members[0]);
    // Member 2 was placed first and got 1, member 0 got 2, and the three others are still unplaced
    // with 0.
    EXPECT_EQ(Places(), (std::vector<int>{2, 0, 1, 0, 0}));
    EXPECT_TRUE(model.HasChanged());
    for (CTurnMember* member : members)
        EXPECT_TRUE(IsScored(*member));
    // A placed member is not placed again.
    model.Place(*members[2]);
    EXPECT_EQ(members[2]->m_nPlace, 1);
    // The unplaced come in member order, while the finishers come in place order, which is why
    // member 2 comes before member 0.
    EXPECT_EQ(model.GetUnplaced(), (std::vector<CTurnMember*>{members[1], members[3], members[4]}));
    EXPECT_EQ(model.GetFinishers(), (std::vector<CTurnMember*>{members[2], members[0]}));
    EXPECT_FALSE(model.IsComplete());
    PlaceAll(model);
    EXPECT_TRUE(model.IsComplete());
}

TEST_F(ResultModelTest, APenaltyMovesTheSailorBehindSmallerCodes) {
    ResultModel model(regatta, *turn, *group);
    PlaceAll(model);
    model.SetPenalty(*members[0], PenaltyDNF);
    // Member 0 was first; with DNF he goes to the end at 5 and each of the four others moves up by
    // one place.
    EXPECT_EQ(Places(), (std::vector<int>{5, 1, 2, 3, 4}));
    for (CTurnMember* member : members)
        EXPECT_TRUE(IsScored(*member));

    // A later finisher takes the place of the first earlier one with a
    // penalty, who moves to the end.
    members[4]->m_nPlace = 0;
    members[0]->m_nPlace = 4;
    model.Place(*members[4]);
    EXPECT_EQ(members[4]->m_nPlace, 4);
    EXPECT_EQ(members[0]->m_nPlace, 5);
    EXPECT_TRUE(IsScored(*members[0]));
}

TEST_F(ResultModelTest, PlacingAfterAGapInThePlacesNeverSharesAPlace) {
    // Places of members 0 to 3 as a file may hold them; member 4 is placed.
    struct Case {
        const char* name;
        std::vector<int> places;
        int penaltyOfMember3;
        std::vector<int> expected;
    };
    // In the first case places 1, 2 and 4 exist, and member 4 gets 5, one past the highest place,
    // not the free 3; in the second case the DSQ member at 5 moves to 6 and member 4 takes 5, so
    // the gap at 4 stays and no place is held twice.
    const Case cases[] = {
        {"gap below the last finisher", {1, 2, 4, 0}, PenaltyNone, {1, 2, 4, 0, 5}},
        {"gap before a disqualified last finisher", {1, 2, 3, 5}, PenaltyDSQ, {1, 2, 3, 6, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < members.size(); ++i) {
            // Places are stored in an int8_t; members past the case's list start unplaced with 0,
            // and every penalty is cleared before the case's own is set.
            members[i]->m_nPlace = static_cast<std::int8_t>(i < c.places.size() ? c.places[i] : 0);
            members[i]->m_nPenalty = PenaltyNone;
        }
        members[3]->m_nPenalty = c.penaltyOfMember3;
        // The model is built after the places are written, so it starts from them as they would
        // come from a file.
        ResultModel model(regatta, *turn, *group);
        model.Place(*members[4]);
        EXPECT_EQ(Places(), c.expected);
        EXPECT_TRUE(IsScored(*members[4]));
    }
}

TEST_F(ResultModelTest, ClearingAPenaltyTakesThePlaceOfTheFirstPenalisedFinisher) {
    ResultModel model(regatta, *turn, *group);
    PlaceAll(model);
    members[2]->m_nPenalty = PenaltyDNS;
    members[3]->m_nPenalty = PenaltyDNF;
    members[4]->m_nPenalty = PenaltyDSQ;
    // Members 2, 3 and 4 hold places 3, 4 and 5 with DNS, DNF and DSQ; clearing member 4's DSQ
    // gives him 3, the place of member 2 as the first penalised finisher, who moves to 5, while
    // member 3 keeps 4.
    model.SetPenalty(*members[4], PenaltyNone);
    EXPECT_EQ(Places(), (std::vector<int>{1, 2, 5, 4, 3}));
    EXPECT_TRUE(IsScored(*members[4]));
    EXPECT_TRUE(IsScored(*members[2]));
    // An unplaced member or a code outside 0..5 changes nothing.
    model.Reset();
    // After the reset member 0 is unplaced, so the DSQ is ignored; once he is placed, the code 6
    // is outside 0..5 and is also ignored, which leaves PenaltyNone.
    model.SetPenalty(*members[0], PenaltyDSQ);
    model.Place(*members[0]);
    model.SetPenalty(*members[0], 6);
    EXPECT_EQ(members[0]->m_nPenalty, PenaltyNone);
}

TEST_F(ResultModelTest, MovingSwapsPlacesPointsAndGroupsWithoutScoring) {
    ResultModel model(regatta, *turn, *group);
    PlaceAll(model);
    // The text "7.5" is stored in tenths as 75.
    model.SetTypedPoints(*members[0], "7.5");
    members[0]->m_nNextGroup = 3;
    members[1]->m_nPenalty = PenaltyDNS; // stays with the sailor
    // Moving row 0 down swaps place, points and next group with row 1, so member 1 now holds place
    // 1, 75 and group 3, while each sailor keeps his own penalty; the failed IsScored shows that
    // no scoring ran.
    ASSERT_TRUE(model.MoveDown(0));
    EXPECT_EQ(members[0]->m_nPlace, 2);
    EXPECT_EQ(members[1]->m_nPlace, 1);
    EXPECT_EQ(members[1]->m_nPoints, 75);
    EXPECT_EQ(members[1]->m_nNextGroup, 3);
    EXPECT_EQ(members[1]->m_nPenalty, PenaltyDNS);
    EXPECT_FALSE(IsScored(*members[1]));
    ASSERT_TRUE(model.MoveUp(1));
    EXPECT_EQ(members[0]->m_nPlace, 1);
    EXPECT_EQ(members[0]->m_nPoints, 75);

    // The first row cannot move up, the last cannot move down, and indexes outside 0..4 are
    // refused; each call returns false and leaves every place as it was.
    const auto before = Places();
    EXPECT_FALSE(model.MoveUp(0));
    EXPECT_FALSE(model.MoveDown(4));
    EXPECT_FALSE(model.MoveUp(5));
    EXPECT_FALSE(model.MoveDown(-1));
    EXPECT_EQ(Places(), before);
}

TEST_F(ResultModelTest, TypedPointsSurviveChangesThatDoNotMoveThem) {
    ResultModel model(regatta, *turn, *group);
    PlaceAll(model);
    // A comma works as the decimal sign, and 12.35 rounds to 12.4, stored as 124.
    model.SetTypedPoints(*members[4], "12,35");
    EXPECT_EQ(members[4]->m_nPoints, 124);
    // A penalty of someone else that does not pass him and a letter chosen
    // for him keep the typed points.
    model.SetPenalty(*members[1], PenaltyNone);
    // The next group is set to 0 by hand, so choosing 1 is a real change that must still keep the
    // typed 124.
    members[4]->m_nNextGroup = 0;
    model.SetNextGroup(*members[4], 1);
    EXPECT_EQ(members[4]->m_nPoints, 124);
    EXPECT_EQ(members[4]->m_nNextGroup, 1);
}

// A text that is not one number, or one beyond the stored tenths, stores
// nothing: 0 would be the best score, and what follows a number is no part of
// it.
TEST_F(ResultModelTest, TypedTextWithoutANumberKeepsThePoints) {
    ResultModel model(regatta, *turn, *group);
    PlaceAll(model);
    // The boundary pairs are 214748364.7, which is the int32 maximum in tenths and is stored,
    // against 214748364.8, which is refused, and -214748364.8, the minimum, against -214748364.9.
    const struct {
        const char* text;
        bool stored;
        int points;
    } cases[] = {
        {"abc", false, 123},
        {"", false, 123},
        {"  ", false, 123},
        {"-", false, 123},
        {" .", false, 123},
        {"x7b", false, 123},
        {"12abc", false, 123},
        {"3x", false, 123},
        {"2,5,5", false, 123},
        {"12 3", false, 123},
        {"1.5.", false, 123},
        {"+-1", false, 123},
        {"1e", false, 123},
        {"999999999", false, 123},
        {"214748364.8", false, 123},
        {"-214748364.9", false, 123},
        {"2,5", true, 25},
        {"2.5", true, 25},
        {" 2,5 ", true, 25},
        {"+3", true, 30},
        {"-1", true, -10},
        {"-1,5", true, -15},
        {"0", true, 0},
        {"214748364.7", true, 2147483647},
        {"-214748364.8", true, -2147483648},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + std::string(c.text) + '"');
        // Each case starts from 12.3 stored as 123, so a refused text shows as 123 left unchanged.
        ASSERT_TRUE(model.SetTypedPoints(*members[4], "12,3"));
        ASSERT_EQ(members[4]->m_nPoints, 123);
        EXPECT_EQ(model.SetTypedPoints(*members[4], c.text), c.stored);
        EXPECT_EQ(members[4]->m_nPoints, c.points);
    }
}

TEST_F(ResultModelTest, NoNextGroupClearsPointsAndALetterAfterItRescores) {
    ResultModel model(regatta, *turn, *group);
    PlaceAll(model);
    CTurnMember& member = *members[3];
    // Choosing -1 stores NoNextGroup and clears the points to 0.
    model.SetNextGroup(member, -1);
    EXPECT_EQ(member.m_nNextGroup, NoNextGroup);
    EXPECT_EQ(member.m_nPoints, 0);
    model.SetNextGroup(member, 2);
    EXPECT_EQ(member.m_nNextGroup, 2); // the choice, not the scoring's group
    // The member is scored once to learn the points for group 2; going from no group back to 2
    // must give those points again, which shows that choosing a letter after no group rescores.
    regatta.ScoreResult(member, *turn, *group);
    const int scored = member.m_nPoints;
    member.m_nNextGroup = 2;
    model.SetNextGroup(member, -1);
    model.SetNextGroup(member, 2);
    EXPECT_EQ(member.m_nPoints, scored);
    EXPECT_GT(scored, 0);
}

TEST_F(ResultModelTest, ResetClearsEveryMemberAndScoresNothing) {
    ResultModel model(regatta, *turn, *group);
    PlaceAll(model);
    model.SetPenalty(*members[0], PenaltyDSQ);
    // The counted flag is cleared first so the test shows that the reset sets it back to true.
    members[2]->m_bCounted = false;
    model.Reset();
    for (CTurnMember* member : members) {
        EXPECT_EQ(member->m_nPlace, 0);
        EXPECT_EQ(member->m_nPenalty, PenaltyNone);
        EXPECT_EQ(member->m_nPoints, 0);
        EXPECT_EQ(member->m_nNextGroup, NoNextGroup);
        EXPECT_TRUE(member->m_bCounted);
    }
    EXPECT_EQ(model.GetUnplaced().size(), 5u);
    EXPECT_TRUE(model.GetFinishers().empty());
}

TEST(ResultModelParseTest, TypedPointsRoundToTenthsHalfAwayFromZero) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // Rounding is to the nearest tenth with halves away from zero: 1.25 gives 13 and -0.05 gives
    // -1; 214748364.65 rounds up to the maximum, while .75 would round past it and is refused; an
    // exponent small enough to underflow still parses, as 0.
    const struct {
        const char* text;
        std::optional<std::int32_t> tenths;
    } cases[] = {
        {"3", 30},
        {"1.25", 13},
        {"1,25", 13},
        {"-1.25", -13},
        {"-0.05", -1},
        {"0.04", 0},
        {" 2.349", 23},
        {".5", 5},
        {"+4.95", 50},
        {"17.", 170},
        {"1,15", 12},     // the double nearest 1.15 lies below it
        {"0.35", 4},      // and that of 0.35 too
        {"2.5e-1", 3},    // 0.25
        {"1e1", 100},     // an exponent moves the point
        {"007,50", 75},   // leading zeros
        {"0.0499999", 0}, // only the first digit left out rounds
        {"", {}},
        {"-", {}},
        {"abc", {}},
        {"+4.95x", {}},
        {"99999999999", {}},
        {"-9e99", {}},
        {"1e999999999999999999999", {}},
        {"1e-999999999999999999999", 0},
        {"-99999999999.9", {}},
        {"214748364.7", kMax},
        {"214748364.65", kMax},
        {"214748364.75", {}},
        {"-214748364.8", kMin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultModel::ParseTypedTenths(c.text), c.tenths) << c.text;
}

TEST_F(ResultModelTest, RowTextsAndMemberOrder) {
    sailors[1]->m_strSailNo2 = "AUT 3";
    CTurnMember& member = *members[1];
    member.m_nPlace = 2;
    member.m_nPenalty = PenaltyFIDRO;
    member.m_nPoints = 17;
    member.m_nNextGroup = 1;
    // The row holds the place, the second sail number, name and first name, the penalty text, the
    // points in tenths written as 1.7, and the next group's letter, where index 1 gives B.
    EXPECT_EQ(ResultModel::GetFinisherRow(member),
              (std::vector<std::string>{"2", "AUT 3", "Berg V", "FIDRO", "1.7", "B"}));
    member.m_nNextGroup = NoNextGroup;
    member.m_nPenalty = PenaltyNone;
    // Without a penalty the penalty cell is empty, and without a next group the letter cell shows
    // "-".
    EXPECT_EQ(ResultModel::GetFinisherRow(member)[3], "");
    EXPECT_EQ(ResultModel::GetFinisherRow(member)[5], "-");

    // Sail numbers by the number after the prefix, names byte by byte.
    EXPECT_LT(ResultModel::CompareMembers(*members[4], *members[0], 0), 0); // GER 6 < GER 10
    EXPECT_LT(ResultModel::CompareMembers(*members[1], *members[2], 0), 0); // AUT 3 < GER 8
    EXPECT_GT(ResultModel::CompareMembers(*members[1], *members[0], 1), 0); // Berg > Arndt
    sailors[0]->m_strSailNo = "12";
    sailors[2]->m_strSailNo = "9";
    // With no prefix the sail numbers compare as numbers, so 12 comes after 9, the reverse of
    // their byte order.
    EXPECT_GT(ResultModel::CompareMembers(*members[0], *members[2], 0), 0); // plain numbers
}

TEST_F(ResultModelTest, NextGroupChoicesFollowTheSystem) {
    ResultModel model(regatta, *turn, *group);
    // The group count is set after the model is built, and the choices still follow it, so the
    // model reads the system when the choices are asked for; each value is the zero-based index of
    // its letter.
    regatta.GetScoreSystem().m_nGroups = 3;
    const auto choices = model.GetNextGroupChoices();
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].text, "A");
    EXPECT_EQ(choices[2].text, "C");
    EXPECT_EQ(choices[2].value, 2);
}

} // namespace

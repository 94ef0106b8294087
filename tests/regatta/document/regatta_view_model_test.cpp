/*
 * Checks RegattaViewModel, which holds a window's mode (1 standings, 2 races), race index and
 * group index, and decides which navigation commands are enabled for a given regatta. Execute
 * moves the position, and the OnRaceDeleted, OnStarted and OnModeHint hints adjust it. GetState
 * and RestoreState carry the position to and from the file. A last test checks the start calls
 * printed for the first race.
 */
#include "regatta/document/regatta_view_model.h"

#include "regatta/data/score_system.h"
#include "regatta/document/automatic_prints.h"
#include "tests/regatta/document/recording_prints.h"
#include "tests/regatta/document/regatta_fixture.h"
#include "tests/support/memory_regatta_settings.h"

#include <gtest/gtest.h>

#include <limits>

using riz::test::AddTurn;
using C = ViewCommand;

namespace {

// Same order as the letters that Enabled writes.
constexpr C kAllCommands[] = {C::Standings, C::Races,     C::NextRace, C::PrevRace,
                              C::LastRace,  C::NextGroup, C::PrevGroup};

// Three races; the middle one has three groups, the others one.
CRegatta ThreeRaces() {
    CRegatta regatta;
    AddTurn(regatta, 0, 1);
    AddTurn(regatta, 1, 3);
    AddTurn(regatta, 2, 1);
    return regatta;
}

// RegattaViewState lists mode, group, race, so the arguments are reordered here: At(2, 1, 0) gives
// the state {2, 0, 1}.
RegattaViewModel At(int mode, int race, int group) {
    RegattaViewModel model;
    model.RestoreState({mode, group, race});
    return model;
}

// Enabled commands as a string in the order of kAllCommands: S R n p l N P.
std::string Enabled(const RegattaViewModel& model, const CRegatta& regatta) {
    // S standings, R races, n next race, p previous race, l last race, N next group, P previous
    // group; a disabled command shows as a dot.
    const char letters[] = "SRnplNP";
    std::string result;
    for (std::size_t i = 0; i < std::size(kAllCommands); ++i)
        result += model.GetCommandUi(kAllCommands[i], regatta).enabled ? letters[i] : '.';
    return result;
}

} // namespace

TEST(RegattaViewModelTest, DefaultsAreStandingsRaceAndGroupZero) {
    RegattaViewModel model;
    EXPECT_EQ(model.GetState(), (RegattaViewState{1, 0, 0}));
}

// For race 1 of three at group 2, the last of its three groups, next group is off and previous
// group on. With no races only last race works, and once it has left the index at -1 nothing but
// the two pictures is enabled.
TEST(RegattaViewModelTest, EnablementOfEveryNavigationCommand) {
    const CRegatta regatta = ThreeRaces();
    const CRegatta none;
    struct Case {
        const CRegatta& regatta;
        int mode, race, group;
        const char* enabled;
    } cases[] = {
        {regatta, 1, 1, 1, "SR....."}, // standings: only the two pictures
        {regatta, 2, 0, 0, "SRn.l.."}, {regatta, 2, 1, 0, "SRnplN."},
        {regatta, 2, 1, 1, "SRnplNP"}, {regatta, 2, 1, 2, "SRnpl.P"}, // the last group
        {regatta, 2, 2, 0, "SR.p..."},                                // the last race
        {regatta, 2, 2, 2, "SR.p..P"}, // a group index beyond the race's groups
        {regatta, 2, 5, 1, "SR.pl.P"}, // no race at that index: no next group
        {none, 2, 0, 0, "SR..l.."},    // no races: only "Letzter Lauf"
        {none, 2, -1, 0, "SR....."},   // after "Letzter Lauf" without races
    };
    for (const Case& c : cases) {
        RegattaViewModel model = At(c.mode, c.race, c.group);
        EXPECT_EQ(Enabled(model, c.regatta), c.enabled)
            << c.mode << " " << c.race << " " << c.group;
    }
    EXPECT_TRUE(At(1, 0, 0).GetCommandUi(C::Standings, regatta).checked);
    EXPECT_FALSE(At(1, 0, 0).GetCommandUi(C::Races, regatta).checked);
    EXPECT_TRUE(At(2, 0, 0).GetCommandUi(C::Races, regatta).checked);
    EXPECT_FALSE(At(2, 0, 0).GetCommandUi(C::Standings, regatta).checked);
}

TEST(RegattaViewModelTest, CommandsMoveThePosition) {
    const CRegatta regatta = ThreeRaces();
    RegattaViewModel model;
    model.Execute(C::Races, regatta);
    EXPECT_EQ(model.GetState(), (RegattaViewState{2, 0, 0}));
    model.Execute(C::NextRace, regatta);
    model.Execute(C::NextGroup, regatta);
    model.Execute(C::NextGroup, regatta);
    EXPECT_EQ(model.GetState(), (RegattaViewState{2, 2, 1}));
    model.Execute(C::NextGroup, regatta); // disabled at the last group
    model.Execute(C::LastRace, regatta);  // keeps the group
    EXPECT_EQ(model.GetState(), (RegattaViewState{2, 2, 2}));
    model.Execute(C::PrevGroup, regatta);
    model.Execute(C::PrevRace, regatta);
    EXPECT_EQ(model.GetState(), (RegattaViewState{2, 1, 1}));
    model.Execute(C::Standings, regatta);
    model.Execute(C::NextRace, regatta); // disabled in the standings
    EXPECT_EQ(model.GetState(), (RegattaViewState{1, 1, 1}));
}

TEST(RegattaViewModelTest, LastRaceWithoutRacesAndLater) {
    CRegatta regatta;
    RegattaViewModel model = At(2, 0, 0);
    model.Execute(C::LastRace, regatta);
    EXPECT_EQ(model.GetState().race, -1);
    // The picture of a later race list starts at race 0; "next" brings the
    // index back to 0.
    AddTurn(regatta, 0, 1);
    AddTurn(regatta, 1, 1);
    RegattaScreen screen = model.BuildScreen(regatta);
    EXPECT_FALSE(screen.texts.empty());
    EXPECT_EQ(model.GetState().race, -1);
    model.Execute(C::NextRace, regatta);
    EXPECT_EQ(model.GetState().race, 0);
}

// Deleting the race on view, 3, moves to race 2 with group 0 in either mode, while deleting a race
// after the one on view leaves the state alone. At the smallest index the group still resets to 0,
// but the race stays rather than going one below the smallest int.
TEST(RegattaViewModelTest, RaceDeletedHint) {
    RegattaViewModel onIt = At(2, 3, 2);
    onIt.OnRaceDeleted(3);
    EXPECT_EQ(onIt.GetState(), (RegattaViewState{2, 0, 2}));
    RegattaViewModel elsewhere = At(2, 1, 2);
    elsewhere.OnRaceDeleted(3);
    EXPECT_EQ(elsewhere.GetState(), (RegattaViewState{2, 2, 1}));
    RegattaViewModel standings = At(1, 3, 1);
    standings.OnRaceDeleted(3);
    EXPECT_EQ(standings.GetState(), (RegattaViewState{1, 0, 2}));
    // The smallest index, where a view restored from a file may stand.
    constexpr int kSmallest = std::numeric_limits<int>::min();
    RegattaViewModel smallest = At(2, kSmallest, 1);
    smallest.OnRaceDeleted(kSmallest);
    EXPECT_EQ(smallest.GetState(), (RegattaViewState{2, 0, kSmallest}));
}

// Race 0 and that race's first group to sail replace the position, while the mode stays standings.
TEST(RegattaViewModelTest, StartedHintShowsTheFirstGroupToSail) {
    CRegatta regatta = ThreeRaces();
    RegattaViewModel model = At(1, 2, 2);
    model.OnStarted(regatta);
    EXPECT_EQ(model.GetState(), (RegattaViewState{1, regatta.GetFirstGroupToSail(0), 0}));
}

TEST(RegattaViewModelTest, ModeHint) {
    RegattaViewModel model;
    model.OnModeHint(2);
    EXPECT_EQ(model.GetState().mode, 2);
    model.OnModeHint(1);
    EXPECT_EQ(model.GetState().mode, 1);
}

// Both states come back from a store and load of the file, in the order given.
TEST(RegattaViewModelTest, StateRoundTripThroughTheFile) {
    RegattaViewModel first = At(2, 3, 1);
    RegattaViewModel second = At(1, 0, 0);
    const RegattaViewState states[] = {first.GetState(), second.GetState()};
    CRegatta regatta;
    const riz::test::MemoryRegattaSettings settings;
    RegattaFileContent content = RegattaFile::Load(RegattaFile::Store(regatta, states), settings);
    ASSERT_EQ(content.viewStates.size(), 2u);
    RegattaViewModel reopened[2];
    for (int i = 0; i < 2; ++i)
        reopened[i].RestoreState(content.viewStates[static_cast<std::size_t>(i)]);
    EXPECT_EQ(reopened[0].GetState(), first.GetState());
    EXPECT_EQ(reopened[1].GetState(), second.GetState());

    // A mode other than races restores as standings.
    RegattaViewModel odd;
    odd.RestoreState({7, 4, 5});
    EXPECT_EQ(odd.GetState(), (RegattaViewState{1, 4, 5}));
}

// With three groups set in the score system, the recorded pairs are (0, 0), (0, 1) and (0, 2), in
// that order.
TEST(AutomaticPrintsTest, StartCallsEveryGroupOfTheFirstRace) {
    CRegatta regatta;
    regatta.GetScoreSystem().m_nGroups = 3;
    std::vector<std::pair<int, int>> calls;
    riz::test::RecordingPrints prints(&calls);
    PrintStartCalls(regatta, prints);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}}));
}

/*
 * Holds a regatta view's mode, race and group in one state, which commands, hints and RestoreState
 * change. GetCommandUi bases enablement on that state and the regatta's race and group counts, and
 * Execute checks it before changing an index. BuildScreen passes race and group by reference, so
 * out-of-range values from a file or a hint are limited by the race picture and kept.
 */
#include "regatta/document/regatta_view_model.h"

#include "platform/geometry.h"
#include "regatta/data/regatta.h"

void RegattaViewModel::RestoreState(const RegattaViewState& saved) {
    // A stored mode of 1 or any unknown value becomes standings; race and group are taken
    // unchecked.
    state_.mode = saved.mode == kModeRaces ? kModeRaces : kModeStandings;
    state_.group = saved.group;
    state_.race = saved.race;
}

ViewCommandUi RegattaViewModel::GetCommandUi(ViewCommand command, const CRegatta& regatta) const {
    const bool races = state_.mode == kModeRaces;
    // With no races lastRace is -1, so NextRace is disabled for every race index of 0 or more.
    const int lastRace = regatta.m_turns.GetCount() - 1;
    switch (command) {
    case ViewCommand::Standings:
        return {true, state_.mode == kModeStandings};
    case ViewCommand::Races:
        return {true, races};
    case ViewCommand::NextRace:
        return {races && state_.race < lastRace, false};
    case ViewCommand::PrevRace:
        return {races && state_.race > 0, false};
    case ViewCommand::LastRace:
        return {races && state_.race != lastRace, false};
    case ViewCommand::NextGroup: {
        const CTurn* turn = regatta.GetTurn(state_.race);
        // A null turn disables NextGroup; a race with 3 groups enables it only at groups 0 and 1.
        return {turn && races && state_.group < turn->GetGroupCount() - 1, false};
    }
    case ViewCommand::PrevGroup:
        return {races && state_.group > 0, false};
    }
    return {};
}

void RegattaViewModel::Execute(ViewCommand command, const CRegatta& regatta) {
    // A disabled command (a button pressed just before it was disabled) does
    // nothing, so the indices never run past the bounds.
    if (!GetCommandUi(command, regatta).enabled)
        return;
    switch (command) {
    case ViewCommand::Standings:
        state_.mode = kModeStandings;
        break;
    case ViewCommand::Races:
        state_.mode = kModeRaces;
        break;
    case ViewCommand::NextRace:
        ++state_.race;
        break;
    case ViewCommand::PrevRace:
        --state_.race;
        break;
    case ViewCommand::LastRace:
        state_.race = regatta.m_turns.GetCount() - 1;
        break;
    case ViewCommand::NextGroup:
        ++state_.group;
        break;
    case ViewCommand::PrevGroup:
        --state_.group;
        break;
    }
}

void RegattaViewModel::OnModeHint(int mode) {
    state_.mode = mode;
}

void RegattaViewModel::OnRaceDeleted(int race) {
    if (state_.race != race)
        return;
    state_.group = 0;
    // Saturates, as the view may stand at any index a file stored.
    state_.race = riz::SubtractSaturated(race, 1);
}

void RegattaViewModel::OnStarted(const CRegatta& regatta) {
    state_.race = 0;
    state_.group = regatta.GetFirstGroupToSail(0);
}

RegattaScreen RegattaViewModel::BuildScreen(CRegatta& regatta) {
    if (state_.mode == kModeStandings)
        return BuildStandingsScreen(regatta);
    return BuildRaceScreen(regatta, state_.race, state_.group);
}

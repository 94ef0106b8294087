#include "regatta/data/race_progression.h"

#include "platform/message_box.h"
#include "platform/string_table.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"

bool RaceProgressionHost::AskRebuildLastRace() {
    return riz::ShowMessageBox(riz::LoadStringWithDefault(
                                   IDS_REBUILD_LAST_TURN,
                                   "Sie haben am Ergebnis des vorletzen Laufes\nVeränderungen "
                                   "vorgenommen.\nSoll der letzte Lauf noch einmal neu\n"
                                   "generiert werden?"),
                               riz::MsgButtons::YesNo,
                               riz::MsgIcon::Question) == riz::MsgResult::Yes;
}

void RaceProgressionHost::ShowNoLongerAffectsNotice() {
    riz::ShowMessageBox(riz::LoadStringWithDefault(IDS_CHANGE_NO_LONGER_AFFECTS,
                                                   "Ihre Veränderungen wirken sich\nauf den "
                                                   "Regattaverlauf\nnicht mehr aus!"),
                        riz::MsgButtons::Ok, riz::MsgIcon::Information);
}

void RaceProgressionHost::ShowEnterGroupAgainNotice(int group) {
    std::string text = riz::LoadStringWithDefault(
        IDS_ENTER_GROUP_AGAIN, "Die Aufsteiger in Gruppe %s haben sich geändert.\nBitte geben Sie "
                               "das Ergebnis von Gruppe %s neu ein.");
    const std::string letter = GroupLetter(group);
    for (auto at = text.find("%s"); at != std::string::npos;
         at = text.find("%s", at + letter.size()))
        text.replace(at, 2, letter);
    riz::ShowMessageBox(text, riz::MsgButtons::Ok, riz::MsgIcon::Information);
}

namespace {

// The results (or, for a race not sailed yet, the calls) of every group of a
// race, then the standings.
void PrintTurnAndStandings(const CRegatta& regatta, int turn, RaceProgressionHost& host) {
    for (int g = 0; g < regatta.GetScoreSystem().m_nGroups; ++g)
        host.PrintRaceResult(turn, g);
    host.PrintStandings();
}

// Where the race stands once the entered group is done and its promoted
// sailors are carried: the next race, the rebuild of the last race, the
// recalculation or the next group of the last race.
RaceProgressionResult MoveOn(CRegatta& regatta, const RaceProgressionInput& input,
                             const CTurn& turn, bool enterAgain, RaceProgressionHost& host) {
    RaceProgressionResult result;
    result.turn = input.turn;
    result.group = input.group;
    // Where the race stands is its place in the list: a stored race number
    // may be any value.
    const int count = regatta.m_turns.GetCount();
    const int position = input.turn;
    const bool complete = turn.IsComplete();
    if (complete && position == count - 1) {
        regatta.CalculatePoints();
        if (!regatta.CreateNextTurn()) {
            // The view stays on the group entered; only the standings changed.
            result.step = RaceProgressionResult::Step::NoTurnFollows;
            if (input.autoPrintAll)
                host.PrintStandings();
            return result;
        }
        result.step = RaceProgressionResult::Step::NextTurnCreated;
        result.turn = input.turn + 1;
        result.group = regatta.GetFirstGroupToSail(result.turn);
        if (input.autoPrintAll)
            PrintTurnAndStandings(regatta, result.turn, host);
        return result;
    }
    // A last race that cannot be formed anew is not offered for it: the
    // change then no longer matters, as for an earlier race.
    if (position == count - 2 && complete && regatta.CanRebuildLastTurn() &&
        host.AskRebuildLastRace()) {
        // The new last race is formed from the standings, so they are
        // brought up to date first, without the results of the race that
        // is formed anew.
        regatta.DeleteLastTurn();
        regatta.CalculatePoints();
        regatta.CreateNextTurn();
        result.step = RaceProgressionResult::Step::LastTurnRebuilt;
        result.group = regatta.GetFirstGroupToSail(result.turn);
        if (input.autoPrintAll)
            PrintTurnAndStandings(regatta, result.turn, host);
        return result;
    }
    if (position <= count - 2) {
        // An earlier race, or the race before the last without a rebuild:
        // the standings are recalculated so that nothing stale is kept. A
        // heat to be entered again is not finished with, so the notice that
        // the change no longer matters waits for its entry.
        regatta.CalculatePoints();
        if (!enterAgain)
            host.ShowNoLongerAffectsNotice();
        result.step = RaceProgressionResult::Step::Recalculated;
        if (input.autoPrintAll)
            host.PrintStandings();
        return result;
    }
    result.step = RaceProgressionResult::Step::NextGroup;
    result.group = regatta.GetNextGroupToSail(input.turn, input.group);
    return result;
}

} // namespace

RaceProgressionResult ProgressAfterResult(CRegatta& regatta, const RaceProgressionInput& input,
                                          RaceProgressionHost& host) {
    RaceProgressionResult result;
    result.turn = input.turn;
    result.group = input.group;
    CTurn* turn = regatta.GetTurn(input.turn);
    CTurnGroup* group = regatta.GetGroup(input.turn, input.group);
    if (!turn || !group)
        return result;

    if (!input.completed) {
        group->m_bDone = false;
        return result;
    }
    group->m_bDone = true;
    if (input.print || input.autoPrintAll)
        host.PrintRaceResult(input.turn, input.group);
    // A changed set of promoted sailors changes the heats above and opens
    // them again; the race is complete only once they are entered anew.
    const bool enterAgain = regatta.CarryPromoted(input.turn, input.group);
    if (enterAgain)
        host.ShowEnterGroupAgainNotice(input.group - 1);

    result = MoveOn(regatta, input, *turn, enterAgain, host);
    // The view goes to the heat the user was just told to enter again. It
    // lies in this race, which stays even when the last race is formed anew.
    if (enterAgain) {
        result.turn = input.turn;
        result.group = input.group - 1;
    }
    return result;
}

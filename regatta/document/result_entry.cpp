#include "regatta/document/result_entry.h"

#include "regatta/data/regatta.h"
#include "regatta/document/automatic_prints.h"
#include "regatta/document/regatta_view_model.h"
#include "regatta/document/view_hint.h"
#include "regatta/settings/rizazaz_settings.h"

#include <algorithm>

namespace {

// The index that the race picture shows for `index` among `count` entries:
// beyond the last the last, below 0 the first.
int ShownIndex(int index, int count) {
    return std::max(std::min(index, count - 1), 0);
}

struct ShownGroup {
    int race = 0;
    int group = 0;
    CTurn* turn = nullptr;
    CTurnGroup* heat = nullptr;
};

// The race and group that the race picture shows for `position`; null
// pointers when there is none.
ShownGroup FindShownGroup(const CRegatta& regatta, const RegattaViewState& position) {
    ShownGroup shown;
    if (regatta.m_turns.IsEmpty())
        return shown;
    shown.race = ShownIndex(position.race, regatta.m_turns.GetCount());
    shown.turn = regatta.GetTurn(shown.race);
    if (!shown.turn || shown.turn->GetGroupCount() == 0)
        return shown;
    shown.group = ShownIndex(position.group, shown.turn->GetGroupCount());
    shown.heat = shown.turn->GetGroup(shown.group);
    return shown;
}

} // namespace

bool ResultEntry::CanEnterResult(const CRegatta& regatta, const RegattaViewState& position) {
    if (position.mode != kModeRaces)
        return false;
    const ShownGroup shown = FindShownGroup(regatta, position);
    return shown.heat && regatta.CanEnterResult(shown.turn, shown.heat);
}

void ResultEntry::Run(const RegattaViewState& position) {
    const ShownGroup shown = FindShownGroup(m_regatta, position);
    if (!shown.heat)
        return;

    ResultEntryChoice choice;
    choice.completed = shown.heat->m_bDone;
    RizazazSettings& settings = m_services.settings;
    choice.print = settings.GetAutoPrint();
    const RegattaDialogResult answer = m_host.EnterResult(*shown.turn, *shown.heat, choice);
    if (answer != RegattaDialogResult::Ok) {
        // The dialog works on the members in place: what it changed stays
        // and must reach the file at the next save.
        if (answer == RegattaDialogResult::CancelledWithChanges)
            m_steps.MarkModified();
        m_steps.UpdateViews(kHintRedraw, 0);
        return;
    }
    settings.SetAutoPrint(choice.print);

    RaceProgressionInput input;
    input.turn = shown.race;
    input.group = shown.group;
    input.completed = choice.completed;
    input.print = choice.print;
    input.autoPrintAll = settings.GetAutoPrintAll();
    const RaceProgressionResult moved = ProgressAfterResult(m_regatta, input, *this);
    m_host.ShowPosition(moved.turn, moved.group);

    m_steps.MarkModified();
    SaveAndUploadAsSet(m_steps, m_services, m_regatta);
    m_steps.UpdateViews(kHintRedraw, 0);
}

void ResultEntry::PrintRaceResult(int turn, int group) {
    m_services.prints.PrintRaceResult(m_regatta, turn, group);
}

void ResultEntry::PrintStandings() {
    m_services.prints.PrintRacePoints(m_regatta);
}

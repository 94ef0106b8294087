#include "regatta/document/result_entry.h"

#include "regatta/data/race_progression.h"
#include "regatta/data/regatta.h"
#include "regatta/document/automatic_prints.h"
#include "regatta/document/regatta_view_model.h"
#include "regatta/document/view_hint.h"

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

// The race progression's questions and notice keep their message boxes; its
// prints go to the automatic prints of this regatta.
class AutomaticPrintsProgressionHost : public RaceProgressionHost {
public:
    AutomaticPrintsProgressionHost(CRegatta& regatta, AutomaticPrints& prints)
        : m_regatta(regatta), m_prints(prints) {}

    void PrintRaceResult(int turn, int group) override {
        m_prints.PrintRaceResult(m_regatta, turn, group);
    }
    void PrintStandings() override { m_prints.PrintRacePoints(m_regatta); }

private:
    CRegatta& m_regatta;
    AutomaticPrints& m_prints;
};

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
    choice.print = m_host.GetAutoPrint();
    const RegattaDialogResult answer = m_host.EnterResult(*shown.turn, *shown.heat, choice);
    if (answer != RegattaDialogResult::Ok) {
        // The dialog works on the members in place: what it changed stays
        // and must reach the file at the next save.
        if (answer == RegattaDialogResult::CancelledWithChanges)
            m_steps.MarkModified();
        m_steps.UpdateViews(kHintRedraw, 0);
        return;
    }
    m_host.SetAutoPrint(choice.print);

    RaceProgressionInput input;
    input.turn = shown.race;
    input.group = shown.group;
    input.completed = choice.completed;
    input.print = choice.print;
    input.autoPrintAll = m_host.IsAutoPrintAllSet();
    AutomaticPrintsProgressionHost progressionHost(m_regatta, m_prints);
    const RaceProgressionResult moved = ProgressAfterResult(m_regatta, input, progressionHost);
    m_host.ShowPosition(moved.turn, moved.group);

    m_steps.MarkModified();
    if (m_steps.IsAutoSaveSet())
        m_steps.SaveDocument();
    if (m_steps.IsAutoUpdateSet())
        m_steps.UploadResults();
    m_steps.UpdateViews(kHintRedraw, 0);
}

// Stand-ins for tests that set up and score regattas without windows: a
// scoring-system editor that answers Cancel and a race progression host that
// asks nothing and prints nothing.
#pragma once

#include "regatta/data/race_progression.h"
#include "regatta/data/score_system_editor.h"

namespace riz::test {

// Every edit answers Cancel and changes nothing.
class CancellingScoreSystemEditor : public ScoreSystemEditor {
public:
    bool EditProperties(CScoreSystem&, CRegatta&) override { return false; }
    bool EditRunningGroups(CScoreSystem&, CRegatta&) override { return false; }
};

// Never rebuilds the last race; shows and prints nothing.
class QuietHost : public RaceProgressionHost {
public:
    bool AskRebuildLastRace() override { return false; }
    void ShowNoLongerAffectsNotice() override {}
    void ShowEnterGroupAgainNotice(int) override {}
    void PrintRaceResult(int, int) override {}
    void PrintStandings() override {}
};

} // namespace riz::test

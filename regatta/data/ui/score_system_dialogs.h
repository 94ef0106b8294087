// The dialogs through which the scoring systems are set up, behind the
// regatta core's ScoreSystemEditor interface: the program owns one
// ScoreSystemDialogs and hands it to its documents. Each call
// runs the system's properties or running-groups dialog modally over the
// program's top window; a system of an unknown class answers Cancel.
#pragma once

#include "regatta/data/score_system_editor.h"

class RegattaSettings;
class wxWindow;

class ScoreSystemDialogs : public ScoreSystemEditor {
public:
    // The group sizes follow the FillA setting of `settings`, which the
    // caller keeps alive as long as this object.
    explicit ScoreSystemDialogs(const RegattaSettings& settings) : m_settings(settings) {}

    bool EditProperties(CScoreSystem& system, CRegatta& regatta) override;
    bool EditRunningGroups(CScoreSystem& system, CRegatta& regatta) override;

    // The scoring-system choice at the start ("Wertungssystem"): the chosen
    // ScoreSystemType, 0 when cancelled.
    static int SelectScoreSystem(wxWindow* parent);

private:
    bool Run(CScoreSystem& system, CRegatta& regatta, bool full) const;

    const RegattaSettings& m_settings;
};

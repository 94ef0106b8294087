// The race view's result-entry command: the result dialog for the race and
// group the view shows, then the race progression (ProgressAfterResult) with
// its question, its notice and the automatic prints, and last the document's
// steps: marked modified, saved (AutoSave), uploaded (AutoUpdate), all views
// updated. The view supplies the dialog through ResultEntryHost, the
// document its steps (DocumentSteps) and its services (settings, prints,
// upload), so the command needs no window and tests record its steps.
// Window-free.
#pragma once

#include "regatta/data/race_progression.h"
#include "regatta/document/regatta_commands.h"
#include "regatta/document/regatta_file.h"
#include "regatta/document/regatta_services.h"

class CRegatta;
class CTurn;
class CTurnGroup;

// The result dialog's two boxes: in, the values it offers; out, after OK,
// what the user left in them.
struct ResultEntryChoice {
    bool completed = false; // every member has a place (the group's done flag)
    bool print = false;     // print the group's result
};

class ResultEntryHost {
public:
    virtual ~ResultEntryHost() = default;

    // The result dialog on `group` of `turn`; it changes the members in
    // place, also when it is cancelled.
    virtual RegattaDialogResult EnterResult(CTurn& turn, CTurnGroup& group,
                                            ResultEntryChoice& choice) = 0;
    // The view moves to this race and group (before the views are updated).
    virtual void ShowPosition(int race, int group) = 0;
};

// The race progression's questions and notice keep their message boxes; its
// prints go straight to the services' automatic prints.
class ResultEntry : private RaceProgressionHost {
public:
    // Regatta, host, steps and services are not owned and must outlive the
    // command.
    ResultEntry(CRegatta& regatta, ResultEntryHost& host, DocumentSteps& steps,
                const RegattaServices& services)
        : m_regatta(regatta), m_host(host), m_steps(steps), m_services(services) {}

    // Whether a result may be entered for the group that `position` shows:
    // the race picture, and the scoring system allows it.
    static bool CanEnterResult(const CRegatta& regatta, const RegattaViewState& position);

    // Runs the command for the group that `position` shows; the print box
    // is offered as stored in the settings ("AutoPrint") and stored again
    // after OK. Does nothing when the shown race has no group.
    void Run(const RegattaViewState& position);

private:
    void PrintRaceResult(int turn, int group) override;
    void PrintStandings() override;

    CRegatta& m_regatta;
    ResultEntryHost& m_host;
    DocumentSteps& m_steps;
    RegattaServices m_services;
};

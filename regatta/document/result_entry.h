// The race view's result-entry command: the result dialog for the race and
// group the view shows, then the race progression (ProgressAfterResult) with
// its question, its notice and the automatic prints, and last the document's
// steps: marked modified, saved (AutoSave), uploaded (AutoUpdate), all views
// updated. The view supplies the dialog through ResultEntryHost and the
// document its steps (DocumentSteps), so the command needs no window and
// tests record its steps. Window-free.
#pragma once

#include "regatta/document/regatta_commands.h"
#include "regatta/document/regatta_file.h"

class AutomaticPrints;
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

    // The setting AutoPrintAll, read when it is needed.
    virtual bool IsAutoPrintAllSet() const = 0;
    // The print box's stored state (profile "Rizazaz"/"AutoPrint").
    virtual bool GetAutoPrint() const = 0;
    virtual void SetAutoPrint(bool print) = 0;
};

class ResultEntry {
public:
    // Regatta, host, steps and prints are not owned and must outlive the
    // command.
    ResultEntry(CRegatta& regatta, ResultEntryHost& host, DocumentSteps& steps,
                AutomaticPrints& prints)
        : m_regatta(regatta), m_host(host), m_steps(steps), m_prints(prints) {}

    // Whether a result may be entered for the group that `position` shows:
    // the race picture, and the scoring system allows it.
    static bool CanEnterResult(const CRegatta& regatta, const RegattaViewState& position);

    // Runs the command for the group that `position` shows; the print box
    // is offered as stored and stored again after OK. Does nothing when the
    // shown race has no group.
    void Run(const RegattaViewState& position);

private:
    CRegatta& m_regatta;
    ResultEntryHost& m_host;
    DocumentSteps& m_steps;
    AutomaticPrints& m_prints;
};

// The commands that change a regatta document: new regatta, properties,
// participants, start, delete last race and change groups. Each lets the
// regatta change itself through a dialog and then, in the order fixed per
// command, marks the document modified, tells the views, saves and uploads
// it automatically. The document supplies the dialogs and the steps through
// RegattaCommandHost and hands in its services (the scoring systems' dialogs,
// the settings, the upload), so the commands themselves need no window and
// tests record the steps. Window-free.
#pragma once

#include "regatta/document/document_steps.h"
#include "regatta/document/regatta_services.h"

class CRegatta;

// How a modal dialog that edits the regatta in place ended.
enum class RegattaDialogResult {
    Ok,
    Cancelled,            // the regatta is as before
    CancelledWithChanges, // cancelled, but the dialog already changed the regatta
};

class RegattaCommandHost : public DocumentSteps {
public:
    virtual CRegatta& GetRegatta() = 0;

    // The modal dialogs on the regatta.
    virtual RegattaDialogResult EditNewRegatta() = 0;
    virtual RegattaDialogResult EditProperties() = 0;
    virtual RegattaDialogResult EditSailors() = 0;
    // The choice of the scoring system; false on cancel.
    virtual bool ChooseScoreSystem(int& type) = 0;
};

class RegattaCommands {
public:
    // Host and services are not owned and must outlive the commands.
    RegattaCommands(RegattaCommandHost& host, const RegattaServices& services)
        : m_host(host), m_services(services) {}

    // The new-regatta dialog on a regatta whose fleet system holds the
    // settings' discard table; true on OK (the document is kept), false on
    // cancel (the caller discards the new document).
    bool NewRegatta();
    // The properties; on OK the scoring system's discard table also becomes
    // the profile default of its kind.
    void Properties();
    void Sailors();
    // Stops at missing draw numbers, a cancelled system choice and a
    // cancelled system dialog.
    void Start();
    // Deletes the last race without asking and recalculates the points.
    void DeleteLastTurn();
    // The system's groups dialog of a running regatta; marks and updates
    // after OK but neither saves nor uploads.
    void ChangeGroups();

    // Whether "Letzten Lauf löschen" and "Gruppenaufteilung ändern" apply.
    static bool CanDeleteLastTurn(const CRegatta& regatta);
    static bool CanChangeGroups(const CRegatta& regatta);

private:
    // After a cancelled dialog that left changes: marked and redrawn, so
    // the next save keeps them.
    void KeepCancelledChanges(RegattaDialogResult result);
    void SaveAndUpload();

    RegattaCommandHost& m_host;
    RegattaServices m_services;
};

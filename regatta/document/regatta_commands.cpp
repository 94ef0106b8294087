/*
 * Runs the document commands through the host. Each command either stops when its dialog or check
 * fails, or marks the document modified, sends its view hints and saves and uploads. A dialog that
 * is cancelled after it already changed the regatta is still marked and redrawn, but not saved.
 */
#include "regatta/document/regatta_commands.h"

#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"
#include "regatta/document/view_hint.h"
#include "regatta/settings/rizazaz_settings.h"

// Loaded before the dialog opens, so the dialog shows the settings' discard table.
bool RegattaCommands::NewRegatta() {
    // A new regatta's fleet system starts from the confirmed discard table.
    m_host.GetRegatta().GetScoreSystem().LoadDefaults(m_services.settings);
    if (m_host.EditNewRegatta() != RegattaDialogResult::Ok)
        return false;
    // No hint: the views get their first update afterwards.
    m_host.MarkModified();
    SaveAndUpload();
    return true;
}

void RegattaCommands::Properties() {
    const RegattaDialogResult result = m_host.EditProperties();
    // Any result other than Ok stops the command; only CancelledWithChanges leaves a trace.
    if (result != RegattaDialogResult::Ok) {
        KeepCancelledChanges(result);
        return;
    }
    m_host.MarkModified();
    m_host.UpdateViews(kHintRedraw, 0);
    // Only an accepted dialog writes the discard table back to the settings.
    m_host.GetRegatta().GetScoreSystem().SaveDefaults(m_services.settings);
    SaveAndUpload();
}

void RegattaCommands::Sailors() {
    const RegattaDialogResult result = m_host.EditSailors();
    if (result != RegattaDialogResult::Ok) {
        KeepCancelledChanges(result);
        return;
    }
    m_host.MarkModified();
    m_host.UpdateViews(kHintRedraw, 0);
    SaveAndUpload();
}

void RegattaCommands::Start() {
    CRegatta& regatta = m_host.GetRegatta();
    // Missing draw numbers stop the start before any system is chosen.
    if (!regatta.CheckLotNumbers())
        return;
    int type = 0;
    if (!m_host.ChooseScoreSystem(type))
        return;
    if (!regatta.Start(type, m_services.scoreSystemEditor, m_services.settings))
        return;
    m_host.MarkModified();
    // kHintStarted goes out before the redraw, so the views switch state first and then repaint.
    m_host.UpdateViews(kHintStarted, 0);
    m_host.UpdateViews(kHintRedraw, 0);
    SaveAndUpload();
}

void RegattaCommands::DeleteLastTurn() {
    CRegatta& regatta = m_host.GetRegatta();
    if (regatta.m_turns.IsEmpty())
        return;
    // Taken before the delete, which lowers the count; with 3 races the hint carries 2, the index
    // of the race removed.
    const long lastRace = regatta.m_turns.GetCount() - 1;
    regatta.DeleteLastTurn();
    regatta.CalculatePoints();
    m_host.MarkModified();
    m_host.UpdateViews(kHintTurnDeleted, lastRace);
    SaveAndUpload();
}

void RegattaCommands::ChangeGroups() {
    // No save or upload here, unlike the other changing commands.
    if (!m_host.GetRegatta().ChangeGroups(m_services.scoreSystemEditor))
        return;
    m_host.MarkModified();
    m_host.UpdateViews(kHintRedraw, 0);
}

bool RegattaCommands::CanDeleteLastTurn(const CRegatta& regatta) {
    return !regatta.m_turns.IsEmpty();
}

bool RegattaCommands::CanChangeGroups(const CRegatta& regatta) {
    return regatta.CanChangeGroups();
}

void RegattaCommands::KeepCancelledChanges(RegattaDialogResult result) {
    // A plain Cancelled changed nothing, so nothing is marked.
    if (result != RegattaDialogResult::CancelledWithChanges)
        return;
    m_host.MarkModified();
    m_host.UpdateViews(kHintRedraw, 0);
}

void RegattaCommands::SaveAndUpload() {
    SaveAndUploadAsSet(m_host, m_services, m_host.GetRegatta());
}

/*
 * Connects one regatta view to ResultEntry: Run and CanRun pass the view's document regatta and
 * view state, while the host callbacks show the result dialog and move the view to a race and
 * group.
 */
#include "regatta/app/result_entry_host.h"

#include "regatta/app/regatta_doc.h"
#include "regatta/app/regatta_view.h"
#include "regatta/dialogs/ui/result_dlg.h"

void ResultEntryViewHost::Run() {
    CRegattaDoc* document = m_view.GetRegattaDoc();
    ResultEntry(document->m_regatta, *this, document->GetSteps(), document->GetServices())
        .Run(m_view.GetViewState());
}

bool ResultEntryViewHost::CanRun() const {
    return ResultEntry::CanEnterResult(m_view.GetRegattaDoc()->m_regatta, m_view.GetViewState());
}

RegattaDialogResult ResultEntryViewHost::EnterResult(CTurn& turn, CTurnGroup& group,
                                                     ResultEntryChoice& choice) {
    CResultDlg dialog(nullptr, m_view.GetRegattaDoc()->m_regatta, turn, group, choice.completed,
                      choice.print);
    // Only an accepted dialog writes its completed and print choices back into the caller's
    // choice.
    if (dialog.ShowModal() == wxID_OK) {
        choice.completed = dialog.IsCompleted();
        choice.print = dialog.GetPrint();
        return RegattaDialogResult::Ok;
    }
    // A dialog that was cancelled after changing something reports CancelledWithChanges, so
    // ResultEntry can tell it from a plain cancel.
    return dialog.HasChanged() ? RegattaDialogResult::CancelledWithChanges
                               : RegattaDialogResult::Cancelled;
}

void ResultEntryViewHost::ShowPosition(int race, int group) {
    m_view.ShowPosition(race, group);
}

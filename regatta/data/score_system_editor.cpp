/*
 * Cancels every dialog: both methods leave the system untouched and return false.
 */
#include "regatta/data/score_system_editor.h"

bool CancellingScoreSystemEditor::EditProperties(CScoreSystem&, CRegatta&) {
    return false;
}

bool CancellingScoreSystemEditor::EditRunningGroups(CScoreSystem&, CRegatta&) {
    return false;
}

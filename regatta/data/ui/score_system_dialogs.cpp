/*
 * Opens the dialog that matches a scoring system's actual class: Run offers the system to the
 * fleet, HMS and MMS cases in that order. Each RunFor either declines or shows its full or reduced
 * dialog modally and reports whether it ended with OK. The shared `handled` flag lets only the
 * first matching case show a dialog. When no case matches, every RunFor returns false, which
 * callers see as Cancel.
 */
#include "regatta/data/ui/score_system_dialogs.h"

#include "regatta/data/fleet_system.h"
#include "regatta/data/hms_system.h"
#include "regatta/data/mms_system.h"
#include "regatta/data/regatta_settings.h"
#include "regatta/data/ui/fleet_dlgs.h"
#include "regatta/data/ui/hms_mms_dlgs.h"
#include "regatta/data/ui/select_score_system_dlg.h"

#include <wx/app.h>

namespace {

// Runs dialog `Full` or `Reduced` for the system's class, whichever `full`
// asks, with the dialog's further constructor arguments `extra`.
template <class System, class Full, class Reduced, class... Extra>
bool RunFor(CScoreSystem& system, CRegatta& regatta, bool full, bool& handled,
            const Extra&... extra) {
    auto* typed = dynamic_cast<System*>(&system);
    // A system of another class is declined. So is any system once an earlier case of the same Run
    // has shown its dialog, since a Cancel there returns false and the chain goes on. Without
    // `handled`, a later case whose cast also succeeded would open a second dialog.
    if (!typed || handled)
        return false;
    handled = true;
    // Without an application object the dialog has no parent.
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (full) {
        Full dialog(parent, *typed, regatta, extra...);
        return dialog.ShowModal() == wxID_OK;
    }
    Reduced dialog(parent, *typed, regatta, extra...);
    return dialog.ShowModal() == wxID_OK;
}

} // namespace

bool ScoreSystemDialogs::Run(CScoreSystem& system, CRegatta& regatta, bool full) const {
    // Read once per call and passed only to the fleet and MMS dialogs; the HMS dialogs take no
    // extra argument.
    const bool fillA = m_settings.GetFillA();
    bool handled = false;
    return RunFor<CFleetSystem, CFleetSystemDlg, CFleetSystemGroupsDlg>(system, regatta, full,
                                                                        handled, fillA) ||
           RunFor<CHMSSystem, CHMSSystemDlg, CHMSSystemGroupsDlg>(system, regatta, full, handled) ||
           RunFor<CMMSSystem, CMMSSystemDlg, CMMSSystemGroupsDlg>(system, regatta, full, handled,
                                                                  fillA);
}

bool ScoreSystemDialogs::EditProperties(CScoreSystem& system, CRegatta& regatta) {
    return Run(system, regatta, true);
}

bool ScoreSystemDialogs::EditRunningGroups(CScoreSystem& system, CRegatta& regatta) {
    return Run(system, regatta, false);
}

int ScoreSystemDialogs::SelectScoreSystem(wxWindow* parent) {
    CSelectScoreSystemDlg dialog(parent);
    // A cancelled choice gives 0, not a type.
    return dialog.ShowModal() == wxID_OK ? dialog.GetType() : 0;
}

// "Laufübersicht": every sailor of the standings with one column per
// complete race, sorted by a click on a column heading, printed through the
// layout "Laufübersicht" in the order shown. Shows what TurnOverviewModel
// builds; changes nothing in the regatta.
#pragma once

#include "regatta/dialogs/turn_overview_model.h"

#include <wx/dialog.h>

class LayoutLoader;
class wxListEvent;
namespace riz {
class CReportCtrl;
}

class CTurnDlg : public wxDialog {
public:
    // The regatta and the layout loader must outlive the dialog.
    CTurnDlg(wxWindow* parent, const CRegatta& regatta, LayoutLoader& layouts);

    // Stores the first four column widths ("Turns"/"Col0" to "Col3") and the
    // placement ("TurnDialog").
    void EndModal(int retCode) override;

    const TurnOverviewModel& GetModel() const { return m_model; }
    riz::CReportCtrl* GetList() const { return m_list; }
    // Sorts by the column as a click on its heading does.
    void SortByColumn(int column);

private:
    void FillList(const CSailor* select);
    void OnColumnClick(wxListEvent& event);
    void OnPrint(wxCommandEvent& event);

    TurnOverviewModel m_model;
    LayoutLoader& m_layouts;
    riz::CReportCtrl* m_list = nullptr;
};

// The table element's dialog: a list of the columns, the selected column's
// text (with the column codes offered), width, alignment, font and colour,
// columns added, deleted and moved, the frame and two-coloured flags. It
// edits its own copy of the table; the element takes it only on OK.
#pragma once

#include "editor/core/form_table_dialog_model.h"

#include <wx/dialog.h>

class CFormTable;
class wxListEvent;
namespace riz {
class CReportCtrl;
}

class CFormTableDlg : public wxDialog {
public:
    CFormTableDlg(wxWindow* parent, const CFormTable& element);

    // The dialog on a copy of `element`; only OK makes the element a copy of
    // the dialog's table.
    static bool Edit(wxWindow* parent, CFormTable& element);

    bool TransferDataToWindow() override;
    // Refuses a column width that is not a whole number from 0 to 100.
    bool TransferDataFromWindow() override;

    const FormTableDialogModel& GetModel() const { return m_model; }
    riz::CReportCtrl* GetColumnList() const { return m_list; }

private:
    // The fields into the model as typed; an unreadable width reads as 0.
    void ReadFields();
    void FillList();
    // Selects the model's selected row in the list too.
    void ShowSelection();
    void UpdateButtons();
    void ApplyToSelected();

    void OnRowSelected(wxListEvent& event);
    void OnRowDeselected(wxListEvent& event);
    void OnFieldChanged(wxCommandEvent& event);
    void OnCodeChosen(wxCommandEvent& event);
    void OnNewColumn(wxCommandEvent& event);
    void OnDeleteColumn(wxCommandEvent& event);
    void OnMoveLeft(wxCommandEvent& event);
    void OnMoveRight(wxCommandEvent& event);
    void OnFont(wxCommandEvent& event);
    void OnColour(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    FormTableDialogModel m_model;
    riz::CReportCtrl* m_list = nullptr;
    // Set while the list is refilled, whose selection events then mean nothing.
    bool m_bFilling = false;
};

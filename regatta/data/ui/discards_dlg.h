// "Streicher": edits a discard table. The caller passes its table in and,
// after OK, takes GetDiscards() back; the list order the user leaves becomes
// the table order. Column widths (profile section "Discards") and the
// placement ("DiscardsDialog") are kept in the profile.
#pragma once

#include "regatta/data/discards.h"

#include <wx/dialog.h>

class wxButton;
class wxListEvent;
class wxTextCtrl;
namespace riz {
class CReportCtrl;
}

class CDiscardsDlg : public wxDialog {
public:
    CDiscardsDlg(wxWindow* parent, const CDiscardsArray& discards);
    // Stores the column widths and the placement.
    ~CDiscardsDlg() override;

    // The table after OK (rows in list order, deleted rows gone).
    const CDiscardsArray& GetDiscards() const { return m_discards; }

    bool TransferDataFromWindow() override;

    // The controls, for tests that drive the dialog.
    riz::CReportCtrl* GetList() const { return m_list; }
    wxTextCtrl* GetRacesEdit() const { return m_editRaces; }
    wxTextCtrl* GetDiscardsEdit() const { return m_editDiscards; }
    wxTextCtrl* GetDsqEdit() const { return m_editDsq; }

private:
    void InsertRow(int position, int tableIndex);
    void SetRowTexts(int position, const CDiscard& row);
    void EnableControls();
    void ShowSelectedRow();
    void OnChangeValue();
    void OnNew();
    void OnDelete();

    wxTextCtrl* m_editRaces;
    wxTextCtrl* m_editDsq;
    wxTextCtrl* m_editDiscards;
    riz::CReportCtrl* m_list;
    wxButton* m_btnDelete;
    CDiscardsArray m_discards; // the rows the list's item data index
};

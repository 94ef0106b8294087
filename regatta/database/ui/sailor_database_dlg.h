// The sailor database dialog ("Segler Datenbank"): the records of the
// database file with the fields of the selected one, new and delete, taking a
// record into the participants dialog (its parent, by a TakeSailorEvent) and
// taking the regatta's sailors into the database. The file is read when the
// dialog opens and written only by "Beenden"; Escape and the close box
// discard every change. A failed save keeps the dialog open.
#pragma once

#include "regatta/database/sailor_database_model.h"
#include "regatta/database/ui/sailor_record_fields.h"

#include <wx/dialog.h>

#include <string>

class CSailorList;
class wxListEvent;
namespace riz {
class CReportCtrl;
}

class CSailorDatabaseDlg : public wxDialog {
public:
    // `sailors` (the regatta's participants, may be null) is not owned.
    // The database is read from `readPath` and saved to `savePath`.
    CSailorDatabaseDlg(wxWindow* parent, const CSailorList* sailors, const std::string& readPath,
                       std::string savePath);

    const SailorDatabaseModel& GetModel() const { return m_model; }

    // Stores the column widths and the placement, then ends the dialog.
    void EndModal(int retCode) override;

private:
    void RefillRows();
    void FillList(const CSailorDB* select);
    void WriteRow(int row);
    void SelectRow(int row);
    CSailorDB* GetSelectedRecord() const;
    void ShowRecord();
    void StoreRecord();
    void StoreChannels();
    void EnableControls();

    void OnItemSelected(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnNew(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnTake(wxCommandEvent& event);
    void OnAddRegattaSailors(wxCommandEvent& event);
    void OnFinish(wxCommandEvent& event);
    void OnClubChosen(wxCommandEvent& event);

    SailorDatabaseModel m_model;
    const CSailorList* m_pSailors;
    std::string m_savePath;
    bool m_bUpdating = false; // controls are being filled: their events store nothing

    riz::CReportCtrl* m_list = nullptr;
    SailorRecordFields m_fields;
    wxWindow* m_btnDelete = nullptr;
    wxWindow* m_btnTake = nullptr;
};

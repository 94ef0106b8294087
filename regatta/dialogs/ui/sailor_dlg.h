// The participants dialog: the regatta's sailors, edited in place through
// SailorListModel (there is no copy and no undo, and Cancel, Escape or the
// close box keep every change). The caller marks the document and updates
// its views whenever HasChanged(), and saves or uploads only after OK. A
// close of the program during the channel assignment ends the dialog as
// Cancel does, once the search has stopped; the close follows.
// The sailor database, opened from here, hands a record over with a
// TakeSailorEvent sent to this dialog (ProcessWindowEvent, synchronously).
#pragma once

#include "regatta/database/ui/sailor_record_fields.h"
#include "regatta/database/ui/take_sailor_event.h"
#include "regatta/dialogs/sailor_list_model.h"

#include <wx/dialog.h>
#include <wx/event.h>

#include <random>
#include <string>

class CSailorList;
class LayoutLoader;
class RizazazSettings;
class SailorDatabaseFiles;
class wxListEvent;
namespace riz {
class CReportCtrl;
}

// What the participants dialog is handed from the program (none owned; all
// must outlive the dialog).
struct SailorDialogServices {
    LayoutLoader& layouts;
    const SailorDatabaseFiles& database;
    const RizazazSettings& settings; // the age classes its print takes
};

class CSailorDlg : public wxDialog {
public:
    // The regatta is not owned and must outlive the dialog. Non-empty rank
    // texts (settings Rank1Text, Rank2Text) replace the labels of the two
    // ranking-list check boxes.
    CSailorDlg(wxWindow* parent, CRegatta& regatta, const std::string& rank1Text,
               const std::string& rank2Text, const SailorDialogServices& services);

    // Whether the regatta (sailors or races) was changed.
    bool HasChanged() const { return m_model.HasChanged(); }
    // Tests draw with a seeded generator.
    void SetLotGenerator(std::mt19937_64 generator) { m_lotGenerator = generator; }
    // The participant-list print of the layout "Segler" through the print
    // dialog: the parts seniors, juniors, all as the profile selects them.
    void PrintParticipants();
    // Writes the export to `path`; a failure is shown with the file name and
    // the system's reason. False then.
    bool ExportTo(const std::string& path);

    // Stores the column widths and the placement, then ends the dialog.
    void EndModal(int retCode) override;

private:
    void FillList(const CSailor* select);
    void WriteRow(int row);
    void ShowSailor();
    void StoreSailor();
    void StoreChannels();
    void EnableControls();
    CSailor* GetSelectedSailor() const;
    void SelectRow(int row);

    void OnItemSelected(wxListEvent& event);
    void OnColumnClick(wxListEvent& event);
    void OnNew(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnDrawLots(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnFieldChanged(wxCommandEvent& event);
    void OnLotLeft(wxFocusEvent& event);
    void OnClubChosen(wxCommandEvent& event);
    void OnChannelChanged(wxCommandEvent& event);
    void OnDatabase(wxCommandEvent& event);
    void OnTakeSailor(TakeSailorEvent& event);
    void OnAssignChannels(wxCommandEvent& event);
    void OnFrequencies(wxCommandEvent& event);

    CRegatta& m_regatta;
    SailorDialogServices m_services;
    SailorListModel m_model;
    std::mt19937_64 m_lotGenerator;
    bool m_bUpdating = false; // controls are being filled: their events store nothing

    riz::CReportCtrl* m_listSailors = nullptr;
    SailorRecordFields m_fields;
    wxTextCtrl* m_editSail2 = nullptr;
    wxTextCtrl* m_editLot = nullptr;
    wxWindow* m_btnDelete = nullptr;
};

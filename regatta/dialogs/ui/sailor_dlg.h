// The participants dialog: the regatta's sailors, edited in place through
// SailorListModel (there is no copy and no undo, and Cancel, Escape or the
// close box keep every change). The caller marks the document and updates
// its views whenever HasChanged(), and saves or uploads only after OK. A
// close of the program during the channel assignment ends the dialog as
// Cancel does, once the search has stopped; the close follows. A draw number
// typed that is not an unsigned number is not stored; it is refused as the
// result dialog refuses points (riz::FieldRefusal), by OK, Escape and the
// close box too, which then leave the dialog open.
// The sailor database, opened from here, hands a record over with a
// TakeSailorEvent sent to this dialog (ProcessWindowEvent, synchronously).
#pragma once

#include "platform/ui/field_refusal.h"
#include "regatta/database/ui/sailor_record_fields.h"
#include "regatta/database/ui/take_sailor_event.h"
#include "regatta/dialogs/sailor_list_model.h"

#include <wx/dialog.h>
#include <wx/event.h>

#include <cstdint>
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
    // Shows the sailor's draw number and keeps it as the number before the
    // next typing.
    void ShowLot(CSailor& sailor);
    // Judges the draw-number field's text as the user leaves it within the
    // dialog: a number was stored as typed and is shown as stored; any other
    // text is refused: the sailor the field showed gets its number from
    // before the typing back, and the refusal's box is due. The actions that
    // change the shown sailor or the draw numbers judge the text first.
    void AcceptTypedLot();
    // For OK, Escape and the close box: false after a refusal's box.
    bool MayEnd();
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
    void OnClubChosen(wxCommandEvent& event);
    void OnChannelChanged(wxCommandEvent& event);
    void OnDatabase(wxCommandEvent& event);
    void OnTakeSailor(TakeSailorEvent& event);
    void OnAssignChannels(wxCommandEvent& event);
    void OnFrequencies(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    CRegatta& m_regatta;
    SailorDialogServices m_services;
    SailorListModel m_model;
    std::mt19937_64 m_lotGenerator;
    bool m_bUpdating = false; // controls are being filled: their events store nothing
    // The sailor whose draw number the field shows, and that number when
    // shown; none before the first sailor is shown and after it is deleted.
    CSailor* m_lotSailor = nullptr;
    std::int32_t m_lotBefore = 0;
    riz::FieldRefusal m_lotRefusal; // "Geben Sie eine positive ganze Zahl ein."

    riz::CReportCtrl* m_listSailors = nullptr;
    SailorRecordFields m_fields;
    wxTextCtrl* m_editSail2 = nullptr;
    wxTextCtrl* m_editLot = nullptr;
    wxWindow* m_btnDelete = nullptr;
};

/*
 * Lets the user browse and edit the sailor database in a sortable list with an edit panel, add the
 * regatta's sailors, hand a record to the parent window, and save. SailorDatabaseModel holds the
 * records and their row order; the dialog mirrors its rows in the list and writes each field edit
 * back at once. m_bUpdating marks changes the dialog makes itself, so the handlers they trigger
 * store and show nothing. The database is read from one path and written to another only through
 * OnFinish.
 */
#include "regatta/database/ui/sailor_database_dlg.h"

#include "platform/ui/report_ctrl.h"
#include "platform/ui/ui_helpers.h"
#include "platform/ui/xrc_dialog.h"
#include "regatta/database/ui/database_dialog_resources.h"
#include "regatta/database/ui/take_sailor_event.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>

namespace {

constexpr char kPlacementKey[] = "SailorDatabaseDialog";
constexpr char kColumnSection[] = "SailerDB";
constexpr char kColumnKey[] = "ColWidth";

wxString Wx(const std::string& text) {
    return wxString::FromUTF8(text);
}

} // namespace

CSailorDatabaseDlg::CSailorDatabaseDlg(wxWindow* parent, const CSailorList* sailors,
                                       const std::string& readPath, std::string savePath)
    : m_pSailors(sailors), m_savePath(std::move(savePath)) {
    using riz::FindControl;
    database_dialogs::LoadDialog(this, parent, "CSailorDatabaseDlg");
    m_list = FindControl<riz::CReportCtrl>(this, "IDC_RECORDS");
    m_fields = SailorRecordFields::Find(this);
    m_btnDelete = FindControl<wxWindow>(this, "IDC_DELETE");
    m_btnTake = FindControl<wxWindow>(this, "IDC_TAKE");

    database_dialogs::InsertColumns(*m_list, {{IDS_SAILDB_COLUMN_NAME, "Name"},
                                              {IDS_SAILDB_COLUMN_VORNAME, "Vorname"},
                                              {IDS_SAILDB_COLUMN_SAIL, "Segel Nr."},
                                              {IDS_SAILDB_COLUMN_CLUB, "Verein"}});
    m_model.Load(readPath);
    m_bUpdating = true;
    m_fields.FillClubs(m_model.GetClubs(), wxString());
    m_bUpdating = false;
    // The first row is selected if there is one; column widths are restored only now, once the
    // rows are in.
    FillList(m_model.GetRecord(0));
    m_list->RestoreColumnWidths(kColumnSection, kColumnKey);

    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &CSailorDatabaseDlg::OnItemSelected, this);
    m_list->Bind(wxEVT_LIST_COL_CLICK, &CSailorDatabaseDlg::OnColumnClick, this);
    // Double-click or Enter on a row does the same as the take button.
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
        wxCommandEvent unused;
        OnTake(unused);
    });
    Bind(wxEVT_BUTTON, &CSailorDatabaseDlg::OnNew, this, XRCID("IDC_NEW"));
    Bind(wxEVT_BUTTON, &CSailorDatabaseDlg::OnDelete, this, XRCID("IDC_DELETE"));
    Bind(wxEVT_BUTTON, &CSailorDatabaseDlg::OnTake, this, XRCID("IDC_TAKE"));
    Bind(wxEVT_BUTTON, &CSailorDatabaseDlg::OnAddRegattaSailors, this, XRCID("IDC_ADD_REGATTA"));
    Bind(wxEVT_BUTTON, &CSailorDatabaseDlg::OnFinish, this, wxID_OK);
    // Text, checkbox and choice edits store the whole panel, which may move the record's row;
    // channel edits take the lighter StoreChannels path.
    const auto store = [this](wxCommandEvent&) { StoreRecord(); };
    for (wxTextCtrl* edit : {m_fields.name, m_fields.vorname, m_fields.sailNo})
        edit->Bind(wxEVT_TEXT, store);
    m_fields.club->Bind(wxEVT_TEXT, store);
    m_fields.club->Bind(wxEVT_COMBOBOX, &CSailorDatabaseDlg::OnClubChosen, this);
    for (wxCheckBox* check : {m_fields.youth, m_fields.ranking1, m_fields.ranking2})
        check->Bind(wxEVT_CHECKBOX, store);
    m_fields.band->Bind(wxEVT_CHOICE, store);
    for (wxTextCtrl* edit : m_fields.channels)
        edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { StoreChannels(); });

    // "Beenden" is the only way that saves: Escape and the close box discard.
    SetEscapeId(wxID_NONE);
    // Only Escape without modifiers is caught; every other key goes on to its normal handling.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE)
            EndModal(wxID_CANCEL);
        else
            event.Skip();
    });
    GetSizer()->SetSizeHints(this);
    riz::RestoreWindowPlacement(kPlacementKey, this);
    EnableControls();
}

// Both Beenden and Escape end here, so widths and placement are saved whether or not the database
// is.
void CSailorDatabaseDlg::EndModal(int retCode) {
    m_list->SaveColumnWidths(kColumnSection, kColumnKey);
    riz::SaveWindowPlacement(kPlacementKey, this);
    wxDialog::EndModal(retCode);
}

CSailorDB* CSailorDatabaseDlg::GetSelectedRecord() const {
    return m_model.GetRecord(m_list->GetSelectedItem());
}

void CSailorDatabaseDlg::WriteRow(int row) {
    const CSailorDB* record = m_model.GetRecord(row);
    if (!record)
        return;
    const auto texts = SailorDatabaseModel::GetRowTexts(*record);
    for (int column = 0; column < SailorDatabaseModel::kColumns; ++column)
        m_list->SetItem(row, column, Wx(texts[static_cast<std::size_t>(column)]));
}

void CSailorDatabaseDlg::RefillRows() {
    m_list->Freeze();
    m_list->DeleteAllItems();
    for (int row = 0; row < m_model.GetRowCount(); ++row) {
        m_list->InsertItem(row, wxString());
        WriteRow(row);
    }
    m_list->Thaw();
}

// The selection is passed as a record rather than a row because sorting or refilling changes row
// numbers; FindRow maps it back, and a row below 0 selects nothing.
void CSailorDatabaseDlg::FillList(const CSailorDB* select) {
    RefillRows();
    SelectRow(m_model.FindRow(select));
}

// EnableControls runs even when nothing gets selected, so after deleting the last row the buttons
// and fields are disabled.
void CSailorDatabaseDlg::SelectRow(int row) {
    if (row >= 0 && m_list->SelectItem(row, true))
        ShowRecord();
    EnableControls();
}

void CSailorDatabaseDlg::ShowRecord() {
    const CSailorDB* record = GetSelectedRecord();
    if (!record)
        return;
    m_bUpdating = true;
    m_fields.Show(*record, m_model.GetClubs());
    m_bUpdating = false;
    EnableControls();
}

void CSailorDatabaseDlg::StoreRecord() {
    if (m_bUpdating)
        return;
    const int row = m_list->GetSelectedItem();
    const CSailorDB* record = m_model.GetRecord(row);
    if (!record)
        return;
    // The copy lets the model place the edited values and report the record's new row.
    CSailorDB values = *record;
    m_fields.Store(values);
    m_fields.StoreChannels(values);

    const bool sortedByName = m_model.GetSortColumn() == 0;
    const int newRow = m_model.StoreRecord(row, values);
    // The fields keep what is being typed: moving the row shows nothing.
    m_bUpdating = true;
    // Sorted by another column, any row may shift, so the list is rebuilt. Sorted by name, only
    // the edited row can move: editing row 5 to a name that now sorts first gives newRow 0, so row
    // 5 is deleted and row 0 inserted.
    if (!sortedByName) {
        RefillRows();
        m_list->SelectItem(newRow, true);
    } else if (newRow != row) {
        m_list->Freeze();
        m_list->DeleteItem(row);
        m_list->InsertItem(newRow, wxString());
        WriteRow(newRow);
        m_list->Thaw();
        m_list->SelectItem(newRow, true);
    } else {
        WriteRow(row);
    }
    // A newly typed club joins the dropdown while the typed text stays; the flag keeps the
    // combobox's own events from storing again.
    m_fields.FillClubs(m_model.GetClubs(), m_fields.club->GetValue());
    m_bUpdating = false;
}

// None of the four list columns shows channels, so they go straight into the selected record and
// no row is rewritten or moved.
void CSailorDatabaseDlg::StoreChannels() {
    if (m_bUpdating)
        return;
    if (CSailorDB* record = GetSelectedRecord())
        m_fields.StoreChannels(*record);
}

void CSailorDatabaseDlg::EnableControls() {
    const bool selected = GetSelectedRecord() != nullptr;
    m_btnDelete->Enable(selected);
    m_btnTake->Enable(selected);
    m_fields.Enable(selected);
}

void CSailorDatabaseDlg::OnItemSelected(wxListEvent&) {
    if (!m_bUpdating)
        ShowRecord();
}

void CSailorDatabaseDlg::OnColumnClick(wxListEvent& event) {
    const CSailorDB* selected = GetSelectedRecord();
    m_model.Sort(event.GetColumn());
    FillList(selected);
}

void CSailorDatabaseDlg::OnNew(wxCommandEvent&) {
    const int row = m_model.AddNew();
    // A list row is inserted only when AddNew returned one past the shown rows; otherwise the
    // returned row is already listed and is just selected.
    if (row >= m_list->GetItemCount()) {
        m_list->InsertItem(row, wxString());
        WriteRow(row);
    }
    SelectRow(row);
    m_fields.name->SetFocus();
}

void CSailorDatabaseDlg::OnDelete(wxCommandEvent&) {
    const int row = m_list->GetSelectedItem();
    if (row < 0)
        return;
    // The list row goes in step with the model's; the model's next row is selected, and a row
    // below 0 leaves nothing selected.
    const int next = m_model.DeleteRow(row);
    m_list->DeleteItem(row);
    SelectRow(next);
}

void CSailorDatabaseDlg::OnTake(wxCommandEvent&) {
    const CSailorDB* record = GetSelectedRecord();
    if (!record || !GetParent())
        return;
    // The parent handles the event before this returns; the dialog stays open so more sailors can
    // be taken.
    TakeSailorEvent take(*record);
    take.SetEventObject(this);
    GetParent()->ProcessWindowEvent(take);
}

void CSailorDatabaseDlg::OnAddRegattaSailors(wxCommandEvent&) {
    if (!m_pSailors)
        return;
    // The import may add records and clubs anywhere in the order, so clubs and rows are rebuilt
    // and the first row selected.
    m_model.AddRegattaSailors(*m_pSailors);
    m_bUpdating = true;
    m_fields.FillClubs(m_model.GetClubs(), wxString());
    m_bUpdating = false;
    FillList(m_model.GetRecord(0));
}

void CSailorDatabaseDlg::OnFinish(wxCommandEvent&) {
    // A failed save leaves the dialog open, keeping the edits.
    if (m_model.Save(m_savePath))
        EndModal(wxID_OK);
}

void CSailorDatabaseDlg::OnClubChosen(wxCommandEvent&) {
    if (m_bUpdating)
        return;
    m_bUpdating = true;
    // The chosen entry is written into the text first so StoreRecord reads the chosen club.
    m_fields.club->ChangeValue(m_fields.club->GetStringSelection());
    m_bUpdating = false;
    StoreRecord();
}

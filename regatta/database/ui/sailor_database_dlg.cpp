#include "regatta/database/ui/sailor_database_dlg.h"

#include "platform/number_field.h"
#include "platform/numbers.h"
#include "platform/ui/report_ctrl.h"
#include "platform/ui/xrc_dialog.h"
#include "platform/ui/ui_helpers.h"
#include "regatta/database/ui/database_dialog_resources.h"
#include "regatta/database/ui/take_sailor_event.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

constexpr char kPlacementKey[] = "SailorDatabaseDialog";
constexpr char kColumnSection[] = "SailerDB";
constexpr char kColumnKey[] = "ColWidth";

wxString Wx(const std::string& text) {
    return wxString::FromUTF8(text);
}
std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

} // namespace

CSailorDatabaseDlg::CSailorDatabaseDlg(wxWindow* parent, const CSailorList* sailors,
                                       const std::string& readPath, std::string savePath)
    : m_pSailors(sailors), m_savePath(std::move(savePath)) {
    using riz::FindControl;
    database_dialogs::LoadDialog(this, parent, "CSailorDatabaseDlg");
    m_list = FindControl<riz::CReportCtrl>(this, "IDC_RECORDS");
    m_editName = FindControl<wxTextCtrl>(this, "IDC_NAME");
    m_editVorname = FindControl<wxTextCtrl>(this, "IDC_VORNAME");
    m_editSail = FindControl<wxTextCtrl>(this, "IDC_SAIL");
    m_comboClub = FindControl<wxComboBox>(this, "IDC_CLUB");
    m_comboBand = FindControl<wxChoice>(this, "IDC_BAND");
    m_checkYouth = FindControl<wxCheckBox>(this, "IDC_YOUTH");
    m_checkRank1 = FindControl<wxCheckBox>(this, "IDC_RANK1");
    m_checkRank2 = FindControl<wxCheckBox>(this, "IDC_RANK2");
    for (std::size_t i = 0; i < m_editChannel.size(); ++i)
        m_editChannel[i] =
            FindControl<wxTextCtrl>(this, ("IDC_CHANNEL" + std::to_string(i + 1)).c_str());
    m_btnDelete = FindControl<wxWindow>(this, "IDC_DELETE");
    m_btnTake = FindControl<wxWindow>(this, "IDC_TAKE");

    database_dialogs::InsertColumns(*m_list, kColumnSection, kColumnKey,
                                    {{IDS_SAILDB_COLUMN_NAME, "Name", 120},
                                     {IDS_SAILDB_COLUMN_VORNAME, "Vorname", 100},
                                     {IDS_SAILDB_COLUMN_SAIL, "Segel Nr.", 40},
                                     {IDS_SAILDB_COLUMN_CLUB, "Verein", 200}});
    m_model.Load(readPath);
    m_bUpdating = true;
    FillClubCombo(wxString());
    m_bUpdating = false;
    FillList(m_model.GetRecord(0));

    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &CSailorDatabaseDlg::OnItemSelected, this);
    m_list->Bind(wxEVT_LIST_COL_CLICK, &CSailorDatabaseDlg::OnColumnClick, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
        wxCommandEvent unused;
        OnTake(unused);
    });
    Bind(wxEVT_BUTTON, &CSailorDatabaseDlg::OnNew, this, XRCID("IDC_NEW"));
    Bind(wxEVT_BUTTON, &CSailorDatabaseDlg::OnDelete, this, XRCID("IDC_DELETE"));
    Bind(wxEVT_BUTTON, &CSailorDatabaseDlg::OnTake, this, XRCID("IDC_TAKE"));
    Bind(wxEVT_BUTTON, &CSailorDatabaseDlg::OnAddRegattaSailors, this, XRCID("IDC_ADD_REGATTA"));
    Bind(wxEVT_BUTTON, &CSailorDatabaseDlg::OnFinish, this, wxID_OK);
    const auto store = [this](wxCommandEvent&) { StoreRecord(); };
    for (wxTextCtrl* edit : {m_editName, m_editVorname, m_editSail})
        edit->Bind(wxEVT_TEXT, store);
    m_comboClub->Bind(wxEVT_TEXT, store);
    m_comboClub->Bind(wxEVT_COMBOBOX, &CSailorDatabaseDlg::OnClubChosen, this);
    for (wxCheckBox* check : {m_checkYouth, m_checkRank1, m_checkRank2})
        check->Bind(wxEVT_CHECKBOX, store);
    m_comboBand->Bind(wxEVT_CHOICE, store);
    for (wxTextCtrl* edit : m_editChannel)
        edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { StoreChannels(); });

    // "Beenden" is the only way that saves: Escape and the close box discard.
    SetEscapeId(wxID_NONE);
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

void CSailorDatabaseDlg::EndModal(int retCode) {
    database_dialogs::SaveColumnWidths(*m_list, kColumnSection, kColumnKey);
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

void CSailorDatabaseDlg::FillList(const CSailorDB* select) {
    RefillRows();
    SelectRow(m_model.FindRow(select));
}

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
    m_editName->ChangeValue(Wx(record->m_strName));
    m_editVorname->ChangeValue(Wx(record->m_strVorname));
    m_editSail->ChangeValue(Wx(record->m_strSailNo));
    for (std::size_t i = 0; i < m_editChannel.size(); ++i)
        m_editChannel[i]->ChangeValue(Wx(riz::FormatInt(record->m_nChannels[i])));
    m_checkYouth->SetValue(record->m_bJunior);
    m_checkRank1->SetValue(record->m_bRanking1);
    m_checkRank2->SetValue(record->m_bRanking2);
    // The band entry that begins with the band's number.
    const wxString band = Wx(riz::FormatInt(record->m_nBand));
    int bandIndex = wxNOT_FOUND;
    for (unsigned i = 0; i < m_comboBand->GetCount() && bandIndex == wxNOT_FOUND; ++i)
        if (m_comboBand->GetString(i).StartsWith(band))
            bandIndex = static_cast<int>(i);
    m_comboBand->SetSelection(bandIndex);
    FillClubCombo(Wx(record->m_strClub));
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
    CSailorDB values = *record;
    values.m_strName = Utf8(m_editName->GetValue());
    values.m_strVorname = Utf8(m_editVorname->GetValue());
    values.m_strSailNo = Utf8(m_editSail->GetValue());
    values.m_strClub = Utf8(m_comboClub->GetValue());
    values.m_bJunior = m_checkYouth->GetValue();
    values.m_bRanking1 = m_checkRank1->GetValue();
    values.m_bRanking2 = m_checkRank2->GetValue();
    values.m_nBand = riz::ParseIntPrefix(Utf8(m_comboBand->GetStringSelection()));
    for (std::size_t i = 0; i < m_editChannel.size(); ++i)
        values.m_nChannels[i] = riz::ParseNumberFieldInt(Utf8(m_editChannel[i]->GetValue()));

    const bool sortedByName = m_model.GetSortColumn() == 0;
    const int newRow = m_model.StoreRecord(row, values);
    // The fields keep what is being typed: moving the row shows nothing.
    m_bUpdating = true;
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
    FillClubCombo(m_comboClub->GetValue());
    m_bUpdating = false;
}

void CSailorDatabaseDlg::StoreChannels() {
    if (m_bUpdating)
        return;
    CSailorDB* record = GetSelectedRecord();
    if (!record)
        return;
    for (std::size_t i = 0; i < m_editChannel.size(); ++i)
        record->m_nChannels[i] = riz::ParseNumberFieldInt(Utf8(m_editChannel[i]->GetValue()));
}

void CSailorDatabaseDlg::FillClubCombo(const wxString& text) {
    // Refilling keeps what the user is typing and where.
    const long insertion = m_comboClub->GetInsertionPoint();
    m_comboClub->Clear();
    for (const std::string& club : m_model.GetClubs())
        m_comboClub->Append(Wx(club));
    int match = wxNOT_FOUND;
    for (unsigned i = 0; i < m_comboClub->GetCount() && match == wxNOT_FOUND; ++i)
        if (m_comboClub->GetString(i).StartsWith(text))
            match = static_cast<int>(i);
    m_comboClub->ChangeValue(match != wxNOT_FOUND && !text.empty()
                                 ? m_comboClub->GetString(static_cast<unsigned>(match))
                                 : text);
    m_comboClub->SetInsertionPoint(std::min<long>(insertion, m_comboClub->GetLastPosition()));
}

void CSailorDatabaseDlg::EnableControls() {
    const bool selected = GetSelectedRecord() != nullptr;
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             m_btnDelete, m_btnTake, m_editName, m_editVorname, m_editSail, m_comboClub,
             m_comboBand, m_checkYouth, m_checkRank1, m_checkRank2})
        control->Enable(selected);
    const bool crystals = selected && m_comboBand->GetStringSelection() != "2400";
    for (wxTextCtrl* edit : m_editChannel)
        edit->Enable(crystals);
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
    if (row >= m_list->GetItemCount()) {
        m_list->InsertItem(row, wxString());
        WriteRow(row);
    }
    SelectRow(row);
    m_editName->SetFocus();
}

void CSailorDatabaseDlg::OnDelete(wxCommandEvent&) {
    const int row = m_list->GetSelectedItem();
    if (row < 0)
        return;
    const int next = m_model.DeleteRow(row);
    m_list->DeleteItem(row);
    SelectRow(next);
}

void CSailorDatabaseDlg::OnTake(wxCommandEvent&) {
    const CSailorDB* record = GetSelectedRecord();
    if (!record || !GetParent())
        return;
    TakeSailorEvent take(*record);
    take.SetEventObject(this);
    GetParent()->ProcessWindowEvent(take);
}

void CSailorDatabaseDlg::OnAddRegattaSailors(wxCommandEvent&) {
    if (!m_pSailors)
        return;
    m_model.AddRegattaSailors(*m_pSailors);
    m_bUpdating = true;
    FillClubCombo(wxString());
    m_bUpdating = false;
    FillList(m_model.GetRecord(0));
}

void CSailorDatabaseDlg::OnFinish(wxCommandEvent&) {
    if (m_model.Save(m_savePath))
        EndModal(wxID_OK);
}

void CSailorDatabaseDlg::OnClubChosen(wxCommandEvent&) {
    if (m_bUpdating)
        return;
    m_bUpdating = true;
    m_comboClub->ChangeValue(m_comboClub->GetStringSelection());
    m_bUpdating = false;
    StoreRecord();
}

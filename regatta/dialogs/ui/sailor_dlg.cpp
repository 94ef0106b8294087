#include "regatta/dialogs/ui/sailor_dlg.h"

#include "layout/ui/layout_printout.h"
#include "platform/errors.h"
#include "platform/message_box.h"
#include "platform/number_field.h"
#include "platform/numbers.h"
#include "platform/string_table.h"
#include "platform/ui/report_ctrl.h"
#include "platform/ui/ui_helpers.h"
#include "platform/ui/xrc_dialog.h"
#include "regatta/app/regatta_app.h"
#include "regatta/data/regatta.h"
#include "regatta/dialogs/ui/entry_dialog_helpers.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cctype>
#include <cstring>

wxDEFINE_EVENT(EVT_TAKE_SAILOR, TakeSailorEvent);

TakeSailorEvent::TakeSailorEvent(TakenSailor sailor)
    : wxEvent(0, EVT_TAKE_SAILOR), m_sailor(std::move(sailor)) {}

namespace {

wxString Wx(const std::string& text) {
    return wxString::FromUTF8(text);
}
std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

// A draw number as typed: digits only; anything else keeps the previous one.
bool ParseLot(const std::string& text, std::int32_t& lot) {
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos)
        return false;
    const std::string digits = text.substr(begin, end - begin + 1);
    if (!std::all_of(digits.begin(), digits.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
        digits.size() > 10)
        return false;
    const unsigned long long value = std::stoull(digits);
    if (value > 0xFFFFFFFFull)
        return false;
    lot = static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); // stored as typed ("%u")
    return true;
}

} // namespace

CSailorDlg::CSailorDlg(wxWindow* parent, CRegatta& regatta, const std::string& rank1Text,
                       const std::string& rank2Text)
    : m_model(regatta), m_lotGenerator(SailorListModel::MakeLotGenerator()) {
    entry_dialogs::LoadDialog(this, parent, "CSailorDlg");
    m_listSailors = riz::FindControl<riz::CReportCtrl>(this, "IDC_SAILORS");
    m_editName = riz::FindControl<wxTextCtrl>(this, "IDC_NAME");
    m_editVorname = riz::FindControl<wxTextCtrl>(this, "IDC_VORNAME");
    m_editSail = riz::FindControl<wxTextCtrl>(this, "IDC_SAIL");
    m_editSail2 = riz::FindControl<wxTextCtrl>(this, "IDC_SAIL2");
    m_editLot = riz::FindControl<wxTextCtrl>(this, "IDC_LOT");
    m_comboClub = riz::FindControl<wxComboBox>(this, "IDC_CLUB");
    m_comboBand = riz::FindControl<wxChoice>(this, "IDC_BAND");
    m_checkYouth = riz::FindControl<wxCheckBox>(this, "IDC_YOUTH");
    m_checkRank1 = riz::FindControl<wxCheckBox>(this, "IDC_RANK1");
    m_checkRank2 = riz::FindControl<wxCheckBox>(this, "IDC_RANK2");
    for (int i = 0; i < 20; ++i)
        m_editChannel[static_cast<std::size_t>(i)] =
            riz::FindControl<wxTextCtrl>(this, ("IDC_CHANNEL" + std::to_string(i + 1)).c_str());
    m_btnDelete = riz::FindControl<wxWindow>(this, "IDC_DELETE");
    // Their parts of the program come later.
    for (const char* name : {"IDC_ASSIGN_CHANNELS", "IDC_FREQUENCIES", "IDC_DATABASE"})
        riz::FindControl<wxWindow>(this, name)->Disable();

    if (!rank1Text.empty())
        m_checkRank1->SetLabel(Wx(rank1Text));
    if (!rank2Text.empty())
        m_checkRank2->SetLabel(Wx(rank2Text));
    entry_dialogs::InsertColumns(*m_listSailors, "Sailer",
                                 {{IDS_SAILOR_COLUMN_LOT, "LosNr"},
                                  {IDS_SAILOR_COLUMN_NAME, "Name"},
                                  {IDS_SAILOR_COLUMN_VORNAME, "Vorname"},
                                  {IDS_SAILOR_COLUMN_CLUB, "Verein"},
                                  {IDS_SAILOR_COLUMN_SAIL, "Segel Nr."},
                                  {IDS_SAILOR_COLUMN_CHANNELS, "Kanäle"}});
    FillClubCombo(wxString());
    FillList(m_model.GetSailor(0));

    m_listSailors->Bind(wxEVT_LIST_ITEM_SELECTED, &CSailorDlg::OnItemSelected, this);
    m_listSailors->Bind(wxEVT_LIST_COL_CLICK, &CSailorDlg::OnColumnClick, this);
    Bind(wxEVT_BUTTON, &CSailorDlg::OnNew, this, XRCID("IDC_NEW"));
    Bind(wxEVT_BUTTON, &CSailorDlg::OnDelete, this, XRCID("IDC_DELETE"));
    Bind(wxEVT_BUTTON, &CSailorDlg::OnDrawLots, this, XRCID("IDC_DRAW_LOTS"));
    Bind(wxEVT_BUTTON, &CSailorDlg::OnExport, this, XRCID("IDC_EXPORT"));
    Bind(wxEVT_BUTTON, &CSailorDlg::OnPrint, this, XRCID("IDC_PRINT"));
    for (wxTextCtrl* edit : {m_editName, m_editVorname, m_editSail, m_editSail2, m_editLot})
        edit->Bind(wxEVT_TEXT, &CSailorDlg::OnFieldChanged, this);
    m_comboClub->Bind(wxEVT_TEXT, &CSailorDlg::OnFieldChanged, this);
    m_comboClub->Bind(wxEVT_COMBOBOX, &CSailorDlg::OnClubChosen, this);
    for (wxCheckBox* check : {m_checkYouth, m_checkRank1, m_checkRank2})
        check->Bind(wxEVT_CHECKBOX, &CSailorDlg::OnFieldChanged, this);
    m_comboBand->Bind(wxEVT_CHOICE, &CSailorDlg::OnFieldChanged, this);
    for (wxTextCtrl* edit : m_editChannel)
        edit->Bind(wxEVT_TEXT, &CSailorDlg::OnChannelChanged, this);
    Bind(EVT_TAKE_SAILOR, &CSailorDlg::OnTakeSailor, this);

    entry_dialogs::EndWithoutOkOnEscape(this);
    GetSizer()->SetSizeHints(this);
    riz::RestoreWindowPlacement("SailorDialog", this);
    EnableControls();
}

void CSailorDlg::EndModal(int retCode) {
    entry_dialogs::SaveColumnWidths(*m_listSailors, "Sailer");
    riz::SaveWindowPlacement("SailorDialog", this);
    wxDialog::EndModal(retCode);
}

CSailor* CSailorDlg::GetSelectedSailor() const {
    return m_model.GetSailor(m_listSailors->GetSelectedItem());
}

void CSailorDlg::WriteRow(int row) {
    const CSailor* sailor = m_model.GetSailor(row);
    if (!sailor)
        return;
    const auto texts = SailorListModel::GetRowTexts(*sailor);
    for (int column = 0; column < SailorListModel::kColumns; ++column)
        m_listSailors->SetItem(row, column, Wx(texts[static_cast<std::size_t>(column)]));
}

void CSailorDlg::FillList(const CSailor* select) {
    m_listSailors->Freeze();
    m_listSailors->DeleteAllItems();
    for (int row = 0; row < m_model.GetRowCount(); ++row) {
        m_listSailors->InsertItem(row, wxString());
        WriteRow(row);
    }
    m_listSailors->Thaw();
    SelectRow(m_model.FindRow(select));
}

void CSailorDlg::SelectRow(int row) {
    if (row >= 0 && m_listSailors->SelectItem(row, true))
        ShowSailor();
    EnableControls();
}

void CSailorDlg::ShowSailor() {
    const CSailor* sailor = GetSelectedSailor();
    if (!sailor)
        return;
    m_bUpdating = true;
    m_editName->ChangeValue(Wx(sailor->m_strName));
    m_editVorname->ChangeValue(Wx(sailor->m_strVorname));
    m_editSail->ChangeValue(Wx(sailor->m_strSailNo));
    m_editSail2->ChangeValue(Wx(sailor->m_strSailNo2));
    m_editLot->ChangeValue(Wx(riz::FormatInt(static_cast<std::uint32_t>(sailor->m_nLot))));
    for (std::size_t i = 0; i < m_editChannel.size(); ++i)
        m_editChannel[i]->ChangeValue(Wx(riz::FormatInt(sailor->m_nChannels[i])));
    m_checkYouth->SetValue(sailor->m_bJunior);
    m_checkRank1->SetValue(sailor->m_bRanking1);
    m_checkRank2->SetValue(sailor->m_bRanking2);
    // The band entry that begins with the band's number.
    const wxString band = Wx(riz::FormatInt(sailor->m_nBand));
    int bandIndex = wxNOT_FOUND;
    for (unsigned i = 0; i < m_comboBand->GetCount() && bandIndex == wxNOT_FOUND; ++i)
        if (m_comboBand->GetString(i).StartsWith(band))
            bandIndex = static_cast<int>(i);
    m_comboBand->SetSelection(bandIndex);
    FillClubCombo(Wx(sailor->m_strClub));
    m_bUpdating = false;
    EnableControls();
}

void CSailorDlg::StoreSailor() {
    if (m_bUpdating)
        return;
    if (CSailor* sailor = GetSelectedSailor()) {
        sailor->m_strName = Utf8(m_editName->GetValue());
        sailor->m_strVorname = Utf8(m_editVorname->GetValue());
        sailor->m_strSailNo = Utf8(m_editSail->GetValue());
        sailor->m_strSailNo2 = Utf8(m_editSail2->GetValue());
        sailor->m_strClub = Utf8(m_comboClub->GetValue());
        sailor->m_nBand = riz::ParseIntPrefix(Utf8(m_comboBand->GetStringSelection()));
        ParseLot(Utf8(m_editLot->GetValue()), sailor->m_nLot);
        sailor->m_bJunior = m_checkYouth->GetValue();
        sailor->m_bRanking1 = m_checkRank1->GetValue();
        sailor->m_bRanking2 = m_checkRank2->GetValue();
        m_model.SetChanged();
        WriteRow(m_listSailors->GetSelectedItem());
        m_bUpdating = true;
        FillClubCombo(m_comboClub->GetValue());
        m_bUpdating = false;
    }
    EnableControls();
}

void CSailorDlg::StoreChannels() {
    if (m_bUpdating)
        return;
    CSailor* sailor = GetSelectedSailor();
    if (!sailor)
        return;
    for (std::size_t i = 0; i < m_editChannel.size(); ++i)
        sailor->m_nChannels[i] = riz::ParseNumberFieldInt(Utf8(m_editChannel[i]->GetValue()));
    m_model.SetChanged();
    const auto texts = SailorListModel::GetRowTexts(*sailor);
    m_listSailors->SetItem(m_listSailors->GetSelectedItem(), 5, Wx(texts[5]));
}

void CSailorDlg::FillClubCombo(const wxString& text) {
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

void CSailorDlg::EnableControls() {
    const bool selected = GetSelectedSailor() != nullptr;
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             m_btnDelete, m_editName, m_editVorname, m_editSail, m_editSail2, m_editLot,
             m_comboBand, m_comboClub, m_checkYouth, m_checkRank1, m_checkRank2})
        control->Enable(selected);
    const bool crystals = selected && m_comboBand->GetStringSelection() != "2400";
    for (wxTextCtrl* edit : m_editChannel)
        edit->Enable(crystals);
}

void CSailorDlg::OnItemSelected(wxListEvent&) {
    ShowSailor();
}

void CSailorDlg::OnColumnClick(wxListEvent& event) {
    const CSailor* selected = GetSelectedSailor();
    m_model.Sort(std::clamp(event.GetColumn(), 0, SailorListModel::kColumns - 1));
    FillList(selected);
}

void CSailorDlg::OnNew(wxCommandEvent&) {
    const int row = m_model.AddNewSailor();
    if (row < 0)
        return;
    if (row >= m_listSailors->GetItemCount()) {
        m_listSailors->InsertItem(row, wxString());
        WriteRow(row);
    }
    SelectRow(row);
    m_editName->SetFocus();
}

void CSailorDlg::OnDelete(wxCommandEvent&) {
    const int next = m_model.DeleteRow(m_listSailors->GetSelectedItem());
    if (next == SailorListModel::kNotDeleted)
        return;
    FillList(m_model.GetSailor(next));
}

void CSailorDlg::OnDrawLots(wxCommandEvent&) {
    const CSailor* selected = GetSelectedSailor();
    m_model.DrawLots(m_lotGenerator);
    FillList(selected);
}

void CSailorDlg::OnFieldChanged(wxCommandEvent&) {
    StoreSailor();
}

void CSailorDlg::OnClubChosen(wxCommandEvent&) {
    if (m_bUpdating)
        return;
    m_bUpdating = true;
    m_comboClub->ChangeValue(m_comboClub->GetStringSelection());
    m_bUpdating = false;
    StoreSailor();
}

void CSailorDlg::OnChannelChanged(wxCommandEvent&) {
    StoreChannels();
}

void CSailorDlg::OnTakeSailor(TakeSailorEvent& event) {
    const int row = m_model.TakeSailor(event.GetSailor());
    if (row < 0)
        return;
    FillList(m_model.GetSailor(row));
    m_bUpdating = true;
    FillClubCombo(m_comboClub->GetValue());
    m_bUpdating = false;
}

bool CSailorDlg::ExportTo(const std::string& path) {
    try {
        m_model.Export(path);
        return true;
    } catch (const riz::FileError& error) {
        std::string text = riz::LoadStringWithDefault(IDS_SAILOR_EXPORT_CREATE_FAILED,
                                                      "Fehler beim Erzeugen der Datei:") +
                           "\n\"" + path + "\"\n" +
                           riz::LoadStringWithDefault(IDS_SAILOR_EXPORT_NOT_OPENED,
                                                      "Die Datei konnte nicht geöffnet werden!");
        if (error.OsError() != 0)
            text += "\n" + std::string(std::strerror(error.OsError()));
        riz::ShowMessageBox(text, riz::MsgButtons::Ok, riz::MsgIcon::Stop);
        return false;
    }
}

void CSailorDlg::OnExport(wxCommandEvent&) {
    const std::string filter = riz::LoadStringWithDefault(
        IDS_SAILOR_EXPORT_FILTER, "Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*|");
    // wx wants the filter without the closing bar.
    std::string wxFilter = filter;
    while (!wxFilter.empty() && wxFilter.back() == '|')
        wxFilter.pop_back();
    wxFileDialog dialog(this, wxString(), wxString(), wxString(), Wx(wxFilter),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    std::string path = Utf8(dialog.GetPath());
    if (path.find('.', path.find_last_of('/') + 1) == std::string::npos)
        path += ".txt";
    ExportTo(path);
}

void CSailorDlg::OnPrint(wxCommandEvent&) {
    PrintParticipants();
}

void CSailorDlg::PrintParticipants() {
    auto layout = std::make_shared<CFormElementPtrList>();
    if (!CRegattaApp::LoadLayout(GetLayoutKey(PrintLayout::Sailors), *layout, true))
        return;
    wxPrintData fallback;
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    wxPrintData& printData = manager ? manager->GetPageSetupDialogData().GetPrintData() : fallback;
    wxPrintDialogData dialogData(printData);
    if (SetupPrinterAndAsk(*layout, dialogData, this) != wxID_OK)
        return;
    printData = dialogData.GetPrintData();
    auto build = [this, layout] { return m_model.BuildPrintJob(layout); };
    wxPrinter printer(&dialogData);
    LayoutPrintout printout(
        Wx(riz::LoadStringWithDefault(IDS_SAILOR_PRINT_TITLE, "Rizazaz Teilnehmerliste")), build);
    printer.Print(this, &printout, false);
}

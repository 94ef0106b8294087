/*
 * Edits the regatta's sailor list in place. A sortable list is backed by SailorListModel, and
 * record fields below it store into the selected sailor on every change. Buttons add and delete
 * sailors, draw lots, export, print, assign channels, and open the frequencies and sailor-database
 * dialogs. m_bUpdating is set while the dialog writes the fields itself, so the change handlers do
 * not store those writes back. The lot field is stored as typed and judged on leaving: m_lotSailor
 * and m_lotBefore remember which sailor the field shows and that sailor's lot before typing, so a
 * refused text is undone. OK and Escape both pass through MayEnd, which keeps the dialog open
 * while a lot refusal is due.
 */
#include "regatta/dialogs/ui/sailor_dlg.h"

#include "layout/ui/layout_print_runner.h"
#include "platform/errors.h"
#include "platform/folders.h"
#include "platform/message_box.h"
#include "platform/number_field.h"
#include "platform/numbers.h"
#include "platform/string_table.h"
#include "platform/ui/report_ctrl.h"
#include "platform/ui/ui_helpers.h"
#include "platform/ui/xrc_dialog.h"
#include "regatta/data/regatta.h"
#include "regatta/data/ui/channel_progress_dlg.h"
#include "regatta/data/ui/frequencies_dlg.h"
#include "regatta/database/sailor_database_files.h"
#include "regatta/database/ui/sailor_database_dlg.h"
#include "regatta/dialogs/ui/entry_dialog_helpers.h"
#include "regatta/print/ui/regatta_print.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Profile section of the list's column widths.
constexpr char kColumnSection[] = "Sailer";

const char kNotAnUnsignedNumber[] = "Geben Sie eine positive ganze Zahl ein.";

wxString Wx(const std::string& text) {
    return wxString::FromUTF8(text);
}
// Counterpart of Wx: wx texts go back to the model as UTF-8.
std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

} // namespace

// The lot generator is made once and reused by every draw; m_lotRefusal carries the message for a
// lot that is not an unsigned whole number.
CSailorDlg::CSailorDlg(wxWindow* parent, CRegatta& regatta, const std::string& rank1Text,
                       const std::string& rank2Text, const SailorDialogServices& services)
    : m_regatta(regatta), m_services(services), m_model(regatta),
      m_lotGenerator(SailorListModel::MakeLotGenerator()),
      m_lotRefusal(*this, kNotAnUnsignedNumber) {
    entry_dialogs::LoadDialog(this, parent, "CSailorDlg");
    m_listSailors = riz::FindControl<riz::CReportCtrl>(this, "IDC_SAILORS");
    m_fields = SailorRecordFields::Find(this);
    m_editSail2 = riz::FindControl<wxTextCtrl>(this, "IDC_SAIL2");
    m_editLot = riz::FindControl<wxTextCtrl>(this, "IDC_LOT");
    m_btnDelete = riz::FindControl<wxWindow>(this, "IDC_DELETE");

    // An empty text keeps the resource label of that ranking checkbox.
    if (!rank1Text.empty())
        m_fields.ranking1->SetLabel(Wx(rank1Text));
    if (!rank2Text.empty())
        m_fields.ranking2->SetLabel(Wx(rank2Text));
    m_listSailors->InsertColumns({{IDS_SAILOR_COLUMN_LOT, "LosNr"},
                                  {IDS_SAILOR_COLUMN_NAME, "Name"},
                                  {IDS_SAILOR_COLUMN_VORNAME, "Vorname"},
                                  {IDS_SAILOR_COLUMN_CLUB, "Verein"},
                                  {IDS_SAILOR_COLUMN_SAIL, "Segel Nr."},
                                  {IDS_SAILOR_COLUMN_CHANNELS, "Kanäle"}});
    m_fields.FillClubs(m_model.GetClubs(), wxString());
    // Selects the model's first sailor, if there is one.
    FillList(m_model.GetSailor(0));
    m_listSailors->RestoreColumnWidths(kColumnSection);

    m_listSailors->Bind(wxEVT_LIST_ITEM_SELECTED, &CSailorDlg::OnItemSelected, this);
    m_listSailors->Bind(wxEVT_LIST_COL_CLICK, &CSailorDlg::OnColumnClick, this);
    Bind(wxEVT_BUTTON, &CSailorDlg::OnNew, this, XRCID("IDC_NEW"));
    Bind(wxEVT_BUTTON, &CSailorDlg::OnDelete, this, XRCID("IDC_DELETE"));
    Bind(wxEVT_BUTTON, &CSailorDlg::OnDrawLots, this, XRCID("IDC_DRAW_LOTS"));
    Bind(wxEVT_BUTTON, &CSailorDlg::OnExport, this, XRCID("IDC_EXPORT"));
    Bind(wxEVT_BUTTON, &CSailorDlg::OnPrint, this, XRCID("IDC_PRINT"));
    Bind(wxEVT_BUTTON, &CSailorDlg::OnAssignChannels, this, XRCID("IDC_ASSIGN_CHANNELS"));
    Bind(wxEVT_BUTTON, &CSailorDlg::OnFrequencies, this, XRCID("IDC_FREQUENCIES"));
    Bind(wxEVT_BUTTON, &CSailorDlg::OnDatabase, this, XRCID("IDC_DATABASE"));
    // A text change in any of these fields stores the whole record through StoreSailor.
    for (wxTextCtrl* edit :
         {m_fields.name, m_fields.vorname, m_fields.sailNo, m_editSail2, m_editLot})
        edit->Bind(wxEVT_TEXT, &CSailorDlg::OnFieldChanged, this);
    // Leaving the lot field judges its text through AcceptTypedLot.
    m_lotRefusal.JudgeOnLeaving(*m_editLot, [this] { AcceptTypedLot(); });
    m_fields.club->Bind(wxEVT_TEXT, &CSailorDlg::OnFieldChanged, this);
    m_fields.club->Bind(wxEVT_COMBOBOX, &CSailorDlg::OnClubChosen, this);
    for (wxCheckBox* check : {m_fields.youth, m_fields.ranking1, m_fields.ranking2})
        check->Bind(wxEVT_CHECKBOX, &CSailorDlg::OnFieldChanged, this);
    m_fields.band->Bind(wxEVT_CHOICE, &CSailorDlg::OnFieldChanged, this);
    // Channel fields store only the channels and touch only column 5 of the row.
    for (wxTextCtrl* edit : m_fields.channels)
        edit->Bind(wxEVT_TEXT, &CSailorDlg::OnChannelChanged, this);
    Bind(EVT_TAKE_SAILOR, &CSailorDlg::OnTakeSailor, this);
    Bind(wxEVT_BUTTON, &CSailorDlg::OnOK, this, wxID_OK);

    // Escape ends the dialog only when MayEnd agrees.
    entry_dialogs::EndWithoutOkOnEscape(this, [this] { return MayEnd(); });
    GetSizer()->SetSizeHints(this);
    riz::RestoreWindowPlacement("SailorDialog", this);
    // The delete button and the record fields start enabled only if a sailor is selected.
    EnableControls();
}

void CSailorDlg::EndModal(int retCode) {
    m_listSailors->SaveColumnWidths(kColumnSection);
    riz::SaveWindowPlacement("SailorDialog", this);
    wxDialog::EndModal(retCode);
}

CSailor* CSailorDlg::GetSelectedSailor() const {
    return m_model.GetSailor(m_listSailors->GetSelectedItem());
}

// A row the model has no sailor for is left untouched; otherwise every column is rewritten from
// the model's row texts.
void CSailorDlg::WriteRow(int row) {
    const CSailor* sailor = m_model.GetSailor(row);
    if (!sailor)
        return;
    const auto texts = SailorListModel::GetRowTexts(*sailor);
    for (int column = 0; column < SailorListModel::kColumns; ++column)
        m_listSailors->SetItem(row, column, Wx(texts[static_cast<std::size_t>(column)]));
}

// Selection follows a sailor pointer, not a row, because sorting and deleting move rows.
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

// Controls are re-enabled even when no row is selected, so the fields are disabled for an empty or
// unselected list.
void CSailorDlg::SelectRow(int row) {
    if (row >= 0 && m_listSailors->SelectItem(row, true))
        ShowSailor();
    EnableControls();
}

void CSailorDlg::ShowSailor() {
    // A row chosen, drawn or added: the text is judged before another
    // number replaces it.
    AcceptTypedLot();
    CSailor* sailor = GetSelectedSailor();
    if (!sailor)
        return;
    // The fields' own writes may raise change events; the flag keeps StoreSailor and StoreChannels
    // from storing them back.
    m_bUpdating = true;
    m_fields.Show(*sailor, m_model.GetClubs());
    m_editSail2->ChangeValue(Wx(sailor->m_strSailNo2));
    ShowLot(*sailor);
    m_bUpdating = false;
    EnableControls();
}

// Each change stores all record fields of the selected sailor, marks the model changed and
// rewrites its row. The club list is then refilled while keeping the typed club text, so a newly
// typed club appears as a choice.
void CSailorDlg::StoreSailor() {
    if (m_bUpdating)
        return;
    if (CSailor* sailor = GetSelectedSailor()) {
        m_fields.Store(*sailor);
        sailor->m_strSailNo2 = Utf8(m_editSail2->GetValue());
        // Stored as typed ("%u"); a text that is no number stores nothing.
        if (std::uint32_t lot = 0; riz::ParseUnsignedWholeNumber(Utf8(m_editLot->GetValue()), lot))
            sailor->m_nLot = static_cast<std::int32_t>(lot);
        m_model.SetChanged();
        WriteRow(m_listSailors->GetSelectedItem());
        m_bUpdating = true;
        m_fields.FillClubs(m_model.GetClubs(), m_fields.club->GetValue());
        m_bUpdating = false;
    }
    EnableControls();
}

// The lot is shown as unsigned and becomes the baseline that AcceptTypedLot restores if the typing
// is refused.
void CSailorDlg::ShowLot(CSailor& sailor) {
    m_editLot->ChangeValue(Wx(riz::FormatInt(static_cast<std::uint32_t>(sailor.m_nLot))));
    m_lotSailor = &sailor;
    m_lotBefore = sailor.m_nLot;
}

// With no sailor shown yet, or after a delete cleared m_lotSailor, there is nothing to judge.
void CSailorDlg::AcceptTypedLot() {
    if (!m_lotSailor)
        return;
    if (std::uint32_t lot = 0; !riz::ParseUnsignedWholeNumber(Utf8(m_editLot->GetValue()), lot)) {
        // Its readable beginning ("4" of "4x") was stored as it was typed.
        m_lotSailor->m_nLot = m_lotBefore;
        // The row of the sailor whose lot was undone is rewritten; that sailor need not be the
        // selected one.
        WriteRow(m_model.FindRow(m_lotSailor));
        m_lotRefusal.Refuse();
    }
    // The stored number is shown again, so the field holds the lot in the form it was stored.
    ShowLot(*m_lotSailor);
}

// True when the lot text is acceptable and no refusal box is due.
bool CSailorDlg::MayEnd() {
    AcceptTypedLot();
    return !m_lotRefusal.ShowDue();
}

// Skip lets the default OK handling end the dialog.
void CSailorDlg::OnOK(wxCommandEvent& event) {
    // A refused text keeps the dialog open, also when the click on OK was
    // what left the field.
    if (MayEnd())
        event.Skip();
}

// Only the channels are stored, and only column 5 of the selected row is rewritten.
void CSailorDlg::StoreChannels() {
    if (m_bUpdating)
        return;
    CSailor* sailor = GetSelectedSailor();
    if (!sailor)
        return;
    m_fields.StoreChannels(*sailor);
    m_model.SetChanged();
    const auto texts = SailorListModel::GetRowTexts(*sailor);
    m_listSailors->SetItem(m_listSailors->GetSelectedItem(), 5, Wx(texts[5]));
}

void CSailorDlg::EnableControls() {
    const bool selected = GetSelectedSailor() != nullptr;
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_btnDelete, m_editSail2, m_editLot})
        control->Enable(selected);
    m_fields.Enable(selected);
}

void CSailorDlg::OnItemSelected(wxListEvent&) {
    ShowSailor();
}

// Any column index is clamped into the model's column range; the selection is kept by pointer.
void CSailorDlg::OnColumnClick(wxListEvent& event) {
    const CSailor* selected = GetSelectedSailor();
    m_model.Sort(std::clamp(event.GetColumn(), 0, SailorListModel::kColumns - 1));
    FillList(selected);
}

// A negative row means no sailor was added. A row the list already has is only selected, without
// inserting another; the name field then gets the focus for typing.
void CSailorDlg::OnNew(wxCommandEvent&) {
    const int row = m_model.AddNewSailor();
    if (row < 0)
        return;
    if (row >= m_listSailors->GetItemCount()) {
        m_listSailors->InsertItem(row, wxString());
        WriteRow(row);
    }
    SelectRow(row);
    m_fields.name->SetFocus();
}

// The lot text is judged before deleting, and m_lotSailor is cleared because it may point to the
// removed sailor.
void CSailorDlg::OnDelete(wxCommandEvent&) {
    AcceptTypedLot();
    const int next = m_model.DeleteRow(m_listSailors->GetSelectedItem());
    if (next == SailorListModel::kNotDeleted)
        return;
    m_lotSailor = nullptr;
    FillList(m_model.GetSailor(next));
}

// The lot text is judged before the draw, since drawing overwrites every lot.
void CSailorDlg::OnDrawLots(wxCommandEvent&) {
    AcceptTypedLot();
    const CSailor* selected = GetSelectedSailor();
    m_model.DrawLots(m_lotGenerator);
    FillList(selected);
}

void CSailorDlg::OnFieldChanged(wxCommandEvent&) {
    StoreSailor();
}

// The chosen entry is written into the combo text without store events, then stored once.
void CSailorDlg::OnClubChosen(wxCommandEvent&) {
    if (m_bUpdating)
        return;
    m_bUpdating = true;
    m_fields.club->ChangeValue(m_fields.club->GetStringSelection());
    m_bUpdating = false;
    StoreSailor();
}

void CSailorDlg::OnChannelChanged(wxCommandEvent&) {
    StoreChannels();
}

// The model is marked changed whatever the run's outcome, and every row's channel column is
// rewritten from the sailors.
void CSailorDlg::OnAssignChannels(wxCommandEvent&) {
    const bool ranToTheEnd = CChannelProgress(this, m_regatta.m_sailors).Run();
    m_model.SetChanged();
    for (int row = 0; row < m_model.GetRowCount(); ++row)
        m_listSailors->SetItem(row, 5, Wx(m_model.GetSailor(row)->GetChannelText()));
    ShowSailor();
    if (const int row = m_listSailors->GetSelectedItem(); row >= 0)
        m_listSailors->EnsureVisible(row);
    // The program is closing: this dialog ends first, as Cancel does (the
    // changes stay), so the close that follows finds no dialog open.
    if (!ranToTheEnd)
        EndModal(wxID_CANCEL);
}

void CSailorDlg::OnFrequencies(wxCommandEvent&) {
    CFrequenciesDlg(this, m_regatta.m_sailors).ShowModal();
}

void CSailorDlg::OnDatabase(wxCommandEvent&) {
    CSailorDatabaseDlg database(this, &m_regatta.m_sailors, m_services.database.FindDatabaseFile(),
                                m_services.database.GetDatabasePath());
    database.ShowModal();
}

// A negative row means nothing was taken over. The clubs are refilled, keeping the typed text,
// because the new sailor may bring a club the list lacks.
void CSailorDlg::OnTakeSailor(TakeSailorEvent& event) {
    const int row = m_model.TakeSailor(event.GetRecord());
    if (row < 0)
        return;
    FillList(m_model.GetSailor(row));
    m_bUpdating = true;
    m_fields.FillClubs(m_model.GetClubs(), m_fields.club->GetValue());
    m_bUpdating = false;
}

// A FileError becomes a message box naming the path, with the system's error text added when the
// OS error is not 0; the caller gets false.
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
    // Trailing bars are cut: "...|*.*|" becomes "...|*.*".
    while (!wxFilter.empty() && wxFilter.back() == '|')
        wxFilter.pop_back();
    // "LastDir" belongs to the regatta files and the standings export.
    const riz::FileDialogStart start = riz::MakeFileDialogStart({}, {}, riz::GetRizazazFolder());
    wxFileDialog dialog(this, Wx("Speichern unter"), Wx(start.folder), wxString(), Wx(wxFilter),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    std::string path = Utf8(dialog.GetPath());
    // The search for a dot starts after the last slash, so "/a.b/list" still becomes
    // "/a.b/list.txt". With no slash, npos + 1 wraps to 0 and the whole name is searched.
    if (path.find('.', path.find_last_of('/') + 1) == std::string::npos)
        path += ".txt";
    ExportTo(path);
}

void CSailorDlg::OnPrint(wxCommandEvent&) {
    PrintParticipants();
}

// A null layout stops the print. The lambda copies the print classes at call time and builds the
// job from the model only when RunLayoutPrint invokes it.
void CSailorDlg::PrintParticipants() {
    std::shared_ptr<CFormElementPtrList> layout =
        m_services.layouts.Load(PrintLayout::Sailors, true);
    if (!layout)
        return;
    RunLayoutPrint(
        this, GetProgramPrintData(),
        Wx(riz::LoadStringWithDefault(IDS_SAILOR_PRINT_TITLE, "Rizazaz Teilnehmerliste")),
        [this, layout, classes = m_services.settings.GetPrintClasses()] {
            return m_model.BuildPrintJob(layout, classes);
        },
        LayoutPrintMode::Dialog);
}

/*
 * Drives result entry for one group of one race with two lists: the members not yet placed and the
 * finishers in place order, both filled from ResultModel and mirrored in m_memberRows and
 * m_resultRows so that a list row maps straight to its member. Activating a member places it
 * through the model and moves it into the finishing list. The up and down buttons, penalty radios,
 * next-group choice and points field change the selected finisher through the model, then refill
 * or patch the finishing list. Points are stored as they are typed and judged when the user leaves
 * the field: m_pointsEntry and m_pointsBefore record which entry the field shows and its points at
 * that moment, so AcceptTypedPoints can undo a refused text. Every handler that acts on entries
 * calls AcceptTypedPoints first.
 */
#include "regatta/dialogs/ui/result_dlg.h"

#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/string_table.h"
#include "platform/ui/report_ctrl.h"
#include "platform/ui/ui_helpers.h"
#include "platform/ui/xrc_dialog.h"
#include "regatta/data/regatta.h"
#include "regatta/dialogs/ui/entry_dialog_helpers.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// Profile sections of the two lists' column widths.
constexpr char kMemberColumnSection[] = "ResultMember";
constexpr char kResultColumnSection[] = "Result";

// The string table's text is used when it exists; this is only the default.
const char kResetQuestion[] =
    "Möchten Sie den Zieleinlauf wirklich zurücksetzen?\nDiese Funktion sollte nur angewendet "
    "werden, wenn sie sich auf letzten Lauf bezieht.\nIn allen anderen Fällen kann es zu schweren "
    "Fällen von Datenverlust kommen, wenn der\nZieleinlauf danach nicht wieder komplett eingegeben "
    "wird.";

const char kNotANumber[] = "Geben Sie eine Zahl ein.";

// Model texts are UTF-8 std::strings, so every text goes to wx through FromUTF8.
wxString Wx(const std::string& text) {
    return wxString::FromUTF8(text);
}

} // namespace

// m_pointsRefusal is tied to this dialog and carries the message shown when a typed points text is
// refused.
CResultDlg::CResultDlg(wxWindow* parent, CRegatta& regatta, CTurn& turn, CTurnGroup& group,
                       bool completed, bool print)
    : m_model(regatta, turn, group), m_bCompleted(completed), m_pointsRefusal(*this, kNotANumber) {
    entry_dialogs::LoadDialog(this, parent, "CResultDlg");
    m_listMembers = riz::FindControl<riz::CReportCtrl>(this, "IDC_MEMBERS");
    m_listResult = riz::FindControl<riz::CReportCtrl>(this, "IDC_RESULTS");
    // Radio index equals penalty value 0 to 5; ShowSelectedEntry and GetCheckedPenalty both depend
    // on that order.
    const char* radioNames[] = {"IDC_PENALTY0", "IDC_PENALTY1", "IDC_PENALTY2",
                                "IDC_PENALTY3", "IDC_PENALTY4", "IDC_PENALTY5"};
    for (int i = 0; i < 6; ++i)
        m_penalty[i] = riz::FindControl<wxRadioButton>(this, radioNames[i]);
    m_editPoints = riz::FindControl<wxTextCtrl>(this, "IDC_POINTS");
    m_editPlace = riz::FindControl<wxTextCtrl>(this, "IDC_PLACE");
    m_comboNextGroup = riz::FindControl<wxChoice>(this, "IDC_NEXT_GROUP");
    m_checkPrint = riz::FindControl<wxCheckBox>(this, "IDC_PRINT");
    m_checkCompleted = riz::FindControl<wxCheckBox>(this, "IDC_COMPLETED");

    m_listMembers->InsertColumns(
        {{IDS_RESULT_MEMBER_COLUMN_SAIL, "Segel Nr."}, {IDS_RESULT_MEMBER_COLUMN_NAME, "Name"}});
    // The columns follow the order of ResultModel::GetFinisherRow's texts; column 4 is the points,
    // which ShowPointsInList rewrites on its own.
    m_listResult->InsertColumns({{IDS_RESULT_COLUMN_RANK, "Rang"},
                                 {IDS_RESULT_COLUMN_SAIL, "Segel Nr."},
                                 {IDS_RESULT_COLUMN_NAME, "Name"},
                                 {IDS_RESULT_COLUMN_SPECIAL, "Spezial"},
                                 {IDS_RESULT_COLUMN_POINTS, "Punkte", true},
                                 {IDS_RESULT_COLUMN_NEXT_GROUP, "Neue Grp.", true}});
    FillMemberList();
    FillResultList();
    m_listMembers->RestoreColumnWidths(kMemberColumnSection);
    m_listResult->RestoreColumnWidths(kResultColumnSection);

    // m_nextGroups is appended in the same order as the choice, so a selection index is also an
    // index into this vector.
    m_nextGroups = m_model.GetNextGroupChoices();
    for (const NextGroupChoice& choice : m_nextGroups)
        m_comboNextGroup->Append(Wx(choice.text));

    // The group's index goes through the same text function that labels next groups, filling the
    // caption's %c.
    SetTitle(Wx(entry_dialogs::FormatNumberAndLetter(
        riz::LoadStringWithDefault(IDS_RESULT_CAPTION, "Zieleinlauf - %d. Lauf, Gruppe: %c"),
        turn.GetShownNumber(),
        ResultModel::GetNextGroupText(static_cast<std::uint8_t>(group.m_nIndex)))));
    m_checkPrint->SetValue(print);
    m_checkCompleted->SetValue(m_bCompleted);
    // No entry is shown yet, so the first radio, penalty 0, starts checked.
    m_penalty[0]->SetValue(true);

    m_listMembers->Bind(wxEVT_LIST_COL_CLICK, &CResultDlg::OnMemberColumnClick, this);
    m_listMembers->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CResultDlg::OnMemberActivated, this);
    m_listResult->Bind(wxEVT_LIST_ITEM_SELECTED, &CResultDlg::OnResultSelected, this);
    Bind(wxEVT_BUTTON, &CResultDlg::OnUp, this, XRCID("IDC_UP"));
    Bind(wxEVT_BUTTON, &CResultDlg::OnDown, this, XRCID("IDC_DOWN"));
    Bind(wxEVT_BUTTON, &CResultDlg::OnReset, this, XRCID("IDC_RESET"));
    Bind(wxEVT_BUTTON, &CResultDlg::OnOK, this, wxID_OK);
    for (wxRadioButton* radio : m_penalty)
        radio->Bind(wxEVT_RADIOBUTTON, &CResultDlg::OnPenalty, this);
    m_comboNextGroup->Bind(wxEVT_CHOICE, &CResultDlg::OnNextGroup, this);
    m_editPoints->Bind(wxEVT_TEXT, &CResultDlg::OnPointsChanged, this);
    // Leaving the points field calls AcceptTypedPoints, which may refuse the text.
    m_pointsRefusal.JudgeOnLeaving(*m_editPoints, [this] { AcceptTypedPoints(); });

    // Escape ends the dialog without OK; entries the model already changed keep their changes.
    entry_dialogs::EndWithoutOkOnEscape(this);
    GetSizer()->SetSizeHints(this);
    riz::RestoreWindowPlacement("ResultDialog", this);
}

bool CResultDlg::GetPrint() const {
    return m_checkPrint->GetValue();
}

// Every end that goes through EndModal, including OnOK's, saves both column layouts and the
// placement first.
void CResultDlg::EndModal(int retCode) {
    m_listMembers->SaveColumnWidths(kMemberColumnSection);
    m_listResult->SaveColumnWidths(kResultColumnSection);
    riz::SaveWindowPlacement("ResultDialog", this);
    wxDialog::EndModal(retCode);
}

// Rows come from the model's unplaced members and are re-sorted by the last chosen column, then
// the top row is selected.
void CResultDlg::FillMemberList() {
    m_listMembers->DeleteAllItems();
    m_memberRows = m_model.GetUnplaced();
    SortMembers(m_memberSortColumn);
    m_listMembers->SelectItem(0, true);
}

// stable_sort keeps the model's order among members that compare equal, so sorting twice by one
// column does not reorder ties.
void CResultDlg::SortMembers(int column) {
    m_memberSortColumn = column;
    std::stable_sort(m_memberRows.begin(), m_memberRows.end(),
                     [column](const CTurnMember* a, const CTurnMember* b) {
                         return ResultModel::CompareMembers(*a, *b, column) < 0;
                     });
    m_listMembers->DeleteAllItems();
    for (std::size_t row = 0; row < m_memberRows.size(); ++row) {
        const CSailor& sailor = *m_memberRows[row]->m_pSailor;
        const long index = m_listMembers->InsertItem(static_cast<long>(row),
                                                     Wx(ResultModel::GetDisplayedSailNo(sailor)));
        m_listMembers->SetItem(index, 1, Wx(ResultModel::GetDisplayedName(sailor)));
    }
}

void CResultDlg::FillResultList() {
    // The selected finisher is kept as a pointer before DeleteAllItems drops the selection, then
    // selected again at its new row if it is still a finisher.
    const CTurnMember* selected = GetSelectedFinisher();
    m_listResult->Freeze();
    m_listResult->DeleteAllItems();
    m_resultRows = m_model.GetFinishers();
    for (std::size_t row = 0; row < m_resultRows.size(); ++row) {
        const std::vector<std::string> texts = ResultModel::GetFinisherRow(*m_resultRows[row]);
        const long index = m_listResult->InsertItem(static_cast<long>(row), Wx(texts[0]));
        for (std::size_t column = 1; column < texts.size(); ++column)
            m_listResult->SetItem(index, static_cast<int>(column), Wx(texts[column]));
    }
    m_listResult->Thaw();
    const auto it = std::find(m_resultRows.begin(), m_resultRows.end(), selected);
    if (selected && it != m_resultRows.end())
        m_listResult->SelectItem(static_cast<int>(it - m_resultRows.begin()), true);
}

// No selection (-1) or a row beyond m_resultRows gives nullptr.
CTurnMember* CResultDlg::GetSelectedFinisher() const {
    const int row = m_listResult->GetSelectedItem();
    if (row < 0 || row >= static_cast<int>(m_resultRows.size()))
        return nullptr;
    return m_resultRows[static_cast<std::size_t>(row)];
}

void CResultDlg::ShowSelectedEntry() {
    CTurnMember* member = GetSelectedFinisher();
    if (!member)
        return;
    // The setters below send no change events, so showing never stores.
    const int penalty = std::clamp<int>(member->m_nPenalty, 0, 5);
    m_penalty[penalty]->SetValue(true);
    ShowPoints(*member);
    m_editPlace->ChangeValue(Wx(riz::FormatInt(member->m_nPlace)));
    // The choice is matched by its text, not its value; a text with no match clears the choice
    // through wxNOT_FOUND.
    const std::string text = ResultModel::GetNextGroupText(member->m_nNextGroup);
    const auto it =
        std::find_if(m_nextGroups.begin(), m_nextGroups.end(),
                     [&](const NextGroupChoice& choice) { return choice.text == text; });
    m_comboNextGroup->SetSelection(
        it == m_nextGroups.end() ? wxNOT_FOUND : static_cast<int>(it - m_nextGroups.begin()));
}

// With no radio checked the result is 0.
int CResultDlg::GetCheckedPenalty() const {
    for (int i = 0; i < 6; ++i)
        if (m_penalty[i]->GetValue())
            return i;
    return 0;
}

// The selection is kept as a pointer because sorting moves rows; any column other than 1 sorts by
// column 0.
void CResultDlg::OnMemberColumnClick(wxListEvent& event) {
    const int selected = m_listMembers->GetSelectedItem();
    const CTurnMember* member = selected >= 0 && selected < static_cast<int>(m_memberRows.size())
                                    ? m_memberRows[static_cast<std::size_t>(selected)]
                                    : nullptr;
    SortMembers(event.GetColumn() == 1 ? 1 : 0);
    const auto it = std::find(m_memberRows.begin(), m_memberRows.end(), member);
    if (member && it != m_memberRows.end())
        m_listMembers->SelectItem(static_cast<int>(it - m_memberRows.begin()), true);
}

// Placing judges typed points first, then removes the member from m_memberRows and from the list
// at the same row so both stay aligned. The member list keeps its row or falls back to the new
// last row: removing row 4 of 5 leaves 4 rows and selects row 3.
void CResultDlg::OnMemberActivated(wxListEvent&) {
    AcceptTypedPoints();
    const int row = m_listMembers->GetSelectedItem();
    if (row < 0 || row >= static_cast<int>(m_memberRows.size()))
        return;
    CTurnMember* member = m_memberRows[static_cast<std::size_t>(row)];
    m_model.Place(*member);
    m_memberRows.erase(m_memberRows.begin() + row);
    m_listMembers->DeleteItem(row);
    FillResultList();
    const auto it = std::find(m_resultRows.begin(), m_resultRows.end(), member);
    if (it != m_resultRows.end())
        m_listResult->SelectItem(static_cast<int>(it - m_resultRows.begin()), true);
    m_listMembers->SelectItem(std::min(row, m_listMembers->GetItemCount() - 1), true);
}

void CResultDlg::OnResultSelected(wxListEvent&) {
    // A click on another row selects it before the field loses the focus:
    // the text is judged before that row's points replace it.
    AcceptTypedPoints();
    ShowSelectedEntry();
}

// The selected row, possibly -1, goes to the model; the list is rebuilt only when the model
// reports a move.
void CResultDlg::OnUp(wxCommandEvent&) {
    AcceptTypedPoints();
    if (m_model.MoveUp(m_listResult->GetSelectedItem()))
        FillResultList();
}

void CResultDlg::OnDown(wxCommandEvent&) {
    AcceptTypedPoints();
    if (m_model.MoveDown(m_listResult->GetSelectedItem()))
        FillResultList();
}

// The radio just checked is read back and stored for the selected finisher; the whole list is
// refilled because the row's texts can change.
void CResultDlg::OnPenalty(wxCommandEvent&) {
    AcceptTypedPoints();
    CTurnMember* member = GetSelectedFinisher();
    if (!member)
        return;
    m_model.SetPenalty(*member, GetCheckedPenalty());
    FillResultList();
}

// Each keystroke that the model accepts is stored at once, and only the points column of the row
// is rewritten.
void CResultDlg::OnPointsChanged(wxCommandEvent&) {
    CTurnMember* member = GetSelectedFinisher();
    // A text that is not a number (the field emptied, a sign typed first)
    // stores nothing; leaving the field or OK refuse it.
    if (member && m_model.SetTypedPoints(*member, m_editPoints->GetValue().utf8_string()))
        ShowPointsInList(*member);
}

// The entry the field showed can differ from the selected one, since the selection changes before
// the focus leaves. A refused text is undone on m_pointsEntry, while the selected member's points
// are shown afterwards.
void CResultDlg::AcceptTypedPoints() {
    CTurnMember* member = GetSelectedFinisher();
    if (!member)
        return;
    // Only a text typed over an entry's points is judged, not the empty
    // field before the first entry was shown.
    if (m_pointsEntry && !ResultModel::ParseTypedTenths(m_editPoints->GetValue().utf8_string())) {
        // Its readable beginning ("12" of "12abc") was stored as it was typed.
        m_model.RestorePoints(*m_pointsEntry, m_pointsBefore);
        ShowPointsInList(*m_pointsEntry);
        m_pointsRefusal.Refuse();
    }
    ShowPoints(*member);
}

// Showing resets the baseline that a later refusal restores.
void CResultDlg::ShowPoints(CTurnMember& member) {
    m_editPoints->ChangeValue(Wx(riz::FormatTenths(member.m_nPoints)));
    m_pointsEntry = &member;
    m_pointsBefore = member.m_nPoints;
}

void CResultDlg::ShowPointsInList(const CTurnMember& member) {
    const auto it = std::find(m_resultRows.begin(), m_resultRows.end(), &member);
    if (it != m_resultRows.end())
        m_listResult->SetItem(static_cast<long>(it - m_resultRows.begin()), 4,
                              Wx(riz::FormatTenths(member.m_nPoints)));
}

// Only the selected row's texts are rewritten rather than refilling the list, and the points field
// is reloaded from the stored value.
void CResultDlg::OnNextGroup(wxCommandEvent&) {
    AcceptTypedPoints();
    CTurnMember* member = GetSelectedFinisher();
    const int choice = m_comboNextGroup->GetSelection();
    if (!member || choice < 0 || choice >= static_cast<int>(m_nextGroups.size()))
        return;
    m_model.SetNextGroup(*member, m_nextGroups[static_cast<std::size_t>(choice)].value);
    const std::vector<std::string> texts = ResultModel::GetFinisherRow(*member);
    const int row = m_listResult->GetSelectedItem();
    for (std::size_t column = 0; column < texts.size(); ++column)
        m_listResult->SetItem(row, static_cast<int>(column), Wx(texts[column]));
    ShowPoints(*member);
}

// Only an answer of Yes resets.
void CResultDlg::OnReset(wxCommandEvent&) {
    AcceptTypedPoints();
    if (riz::ShowMessageBox(riz::LoadStringWithDefault(IDS_RESULT_RESET_QUESTION, kResetQuestion),
                            riz::MsgButtons::YesNo, riz::MsgIcon::Stop) != riz::MsgResult::Yes)
        return;
    m_model.Reset();
    m_pointsEntry = nullptr; // nothing typed is put back into a reset entry
    FillMemberList();
    FillResultList();
    // A reset group no longer counts as complete, and the checkbox shows that at once.
    m_bCompleted = false;
    m_checkCompleted->SetValue(false);
}

// The done flag comes from the model's IsComplete, not from the checkbox.
void CResultDlg::OnOK(wxCommandEvent&) {
    // A refused text keeps the dialog open, also when the click on OK was
    // what left the field.
    AcceptTypedPoints();
    // While a refusal is due, the dialog stays open and OK is dropped.
    if (m_pointsRefusal.ShowDue())
        return;
    m_bCompleted = m_model.IsComplete();
    m_checkCompleted->SetValue(m_bCompleted);
    EndModal(wxID_OK);
}

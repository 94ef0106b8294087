/*
 * Implements the three "Manuell..." editors. Each constructor loads its resource, fills a list box
 * from its model and binds two kinds of events: a list selection shows the selected entry's number
 * in an edit, and a text change in an edit writes the number back into the model. The list is
 * refilled only when the model reports a change. On OK a negative number in an enabled edit is
 * refused first, then the model's check runs, and a non-empty message keeps the dialog open. The
 * caller reads the result through the model getters after OK.
 */
#include "regatta/data/ui/fleet_group_dlgs.h"

#include "platform/message_box.h"
#include "platform/ui/ui_helpers.h"
#include "regatta/data/ui/score_dialog_controls.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {

// The number in `edit`; unreadable text reads as 0.
int ReadNumber(wxTextCtrl* edit) {
    int value = 0;
    // With true, DDX_TextInt reads the control into `value`; ShowNumber passes false to write
    // `value` into the control.
    riz::DDX_TextInt(true, edit, value);
    return value;
}

void ShowNumber(wxTextCtrl* edit, int value) {
    riz::DDX_TextInt(false, edit, value);
}

// Refuses a negative number left in `edit` on OK.
bool RefuseNegative(wxTextCtrl* edit) {
    // A disabled edit is skipped, so a number left in an edit that CFlottenDlg disabled for the
    // selected group never blocks OK. Returns true when it refused, which is why callers negate
    // it.
    if (!edit->IsEnabled() || ReadNumber(edit) >= 0)
        return false;
    riz::ShowMessageBox("Bitte geben Sie keine negative Anzahl ein.", riz::MsgButtons::Ok,
                        riz::MsgIcon::Stop);
    // The focus goes back to the offending edit so the user can correct it at once.
    edit->SetFocus();
    return true;
}

bool RefuseWithStop(const std::string& message) {
    // An empty message means the model's check passed; any other text is shown as a stop and
    // counts as a refusal.
    if (message.empty())
        return false;
    riz::ShowMessageBox(message, riz::MsgButtons::Ok, riz::MsgIcon::Stop);
    return true;
}

} // namespace

// --- CGroupDlg ---

CGroupDlg::CGroupDlg(wxWindow* parent, std::vector<std::uint32_t> sizes, int total)
    : model_(std::move(sizes), total) {
    // Controls are found before the list is filled, because OnSelectGroup reads both. The handlers
    // are bound only after the first fill and display, so that opening work reaches none of them.
    riz::LoadDialogResource(this, parent, "CGroupDlg");
    m_lbGroups = riz::FindControl<wxListBox>(this, "IDC_GROUP_LIST");
    m_starters = riz::FindControl<wxTextCtrl>(this, "IDC_STARTERS");
    // The total is only displayed as the target the sizes must add up to; it is never read back
    // from this field.
    ShowNumber(riz::FindControl<wxTextCtrl>(this, "IDC_TOTAL"), total);
    riz::FillListBox(m_lbGroups, model_.GetItems(), 0);
    // FillListBox's third argument selected entry 0, so this shows that group's size.
    OnSelectGroup();
    m_lbGroups->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelectGroup(); });
    m_starters->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeStarters(); });
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

void CGroupDlg::OnSelectGroup() {
    ShowNumber(m_starters, model_.GetSize(m_lbGroups->GetSelection()));
}

void CGroupDlg::OnChangeStarters() {
    // The selection is read before the refill so the same group is selected again afterwards.
    // Typing "12" writes 1 and then 12 into the model, and each change that the model accepts
    // refills the list.
    const int selection = m_lbGroups->GetSelection();
    if (model_.SetSize(selection, ReadNumber(m_starters)))
        riz::FillListBox(m_lbGroups, model_.GetItems(), selection);
}

bool CGroupDlg::TransferDataFromWindow() {
    // The negative check runs first; the model's sum check is reached only when the edit holds no
    // negative number.
    return !RefuseNegative(m_starters) && !RefuseWithStop(model_.Check());
}

// --- CItalianDlg ---

CItalianDlg::CItalianDlg(wxWindow* parent, std::vector<std::uint32_t> sizes,
                         const GroupMatrix& table)
    : model_(std::move(sizes), table) {
    riz::LoadDialogResource(this, parent, "CItalianDlg");
    m_lbResultGroups = riz::FindControl<wxListBox>(this, "IDC_RESULT_GROUPS");
    m_lbGroups = riz::FindControl<wxListBox>(this, "IDC_GROUP_LIST");
    m_count = riz::FindControl<wxTextCtrl>(this, "IDC_COUNT");
    // Both lists start on entry 0, so ShowCell has a row and a column to show.
    riz::FillListBox(m_lbGroups, model_.GetRowItems(), 0);
    riz::FillListBox(m_lbResultGroups, model_.GetColumnItems(), 0);
    ShowCell();
    m_lbGroups->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowCell(); });
    m_lbResultGroups->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowCell(); });
    m_count->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeCount(); });
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

void CItalianDlg::ShowCell() {
    // The cell is addressed by the left list's selection as row and the result-group list's
    // selection as column; a change in either list reshows it.
    ShowNumber(m_count,
               model_.GetCell(m_lbGroups->GetSelection(), m_lbResultGroups->GetSelection()));
}

void CItalianDlg::OnChangeCount() {
    const int row = m_lbGroups->GetSelection();
    // Only the row list is refilled, reselecting the same row; the column list and the edit are
    // left alone.
    if (model_.SetCell(row, m_lbResultGroups->GetSelection(), ReadNumber(m_count)))
        riz::FillListBox(m_lbGroups, model_.GetRowItems(), row);
}

bool CItalianDlg::TransferDataFromWindow() {
    return !RefuseNegative(m_count) && !RefuseWithStop(model_.Check());
}

// --- CFlottenDlg ---

CFlottenDlg::CFlottenDlg(wxWindow* parent, std::vector<std::uint32_t> sizes,
                         std::vector<std::uint32_t> relegated, std::vector<std::uint32_t> promoted)
    : model_(std::move(sizes), std::move(promoted), std::move(relegated)) {
    // The model takes promoted before relegated, the reverse of this constructor's parameter
    // order.
    riz::LoadDialogResource(this, parent, "CFlottenDlg");
    m_editUp = riz::FindControl<wxTextCtrl>(this, "IDC_UP");
    m_editDown = riz::FindControl<wxTextCtrl>(this, "IDC_DOWN");
    m_lbGroups = riz::FindControl<wxListBox>(this, "IDC_GROUP_LIST");
    riz::FillListBox(m_lbGroups, model_.GetItems(), 0);
    OnSelectGroup();
    m_lbGroups->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelectGroup(); });
    m_editUp->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeUp(); });
    m_editDown->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeDown(); });
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

void CFlottenDlg::OnSelectGroup() {
    const int group = m_lbGroups->GetSelection();
    ShowNumber(m_editUp, model_.GetPromoted(group));
    ShowNumber(m_editDown, model_.GetRelegated(group));
    // Each edit is enabled only when the model allows editing that count for the group;
    // RefuseNegative later skips an edit disabled here.
    m_editUp->Enable(model_.CanEditPromoted(group));
    m_editDown->Enable(model_.CanEditRelegated(group));
}

void CFlottenDlg::RefillList() {
    riz::FillListBox(m_lbGroups, model_.GetItems(), m_lbGroups->GetSelection());
}

// An entered count can change neighbouring groups in the model, so the whole list is refilled
// rather than just the selected entry.
void CFlottenDlg::OnChangeUp() {
    if (model_.SetPromoted(m_lbGroups->GetSelection(), ReadNumber(m_editUp)))
        RefillList();
}

void CFlottenDlg::OnChangeDown() {
    if (model_.SetRelegated(m_lbGroups->GetSelection(), ReadNumber(m_editDown)))
        RefillList();
}

bool CFlottenDlg::TransferDataFromWindow() {
    // Both edits are checked for negatives before the model's sum check.
    if (RefuseNegative(m_editUp) || RefuseNegative(m_editDown) ||
        RefuseWithStop(model_.CheckSums()))
        return false;
    // The same question is asked once per asymmetric group. With two such groups, answering Yes
    // and then No returns false and keeps the dialog open.
    for (std::size_t i = 0; i < model_.GetAsymmetricGroups().size(); ++i)
        if (riz::ShowMessageBox(PromotionCountsModel::AsymmetryQuestion(), riz::MsgButtons::YesNo,
                                riz::MsgIcon::Question) != riz::MsgResult::Yes)
            return false;
    return true;
}

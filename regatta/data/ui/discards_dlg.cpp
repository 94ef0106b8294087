/*
 * Edits a copy of a discard table in a report list. Each list item's data holds the index of its
 * row in m_discards. Selecting an item fills the three digit-only edits from that row, and typing
 * writes straight back into that row and refreshes the item's texts. New appends both a table row
 * and an item. Delete removes only the list item. TransferDataFromWindow then rebuilds the table
 * from the item data in list order through DiscardsInListOrder.
 */
#include "regatta/data/ui/discards_dlg.h"

#include "platform/ui/report_ctrl.h"
#include "platform/ui/ui_helpers.h"
#include "regatta/data/score_setup_dialog_model.h"
#include "regatta/data/ui/score_dialog_controls.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace {

constexpr const char* kColumnSection = "Discards";
constexpr const char* kPlacementKey = "DiscardsDialog";
// The headings and row texts are indexed 0 to 2, so both helpers must give at least three texts.
constexpr int kColumns = 3;

} // namespace

CDiscardsDlg::CDiscardsDlg(wxWindow* parent, const CDiscardsArray& discards)
    : m_discards(discards) {
    riz::LoadDialogResource(this, parent, "CDiscardsDlg");
    m_editRaces = riz::FindControl<wxTextCtrl>(this, "IDC_RACES");
    m_editDsq = riz::FindControl<wxTextCtrl>(this, "IDC_DSQ");
    m_editDiscards = riz::FindControl<wxTextCtrl>(this, "IDC_DISCARDS");
    m_list = riz::FindControl<riz::CReportCtrl>(this, "IDC_LIST");
    m_btnDelete = riz::FindControl<wxButton>(this, "IDC_DELETE");

    const auto headings = DiscardColumnHeadings();
    for (int column = 0; column < kColumns; ++column)
        m_list->InsertColumn(column, wxString::FromUTF8(headings[static_cast<std::size_t>(column)]),
                             wxLIST_FORMAT_RIGHT);
    // At the start, each item's position equals its table index.
    for (int row = 0; row < static_cast<int>(m_discards.size()); ++row)
        InsertRow(row, row);
    m_list->RestoreColumnWidths(kColumnSection);

    for (wxTextCtrl* edit : {m_editRaces, m_editDiscards, m_editDsq}) {
        // The edits accept only digits.
        edit->SetValidator(wxTextValidator(wxFILTER_DIGITS));
        edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnChangeValue(); });
    }
    FindWindow(XRCID("IDC_NEW"))->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); });
    m_btnDelete->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDelete(); });
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { ShowSelectedRow(); });
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { ShowSelectedRow(); });

    GetSizer()->SetSizeHints(this);
    m_list->SelectItem(0, false);
    // Fills the edits and the enabled state from whatever selection exists now.
    ShowSelectedRow();
    riz::RestoreWindowPlacement(kPlacementKey, this);
}

CDiscardsDlg::~CDiscardsDlg() {
    // Saves under the same profile keys the constructor restored from.
    m_list->SaveColumnWidths(kColumnSection);
    riz::SaveWindowPlacement(kPlacementKey, this);
}

void CDiscardsDlg::InsertRow(int position, int tableIndex) {
    m_list->InsertItem(position, wxString());
    // The item data stays fixed while positions shift on delete. Every table access therefore goes
    // through the item data.
    m_list->SetItemData(position, tableIndex);
    SetRowTexts(position, m_discards[static_cast<std::size_t>(tableIndex)]);
}

void CDiscardsDlg::SetRowTexts(int position, const CDiscard& row) {
    const auto texts = DiscardRowTexts(row);
    for (int column = 0; column < kColumns; ++column)
        m_list->SetItem(position, column,
                        wxString::FromUTF8(texts[static_cast<std::size_t>(column)]));
}

void CDiscardsDlg::EnableControls() {
    const bool selected = m_list->GetSelectedItem() != -1;
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{m_btnDelete, m_editRaces, m_editDiscards, m_editDsq})
        control->Enable(selected);
}

void CDiscardsDlg::ShowSelectedRow() {
    const int selected = m_list->GetSelectedItem();
    // With no selection, the edits show zeros and are disabled by EnableControls.
    CDiscard row{0, 0, 0};
    if (selected != -1)
        row = m_discards[static_cast<std::size_t>(m_list->GetItemData(selected))];
    EnableControls();
    riz::DDX_TextInt(false, m_editRaces, row.m_nRaces);
    riz::DDX_TextInt(false, m_editDiscards, row.m_nDiscards);
    riz::DDX_TextInt(false, m_editDsq, row.m_nDsq);
}

void CDiscardsDlg::OnChangeValue() {
    const int selected = m_list->GetSelectedItem();
    if (selected == -1)
        return;
    // Indexes by item data, not position. Example: with rows 0, 1, 2, after deleting item 1 the
    // item at position 1 holds data 2.
    CDiscard& row = m_discards[static_cast<std::size_t>(m_list->GetItemData(selected))];
    riz::DDX_TextInt(true, m_editRaces, row.m_nRaces);
    riz::DDX_TextInt(true, m_editDiscards, row.m_nDiscards);
    riz::DDX_TextInt(true, m_editDsq, row.m_nDsq);
    SetRowTexts(selected, row);
}

void CDiscardsDlg::OnNew() {
    // The new row is always the last table row, so its index is size - 1.
    m_discards.push_back(kNewDiscardRow);
    const int position = m_list->GetItemCount();
    InsertRow(position, static_cast<int>(m_discards.size()) - 1);
    m_list->SelectItem(position, true);
    ShowSelectedRow();
}

void CDiscardsDlg::OnDelete() {
    const int selected = m_list->GetSelectedItem();
    if (selected == -1)
        return;
    // The table row stays in m_discards. Only TransferDataFromWindow drops it, because no item
    // refers to it any more.
    m_list->DeleteItem(selected);
    const int count = m_list->GetItemCount();
    // Keeps the selection at the same position, or at the last item when the last one was deleted.
    // Example: with 3 items, deleting position 2 leaves 2 items and selects position 1.
    if (count > 0)
        m_list->SelectItem(selected < count ? selected : count - 1, true);
    ShowSelectedRow();
}

bool CDiscardsDlg::TransferDataFromWindow() {
    std::vector<int> order;
    for (int position = 0; position < m_list->GetItemCount(); ++position)
        order.push_back(static_cast<int>(m_list->GetItemData(position)));
    // The order of the list items defines the new table order.
    m_discards = DiscardsInListOrder(m_discards, order);
    return true;
}

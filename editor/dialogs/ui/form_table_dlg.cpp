/*
 * Runs the table element's dialog over a FormTableDialogModel. The list shows one row per column
 * and the fields below show the selected column. Each edit, row change or button first reads the
 * fields into the model, lets the model act, then refreshes the list, the fields and the enabled
 * states. m_bFilling marks list changes made by the code itself so the selection handlers ignore
 * them. Only OK in Edit applies the model to the element.
 */
#include "editor/dialogs/ui/form_table_dlg.h"

#include "editor/dialogs/ui/element_dialog_helpers.h"
#include "layout/form_mapper.h"
#include "layout/form_table.h"
#include "platform/ui/report_ctrl.h"
#include "platform/ui/ui_helpers.h"
#include "platform/ui/xrc_dialog.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

void InitElementDialogResources();

namespace {

// Upper bound for a column width checked on OK, so the accepted range is 0 to 100 inclusive.
constexpr int kMaxColumnWidth = 100;
// Left, centred, right: the alignment box's entries.
constexpr int kLastAlignment = 2;

} // namespace

CFormTableDlg::CFormTableDlg(wxWindow* parent, const CFormTable& element)
    : m_model(element, CurrentCodeTable()) {
    riz::LoadXrcDialog(this, parent, "CFormTableDlg", InitElementDialogResources);
    m_list = riz::FindControl<riz::CReportCtrl>(this, "IDC_COLUMNS");
    const ListColumnWidths widths = FormTableDialogModel::StoredColumnWidths();
    m_list->InsertColumn(0, "Bezeichnung", wxLIST_FORMAT_LEFT, widths[0]);
    m_list->InsertColumn(1, "Breite", wxLIST_FORMAT_RIGHT, widths[1]);
    m_list->InsertColumn(2, "Ausrichtung", wxLIST_FORMAT_LEFT, widths[2]);

    auto* codeBox = riz::FindControl<wxComboBox>(this, "IDC_CODE");
    for (const CodeChoice& code : m_model.OfferedCodes())
        codeBox->Append(wxString::FromUTF8(code.text));

    // FillList must come first, because ShowSelection selects a list row that has to exist
    // already. UpdateButtons then enables the controls as the model says.
    FillList();
    ShowSelection();
    UpdateButtons();

    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &CFormTableDlg::OnRowSelected, this);
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, &CFormTableDlg::OnRowDeselected, this);
    Bind(wxEVT_TEXT, &CFormTableDlg::OnFieldChanged, this, XRCID("IDC_WIDTH"));
    // The code box has both bindings, so typing a code and picking one from its list both apply to
    // the selected column.
    Bind(wxEVT_TEXT, &CFormTableDlg::OnFieldChanged, this, XRCID("IDC_CODE"));
    Bind(wxEVT_CHOICE, &CFormTableDlg::OnFieldChanged, this, XRCID("IDC_ALIGN"));
    Bind(wxEVT_COMBOBOX, &CFormTableDlg::OnCodeChosen, this, XRCID("IDC_CODE"));
    Bind(wxEVT_BUTTON, &CFormTableDlg::OnNewColumn, this, XRCID("IDC_NEW"));
    Bind(wxEVT_BUTTON, &CFormTableDlg::OnDeleteColumn, this, XRCID("IDC_DELETE"));
    Bind(wxEVT_BUTTON, &CFormTableDlg::OnMoveLeft, this, XRCID("IDC_UP"));
    Bind(wxEVT_BUTTON, &CFormTableDlg::OnMoveRight, this, XRCID("IDC_DOWN"));
    Bind(wxEVT_BUTTON, &CFormTableDlg::OnFont, this, XRCID("IDC_FONT"));
    Bind(wxEVT_BUTTON, &CFormTableDlg::OnColour, this, XRCID("IDC_COLOR"));
    Bind(wxEVT_BUTTON, &CFormTableDlg::OnOk, this, wxID_OK);
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

bool CFormTableDlg::Edit(wxWindow* parent, CFormTable& element) {
    CFormTableDlg dialog(parent, element);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    dialog.m_model.ApplyTo(element);
    return true;
}

bool CFormTableDlg::TransferDataToWindow() {
    riz::FindControl<wxComboBox>(this, "IDC_CODE")
        ->ChangeValue(wxString::FromUTF8(m_model.m_strText));
    riz::DDX_TextInt(false, riz::FindControl<wxTextCtrl>(this, "IDC_WIDTH"), m_model.m_nWidth);
    riz::FindControl<wxChoice>(this, "IDC_ALIGN")
        ->SetSelection(std::clamp(m_model.m_nAlign, 0, kLastAlignment));
    riz::FindControl<wxTextCtrl>(this, "IDC_EXPLANATION")
        ->ChangeValue(wxString::FromUTF8(m_model.m_strExplanation));
    riz::FindControl<wxCheckBox>(this, "IDC_TWO_COLOURED")->SetValue(m_model.m_bTwoColoured);
    riz::FindControl<wxCheckBox>(this, "IDC_FRAME")->SetValue(m_model.m_bFrame);
    return true;
}

bool CFormTableDlg::TransferDataFromWindow() {
    auto* width = riz::FindControl<wxTextCtrl>(this, "IDC_WIDTH");
    // A disabled width field, as UpdateButtons leaves it when the model says so, is not checked,
    // so OK is never blocked by a field the user cannot edit.
    if (width->IsEnabled() && !CheckWholeNumberField(width, 0, kMaxColumnWidth))
        return false;
    ReadFields();
    return true;
}

void CFormTableDlg::ReadFields() {
    m_model.m_strText = riz::FindControl<wxComboBox>(this, "IDC_CODE")->GetValue().utf8_string();
    riz::DDX_TextInt(true, riz::FindControl<wxTextCtrl>(this, "IDC_WIDTH"), m_model.m_nWidth);
    // GetSelection returns wxNOT_FOUND (-1) when nothing is chosen, and max turns that into 0.
    m_model.m_nAlign = std::max(0, riz::FindControl<wxChoice>(this, "IDC_ALIGN")->GetSelection());
    m_model.m_bTwoColoured = riz::FindControl<wxCheckBox>(this, "IDC_TWO_COLOURED")->GetValue();
    m_model.m_bFrame = riz::FindControl<wxCheckBox>(this, "IDC_FRAME")->GetValue();
}

void CFormTableDlg::FillList() {
    // Freeze and Thaw batch the redraws. Any list events the rebuild fires are ignored by the
    // handlers while m_bFilling is set.
    m_bFilling = true;
    m_list->Freeze();
    m_list->DeleteAllItems();
    const std::vector<FormTableDialogModel::Row> rows = m_model.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const long row = m_list->InsertItem(static_cast<long>(i), wxString::FromUTF8(rows[i].text));
        m_list->SetItem(row, 1, wxString::FromUTF8(rows[i].width));
        m_list->SetItem(row, 2, wxString::FromUTF8(rows[i].alignment));
    }
    m_list->Thaw();
    m_bFilling = false;
}

void CFormTableDlg::ShowSelection() {
    m_bFilling = true;
    // A selected row of -1 means no column is selected. The list then stays without a selection,
    // and the fields still show the model's current values.
    if (m_model.SelectedRow() >= 0)
        m_list->SelectItem(m_model.SelectedRow(), true);
    m_bFilling = false;
    TransferDataToWindow();
}

void CFormTableDlg::UpdateButtons() {
    const FormTableDialogModel::Buttons buttons = m_model.ButtonStates();
    riz::FindControl<wxButton>(this, "IDC_DELETE")->Enable(buttons.remove);
    riz::FindControl<wxComboBox>(this, "IDC_CODE")->Enable(buttons.code);
    riz::FindControl<wxTextCtrl>(this, "IDC_WIDTH")->Enable(buttons.width);
    riz::FindControl<wxChoice>(this, "IDC_ALIGN")->Enable(buttons.alignment);
    riz::FindControl<wxButton>(this, "IDC_UP")->Enable(buttons.up);
    riz::FindControl<wxButton>(this, "IDC_DOWN")->Enable(buttons.down);
}

void CFormTableDlg::ApplyToSelected() {
    ReadFields();
    // With no column selected, the fields are still read into the model, but nothing is applied to
    // a column.
    const int selected = m_model.SelectedRow();
    if (selected < 0)
        return;
    m_model.ApplyToSelected();
    // The explanation is shown again from the model after the apply. ChangeValue sends no text
    // event, so this cannot run ApplyToSelected again.
    riz::FindControl<wxTextCtrl>(this, "IDC_EXPLANATION")
        ->ChangeValue(wxString::FromUTF8(m_model.m_strExplanation));
    // Only the selected list row is rewritten, not the whole list, so the selection and the field
    // being typed in stay as they are.
    const FormTableDialogModel::Row row = m_model.Rows()[static_cast<std::size_t>(selected)];
    m_list->SetItem(selected, 0, wxString::FromUTF8(row.text));
    m_list->SetItem(selected, 1, wxString::FromUTF8(row.width));
    m_list->SetItem(selected, 2, wxString::FromUTF8(row.alignment));
}

void CFormTableDlg::OnRowSelected(wxListEvent& event) {
    if (m_bFilling)
        return;
    ReadFields();
    // The fields are read into the model before it switches rows. The fields then show the new
    // row's values.
    m_model.SelectRow(static_cast<int>(event.GetIndex()));
    TransferDataToWindow();
    UpdateButtons();
}

void CFormTableDlg::OnRowDeselected(wxListEvent&) {
    // Only a deselect that leaves no row selected counts. The model then gets row -1, and the
    // buttons follow its states.
    if (m_bFilling || m_list->GetSelectedItem() >= 0)
        return;
    ReadFields();
    m_model.SelectRow(-1);
    UpdateButtons();
}

void CFormTableDlg::OnFieldChanged(wxCommandEvent&) {
    ApplyToSelected();
}

void CFormTableDlg::OnCodeChosen(wxCommandEvent& event) {
    // The picked entry is put into the field first, because ApplyToSelected reads the code text
    // from the field.
    riz::FindControl<wxComboBox>(this, "IDC_CODE")->ChangeValue(event.GetString());
    ApplyToSelected();
}

void CFormTableDlg::OnNewColumn(wxCommandEvent&) {
    ReadFields();
    m_model.NewColumn();
    FillList();
    ShowSelection();
    UpdateButtons();
    // The focus goes to the code box so that the new column's code can be typed at once.
    riz::FindControl<wxComboBox>(this, "IDC_CODE")->SetFocus();
}

void CFormTableDlg::OnDeleteColumn(wxCommandEvent&) {
    ReadFields();
    m_model.DeleteColumn();
    FillList();
    UpdateButtons();
}

void CFormTableDlg::OnMoveLeft(wxCommandEvent&) {
    ReadFields();
    m_model.MoveLeft();
    FillList();
    ShowSelection();
    UpdateButtons();
}

void CFormTableDlg::OnMoveRight(wxCommandEvent&) {
    ReadFields();
    m_model.MoveRight();
    FillList();
    ShowSelection();
    UpdateButtons();
}

void CFormTableDlg::OnFont(wxCommandEvent&) {
    const int selected = m_model.SelectedRow();
    if (selected < 0)
        return;
    // The list row index is the column's position, so the iterator is advanced that many steps
    // into m_columns.
    const CFormTableEntry& column = *std::next(m_model.Table().m_columns.begin(), selected);
    riz::LogFont font = column.m_font;
    int tenthsOfPoint = 0;
    // The font dialog starts at the column font's point size, derived from its stored height.
    // After OK, the model gets both the font and the chosen size in tenths of a point.
    if (ChooseElementFont(font, LogFontHeightToPointSize(font.height), tenthsOfPoint))
        m_model.ColumnFontChosen(font, tenthsOfPoint);
}

void CFormTableDlg::OnColour(wxCommandEvent&) {
    const int selected = m_model.SelectedRow();
    if (selected < 0)
        return;
    riz::Colour colour = std::next(m_model.Table().m_columns.begin(), selected)->m_colour;
    // The colour reaches the model only when the colour dialog ends with OK.
    if (ChooseElementColour(this, colour))
        m_model.ColumnColourChosen(colour);
}

void CFormTableDlg::OnOk(wxCommandEvent&) {
    // The list's widths and the table's flags are kept even when a field is
    // refused and the dialog stays open.
    ReadFields();
    m_model.Ok({m_list->GetColumnWidth(0), m_list->GetColumnWidth(1), m_list->GetColumnWidth(2)});
    // Validate runs the window validators, then TransferDataFromWindow checks the width. If either
    // fails, the dialog stays open.
    if (Validate() && TransferDataFromWindow())
        EndModal(wxID_OK);
}

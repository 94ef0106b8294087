/*
 * Runs the text element's dialog, keeping every edited value in a FormTextDialogModel built from
 * the element and the screen's vertical PPI. The constructor fills a two-column list with the
 * codes offered for texts and remembers them in m_codes in the same order. Each handler that
 * changes the model follows the same order: it reads the fields into the model with
 * TransferDataFromWindow, lets the model act, then writes the fields back with
 * TransferDataToWindow, so text typed but not yet read is not lost. Edit writes the model into the
 * element only when the dialog ends with OK.
 */
#include "editor/dialogs/ui/form_text_dlg.h"

#include "editor/dialogs/ui/element_dialog_helpers.h"
#include "layout/form_text.h"
#include "platform/ui/report_ctrl.h"
#include "platform/ui/xrc_dialog.h"

#include <algorithm>
#include <wx/choice.h>
#include <wx/gdicmn.h>
#include <wx/textctrl.h>

void InitElementDialogResources();

namespace {

constexpr int kCodeColumnWidth = 150;
constexpr int kExplanationColumnWidth = 1000;

} // namespace

CFormTextDlg::CFormTextDlg(wxWindow* parent, const CFormText& element)
    : m_model(element, wxGetDisplayPPI().y) {
    riz::LoadXrcDialog(this, parent, "CFormTextDlg", InitElementDialogResources);
    m_codeList = riz::FindControl<riz::CReportCtrl>(this, "IDC_CODES");
    m_codeList->InsertColumn(0, "Text", wxLIST_FORMAT_LEFT, kCodeColumnWidth);
    m_codeList->InsertColumn(1, wxString::FromUTF8("Erkl\xC3\xA4rung"), wxLIST_FORMAT_LEFT,
                             kExplanationColumnWidth);
    // m_codes holds the rows in list order, so a list row index picks the same code from m_codes
    // in OnCodeActivated.
    m_codes = CurrentCodeTable().OfferedCodes(kCodeForTexts);
    for (std::size_t i = 0; i < m_codes.size(); ++i) {
        const long row =
            m_codeList->InsertItem(static_cast<long>(i), wxString::FromUTF8(m_codes[i].text));
        m_codeList->SetItem(row, 1, wxString::FromUTF8(m_codes[i].explanation));
    }

    m_codeList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CFormTextDlg::OnCodeActivated, this);
    Bind(wxEVT_BUTTON, &CFormTextDlg::OnFont, this, XRCID("IDC_FONT"));
    Bind(wxEVT_BUTTON, &CFormTextDlg::OnColour, this, XRCID("IDC_COLOR"));
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

bool CFormTextDlg::Edit(wxWindow* parent, CFormText& element) {
    CFormTextDlg dialog(parent, element);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    dialog.m_model.ApplyTo(element);
    return true;
}

bool CFormTextDlg::TransferDataToWindow() {
    riz::FindControl<wxTextCtrl>(this, "IDC_TEXT")->ChangeValue(TextToField(m_model.m_strText));
    riz::FindControl<wxTextCtrl>(this, "IDC_FONT_DESCRIPTION")
        ->ChangeValue(wxString::FromUTF8(m_model.FontDescription()));
    // The choice index is the alignment value itself, because TransferDataFromWindow stores
    // GetSelection straight back. Clamping maps a stored value outside left..right to the nearest
    // end, so a value below left selects left.
    riz::FindControl<wxChoice>(this, "IDC_ALIGN")
        ->SetSelection(std::clamp(m_model.m_nAlign, kTextAlignLeft, kTextAlignRight));
    return true;
}

bool CFormTextDlg::TransferDataFromWindow() {
    m_model.m_strText = TextFromField(riz::FindControl<wxTextCtrl>(this, "IDC_TEXT")->GetValue());
    m_model.m_nAlign = riz::FindControl<wxChoice>(this, "IDC_ALIGN")->GetSelection();
    return true;
}

void CFormTextDlg::OnCodeActivated(wxListEvent&) {
    // -1 means no row is selected, and such an activation does nothing.
    const int row = m_codeList->GetSelectedItem();
    if (row < 0)
        return;
    TransferDataFromWindow();
    m_model.CodeChosen(m_codes[static_cast<std::size_t>(row)]);
    TransferDataToWindow();
}

void CFormTextDlg::OnFont(wxCommandEvent&) {
    riz::LogFont font = m_model.m_font;
    int tenthsOfPoint = 0;
    // The font dialog works on a copy, so cancelling leaves the model's font as it was. The chosen
    // size comes back in tenths of a point and goes to FontChosen.
    if (!ChooseElementFont(font, m_model.m_dPointSize, tenthsOfPoint))
        return;
    TransferDataFromWindow();
    m_model.FontChosen(font, tenthsOfPoint);
    TransferDataToWindow();
}

void CFormTextDlg::OnColour(wxCommandEvent&) {
    // No field shows the colour, so no transfer is needed around this call.
    ChooseElementColour(this, m_model.m_colour);
}

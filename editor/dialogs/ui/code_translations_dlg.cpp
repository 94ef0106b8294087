/*
 * Runs the translations dialog over a code table. The list shows one row per code, and selecting a
 * row copies its three texts into the edit fields. Each edit writes straight back into the model
 * and the list row. OK first looks for a translation used twice, then saves the table with the
 * list's column widths. Every other way out goes through EndModal, where the model restores the
 * texts it held at opening.
 */
#include "editor/dialogs/ui/code_translations_dlg.h"

#include "platform/message_box.h"
#include "platform/ui/report_ctrl.h"
#include "platform/ui/xrc_dialog.h"

#include <wx/textctrl.h>

void InitElementDialogResources();

CCodeTranslations::CCodeTranslations(wxWindow* parent, CCodeTable& table) : m_model(table) {
    riz::LoadXrcDialog(this, parent, "CCodeTranslations", InitElementDialogResources);
    m_list = riz::FindControl<riz::CReportCtrl>(this, "IDC_LIST");
    const ListColumnWidths widths = CodeTranslationsModel::StoredColumnWidths();
    m_list->InsertColumn(0, "OriginalCode", wxLIST_FORMAT_LEFT, widths[0]);
    m_list->InsertColumn(1,
                         wxString::FromUTF8("\xC3\x9C"
                                            "bersetzung"),
                         wxLIST_FORMAT_LEFT, widths[1]);
    m_list->InsertColumn(2, wxString::FromUTF8("Erkl\xC3\xA4rung"), wxLIST_FORMAT_LEFT, widths[2]);
    // Rows are inserted in table order, so a list index is also the index into the model's table,
    // which OnRowSelected and OnEditChanged rely on.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const long row =
            m_list->InsertItem(static_cast<long>(i), wxString::FromUTF8(table[i].m_strCode));
        m_list->SetItem(row, 1, wxString::FromUTF8(table[i].m_strTranslation));
        m_list->SetItem(row, 2, wxString::FromUTF8(table[i].m_strExplanation));
    }

    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &CCodeTranslations::OnRowSelected, this);
    Bind(wxEVT_TEXT, &CCodeTranslations::OnEditChanged, this, XRCID("IDC_TRANSLATION"));
    Bind(wxEVT_TEXT, &CCodeTranslations::OnEditChanged, this, XRCID("IDC_EXPLANATION"));
    Bind(wxEVT_BUTTON, &CCodeTranslations::OnOk, this, wxID_OK);
    // No Cancel button: Escape and the close box cancel (wx would take OK
    // for a missing Cancel).
    SetEscapeId(wxID_CANCEL);
    // The char hook sees Escape before the focused control does, so Escape ends the dialog through
    // the overridden EndModal even while a text field has the focus.
    Bind(wxEVT_CHAR_HOOK, &CCodeTranslations::OnCharHook, this);
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
    m_list->SelectItem(0, true);
}

void CCodeTranslations::EndModal(int retCode) {
    // Restoring here covers Escape, the close box and any other non-OK code in one place, since
    // typed texts went into the table as they were typed.
    if (retCode != wxID_OK)
        m_model.RestoreOpeningTexts();
    wxDialog::EndModal(retCode);
}

void CCodeTranslations::OnCharHook(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
        EndModal(wxID_CANCEL);
    else
        event.Skip();
}

void CCodeTranslations::OnRowSelected(wxListEvent& event) {
    const CCode& code = m_model.Table()[static_cast<std::size_t>(event.GetIndex())];
    // ChangeValue sends no text event, unlike SetValue, so filling the fields does not run
    // OnEditChanged and write the row back onto itself.
    riz::FindControl<wxTextCtrl>(this, "IDC_CODE")->ChangeValue(wxString::FromUTF8(code.m_strCode));
    riz::FindControl<wxTextCtrl>(this, "IDC_TRANSLATION")
        ->ChangeValue(wxString::FromUTF8(code.m_strTranslation));
    riz::FindControl<wxTextCtrl>(this, "IDC_EXPLANATION")
        ->ChangeValue(wxString::FromUTF8(code.m_strExplanation));
}

void CCodeTranslations::OnEditChanged(wxCommandEvent&) {
    // Both fields are stored on each keystroke in either one, so the row always holds what both
    // fields show.
    const int row = m_list->GetSelectedItem();
    if (row < 0)
        return;
    const wxString translation = riz::FindControl<wxTextCtrl>(this, "IDC_TRANSLATION")->GetValue();
    const wxString explanation = riz::FindControl<wxTextCtrl>(this, "IDC_EXPLANATION")->GetValue();
    m_model.SetTranslation(static_cast<std::size_t>(row), translation.utf8_string());
    m_model.SetExplanation(static_cast<std::size_t>(row), explanation.utf8_string());
    m_list->SetItem(row, 1, translation);
    m_list->SetItem(row, 2, explanation);
}

void CCodeTranslations::OnOk(wxCommandEvent&) {
    if (const auto duplicate = m_model.FindDuplicate()) {
        riz::ShowMessageBox(*duplicate, riz::MsgButtons::Ok, riz::MsgIcon::Exclamation);
        return;
    }
    const ListColumnWidths widths = {m_list->GetColumnWidth(0), m_list->GetColumnWidth(1),
                                     m_list->GetColumnWidth(2)};
    // A failed save is reported, but the dialog still closes with OK, so the typed texts are not
    // restored and stay in effect.
    if (const auto error = m_model.Save(widths))
        riz::ShowMessageBox(*error, riz::MsgButtons::Ok, riz::MsgIcon::Exclamation);
    EndModal(wxID_OK);
}

/*
 * Edits a LayoutChoice: a set of layout file names, each with a button that opens a file chooser
 * in the layout folder, plus three print checkboxes. The dialog edits its own copy of the choice.
 * TransferDataToWindow and TransferDataFromWindow move that copy to and from the controls. The
 * window placement is restored in the constructor and saved in EndModal.
 */
#include "regatta/database/ui/layout_dlg.h"

#include "platform/ui/xrc_dialog.h"
#include "platform/ui/ui_helpers.h"
#include "regatta/database/ui/database_dialog_resources.h"
#include "regatta/database/ui/select_file_dlg.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>

namespace {

constexpr char kPlacementKey[] = "LayoutDialog";

} // namespace

CLayoutDlg::CLayoutDlg(wxWindow* parent, LayoutChoice choice, std::string layoutFolder)
    : m_choice(std::move(choice)), m_strLayoutFolder(std::move(layoutFolder)) {
    database_dialogs::LoadDialog(this, parent, "CLayoutDlg");
    // Control ids are numbered from 0: slot 2 uses IDC_LAYOUT2 and IDC_CHOOSE2, and its button's
    // lambda captures 2 so OnChooseFile knows which name to replace.
    for (std::size_t i = 0; i < m_editLayout.size(); ++i) {
        const std::string number = std::to_string(i);
        m_editLayout[i] = riz::FindControl<wxTextCtrl>(this, ("IDC_LAYOUT" + number).c_str());
        Bind(
            wxEVT_BUTTON, [this, i](wxCommandEvent&) { OnChooseFile(i); },
            XRCID(("IDC_CHOOSE" + number).c_str()));
    }
    m_checkAll = riz::FindControl<wxCheckBox>(this, "IDC_PRINT_ALL");
    m_checkJunior = riz::FindControl<wxCheckBox>(this, "IDC_PRINT_JUNIOR");
    m_checkSenior = riz::FindControl<wxCheckBox>(this, "IDC_PRINT_SENIOR");
    GetSizer()->SetSizeHints(this);
    riz::RestoreWindowPlacement(kPlacementKey, this);
}

bool CLayoutDlg::TransferDataToWindow() {
    for (std::size_t i = 0; i < m_editLayout.size(); ++i)
        m_editLayout[i]->ChangeValue(wxString::FromUTF8(m_choice.layoutNames[i]));
    m_checkAll->SetValue(m_choice.printAll);
    m_checkJunior->SetValue(m_choice.printJunior);
    m_checkSenior->SetValue(m_choice.printSenior);
    return true;
}

bool CLayoutDlg::TransferDataFromWindow() {
    for (std::size_t i = 0; i < m_editLayout.size(); ++i)
        m_choice.layoutNames[i] = m_editLayout[i]->GetValue().utf8_string();
    m_choice.printAll = m_checkAll->GetValue();
    m_choice.printJunior = m_checkJunior->GetValue();
    m_choice.printSenior = m_checkSenior->GetValue();
    return true;
}

void CLayoutDlg::EndModal(int retCode) {
    riz::SaveWindowPlacement(kPlacementKey, this);
    wxDialog::EndModal(retCode);
}

void CLayoutDlg::OnChooseFile(std::size_t index) {
    TransferDataFromWindow(); // what was typed is kept
    CSelectFileDlg chooser(nullptr, m_strLayoutFolder, m_choice.layoutNames[index]);
    if (chooser.ShowModal() != wxID_OK)
        return;
    // Only the chosen slot changes; writing the whole copy back also restores the other slots'
    // typed text, which was copied in before the chooser opened.
    m_choice.layoutNames[index] = chooser.GetFileName();
    TransferDataToWindow();
}

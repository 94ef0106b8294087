/*
 * Loads the settings dialog from the regatta resources and copies three checkboxes and two texts
 * between the public members and the controls, found by their XRC names.
 */
#include "regatta/dialogs/ui/options_dlg.h"

#include "platform/ui/xrc_dialog.h"
#include "regatta/dialogs/ui/regatta_dlg.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

COptionsDlg::COptionsDlg(wxWindow* parent) {
    LoadRegattaDialogResource(this, parent, "COptionsDlg");
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

// Looks the control up by name on each call instead of keeping a pointer.
wxCheckBox* COptionsDlg::Check(const char* name) const {
    return riz::FindControl<wxCheckBox>(this, name);
}

wxTextCtrl* COptionsDlg::Edit(const char* name) const {
    return riz::FindControl<wxTextCtrl>(this, name);
}

bool COptionsDlg::TransferDataToWindow() {
    Check("IDC_AUTO_SAVE")->SetValue(m_bAutoSave);
    Check("IDC_AUTO_PRINT_ALL")->SetValue(m_bAutoPrintAll);
    Check("IDC_FILL_A")->SetValue(m_bFillA);
    // ChangeValue sets the text without sending a text-changed event.
    Edit("IDC_RANK1_TEXT")->ChangeValue(wxString::FromUTF8(m_strRank1Text));
    Edit("IDC_RANK2_TEXT")->ChangeValue(wxString::FromUTF8(m_strRank2Text));
    return true;
}

bool COptionsDlg::TransferDataFromWindow() {
    m_bAutoSave = Check("IDC_AUTO_SAVE")->GetValue();
    m_bAutoPrintAll = Check("IDC_AUTO_PRINT_ALL")->GetValue();
    m_bFillA = Check("IDC_FILL_A")->GetValue();
    m_strRank1Text = Edit("IDC_RANK1_TEXT")->GetValue().utf8_string();
    m_strRank2Text = Edit("IDC_RANK2_TEXT")->GetValue().utf8_string();
    return true;
}

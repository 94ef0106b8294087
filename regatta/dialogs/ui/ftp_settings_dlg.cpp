/*
 * Loads the FTP settings dialog from the regatta resources and moves its values between the public
 * members and the controls. Two text controls share the password, and only one is shown at a time.
 * GetPasswordField picks the shown one, so both transfer methods and the show toggle read and
 * write whichever field is visible.
 */
#include "regatta/dialogs/ui/ftp_settings_dlg.h"

#include "platform/ui/xrc_dialog.h"
#include "regatta/dialogs/ui/regatta_dlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CFtpSettingsDlg::CFtpSettingsDlg(wxWindow* parent, bool passwordKeptBeyondSession) {
    LoadRegattaDialogResource(this, parent, "CFtpSettingsDlg");
    m_editServer = riz::FindControl<wxTextCtrl>(this, "IDC_SERVER");
    m_editUserName = riz::FindControl<wxTextCtrl>(this, "IDC_USER_NAME");
    m_editPassword = riz::FindControl<wxTextCtrl>(this, "IDC_PASSWORD");
    m_editPasswordPlain = riz::FindControl<wxTextCtrl>(this, "IDC_PASSWORD_PLAIN");
    m_btnShow = riz::FindControl<wxButton>(this, "IDC_SHOW_PASSWORD");
    m_textSessionOnly = riz::FindControl<wxStaticText>(this, "IDC_PASSWORD_SESSION_ONLY");
    // The note shows only when the password is not kept beyond the session.
    m_textSessionOnly->Show(!passwordKeptBeyondSession);
    m_checkAutoUpdate = riz::FindControl<wxCheckBox>(this, "IDC_AUTO_UPDATE");
    m_btnShow->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnShowPassword(); });
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

bool CFtpSettingsDlg::IsPasswordShown() const {
    // The visibility of the plain field alone tells the state; no separate flag is kept.
    return m_editPasswordPlain->IsShown();
}

wxTextCtrl* CFtpSettingsDlg::GetPasswordField() const {
    return IsPasswordShown() ? m_editPasswordPlain : m_editPassword;
}

bool CFtpSettingsDlg::TransferDataToWindow() {
    m_editServer->ChangeValue(wxString::FromUTF8(m_strServer));
    m_editUserName->ChangeValue(wxString::FromUTF8(m_strUserName));
    GetPasswordField()->ChangeValue(wxString::FromUTF8(m_strPassword));
    m_checkAutoUpdate->SetValue(m_bAutoUpdate);
    return true;
}

bool CFtpSettingsDlg::TransferDataFromWindow() {
    m_strServer = m_editServer->GetValue().utf8_string();
    m_strUserName = m_editUserName->GetValue().utf8_string();
    m_strPassword = GetPasswordField()->GetValue().utf8_string();
    m_bAutoUpdate = m_checkAutoUpdate->GetValue();
    return true;
}

void CFtpSettingsDlg::OnShowPassword() {
    const bool show = !IsPasswordShown();
    wxTextCtrl* from = GetPasswordField();
    wxTextCtrl* to = show ? m_editPasswordPlain : m_editPassword;
    // The text is moved rather than copied: the field being hidden is cleared, so only the visible
    // field holds the password.
    to->ChangeValue(from->GetValue());
    from->ChangeValue(wxString());
    from->Hide();
    to->Show();
    m_btnShow->SetLabel(show ? "Verbergen" : "Anzeigen");
    // Re-lays out the dialog, because one field was hidden and another shown.
    Layout();
}

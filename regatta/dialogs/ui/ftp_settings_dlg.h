// "FTP Upload Einstellungen": server, user, password and AutoUpdate. A value
// carrier: the caller sets the members, runs ShowModal and reads them back
// after OK; where the password is kept is the settings' business (secret
// store or session, password_store.h), never this dialog's. The password
// shows hidden; "Anzeigen" swaps the hidden field for a plain one holding
// the same text, and "Verbergen" swaps back. Where no store keeps it beyond
// the running program, a note below the field says so.
#pragma once

#include <string>
#include <wx/dialog.h>

class wxButton;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

class CFtpSettingsDlg : public wxDialog {
public:
    // `passwordKeptBeyondSession`: what the password store answers
    // (PasswordStore::KeepsPasswordsBeyondSession); false shows the note.
    CFtpSettingsDlg(wxWindow* parent, bool passwordKeptBeyondSession);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // Whether the password is shown in plain text.
    bool IsPasswordShown() const;
    // The field that holds the password now (the hidden or the plain one).
    wxTextCtrl* GetPasswordField() const;
    wxButton* GetShowButton() const { return m_btnShow; }
    // "Kein Schlüsselbund verfügbar: ...", shown only for a session's password.
    wxStaticText* GetSessionOnlyNote() const { return m_textSessionOnly; }

    std::string m_strServer;
    std::string m_strUserName;
    std::string m_strPassword;
    bool m_bAutoUpdate = false;

private:
    void OnShowPassword();

    wxTextCtrl* m_editServer;
    wxTextCtrl* m_editUserName;
    wxTextCtrl* m_editPassword;      // hidden characters
    wxTextCtrl* m_editPasswordPlain; // readable, shown instead after "Anzeigen"
    wxButton* m_btnShow;
    wxStaticText* m_textSessionOnly;
    wxCheckBox* m_checkAutoUpdate;
};

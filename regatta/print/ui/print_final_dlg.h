// The dialog "Endstand drucken ...": which age classes and which lists the
// final standings print holds. Values in and out through the public members;
// the caller copies them in, runs ShowModal and reads them back after OK.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxCheckBox;

class CPrintFinalDlg : public wxDialog {
public:
    // `rank1Text` and `rank2Text` name the two ranking lists (the settings
    // Rank1Text and Rank2Text); an empty name keeps the dialog's own label.
    CPrintFinalDlg(wxWindow* parent, const std::string& rank1Text, const std::string& rank2Text);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    bool m_bRanking2 = false;
    bool m_bRanking1 = false;
    bool m_bComplete = false;
    bool m_bAll = false;
    bool m_bJunior = false;
    bool m_bSenior = false;

private:
    wxCheckBox* Check(const char* name) const;
};

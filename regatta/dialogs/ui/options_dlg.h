// "Einstellungen": the program settings AutoSave, AutoPrintAll, FillA and
// the names of the two ranking lists. A value carrier: the caller sets the
// members, runs ShowModal and reads them back after OK.
#pragma once

#include <string>
#include <wx/dialog.h>

class wxCheckBox;
class wxTextCtrl;

class COptionsDlg : public wxDialog {
public:
    explicit COptionsDlg(wxWindow* parent);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    bool m_bAutoSave = false;
    bool m_bAutoPrintAll = false;
    bool m_bFillA = false;
    std::string m_strRank1Text;
    std::string m_strRank2Text;

private:
    wxCheckBox* Check(const char* name) const;
    wxTextCtrl* Edit(const char* name) const;
};

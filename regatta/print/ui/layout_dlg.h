// The layouts dialog ("Drucklayouts"): the layout file of each kind of print
// and which age-class parts are printed. Each "..." picks a file from the
// layout folder with CSelectFileDlg. The caller reads GetChoice() after OK
// and stores it; Cancel leaves everything as it was.
#pragma once

#include "regatta/settings/layout_choice.h"

#include <wx/dialog.h>

#include <array>
#include <string>

class wxCheckBox;
class wxTextCtrl;

class CLayoutDlg : public wxDialog {
public:
    // `layoutFolder` is where "..." looks for files.
    CLayoutDlg(wxWindow* parent, LayoutChoice choice, std::string layoutFolder);

    const LayoutChoice& GetChoice() const { return m_choice; }

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    // Stores the placement, then ends the dialog.
    void EndModal(int retCode) override;

private:
    void OnChooseFile(std::size_t index);

    LayoutChoice m_choice;
    std::string m_strLayoutFolder;
    std::array<wxTextCtrl*, 8> m_editLayout{};
    wxCheckBox* m_checkAll = nullptr;
    wxCheckBox* m_checkJunior = nullptr;
    wxCheckBox* m_checkSenior = nullptr;
};

// "Wertungssystem": the choice of the scoring system when a regatta is
// started. After OK (or a double-click on a system) GetType() is the chosen
// ScoreSystemType.
#pragma once

#include <wx/dialog.h>

class wxListBox;
class wxTextCtrl;

class CSelectScoreSystemDlg : public wxDialog {
public:
    explicit CSelectScoreSystemDlg(wxWindow* parent);

    int GetType() const { return m_nType; }

    wxListBox* GetList() const { return m_list; }
    wxTextCtrl* GetDescriptionEdit() const { return m_description; }

private:
    void OnSelchangeList();
    void OnDblclkList();

    wxListBox* m_list;
    wxTextCtrl* m_description;
    int m_nType = 0;
};

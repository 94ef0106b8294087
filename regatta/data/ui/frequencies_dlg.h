// The channel overview ("Quarzübersicht"): for the chosen band, every
// channel a sailor has a crystal for as a tree item, the owners under it,
// and the selected owner's data. Changes nothing.
#pragma once

#include "regatta/data/sailor.h"

#include <wx/dialog.h>

class CRegatta;
class wxChoice;
class wxTextCtrl;
class wxTreeCtrl;
class wxTreeEvent;

class CFrequenciesDlg : public wxDialog {
public:
    // The sailors are not owned and must outlive the dialog. Shows band 0.
    CFrequenciesDlg(wxWindow* parent, const CSailorList& sailors);

    // Rebuilds the tree for the band (in MHz).
    void FillTree(int band);

private:
    void OnBandChosen(wxCommandEvent& event);
    void OnSelectionChanged(wxTreeEvent& event);

    const CSailorList& m_sailors;
    wxChoice* m_comboBand = nullptr;
    wxTreeCtrl* m_tree = nullptr;
    wxTextCtrl* m_editInfo = nullptr;
};

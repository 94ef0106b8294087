/*
 * Lists the scoring systems of ScoreSystemChoices, each item carrying its type, and shows the
 * selected one's description beside the list. Each selection change updates m_nType and the
 * description. A double-click accepts the dialog as OK would.
 */
#include "regatta/data/ui/select_score_system_dlg.h"

#include "regatta/data/score_setup_dialog_model.h"
#include "regatta/data/ui/score_dialog_controls.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstdint>

CSelectScoreSystemDlg::CSelectScoreSystemDlg(wxWindow* parent) {
    riz::LoadDialogResource(this, parent, "CSelectScoreSystemDlg");
    m_list = riz::FindControl<wxListBox>(this, "IDC_SYSTEMS");
    m_description = riz::FindControl<wxTextCtrl>(this, "IDC_DESCRIPTION");
    for (const ScoreSystemChoice& choice : ScoreSystemChoices()) {
        const int position = m_list->Append(wxString::FromUTF8(choice.name));
        // The type travels as the item's client data, widened through intptr_t; OnSelchangeList
        // reads it back.
        m_list->SetClientData(position, reinterpret_cast<void*>(std::intptr_t{choice.type}));
    }
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelchangeList(); });
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnDblclkList(); });
    GetSizer()->SetSizeHints(this);
    // Setting the selection in code sends no selection event, so the handler is called directly;
    // GetType is then valid even if the user never clicks.
    m_list->SetSelection(0);
    OnSelchangeList();
    CentreOnParent();
}

void CSelectScoreSystemDlg::OnSelchangeList() {
    std::string description;
    const int selection = m_list->GetSelection();
    if (selection != wxNOT_FOUND) {
        // With nothing selected, m_nType keeps its previous value and the text becomes empty.
        m_nType =
            static_cast<int>(reinterpret_cast<std::intptr_t>(m_list->GetClientData(selection)));
        for (const ScoreSystemChoice& choice : ScoreSystemChoices())
            if (choice.type == m_nType)
                description = choice.description;
    }
    // The descriptions keep the Windows line ends; the edit shows '\n'.
    wxString text = wxString::FromUTF8(description);
    text.Replace("\r\n", "\n");
    m_description->ChangeValue(text);
}

void CSelectScoreSystemDlg::OnDblclkList() {
    OnSelchangeList();
    // Validation and transfer must succeed first; otherwise the dialog stays open.
    if (Validate() && TransferDataFromWindow())
        EndModal(wxID_OK);
}

// The result entry dialog: one group of one race. It works directly on the
// group's members through ResultModel, so every change is in the regatta at
// once and survives Cancel (Escape or the close box; there is no Cancel
// button). The caller reads IsCompleted() and GetPrint() after OK and marks
// and refreshes the document whenever HasChanged(), also after Cancel.
#pragma once

#include "platform/ui/field_refusal.h"
#include "regatta/dialogs/result_model.h"

#include <wx/dialog.h>

#include <cstdint>
#include <vector>

class wxCheckBox;
class wxChoice;
class wxListEvent;
class wxRadioButton;
class wxTextCtrl;
namespace riz {
class CReportCtrl;
}

class CResultDlg : public wxDialog {
public:
    // `completed`: the group's done flag; `print`: whether the group's result
    // is printed after OK (profile "Rizazaz"/"AutoPrint"). Regatta, race and
    // group are not owned and must outlive the dialog.
    CResultDlg(wxWindow* parent, CRegatta& regatta, CTurn& turn, CTurnGroup& group, bool completed,
               bool print);

    // After OK: every member placed (the group's new done flag).
    bool IsCompleted() const { return m_bCompleted; }
    bool GetPrint() const;
    // A member was changed while the dialog was open.
    bool HasChanged() const { return m_model.HasChanged(); }

    // Stores the column widths and the placement, then ends the dialog.
    void EndModal(int retCode) override;

private:
    void FillMemberList();
    void FillResultList();
    void SortMembers(int column);
    void ShowSelectedEntry();
    CTurnMember* GetSelectedFinisher() const;
    int GetCheckedPenalty() const;
    // Shows the entry's stored points in the points field and keeps them as
    // the points before the next typing.
    void ShowPoints(CTurnMember& member);
    // The entry's row in the finishing list, if it has one, shows its points.
    void ShowPointsInList(const CTurnMember& member);
    // Judges the points field's text as the user leaves it within the dialog:
    // a number is shown as stored; any other text is refused: the entry the
    // field showed gets its points from before the typing back, and the
    // refusal's box is due. Every action on the entries judges the text
    // first, so a refused text never travels with a move or a re-scoring.
    void AcceptTypedPoints();

    void OnMemberColumnClick(wxListEvent& event);
    void OnMemberActivated(wxListEvent& event);
    void OnResultSelected(wxListEvent& event);
    void OnUp(wxCommandEvent& event);
    void OnDown(wxCommandEvent& event);
    void OnPenalty(wxCommandEvent& event);
    void OnNextGroup(wxCommandEvent& event);
    void OnPointsChanged(wxCommandEvent& event);
    void OnReset(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    ResultModel m_model;
    std::vector<NextGroupChoice> m_nextGroups; // in the order of the choice
    std::vector<CTurnMember*> m_memberRows;    // member list, displayed order
    std::vector<CTurnMember*> m_resultRows;    // finishing list, by place
    int m_memberSortColumn = 0;
    bool m_bCompleted = false;
    // The entry whose points the field shows, and its points when shown.
    CTurnMember* m_pointsEntry = nullptr;
    std::int32_t m_pointsBefore = 0;
    riz::FieldRefusal m_pointsRefusal; // "Geben Sie eine Zahl ein."

    riz::CReportCtrl* m_listMembers = nullptr;
    riz::CReportCtrl* m_listResult = nullptr;
    wxRadioButton* m_penalty[6] = {};
    wxTextCtrl* m_editPoints = nullptr;
    wxTextCtrl* m_editPlace = nullptr;
    wxChoice* m_comboNextGroup = nullptr;
    wxCheckBox* m_checkPrint = nullptr;
    wxCheckBox* m_checkCompleted = nullptr;
};

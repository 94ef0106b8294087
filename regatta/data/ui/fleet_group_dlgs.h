// The three small editors behind the "Manuell..." buttons of the scoring
// systems' dialogs. Each works on its own copy (models in
// regatta/data/group_dialog_model.h and fleet_dialog_model.h); the caller
// takes the result only after OK, so Cancel changes nothing. Negative
// numbers are refused; a check that fails on OK shows its stop message and
// keeps the dialog open.
#pragma once

#include "regatta/data/fleet_dialog_model.h"
#include "regatta/data/group_dialog_model.h"

#include <wx/dialog.h>

class wxListBox;
class wxTextCtrl;

// "Manuelle Gruppeneinteilung": the size of each group; they must add up to
// the given total.
class CGroupDlg : public wxDialog {
public:
    CGroupDlg(wxWindow* parent, std::vector<std::uint32_t> sizes, int total);

    const std::vector<std::uint32_t>& GetSizes() const { return model_.GetSizes(); }
    bool TransferDataFromWindow() override;

    wxListBox* GetGroupList() const { return m_lbGroups; }
    wxTextCtrl* GetStartersEdit() const { return m_starters; }

private:
    void OnSelectGroup();
    void OnChangeStarters();

    GroupSizesModel model_;
    wxListBox* m_lbGroups;
    wxTextCtrl* m_starters;
};

// "Italienisch": the seeding table, row = group in the left list, column =
// result group; every row and column must add up to its group's size.
class CItalianDlg : public wxDialog {
public:
    CItalianDlg(wxWindow* parent, std::vector<std::uint32_t> sizes, const GroupMatrix& table);

    const GroupMatrix& GetTable() const { return model_.GetTable(); }
    bool TransferDataFromWindow() override;

    wxListBox* GetGroupList() const { return m_lbGroups; }
    wxListBox* GetResultGroupList() const { return m_lbResultGroups; }
    wxTextCtrl* GetCountEdit() const { return m_count; }

private:
    void ShowCell();
    void OnChangeCount();

    SeedingTableModel model_;
    wxListBox* m_lbResultGroups;
    wxListBox* m_lbGroups;
    wxTextCtrl* m_count;
};

// "Flottensystem": promotion and relegation counts per group; an entered
// count sets both neighbouring groups. OK refuses groups that move more
// sailors than they have and asks before accepting asymmetric counts.
class CFlottenDlg : public wxDialog {
public:
    CFlottenDlg(wxWindow* parent, std::vector<std::uint32_t> sizes,
                std::vector<std::uint32_t> relegated, std::vector<std::uint32_t> promoted);

    const std::vector<std::uint32_t>& GetPromoted() const { return model_.GetPromoted(); }
    const std::vector<std::uint32_t>& GetRelegated() const { return model_.GetRelegated(); }
    bool TransferDataFromWindow() override;

    wxListBox* GetGroupList() const { return m_lbGroups; }
    wxTextCtrl* GetUpEdit() const { return m_editUp; }
    wxTextCtrl* GetDownEdit() const { return m_editDown; }

private:
    void OnSelectGroup();
    void OnChangeUp();
    void OnChangeDown();
    void RefillList();

    PromotionCountsModel model_;
    wxTextCtrl* m_editUp;
    wxTextCtrl* m_editDown;
    wxListBox* m_lbGroups;
};

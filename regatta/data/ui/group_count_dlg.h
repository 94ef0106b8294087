// Base of the fleet and MMS dialogs, whose group count is typed into a field
// ("Anzahl an Gruppen") next to the number of sailors. A typed count that is
// allowed is applied to the system at once and the lists are refilled; a
// count that is not allowed is ignored while typing and refused on OK.
// "Manuell..." next to the group sizes opens CGroupDlg on the system's sizes.
// The system and the regatta belong to the caller and outlive the dialog.
#pragma once

#include <wx/dialog.h>

#include <cstdint>
#include <vector>

class CRegatta;
class CScoreSystem;
class wxListBox;
class wxTextCtrl;

// The group count a dialog opens with: the default for the number of sailors
// (a regatta being started), or the system's own count (a running regatta).
enum class GroupsAtOpening { Default, Current };

class GroupCountDlgBase : public wxDialog {
public:
    wxTextCtrl* GetGroupsEdit() const { return m_groupsEdit; }
    wxListBox* GetSizesList() const { return m_lbSizes; }

protected:
    // `fillA`: the FillA setting for the group sizes a count gives.
    GroupCountDlgBase(CScoreSystem& system, CRegatta& regatta, bool fillA);

    // Loads the resource, finds the shared controls, shows the number of
    // sailors and the opening group count and applies it (UpdateGroups);
    // the system's current groups are only shown, not formed again, while
    // they still hold every sailor. Called by the derived constructor.
    void InitGroups(wxWindow* parent, const char* resourceName, GroupsAtOpening opening);
    // Reads the field and, when the count is allowed, applies it.
    void UpdateGroups();
    // Empty for an allowed count, else the message refusing it.
    std::string CheckGroups(int groups) const;
    // On OK: false, with the message, when the field's count is not allowed.
    bool AcceptGroupCount();

    // Applies an allowed group count to the system.
    virtual void ApplyGroupCount(int groups) = 0;
    // Applies manually set sizes to the system.
    virtual void ApplyGroupSizes(const std::vector<std::uint32_t>& sizes) = 0;
    // Refills the lists from the system (the base: the group sizes).
    virtual void RefreshLists();
    // Hook for the derived constructor before the first update.
    virtual void FindOwnControls() {}

    CScoreSystem& m_system;
    CRegatta& m_regatta;
    const bool m_bFillA;
    int m_nSailors = 0;
    wxTextCtrl* m_groupsEdit = nullptr;
    wxListBox* m_lbSizes = nullptr;

private:
    int ReadGroupCount() const;
    void OnManualSizes();
};

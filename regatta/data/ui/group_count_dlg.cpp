/*
 * Holds the group-count logic shared by the fleet and MMS dialogs. InitGroups loads the resource,
 * calls the derived FindOwnControls hook, reads the sailor count and picks the opening count. It
 * then either shows the system's current groups or applies that count. Each text change of the
 * groups field runs UpdateGroups, which calls the derived ApplyGroupCount only for an allowed
 * count and then RefreshLists. A derived class must therefore have its controls ready in
 * FindOwnControls before that first update.
 */
#include "regatta/data/ui/group_count_dlg.h"

#include "platform/message_box.h"
#include "platform/ui/ui_helpers.h"
#include "regatta/data/group_dialog_model.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"
#include "regatta/data/ui/fleet_group_dlgs.h"
#include "regatta/data/ui/score_dialog_controls.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

// The constructor only stores its arguments. The derived constructor must call InitGroups itself,
// because virtual calls made from a base constructor would not reach the derived overrides.
GroupCountDlgBase::GroupCountDlgBase(CScoreSystem& system, CRegatta& regatta, bool fillA)
    : m_system(system), m_regatta(regatta), m_bFillA(fillA) {}

void GroupCountDlgBase::InitGroups(wxWindow* parent, const char* resourceName,
                                   GroupsAtOpening opening) {
    riz::LoadDialogResource(this, parent, resourceName);
    m_groupsEdit = riz::FindControl<wxTextCtrl>(this, "IDC_GROUPS");
    m_lbSizes = riz::FindControl<wxListBox>(this, "IDC_SIZES");
    // This must come before the first RefreshLists or UpdateGroups, since those reach derived
    // overrides that use the derived controls.
    FindOwnControls();
    m_nSailors = m_regatta.m_sailors.GetCount();
    riz::DDX_TextInt(false, riz::FindControl<wxTextCtrl>(this, "IDC_SAILORS"), m_nSailors);
    // The system's count is used only when the caller asks for it and it is still allowed for
    // today's number of sailors; otherwise the default count is used.
    const bool current =
        opening == GroupsAtOpening::Current && CheckGroups(m_system.m_nGroups).empty();
    int groups = current ? m_system.m_nGroups : DefaultGroupCount(m_nSailors);
    riz::DDX_TextInt(false, m_groupsEdit, groups);
    m_groupsEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdateGroups(); });
    riz::FindControl<wxButton>(this, "IDC_MANUAL_SIZES")
        ->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnManualSizes(); });
    // Current groups are only shown while they still hold every sailor. If sailors were added
    // since, UpdateGroups applies the count again and forms new sizes.
    if (current && GroupsHoldSailors(m_system, m_nSailors))
        RefreshLists();
    else
        UpdateGroups();
    m_groupsEdit->SetFocus();
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

int GroupCountDlgBase::ReadGroupCount() const {
    int groups = 0;
    riz::DDX_TextInt(true, m_groupsEdit, groups);
    return groups;
}

std::string GroupCountDlgBase::CheckGroups(int groups) const {
    return CheckGroupCount(groups, m_nSailors);
}

void GroupCountDlgBase::UpdateGroups() {
    const int groups = ReadGroupCount();
    if (!CheckGroups(groups).empty())
        return; // not allowed: the lists and the system stay as they are
    ApplyGroupCount(groups);
    RefreshLists();
}

bool GroupCountDlgBase::AcceptGroupCount() {
    const std::string message = CheckGroups(ReadGroupCount());
    if (message.empty())
        return true;
    riz::ShowMessageBox(message, riz::MsgButtons::Ok, riz::MsgIcon::Stop);
    // The focus returns to the groups field so the refused count can be corrected.
    m_groupsEdit->SetFocus();
    return false;
}

void GroupCountDlgBase::RefreshLists() {
    riz::FillListBox(m_lbSizes, GroupSizeItems(m_system.m_groupSizes));
}

void GroupCountDlgBase::OnManualSizes() {
    // The editor works on the system's applied groups, not on the field, which may hold a count
    // that was not applied; nothing opens without at least one group.
    if (ReadGroupCount() < 1 || m_system.m_nGroups < 1)
        return;
    std::vector<std::uint32_t> sizes = m_system.m_groupSizes;
    // Pads with zeros or truncates to exactly one entry per group: sizes {10, 10} with three
    // groups become {10, 10, 0}.
    sizes.resize(static_cast<std::size_t>(m_system.m_nGroups), 0);
    CGroupDlg dialog(this, sizes, m_nSailors);
    // Cancel leaves the system untouched; only OK applies the edited sizes.
    if (dialog.ShowModal() != wxID_OK)
        return;
    ApplyGroupSizes(dialog.GetSizes());
    RefreshLists();
}

/*
 * The HMS dialogs offer group counts in a choice, each entry carrying its count as client data.
 * Selecting an entry applies SetGroups at once and shows the second-race and later-races
 * distributions. The MMS dialogs reuse GroupCountDlgBase and only supply how a count or manual
 * sizes reach the CMMSSystem. The reduced dialogs copy the system's group state in their member
 * initialisers before any count is applied, and register a restore for Cancel. The full dialogs
 * write points and discards only on OK, after the count is accepted.
 */
#include "regatta/data/ui/hms_mms_dlgs.h"

#include "platform/message_box.h"
#include "platform/ui/ui_helpers.h"
#include "regatta/data/hms_system.h"
#include "regatta/data/mms_system.h"
#include "regatta/data/regatta.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstdint>

namespace {

void* CountAsClientData(int count) {
    // The count is stored in the pointer value itself, with no allocation; CountOfEntry converts
    // it back through intptr_t.
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(count));
}

} // namespace

// --- HmsDlgBase ---

HmsDlgBase::HmsDlgBase(wxWindow* parent, const char* resourceName, CHMSSystem& system,
                       CRegatta& regatta, GroupsAtOpening opening)
    : m_system(system), m_nSailors(regatta.m_sailors.GetCount()) {
    riz::LoadDialogResource(this, parent, resourceName);
    m_cbGroups = riz::FindControl<wxChoice>(this, "IDC_GROUP_CHOICE");
    m_secondRace = riz::FindControl<wxTextCtrl>(this, "IDC_SECOND_RACE");
    m_laterRaces = riz::FindControl<wxTextCtrl>(this, "IDC_LATER_RACES");
    riz::DDX_TextInt(false, riz::FindControl<wxTextCtrl>(this, "IDC_SAILORS"), m_nSailors);
    for (int count : HmsOfferedGroupCounts(m_nSailors))
        m_cbGroups->Append(wxString::FromUTF8(std::to_string(count)), CountAsClientData(count));
    // The message is shown, but the dialog is still built with whatever counts were offered.
    if (m_nSailors > kHmsMaxSailors)
        riz::ShowMessageBox(HmsTooManySailorsMessage(), riz::MsgButtons::Ok, riz::MsgIcon::Stop);
    if (!m_cbGroups->IsEmpty())
        m_cbGroups->SetSelection(0);
    // When the system's count is not among the entries, the first entry stays selected.
    if (opening == GroupsAtOpening::Current)
        for (unsigned i = 0; i < m_cbGroups->GetCount(); ++i)
            if (CountOfEntry(i) == system.m_nGroups)
                m_cbGroups->SetSelection(static_cast<int>(i));
    // The constructor applies nothing. A base constructor runs before the derived members exist,
    // so applying here would change the system before a reduced dialog's m_openingState had copied
    // it.
    m_cbGroups->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSelChangeGroups(); });
}

int HmsDlgBase::CountOfEntry(unsigned entry) const {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(m_cbGroups->GetClientData(entry)));
}

int HmsDlgBase::GetSelectedCount() const {
    const int selection = m_cbGroups->GetSelection();
    // An empty choice has no selection and yields 0, which OnSelChangeGroups ignores and
    // CheckHmsGroupCount judges on OK.
    if (selection == wxNOT_FOUND)
        return 0;
    return CountOfEntry(static_cast<unsigned>(selection));
}

void HmsDlgBase::OnSelChangeGroups() {
    const int groups = GetSelectedCount();
    if (groups == 0)
        return;
    // The system changes immediately, before OK.
    m_system.SetGroups(groups, m_nSailors);
    m_secondRace->ChangeValue(
        wxString::FromUTF8(CHMSSystem::FormatDistribution(m_system.m_secondRaceSizes)));
    m_laterRaces->ChangeValue(
        wxString::FromUTF8(CHMSSystem::FormatDistribution(m_system.m_laterRaceSizes)));
}

bool HmsDlgBase::AcceptGroupCount() {
    const std::string message = CheckHmsGroupCount(GetSelectedCount(), m_nSailors);
    if (message.empty())
        return true;
    riz::ShowMessageBox(message, riz::MsgButtons::Ok, riz::MsgIcon::Stop);
    return false;
}

CHMSSystemDlg::CHMSSystemDlg(wxWindow* parent, CHMSSystem& system, CRegatta& regatta)
    : HmsDlgBase(parent, "CHMSSystemDlg", system, regatta, GroupsAtOpening::Default),
      m_pointsAndDiscards(this, system) {
    OnSelChangeGroups();
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

bool CHMSSystemDlg::TransferDataFromWindow() {
    if (!AcceptGroupCount())
        return false;
    // Points and discards are written only once the count is accepted. The count already applied
    // to the system stays applied, because this dialog registers no restore.
    m_pointsAndDiscards.ApplyTo(m_system);
    return true;
}

CHMSSystemGroupsDlg::CHMSSystemGroupsDlg(wxWindow* parent, CHMSSystem& system, CRegatta& regatta)
    : HmsDlgBase(parent, "CHMSSystemGroupsDlg", system, regatta, GroupsAtOpening::Current),
      m_openingState(system) {
    OnSelChangeGroups(); // the current count, else the smallest offered one
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
    // The restore is registered after the first apply, and it brings back the state copied before
    // that apply.
    riz::RestoreOnCancel(this, [this] { m_openingState.RestoreTo(m_system); });
}

bool CHMSSystemGroupsDlg::TransferDataFromWindow() {
    return AcceptGroupCount();
}

// --- MMS ---

MmsDlgBase::MmsDlgBase(CMMSSystem& system, CRegatta& regatta, bool fillA)
    : GroupCountDlgBase(system, regatta, fillA), m_mms(system) {}

void MmsDlgBase::ApplyGroupCount(int groups) {
    // The FillA setting given at construction decides how SetGroups forms the sizes.
    m_mms.SetGroups(groups, m_nSailors, m_bFillA);
}

void MmsDlgBase::ApplyGroupSizes(const std::vector<std::uint32_t>& sizes) {
    // The sizes replace the system's as they are; OnManualSizes gave the editor exactly one entry
    // per group.
    m_mms.m_groupSizes = sizes;
}

CMMSSystemDlg::CMMSSystemDlg(wxWindow* parent, CMMSSystem& system, CRegatta& regatta, bool fillA)
    : MmsDlgBase(system, regatta, fillA) {
    InitGroups(parent, "CMMSSystemDlg", GroupsAtOpening::Default);
}

void CMMSSystemDlg::FindOwnControls() {
    // Created in the hook because InitGroups loads the resource first, and before the first update
    // runs.
    m_pointsAndDiscards = std::make_unique<riz::PointsAndDiscardsControls>(this, m_mms);
}

bool CMMSSystemDlg::TransferDataFromWindow() {
    if (!AcceptGroupCount())
        return false;
    m_pointsAndDiscards->ApplyTo(m_mms);
    return true;
}

CMMSSystemGroupsDlg::CMMSSystemGroupsDlg(wxWindow* parent, CMMSSystem& system, CRegatta& regatta,
                                         bool fillA)
    : MmsDlgBase(system, regatta, fillA), m_openingState(system) {
    InitGroups(parent, "CMMSSystemGroupsDlg", GroupsAtOpening::Current);
    riz::RestoreOnCancel(this, [this] { m_openingState.RestoreTo(m_mms); });
}

bool CMMSSystemGroupsDlg::TransferDataFromWindow() {
    return AcceptGroupCount();
}

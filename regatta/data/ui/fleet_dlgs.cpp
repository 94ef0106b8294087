/*
 * Three fleet-system dialogs built on GroupCountDlgBase. FleetDlgBase adds the main-race mode
 * radios, the promotion list and the manual promotion dialog. CFleetSystemDlg also edits the
 * seeding mode, provisional discards, points and discards, and the penalties, and writes all of
 * them back on OK. CFleetSystemGroupsDlg recomputes groups with the stored seeding mode, writes
 * back only the main-race mode, and restores the fleet system on cancel from the state copied at
 * construction. Group counts, sizes, and the promotion and seeding tables go into the fleet system
 * as soon as they are edited.
 */
#include "regatta/data/ui/fleet_dlgs.h"

#include "regatta/data/fleet_system.h"
#include "regatta/data/regatta.h"
#include "regatta/data/ui/fleet_group_dlgs.h"
#include "regatta/data/ui/penalties_dlg.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>

// --- FleetDlgBase ---

FleetDlgBase::FleetDlgBase(CFleetSystem& system, CRegatta& regatta, bool fillA)
    : GroupCountDlgBase(system, regatta, fillA), m_fleet(system) {}

void FleetDlgBase::FindOwnControls() {
    m_lbPromotion = riz::FindControl<wxListBox>(this, "IDC_PROMOTION");
    m_mainItalian = riz::FindControl<wxRadioButton>(this, "IDC_MAIN_ITALIAN");
    m_mainFleet = riz::FindControl<wxRadioButton>(this, "IDC_MAIN_FLEET");
    // The radios start from the stored mode.
    riz::SetRadioChoice({m_mainItalian, m_mainFleet}, m_fleet.m_nMainRaceMode);
    riz::FindControl<wxButton>(this, "IDC_MANUAL_PROMOTION")
        ->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnManualPromotion(); });
}

int FleetDlgBase::GetMainRaceMode() const {
    const int mode = riz::GetRadioChoice({m_mainItalian, m_mainFleet});
    // A negative choice means no radio is selected, so the stored mode is kept.
    return mode < 0 ? m_fleet.m_nMainRaceMode : mode;
}

void FleetDlgBase::RefreshLists() {
    GroupCountDlgBase::RefreshLists();
    // Index 1 is m_mainFleet in the radio order. Only that mode lists promotions; the other mode
    // empties the list.
    riz::FillListBox(m_lbPromotion, GetMainRaceMode() == 1 ? MainRaceCountItems(m_fleet.m_promoted,
                                                                                m_fleet.m_relegated)
                                                           : std::vector<std::string>{});
}

void FleetDlgBase::OnManualPromotion() {
    // Needs at least one group to edit.
    if (m_fleet.m_nGroups < 1)
        return;
    CFlottenDlg dialog(this, m_fleet.m_groupSizes, m_fleet.m_relegated, m_fleet.m_promoted);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Promoted and relegated lists are replaced only when the sub-dialog returns OK, so cancelling
    // it leaves the fleet unchanged.
    m_fleet.m_promoted = dialog.GetPromoted();
    m_fleet.m_relegated = dialog.GetRelegated();
    RefreshLists();
}

// --- CFleetSystemDlg ---

CFleetSystemDlg::CFleetSystemDlg(wxWindow* parent, CFleetSystem& system, CRegatta& regatta,
                                 bool fillA)
    : FleetDlgBase(system, regatta, fillA) {
    InitGroups(parent, "CFleetSystemDlg", GroupsAtOpening::Default);
}

void CFleetSystemDlg::FindOwnControls() {
    FleetDlgBase::FindOwnControls();
    m_lbSeeding = riz::FindControl<wxListBox>(this, "IDC_SEEDING");
    m_seedingItalian = riz::FindControl<wxRadioButton>(this, "IDC_SEEDING_ITALIAN");
    m_seedingDraw = riz::FindControl<wxRadioButton>(this, "IDC_SEEDING_DRAW");
    m_provisionalTies = riz::FindControl<wxRadioButton>(this, "IDC_PROVISIONAL_TIES");
    m_provisionalAll = riz::FindControl<wxRadioButton>(this, "IDC_PROVISIONAL_ALL");
    riz::SetRadioChoice({m_seedingItalian, m_seedingDraw}, m_fleet.m_nSeedingMode);
    riz::SetRadioChoice({m_provisionalTies, m_provisionalAll}, m_fleet.m_nProvisionalDiscard);
    // These controls work on m_fleet, but their values are applied only in TransferDataFromWindow.
    m_pointsAndDiscards = std::make_unique<riz::PointsAndDiscardsControls>(this, m_fleet);
    riz::FindControl<wxButton>(this, "IDC_MANUAL_SEEDING")
        ->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnManualSeeding(); });
    riz::FindControl<wxButton>(this, "IDC_PENALTIES")->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        OnPenalties();
    });
}

int CFleetSystemDlg::GetSeedingMode() const {
    const int mode = riz::GetRadioChoice({m_seedingItalian, m_seedingDraw});
    return mode < 0 ? m_fleet.m_nSeedingMode : mode;
}

void CFleetSystemDlg::ApplyGroupCount(int groups) {
    // Uses the radios' current choices, not the stored modes, so recomputed groups follow the
    // user's unsaved selections.
    ApplyFleetGroupCount(m_fleet, groups, m_nSailors, m_bFillA, GetSeedingMode(),
                         GetMainRaceMode());
}

void CFleetSystemDlg::ApplyGroupSizes(const std::vector<std::uint32_t>& sizes) {
    ApplyFleetGroupSizes(m_fleet, sizes, true, GetSeedingMode(), GetMainRaceMode());
}

void CFleetSystemDlg::RefreshLists() {
    FleetDlgBase::RefreshLists();
    // The seeding table is shown only for mode 0, m_seedingItalian; the other mode empties the
    // list.
    riz::FillListBox(m_lbSeeding, GetSeedingMode() == 0
                                      ? SeedingTableItems(m_fleet.m_pSeedingMatrix.get())
                                      : std::vector<std::string>{});
}

void CFleetSystemDlg::OnManualSeeding() {
    if (m_fleet.m_nGroups < 1)
        return;
    const GroupMatrix table =
        m_fleet.m_pSeedingMatrix ? *m_fleet.m_pSeedingMatrix : GroupMatrix(m_fleet.m_nGroups);
    CItalianDlg dialog(this, m_fleet.m_groupSizes, table);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The matrix is replaced only on the sub-dialog's OK.
    m_fleet.m_pSeedingMatrix = std::make_unique<GroupMatrix>(dialog.GetTable());
    RefreshLists();
}

void CFleetSystemDlg::OnPenalties() {
    // Penalties live on the regatta and are written when the penalties dialog returns OK, before
    // this dialog's own OK.
    CPenaltiesDlg dialog(this, m_regatta.m_nPenalties);
    if (dialog.ShowModal() == wxID_OK)
        m_regatta.m_nPenalties = dialog.GetPenalties();
}

bool CFleetSystemDlg::TransferDataFromWindow() {
    // Returning false keeps the dialog open when the group count is refused.
    if (!AcceptGroupCount())
        return false;
    m_fleet.m_nSeedingMode = GetSeedingMode();
    m_fleet.m_nMainRaceMode = GetMainRaceMode();
    const int provisional = riz::GetRadioChoice({m_provisionalTies, m_provisionalAll});
    // With no provisional radio selected, the stored value stays.
    if (provisional >= 0)
        m_fleet.m_nProvisionalDiscard = provisional;
    m_pointsAndDiscards->ApplyTo(m_fleet);
    return true;
}

// --- CFleetSystemGroupsDlg ---

CFleetSystemGroupsDlg::CFleetSystemGroupsDlg(wxWindow* parent, CFleetSystem& system,
                                             CRegatta& regatta, bool fillA)
    : FleetDlgBase(system, regatta, fillA), m_openingState(system) {
    InitGroups(parent, "CFleetSystemGroupsDlg", GroupsAtOpening::Current);
    // The Apply calls change m_fleet while the dialog is open. Cancel therefore puts back the copy
    // taken in the constructor.
    riz::RestoreOnCancel(this, [this] { m_openingState.RestoreTo(m_fleet); });
}

void CFleetSystemGroupsDlg::ApplyGroupCount(int groups) {
    // This dialog reads no seeding radios, so the stored seeding mode is used.
    ApplyFleetGroupCount(m_fleet, groups, m_nSailors, m_bFillA, m_fleet.m_nSeedingMode,
                         GetMainRaceMode());
}

void CFleetSystemGroupsDlg::ApplyGroupSizes(const std::vector<std::uint32_t>& sizes) {
    ApplyFleetGroupSizes(m_fleet, sizes, false, m_fleet.m_nSeedingMode, GetMainRaceMode());
}

bool CFleetSystemGroupsDlg::TransferDataFromWindow() {
    if (!AcceptGroupCount())
        return false;
    // Only the main-race mode is written back. Group edits are already in m_fleet.
    m_fleet.m_nMainRaceMode = GetMainRaceMode();
    return true;
}

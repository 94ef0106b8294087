// The fleet system's dialogs: CFleetSystemDlg, the full properties dialog
// run when a regatta is started, and CFleetSystemGroupsDlg, the reduced
// dialog run when the groups of a running regatta change. Both apply the
// group count, sizes, seeding table and promotion/relegation counts to the
// system while open; the full dialog writes the modes, the provisional
// discard, the point scheme and the discard table only on OK (its Cancel
// leaves what was applied, and the regatta then keeps its old system). The
// reduced dialog restores the system's groups on Cancel.
#pragma once

#include "regatta/data/fleet_dialog_model.h"
#include "regatta/data/ui/group_count_dlg.h"
#include "regatta/data/ui/score_dialog_controls.h"

#include <memory>

class CFleetSystem;
class wxRadioButton;

// What both fleet dialogs share: the main-race mode, its count list and its
// "Manuell...".
class FleetDlgBase : public GroupCountDlgBase {
public:
    wxListBox* GetPromotionList() const { return m_lbPromotion; }

protected:
    FleetDlgBase(CFleetSystem& system, CRegatta& regatta, bool fillA);

    void FindOwnControls() override;
    void RefreshLists() override;
    // The chosen main-race mode (the system's when none is chosen).
    int GetMainRaceMode() const;

    CFleetSystem& m_fleet;
    wxListBox* m_lbPromotion = nullptr;
    wxRadioButton* m_mainItalian = nullptr;
    wxRadioButton* m_mainFleet = nullptr;

private:
    void OnManualPromotion();
};

class CFleetSystemDlg : public FleetDlgBase {
public:
    CFleetSystemDlg(wxWindow* parent, CFleetSystem& system, CRegatta& regatta, bool fillA);

    bool TransferDataFromWindow() override;

    wxListBox* GetSeedingList() const { return m_lbSeeding; }

private:
    void FindOwnControls() override;
    void ApplyGroupCount(int groups) override;
    void ApplyGroupSizes(const std::vector<std::uint32_t>& sizes) override;
    void RefreshLists() override;
    int GetSeedingMode() const;
    void OnManualSeeding();
    void OnPenalties();

    wxListBox* m_lbSeeding = nullptr;
    wxRadioButton* m_seedingItalian = nullptr;
    wxRadioButton* m_seedingDraw = nullptr;
    wxRadioButton* m_provisionalTies = nullptr;
    wxRadioButton* m_provisionalAll = nullptr;
    std::unique_ptr<riz::PointsAndDiscardsControls> m_pointsAndDiscards;
};

class CFleetSystemGroupsDlg : public FleetDlgBase {
public:
    CFleetSystemGroupsDlg(wxWindow* parent, CFleetSystem& system, CRegatta& regatta, bool fillA);

    bool TransferDataFromWindow() override;

private:
    void ApplyGroupCount(int groups) override;
    void ApplyGroupSizes(const std::vector<std::uint32_t>& sizes) override;

    FleetGroupState m_openingState; // restored on Cancel
};

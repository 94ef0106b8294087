// The HMS and MMS systems' dialogs: for each a full properties dialog run
// when a regatta is started (point scheme and discard table written on OK)
// and a reduced one run when the groups of a running regatta change (its
// Cancel restores the system's groups as they were when it opened). The
// group count applies to the system while the dialog is open. The HMS
// dialogs offer the counts that suit the number of sailors in a list; the
// MMS dialogs take a typed count (GroupCountDlgBase).
#pragma once

#include "regatta/data/group_dialog_model.h"
#include "regatta/data/hms_mms_dialog_model.h"
#include "regatta/data/ui/group_count_dlg.h"
#include "regatta/data/ui/score_dialog_controls.h"

#include <memory>

class CHMSSystem;
class CMMSSystem;
class wxChoice;

// What both HMS dialogs share: the offered counts and the distribution texts.
class HmsDlgBase : public wxDialog {
public:
    wxChoice* GetGroupChoice() const { return m_cbGroups; }
    wxTextCtrl* GetSecondRaceEdit() const { return m_secondRace; }
    wxTextCtrl* GetLaterRacesEdit() const { return m_laterRaces; }

protected:
    // Opens on the system's current count when `opening` asks for it and
    // the count is offered, else on the smallest offered count.
    HmsDlgBase(wxWindow* parent, const char* resourceName, CHMSSystem& system, CRegatta& regatta,
               GroupsAtOpening opening);

    // Applies the selected count (nothing without a selection) and shows
    // the distributions. The derived constructors call it once the opening
    // state is copied.
    void OnSelChangeGroups();
    // On OK: false, with the message, when no offered count is selected.
    bool AcceptGroupCount();

    CHMSSystem& m_system;
    int m_nSailors;

private:
    int CountOfEntry(unsigned entry) const;
    int GetSelectedCount() const;

    wxChoice* m_cbGroups;
    wxTextCtrl* m_secondRace;
    wxTextCtrl* m_laterRaces;
};

class CHMSSystemDlg : public HmsDlgBase {
public:
    CHMSSystemDlg(wxWindow* parent, CHMSSystem& system, CRegatta& regatta);
    bool TransferDataFromWindow() override;

private:
    riz::PointsAndDiscardsControls m_pointsAndDiscards;
};

class CHMSSystemGroupsDlg : public HmsDlgBase {
public:
    CHMSSystemGroupsDlg(wxWindow* parent, CHMSSystem& system, CRegatta& regatta);
    bool TransferDataFromWindow() override;

private:
    HmsGroupState m_openingState; // restored on Cancel
};

// What both MMS dialogs share: applying a count or manual sizes.
class MmsDlgBase : public GroupCountDlgBase {
protected:
    MmsDlgBase(CMMSSystem& system, CRegatta& regatta, bool fillA);
    void ApplyGroupCount(int groups) override;
    void ApplyGroupSizes(const std::vector<std::uint32_t>& sizes) override;

    CMMSSystem& m_mms;
};

class CMMSSystemDlg : public MmsDlgBase {
public:
    CMMSSystemDlg(wxWindow* parent, CMMSSystem& system, CRegatta& regatta, bool fillA);
    bool TransferDataFromWindow() override;

private:
    void FindOwnControls() override;

    std::unique_ptr<riz::PointsAndDiscardsControls> m_pointsAndDiscards;
};

class CMMSSystemGroupsDlg : public MmsDlgBase {
public:
    CMMSSystemGroupsDlg(wxWindow* parent, CMMSSystem& system, CRegatta& regatta, bool fillA);
    bool TransferDataFromWindow() override;

private:
    BaseGroupState m_openingState; // restored on Cancel
};

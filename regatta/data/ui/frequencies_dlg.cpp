/*
 * Builds the channel tree for one band at a time from the sailor list and shows the selected
 * owner's data. Each owner item carries a SailorItemData pointing at its sailor, so the selection
 * handler tells an owner from a channel by whether that data is present. Choosing another band
 * rebuilds the whole tree.
 */
#include "regatta/data/ui/frequencies_dlg.h"

#include "platform/numbers.h"
#include "regatta/data/frequency.h"
#include "regatta/data/ui/channel_dialog_resources.h"
#include "regatta/data/ui/score_dialog_controls.h"

#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace {

// A child item's sailor.
class SailorItemData : public wxTreeItemData {
public:
    // Holds only a pointer into the sailor list; the tree control owns this object and deletes it
    // with its item.
    explicit SailorItemData(const CSailor* sailor) : sailor(sailor) {}
    const CSailor* sailor;
};

} // namespace

CFrequenciesDlg::CFrequenciesDlg(wxWindow* parent, const CSailorList& sailors)
    : m_sailors(sailors) {
    using riz::FindControl;
    riz::LoadChannelDialog(this, parent, "CFrequenciesDlg");
    m_comboBand = FindControl<wxChoice>(this, "IDC_BAND");
    m_tree = FindControl<wxTreeCtrl>(this, "IDC_TREE");
    m_editInfo = FindControl<wxTextCtrl>(this, "IDC_INFO");
    m_comboBand->Bind(wxEVT_CHOICE, &CFrequenciesDlg::OnBandChosen, this);
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &CFrequenciesDlg::OnSelectionChanged, this);
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
    // SetSelection sends no choice event, so the tree for the first band is filled explicitly.
    m_comboBand->SetSelection(0);
    FillTree(kFrequencyDialogBands[0]);
}

void CFrequenciesDlg::FillTree(int band) {
    // Freeze and Thaw suppress repainting while every item is deleted and appended again.
    m_tree->Freeze();
    m_tree->DeleteAllItems();
    const wxTreeItemId root = m_tree->AddRoot(wxString());
    for (const FrequencyTreeItem& item : BuildFrequencyTree(m_sailors, band)) {
        const wxTreeItemId channel = m_tree->AppendItem(root, wxString::FromUTF8(item.text));
        for (const CSailor* owner : item.owners)
            m_tree->AppendItem(channel, wxString::FromUTF8(owner->GetFullName()), -1, -1,
                               new SailorItemData(owner));
    }
    m_tree->Thaw();
}

void CFrequenciesDlg::OnBandChosen(wxCommandEvent&) {
    // The band is the integer at the start of the chosen entry's text.
    FillTree(riz::ParseIntPrefix(m_comboBand->GetStringSelection().utf8_string()));
}

void CFrequenciesDlg::OnSelectionChanged(wxTreeEvent& event) {
    const wxTreeItemId item = event.GetItem();
    // Channel items and the root carry no item data, so the cast yields null and the info field is
    // cleared. An invalid item, as on deselection, does the same.
    const auto* data =
        item.IsOk() ? dynamic_cast<SailorItemData*>(m_tree->GetItemData(item)) : nullptr;
    // ChangeValue sends no text event; the field is display only.
    m_editInfo->ChangeValue(data ? wxString::FromUTF8(FormatFrequencySailorInfo(*data->sailor))
                                 : wxString());
}

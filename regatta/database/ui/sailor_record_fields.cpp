/*
 * Looks up the sailor fields of a loaded dialog by their resource names and does the untemplated
 * work on them: refilling the club combo box so that it completes what is typed, choosing the band
 * entry by number, and enabling the fields. Find must run once after the dialog is loaded, because
 * every other member dereferences the pointers it sets.
 */
#include "regatta/database/ui/sailor_record_fields.h"

#include "platform/ui/xrc_dialog.h"

#include <algorithm>

SailorRecordFields SailorRecordFields::Find(const wxWindow* dialog) {
    using riz::FindControl;
    SailorRecordFields fields;
    fields.name = FindControl<wxTextCtrl>(dialog, "IDC_NAME");
    fields.vorname = FindControl<wxTextCtrl>(dialog, "IDC_VORNAME");
    fields.sailNo = FindControl<wxTextCtrl>(dialog, "IDC_SAIL");
    fields.club = FindControl<wxComboBox>(dialog, "IDC_CLUB");
    fields.band = FindControl<wxChoice>(dialog, "IDC_BAND");
    fields.youth = FindControl<wxCheckBox>(dialog, "IDC_YOUTH");
    fields.ranking1 = FindControl<wxCheckBox>(dialog, "IDC_RANK1");
    fields.ranking2 = FindControl<wxCheckBox>(dialog, "IDC_RANK2");
    // The names count from 1: index 0 finds IDC_CHANNEL1 and index 19 finds IDC_CHANNEL20.
    for (std::size_t i = 0; i < kChannels; ++i)
        fields.channels[i] =
            FindControl<wxTextCtrl>(dialog, ("IDC_CHANNEL" + std::to_string(i + 1)).c_str());
    return fields;
}

void SailorRecordFields::FillClubs(const std::vector<std::string>& clubs,
                                   const wxString& text) const {
    // Clear and Append move the caret, so its position is kept here and clamped to the new text's
    // end at the bottom.
    const long insertion = club->GetInsertionPoint();
    club->Clear();
    for (const std::string& entry : clubs)
        club->Append(wxString::FromUTF8(entry));
    int match = wxNOT_FOUND;
    // The first club in list order that begins with the text wins: typing "Se" with "Segelclub"
    // before "Seeverein" shows "Segelclub". Every entry begins with an empty text, which is why
    // the value below also needs a non-empty text.
    for (unsigned i = 0; i < club->GetCount() && match == wxNOT_FOUND; ++i)
        if (club->GetString(i).StartsWith(text))
            match = static_cast<int>(i);
    // ChangeValue sends no text event, so refilling from a text handler does not call that handler
    // again.
    club->ChangeValue(match != wxNOT_FOUND && !text.empty()
                          ? club->GetString(static_cast<unsigned>(match))
                          : text);
    club->SetInsertionPoint(std::min<long>(insertion, club->GetLastPosition()));
}

void SailorRecordFields::SelectBand(int bandNumber) const {
    // The match is on the entry's beginning, so 2400 picks the entry whose text starts with
    // "2400". No match leaves index at wxNOT_FOUND, which clears the selection.
    const wxString number = wxString::FromUTF8(riz::FormatInt(bandNumber));
    int index = wxNOT_FOUND;
    for (unsigned i = 0; i < band->GetCount() && index == wxNOT_FOUND; ++i)
        if (band->GetString(i).StartsWith(number))
            index = static_cast<int>(i);
    band->SetSelection(index);
}

void SailorRecordFields::Enable(bool chosen) const {
    for (wxWindow* control : std::initializer_list<wxWindow*>{name, vorname, sailNo, club, band,
                                                              youth, ranking1, ranking2})
        control->Enable(chosen);
    // This reads the band choice as it is now, so SelectBand (or the user's pick) must come before
    // Enable for the crystals to get the right state.
    const bool crystals = chosen && band->GetStringSelection() != "2400";
    for (wxTextCtrl* edit : channels)
        edit->Enable(crystals);
}

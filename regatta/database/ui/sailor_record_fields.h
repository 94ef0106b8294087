// The controls in which the participants dialog shows a sailor (CSailor) and
// the sailor database dialog a record (CSailorDB): names, sail number, club,
// band, the youth and ranking flags and the crystal channels. Both dialogs
// name these controls alike; the dialog owns them, this only points to them.
#pragma once

#include "platform/number_field.h"
#include "platform/numbers.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

struct SailorRecordFields {
    static constexpr std::size_t kChannels = 20;

    // Finds the controls IDC_NAME ... IDC_CHANNEL20 of the loaded dialog.
    static SailorRecordFields Find(const wxWindow* dialog);

    // Fills the fields from the record without sending change events; the
    // club list is refilled with `clubs`.
    template <class Record>
    void Show(const Record& record, const std::vector<std::string>& clubs) const {
        static_assert(std::tuple_size_v<decltype(Record::m_nChannels)> == kChannels);
        name->ChangeValue(wxString::FromUTF8(record.m_strName));
        vorname->ChangeValue(wxString::FromUTF8(record.m_strVorname));
        sailNo->ChangeValue(wxString::FromUTF8(record.m_strSailNo));
        for (std::size_t i = 0; i < kChannels; ++i)
            channels[i]->ChangeValue(wxString::FromUTF8(riz::FormatInt(record.m_nChannels[i])));
        youth->SetValue(record.m_bJunior);
        ranking1->SetValue(record.m_bRanking1);
        ranking2->SetValue(record.m_bRanking2);
        SelectBand(record.m_nBand);
        FillClubs(clubs, wxString::FromUTF8(record.m_strClub));
    }

    // The fields but the crystal channels into the record.
    template <class Record> void Store(Record& record) const {
        record.m_strName = name->GetValue().utf8_string();
        record.m_strVorname = vorname->GetValue().utf8_string();
        record.m_strSailNo = sailNo->GetValue().utf8_string();
        record.m_strClub = club->GetValue().utf8_string();
        record.m_nBand = riz::ParseIntPrefix(band->GetStringSelection().utf8_string());
        record.m_bJunior = youth->GetValue();
        record.m_bRanking1 = ranking1->GetValue();
        record.m_bRanking2 = ranking2->GetValue();
    }

    // The crystal channels into the record.
    template <class Record> void StoreChannels(Record& record) const {
        static_assert(std::tuple_size_v<decltype(Record::m_nChannels)> == kChannels);
        for (std::size_t i = 0; i < kChannels; ++i)
            record.m_nChannels[i] = riz::ParseNumberFieldInt(channels[i]->GetValue().utf8_string());
    }

    // Refills the club list, keeping what the user is typing and where; the
    // field shows the first club that begins with `text`, else `text`.
    void FillClubs(const std::vector<std::string>& clubs, const wxString& text) const;
    // Selects the band entry that begins with the band's number (none without).
    void SelectBand(int bandNumber) const;
    // Enables the fields while a record is chosen; the crystals only for a
    // band that has them (not 2.4 GHz).
    void Enable(bool chosen) const;

    wxTextCtrl* name = nullptr;
    wxTextCtrl* vorname = nullptr;
    wxTextCtrl* sailNo = nullptr;
    wxComboBox* club = nullptr;
    wxChoice* band = nullptr;
    wxCheckBox* youth = nullptr;
    wxCheckBox* ranking1 = nullptr;
    wxCheckBox* ranking2 = nullptr;
    std::array<wxTextCtrl*, kChannels> channels{};
};

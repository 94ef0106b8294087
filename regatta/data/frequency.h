// The channel overview's model: for one band, every channel that a sailor
// of the band has a crystal for, who owns it and who uses it (slot 0), and
// the texts of the overview's tree and info box.
#pragma once

#include "regatta/data/sailor.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One channel of a band. The sailors are not owned.
struct CFrequency {
    std::int32_t m_nChannel = 0;
    // Every sailor with this channel in a filled slot, in the order added.
    CSailorPtrList m_sailors;
    // The first added sailor using it (slot 0); null when nobody does.
    CSailor* m_pUser = nullptr;
    // A further sailor uses it as well.
    bool m_bConflict = false;
};

// The channels in ascending order, each once.
class CFrequencyArray : public std::vector<CFrequency> {
public:
    // Enters the sailor's filled slots (those GetChannelCount counts).
    void AddSailor(CSailor* sailor);
};

// The bands the overview offers, in its order (434 and 2.4 GHz are not).
inline constexpr std::array<int, 8> kFrequencyDialogBands{0, 27, 35, 40, 41, 72, 75, 433};

// One top-level item of the overview's tree with its children, the owners.
struct FrequencyTreeItem {
    std::string text;
    CSailorPtrList owners;
};

// The channels of every sailor of `band`, in list order.
CFrequencyArray CollectFrequencies(const CSailorList& sailors, int band);
// "61 (2 Segler)", then "(!)" on a conflict, then a blank and the user's
// full name when somebody uses the channel.
std::string FormatFrequencyItem(const CFrequency& frequency);
// The tree of `band`: one item per channel in channel order.
std::vector<FrequencyTreeItem> BuildFrequencyTree(const CSailorList& sailors, int band);
// The info box's text for a selected sailor (lines end in "\r\n").
std::string FormatFrequencySailorInfo(const CSailor& sailor);

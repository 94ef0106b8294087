/*
 * Builds the channel overview of one band. CollectFrequencies feeds each sailor of the band to
 * AddSailor, which keeps the channels sorted and records, per channel, every sailor holding it and
 * the first slot-0 user. BuildFrequencyTree turns each channel into an item text and its sailors,
 * and FormatFrequencySailorInfo gives the info box text for one sailor.
 */
#include "regatta/data/frequency.h"

#include "platform/numbers.h"
#include "platform/string_table.h"
#include "regatta/data/channel_assignment.h"

#include <algorithm>

void CFrequencyArray::AddSailor(CSailor* sailor) {
    const int count = sailor->GetChannelCount();
    for (int slot = 0; slot < count; ++slot) {
        const std::int32_t channel = sailor->m_nChannels[static_cast<std::size_t>(slot)];
        // The binary search works because a new channel is always inserted at its lower_bound
        // position, so the vector stays ascending with each channel once.
        auto at = std::lower_bound(
            begin(), end(), channel,
            [](const CFrequency& frequency, std::int32_t c) { return frequency.m_nChannel < c; });
        if (at == end() || at->m_nChannel != channel) {
            CFrequency added;
            added.m_nChannel = channel;
            at = insert(at, std::move(added));
        }
        at->m_sailors.push_back(sailor);
        // Only slot 0 counts as using the channel; a later slot-0 sailor sets the conflict flag
        // and leaves the first user in place.
        if (slot != 0)
            continue;
        if (at->m_pUser)
            at->m_bConflict = true;
        else
            at->m_pUser = sailor;
    }
}

CFrequencyArray CollectFrequencies(const CSailorList& sailors, int band) {
    CFrequencyArray frequencies;
    for (const auto& sailor : sailors)
        if (sailor->m_nBand == band)
            frequencies.AddSailor(sailor.get());
    return frequencies;
}

std::string FormatFrequencyItem(const CFrequency& frequency) {
    std::string text = riz::LoadStringWithDefault(IDS_FREQUENCY_ITEM, "%d (%d Segler)");
    // The first "%d" takes the channel and the next the sailor count, so channel 61 with two
    // sailors gives "61 (2 Segler)"; a missing "%d" is simply not filled.
    for (const long long value : {static_cast<long long>(frequency.m_nChannel),
                                  static_cast<long long>(frequency.m_sailors.size())}) {
        if (const auto at = text.find("%d"); at != std::string::npos)
            text.replace(at, 2, riz::FormatInt(value));
    }
    if (frequency.m_bConflict)
        text += "(!)";
    if (frequency.m_pUser)
        text += " " + frequency.m_pUser->GetFullName();
    return text;
}

std::vector<FrequencyTreeItem> BuildFrequencyTree(const CSailorList& sailors, int band) {
    std::vector<FrequencyTreeItem> tree;
    for (const CFrequency& frequency : CollectFrequencies(sailors, band))
        tree.push_back({FormatFrequencyItem(frequency), frequency.m_sailors});
    return tree;
}

std::string FormatFrequencySailorInfo(const CSailor& sailor) {
    const auto yesNo = [](bool flag) { return flag ? "Ja" : "Nein"; };
    return sailor.GetFullName() + "\r\n" + sailor.m_strSailNo + "\r\n" + sailor.m_strClub + "\r\n" +
           sailor.GetChannelText() + "\r\n\r\n" + "Jugendlicher: " + yesNo(sailor.m_bJunior) +
           "\r\n\r\n" + "Rangliste 1: " + yesNo(sailor.m_bRanking1) + "\r\n" +
           "Rangliste 2: " + yesNo(sailor.m_bRanking2) + "\r\n";
}

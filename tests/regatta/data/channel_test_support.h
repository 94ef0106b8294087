// Small bands for the channel tests: sailors given as band and crystals,
// and a progress sink that records what the search reports.
#pragma once

#include "regatta/data/channel_assignment.h"

#include <memory>
#include <string>
#include <vector>

namespace riz::test {

struct ChannelSailorSpec {
    std::string name;
    int band = 35;
    std::vector<int> crystals; // slots from 0; a 0 leaves a slot empty
};

// Builds one sailor per spec, in spec order, and hands ownership to the list. The first name and
// sail number come from the name, so "A" gives "VA" and "GER A". Crystals are copied into the
// slots from 0 up, so a spec must hold at most kChannelSlots of them.
inline void AddChannelSailors(CSailorList& list, const std::vector<ChannelSailorSpec>& specs) {
    for (const ChannelSailorSpec& spec : specs) {
        auto sailor = std::make_unique<CSailor>();
        sailor->m_strName = spec.name;
        sailor->m_strVorname = "V" + spec.name;
        sailor->m_strSailNo = "GER " + spec.name;
        sailor->m_nBand = spec.band;
        for (std::size_t slot = 0; slot < spec.crystals.size(); ++slot)
            sailor->m_nChannels[slot] = spec.crystals[slot];
        list.AddSailor(std::move(sailor));
    }
}

// Every sailor's 20 slots, in list order.
inline std::vector<std::array<std::int32_t, CSailor::kChannelSlots>>
AllSlots(const CSailorList& list) {
    std::vector<std::array<std::int32_t, CSailor::kChannelSlots>> slots;
    for (const auto& sailor : list)
        slots.push_back(sailor->m_nChannels);
    return slots;
}

// Keeps the order of the given list, so a test can compare the unplaced sailors as a plain vector.
inline std::vector<std::string> Names(const CSailorPtrList& sailors) {
    std::vector<std::string> names;
    for (const CSailor* sailor : sailors)
        names.push_back(sailor->m_strName);
    return names;
}

// Records the reports; asks to cancel at the `cancelAtRefresh`-th RefreshProgress
// on (0: never).
class RecordingChannelSink : public ChannelProgressSink {
public:
    // Sailor counts and possible values are appended, so every report is kept in order; the other
    // setters overwrite and keep only the last report.
    void SetSailorCount(int sailors) override { sailorCounts.push_back(sailors); }
    void SetPossible(double value) override { possible.push_back(value); }
    void SetSteps(int value) override { steps = value; }
    void SetProgress(int position) override { progress = position; }
    void SetProblemText(const std::string& text) override { problem = text; }
    void FillUnplaced(const CSailorPtrList& sailors) override { unplaced = Names(sailors); }
    void SetBandDone(int bandIndex) override { bandsDone.push_back(bandIndex); }
    // The count is raised before the compare, so it starts at 1. With cancelAtRefresh 2, the
    // second call sets cancel, and it then stays set; 0 never matches.
    void RefreshProgress() override {
        if (++refreshes == cancelAtRefresh)
            cancel = true;
    }
    bool IsCancelRequested() const override { return cancel; }
    // Counting the calls lets a test check that the search finished exactly once.
    void Finish(bool wasCancelled) override {
        ++finishes;
        cancelled = wasCancelled;
    }

    int cancelAtRefresh = 0;
    bool cancel = false;
    int refreshes = 0;
    std::vector<int> sailorCounts;
    std::vector<double> possible;
    int steps = 0;
    int progress = 0;
    std::string problem;
    std::vector<std::string> unplaced;
    std::vector<int> bandsDone;
    int finishes = 0;
    bool cancelled = false;
};

} // namespace riz::test

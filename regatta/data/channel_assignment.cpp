#include "regatta/data/channel_assignment.h"

#include "platform/string_table.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace {

// Progress (with a pass of the user's input) every this many steps.
constexpr int kStepsPerRefresh = 10;

// The search of one band. Channels are numbered densely (channel ids); the
// matching pairs the kept sailors not yet placed with distinct free channels
// and is kept perfect from the give-up phase on.
class BandSearch {
public:
    BandSearch(ChannelWorkList& work, ChannelProgressSink& sink);

    // Gives up who cannot be placed, then places the kept sailors. False when
    // cancelled; the sailors' slots are then as before.
    bool Run();

private:
    struct Entry {
        std::vector<int> crystals; // channel ids of the filled slots, in slot order
        std::vector<int> allowed;  // crystals not held by a given-up sailor before him
        int matched = -1;          // channel id in the matching
    };

    bool GiveUpUnplaceable();
    bool SearchChannels();
    // Kuhn's augmenting path from `entry` over channels neither placed nor
    // visited; changes the matching only when it succeeds.
    bool Augment(int entry);
    // Whether the matching can do without channel `channel` for the sailors
    // after `entry` when `entry` takes it instead of his matched one; applies
    // the new matching when it can.
    bool TryTake(int entry, int channel);
    // Counts one examined assignment; false when the user cancelled.
    bool Step(int position);
    void Restore();

    ChannelWorkList& m_work;
    ChannelProgressSink& m_sink;
    std::vector<Entry> m_entries;
    std::vector<int> m_owner;   // channel id -> entry in the matching, -1 none
    std::vector<char> m_placed; // channel id taken by a placed sailor
    std::vector<int> m_visited; // channel id -> stamp of the last augmenting search
    int m_stamp = 0;
    int m_steps = 0;
    std::vector<std::array<std::int32_t, CSailor::kChannelSlots>> m_before;
};

BandSearch::BandSearch(ChannelWorkList& work, ChannelProgressSink& sink)
    : m_work(work), m_sink(sink), m_entries(work.size()) {
    std::vector<std::int32_t> channels;
    for (const AssignTmp& item : work) {
        m_before.push_back(item.pSailor->m_nChannels);
        const int count = item.pSailor->GetChannelCount();
        channels.insert(channels.end(), item.pSailor->m_nChannels.begin(),
                        item.pSailor->m_nChannels.begin() + count);
    }
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    for (std::size_t i = 0; i < work.size(); ++i) {
        const CSailor& sailor = *work[i].pSailor;
        for (int slot = 0; slot < sailor.GetChannelCount(); ++slot)
            m_entries[i].crystals.push_back(static_cast<int>(
                std::lower_bound(channels.begin(), channels.end(), sailor.m_nChannels[slot]) -
                channels.begin()));
    }
    m_owner.assign(channels.size(), -1);
    m_placed.assign(channels.size(), 0);
    m_visited.assign(channels.size(), 0);
}

bool BandSearch::Step(int position) {
    if (m_sink.IsCancelRequested())
        return false;
    if (++m_steps % kStepsPerRefresh == 0) {
        m_sink.SetSteps(m_steps);
        m_sink.SetProgress(position);
        m_sink.RefreshProgress();
        if (m_sink.IsCancelRequested())
            return false;
    }
    return true;
}

void BandSearch::Restore() {
    for (std::size_t i = 0; i < m_work.size(); ++i)
        m_work[i].pSailor->m_nChannels = m_before[i];
}

bool BandSearch::Augment(int entry) {
    for (int channel : m_entries[static_cast<std::size_t>(entry)].allowed) {
        const auto c = static_cast<std::size_t>(channel);
        if (m_placed[c] || m_visited[c] == m_stamp)
            continue;
        m_visited[c] = m_stamp;
        if (m_owner[c] < 0 || Augment(m_owner[c])) {
            m_owner[c] = entry;
            m_entries[static_cast<std::size_t>(entry)].matched = channel;
            return true;
        }
    }
    return false;
}

bool BandSearch::GiveUpUnplaceable() {
    std::vector<char> heldByGivenUp(m_owner.size(), 0);
    CSailorPtrList givenUp;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (!Step(static_cast<int>(i)))
            return false;
        Entry& entry = m_entries[i];
        for (int channel : entry.crystals)
            if (!heldByGivenUp[static_cast<std::size_t>(channel)])
                entry.allowed.push_back(channel);
        ++m_stamp;
        if (Augment(static_cast<int>(i)))
            continue;
        m_work[i].bAssign = false;
        if (!entry.crystals.empty())
            heldByGivenUp[static_cast<std::size_t>(entry.crystals.front())] = 1;
        givenUp.push_back(m_work[i].pSailor);
        m_sink.SetProblemText(FormatProblemText(*m_work[i].pSailor));
        m_sink.FillUnplaced(givenUp);
        m_sink.RefreshProgress();
    }
    if (!givenUp.empty())
        m_sink.FillUnplaced(givenUp);
    return true;
}

bool BandSearch::TryTake(int entry, int channel) {
    Entry& taker = m_entries[static_cast<std::size_t>(entry)];
    const auto c = static_cast<std::size_t>(channel);
    const int previous = m_owner[c];
    if (previous == entry)
        return true;
    // The taker's own channel becomes free for the others; the taken one is out.
    m_owner[static_cast<std::size_t>(taker.matched)] = -1;
    m_placed[c] = 1;
    ++m_stamp;
    if (previous < 0 || Augment(previous)) {
        m_placed[c] = 0;
        m_owner[c] = entry;
        taker.matched = channel;
        return true;
    }
    m_placed[c] = 0;
    m_owner[static_cast<std::size_t>(taker.matched)] = entry;
    return false;
}

bool BandSearch::SearchChannels() {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (!m_work[i].bAssign)
            continue;
        Entry& entry = m_entries[i];
        CSailor& sailor = *m_work[i].pSailor;
        for (std::size_t slot = 0; slot < entry.crystals.size(); ++slot) {
            if (!Step(static_cast<int>(i)))
                return false;
            const int channel = entry.crystals[slot];
            const bool free = !m_placed[static_cast<std::size_t>(channel)] &&
                              std::find(entry.allowed.begin(), entry.allowed.end(), channel) !=
                                  entry.allowed.end();
            if (!free)
                continue;
            if (!TryTake(static_cast<int>(i), channel)) {
                m_sink.SetProblemText(FormatProblemText(sailor));
                continue;
            }
            m_placed[static_cast<std::size_t>(channel)] = 1;
            std::swap(sailor.m_nChannels[0], sailor.m_nChannels[slot]);
            break;
        }
    }
    return true;
}

bool BandSearch::Run() {
    m_sink.SetSailorCount(static_cast<int>(m_work.size()));
    m_sink.SetPossible(CountPossibleAssignments(m_work));
    m_sink.RefreshProgress();
    if (GiveUpUnplaceable() && SearchChannels())
        return true;
    Restore();
    return false;
}

} // namespace

ChannelWorkList MakeChannelWorkList(const CSailorList& sailors, int band) {
    ChannelWorkList work;
    for (int count = 0; count <= CSailor::kChannelSlots; ++count)
        for (const auto& sailor : sailors)
            if (sailor->m_nBand == band && sailor->GetChannelCount() == count)
                work.push_back({sailor.get(), true});
    return work;
}

double CountPossibleAssignments(const ChannelWorkList& work) {
    double possible = 1.0;
    for (const AssignTmp& item : work)
        if (const int count = item.pSailor->GetChannelCount(); count > 0)
            possible *= count;
    return possible;
}

bool AssignBand(const CSailorList& sailors, int band, ChannelProgressSink& sink) {
    if (sink.IsCancelRequested())
        return false;
    ChannelWorkList work = MakeChannelWorkList(sailors, band);
    return BandSearch(work, sink).Run();
}

void AssignChannels(const CSailorList& sailors, ChannelProgressSink& sink) {
    bool cancelled = false;
    for (std::size_t i = 0; i < kChannelBands.size() && !cancelled; ++i) {
        cancelled = !AssignBand(sailors, kChannelBands[i], sink);
        if (!cancelled)
            sink.SetBandDone(static_cast<int>(i));
    }
    sink.Finish(cancelled);
}

std::string FormatProblemText(const CSailor& sailor) {
    return sailor.m_strVorname + " " + sailor.m_strName;
}

std::string FormatUnplacedLine(const CSailor& sailor) {
    return sailor.m_strSailNo + " - " + FormatProblemText(sailor);
}

std::string FormatPossibleAssignments(double possible) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, possible, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

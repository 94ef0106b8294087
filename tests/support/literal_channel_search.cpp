/*
 * Runs the literal channel search for one band. It builds the band's work list, drops sailors
 * whose slots are all filled, and repeatedly searches depth-first from entry 0. After each failed
 * run, the entry entered last loses its bAssign flag, and later runs skip it. For each entry, the
 * search tries every listed channel by swapping it into slot 0 and checks it against slot 0 of the
 * earlier entries. On a failure below, it jumps back past entries whose channel none of the failed
 * sailors lists. m_steps counts the entries visited over all runs.
 */
#include "tests/support/literal_channel_search.h"

#include <algorithm>
#include <cstddef>

namespace riz::test {
namespace {

class LiteralSearch {
public:
    explicit LiteralSearch(ChannelWorkList& work) : m_work(work) {}

    // Empty: success.
    CSailorPtrList SearchChannels(std::size_t entry) {
        // Passing the last entry means every assigned entry got a channel, so the empty list
        // reports success.
        if (entry >= m_work.size())
            return {};
        ++m_steps;
        // A given-up entry still counts as a step and is simply passed over.
        if (!m_work[entry].bAssign)
            return SearchChannels(entry + 1);
        // m_current is set only for entries still assigned, so it always names one that the caller
        // can give up.
        m_current = entry;
        CSailor& sailor = *m_work[entry].pSailor;
        CSailorPtrList unplaced;
        for (int slot = 0; slot < CSailor::kChannelSlots; ++slot) {
            const std::int32_t channel = sailor.m_nChannels[static_cast<std::size_t>(slot)];
            // A zero ends the sailor's list. The sailor joins the sailors collected from the
            // failures below as the conflict set.
            if (channel == 0) {
                unplaced.push_back(&sailor);
                return unplaced;
            }
            if (!IsFree(entry, channel))
                continue;
            // The candidate moves into slot 0, the slot IsFree compares. The swap back below
            // restores the order before the next slot is tried.
            std::swap(sailor.m_nChannels[0], sailor.m_nChannels[static_cast<std::size_t>(slot)]);
            CSailorPtrList below = SearchChannels(entry + 1);
            // On success the swapped channel stays in slot 0 as this sailor's assignment.
            if (below.empty())
                return below;
            bool relevant = false;
            for (CSailor* other : below) {
                const auto filled = other->m_nChannels.begin() + other->GetChannelCount();
                relevant =
                    relevant || std::find(other->m_nChannels.begin(), filled, channel) != filled;
                if (std::find(unplaced.begin(), unplaced.end(), other) == unplaced.end())
                    unplaced.push_back(other);
            }
            std::swap(sailor.m_nChannels[0], sailor.m_nChannels[static_cast<std::size_t>(slot)]);
            // If no failed sailor lists this channel, another channel here would free nothing for
            // them. Their set is returned at once, which skips this entry's remaining slots.
            if (!relevant)
                return below;
        }
        // Reached when all kChannelSlots slots were tried; in that case the sailor itself is not
        // added to the set.
        return unplaced;
    }

    std::size_t GetCurrent() const { return m_current; }
    long long GetSteps() const { return m_steps; }

private:
    // No entry before this one holds the channel in slot 0.
    bool IsFree(std::size_t entry, std::int32_t channel) const {
        for (std::size_t i = 0; i < entry; ++i)
            if (m_work[i].pSailor->m_nChannels[0] == channel)
                return false;
        return true;
    }

    ChannelWorkList& m_work;
    std::size_t m_current = 0;
    long long m_steps = 0;
};

} // namespace

LiteralBandResult LiteralAssignBand(const CSailorList& sailors, int band) {
    ChannelWorkList work = MakeChannelWorkList(sailors, band);
    std::erase_if(work, [](const AssignTmp& item) {
        return item.pSailor->GetChannelCount() == CSailor::kChannelSlots;
    });
    LiteralBandResult result;
    LiteralSearch search(work);
    // Each failed run clears one entry that is still assigned, so with n entries there are at most
    // n+1 runs, and the last of them succeeds.
    while (!search.SearchChannels(0).empty())
        work[search.GetCurrent()].bAssign = false;
    result.steps = search.GetSteps();
    for (const AssignTmp& item : work)
        if (!item.bAssign)
            result.givenUp.push_back(item.pSailor);
    return result;
}

} // namespace riz::test

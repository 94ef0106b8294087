/*
 * Window-free checks and texts for the group dialogs: the default and the allowed group counts
 * with their refusal messages, the letter-and-size list items, a size editor checked against a
 * required total, and a copy of a system's group count and sizes that can be written back
 * unchanged.
 */
#include "regatta/data/group_dialog_model.h"

#include "platform/numbers.h"
#include "regatta/data/score_system.h"
#include "regatta/data/turn.h"

#include <algorithm>
#include <numeric>

int DefaultGroupCount(int sailors) {
    // Negative counts act as 0, so 0 to 22 sailors give 1 group, 23 give 2 and 46 give 3.
    return std::max(sailors, 0) / 23 + 1;
}

bool GroupsHoldSailors(const CScoreSystem& system, int sailors) {
    // A group count below 1 or a size list of another length never holds the sailors; the sum is
    // taken in long long so uint32 sizes cannot wrap.
    if (system.m_nGroups < 1 ||
        system.m_groupSizes.size() != static_cast<std::size_t>(system.m_nGroups))
        return false;
    long long total = 0;
    for (std::uint32_t size : system.m_groupSizes)
        total += size;
    return total == sailors;
}

std::string CheckGroupCount(int groups, int sailors, GroupCountRange range) {
    const int low = std::max(range.min, 1);
    // Example: 5 sailors and the default range give 1 to 5, so 6 groups reads "zwischen 1 und 5";
    // with 0 sailors the upper limit falls below 1 and the no-grouping message is returned.
    const int high = std::min({range.max, sailors, kMaxGroupLetters});
    if (groups >= low && groups <= high)
        return {};
    if (high < low)
        return "Für " + riz::FormatInt(std::max(sailors, 0)) +
               " Teilnehmer ist keine Gruppeneinteilung möglich.";
    return "Die Anzahl an Gruppen muss zwischen " + riz::FormatInt(low) + " und " +
           riz::FormatInt(high) + " liegen.";
}

std::string GroupLetterText(int groupIndex) {
    // Indexes outside 0 to 25 are held at the ends, so 30 shows "Z" and -1 shows "A".
    return GroupLetter(std::clamp(groupIndex, 0, kMaxGroupLetters - 1));
}

std::vector<std::string> GroupSizeItems(const std::vector<std::uint32_t>& sizes) {
    std::vector<std::string> items;
    for (std::size_t g = 0; g < sizes.size(); ++g)
        items.push_back(GroupLetterText(static_cast<int>(g)) + " - " + riz::FormatInt(sizes[g]));
    return items;
}

GroupSizesModel::GroupSizesModel(std::vector<std::uint32_t> sizes, int total)
    : sizes_(std::move(sizes)), total_(total) {}

int GroupSizesModel::GetSize(int group) const {
    if (group < 0 || group >= GetGroupCount())
        return 0;
    return static_cast<int>(sizes_[static_cast<std::size_t>(group)]);
}

bool GroupSizesModel::SetSize(int group, int size) {
    if (size < 0 || group < 0 || group >= GetGroupCount())
        return false;
    sizes_[static_cast<std::size_t>(group)] = static_cast<std::uint32_t>(size);
    return true;
}

std::string GroupSizesModel::Check() const {
    const long long sum = std::accumulate(sizes_.begin(), sizes_.end(), 0LL);
    if (sum == total_)
        return {};
    return "Die Summe der Starter entspricht\nnicht der Vorgabe!\n\nBitte achten Sie darauf, "
           "daß\nsich die Summe der Starter in den\neinzelnen Gruppen zur vorgegebenen\n"
           "Gesamtsumme addieren.";
}

BaseGroupState::BaseGroupState(const CScoreSystem& system)
    : groups_(system.m_nGroups), sizes_(system.m_groupSizes) {}

void BaseGroupState::RestoreTo(CScoreSystem& system) const {
    system.m_nGroups = groups_;
    system.m_groupSizes = sizes_;
}

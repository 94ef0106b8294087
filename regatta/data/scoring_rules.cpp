/*
 * Free functions that each system calls while scoring and forming races; none keeps state between
 * calls.
 */
#include "regatta/data/scoring_rules.h"

#include "platform/archive.h"
#include "platform/errors.h"
#include "regatta/data/turn.h"

#include <algorithm>
#include <memory>
#include <string>

std::int64_t PenaltyOrPlacePoints(const CTurnMember& entry, const CTurnGroup& group,
                                  int sailorCount, PenaltyAdditions penalties,
                                  std::int64_t placePoints) {
    switch (entry.m_nPenalty) {
    case PenaltyDNS:
    case PenaltyDNF:
    case PenaltyFIDRO:
        // Index code - 1 picks the penalty's own addition. A DNF in an eight-member group with
        // addition 2 scores 10 × (8 + 2) = 100, that is 10 points.
        return 10 * (static_cast<std::int64_t>(group.GetCount()) + penalties[entry.m_nPenalty - 1]);
    case PenaltyDSQ:
    case PenaltyDND:
        return 10 * (static_cast<std::int64_t>(sailorCount) + penalties[entry.m_nPenalty - 1]);
    default:
        return placePoints;
    }
}

std::int32_t StoredPoints(std::int64_t tenths) {
    // Keeps the low 32 bits of the value (modular conversion since C++20).
    return static_cast<std::int32_t>(tenths);
}

std::vector<std::uint32_t> EvenGroupSizes(int groups, int sailors, bool toFirstGroups) {
    if (groups < 1)
        return {};
    const auto count = static_cast<std::uint32_t>(std::max(sailors, 0));
    const auto groupCount = static_cast<std::uint32_t>(groups);
    std::vector<std::uint32_t> sizes(groupCount, count / groupCount);
    const std::uint32_t remainder = count % groupCount;
    // Ten sailors in three groups give base 3 and remainder 1: {4, 3, 3} toward the first groups
    // or {3, 3, 4} toward the last.
    for (std::uint32_t i = 0; i < remainder; ++i)
        ++sizes[toFirstGroups ? i : groupCount - 1 - i];
    return sizes;
}

void PlaceByNextGroup(const CTurn& last, CTurn& next) {
    const int groups = next.GetGroupCount();
    if (groups == 0)
        return;
    for (const auto& group : last.m_groups) {
        for (const auto& entry : group->m_members) {
            if (entry->m_nNextGroup == NoNextGroup)
                continue;
            // A next group of 5 with three groups in next lands in group 2.
            const int target = std::min<int>(entry->m_nNextGroup, groups - 1);
            auto member = std::make_unique<CTurnMember>();
            member->m_pSailor = entry->m_pSailor;
            member->m_nGroup = static_cast<std::uint8_t>(target);
            next.GetGroup(target)->AddMember(std::move(member));
        }
    }
}

std::int32_t ReadGroupCount(riz::Archive& ar) {
    std::int32_t groups = 0;
    ar >> groups;
    // The check runs before the count is used, so a file cannot ask for more than 255 groups or a
    // negative count.
    if (groups < 0 || groups > CScoreSystem::kMaxGroups)
        throw riz::ArchiveError(riz::ArchiveError::Cause::Generic,
                                "group count " + std::to_string(groups) + " out of range");
    return groups;
}

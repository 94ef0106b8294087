/*
 * Copies a regatta into the plain upload values while leaving the regatta as it was. Sailors are
 * copied as their texts and flags, standings come from a RankedSailors built over the regatta, the
 * last race's groups become the calls and the earlier complete races become the results. Each
 * group is sorted on a copy of its members, so the regatta's own member order stays. A member is
 * left out of a group when it has no sailor or when its sailor's total is not below
 * kExcludedTotal.
 */
#include "regatta/upload/upload_data.h"

#include "regatta/data/ranked_sailors.h"
#include "regatta/data/regatta.h"

#include <memory>

namespace {

// The comparison is unsigned, so a negative total wraps to a large value before it is compared
// with kExcludedTotal.
bool IsListed(const CSailor* sailor) {
    return static_cast<std::uint32_t>(sailor->m_nTotal) < kExcludedTotal;
}

UploadSailor CopySailor(const CSailor& sailor) {
    UploadSailor copy;
    copy.id = sailor.m_strSailNo;
    // An empty second sail number falls back to the first, so a sailor with only "GER 12" gets
    // "GER 12" for both.
    copy.idInEvent = sailor.m_strSailNo2.empty() ? sailor.m_strSailNo : sailor.m_strSailNo2;
    copy.name = sailor.GetFullName();
    copy.club = sailor.m_strClub;
    copy.junior = sailor.m_bJunior;
    // Only a band of exactly 2400 sets band24; every other band value leaves it false.
    copy.band24 = sailor.m_nBand == 2400;
    return copy;
}

// A group whose members were sorted by `sort` on a copy of the group, so the
// regatta's own member order stays.
template <class Sort> UploadGroup CopyGroup(const CTurnGroup& group, Sort sort) {
    CTurnGroup sorted;
    for (const auto& member : group.m_members)
        sorted.AddMember(std::make_unique<CTurnMember>(*member));
    sort(sorted);

    UploadGroup copy;
    copy.index = group.m_nIndex;
    for (const auto& member : sorted.m_members) {
        // The group keeps its index even when every member is skipped, and is then written with an
        // empty member list.
        if (!member->m_pSailor || !IsListed(member->m_pSailor))
            continue;
        UploadMember entry;
        entry.sailor = CopySailor(*member->m_pSailor);
        // nextGroup and place are stored in 8-bit fields; a negative nextGroup stands for no next
        // group in the files.
        entry.nextGroup = static_cast<std::int8_t>(member->m_nNextGroup);
        entry.place = member->m_nPlace;
        entry.points = member->m_nPoints;
        entry.special = member->GetPenaltyText();
        copy.members.push_back(std::move(entry));
    }
    return copy;
}

} // namespace

UploadRegatta CopyRegattaForUpload(const CRegatta& regatta) {
    UploadRegatta copy;
    copy.title = regatta.m_strTitle;
    copy.organizer = regatta.m_strOrganizer;
    copy.boatClass = regatta.m_strClass;
    copy.turnCount = regatta.m_turns.GetCount();
    copy.finishedTurns = regatta.m_turns.GetCompletedCount();

    CSailorPtrList byName = regatta.GetSailors(true, true, true);
    byName.SortByName();
    for (const CSailor* sailor : byName)
        copy.sailors.push_back(CopySailor(*sailor));

    // Ranking writes the sailors' ranks: rank copies, not the regatta's.
    const RankedSailors ranked(regatta, regatta.GetSailors(true, false, false));
    // Rank, total and discarded are read from the ranked list's sailors, with the totals in
    // tenths.
    for (const CSailor* sailor : ranked.GetList())
        copy.standings.push_back({CopySailor(*sailor), static_cast<std::uint32_t>(sailor->m_nRank),
                                  static_cast<std::uint32_t>(sailor->m_nTotal),
                                  static_cast<std::uint32_t>(sailor->m_nDiscarded)});

    // There are no calls when the regatta has no race yet, because GetTail gives null.
    if (const CTurn* last = regatta.m_turns.GetTail())
        for (const auto& group : last->m_groups)
            copy.calls.push_back(CopyGroup(*group, [](CTurnGroup& g) { g.SortBySailNumber(); }));

    // Every race but the last, which is still being sailed or called.
    for (int index = 0; index + 1 < copy.turnCount; ++index) {
        // With turnCount 4 the loop visits indices 0 to 2, so the last race is never a result;
        // with 0 or 1 races it does not run.
        const CTurn* turn = regatta.m_turns.FindIndex(index);
        // Incomplete races are skipped, so the positions in results can have gaps, such as 1 and
        // 3.
        if (!turn->IsComplete())
            continue;
        UploadTurn results;
        results.position = index + 1;
        for (const auto& group : turn->m_groups)
            results.groups.push_back(CopyGroup(*group, [](CTurnGroup& g) { g.SortByPlace(); }));
        copy.results.push_back(std::move(results));
    }
    return copy;
}

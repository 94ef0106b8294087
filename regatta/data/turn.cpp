/*
 * Implements the race tree's storage, sorting and lookups. CTurnList::Serialize writes its races
 * as an owned list. Each CTurn writes its number and then its groups, at most kMaxGroups of them.
 * Each CTurnGroup writes its index, its done flag and then its entries. Reading takes the same
 * path and skips the values that older file versions hold. Race-level sorts pass down to every
 * group, and GetLargestPoints walks all three levels.
 */
#include "regatta/data/turn.h"

#include "platform/errors.h"
#include "platform/win1252.h"
#include "regatta/data/archive_helpers.h"
#include "regatta/data/file_version.h"
#include "regatta/data/sailor.h"

#include <algorithm>
#include <limits>

RIZ_IMPLEMENT_SERIAL(CTurnMember, riz::Serializable, 1)
RIZ_IMPLEMENT_SERIAL(CTurnGroup, riz::Serializable, 2)
RIZ_IMPLEMENT_SERIAL(CTurn, riz::Serializable, 2)

namespace {

// The stored group count must fit the entries' one-byte group index.
constexpr std::uint32_t kMaxGroups = 255;

// Places first in ascending order (signed), unplaced entries last.
bool PlacesBefore(const std::unique_ptr<CTurnMember>& a, const std::unique_ptr<CTurnMember>& b) {
    // Unplaced entries (place 0) compare equal to each other, so stable_sort keeps their order.
    // Places 3, 0, 1 sort to 1, 3, 0. m_nPlace is a signed int8_t, so a negative place would sort
    // before 1.
    return a->m_nPlace != 0 && (b->m_nPlace == 0 || a->m_nPlace < b->m_nPlace);
}

bool SailNumberBefore(const std::unique_ptr<CTurnMember>& a,
                      const std::unique_ptr<CTurnMember>& b) {
    // Dereferences m_pSailor without a check, so every entry must have a sailor. Entries read from
    // an archive always do, because the inline Serialize throws otherwise.
    return riz::win1252::Compare(a->m_pSailor->m_strSailNo, b->m_pSailor->m_strSailNo) < 0;
}

} // namespace

void CTurnMember::ThrowWithoutSailor() {
    // The [[noreturn]] cold path of the inline CTurnMember::Serialize, taken when the
    // back-reference read yields no sailor.
    throw riz::ArchiveError(riz::ArchiveError::Cause::BadClass, "race entry without a sailor");
}

std::string CTurnMember::GetPenaltyText() const {
    // Every code outside 1 to 5, PenaltyNone included, gives an empty string.
    switch (m_nPenalty) {
    case PenaltyDNS:
        return "DNS";
    case PenaltyDNF:
        return "DNF";
    case PenaltyFIDRO:
        return "FIDRO";
    case PenaltyDSQ:
        return "DSQ";
    case PenaltyDND:
        return "DND";
    default:
        return {};
    }
}

CTurnMember* CTurnGroup::AddMember(std::unique_ptr<CTurnMember> member) {
    // The returned pointer stays valid while the entry remains in the group, because growing the
    // vector moves the unique_ptr, not the entry.
    m_members.push_back(std::move(member));
    return m_members.back().get();
}

// The sum is taken in uint32_t, so no index overflows. Index 2 with 'A' (65) gives 67, "C". Index
// 191 gives 256, whose low byte is 0, so the result is "". Index -1 wraps to 64.
std::string GroupLetter(std::int32_t index, char first) {
    const auto byte = static_cast<char>(static_cast<std::uint8_t>(
        static_cast<std::uint32_t>(index) + static_cast<std::uint8_t>(first)));
    // Byte 0 yields an empty string rather than a one-character string holding NUL.
    return byte == 0 ? std::string() : riz::win1252::ToUtf8(std::string_view(&byte, 1));
}

void CTurnGroup::SortByPlace() {
    // Stability keeps tied entries in their previous order, for example the order of an earlier
    // SortBySailNumber.
    std::stable_sort(m_members.begin(), m_members.end(), PlacesBefore);
}

void CTurnGroup::SortBySailNumber() {
    std::stable_sort(m_members.begin(), m_members.end(), SailNumberBefore);
}

void CTurnGroup::Serialize(riz::Archive& ar) {
    if (ar.IsStoring()) {
        ar << m_nIndex;
        SerializeBool(ar, m_bDone);
    } else {
        ar >> m_nIndex;
        // Files below 8216 hold no done flag. Their groups read as done, so old races count as
        // complete.
        if (RegattaFileVersion(ar) >= 8216)
            SerializeBool(ar, m_bDone);
        else
            m_bDone = true;
    }
    // The entries follow the index and flag, in the same order for both directions.
    SerializeOwnedList<ListEntries::Unreferenced>(ar, m_members);
}

bool CTurn::IsComplete() const {
    // all_of is true on an empty range, so a race without groups is complete.
    return std::all_of(m_groups.begin(), m_groups.end(),
                       [](const auto& group) { return group->m_bDone; });
}

CTurnGroup* CTurn::GetGroup(int index) const {
    if (index < 0 || index >= GetGroupCount())
        return nullptr;
    return m_groups[static_cast<std::size_t>(index)].get();
}

CTurnGroup* CTurn::AddGroup(std::unique_ptr<CTurnGroup> group) {
    m_groups.push_back(std::move(group));
    return m_groups.back().get();
}

std::optional<std::int32_t> CTurn::GetNextNumber() const {
    // Guards against signed overflow of m_nNumber + 1 at INT32_MAX.
    if (m_nNumber == std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return m_nNumber + 1;
}

void CTurn::SortByPlace() {
    for (auto& group : m_groups)
        group->SortByPlace();
}

void CTurn::SortBySailNumber() {
    for (auto& group : m_groups)
        group->SortBySailNumber();
}

void CTurn::Serialize(riz::Archive& ar) {
    if (ar.IsStoring()) {
        ar << m_nNumber;
    } else {
        // Files below 8219 hold an extra 32-bit value before the number, and files below 8216 hold
        // one after it. Both are read into `ignored` so the stream stays aligned, and the order of
        // the reads must match the file.
        std::int32_t ignored;
        if (RegattaFileVersion(ar) < 8219)
            ar >> ignored;
        ar >> m_nNumber;
        if (RegattaFileVersion(ar) < 8216)
            ar >> ignored;
    }
    // The limit keeps every group index within the entries' one-byte m_nGroup.
    SerializeOwnedList<ListEntries::Unreferenced>(ar, m_groups, kMaxGroups);
}

CTurn* CTurnList::AddTail(std::unique_ptr<CTurn> turn) {
    m_list.push_back(std::move(turn));
    return m_list.back().get();
}

void CTurnList::RemoveTail() {
    // pop_back on an empty vector is undefined, so an empty list is left alone.
    if (!m_list.empty())
        m_list.pop_back();
}

CTurn* CTurnList::FindIndex(int index) const {
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_list[static_cast<std::size_t>(index)].get();
}

int CTurnList::GetCompletedCount() const {
    return static_cast<int>(
        std::count_if(m_list.begin(), m_list.end(), [](const auto& t) { return t->IsComplete(); }));
}

std::int32_t CTurnList::GetLargestPoints(const CSailor* sailor) const {
    // Starting at 0 means a sailor with no entries, or only negative points, gives 0. Sailors are
    // matched by pointer identity.
    std::int32_t largest = 0;
    for (const auto& turn : m_list)
        for (const auto& group : turn->m_groups)
            for (const auto& member : group->m_members)
                if (member->m_pSailor == sailor)
                    largest = std::max(largest, member->m_nPoints);
    return largest;
}

void CTurnList::Serialize(riz::Archive& ar) {
    SerializeOwnedList<ListEntries::Unreferenced>(ar, m_list);
}

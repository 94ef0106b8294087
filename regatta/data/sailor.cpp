/*
 * Holds a sailor's record with its text helpers and file form, plus two lists: CSailorPtrList of
 * borrowed pointers, sortable by draw number or name, and CSailorList, which owns the sailors.
 * Storing writes the newest layout; loading accepts schemas 1 to 4, where 2 adds the ranking
 * flags, 3 a channel count and 4 the second sail number. CSailorList drops null entries and any
 * name plus first name already listed, compared without case in Windows-1252.
 */
#include "regatta/data/sailor.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/win1252.h"
#include "regatta/data/archive_helpers.h"

#include <algorithm>
#include <span>
#include <unordered_map>

RIZ_IMPLEMENT_SERIAL(CSailor, riz::Serializable, 4)

namespace {

// Files of schema 1 and 2 hold this many channels and no count.
constexpr int kOldChannelCount = 9;

} // namespace

std::string CSailor::GetFullName() const {
    return m_strName + " " + m_strVorname;
}

// Zero slots are skipped, the first printed channel follows the colon directly and later ones get
// a comma: band 35 with channels 0, 63, 0, 65 gives "35: 63,65".
std::string CSailor::GetChannelText() const {
    if (m_nBand == 2400)
        return "2.4Ghz";
    std::string text = riz::FormatInt(m_nBand) + ": ";
    for (int slot = 0; slot < kChannelSlots; ++slot) {
        if (m_nChannels[slot] == 0)
            continue;
        if (!text.ends_with(": "))
            text += ',';
        text += riz::FormatInt(m_nChannels[slot]);
        if (slot == 0)
            text += ' ';
    }
    return text;
}

// Counts only leading nonzero slots: channels 61, 0, 63 give 1, though GetChannelText shows both.
int CSailor::GetChannelCount() const {
    int count = 0;
    while (count < kChannelSlots && m_nChannels[count] != 0)
        ++count;
    return count;
}

void CSailor::Serialize(riz::Archive& ar) {
    if (ar.IsStoring()) {
        ar << m_strName << m_strVorname << m_strSailNo << m_strSailNo2;
        SerializeBool(ar, m_bJunior);
        ar << m_strClub;
        // Every slot is written after the count kChannelSlots, so each stored file carries its own
        // channel count.
        ar.WriteValues(m_nBand, static_cast<std::int32_t>(kChannelSlots));
        ar.WriteArray(std::span<const std::int32_t>(m_nChannels));
        ar.WriteValues(m_nLot, m_nTotal, m_nDiscarded, m_nRank);
        SerializeBool(ar, m_bRanking1);
        SerializeBool(ar, m_bRanking2);
        return;
    }

    const int schema = ar.GetObjectSchema();
    if (schema < 1 || schema > 4)
        throw riz::ArchiveError(riz::ArchiveError::Cause::BadSchema,
                                "sailor schema " + std::to_string(schema));
    ar >> m_strName >> m_strVorname >> m_strSailNo;
    if (schema >= 4)
        ar >> m_strSailNo2;
    SerializeBool(ar, m_bJunior);
    ar >> m_strClub >> m_nBand;
    // Schemas 1 and 2 hold exactly nine channels.
    std::int32_t count = kOldChannelCount;
    if (schema >= 3)
        ar >> count;
    // Every stored channel is read; slots beyond ours are dropped.
    if (count > 0 && static_cast<std::size_t>(count) > ar.Remaining() / 4)
        throw riz::ArchiveError(riz::ArchiveError::Cause::EndOfFile,
                                "channel count " + std::to_string(count) + " exceeds the archive");
    const int kept = std::clamp(count, 0, kChannelSlots);
    ar.ReadArray(std::span(m_nChannels).first(static_cast<std::size_t>(kept)));
    // Unread slots are zeroed so no earlier values remain.
    std::fill(m_nChannels.begin() + kept, m_nChannels.end(), 0);
    // Surplus channels are consumed so the draw number and later fields are read from the right
    // place.
    for (std::int32_t dropped, i = kept; i < count; ++i)
        ar >> dropped;
    ar.ReadValues(m_nLot, m_nTotal, m_nDiscarded, m_nRank);
    // Schema 1 leaves both ranking flags as they were.
    if (schema >= 2) {
        SerializeBool(ar, m_bRanking1);
        SerializeBool(ar, m_bRanking2);
    }
}

// Compared unsigned, a negative draw number sorts after every positive one; equal numbers keep
// their order.
void CSailorPtrList::SortByLotNumber() {
    std::stable_sort(begin(), end(), [](const CSailor* a, const CSailor* b) {
        return static_cast<std::uint32_t>(a->m_nLot) < static_cast<std::uint32_t>(b->m_nLot);
    });
}

// Each key is built once, sorted stably with the Windows-1252 compare, then written back.
void CSailorPtrList::SortByName() {
    std::vector<std::pair<std::string, CSailor*>> keyed;
    keyed.reserve(size());
    for (CSailor* sailor : *this)
        keyed.emplace_back(sailor->m_strName + " " + sailor->m_strVorname, sailor);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return riz::win1252::Compare(a.first, b.first) < 0;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        (*this)[i] = keyed[i].second;
}

void CSailorList::AddSailor(std::unique_ptr<CSailor> sailor) {
    // Null or an already listed name is dropped silently, found by a linear search.
    if (!sailor || FindSailorByName(sailor->m_strName, sailor->m_strVorname) >= 0)
        return;
    m_list.push_back(std::move(sailor));
}

void CSailorList::AddSailors(std::vector<std::unique_ptr<CSailor>> sailors) {
    // The hash only gathers candidates; a match still needs both names equal without case.
    const auto hash = [](const CSailor& sailor) {
        return riz::win1252::NoCaseHash(sailor.m_strName) * 0x9E3779B97F4A7C15ull +
               riz::win1252::NoCaseHash(sailor.m_strVorname);
    };
    std::unordered_multimap<std::uint64_t, const CSailor*> names;
    names.reserve(m_list.size() + sailors.size());
    for (const auto& listed : m_list)
        names.emplace(hash(*listed), listed.get());
    m_list.reserve(m_list.size() + sailors.size());
    for (auto& sailor : sailors) {
        if (!sailor)
            continue;
        const std::uint64_t key = hash(*sailor);
        const auto [first, last] = names.equal_range(key);
        const bool listed = std::any_of(first, last, [&](const auto& entry) {
            return riz::win1252::CompareNoCase(entry.second->m_strName, sailor->m_strName) == 0 &&
                   riz::win1252::CompareNoCase(entry.second->m_strVorname, sailor->m_strVorname) ==
                       0;
        });
        if (!listed) {
            // Accepted sailors enter the map at once, so duplicates within the same batch are
            // dropped too; rejected ones die with the vector.
            names.emplace(key, sailor.get());
            m_list.push_back(std::move(sailor));
        }
    }
}

void CSailorList::RemoveSailor(int index) {
    // An out-of-range index does nothing; erasing destroys the sailor, invalidating pointers from
    // GetAll.
    if (index < 0 || index >= GetCount())
        return;
    m_list.erase(m_list.begin() + index);
}

int CSailorList::FindSailor(const CSailor* sailor) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_list[static_cast<std::size_t>(i)].get() == sailor)
            return i;
    return -1;
}

int CSailorList::FindSailorByName(std::string_view name, std::string_view vorname) const {
    for (int i = 0; i < GetCount(); ++i) {
        const CSailor& s = *m_list[static_cast<std::size_t>(i)];
        if (riz::win1252::CompareNoCase(s.m_strName, name) == 0 &&
            riz::win1252::CompareNoCase(s.m_strVorname, vorname) == 0)
            return i;
    }
    return -1;
}

CSailorPtrList CSailorList::GetAll() const {
    CSailorPtrList all;
    all.reserve(m_list.size());
    for (const auto& sailor : m_list)
        all.push_back(sailor.get());
    return all;
}

void CSailorList::Serialize(riz::Archive& ar) {
    SerializeOwnedList<ListEntries::Referenced>(ar, m_list);
}

// The races of a regatta as a three-level tree: the race list owns the races
// (CTurn), a race owns its groups (CTurnGroup), a group owns one entry per
// sailor who sails in it (CTurnMember). Entries point at sailors of the
// regatta's CSailorList without owning them.
#pragma once

#include "platform/archive.h"
#include "regatta/data/sailor.h"
#include "regatta/data/slot_pool.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Penalty of a result; the regatta's penalty table is indexed by code - 1.
enum PenaltyCode : std::int32_t {
    PenaltyNone = 0,
    PenaltyDNS = 1,
    PenaltyDNF = 2,
    PenaltyFIDRO = 3,
    PenaltyDSQ = 4,
    PenaltyDND = 5,
};
constexpr int kPenaltyCount = 5;

// Next group of an entry when there is none (or it is not decided yet).
constexpr std::uint8_t NoNextGroup = 255;

// One sailor's result in one group of one race. Points are tenths of a point.
// A regatta holds ten thousands of them: they live in a pool of their own.
class CTurnMember final : public riz::Serializable {
    RIZ_DECLARE_SERIAL(CTurnMember)

public:
    // The class is final, so every object has the pool's slot size.
    static void* operator new(std::size_t size);
    static void operator delete(void* pointer) noexcept;

    // "DNS", "DNF", "FIDRO", "DSQ", "DND" for codes 1 to 5, else empty.
    std::string GetPenaltyText() const;

    // The sailor is stored as an archive back-reference to the sailor list's
    // object. Reading refuses a null or non-sailor reference and a sailor
    // stored in full in its place (riz::ArchiveError), so an entry read with
    // a regatta names one of the regatta's sailors.
    void Serialize(riz::Archive& ar) override;

    CSailor* m_pSailor = nullptr; // not owned
    std::uint8_t m_nGroup = 0;    // group the entry belongs to
    std::uint8_t m_nNextGroup = NoNextGroup;
    std::int8_t m_nPlace = 0; // 1 the winner, 0 no place yet
    std::int32_t m_nPenalty = PenaltyNone;
    std::int32_t m_nPoints = 0;
    bool m_bCounted = true; // false when discarded

private:
    [[noreturn]] static void ThrowWithoutSailor();
};

using TurnMemberPool = SlotPool<SlotSizeFor(sizeof(CTurnMember))>;

inline void* CTurnMember::operator new(std::size_t) {
    return TurnMemberPool::Allocate();
}

inline void CTurnMember::operator delete(void* pointer) noexcept {
    TurnMemberPool::Free(pointer);
}

// The letter of group `index` ('A' for 0) as UTF-8 text: the Windows-1252
// character 'A' + index, taken as the Windows programs took it (the low byte
// of the sum), for every 32-bit index without overflowing; past "Z" come
// other characters, and byte 0 gives "". With `first` 'a', the lower-case
// form ('a' + index) of the race overview's discarded results.
std::string GroupLetter(std::int32_t index, char first = 'A');

// Here, so that the loops over a group's entries, which a regatta file runs
// ten thousands of times, hold it without a call.
[[gnu::always_inline]] inline void CTurnMember::Serialize(riz::Archive& ar) {
    // The counted flag is a 32-bit BOOL.
    if (ar.IsStoring()) {
        ar.WriteReferenceAndValues(m_pSailor, m_nGroup, m_nNextGroup, m_nPlace, m_nPenalty,
                                   m_nPoints, static_cast<std::int32_t>(m_bCounted ? 1 : 0));
        return;
    }
    std::int32_t counted;
    m_pSailor = ar.ReadBackReferenceAndValues<CSailor>(m_nGroup, m_nNextGroup, m_nPlace, m_nPenalty,
                                                       m_nPoints, counted);
    if (!m_pSailor) [[unlikely]]
        ThrowWithoutSailor();
    m_bCounted = counted != 0;
}

// One group (heat) of a race; owns its entries.
class CTurnGroup : public riz::Serializable {
    RIZ_DECLARE_SERIAL(CTurnGroup)

public:
    // Placed entries first by ascending place, unplaced ones after them;
    // stable.
    void SortByPlace();
    // By the sailors' sail numbers, byte by byte (so "10" before "9"); stable.
    void SortBySailNumber();

    int GetCount() const { return static_cast<int>(m_members.size()); }
    CTurnMember* GetAt(int index) const { return m_members[static_cast<std::size_t>(index)].get(); }
    // Appends an entry and returns it.
    CTurnMember* AddMember(std::unique_ptr<CTurnMember> member);

    // Files before 8216 have no done flag and read as done. Throws
    // riz::ArchiveError.
    void Serialize(riz::Archive& ar) override;

    std::int32_t m_nIndex = 0; // 0 = group A
    bool m_bDone = false;
    std::vector<std::unique_ptr<CTurnMember>> m_members;
};

// One race with its groups in index order; owns the groups.
class CTurn : public riz::Serializable {
    RIZ_DECLARE_SERIAL(CTurn)

public:
    // Every group done; a race without groups is complete.
    bool IsComplete() const;
    // The group at that position, null outside.
    CTurnGroup* GetGroup(int index) const;
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    CTurnGroup* AddGroup(std::unique_ptr<CTurnGroup> group);

    void SortByPlace();
    void SortBySailNumber();

    // Reads the extra values of files before 8219 and 8216; refuses more
    // than 255 groups. Throws riz::ArchiveError.
    void Serialize(riz::Archive& ar) override;

    // The number the race is shown and named by (1 for the first race); in
    // 64 bits, so that every stored number has its own.
    std::int64_t GetShownNumber() const { return std::int64_t{m_nNumber} + 1; }
    // The number of the race that follows this one; none after the largest
    // number a race can store.
    std::optional<std::int32_t> GetNextNumber() const;

    std::int32_t m_nNumber = 0; // 0 = first race
    std::vector<std::unique_ptr<CTurnGroup>> m_groups;
};

// The regatta's races in order; owns them. Stored in place by the regatta.
class CTurnList {
public:
    CTurnList() = default;
    CTurnList(CTurnList&&) noexcept = default;
    CTurnList& operator=(CTurnList&&) noexcept = default;

    CTurn* AddTail(std::unique_ptr<CTurn> turn);
    void RemoveAll() { m_list.clear(); }
    // Removes and deletes the last race; nothing without races.
    void RemoveTail();

    int GetCount() const { return static_cast<int>(m_list.size()); }
    bool IsEmpty() const { return m_list.empty(); }
    // The race at that 0-based index, null outside.
    CTurn* FindIndex(int index) const;
    CTurn* GetTail() const { return m_list.empty() ? nullptr : m_list.back().get(); }
    auto begin() const { return m_list.begin(); }
    auto end() const { return m_list.end(); }

    // Number of complete races.
    int GetCompletedCount() const;
    // The sailor's largest single result over all entries (counted or not,
    // done or not); 0 when none is above 0.
    std::int32_t GetLargestPoints(const CSailor* sailor) const;

    // Count, then every race as an archive object. Reading replaces the
    // content only when every race was read; throws riz::ArchiveError.
    void Serialize(riz::Archive& ar);

private:
    std::vector<std::unique_ptr<CTurn>> m_list;
};

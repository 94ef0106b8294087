// Participants of a regatta: one sailor, the regatta's owning list of sailors
// and the non-owning pointer lists used for every selection and ranking.
#pragma once

#include "platform/archive.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One participant. Scoring writes m_nTotal/m_nDiscarded, ranking m_nRank.
// Points are tenths of a point.
class CSailor : public riz::Serializable {
    RIZ_DECLARE_SERIAL(CSailor)

public:
    static constexpr int kChannelSlots = 20;

    // "Name Vorname"
    std::string GetFullName() const;
    // Band and crystals, e.g. "35: 61 ,62"; the blank after the slot-0
    // channel marks the crystal in use. Band 2400 gives "2.4Ghz".
    std::string GetChannelText() const;
    // Filled slots from slot 0 up to the first empty one.
    int GetChannelCount() const;

    // Reads schemas 1 to 4 (throws riz::ArchiveError for any other); writes 4.
    void Serialize(riz::Archive& ar) override;

    std::string m_strName;
    std::string m_strVorname;
    std::string m_strSailNo;
    std::string m_strSailNo2;
    bool m_bJunior = false;
    bool m_bRanking1 = true;
    bool m_bRanking2 = true;
    std::string m_strClub;
    std::int32_t m_nBand = 0;                              // MHz; 2400 stands for 2.4 GHz; 0 none
    std::array<std::int32_t, kChannelSlots> m_nChannels{}; // 0 = empty slot
    std::int32_t m_nTotal = 0;
    std::int32_t m_nDiscarded = 0;
    std::int32_t m_nRank = 0;
    std::int32_t m_nLot = 0; // draw number, 0 = none
};

// Non-owning list of sailors in some order (selections, standings, prints).
class CSailorPtrList : public std::vector<CSailor*> {
public:
    using std::vector<CSailor*>::vector;

    // Stable: equal keys keep their order. Draw numbers compare unsigned, so
    // 0 comes first.
    void SortByLotNumber();
    // By "Name Vorname", byte by byte in Windows-1252, case-sensitive.
    void SortByName();
};

// The regatta's participants; owns its sailors. Race entries point into it,
// so a sailor is never moved to another list.
class CSailorList {
public:
    CSailorList() = default;
    CSailorList(CSailorList&&) noexcept = default;
    CSailorList& operator=(CSailorList&&) noexcept = default;

    // Takes ownership. A sailor whose Name and Vorname equal those of a
    // listed one (Windows-1252 case folding) is deleted and the list stays
    // as it was; the caller must not use the pointer afterwards.
    void AddSailor(std::unique_ptr<CSailor> sailor);
    // AddSailor for each in turn (a sailor may also be refused for one
    // earlier in `sailors`), in time linear in the sailors listed and added:
    // the names are looked up in a hash index of the folded names that lives
    // for this call only, since names of listed sailors change without the
    // list.
    void AddSailors(std::vector<std::unique_ptr<CSailor>> sailors);
    // Removes and deletes the sailor at `index`; an index outside the list
    // does nothing.
    void RemoveSailor(int index);
    // Index of that very object, or -1.
    int FindSailor(const CSailor* sailor) const;
    // Index of the first sailor with that name (ignoring case), or -1.
    int FindSailorByName(std::string_view name, std::string_view vorname) const;

    int GetCount() const { return static_cast<int>(m_list.size()); }
    CSailor* GetAt(int index) const { return m_list[static_cast<std::size_t>(index)].get(); }
    auto begin() const { return m_list.begin(); }
    auto end() const { return m_list.end(); }
    // All sailors in list order.
    CSailorPtrList GetAll() const;

    // Count, then every sailor as an archive object, so that race entries
    // stored later refer back to them. Reading replaces the list's content
    // only when every sailor was read; throws riz::ArchiveError.
    void Serialize(riz::Archive& ar);

private:
    std::vector<std::unique_ptr<CSailor>> m_list;
};

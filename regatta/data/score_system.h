// The base of the scoring systems (fleet, HMS, MMS): point scheme, group
// count, group sizes and discard table, and the virtual operations through
// which the regatta drives the system. A system is created, owned and
// deleted only by CRegatta; it never owns races or sailors. The systems are
// created by their ScoreSystemType through score_system_factory.h.
#pragma once

#include "regatta/data/discards.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace riz {
class Archive;
}

class CRegatta;
class RegattaSettings;
class ScoreSystemEditor;
class CSailorPtrList;
class CTurn;
class CTurnGroup;
class CTurnList;
class CTurnMember;

// How a finishing place turns into points (tenths of a point).
enum PointScheme : std::int32_t {
    PointSchemeLowWinner = 0, // 0, 1.7, 3, 4, ... (where the system applies it)
    PointSchemeLinear = 1,    // 1, 2, 3, 4, ...
};

// String-table ids of the scoring systems' texts; each text has its German
// wording built in as the default, so a program table only overrides them.
enum ScoreSystemTextId : unsigned {
    IDS_TURN_NAME = 61001,    // "Lauf"
    IDS_SEEDING_TURN_NAME,    // "Einteilungslauf"
    IDS_FLEET_SYSTEM,         // "Flottensystem"
    IDS_GROUP_COUNT,          // "Anzahl Gruppen: %d"
    IDS_SEEDING_RACES,        // "Einteilungsläufe"
    IDS_ITALIAN_SYSTEM,       // "Italienisches System"
    IDS_MAIN_RACES,           // "Hauptläufe"
    IDS_PROVISIONAL_FOR_TIES, // "Nach den Einteilungsläufen ... Punktegleichständen benutzen\r\n"
    IDS_PROVISIONAL_FOR_ALL,  // "Nach den Einteilungsläufen ... für alle benutzen\r\n"
};

// The regatta's penalty additions in PenaltyCode order DNS, DNF, FIDRO, DSQ,
// DND (index = code - 1), as ScoreResult receives them.
using PenaltyAdditions = std::span<const std::int32_t, 5>;

class CScoreSystem {
public:
    CScoreSystem(const CScoreSystem&) = delete;
    CScoreSystem& operator=(const CScoreSystem&) = delete;

    // The virtual operations, in this order.
    virtual ~CScoreSystem();
    // The system's part of the regatta file; the base stores nothing.
    // Derived systems write their ScoreSystemType first; when loading, the
    // regatta has read it already. Throws riz::ArchiveError on bad data.
    virtual void Serialize(riz::Archive& ar);
    // Multi-line description of the settings ("\r\n" line ends).
    virtual std::string GetDescription() const;
    // Text of the placeholder "[Aufsteiger]".
    virtual std::string GetMainRaceText() const;
    // Text of the placeholder "[Aufsteiger-Einteilung]".
    virtual std::string GetSeedingText() const;
    // Name of the race with this 0-based number ("Lauf").
    virtual std::string GetTurnName(int turnNumber) const;
    // Sets the entry's points and next group from its place and penalty
    // code; `sailorCount` is the number of the regatta's sailors.
    virtual void ScoreResult(CTurnMember& entry, const CTurn& turn, const CTurnGroup& group,
                             int sailorCount, PenaltyAdditions penalties) const;
    // Appends race `turnNumber` to the regatta, its groups filled from
    // `sailors` in list order by the group sizes.
    virtual void CreateTurn(CRegatta& regatta, const CSailorPtrList& sailors, int turnNumber);
    // Appends the next race, formed from the last race's results; false when
    // none was appended (no race yet, or the last one has the largest
    // number). The base appends none.
    virtual bool CreateNextTurn(CRegatta& regatta);
    // Moves the sailors promoted from group `groupIndex` into the next heat of
    // `turn`, the race whose group was just entered; true when a heat that
    // had been entered changed and must be entered again. The base does
    // nothing (false).
    virtual bool CarryPromoted(CTurn& turn, int groupIndex);
    // Whether the group's finish may be entered now; the base allows it.
    virtual bool CanEnterResult(const CTurn& turn, const CTurnGroup& group) const;
    // Whether the groups of a running regatta may be changed; the base: no.
    virtual bool CanChangeGroups(const CRegatta& regatta) const;
    // Discards for `completeRaces` from the discard table.
    virtual void GetDiscards(int completeRaces, int& discards, int& dsq) const;
    // Whether the result dialog offers "-" (no next group).
    virtual bool AllowsNoNextGroup() const;
    // Index of the group of race `turnIndex` that sails first; the base: 0.
    virtual int FirstGroupToSail(int turnIndex) const;
    // Index of the group that sails after `groupIndex`: the next one, at most
    // the last, and 0 when the system has no groups.
    virtual int NextGroupToSail(int turnIndex, int groupIndex) const;
    // Stores / loads the discard table as the profile default.
    virtual void SaveDefaults(RegattaSettings& settings);
    virtual void LoadDefaults(const RegattaSettings& settings);

    // The system's properties dialog through `editor`; true on OK.
    bool EditProperties(CRegatta& regatta, ScoreSystemEditor& editor);
    // The groups dialog of a running regatta through `editor`; true on OK.
    bool EditRunningGroups(CRegatta& regatta, ScoreSystemEditor& editor);

    // Size of group `groupIndex`; 0 for an index without a size.
    std::uint32_t GetGroupSize(int groupIndex) const;

    // Largest group count; group indices are bytes and 255 means no group.
    static constexpr int kMaxGroups = 255;

    std::int32_t m_nPointScheme = PointSchemeLowWinner;
    std::int32_t m_nGroups = 0;              // groups A, B, C, ... = index 0, 1, 2, ...
    std::vector<std::uint32_t> m_groupSizes; // sailors per group, index = group
    CDiscardsArray m_discards;               // default: the eight rows of the constructor

protected:
    CScoreSystem();

    // The discard table last confirmed for `systemType` (ScoreSystemType),
    // kept by `settings`. Loading leaves the table unchanged when none is
    // stored.
    void LoadDiscardTable(const RegattaSettings& settings, int systemType);
    void SaveDiscardTable(RegattaSettings& settings, int systemType) const;

    // Appends race `turnNumber` with m_nGroups empty groups (index order).
    CTurn& AppendEmptyTurn(CRegatta& regatta, int turnNumber) const;
    // Appends the race after the regatta's last race, its groups empty; null,
    // and nothing appended, without races or when no number follows.
    CTurn* AppendNextTurn(CRegatta& regatta) const;
    // Fills the groups of `turn` from `sailors` in list order, as many per
    // group as its size gives; stops when the list is used up.
    void FillGroupsBySize(CTurn& turn, const CSailorPtrList& sailors) const;

    // "Anzahl Gruppen: %d" (string table) with the group count.
    std::string GroupCountText() const;

    // Points (tenths) for a finishing place: with the low-winner scheme place
    // 1 scores 0 and place 2 scores 17, otherwise every place p scores 10 p.
    static std::int32_t PlacePoints(int place, bool lowWinner);

    // The framework's form of a 32-bit value array: a count (16-bit, or
    // 0xFFFF and 32-bit), then the values. Loading checks the count against
    // the archive before allocating.
    static void SerializeValueArray(riz::Archive& ar, std::vector<std::uint32_t>& values);
    // values[index], or 0 when the array has no such entry.
    static std::uint32_t ValueAt(const std::vector<std::uint32_t>& values, int index);
};

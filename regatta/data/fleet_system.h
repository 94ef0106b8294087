// The fleet system ("Flottensystem", ScoreSystemType 1), the default scoring
// system of a regatta: three seeding races whose groups are mixed by the
// Italian table, then main races in fixed groups with promotion and
// relegation between neighbouring groups.
#pragma once

#include "regatta/data/score_system.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A square table of 32-bit values, one row and one column per group (the
// seeding table and the Italian main-race table). It keeps its own size:
// cells outside it read as 0 and writes outside it are ignored.
class GroupMatrix {
public:
    explicit GroupMatrix(int size);

    int GetSize() const { return size_; }
    std::int32_t Get(int row, int column) const;
    void Set(int row, int column, std::int32_t value);
    // The row's cells "%d" joined by " + " ("3 + 4 + 3").
    std::string FormatRow(int row) const;

    bool operator==(const GroupMatrix&) const = default;

private:
    int size_;
    std::vector<std::int32_t> cells_; // row by row
};

class CFleetSystem : public CScoreSystem {
public:
    // Races 0 to 2 are seeding races, race 3 is the first main race.
    static constexpr int kSeedingRaces = 3;

    // The base with its default discard table. Reads no profile settings
    // (whoever needs the settings' table calls LoadDefaults).
    CFleetSystem();
    ~CFleetSystem() override;

    // Stored from file version 8219 on. Loading reads the fields that the
    // global file version holds and throws riz::ArchiveError for a group
    // count outside 0..255 or a table or array longer than the archive.
    void Serialize(riz::Archive& ar) override;
    std::string GetDescription() const override;
    std::string GetMainRaceText() const override;
    std::string GetSeedingText() const override;
    // "Einteilungslauf" below race 3, else "Lauf".
    std::string GetTurnName(int turnNumber) const override;
    void ScoreResult(CTurnMember& entry, const CTurn& turn, const CTurnGroup& group,
                     int sailorCount, PenaltyAdditions penalties) const override;
    bool CreateNextTurn(CRegatta& regatta) override;
    // True once the first main race exists (4 or more races).
    bool CanChangeGroups(const CRegatta& regatta) const override;
    // 1 discard (0 DSQ) for exactly 3 complete races with the provisional
    // discard for everybody; otherwise the discard table.
    void GetDiscards(int completeRaces, int& discards, int& dsq) const override;
    void SaveDefaults(RegattaSettings& settings) override;
    void LoadDefaults(const RegattaSettings& settings) override;

    // Used by the properties dialogs. `groups` is taken within 0..kMaxGroups;
    // 0 gives no groups.
    // Group sizes: `sailors` / `groups` each, the remainder one each to the
    // first groups with `fillA` (the FillA setting), else to the last groups.
    // Frees the seeding table and empties the promotion and relegation counts.
    void SetGroups(int groups, int sailors, bool fillA);
    // Sets the seeding mode; in mode 0 builds the seeding table from the sizes.
    void SetSeedingMode(int mode);
    // Sets the main-race mode and computes the promotion and relegation counts.
    void SetMainRaceMode(int mode);

    // Regatta files before version 8219 kept the fleet system's data inside
    // the regatta block; CRegatta::Serialize calls these three at the places
    // where those fields stand. Each throws riz::ArchiveError like Serialize.
    // Seeding mode, main-race mode and group count (after the three texts).
    void LoadOldModes(riz::Archive& ar);
    // The main-race table (main-race mode 0) and the seeding table (seeding
    // mode 0), after the started flag and the two reserved values.
    void LoadOldTables(riz::Archive& ar);
    // Group sizes, seeding relegations and promotions, promotions and
    // relegations, after the sailors.
    void LoadOldArrays(riz::Archive& ar);

    std::int32_t m_nSeedingMode = 0;            // 0 Italian table, 1 new draw (scored as 0)
    std::int32_t m_nMainRaceMode = 1;           // 0 Italian (scored as 1), 1 fleet system
    std::int32_t m_nProvisionalDiscard = 0;     // 0 only to resolve ties, 1 for everybody
    std::int32_t m_nReserved = 3;               // kept for the file only
    std::vector<std::uint32_t> m_relegated;     // per main-race group: last finishers relegated
    std::vector<std::uint32_t> m_promoted;      // per main-race group: first finishers promoted
    std::vector<std::uint32_t> m_seedRelegated; // new-draw mode; stored and described only
    std::vector<std::uint32_t> m_seedPromoted;  // new-draw mode; stored and described only
    // Italian main-race table; stored and described only. Null: none.
    std::unique_ptr<GroupMatrix> m_pMainMatrix;
    // Seeding table: cell (t, g) is the number of group g's finishers who go
    // to group t of the next seeding race. Null: none.
    std::unique_ptr<GroupMatrix> m_pSeedingMatrix;

private:
    // The Italian seeding table for the current group sizes.
    GroupMatrix BuildSeedingMatrix() const;
    // The table that seeding races are scored with: the stored one, or in
    // the new-draw mode (which forms no groups itself) one built from the sizes.
    GroupMatrix SeedingMatrixForScoring() const;
    void ScoreSeedingRace(CTurnMember& entry, const CTurnGroup& group, int turnNumber,
                          int sailorCount, PenaltyAdditions penalties) const;
    void ScoreMainRace(CTurnMember& entry, const CTurn& turn, const CTurnGroup& group,
                       int sailorCount, PenaltyAdditions penalties) const;
    // Reads the group count and checks it against 0..255.
    void LoadGroupCount(riz::Archive& ar);
    // The tables as the file holds them: G x G values each, present by mode.
    void SerializeTables(riz::Archive& ar);
    void SerializeArrays(riz::Archive& ar);
    // Text blocks shared by the placeholders and the description.
    std::string FormatCounts(const char* lineStart, const std::vector<std::uint32_t>& promoted,
                             const std::vector<std::uint32_t>& relegated,
                             const char* lineEnd) const;
    std::string FormatMatrix(const char* lineStart, const GroupMatrix* matrix) const;
};

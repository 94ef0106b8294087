/*
 * Implements the fleet scoring system, which splits sailors into groups and moves them between the
 * groups from race to race. Serialize reads and writes the modes, the group count, the optional G
 * x G tables, the discard table and the size and count arrays, adding fields according to the file
 * version. The dialog setters rebuild the seeding table and the promotion/relegation counts from
 * m_nGroups and the group sizes, so SetGroups must come before SetSeedingMode and SetMainRaceMode.
 * ScoreResult stores points and a next group in each race entry, and CreateNextTurn then reads
 * those next groups to fill the following race.
 */
#include "regatta/data/fleet_system.h"

#include "platform/archive.h"
#include "platform/numbers.h"
#include "platform/string_table.h"
#include "regatta/data/file_version.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system_factory.h"
#include "regatta/data/scoring_rules.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kLineEnd = "\r\n";

// First file versions that hold these fleet-system fields.
constexpr int kVersionProvisionalDiscard = 8221;
constexpr int kVersionPointScheme = 8222;
constexpr int kVersionDiscardTable = 8223;

// The discard table of files that stored none.
CDiscardsArray OldFileDiscards() {
    return {{5, 1, 1}, {10, 2, 1}, {15, 3, 2}, {20, 4, 2}, {25, 5, 3}, {30, 6, 3}};
}

std::string FormatValue(std::uint32_t value) {
    return riz::FormatInt(static_cast<std::int32_t>(value)); // "%d" of a 32-bit value
}

// A G x G table as the file holds it, row by row. Stored only when `present`;
// a missing table or cell is written as 0. Loading replaces the table (or
// drops it when not present) and checks the size against the archive first.
void SerializeMatrix(riz::Archive& ar, std::unique_ptr<GroupMatrix>& matrix, int groups,
                     bool present) {
    if (ar.IsStoring()) {
        if (!present)
            return;
        for (int row = 0; row < groups; ++row)
            for (int column = 0; column < groups; ++column)
                ar << (matrix ? matrix->Get(row, column) : std::int32_t{0});
        return;
    }
    if (!present) {
        matrix.reset();
        return;
    }
    // The cell count is taken in 64 bits before the size check; for example 4 groups need 16
    // cells, which is 64 bytes.
    const auto cells = static_cast<std::uint64_t>(groups) * static_cast<std::uint64_t>(groups);
    if (cells * sizeof(std::int32_t) > ar.Remaining())
        throw riz::ArchiveError(riz::ArchiveError::Cause::EndOfFile,
                                "group table exceeds the archive");
    // The table is read into a new matrix and replaces the old one only after every cell has been
    // read.
    auto read = std::make_unique<GroupMatrix>(groups);
    for (int row = 0; row < groups; ++row) {
        for (int column = 0; column < groups; ++column) {
            std::int32_t value = 0;
            ar >> value;
            read->Set(row, column, value);
        }
    }
    matrix = std::move(read);
}

// A computed next group as stored in an entry: a group index, or NoNextGroup
// when it names no possible group.
std::uint8_t ToNextGroup(int group) {
    return group >= 0 && group < CScoreSystem::kMaxGroups ? static_cast<std::uint8_t>(group)
                                                          : NoNextGroup;
}

} // namespace

// --- GroupMatrix ---

GroupMatrix::GroupMatrix(int size)
    : size_(std::max(size, 0)),
      cells_(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_), 0) {}

// A cell outside the table reads as 0 instead of failing.
std::int32_t GroupMatrix::Get(int row, int column) const {
    if (row < 0 || row >= size_ || column < 0 || column >= size_)
        return 0;
    // Cells are stored row by row: in a table of size 3, cell (1,2) is at index 1 * 3 + 2 = 5.
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(size_) +
                  static_cast<std::size_t>(column)];
}

// A write outside the table is ignored.
void GroupMatrix::Set(int row, int column, std::int32_t value) {
    if (row < 0 || row >= size_ || column < 0 || column >= size_)
        return;
    cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(size_) +
           static_cast<std::size_t>(column)] = value;
}

std::string GroupMatrix::FormatRow(int row) const {
    std::string text;
    for (int column = 0; column < size_; ++column) {
        if (column > 0)
            text += " + ";
        text += riz::FormatInt(Get(row, column));
    }
    return text;
}

// --- CFleetSystem ---

CFleetSystem::CFleetSystem() = default;

CFleetSystem::~CFleetSystem() = default;

void CFleetSystem::Serialize(riz::Archive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(ScoreSystemFleet) << m_nSeedingMode << m_nMainRaceMode
           << m_nProvisionalDiscard << m_nReserved << m_nPointScheme << m_nGroups;
        SerializeTables(ar);
        m_discards.Serialize(ar);
        SerializeArrays(ar);
        return;
    }
    // The modes are read before the tables because SerializeTables uses them to decide which
    // tables the file holds.
    ar >> m_nSeedingMode >> m_nMainRaceMode;
    if (RegattaFileVersion(ar) >= kVersionProvisionalDiscard)
        ar >> m_nProvisionalDiscard >> m_nReserved;
    if (RegattaFileVersion(ar) >= kVersionPointScheme)
        ar >> m_nPointScheme;
    // The group count is checked before SerializeTables uses it as the table size.
    LoadGroupCount(ar);
    SerializeTables(ar);
    if (RegattaFileVersion(ar) >= kVersionDiscardTable)
        m_discards.Serialize(ar);
    else
        m_discards = OldFileDiscards();
    SerializeArrays(ar);
}

// Together with LoadOldTables and LoadOldArrays, this reads the same fields as Serialize in three
// calls. They must run in that order: the tables depend on the modes and on the group count read
// here.
void CFleetSystem::LoadOldModes(riz::Archive& ar) {
    ar >> m_nSeedingMode >> m_nMainRaceMode;
    LoadGroupCount(ar);
}

void CFleetSystem::LoadOldTables(riz::Archive& ar) {
    SerializeTables(ar);
}

void CFleetSystem::LoadOldArrays(riz::Archive& ar) {
    SerializeArrays(ar);
}

void CFleetSystem::LoadGroupCount(riz::Archive& ar) {
    std::int32_t groups = 0;
    ar >> groups;
    // Out-of-range counts are refused before any table of groups x groups cells is allocated.
    if (groups < 0 || groups > kMaxGroups)
        throw riz::ArchiveError(riz::ArchiveError::Cause::Generic,
                                "group count " + std::to_string(groups) + " out of range");
    m_nGroups = groups;
}

void CFleetSystem::SerializeTables(riz::Archive& ar) {
    // A table is stored only in mode 0, the Italian mode. Writer and reader decide this from the
    // same mode, so they stay in step.
    SerializeMatrix(ar, m_pMainMatrix, m_nGroups, m_nMainRaceMode == 0);
    SerializeMatrix(ar, m_pSeedingMatrix, m_nGroups, m_nSeedingMode == 0);
}

void CFleetSystem::SerializeArrays(riz::Archive& ar) {
    // The file order of these five arrays is fixed; the writer and the reader share this one
    // function.
    SerializeValueArray(ar, m_groupSizes);
    SerializeValueArray(ar, m_seedRelegated);
    SerializeValueArray(ar, m_seedPromoted);
    SerializeValueArray(ar, m_promoted);
    SerializeValueArray(ar, m_relegated);
}

// --- texts ---

std::string CFleetSystem::GetTurnName(int turnNumber) const {
    // Turns numbered below kSeedingRaces are seeding races.
    if (turnNumber < kSeedingRaces)
        return riz::LoadStringWithDefault(IDS_SEEDING_TURN_NAME, "Einteilungslauf");
    return CScoreSystem::GetTurnName(turnNumber);
}

std::string CFleetSystem::FormatCounts(const char* lineStart,
                                       const std::vector<std::uint32_t>& promoted,
                                       const std::vector<std::uint32_t>& relegated,
                                       const char* lineEnd) const {
    std::string text;
    for (int g = 0; g < m_nGroups; ++g)
        text += lineStart + GroupLetter(g) + " - " + FormatValue(ValueAt(promoted, g)) + " / " +
                FormatValue(ValueAt(relegated, g)) + lineEnd;
    return text;
}

std::string CFleetSystem::FormatMatrix(const char* lineStart, const GroupMatrix* matrix) const {
    std::string text;
    if (!matrix)
        return text;
    for (int row = 0; row < matrix->GetSize(); ++row)
        text += lineStart + GroupLetter(row) + " = " + matrix->FormatRow(row) + kLineEnd;
    return text;
}

std::string CFleetSystem::GetMainRaceText() const {
    // The promotion/relegation counts are shown only in the fleet mode, not in the Italian mode 0.
    if (m_nMainRaceMode == 0)
        return {};
    return FormatCounts("", m_promoted, m_relegated, kLineEnd);
}

std::string CFleetSystem::GetSeedingText() const {
    // The seeding table is shown only in the Italian mode 0.
    if (m_nSeedingMode != 0)
        return {};
    return FormatMatrix("", m_pSeedingMatrix.get());
}

std::string CFleetSystem::GetDescription() const {
    const std::string fleet = riz::LoadStringWithDefault(IDS_FLEET_SYSTEM, "Flottensystem");
    const std::string italian =
        riz::LoadStringWithDefault(IDS_ITALIAN_SYSTEM, "Italienisches System");

    std::string text = fleet + kLineEnd;
    text += GroupCountText() + kLineEnd;
    for (int g = 0; g < m_nGroups; ++g)
        text += " " + GroupLetter(g) + " - " + FormatValue(GetGroupSize(g)) + kLineEnd;

    text += riz::LoadStringWithDefault(IDS_SEEDING_RACES, "Einteilungsläufe") + ": ";
    if (m_nSeedingMode == 0)
        text += italian + kLineEnd + FormatMatrix(" ", m_pSeedingMatrix.get());
    else
        text += fleet + kLineEnd + FormatCounts(" ", m_seedPromoted, m_seedRelegated, " \r\n");

    text += riz::LoadStringWithDefault(IDS_MAIN_RACES, "Hauptläufe") + ": ";
    if (m_nMainRaceMode == 0)
        text += italian + kLineEnd + FormatMatrix("", m_pMainMatrix.get());
    else
        text += fleet + kLineEnd + FormatCounts(" ", m_promoted, m_relegated, " \r\n");

    // Only the provisional-discard values 0 and 1 add a line to the description.
    if (m_nProvisionalDiscard == 0)
        text += riz::LoadStringWithDefault(IDS_PROVISIONAL_FOR_TIES,
                                           "Nach den Einteilungsläufen einen provisorischen "
                                           "Streicher\r\nzur Auflösung von Punktegleichständen "
                                           "benutzen\r\n");
    else if (m_nProvisionalDiscard == 1)
        text += riz::LoadStringWithDefault(IDS_PROVISIONAL_FOR_ALL,
                                           "Nach den Einteilungsläufen einen provisorischen "
                                           "Streicher\r\nfür alle benutzen\r\n");
    return text;
}

// --- dialogs ---

void CFleetSystem::SetGroups(int groups, int sailors, bool fillA) {
    // The seeding table and the counts depend on the group count, so they are dropped here and
    // must be rebuilt by the mode setters.
    m_pSeedingMatrix.reset();
    m_nGroups = std::clamp(groups, 0, kMaxGroups);
    m_groupSizes = EvenGroupSizes(m_nGroups, sailors, fillA);
    m_promoted.clear();
    m_relegated.clear();
}

GroupMatrix CFleetSystem::BuildSeedingMatrix() const {
    const int groups = m_nGroups;
    GroupMatrix matrix(groups);
    if (groups <= 0)
        return matrix;
    // Every cell starts at the smallest size / groups quotient. For sizes 7 and 6 with 2 groups
    // that is min(3, 3) = 3, so each row and column starts at 6.
    std::uint32_t base = std::numeric_limits<std::uint32_t>::max();
    for (int g = 0; g < groups; ++g)
        base = std::min(base, GetGroupSize(g) / static_cast<std::uint32_t>(groups));
    for (int row = 0; row < groups; ++row)
        for (int column = 0; column < groups; ++column)
            matrix.Set(row, column, static_cast<std::int32_t>(base));

    // The table stays symmetric, so a column's sum equals its row's sum.
    std::vector<std::int64_t> sums(static_cast<std::size_t>(groups),
                                   static_cast<std::int64_t>(base) * groups);
    for (int i = 0; i < groups; ++i) {
        std::int64_t rest = static_cast<std::int64_t>(GetGroupSize(i)) - sums[i];
        // Each extra sailor is added to both cell (i,j) and cell (j,i), so row and column sums
        // stay equal. This happens only while group j is still below its size.
        for (int j = i + 1; j < groups && rest > 0; ++j) {
            if (sums[j] < static_cast<std::int64_t>(GetGroupSize(j))) {
                matrix.Set(i, j, matrix.Get(i, j) + 1);
                matrix.Set(j, i, matrix.Get(j, i) + 1);
                ++sums[i];
                ++sums[j];
                --rest;
            }
        }
        // Whatever is left goes onto the diagonal. In the example above, row A is missing 1 and B
        // is full, so cell (A,A) becomes 4, giving {{4,3},{3,3}}.
        if (rest > 0) {
            matrix.Set(i, i, StoredPoints(matrix.Get(i, i) + rest));
            sums[i] += rest;
        }
    }
    return matrix;
}

void CFleetSystem::SetSeedingMode(int mode) {
    // Only mode 0 keeps a stored table; every other mode leaves none.
    m_pSeedingMatrix.reset();
    m_nSeedingMode = mode;
    if (mode == 0)
        m_pSeedingMatrix = std::make_unique<GroupMatrix>(BuildSeedingMatrix());
}

void CFleetSystem::SetMainRaceMode(int mode) {
    const auto groups = static_cast<std::size_t>(std::max(m_nGroups, 0));
    m_promoted.resize(groups, 0);
    m_relegated.resize(groups, 0);
    m_nMainRaceMode = mode;
    // The Italian main-race mode forms no races of its own; its races are
    // formed as fleet main races, so the counts are computed in every mode.
    if (groups == 0)
        return;
    const std::uint32_t sizeA = GetGroupSize(0);
    // How many sailors move depends on group A's size: fewer than 12 gives 3, 12 to 15 gives 4,
    // more gives 5. Each pair of neighbouring groups is capped by both of their sizes.
    const std::uint32_t moved = sizeA < 12 ? 3 : sizeA <= 15 ? 4 : 5;
    m_promoted[0] = 0;
    m_relegated[groups - 1] = 0;
    // For sizes {14,10,8}, 4 sailors move: relegated is {4,4,0} and promoted is {0,4,4}.
    for (std::size_t i = 0; i + 1 < groups; ++i) {
        const int g = static_cast<int>(i);
        m_relegated[i] = std::min({GetGroupSize(g), moved, GetGroupSize(g + 1)});
        m_promoted[i + 1] = m_relegated[i];
    }
}

// --- scoring ---

GroupMatrix CFleetSystem::SeedingMatrixForScoring() const {
    // When no table is stored, one is built for scoring; the result is returned by value.
    return m_pSeedingMatrix ? *m_pSeedingMatrix : BuildSeedingMatrix();
}

void CFleetSystem::ScoreResult(CTurnMember& entry, const CTurn& turn, const CTurnGroup& group,
                               int sailorCount, PenaltyAdditions penalties) const {
    if (turn.m_nNumber < kSeedingRaces)
        ScoreSeedingRace(entry, group, turn.m_nNumber, sailorCount, penalties);
    else
        ScoreMainRace(entry, turn, group, sailorCount, penalties);
}

void CFleetSystem::ScoreSeedingRace(CTurnMember& entry, const CTurnGroup& group, int turnNumber,
                                    int sailorCount, PenaltyAdditions penalties) const {
    const int place = entry.m_nPlace;
    const int g = group.m_nIndex;

    std::int64_t points =
        PenaltyOrPlacePoints(entry, group, sailorCount, penalties,
                             PlacePoints(place, m_nPointScheme == PointSchemeLowWinner));
    // Both seeding modes are scored with the Italian table (the new draw
    // forms no groups of its own).
    if (turnNumber > 0)
        points += 30 * static_cast<std::int64_t>(g);
    entry.m_nPoints = StoredPoints(points);

    if (turnNumber == kSeedingRaces - 1) {
        entry.m_nNextGroup = NoNextGroup; // the first main race comes from the standings
        return;
    }
    const GroupMatrix matrix = SeedingMatrixForScoring();
    std::int64_t sum = 0;
    // Column g says how many of group g's finishers go to each row group. With column {3,3},
    // places 1 to 3 go to A and places 4 to 6 go to B. A place beyond the column's total leaves
    // m_nNextGroup as it was.
    for (int target = 0; target < matrix.GetSize(); ++target) {
        sum += matrix.Get(target, g);
        if (place <= sum) {
            entry.m_nNextGroup = ToNextGroup(target);
            return;
        }
    }
}

void CFleetSystem::ScoreMainRace(CTurnMember& entry, const CTurn& turn, const CTurnGroup& group,
                                 int sailorCount, PenaltyAdditions penalties) const {
    const int place = entry.m_nPlace;
    const std::int64_t starters = group.GetCount();
    const int g = group.m_nIndex;

    // The low-winner place points are used only in group A during main races.
    const std::int64_t placePoints =
        PlacePoints(place, m_nPointScheme == PointSchemeLowWinner && g == 0);
    // FIDRO is added to the place points, unlike in the seeding races.
    std::int64_t points =
        entry.m_nPenalty == PenaltyFIDRO
            ? placePoints + 10 * static_cast<std::int64_t>(penalties[PenaltyFIDRO - 1])
            : PenaltyOrPlacePoints(entry, group, sailorCount, penalties, placePoints);
    // The places of a group continue after all entries of the better groups.
    for (const auto& better : turn.m_groups)
        if (better->m_nIndex < g)
            points += 10 * static_cast<std::int64_t>(better->GetCount());
    entry.m_nPoints = StoredPoints(points);

    const auto promoted = static_cast<std::int32_t>(ValueAt(m_promoted, g));
    const auto relegated = static_cast<std::int32_t>(ValueAt(m_relegated, g));
    // Take 10 starters with 3 promoted and 4 relegated: places 1 to 3 move up, 4 to 6 stay, and 7
    // to 10 move down. ToNextGroup turns an index outside the possible groups into NoNextGroup.
    if (place <= promoted)
        entry.m_nNextGroup = ToNextGroup(g - 1);
    else if (place <= starters - relegated)
        entry.m_nNextGroup = ToNextGroup(g);
    else
        entry.m_nNextGroup = ToNextGroup(g + 1);
}

// --- races ---

bool CFleetSystem::CreateNextTurn(CRegatta& regatta) {
    // The last race is read before the new one is appended, because the new one becomes the tail.
    const CTurn* last = regatta.m_turns.GetTail();
    CTurn* created = AppendNextTurn(regatta);
    if (!created)
        return false;
    CTurn& next = *created;

    CSailorPtrList standings = regatta.GetSailors(true, false, false);
    // After the last seeding race the groups are formed from the ranking, not from the next
    // groups.
    if (last->m_nNumber == kSeedingRaces - 1) {
        // The first main race, from the standings after the seeding races
        // (also for the stored non-default modes, which form no races).
        regatta.RankSailors(m_nProvisionalDiscard == 0, standings);
        FillGroupsBySize(next, standings);
        return true;
    }
    regatta.RankSailors(false, standings); // only the ranks change

    const int groups = next.GetGroupCount();
    if (groups == 0)
        return true;
    for (const auto& group : last->m_groups) {
        for (const auto& entry : group->m_members) {
            // A next group that names no group of the new race (none decided,
            // or the groups were changed) keeps the sailor in his own group,
            // or the last one, so that nobody drops out of the regatta.
            int target = entry->m_nNextGroup;
            // Example: a sailor in group D (index 3) whose next group is 4, when the new race has
            // 3 groups, is placed in min(3, 2) = 2.
            if (target >= groups)
                target = std::min<int>(entry->m_nGroup, groups - 1);
            auto member = std::make_unique<CTurnMember>();
            member->m_pSailor = entry->m_pSailor;
            member->m_nGroup = static_cast<std::uint8_t>(target);
            next.GetGroup(target)->AddMember(std::move(member));
        }
    }
    return true;
}

bool CFleetSystem::CanChangeGroups(const CRegatta& regatta) const {
    // Groups can only be changed once at least one main race exists, that is, when there are more
    // turns than seeding races.
    return regatta.m_turns.GetCount() > kSeedingRaces;
}

void CFleetSystem::GetDiscards(int completeRaces, int& discards, int& dsq) const {
    // In provisional-discard mode 1, one discard and no DSQ apply exactly when the seeding races
    // are complete. Every other case uses the discard table.
    if (completeRaces == kSeedingRaces && m_nProvisionalDiscard == 1) {
        discards = 1;
        dsq = 0;
        return;
    }
    CScoreSystem::GetDiscards(completeRaces, discards, dsq);
}

void CFleetSystem::SaveDefaults(RegattaSettings& settings) {
    // The discard table is saved as a default under the fleet system's key; LoadDefaults reads it
    // back under the same key.
    SaveDiscardTable(settings, ScoreSystemFleet);
}

void CFleetSystem::LoadDefaults(const RegattaSettings& settings) {
    LoadDiscardTable(settings, ScoreSystemFleet);
}

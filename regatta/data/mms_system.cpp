/*
 * Implements the MMS scoring system. It registers itself with the score system factory under
 * ScoreSystemMMS, and stores and reads its group count, point scheme, discard table and group
 * sizes, checking the file version for the later fields. It scores each result by place or penalty
 * and names a next group from the place, then forms the next race by placing every entry of the
 * last race into that group.
 */
#include "regatta/data/mms_system.h"

#include "platform/archive.h"
#include "platform/errors.h"
#include "regatta/data/file_version.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system_factory.h"
#include "regatta/data/scoring_rules.h"

#include <algorithm>
#include <memory>

namespace {

// First file versions that hold these fields of the MMS system.
constexpr int kVersionPointScheme = 8220;
constexpr int kVersionDiscardTable = 8223;

// The discard table of files that stored none.
CDiscardsArray OldFileDiscards() {
    return {{5, 1, 1}, {10, 2, 1}, {15, 3, 2}, {20, 4, 2}};
}

// Reading a regatta file and starting a regatta create the system by its number.
const bool registered = [] {
    // The lambda runs once while this file's statics are initialised; the bool only lets it run at
    // namespace scope.
    RegisterScoreSystemType(ScoreSystemMMS, []() -> std::unique_ptr<CScoreSystem> {
        return std::make_unique<CMMSSystem>();
    });
    return true;
}();

} // namespace

CMMSSystem::CMMSSystem() = default;

CMMSSystem::~CMMSSystem() = default;

void CMMSSystem::Serialize(riz::Archive& ar) {
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(ScoreSystemMMS) << m_nGroups << m_nPointScheme;
        m_discards.Serialize(ar);
        SerializeValueArray(ar, m_groupSizes);
        return;
    }
    // Reading mirrors the storing order, except that the type number was already read by the
    // caller that created this system from it.
    m_nGroups = ReadGroupCount(ar);
    if (RegattaFileVersion(ar) >= kVersionPointScheme)
        ar >> m_nPointScheme;
    // Files older than this store no table, so they get OldFileDiscards instead of the base table.
    if (RegattaFileVersion(ar) >= kVersionDiscardTable)
        m_discards.Serialize(ar);
    else
        m_discards = OldFileDiscards();
    SerializeValueArray(ar, m_groupSizes);
}

std::string CMMSSystem::GetDescription() const {
    return "MSS-System\r\n" + GroupCountText() + "\r\n";
}

void CMMSSystem::ScoreResult(CTurnMember& entry, const CTurn&, const CTurnGroup& group,
                             int sailorCount, PenaltyAdditions penalties) const {
    entry.m_nPoints = StoredPoints(
        PenaltyOrPlacePoints(entry, group, sailorCount, penalties,
                             PlacePoints(entry.m_nPlace, m_nPointScheme == PointSchemeLowWinner)));
    // With 3 groups, places 1, 2 and 3 go to groups 0, 1 and 2, place 4 back to 0 and place 5 to
    // 1; the check below also keeps the modulo from dividing by zero.
    const int place = entry.m_nPlace;
    // Without groups, or without a place, there is no next group.
    if (place < 1 || m_nGroups < 1)
        entry.m_nNextGroup = NoNextGroup;
    else
        entry.m_nNextGroup = static_cast<std::uint8_t>((place - 1) % m_nGroups);
}

bool CMMSSystem::CreateNextTurn(CRegatta& regatta) {
    // The tail is taken before appending, because afterwards the tail is the new race.
    const CTurn* last = regatta.m_turns.GetTail();
    CTurn* next = AppendNextTurn(regatta);
    if (!next)
        return false;
    PlaceByNextGroup(*last, *next);
    return true;
}

bool CMMSSystem::CanChangeGroups(const CRegatta&) const {
    return true;
}

void CMMSSystem::SaveDefaults(RegattaSettings& settings) {
    SaveDiscardTable(settings, ScoreSystemMMS);
}

void CMMSSystem::LoadDefaults(const RegattaSettings& settings) {
    LoadDiscardTable(settings, ScoreSystemMMS);
}

void CMMSSystem::SetGroups(int groups, int sailors, bool fillA) {
    // With groups of -1 the count becomes 0.
    m_nGroups = std::clamp(groups, 0, kMaxGroups);
    m_groupSizes = EvenGroupSizes(m_nGroups, sailors, fillA);
}

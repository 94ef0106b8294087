/*
 * Base scoring system that derived systems fall back on: empty texts, no-op serialization and
 * scoring, and the shared helpers for building races. A race is built in two steps.
 * AppendEmptyTurn adds a numbered turn with one empty group per group index, then FillGroupsBySize
 * deals sailors into those groups by m_groupSizes. Discard counts come from m_discards, which
 * LoadDiscardTable may replace from the settings.
 */
#include "regatta/data/score_system.h"

#include "platform/archive.h"
#include "platform/numbers.h"
#include "platform/string_table.h"
#include "regatta/data/regatta.h"
#include "regatta/data/regatta_settings.h"
#include "regatta/data/score_system_editor.h"

#include <optional>

// Rows read races, discards, DSQ, the order DiscardRowTexts shows; {15, 3, 2} is 15 races with 3
// discards and 2 in the DSQ column.
CScoreSystem::CScoreSystem()
    : m_discards{{5, 1, 1},  {10, 2, 1}, {15, 3, 2}, {20, 4, 2},
                 {25, 5, 3}, {30, 6, 3}, {35, 7, 4}, {40, 8, 4}} {}

CScoreSystem::~CScoreSystem() = default;

void CScoreSystem::Serialize(riz::Archive&) {}

std::string CScoreSystem::GetDescription() const {
    return {};
}

std::string CScoreSystem::GetMainRaceText() const {
    return {};
}

std::string CScoreSystem::GetSeedingText() const {
    return {};
}

std::string CScoreSystem::GetTurnName(int) const {
    return riz::LoadStringWithDefault(IDS_TURN_NAME, "Lauf");
}

void CScoreSystem::ScoreResult(CTurnMember&, const CTurn&, const CTurnGroup&, int,
                               PenaltyAdditions) const {}

void CScoreSystem::CreateTurn(CRegatta& regatta, const CSailorPtrList& sailors, int turnNumber) {
    FillGroupsBySize(AppendEmptyTurn(regatta, turnNumber), sailors);
}

bool CScoreSystem::CreateNextTurn(CRegatta&) {
    return false;
}

bool CScoreSystem::CarryPromoted(CTurn&, int) {
    return false;
}

bool CScoreSystem::CanEnterResult(const CTurn&, const CTurnGroup&) const {
    return true;
}

bool CScoreSystem::CanChangeGroups(const CRegatta&) const {
    return false;
}

void CScoreSystem::GetDiscards(int completeRaces, int& discards, int& dsq) const {
    m_discards.Lookup(completeRaces, discards, dsq);
}

bool CScoreSystem::AllowsNoNextGroup() const {
    return false;
}

int CScoreSystem::FirstGroupToSail(int) const {
    return 0;
}

// With four groups, 0 gives 1, 2 gives 3, and 3 or any larger index stays at 3. A negative index
// starts again at 0.
int CScoreSystem::NextGroupToSail(int, int groupIndex) const {
    if (m_nGroups <= 0)
        return 0;
    if (groupIndex < 0)
        return 0;
    return groupIndex >= m_nGroups - 1 ? m_nGroups - 1 : groupIndex + 1;
}

void CScoreSystem::SaveDefaults(RegattaSettings&) {}

void CScoreSystem::LoadDefaults(const RegattaSettings&) {}

bool CScoreSystem::EditProperties(CRegatta& regatta, ScoreSystemEditor& editor) {
    return editor.EditProperties(*this, regatta);
}

bool CScoreSystem::EditRunningGroups(CRegatta& regatta, ScoreSystemEditor& editor) {
    return editor.EditRunningGroups(*this, regatta);
}

std::uint32_t CScoreSystem::GetGroupSize(int groupIndex) const {
    return ValueAt(m_groupSizes, groupIndex);
}

void CScoreSystem::LoadDiscardTable(const RegattaSettings& settings, int systemType) {
    if (std::optional<std::string> text = settings.GetDiscardTable(systemType))
        m_discards = CDiscardsArray::FromProfileText(*text);
}

void CScoreSystem::SaveDiscardTable(RegattaSettings& settings, int systemType) const {
    settings.SetDiscardTable(systemType, m_discards.ToProfileText());
}

CTurn& CScoreSystem::AppendEmptyTurn(CRegatta& regatta, int turnNumber) const {
    auto turn = std::make_unique<CTurn>();
    turn->m_nNumber = turnNumber;
    // The cap at kMaxGroups keeps every index below 255, the byte value meaning no group, once it
    // is cast to a member's group byte.
    for (int g = 0; g < m_nGroups && g < kMaxGroups; ++g) {
        auto group = std::make_unique<CTurnGroup>();
        group->m_nIndex = g;
        turn->AddGroup(std::move(group));
    }
    // The reference returned is to the turn now owned by the regatta's list.
    return *regatta.m_turns.AddTail(std::move(turn));
}

CTurn* CScoreSystem::AppendNextTurn(CRegatta& regatta) const {
    const CTurn* last = regatta.m_turns.GetTail();
    // Without a last race, or when GetNextNumber gives no value, nothing is appended.
    const std::optional<std::int32_t> number = last ? last->GetNextNumber() : std::nullopt;
    return number ? &AppendEmptyTurn(regatta, *number) : nullptr;
}

void CScoreSystem::FillGroupsBySize(CTurn& turn, const CSailorPtrList& sailors) const {
    auto next = sailors.begin();
    for (const auto& group : turn.m_groups) {
        // Sizes {3, 2} with six sailors put the first three in group A and the next two in B. The
        // sixth is placed nowhere, and a group without a size stays empty.
        for (std::uint32_t n = GetGroupSize(group->m_nIndex); n > 0 && next != sailors.end();
             --n, ++next) {
            auto member = std::make_unique<CTurnMember>();
            member->m_pSailor = *next;
            member->m_nGroup = static_cast<std::uint8_t>(group->m_nIndex);
            group->AddMember(std::move(member));
        }
    }
}

std::string CScoreSystem::GroupCountText() const {
    std::string text = riz::LoadStringWithDefault(IDS_GROUP_COUNT, "Anzahl Gruppen: %d");
    // Only the first "%d" is replaced; a table text without one is returned as it stands.
    if (auto pos = text.find("%d"); pos != std::string::npos)
        text.replace(pos, 2, riz::FormatInt(m_nGroups));
    return text;
}

std::int32_t CScoreSystem::PlacePoints(int place, bool lowWinner) {
    if (lowWinner && place == 1)
        return 0;
    // Low-winner gives 1st 0, 2nd 17 (1.7 points), 3rd 30; the linear scheme gives 1st 10, 2nd 20.
    if (lowWinner && place == 2)
        return 17;
    return 10 * place;
}

void CScoreSystem::SerializeValueArray(riz::Archive& ar, std::vector<std::uint32_t>& values) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<std::uint32_t>(values.size()));
        for (std::uint32_t value : values)
            ar << value;
        return;
    }
    // Values land in a temporary and replace the array only after all are read, so a throw partway
    // leaves the array as it was.
    std::uint32_t count = ar.ReadCount(sizeof(std::uint32_t));
    std::vector<std::uint32_t> read(count);
    for (std::uint32_t& value : read)
        ar >> value;
    values = std::move(read);
}

std::uint32_t CScoreSystem::ValueAt(const std::vector<std::uint32_t>& values, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= values.size())
        return 0;
    return values[static_cast<std::size_t>(index)];
}

#include "regatta/data/regatta.h"

#include "platform/errors.h"
#include "platform/message_box.h"
#include "platform/string_table.h"
#include "regatta/data/archive_helpers.h"
#include "regatta/data/file_version.h"
#include "regatta/data/fleet_system.h"
#include "regatta/data/regatta_settings.h"
#include "regatta/data/score_system.h"
#include "regatta/data/score_system_factory.h"

#include <algorithm>
#include <tuple>

namespace {

// Points add up in 32 bits and wrap as the stored values do, never with
// undefined behaviour on hostile files.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::uint32_t NetPoints(const CSailor& sailor) {
    return static_cast<std::uint32_t>(sailor.m_nTotal) -
           static_cast<std::uint32_t>(sailor.m_nDiscarded);
}

bool IsExcluded(const CSailor& sailor) {
    return static_cast<std::uint32_t>(sailor.m_nTotal) >= kExcludedTotal;
}

// Position of each sailor in a list, found by pointer. A small open-addressing
// table: scoring looks up every entry of every race, so this is kept cheap.
class SailorIndex {
public:
    explicit SailorIndex(const CSailorPtrList& sailors) {
        std::size_t capacity = 16;
        while (capacity < sailors.size() * 2)
            capacity *= 2;
        mask_ = capacity - 1;
        keys_.assign(capacity, nullptr);
        positions_.assign(capacity, -1);
        for (std::size_t i = 0; i < sailors.size(); ++i) {
            std::size_t slot = Slot(sailors[i]);
            while (keys_[slot] && keys_[slot] != sailors[i])
                slot = (slot + 1) & mask_;
            if (!keys_[slot]) {
                keys_[slot] = sailors[i];
                positions_[slot] = static_cast<int>(i);
            }
        }
    }

    // The sailor's first position in the list, or -1.
    int Find(const CSailor* sailor) const {
        for (std::size_t slot = Slot(sailor); keys_[slot]; slot = (slot + 1) & mask_)
            if (keys_[slot] == sailor)
                return positions_[slot];
        return -1;
    }

private:
    std::size_t Slot(const CSailor* sailor) const {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(sailor));
        return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 32) & mask_;
    }

    std::size_t mask_ = 0;
    std::vector<const CSailor*> keys_;
    std::vector<int> positions_;
};

} // namespace

CRegatta::CRegatta() : m_pScoreSystem(std::make_unique<CFleetSystem>()) {}

CRegatta::~CRegatta() = default;
CRegatta::CRegatta(CRegatta&&) noexcept = default;
CRegatta& CRegatta::operator=(CRegatta&&) noexcept = default;

CSailorPtrList CRegatta::GetSailors(bool all, bool ranking1, bool ranking2) const {
    return GetClassSailors(AgeClass::All, all, ranking1, ranking2);
}

CSailorPtrList CRegatta::GetJuniorSailors(bool all, bool ranking1, bool ranking2) const {
    return GetClassSailors(AgeClass::Junior, all, ranking1, ranking2);
}

CSailorPtrList CRegatta::GetSeniorSailors(bool all, bool ranking1, bool ranking2) const {
    return GetClassSailors(AgeClass::Senior, all, ranking1, ranking2);
}

CSailorPtrList CRegatta::GetClassSailors(AgeClass ageClass, bool all, bool ranking1,
                                         bool ranking2) const {
    CSailorPtrList selected;
    for (const auto& sailor : m_sailors) {
        const bool listed =
            all || (ranking1 && sailor->m_bRanking1) || (ranking2 && sailor->m_bRanking2);
        if (listed && AgeClassTakes(ageClass, *sailor) && !IsExcluded(*sailor))
            selected.push_back(sailor.get());
    }
    return selected;
}

void CRegatta::CalculatePoints() {
    const CSailorPtrList sailors = m_sailors.GetAll();
    for (CSailor* sailor : sailors) {
        sailor->m_nTotal = 0;
        sailor->m_nDiscarded = 0;
    }

    int discards = 0;
    int dsq = 0;
    m_pScoreSystem->GetDiscards(m_turns.GetCompletedCount(), discards, dsq);
    const std::size_t keep = discards > 0 ? static_cast<std::size_t>(discards) : 0;

    // Each sailor discards his `keep` largest results that are not DND; of
    // equal values the earlier one (race, group, entry order) goes first.
    // They are collected in one pass over the done groups, in which every
    // entry counts, into one flat array of slots per sailor, largest first.
    // A sailor sails once in a group, so he needs no more slots than there
    // are done groups: the table's count may be any number, the memory
    // follows the results.
    struct Candidate {
        std::int32_t points;
        CTurnMember* member;
    };
    std::size_t doneGroups = 0;
    if (keep > 0)
        for (const auto& turn : m_turns)
            doneGroups += static_cast<std::size_t>(
                std::count_if(turn->m_groups.begin(), turn->m_groups.end(),
                              [](const auto& group) { return group->m_bDone; }));
    const std::size_t size = std::min(keep, doneGroups);
    const std::size_t slots = size > 0 ? sailors.size() : 0;
    std::vector<Candidate> worst(slots * size);
    std::vector<std::size_t> filled(slots, 0);
    const SailorIndex index(slots > 0 ? sailors : CSailorPtrList());
    for (const auto& turn : m_turns)
        for (const auto& group : turn->m_groups) {
            if (!group->m_bDone)
                continue;
            for (const auto& member : group->m_members) {
                CSailor& sailor = *member->m_pSailor;
                sailor.m_nTotal = WrappingAdd(sailor.m_nTotal, member->m_nPoints);
                member->m_bCounted = true;
                if (size == 0 || member->m_nPenalty == PenaltyDND)
                    continue;
                const int position = index.Find(&sailor);
                if (position < 0)
                    continue;
                Candidate* list = worst.data() + static_cast<std::size_t>(position) * size;
                std::size_t& count = filled[static_cast<std::size_t>(position)];
                const std::int32_t points = member->m_nPoints;
                if (count == size && points <= list[size - 1].points)
                    continue;
                // Behind every candidate of at least these points.
                std::size_t at = count < size ? count : size - 1;
                while (at > 0 && list[at - 1].points < points) {
                    list[at] = list[at - 1];
                    --at;
                }
                list[at] = {points, member.get()};
                if (count < size)
                    ++count;
            }
        }

    for (std::size_t s = 0; s < slots; ++s)
        for (std::size_t k = 0; k < filled[s]; ++k) {
            const Candidate& candidate = worst[s * size + k];
            candidate.member->m_bCounted = false;
            sailors[s]->m_nDiscarded = WrappingAdd(sailors[s]->m_nDiscarded, candidate.points);
        }

    // The ranks a file stores are those of the whole list, kept with the
    // points; views, prints and exports rank copies.
    CSailorPtrList listed = GetSailors(true, false, false);
    RankSailors(false, listed);
}

void CRegatta::RankSailors(bool provisional, CSailorPtrList& list) const {
    struct Keyed {
        std::uint32_t net, total, largest, lot;
        CSailor* sailor;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    for (CSailor* sailor : list)
        keyed.push_back({NetPoints(*sailor), static_cast<std::uint32_t>(sailor->m_nTotal), 0,
                         static_cast<std::uint32_t>(sailor->m_nLot), sailor});
    // Stable sorts keep the list's order among equal keys.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.net, a.total) < std::tie(b.net, b.total);
    });
    if (provisional) {
        // The largest single result only decides between sailors of equal
        // net and total, so the races are read for them only.
        const auto tiedAt = [&](std::size_t i) {
            const auto same = [&](std::size_t j) {
                return keyed[i].net == keyed[j].net && keyed[i].total == keyed[j].total;
            };
            return (i > 0 && same(i - 1)) || (i + 1 < keyed.size() && same(i + 1));
        };
        CSailorPtrList tied;
        for (std::size_t i = 0; i < keyed.size(); ++i)
            if (tiedAt(i))
                tied.push_back(keyed[i].sailor);
        if (!tied.empty()) {
            const SailorIndex index(tied);
            std::vector<std::uint32_t> largest(tied.size(), 0);
            for (const auto& turn : m_turns)
                for (const auto& group : turn->m_groups)
                    for (const auto& member : group->m_members) {
                        const int position = index.Find(member->m_pSailor);
                        if (position >= 0 && member->m_nPoints > 0)
                            largest[static_cast<std::size_t>(position)] =
                                std::max(largest[static_cast<std::size_t>(position)],
                                         static_cast<std::uint32_t>(member->m_nPoints));
                    }
            for (std::size_t i = 0; i < keyed.size(); ++i)
                if (tiedAt(i))
                    keyed[i].largest =
                        largest[static_cast<std::size_t>(index.Find(keyed[i].sailor))];
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.net, a.total, a.largest, a.lot) <
               std::tie(b.net, b.total, b.largest, b.lot);
    });

    for (std::size_t i = 0; i < keyed.size(); ++i) {
        CSailor* sailor = keyed[i].sailor;
        if (i > 0 && keyed[i].net == keyed[i - 1].net)
            sailor->m_nRank = keyed[i - 1].sailor->m_nRank;
        else
            sailor->m_nRank = static_cast<std::int32_t>(i + 1);
        list[i] = sailor;
    }
}

void CRegatta::ScoreResult(CTurnMember& member, CTurn& turn, CTurnGroup& group) {
    m_pScoreSystem->ScoreResult(member, turn, group, m_sailors.GetCount(), m_nPenalties);
}

bool CRegatta::Start(int type, ScoreSystemEditor& editor, RegattaSettings& settings) {
    std::unique_ptr<CScoreSystem> system = CreateScoreSystem(type);
    if (!system)
        return false;
    system->m_nPointScheme = settings.GetPointScheme();
    system->LoadDefaults(settings);
    // The dialog works on the new system; the regatta keeps its old system,
    // races and started flag until it ends with OK.
    if (!system->EditProperties(*this, editor))
        return false;
    settings.SetPointScheme(system->m_nPointScheme);
    system->SaveDefaults(settings);

    m_pScoreSystem = std::move(system);
    m_bStarted = false;
    m_turns.RemoveAll();
    CSailorPtrList byLot = m_sailors.GetAll();
    byLot.SortByLotNumber();
    m_pScoreSystem->CreateTurn(*this, byLot, 0);
    CalculatePoints();
    m_bStarted = true;
    return true;
}

bool CRegatta::CheckLotNumbers() const {
    CSailorPtrList byLot = m_sailors.GetAll();
    if (std::any_of(byLot.begin(), byLot.end(), [](const CSailor* s) { return s->m_nLot == 0; })) {
        riz::ShowMessageBox(riz::LoadStringWithDefault(
                                IDS_LOT_NUMBER_MISSING,
                                "Einige Teilnehmer haben keine Losnummer!\nBitte korregieren Sie "
                                "die Losnummern im\nTeilnehmer-Dialog.\n"),
                            riz::MsgButtons::Ok, riz::MsgIcon::Stop);
        return false;
    }
    byLot.SortByLotNumber();
    auto same =
        std::adjacent_find(byLot.begin(), byLot.end(), [](const CSailor* a, const CSailor* b) {
            return a->m_nLot == b->m_nLot;
        });
    if (same != byLot.end()) {
        riz::ShowMessageBox(riz::LoadStringWithDefault(
                                IDS_LOT_NUMBER_INVALID,
                                "Mindestens 1 Teilnehmer hat eine ungültige Losnummer!\nBitte "
                                "korregieren Sie die Losnummern im\nTeilnehmer-Dialog."),
                            riz::MsgButtons::Ok, riz::MsgIcon::Stop);
        return false;
    }
    return true;
}

void CRegatta::ResetTurns() {
    m_turns.RemoveAll();
    m_bStarted = false;
}

void CRegatta::DeleteLastTurn() {
    m_turns.RemoveTail();
}

bool CRegatta::ChangeGroups(ScoreSystemEditor& editor) {
    if (!CanRebuildLastTurn() || !m_pScoreSystem->EditRunningGroups(*this, editor))
        return false;
    m_turns.RemoveTail();
    CTurn& last = *m_turns.GetTail();
    last.SortByPlace();
    CSailorPtrList moving;
    for (const auto& group : last.m_groups)
        for (const auto& member : group->m_members)
            if (member->m_nNextGroup != NoNextGroup)
                moving.push_back(member->m_pSailor);
    m_pScoreSystem->CreateTurn(*this, moving, *last.GetNextNumber());
    return true;
}

bool CRegatta::CanChangeGroups() const {
    return m_bStarted && CanRebuildLastTurn() && m_pScoreSystem->CanChangeGroups(*this);
}

bool CRegatta::CanRebuildLastTurn() const {
    const CTurn* beforeLast = GetTurn(m_turns.GetCount() - 2);
    return beforeLast && beforeLast->GetNextNumber().has_value();
}

CTurn* CRegatta::GetTurn(int t) const {
    return m_turns.FindIndex(t);
}

CTurnGroup* CRegatta::GetGroup(int t, int g) const {
    CTurn* turn = GetTurn(t);
    return turn ? turn->GetGroup(g) : nullptr;
}

bool CRegatta::CreateNextTurn() {
    return m_pScoreSystem->CreateNextTurn(*this);
}

bool CRegatta::CarryPromoted(int turn, int group) {
    CTurn* race = GetTurn(turn);
    return race && m_pScoreSystem->CarryPromoted(*race, group);
}

int CRegatta::GetFirstGroupToSail(int turn) const {
    return m_pScoreSystem->FirstGroupToSail(turn);
}

int CRegatta::GetNextGroupToSail(int turn, int group) const {
    return m_pScoreSystem->NextGroupToSail(turn, group);
}

bool CRegatta::CanEnterResult(CTurn* turn, CTurnGroup* group) const {
    return turn && group && m_pScoreSystem->CanEnterResult(*turn, *group);
}

void CRegatta::Load(riz::Archive& ar, const RegattaSettings& settings) {
    CRegatta fresh;
    fresh.Read(ar, settings);
    *this = std::move(fresh);
}

void CRegatta::Store(riz::Archive& ar) {
    ar << m_strTitle << m_strOrganizer << m_strClass;
    m_pScoreSystem->Serialize(ar);
    SerializeBool(ar, m_bStarted);
    ar << m_nReserved1 << m_nReserved2;
    for (std::int32_t penalty : m_nPenalties)
        ar << penalty;
    ar << m_strStartPlace;
    for (const std::string& observer : m_strObserver)
        ar << observer;
    for (const std::string& jury : m_strJury)
        ar << jury;
    m_sailors.Serialize(ar);
    m_turns.Serialize(ar);
}

void CRegatta::Read(riz::Archive& ar, const RegattaSettings& settings) {
    const int version = RegattaFileVersion(ar);
    if (version < kOldestRegattaFileVersion || version > kRegattaFileVersion)
        throw riz::ArchiveError(riz::ArchiveError::Cause::BadSchema,
                                "regatta file version " + std::to_string(version));
    ar >> m_strTitle >> m_strOrganizer >> m_strClass;

    // Files before 8219 keep the fleet system's fields in the regatta block.
    CFleetSystem* oldFleet = nullptr;
    if (version >= 8219) {
        std::int32_t type;
        ar >> type;
        m_pScoreSystem = CreateScoreSystem(type);
        if (!m_pScoreSystem)
            throw riz::ArchiveError(riz::ArchiveError::Cause::BadClass,
                                    "unknown scoring system " + std::to_string(type));
        m_pScoreSystem->Serialize(ar);
    } else {
        // These files hold no discard table: the system takes the settings' one.
        auto fleet = std::make_unique<CFleetSystem>();
        fleet->LoadDefaults(settings);
        oldFleet = fleet.get();
        m_pScoreSystem = std::move(fleet);
        oldFleet->LoadOldModes(ar);
    }

    SerializeBool(ar, m_bStarted);
    ar >> m_nReserved1 >> m_nReserved2;
    if (oldFleet)
        oldFleet->LoadOldTables(ar);
    if (version >= 8216)
        for (std::int32_t& penalty : m_nPenalties)
            ar >> penalty;
    if (version >= 8218) {
        ar >> m_strStartPlace;
        for (std::string& observer : m_strObserver)
            ar >> observer;
        for (std::string& jury : m_strJury)
            ar >> jury;
    }
    m_sailors.Serialize(ar);
    if (oldFleet)
        oldFleet->LoadOldArrays(ar);
    // Every entry names a sailor of this regatta: entries refer back to
    // sailors read before them, and the regatta's data holds no sailors but
    // those of its list.
    m_turns.Serialize(ar);
}

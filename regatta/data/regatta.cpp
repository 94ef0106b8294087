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

// Each sailor's `keep` largest results, offered in the order they were
// sailed; of equal values the earlier one goes first. The small counts of
// discard tables are kept while the results are offered, in `keep` slots per
// sailor, largest first. For larger counts these slots would dwarf the
// results and each insertion would be slow, so the results are gathered and
// sorted by sailor at the end. Either way the memory follows the sailors and
// the results offered.
class LargestResults {
public:
    struct Result {
        std::int32_t points;
        int sailor; // position in the scored list
        CTurnMember* member;
    };

    LargestResults(std::size_t sailors, std::size_t keep)
        : keep_(keep), slots_(keep <= kMostSlots ? sailors * keep : 0),
          filled_(keep <= kMostSlots ? sailors : 0, 0) {}

    void Offer(int sailor, std::int32_t points, CTurnMember* member) {
        if (keep_ > kMostSlots) [[unlikely]] {
            Gather({points, sailor, member});
            return;
        }
        Result* list = slots_.data() + static_cast<std::size_t>(sailor) * keep_;
        std::size_t& count = filled_[static_cast<std::size_t>(sailor)];
        if (count == keep_ && points <= list[keep_ - 1].points)
            return;
        // Behind every result of at least these points.
        std::size_t at = count < keep_ ? count : keep_ - 1;
        while (at > 0 && list[at - 1].points < points) {
            list[at] = list[at - 1];
            --at;
        }
        list[at] = {points, sailor, member};
        if (count < keep_)
            ++count;
    }

    // Calls `take(result)` for every result kept.
    template <class Take> void ForEachKept(Take take) {
        if (keep_ > kMostSlots) {
            std::stable_sort(
                gathered_.begin(), gathered_.end(), [](const Result& a, const Result& b) {
                    return a.sailor != b.sailor ? a.sailor < b.sailor : a.points > b.points;
                });
            std::size_t rank = 0;
            for (std::size_t i = 0; i < gathered_.size(); ++i) {
                rank = i > 0 && gathered_[i - 1].sailor == gathered_[i].sailor ? rank + 1 : 0;
                if (rank < keep_)
                    take(gathered_[i]);
            }
            return;
        }
        for (std::size_t sailor = 0; sailor < filled_.size(); ++sailor)
            for (std::size_t k = 0; k < filled_[sailor]; ++k)
                take(slots_[sailor * keep_ + k]);
    }

private:
    static constexpr std::size_t kMostSlots = 16;

    // Out of the line, so that the usual path stays small.
    [[gnu::noinline]] void Gather(const Result& result) { gathered_.push_back(result); }

    std::size_t keep_;
    std::vector<Result> slots_;
    std::vector<std::size_t> filled_;
    std::vector<Result> gathered_;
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
    // They are picked in the one pass over the done groups, in which every
    // entry counts.
    const SailorIndex index(keep > 0 ? sailors : CSailorPtrList());
    LargestResults largest(keep > 0 ? sailors.size() : 0, keep);
    for (const auto& turn : m_turns)
        for (const auto& group : turn->m_groups) {
            if (!group->m_bDone)
                continue;
            for (const auto& member : group->m_members) {
                CSailor& sailor = *member->m_pSailor;
                sailor.m_nTotal = WrappingAdd(sailor.m_nTotal, member->m_nPoints);
                member->m_bCounted = true;
                if (keep == 0 || member->m_nPenalty == PenaltyDND)
                    continue;
                if (const int position = index.Find(&sailor); position >= 0)
                    largest.Offer(position, member->m_nPoints, member.get());
            }
        }
    largest.ForEachKept([&sailors](const LargestResults::Result& result) {
        result.member->m_bCounted = false;
        CSailor& sailor = *sailors[static_cast<std::size_t>(result.sailor)];
        sailor.m_nDiscarded = WrappingAdd(sailor.m_nDiscarded, result.points);
    });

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

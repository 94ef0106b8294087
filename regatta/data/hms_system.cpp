/*
 * Scores regattas in the HMS system. The first race uses even groups; the second puts the sailors,
 * ranked by their standings, into groups sized by the second-race row, and later races are formed
 * by PlaceByNextGroup from the race before. From the second race on, heats are sailed from the
 * last group upward: the first finishers of any heat but the first group's score 0 and are carried
 * as copies into the heat above, which may only be entered once the heat below is done. Scoring
 * adds 10 per sailor who started in a better group and picks each entry's next group so that the
 * group below keeps its later-race size.
 */
#include "regatta/data/hms_system.h"

#include "platform/archive.h"
#include "platform/numbers.h"
#include "regatta/data/file_version.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system_factory.h"
#include "regatta/data/scoring_rules.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

// First file versions that hold these fields of the HMS system.
constexpr int kVersionPointScheme = 8220;
constexpr int kVersionDiscardTable = 8223;

// The system's own discard table (new systems and files that stored none).
CDiscardsArray DefaultDiscards() {
    return {{5, 1, 1}, {11, 2, 1}, {20, 3, 2}, {28, 4, 2}};
}

// Per group count 2 to 5, the rows of the distribution table: the second-race
// entry of group k is G x ((N + secondOffset[k]) / G^2), the later-race entry
// (N - laterOffset[k]) / G (divisions truncate toward zero); the last group
// takes the rest.
struct DistributionRule {
    // Each row uses G - 1 offsets; the last group needs none because it takes the rest.
    std::array<int, 4> secondOffset;
    std::array<int, 4> laterOffset;
};
constexpr std::array<DistributionRule, 4> kDistributionRules{{
    {{-3}, {3}},                    // 2 groups
    {{2, -1}, {2, 3}},              // 3 groups
    {{7, 3, -1}, {1, 2, 3}},        // 4 groups
    {{14, 9, 4, -1}, {0, 1, 2, 3}}, // 5 groups
}};

bool IsPromoted(const CTurnMember& member) {
    // Exactly the state that ScoreResult leaves a promoted entry in: placed, no next group and 0
    // points.
    return member.m_nPlace != 0 && member.m_nNextGroup == NoNextGroup && member.m_nPoints == 0;
}

// An entry carried into `heat` from the heat below keeps that heat's index.
bool IsCarried(const CTurnMember& member, const CTurnGroup& heat) {
    // Own members carry their heat's index, while CarryPromotedInTurn gives each copy the index of
    // the heat below.
    return member.m_nGroup != heat.m_nIndex;
}

// The heat was entered: it is done, or the result dialog placed a member.
bool HoldsResults(const CTurnGroup& heat) {
    return heat.m_bDone || std::any_of(heat.m_members.begin(), heat.m_members.end(),
                                       [](const auto& member) { return member->m_nPlace != 0; });
}

// Removes the entries of `heat` that `leaves` picks; the placed entries
// behind each removed one move up a place, so that the places stay 1, 2, ...
// without a gap. True when an entry was removed.
template <class Leaves> bool RemoveEntries(CTurnGroup& heat, Leaves leaves) {
    std::set<int> freedPlaces;
    const auto removed = std::erase_if(heat.m_members, [&](const auto& member) {
        if (!leaves(*member))
            return false;
        if (member->m_nPlace > 0)
            freedPlaces.insert(member->m_nPlace);
        return true;
    });
    for (const auto& member : heat.m_members) {
        // Each remaining place drops by the number of freed places below it: removing 2 and 4 from
        // places 1 to 5 turns 3 into 2 and 5 into 3; unplaced entries stay at 0.
        const int place = member->m_nPlace;
        if (place > 0)
            member->m_nPlace = static_cast<std::int8_t>(
                place - std::distance(freedPlaces.begin(), freedPlaces.lower_bound(place)));
    }
    return removed > 0;
}

std::int32_t EntryAt(const std::array<std::int32_t, CHMSSystem::kDistributionGroups>& sizes,
                     int groupIndex) {
    // Out-of-range groups read as 0, so FillGroups puts nobody into them.
    if (groupIndex < 0 || groupIndex >= CHMSSystem::kDistributionGroups)
        return 0;
    return sizes[static_cast<std::size_t>(groupIndex)];
}

std::uint8_t ToNextGroup(int group) {
    // Indexes outside 0 to kMaxGroups - 1 become NoNextGroup instead of being cut to 8 bits.
    return group >= 0 && group < CScoreSystem::kMaxGroups ? static_cast<std::uint8_t>(group)
                                                          : NoNextGroup;
}

// Reading a regatta file and starting a regatta create the system by its number.
const bool registered = [] {
    // Runs during static initialization, so the factory knows ScoreSystemHMS before a regatta is
    // read or started.
    RegisterScoreSystemType(ScoreSystemHMS, []() -> std::unique_ptr<CScoreSystem> {
        return std::make_unique<CHMSSystem>();
    });
    return true;
}();

} // namespace

CHMSSystem::CHMSSystem() {
    m_discards = DefaultDiscards();
}

CHMSSystem::~CHMSSystem() = default;

// --- file ---

void CHMSSystem::Serialize(riz::Archive& ar) {
    if (ar.IsStoring()) {
        // Storing writes the type number first; loading starts at the group count and reads no
        // type number.
        ar << static_cast<std::int32_t>(ScoreSystemHMS) << m_nGroups;
        for (std::int32_t size : m_secondRaceSizes)
            ar << size;
        for (std::int32_t size : m_laterRaceSizes)
            ar << size;
        ar << m_nPointScheme;
        m_discards.Serialize(ar);
        SerializeValueArray(ar, m_groupSizes);
        return;
    }
    m_nGroups = ReadGroupCount(ar);
    for (std::int32_t& size : m_secondRaceSizes)
        ar >> size;
    for (std::int32_t& size : m_laterRaceSizes)
        ar >> size;
    // Files older than 8220 leave m_nPointScheme as it was, and files older than 8223 hold no
    // discard table and get DefaultDiscards.
    if (RegattaFileVersion(ar) >= kVersionPointScheme)
        ar >> m_nPointScheme;
    if (RegattaFileVersion(ar) >= kVersionDiscardTable)
        m_discards.Serialize(ar);
    else
        m_discards = DefaultDiscards();
    SerializeValueArray(ar, m_groupSizes);
}

// --- texts and dialogs ---

std::string
CHMSSystem::FormatDistribution(const std::array<std::int32_t, kDistributionGroups>& sizes) {
    std::string text;
    // Entries of 0 are skipped and each item ends in a blank, for example "A: 9 B: 9 C: 12 ".
    for (int g = 0; g < kDistributionGroups; ++g)
        if (sizes[static_cast<std::size_t>(g)] != 0)
            text +=
                GroupLetter(g) + ": " + riz::FormatInt(sizes[static_cast<std::size_t>(g)]) + " ";
    return text;
}

std::string CHMSSystem::GetDescription() const {
    return "HMS-System\r\n" + GroupCountText() + "\r\n" + "2. Lauf:\t" +
           FormatDistribution(m_secondRaceSizes) + "\r\n" + "ab 3. Lauf:\t" +
           FormatDistribution(m_laterRaceSizes) + "\r\n";
}

void CHMSSystem::SetGroups(int groups, int sailors) {
    // The size list is formed for any count, but the distribution rows are filled only for 2 to
    // kDistributionGroups groups and stay all 0 otherwise.
    m_nGroups = std::clamp(groups, 0, kMaxGroups);
    m_groupSizes = EvenGroupSizes(m_nGroups, sailors, false);
    m_secondRaceSizes.fill(0);
    m_laterRaceSizes.fill(0);
    if (m_nGroups < 2 || m_nGroups > kDistributionGroups)
        return;

    const std::int64_t n = std::max(sailors, 0);
    const int g = m_nGroups;
    const DistributionRule& rule = kDistributionRules[static_cast<std::size_t>(g - 2)];
    std::int64_t secondSum = 0;
    std::int64_t laterSum = 0;
    for (int k = 0; k + 1 < g; ++k) {
        const auto index = static_cast<std::size_t>(k);
        // Example with 3 groups and 30 sailors: second race A = 3 x (32 / 9) = 9, B = 3 x (29 / 9)
        // = 9; later races A = 28 / 3 = 9, B = 27 / 3 = 9; C takes 12 in both rows.
        const std::int64_t second = g * ((n + rule.secondOffset[index]) / (g * g));
        const std::int64_t later = (n - rule.laterOffset[index]) / g;
        m_secondRaceSizes[index] = static_cast<std::int32_t>(second);
        m_laterRaceSizes[index] = static_cast<std::int32_t>(later);
        secondSum += second;
        laterSum += later;
    }
    // The last group takes the rest, so each row adds up to exactly the number of sailors.
    m_secondRaceSizes[static_cast<std::size_t>(g - 1)] = static_cast<std::int32_t>(n - secondSum);
    m_laterRaceSizes[static_cast<std::size_t>(g - 1)] = static_cast<std::int32_t>(n - laterSum);
}

std::int32_t CHMSSystem::GetSecondRaceSize(int groupIndex) const {
    return EntryAt(m_secondRaceSizes, groupIndex);
}

std::int32_t CHMSSystem::GetLaterRaceSize(int groupIndex) const {
    return EntryAt(m_laterRaceSizes, groupIndex);
}

// --- scoring ---

void CHMSSystem::ScoreResult(CTurnMember& entry, const CTurn& turn, const CTurnGroup& group,
                             int sailorCount, PenaltyAdditions penalties) const {
    const int g = group.m_nIndex;
    const int place = entry.m_nPlace;
    // Besides these points, each sailor who started in a better group adds 10: an entry of heat C
    // with 9 own sailors each in A and B gets 180 more, and sailors carried up into A or B are not
    // counted a second time.
    std::int64_t points =
        PenaltyOrPlacePoints(entry, group, sailorCount, penalties,
                             PlacePoints(place, m_nPointScheme == PointSchemeLowWinner));

    // The first race is scored by place or penalty alone and names no next group.
    if (turn.m_nNumber == 0) {
        entry.m_nPoints = StoredPoints(points);
        entry.m_nNextGroup = NoNextGroup;
        return;
    }

    // The places continue after the sailors who started in a better group;
    // sailors carried up into a better heat are counted in their own heat.
    for (const auto& better : turn.m_groups)
        if (better->m_nIndex < g)
            for (const auto& member : better->m_members)
                if (!IsCarried(*member, *better))
                    points += 10;

    // Promoted entries drop the points computed above and get 0 and NoNextGroup, which is what
    // IsPromoted looks for.
    if (place < kFirstStayingPlace && g != 0) {
        // Sails again in the heat above and is scored there.
        entry.m_nPoints = 0;
        entry.m_nNextGroup = NoNextGroup;
        return;
    }
    entry.m_nPoints = StoredPoints(points);

    const CTurnGroup* below = turn.GetGroup(g + 1);
    // The last group, and a heat with no heat below, keep every sailor in their own group.
    if (g == m_nGroups - 1 || !below) {
        entry.m_nNextGroup = ToNextGroup(g);
        return;
    }
    // Keep the group below at its later-race size: its members who stay
    // there, then the last sailors of this heat.
    const auto staying =
        std::count_if(below->m_members.begin(), below->m_members.end(),
                      [&](const auto& member) { return member->m_nNextGroup == below->m_nIndex; });
    // Needs the heat below scored first, which CanEnterResult enforces. Example: a heat of 12, a
    // later-race size of 12 below and 10 sailors staying there give 12 - 12 + 10 = 10, so places 1
    // to 10 stay and 11 and 12 move down, filling the group below back to 12.
    const std::int64_t lastStayingPlace =
        static_cast<std::int64_t>(group.GetCount()) - GetLaterRaceSize(below->m_nIndex) + staying;
    entry.m_nNextGroup = ToNextGroup(place <= lastStayingPlace ? g : below->m_nIndex);
}

// --- races ---

template <class SizeOf>
void CHMSSystem::FillGroups(CTurn& turn, const CSailorPtrList& sailors, SizeOf sizeOf) {
    // Takes sailors in list order, each group its size in turn order; a size of 0 or less takes
    // nobody, and sailors left after the last group join no group.
    auto next = sailors.begin();
    for (const auto& group : turn.m_groups) {
        for (std::int64_t n = sizeOf(group->m_nIndex); n > 0 && next != sailors.end();
             --n, ++next) {
            auto member = std::make_unique<CTurnMember>();
            member->m_pSailor = *next;
            member->m_nGroup = static_cast<std::uint8_t>(group->m_nIndex);
            group->AddMember(std::move(member));
        }
    }
}

void CHMSSystem::CreateTurn(CRegatta& regatta, const CSailorPtrList& sailors, int turnNumber) {
    CTurn& turn = AppendEmptyTurn(regatta, turnNumber);
    // Turn 0 spreads the sailors evenly over the turn's groups, turn 1 uses the second-race row
    // and every later turn the later-race row.
    if (turnNumber == 0) {
        const std::vector<std::uint32_t> even =
            EvenGroupSizes(turn.GetGroupCount(), static_cast<int>(sailors.size()), false);
        FillGroups(turn, sailors, [&](int g) { return ValueAt(even, g); });
    } else if (turnNumber == 1) {
        FillGroups(turn, sailors, [this](int g) { return GetSecondRaceSize(g); });
    } else {
        FillGroups(turn, sailors, [this](int g) { return GetLaterRaceSize(g); });
    }
}

bool CHMSSystem::CreateNextTurn(CRegatta& regatta) {
    // Read before AppendNextTurn, while the race just sailed is still the last one.
    const CTurn* last = regatta.m_turns.GetTail();
    CTurn* next = AppendNextTurn(regatta);
    if (!next)
        return false;
    if (next->m_nNumber == 1) {
        // The second race is formed from the standings after the first: the sailors are ranked,
        // then cut into groups by the second-race row.
        CSailorPtrList standings = regatta.GetSailors(true, false, false);
        regatta.RankSailors(false, standings);
        FillGroups(*next, standings, [this](int g) { return GetSecondRaceSize(g); });
        return true;
    }
    // Later races are formed by PlaceByNextGroup from the race just sailed, whose entries hold the
    // next groups set by ScoreResult.
    PlaceByNextGroup(*last, *next);
    return true;
}

bool CHMSSystem::CarryPromoted(CTurn& turn, int groupIndex) {
    return CarryPromotedInTurn(turn, groupIndex);
}

bool CHMSSystem::CarryPromotedInTurn(CTurn& turn, int groupIndex) {
    // Nothing is carried in the first race or out of the first group, which has no heat above.
    if (turn.m_nNumber == 0 || groupIndex < 1)
        return false;
    CTurnGroup* above = turn.GetGroup(groupIndex - 1);
    const CTurnGroup* heat = turn.GetGroup(groupIndex);
    if (!above || !heat)
        return false;

    std::vector<const CTurnMember*> promoted;
    std::set<const CSailor*> promotedSailors;
    // Each promoted sailor is taken once, even if the heat holds them twice.
    for (const auto& member : heat->m_members)
        if (IsPromoted(*member) && promotedSailors.insert(member->m_pSailor).second)
            promoted.push_back(member.get());

    std::set<const CSailor*> carriedSailors;
    bool carriedTwice = false;
    for (const auto& member : above->m_members)
        if (IsCarried(*member, *above) && !carriedSailors.insert(member->m_pSailor).second)
            carriedTwice = true;
    // Nothing changes when the heat above already holds exactly the promoted sailors, each once.
    if (!carriedTwice && carriedSailors == promotedSailors)
        return false;

    // Past this point the heat above always changes; the result says whether a heat that already
    // held results lost or gained entries.
    bool enteredHeatChanged = HoldsResults(*above);
    // Sailors no longer promoted leave the heat above with their results,
    // and so every heat further up that they were carried into.
    std::set<const CSailor*> leaving;
    for (const CSailor* sailor : carriedSailors)
        if (!promotedSailors.contains(sailor))
            leaving.insert(sailor);
    std::set<const CSailor*> kept;
    // A carried entry leaves when its sailor is no longer promoted, and any second copy of a
    // sailor goes as well; own members always stay.
    RemoveEntries(*above, [&](const CTurnMember& member) {
        if (!IsCarried(member, *above))
            return false;
        return leaving.contains(member.m_pSailor) || !kept.insert(member.m_pSailor).second;
    });
    // A leaving sailor may have been promoted again and carried further up, so each higher heat
    // drops that sailor's carried entries, loses its done flag and counts as changed if it held
    // results.
    for (int k = groupIndex - 2; k >= 0 && !leaving.empty(); --k) {
        CTurnGroup* higher = turn.GetGroup(k);
        if (!higher)
            break;
        const bool entered = HoldsResults(*higher);
        if (RemoveEntries(*higher, [&](const CTurnMember& member) {
                return IsCarried(member, *higher) && leaving.contains(member.m_pSailor);
            })) {
            enteredHeatChanged = enteredHeatChanged || entered;
            higher->m_bDone = false;
        }
    }

    // Newly promoted sailors join without a place.
    std::set<const CSailor*> present;
    for (const auto& member : above->m_members)
        present.insert(member->m_pSailor);
    for (const CTurnMember* source : promoted) {
        if (present.contains(source->m_pSailor))
            continue;
        // The copy keeps the source's 0 points and NoNextGroup but takes the lower heat's index,
        // so IsCarried holds for it, and starts without a place.
        auto copy = std::make_unique<CTurnMember>(*source);
        copy->m_nGroup = static_cast<std::uint8_t>(heat->m_nIndex);
        copy->m_nPlace = 0;
        above->AddMember(std::move(copy));
    }
    // The heat above has new or fewer entries, so it has to be entered again.
    above->m_bDone = false;
    return enteredHeatChanged;
}

bool CHMSSystem::CanEnterResult(const CTurn& turn, const CTurnGroup& group) const {
    // The first race, the last group and the turn's last heat can always be entered; any other
    // heat waits for the heat below, whose promoted sailors join it and whose staying sailors
    // ScoreResult counts.
    if (turn.m_nNumber == 0 || group.m_nIndex == m_nGroups - 1 ||
        group.m_nIndex >= turn.GetGroupCount() - 1)
        return true;
    const CTurnGroup* below = turn.GetGroup(group.m_nIndex + 1);
    return !below || below->m_bDone;
}

bool CHMSSystem::CanChangeGroups(const CRegatta& regatta) const {
    // Groups may be changed once three or more races exist.
    return regatta.m_turns.GetCount() >= 3;
}

bool CHMSSystem::AllowsNoNextGroup() const {
    // Promoted entries keep NoNextGroup, so it has to be accepted.
    return true;
}

int CHMSSystem::FirstGroupToSail(int) const {
    // Heats are sailed from the last group up to the first; with no groups this gives 0.
    return std::max(m_nGroups - 1, 0);
}

int CHMSSystem::NextGroupToSail(int, int groupIndex) const {
    // Moves up one group and stays at 0 once the first group is reached.
    return std::max(groupIndex - 1, 0);
}

void CHMSSystem::SaveDefaults(RegattaSettings& settings) {
    // Kept under the HMS type number, apart from the tables of other systems.
    SaveDiscardTable(settings, ScoreSystemHMS);
}

void CHMSSystem::LoadDefaults(const RegattaSettings& settings) {
    LoadDiscardTable(settings, ScoreSystemHMS);
}

// Shared set-up of the regatta tests: sailors with draw numbers, an editor
// that answers the fleet system's dialogs like a user, and result entry.
#pragma once

#include "regatta/data/fleet_system.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system_editor.h"
#include "regatta/data/score_system_factory.h"
#include "tests/regatta/data/regatta_sailors.h"
#include "tests/support/memory_regatta_settings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace riz::test {

// Answers the fleet system's dialogs: sets the groups for all sailors, the
// Italian seeding table, the fleet main races and the provisional discard,
// then OK (or Cancel).
class FleetEditor : public ScoreSystemEditor {
public:
    bool EditProperties(CScoreSystem& system, CRegatta& regatta) override {
        ++propertiesCalls;
        auto& fleet = dynamic_cast<CFleetSystem&>(system);
        fleet.SetGroups(groups, regatta.m_sailors.GetCount(), fillA);
        fleet.SetSeedingMode(0);
        fleet.SetMainRaceMode(1);
        fleet.m_nProvisionalDiscard = provisionalDiscard;
        fleet.m_nPointScheme = pointScheme;
        return answerOk;
    }
    bool EditRunningGroups(CScoreSystem& system, CRegatta& regatta) override {
        ++runningGroupsCalls;
        auto& fleet = dynamic_cast<CFleetSystem&>(system);
        fleet.SetGroups(groups, regatta.m_sailors.GetCount(), fillA);
        fleet.SetMainRaceMode(1);
        return answerOk;
    }

    int groups = 2;
    bool fillA = kDefaultFillA;
    int provisionalDiscard = 0;
    int pointScheme = 0;
    bool answerOk = true;
    int propertiesCalls = 0;
    int runningGroupsCalls = 0;
};

// Starts `regatta` (its sailors added) as a fleet regatta through `editor`
// and gives it one race per entry of `numbers`, numbered so, as a file may
// store them; each race after the first is formed from the one before.
inline void StartFleetWithRaceNumbers(CRegatta& regatta, FleetEditor& editor,
                                      const std::vector<std::int32_t>& numbers) {
    MemoryRegattaSettings settings;
    ASSERT_TRUE(regatta.Start(ScoreSystemFleet, editor, settings));
    for (std::size_t i = 1; i < numbers.size(); ++i)
        regatta.CreateNextTurn();
    ASSERT_EQ(regatta.m_turns.GetCount(), static_cast<int>(numbers.size()));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        regatta.GetTurn(static_cast<int>(i))->m_nNumber = numbers[i];
}

struct Finish {
    int sailor;      // n of "S<n>"
    int penalty = 0; // PenaltyCode
};

// Enters a finishing order into group `group` of race `turn` the way the
// result dialog does: place by place, each entry scored at once.
inline void EnterResult(CRegatta& regatta, int turn, int group, const std::vector<Finish>& order) {
    CTurn* t = regatta.GetTurn(turn);
    CTurnGroup* g = regatta.GetGroup(turn, group);
    ASSERT_TRUE(t && g);
    ASSERT_EQ(static_cast<int>(order.size()), g->GetCount());
    for (std::size_t i = 0; i < order.size(); ++i) {
        CSailor* sailor = Sailor(regatta, order[i].sailor);
        CTurnMember* entry = nullptr;
        for (const auto& m : g->m_members)
            if (m->m_pSailor == sailor)
                entry = m.get();
        ASSERT_TRUE(entry) << "S" << order[i].sailor << " is not in race " << turn << " group "
                           << group;
        entry->m_nPlace = static_cast<std::int8_t>(i + 1);
        entry->m_nPenalty = order[i].penalty;
        regatta.ScoreResult(*entry, *t, *g);
    }
}

// The sailors of a group as their numbers, in entry order.
inline std::vector<int> GroupSailors(const CRegatta& regatta, int turn, int group) {
    std::vector<int> numbers;
    const CTurnGroup* g = regatta.GetGroup(turn, group);
    if (!g)
        return numbers;
    for (const auto& m : g->m_members)
        numbers.push_back(std::stoi(m->m_pSailor->m_strName.substr(1)));
    return numbers;
}

} // namespace riz::test

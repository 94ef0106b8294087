// Plays small regattas in the scoring-system tests: an editor that sets the
// groups of the HMS and MMS systems and answers OK, a progression host that
// answers and counts, and the entry of a group's finishing order through the
// race progression, as the result dialog and its caller do.
#pragma once

#include "regatta/data/hms_system.h"
#include "regatta/data/mms_system.h"
#include "regatta/data/race_progression.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system_editor.h"
#include "tests/regatta/data/regatta_sailors.h"
#include "tests/support/memory_regatta_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace riz::test {

// Applies `groups` (and the point scheme) to the system the dialog is given.
class GroupsEditor : public ScoreSystemEditor {
public:
    bool EditProperties(CScoreSystem& system, CRegatta& regatta) override {
        Apply(system, regatta);
        system.m_nPointScheme = pointScheme;
        return true;
    }
    bool EditRunningGroups(CScoreSystem& system, CRegatta& regatta) override {
        Apply(system, regatta);
        return true;
    }

    int groups = 2;
    bool fillA = kDefaultFillA;
    int pointScheme = PointSchemeLowWinner;

private:
    void Apply(CScoreSystem& system, const CRegatta& regatta) const {
        if (auto* hms = dynamic_cast<CHMSSystem*>(&system))
            hms->SetGroups(groups, regatta.m_sailors.GetCount());
        else if (auto* mms = dynamic_cast<CMMSSystem*>(&system))
            mms->SetGroups(groups, regatta.m_sailors.GetCount(), fillA);
    }
};

class CountingHost : public RaceProgressionHost {
public:
    bool AskRebuildLastRace() override {
        ++questions;
        return rebuild;
    }
    void ShowNoLongerAffectsNotice() override { ++notices; }
    void ShowEnterGroupAgainNotice(int group) override { groupsToEnterAgain.push_back(group); }
    void PrintRaceResult(int, int) override {}
    void PrintStandings() override {}

    bool rebuild = false;
    int questions = 0;
    int notices = 0;
    std::vector<int> groupsToEnterAgain;
};

// The sailor with draw number `lot`.
inline CSailor* SailorWithLot(const CRegatta& regatta, int lot) {
    for (const auto& sailor : regatta.m_sailors)
        if (sailor->m_nLot == lot)
            return sailor.get();
    return nullptr;
}

// Draw numbers of a group's entries in list order.
inline std::vector<int> Lots(const CTurnGroup& group) {
    std::vector<int> lots;
    for (const auto& member : group.m_members)
        lots.push_back(member->m_pSailor->m_nLot);
    return lots;
}

inline CTurnMember* Entry(const CTurnGroup& group, int lot) {
    for (const auto& member : group.m_members)
        if (member->m_pSailor->m_nLot == lot)
            return member.get();
    return nullptr;
}

// Enters the finishing order of group `g` of race `t` (draw numbers, winner
// first; `penalties` by draw number): every entry's place is set anew and
// scored, then the race progression runs as after OK.
inline RaceProgressionResult EnterResult(CRegatta& regatta, RaceProgressionHost& host, int t, int g,
                                         const std::vector<int>& order,
                                         const std::map<int, int>& penalties = {}) {
    CTurn* turn = regatta.GetTurn(t);
    CTurnGroup* group = regatta.GetGroup(t, g);
    EXPECT_TRUE(regatta.CanEnterResult(turn, group)) << "race " << t << " group " << g;
    for (const auto& member : group->m_members) {
        member->m_nPlace = 0;
        member->m_nPenalty = PenaltyNone;
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        CTurnMember* member = Entry(*group, order[i]);
        if (!member) {
            ADD_FAILURE() << "S" << order[i] << " is not in race " << t << " group " << g;
            continue;
        }
        member->m_nPlace = static_cast<std::int8_t>(i + 1);
        if (auto penalty = penalties.find(order[i]); penalty != penalties.end())
            member->m_nPenalty = penalty->second;
    }
    for (const auto& member : group->m_members)
        regatta.ScoreResult(*member, *turn, *group);
    RaceProgressionInput input;
    input.turn = t;
    input.group = g;
    input.completed = order.size() == group->m_members.size();
    return ProgressAfterResult(regatta, input, host);
}

// Points (tenths) of the sailor with draw number `lot`: total and net.
inline int Total(const CRegatta& regatta, int lot) {
    return SailorWithLot(regatta, lot)->m_nTotal;
}

} // namespace riz::test

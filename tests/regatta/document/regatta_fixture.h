// Small regattas built in code for the document and view tests.
#pragma once

#include "regatta/data/regatta.h"

#include <memory>
#include <string>
#include <vector>

namespace riz::test {

// Returns the list's last entry, read back after the move because the moved-from unique_ptr no
// longer holds the sailor; `lot` defaults to 0.
inline CSailor* AddSailor(CRegatta& regatta, const std::string& name, const std::string& vorname,
                          const std::string& sailNo, int lot = 0) {
    auto sailor = std::make_unique<CSailor>();
    sailor->m_strName = name;
    sailor->m_strVorname = vorname;
    sailor->m_strSailNo = sailNo;
    sailor->m_nLot = lot;
    regatta.m_sailors.AddSailor(std::move(sailor));
    return regatta.m_sailors.GetAt(regatta.m_sailors.GetCount() - 1);
}

// A race numbered `number` with `groups` empty groups.
inline CTurn& AddTurn(CRegatta& regatta, int number, int groups) {
    auto turn = std::make_unique<CTurn>();
    turn->m_nNumber = number;
    for (int g = 0; g < groups; ++g) {
        auto group = std::make_unique<CTurnGroup>();
        // The index is what AddMember later copies into each member's group number.
        group->m_nIndex = g;
        turn->AddGroup(std::move(group));
    }
    return *regatta.m_turns.AddTail(std::move(turn));
}

// The defaults give a member with no place yet, no points and no next group; the group index and
// the place are narrowed to 8 bits, so both must fit those types.
inline CTurnMember& AddMember(CTurnGroup& group, CSailor* sailor, int place = 0, int points = 0,
                              std::uint8_t nextGroup = NoNextGroup) {
    auto member = std::make_unique<CTurnMember>();
    member->m_pSailor = sailor;
    member->m_nGroup = static_cast<std::uint8_t>(group.m_nIndex);
    member->m_nPlace = static_cast<std::int8_t>(place);
    member->m_nPoints = points;
    member->m_nNextGroup = nextGroup;
    return *group.AddMember(std::move(member));
}

} // namespace riz::test

namespace riz::test {

// A small regatta for the window tests: eight sailors, a complete first
// race with two groups and a second race whose group A is done.
inline CRegatta BuildSmallRegatta() {
    CRegatta regatta;
    regatta.m_strTitle = "Frühjahrspokal Blauer See";
    regatta.m_strClass = "IOM";
    const char* names[][3] = {
        {"Meier", "Anna", "GER 12"},   {"Huber", "Bernd", "GER 7"}, {"Schulz", "Carla", "GER 31"},
        {"Wolf", "Dieter", "AUT 3"},   {"Ott", "Emil", "GER 5"},    {"Brandt", "Frieda", "SUI 8"},
        {"Keller", "Georg", "GER 44"}, {"Lang", "Hanna", "GER 19"},
    };
    // Kept in draw order so the races below can pick sailors by index.
    std::vector<CSailor*> sailors;
    for (int i = 0; i < 8; ++i)
        sailors.push_back(AddSailor(regatta, names[i][0], names[i][1], names[i][2], i + 1));
    sailors[1]->m_strSailNo2 = "GER 77";

    CTurn& first = AddTurn(regatta, 0, 2);
    for (int g = 0; g < 2; ++g) {
        // Group g takes sailors 4g to 4g+3 with places 1 to 4 and points 10 to 40; places 1 and 2
        // go on to group A (0), places 3 and 4 to group B (1).
        for (int p = 0; p < 4; ++p)
            AddMember(*first.m_groups[static_cast<std::size_t>(g)],
                      sailors[static_cast<std::size_t>(4 * g + p)], p + 1, 10 * (p + 1),
                      static_cast<std::uint8_t>(p < 2 ? 0 : 1));
        first.m_groups[static_cast<std::size_t>(g)]->m_bDone = true;
    }
    CTurn& second = AddTurn(regatta, 1, 2);
    // The first four are exactly the sailors the first race sent to group A (0 and 1 from group A,
    // 4 and 5 from group B); the last four are those it sent to B.
    const int order[] = {4, 0, 5, 1, 2, 6, 3, 7};
    for (int i = 0; i < 8; ++i) {
        CTurnGroup& group = *second.m_groups[static_cast<std::size_t>(i / 4)];
        // Group A gets places 1 to 4; group B's members get no place, points or next group.
        if (i < 4)
            AddMember(group, sailors[static_cast<std::size_t>(order[i])], i + 1, 10 * (i + 1),
                      static_cast<std::uint8_t>(i < 2 ? 0 : 1));
        else
            AddMember(group, sailors[static_cast<std::size_t>(order[i])]);
    }
    second.m_groups[0]->m_bDone = true;
    regatta.m_bStarted = true;
    // Runs last so the totals see every member and done flag set above.
    regatta.CalculatePoints();
    return regatta;
}

} // namespace riz::test

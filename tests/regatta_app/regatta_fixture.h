// Small regattas built in code for the document and view tests.
#pragma once

#include "regatta/data/regatta.h"

#include <memory>
#include <string>

namespace riz::test {

// The sailor is handed to the regatta's list, and the entry at GetCount() - 1 is returned; the
// list owns it.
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
    // Groups get indices 0 to groups - 1; the returned reference is the turn now held by m_turns.
    auto turn = std::make_unique<CTurn>();
    turn->m_nNumber = number;
    for (int g = 0; g < groups; ++g) {
        auto group = std::make_unique<CTurnGroup>();
        group->m_nIndex = g;
        turn->AddGroup(std::move(group));
    }
    return *regatta.m_turns.AddTail(std::move(turn));
}

// static_cast narrows the group index to std::uint8_t and place to std::int8_t, so values outside
// those ranges wrap; nextGroup defaults to NoNextGroup.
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

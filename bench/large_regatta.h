// The large events the benchmarks work on: numbered sailors, and races whose
// groups are all done, each benchmark filling in the entries it needs.
#pragma once

#include "regatta/data/regatta.h"

#include <memory>
#include <string>
#include <vector>

// Sailors "Segler0" to "Segler<count - 1>" with the first name "Vorname",
// sail numbers from 1000 and draw numbers from 1.
inline std::vector<std::unique_ptr<CSailor>> MakeSailors(int count) {
    std::vector<std::unique_ptr<CSailor>> sailors;
    for (int i = 0; i < count; ++i) {
        auto s = std::make_unique<CSailor>();
        s->m_strName = "Segler" + std::to_string(i);
        s->m_strVorname = "Vorname";
        s->m_strSailNo = std::to_string(1000 + i);
        s->m_nLot = i + 1;
        sailors.push_back(std::move(s));
    }
    return sailors;
}

// Appends `races` races of `groups` done groups of `perGroup` entries each;
// `fillEntry(entry, race, group, position)` sets each entry, its sailor
// included, before it joins its group.
template <class FillEntry>
void AddDoneRaces(CRegatta& regatta, int races, int groups, int perGroup, FillEntry fillEntry) {
    for (int t = 0; t < races; ++t) {
        auto turn = std::make_unique<CTurn>();
        turn->m_nNumber = t;
        for (int g = 0; g < groups; ++g) {
            auto group = std::make_unique<CTurnGroup>();
            group->m_nIndex = g;
            group->m_bDone = true;
            for (int p = 0; p < perGroup; ++p) {
                auto entry = std::make_unique<CTurnMember>();
                fillEntry(*entry, t, g, p);
                group->AddMember(std::move(entry));
            }
            turn->AddGroup(std::move(group));
        }
        regatta.m_turns.AddTail(std::move(turn));
    }
}

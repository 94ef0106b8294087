// The sailors of the regatta tests: "S1".."Sn", added once for every test
// that includes the regatta fixtures or plays small regattas.
#pragma once

#include "regatta/data/regatta.h"

#include <memory>
#include <string>

namespace riz::test {

// Adds sailors "S1".."Sn" (first name "V") with sail numbers 101.. and draw
// numbers 1..n.
inline void AddSailors(CRegatta& regatta, int count) {
    for (int i = 1; i <= count; ++i) {
        auto s = std::make_unique<CSailor>();
        s->m_strName = "S" + std::to_string(i);
        s->m_strVorname = "V";
        s->m_strSailNo = std::to_string(100 + i);
        s->m_nLot = i;
        regatta.m_sailors.AddSailor(std::move(s));
    }
}

// The sailor "S<n>", whatever draw number it has now.
inline CSailor* Sailor(const CRegatta& regatta, int n) {
    int index = regatta.m_sailors.FindSailorByName("S" + std::to_string(n), "V");
    return index < 0 ? nullptr : regatta.m_sailors.GetAt(index);
}

} // namespace riz::test

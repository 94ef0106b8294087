// A small regatta and in-memory layouts for the print tests.
#pragma once

#include "layout/form_table.h"
#include "layout/form_text.h"
#include "regatta/data/regatta.h"
#include "regatta/print/print_parts.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace riz::test {

struct SailorSpec {
    std::string name;
    int total = 0;     // tenths
    int discarded = 0; // tenths
    bool junior = false;
    bool ranking1 = false;
    bool ranking2 = false;
};

// Adds sailors "name" with Vorname "V", sail number 100 + index, club
// "Club name", draw number index + 1.
inline void AddPrintSailors(CRegatta& regatta, const std::vector<SailorSpec>& specs) {
    int lot = regatta.m_sailors.GetCount();
    for (const SailorSpec& spec : specs) {
        auto s = std::make_unique<CSailor>();
        ++lot;
        s->m_strName = spec.name;
        s->m_strVorname = "V";
        s->m_strSailNo = std::to_string(100 + lot);
        s->m_strClub = "Club " + spec.name;
        s->m_nTotal = spec.total;
        s->m_nDiscarded = spec.discarded;
        s->m_bJunior = spec.junior;
        s->m_bRanking1 = spec.ranking1;
        s->m_bRanking2 = spec.ranking2;
        s->m_nLot = lot;
        regatta.m_sailors.AddSailor(std::move(s));
    }
}

inline CSailor* FindSailor(const CRegatta& regatta, const std::string& name) {
    const int index = regatta.m_sailors.FindSailorByName(name, "V");
    return index < 0 ? nullptr : regatta.m_sailors.GetAt(index);
}

struct MemberSpec {
    std::string name;
    int place = 0;
    int points = 0; // tenths
    int nextGroup = NoNextGroup;
    int penalty = PenaltyNone;
};

// Appends a race with one group per entry of `groups` (members in the given
// order) and returns it.
inline CTurn* AddRace(CRegatta& regatta, const std::vector<std::vector<MemberSpec>>& groups,
                      bool done) {
    auto turn = std::make_unique<CTurn>();
    turn->m_nNumber = regatta.m_turns.GetCount();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        auto group = std::make_unique<CTurnGroup>();
        group->m_nIndex = static_cast<int>(g);
        group->m_bDone = done;
        for (const MemberSpec& spec : groups[g]) {
            auto member = std::make_unique<CTurnMember>();
            member->m_pSailor = FindSailor(regatta, spec.name);
            member->m_nGroup = static_cast<std::uint8_t>(g);
            member->m_nPlace = static_cast<std::int8_t>(spec.place);
            member->m_nPoints = spec.points;
            member->m_nNextGroup = static_cast<std::uint8_t>(spec.nextGroup);
            member->m_nPenalty = spec.penalty;
            group->AddMember(std::move(member));
        }
        turn->AddGroup(std::move(group));
    }
    return regatta.m_turns.AddTail(std::move(turn));
}

// A layout with one text of page-wide codes at the top and one table of
// `columns` below it, `rowsHigh` table rows of the default column font high
// on a 1:1 page.
inline void BuildTableLayout(CFormElementPtrList& layout, const std::string& heading,
                             const std::vector<std::string>& columns, bool portrait = true) {
    layout.Portrait = portrait;
    layout.AddTail(std::make_unique<CFormText>(riz::Point{10, 10}, heading));
    auto table = std::make_unique<CFormTable>(riz::Point{10, 60});
    table->m_szExtent = {portrait ? 480 : 680, portrait ? 600 : 400};
    for (const std::string& text : columns) {
        CFormTableEntry entry;
        entry.m_strText = text;
        entry.m_nWidth = 100 / static_cast<int>(columns.size());
        table->m_columns.push_back(entry);
    }
    layout.AddTail(std::move(table));
}

// A loader that builds every layout in memory with `build`, by the key of
// its print kind; `build` returning false is a layout that cannot be loaded.
class BuildingLoader : public LayoutLoader {
public:
    using Build = std::function<bool(std::string_view key, CFormElementPtrList& layout)>;
    explicit BuildingLoader(Build build) : m_build(std::move(build)) {}

    std::shared_ptr<CFormElementPtrList> Load(PrintLayout kind, bool) override {
        auto layout = std::make_shared<CFormElementPtrList>();
        return m_build(GetLayoutKey(kind), *layout) ? layout : nullptr;
    }

private:
    Build m_build;
};

// A loader that builds a table layout for any key and remembers the keys it
// was asked for; `fail` makes it refuse.
struct RecordingLoader : BuildingLoader {
    RecordingLoader()
        : BuildingLoader([this](std::string_view key, CFormElementPtrList& layout) {
              keys.emplace_back(key);
              if (fail)
                  return false;
              BuildTableLayout(layout, "[Altersklasse] [Titel]", {"[Rang]", "[Name]", "[Punkte]"},
                               portrait);
              return true;
          }) {}

    std::vector<std::string> keys;
    bool fail = false;
    bool portrait = true;
};

// The value of the first pair of that name, or "<none>".
inline std::string ValueOf(const CFormEnvRow& row, const std::string& name) {
    for (const CFormEnvAttrib& attrib : row.Attribs())
        if (attrib.m_strName == name)
            return attrib.m_strValue;
    return "<none>";
}

// One column of the part's rows.
inline std::vector<std::string> Column(const CPrintPart& part, const std::string& name) {
    std::vector<std::string> values;
    for (const CFormEnvRow& row : part.m_rows)
        values.push_back(ValueOf(row, name));
    return values;
}

} // namespace riz::test

/*
 * Builds the race overview's lines once from the regatta's sailors and complete races, then only
 * reorders and reads them. The constructor maps each sailor to its line, writes one cell text per
 * complete race, and sorts by rank. GetText and CompareLines work out the fixed columns from the
 * line and its sailor on each call, and the race columns from the stored cells. Sort reorders
 * m_lines, which both the shown rows and BuildPrintRows follow, so a print takes the order last
 * sorted.
 */
#include "regatta/dialogs/turn_overview_model.h"

#include "platform/numbers.h"
#include "platform/string_table.h"
#include "platform/win1252.h"
#include "regatta/data/ranked_sailors.h"
#include "regatta/data/regatta.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Placeholders "[Lauf01]" to "[Lauf39]" are preset empty; later races add
// their own.
constexpr int kPresetRaces = 39;

// Keeps the bits, so -1 becomes 4294967295, and comparisons through it put negative values after
// all non-negative ones.
std::uint32_t Unsigned(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

// Total minus discards in tenths, subtracted unsigned so it wraps modulo 2^32 when the discards
// exceed the total; a total of 125 with 30 discarded gives 95, shown as "9.5".
std::uint32_t NetTenths(const CSailor& sailor) {
    return Unsigned(sailor.m_nTotal) - Unsigned(sailor.m_nDiscarded);
}

// "%02d"
std::string TwoDigits(int value) {
    // Pads only 0 to 9: 7 gives "07", 12 stays "12" and -3 stays "-3".
    std::string text = riz::FormatInt(value);
    return value >= 0 && value < 10 ? "0" + text : text;
}

std::string RaceName(int race) {
    // Races count from 0 here but from 1 in the name: race 0 is "[Lauf01]" and race 38 is
    // "[Lauf39]".
    return "[Lauf" + TwoDigits(race + 1) + "]";
}

// Upper case when the result counts, lower case when it is discarded.
std::string CellText(const CTurnGroup& group, const CTurnMember& member) {
    const bool counted = member.m_bCounted;
    // A penalty replaces the place; any other penalty value falls through to the group and place.
    switch (member.m_nPenalty) {
    case PenaltyDNS:
        return counted ? "DNS" : "dns";
    case PenaltyDNF:
        return counted ? "DNF" : "dnf";
    case PenaltyFIDRO:
        return counted ? "FIDRO" : "fidro";
    default:
        break;
    }
    // The case of the letter passed to GroupLetter carries counted or discarded; place 3 ends in
    // "/03".
    return GroupLetter(group.m_nIndex, counted ? 'A' : 'a') + "/" + TwoDigits(member.m_nPlace);
}

template <typename T> int Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

TurnOverviewModel::TurnOverviewModel(const CRegatta& regatta) : m_regatta(regatta) {
    const CSailorPtrList sailors = regatta.GetSailors(true, false, false);
    const RankedSailors ranked(regatta, sailors);
    // Maps each sailor pointer to its line index, so a race entry finds its line without a search.
    std::unordered_map<const CSailor*, std::size_t> lineOf;
    m_lines.reserve(sailors.size());
    for (CSailor* sailor : sailors) {
        lineOf.emplace(sailor, m_lines.size());
        m_lines.push_back({sailor->GetFullName(), {}, sailor, ranked.GetRank(sailor)});
    }
    // Every line gets one empty cell per complete race before any is filled, so a sailor missing
    // from a race keeps an empty cell there and later results stay in their own column.
    m_nRaces = regatta.m_turns.GetCompletedCount();
    for (CTurnDlgLine& line : m_lines)
        line.m_cells.assign(static_cast<std::size_t>(m_nRaces), std::string());

    // Counts complete turns only, so an incomplete turn takes no column and the next complete one
    // reuses the index.
    std::size_t race = 0;
    for (const auto& turn : regatta.m_turns) {
        if (!turn->IsComplete())
            continue;
        // Reset for each race: when a sailor appears more than once in a race, only the first
        // entry in group-then-member order is written.
        std::vector<bool> filled(m_lines.size(), false);
        for (const auto& group : turn->m_groups)
            for (const auto& member : group->m_members) {
                const auto found = lineOf.find(member->m_pSailor);
                // Entries of sailors not in the list have no line and are skipped.
                if (found == lineOf.end() || filled[found->second])
                    continue; // the first entry of a sailor counts
                filled[found->second] = true;
                m_lines[found->second].m_cells[race] = CellText(*group, *member);
            }
        ++race;
    }
    // The sort is stable, so sailors equal in rank and discards keep the sailor list's order.
    Sort(kTurnColumnRank);
}

std::vector<std::string> TurnOverviewModel::GetHeadings() const {
    std::vector<std::string> headings{
        riz::LoadStringWithDefault(IDS_TURN_COLUMN_RANK, "Rang"),
        riz::LoadStringWithDefault(IDS_TURN_COLUMN_NAME, "Name"),
        riz::LoadStringWithDefault(IDS_TURN_COLUMN_SAILNO, "Segel Nr."),
        riz::LoadStringWithDefault(IDS_TURN_COLUMN_POINTS, "Punkte"),
    };
    for (int race = 1; race <= m_nRaces; ++race)
        headings.push_back(riz::FormatInt(race));
    return headings;
}

const CTurnDlgLine& TurnOverviewModel::GetLine(int row) const {
    // at() throws std::out_of_range for a row outside the lines; a negative row converts to a huge
    // index and throws too.
    return m_lines.at(static_cast<std::size_t>(row));
}

std::string TurnOverviewModel::GetText(int row, int column) const {
    const CTurnDlgLine& line = GetLine(row);
    switch (column) {
    case kTurnColumnRank:
        return riz::FormatInt(line.m_nRank);
    case kTurnColumnName:
        return line.m_strText;
    case kTurnColumnSailNo:
        return line.m_pSailor->m_strSailNo;
    case kTurnColumnPoints:
        // Recomputed from the sailor on each call; 95 tenths give "9.5" followed by two blanks.
        return riz::FormatFixed(NetTenths(*line.m_pSailor) / 10.0, 1) + "  ";
    default:
        break;
    }
    // Only columns outside 0 to 3 get here. The column test keeps a negative column, whose
    // difference wraps to a huge index, away from the cells, and a race past the cells gives empty
    // text.
    const auto race = static_cast<std::size_t>(column - kTurnColumnFirstRace);
    return column >= kTurnColumnFirstRace && race < line.m_cells.size() ? line.m_cells[race]
                                                                        : std::string();
}

int TurnOverviewModel::CompareLines(const CTurnDlgLine& a, const CTurnDlgLine& b, int column) {
    const CSailor& sa = *a.m_pSailor;
    const CSailor& sb = *b.m_pSailor;
    switch (column) {
    case kTurnColumnRank:
        // A tie in rank falls back to discards, both compared unsigned.
        if (const int order = Order(Unsigned(a.m_nRank), Unsigned(b.m_nRank)))
            return order;
        return Order(Unsigned(sa.m_nDiscarded), Unsigned(sb.m_nDiscarded));
    case kTurnColumnName:
        return riz::win1252::Compare(a.m_strText, b.m_strText);
    case kTurnColumnSailNo:
        return riz::win1252::Compare(sa.m_strSailNo, sb.m_strSailNo);
    case kTurnColumnPoints:
        if (const int order = Order(NetTenths(sa), NetTenths(sb)))
            return order;
        return Order(Unsigned(sa.m_nDiscarded), Unsigned(sb.m_nDiscarded));
    default:
        break;
    }
    const auto race = static_cast<std::size_t>(column - kTurnColumnFirstRace);
    // Static so that the references below have an empty string to bind to when a column has no
    // cell.
    static const std::string kEmpty;
    const std::string& ca =
        column >= kTurnColumnFirstRace && race < a.m_cells.size() ? a.m_cells[race] : kEmpty;
    const std::string& cb =
        column >= kTurnColumnFirstRace && race < b.m_cells.size() ? b.m_cells[race] : kEmpty;
    return riz::win1252::Compare(ca, cb);
}

void TurnOverviewModel::Sort(int column) {
    std::stable_sort(m_lines.begin(), m_lines.end(),
                     [column](const CTurnDlgLine& a, const CTurnDlgLine& b) {
                         return CompareLines(a, b, column) < 0;
                     });
}

std::vector<CFormEnvRow> TurnOverviewModel::BuildPrintRows() const {
    std::vector<CFormEnvRow> rows;
    rows.reserve(m_lines.size());
    for (const CTurnDlgLine& line : m_lines) {
        const CSailor& sailor = *line.m_pSailor;
        CFormEnvRow row;
        row.SetAttrib("[Leer]", "");
        row.SetAttrib("[LosNr]", riz::FormatInt(sailor.m_nLot));
        row.SetAttrib("[Segel]", sailor.m_strSailNo);
        // Falls back to the first sail number when the second is empty.
        row.SetAttrib("[Segel2]",
                      sailor.m_strSailNo2.empty() ? sailor.m_strSailNo : sailor.m_strSailNo2);
        row.SetAttrib("[Name]", line.m_strText);
        row.SetAttrib("[Vorname]", sailor.m_strVorname);
        row.SetAttrib("[Famname]", sailor.m_strName);
        row.SetAttrib("[Verein]", sailor.m_strClub);
        row.SetAttrib("[Rang]", riz::FormatInt(line.m_nRank));
        // All 39 preset placeholders get an empty value first; complete races then overwrite
        // theirs, and races past 39 add new names.
        for (int race = 0; race < kPresetRaces; ++race)
            row.SetAttrib(RaceName(race), "");
        for (std::size_t race = 0; race < line.m_cells.size(); ++race)
            row.SetAttrib(RaceName(static_cast<int>(race)), line.m_cells[race]);
        rows.push_back(std::move(row));
    }
    return rows;
}

LayoutPrintJob
TurnOverviewModel::BuildPrintJob(const std::shared_ptr<CFormElementPtrList>& layout) const {
    auto part = std::make_unique<LayoutPrintPart>(layout);
    // The regatta's page-wide values go into the part's env, and the per-line values go into its
    // rows.
    m_regatta.FillAliases(part->env);
    part->rows = BuildPrintRows();
    part->UseRows();
    LayoutPrintJob job;
    job.push_back(std::move(part));
    return job;
}

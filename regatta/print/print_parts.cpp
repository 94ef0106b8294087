/*
 * Builds and fills the print parts of standings and race prints, one per slot 3 × list + age
 * class. A Build call creates each part with its class text, the regatta's aliases and its
 * sailors. FillAll then loads every part's layout through the loader and adds one row per sailor:
 * ranked on copies for standings, in place order for a race group. TakeJob moves the parts into a
 * LayoutPrintJob, so build, fill and take run in that order on one RegattaPrintParts.
 */
#include "regatta/print/print_parts.h"

#include "platform/numbers.h"
#include "regatta/data/ranked_sailors.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// Points as the prints show them: tenths, stored signed but read unsigned.
double UnsignedPoints(std::int32_t tenths) {
    // A negative value wraps: -1 reads as 4294967295.
    return static_cast<double>(static_cast<std::uint32_t>(tenths));
}

bool IsExcluded(const CSailor& sailor) {
    return static_cast<std::uint32_t>(sailor.m_nTotal) >= kExcludedTotal;
}

std::string YesIf(bool flag) {
    return flag ? "Ja" : "";
}

// How many pairs a sailor's row holds: those AddSailorPairs sets, and in all
// those of a standings row and of a race row. Room for them is reserved
// before a row fills, so a long list's rows never grow.
constexpr std::size_t kSailorPairs = 9;
constexpr std::size_t kStandingsRowPairs = kSailorPairs + 6;
constexpr std::size_t kRaceRowPairs = kSailorPairs + 8;

// The pairs that open every sailor's row of a standings or race table.
void AddSailorPairs(CFormEnvRow& row, std::string rank, const CSailor& sailor) {
    row.SetAttrib("[Rang]", std::move(rank));
    row.SetAttrib("[Leer]", "");
    row.SetAttrib("[LosNr]", sailor.m_nLot);
    row.SetAttrib("[Segel]", sailor.m_strSailNo);
    // The second sail number falls back to the first when it is empty.
    row.SetAttrib("[Segel2]",
                  sailor.m_strSailNo2.empty() ? sailor.m_strSailNo : sailor.m_strSailNo2);
    // The family name comes first, then a space and the first name.
    row.SetAttrib("[Name]", sailor.m_strName + " " + sailor.m_strVorname);
    row.SetAttrib("[Vorname]", sailor.m_strVorname);
    row.SetAttrib("[Famname]", sailor.m_strName);
    row.SetAttrib("[Verein]", sailor.m_strClub);
}

// 1000 points spread evenly over the sailors of one ranking list, in ranked
// order: four get 1000, 750, 500, 250.
class RankingSpread {
public:
    // With a count of 0 the step is 0 instead of a division by zero.
    explicit RankingSpread(int count) : m_step(count > 0 ? 1000.0 / count : 0.0) {}
    std::string Next() {
        // The value is rounded to the nearest integer. With three sailors the step is 333.33, so
        // Next gives 1000, then 667 (666.67 + 0.5 truncated), then 333.
        const int value = static_cast<int>(1000.0 - m_taken * m_step + 0.5);
        ++m_taken;
        return riz::FormatInt(value);
    }

private:
    double m_step;
    int m_taken = 0;
};

// Whether a race print of the class in `slot` takes a sailor: only the
// complete list's slots take anyone.
bool SlotTakes(int slot, const CSailor& sailor) {
    // Only the complete list's slots match. Every ranking-list slot returns false, so a race part
    // there gets no rows.
    for (AgeClass ageClass : kAgeClasses)
        if (slot == PrintSlot(kListComplete, ageClass))
            return AgeClassTakes(ageClass, sailor);
    return false;
}

} // namespace

std::string_view GetAgeClassText(AgeClass ageClass) {
    // AgeClass::All, and any value outside the enum, give "Gesamt".
    switch (ageClass) {
    case AgeClass::Senior:
        return "Allg. Klasse";
    case AgeClass::Junior:
        return "Junioren";
    case AgeClass::All:
        break;
    }
    return "Gesamt";
}

PrintLayout GetRaceLayoutKey(const CTurnGroup* group, bool callLayoutSet) {
    // A null group, a finished group or an unset call layout each give the results layout.
    if (group && !group->m_bDone && callLayoutSet)
        return PrintLayout::Calls;
    return PrintLayout::Turns;
}

RegattaPrintParts::RegattaPrintParts(CRegatta& regatta, LayoutLoader& layouts)
    : m_regatta(regatta), m_layouts(layouts) {}

RegattaPrintParts::~RegattaPrintParts() = default;

CPrintPart& RegattaPrintParts::AddPart(int slot, AgeClass ageClass, CSailorPtrList sailors) {
    auto part = std::make_unique<CPrintPart>();
    // A part already in the slot is replaced and destroyed. The slot must be a PrintSlot value
    // below kPrintSlots.
    part->m_env.AddAttrib("[Altersklasse]", std::string(GetAgeClassText(ageClass)));
    m_regatta.FillAliases(part->m_env);
    part->m_sailors = std::move(sailors);
    m_pPrintParts[static_cast<std::size_t>(slot)] = std::move(part);
    return *m_pPrintParts[static_cast<std::size_t>(slot)];
}

void RegattaPrintParts::BuildPrintParts(const PrintClasses& classes, const PrintSubject& subject) {
    // A race group that does not exist keeps the chosen classes; only an existing, unfinished
    // group is cut down to the all-sailors part.
    PrintClasses built = classes;
    if (subject.race) {
        const CTurnGroup* group =
            m_regatta.GetGroup(ShownRaceIndex(subject.raceIndex), subject.groupIndex);
        if (group && !group->m_bDone)
            built = {true, false, false}; // a race call: all sailors only
    }
    const bool chosen[] = {built.all, built.senior, built.junior};
    // Every part here takes the complete list of its class, with both ranking flags false.
    for (AgeClass ageClass : kAgeClasses)
        if (chosen[static_cast<int>(ageClass)])
            AddPart(PrintSlot(kListComplete, ageClass), ageClass,
                    m_regatta.GetClassSailors(ageClass, true, false, false));
}

void RegattaPrintParts::BuildFinalPrintParts(const FinalPrintChoice& choice) {
    const bool classes[] = {choice.all, choice.senior, choice.junior};
    const bool lists[] = {choice.complete, choice.ranking1, choice.ranking2};
    for (AgeClass ageClass : kAgeClasses) {
        if (!classes[static_cast<int>(ageClass)])
            continue;
        for (int list = 0; list < 3; ++list) {
            if (!lists[list])
                continue;
            // Each part gets only its own list's sailors; for example, list 1 asks for ranking
            // list 1 alone. List 2 with an age class of value 1 lands in slot 3 × 2 + 1 = 7.
            AddPart(PrintSlot(list, ageClass), ageClass,
                    m_regatta.GetClassSailors(ageClass, list == kListComplete,
                                              list == kListRanking1, list == kListRanking2));
        }
    }
}

void RegattaPrintParts::BuildAllSailorsPart() {
    // The subject is standings, so the race check cannot cut the classes down.
    BuildPrintParts({true, false, false}, PrintSubject::Standings());
}

bool RegattaPrintParts::LoadLayout(CPrintPart& part, PrintLayout kind) {
    std::shared_ptr<CFormElementPtrList> layout = m_layouts.Load(kind, true);
    // On failure the part keeps the layout it had, which is the empty list it was made with.
    if (!layout)
        return false;
    part.m_layout = std::move(layout);
    return true;
}

bool RegattaPrintParts::FillStandingsAliases(int slot, PrintLayout pointsLayout) {
    CPrintPart* part = GetPart(slot);
    if (!part || !LoadLayout(*part, pointsLayout))
        return false;

    // These counts cover every sailor of the part, before ranking and before excluded sailors are
    // skipped; they set the steps of the two 1000-point spreads.
    int count1 = 0;
    int count2 = 0;
    for (const CSailor* sailor : part->m_sailors) {
        count1 += sailor->m_bRanking1 ? 1 : 0;
        count2 += sailor->m_bRanking2 ? 1 : 0;
    }
    RankingSpread spread1(count1);
    RankingSpread spread2(count2);
    // A class or ranking list ranks among itself: on copies, so the ranks a
    // save writes stay those of the whole list.
    const RankedSailors ranked(m_regatta, part->m_sailors);

    // position numbers the printed rows from 1. previousNet starts at -1, so the first sailor is
    // never marked as a tie.
    int position = 1;
    double previousNet = -1.0;
    part->m_rows.reserve(ranked.GetList().size());
    for (const CSailor* sailor : ranked.GetList()) {
        if (IsExcluded(*sailor))
            continue;
        const double net = UnsignedPoints(sailor->m_nTotal) - UnsignedPoints(sailor->m_nDiscarded);
        CFormEnvRow row;
        row.Reserve(kStandingsRowPairs);
        AddSailorPairs(
            row, std::fabs(net - previousNet) < 0.0001 ? "ex." : riz::FormatInt(position), *sailor);
        row.SetAttrib("[Jugend]", YesIf(sailor->m_bJunior));
        // Spread values are handed out in ranking order, so the best-ranked member of a list gets
        // 1000.
        row.SetAttrib("[Rangliste1]", sailor->m_bRanking1 ? spread1.Next() : "");
        row.SetAttrib("[Rangliste2]", sailor->m_bRanking2 ? spread2.Next() : "");
        // Tenths are divided by ten and shown with one decimal.
        row.SetAttrib("[Wertung]", riz::FormatFixed(UnsignedPoints(sailor->m_nTotal) / 10.0, 1));
        row.SetAttrib("[Streicher]",
                      "(-" + riz::FormatFixed(UnsignedPoints(sailor->m_nDiscarded) / 10.0, 1) +
                          ")");
        row.SetAttrib("[Punkte]", riz::FormatFixed(net / 10.0, 1));
        part->m_rows.push_back(std::move(row));
        ++position;
        previousNet = net;
    }
    // The pointer is set after the loop; the env reads the rows through this pointer to the part's
    // own vector.
    part->m_env.m_pRows = &part->m_rows;
    return true;
}

bool RegattaPrintParts::FillRaceAliases(int race, int group, int slot, bool callLayoutSet) {
    CPrintPart* part = GetPart(slot);
    CTurn* turn = m_regatta.GetTurn(ShownRaceIndex(race));
    CTurnGroup* turnGroup = turn ? turn->GetGroup(group) : nullptr;
    if (!part || !turnGroup)
        return false;
    // Sorting changes the regatta's group itself, and it runs before the layout load, so the group
    // is left sorted by place even when the load fails.
    turnGroup->SortByPlace();
    if (!LoadLayout(*part, GetRaceLayoutKey(turnGroup, callLayoutSet)))
        return false;

    // The race values go into the page-wide env: the score system's name for the race number
    // followed by a colon, the shown race number and the group letter.
    part->m_env.AddAttrib("[Laufbez]",
                          m_regatta.GetScoreSystem().GetTurnName(turn->m_nNumber) + ":");
    part->m_env.AddAttrib("[Laufnr]", riz::FormatInt(turn->GetShownNumber()));
    part->m_env.AddAttrib("[Gruppe]", GroupLetter(group));

    // position counts every member that is not excluded, whether the slot takes it or not, so
    // ranks keep gaps. In one class's slot, members 1 and 3 of that class around member 2 of
    // another class print ranks 1 and 3.
    int position = 0;
    part->m_rows.reserve(turnGroup->m_members.size());
    for (const auto& member : turnGroup->m_members) {
        const CSailor& sailor = *member->m_pSailor;
        if (IsExcluded(sailor))
            continue;
        // A member of another class still takes his position.
        if (SlotTakes(slot, sailor)) {
            const bool placed = member->m_nPlace != 0;
            std::string nextGroup;
            // An unplaced member gets empty next-group and points texts, and a placed one without
            // a next group gets "-".
            if (placed)
                nextGroup =
                    member->m_nNextGroup == NoNextGroup ? "-" : GroupLetter(member->m_nNextGroup);
            CFormEnvRow row;
            row.Reserve(kRaceRowPairs);
            AddSailorPairs(row, riz::FormatInt(position + 1), sailor);
            row.SetAttrib("[Quarz]", sailor.GetChannelText());
            row.SetAttrib("[Quarz-benutzt]", sailor.m_nChannels[0]);
            row.SetAttrib("[Rangliste1]", YesIf(sailor.m_bRanking1));
            row.SetAttrib("[Rangliste2]", YesIf(sailor.m_bRanking2));
            row.SetAttrib("[Jugend]", YesIf(sailor.m_bJunior));
            row.SetAttrib("[Punkte]", placed ? riz::FormatFixed(member->m_nPoints / 10.0, 1) : "");
            row.SetAttrib("[Gruppe]", nextGroup);
            row.SetAttrib("[Spezial]", member->GetPenaltyText());
            part->m_rows.push_back(std::move(row));
        }
        ++position;
    }
    part->m_env.m_pRows = &part->m_rows;
    return true;
}

void RegattaPrintParts::FillAll(const PrintSubject& subject, bool callLayoutSet) {
    for (int slot = 0; slot < kPrintSlots; ++slot) {
        if (!GetPart(slot))
            continue;
        if (subject.race)
            FillRaceAliases(subject.raceIndex, subject.groupIndex, slot, callLayoutSet);
        else
            FillStandingsAliases(slot, subject.pointsLayout);
    }
}

CPrintPart* RegattaPrintParts::GetPart(int slot) const {
    // An out-of-range slot gives null instead of indexing the array.
    if (slot < 0 || slot >= kPrintSlots)
        return nullptr;
    return m_pPrintParts[static_cast<std::size_t>(slot)].get();
}

int RegattaPrintParts::GetPartCount() const {
    int count = 0;
    for (const auto& part : m_pPrintParts)
        count += part ? 1 : 0;
    return count;
}

void RegattaPrintParts::FreePrintParts() {
    for (auto& part : m_pPrintParts)
        part.reset();
}

LayoutPrintJob RegattaPrintParts::TakeJob() {
    LayoutPrintJob job;
    // Parts go into the job in slot order. Each slot is moved from and left empty, so a second
    // TakeJob returns an empty job.
    for (auto& slot : m_pPrintParts) {
        if (!slot)
            continue;
        std::unique_ptr<CPrintPart> part = std::move(slot);
        auto printed = std::make_unique<LayoutPrintPart>(part->m_layout);
        printed->env = std::move(part->m_env);
        printed->rows = std::move(part->m_rows);
        printed->UseRows();
        job.push_back(std::move(printed));
    }
    return job;
}

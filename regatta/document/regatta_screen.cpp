/*
 * Builds the text layouts of the two regatta pictures, standings and one race group. Each picture
 * is a list of texts placed at a line and column with an alignment and a font, plus the number of
 * lines it needs. The texts come from the string table with German defaults, and sailors are shown
 * by their second sail number when one is set.
 */
#include "regatta/document/regatta_screen.h"

#include "platform/numbers.h"
#include "platform/string_table.h"
#include "regatta/data/ranked_sailors.h"
#include "regatta/data/regatta.h"
#include "regatta/data/score_system.h"

#include <algorithm>
#include <cstdint>

namespace {

// Texts of the string table (German defaults built in).
constexpr unsigned kIdsResultsLine = 61401;
constexpr unsigned kIdsRank = 61402;
constexpr unsigned kIdsSailNumber = 61403;
constexpr unsigned kIdsName = 61404;
constexpr unsigned kIdsTotal = 61405;
constexpr unsigned kIdsDiscards = 61406;
constexpr unsigned kIdsPoints = 61407;
constexpr unsigned kIdsGroup = 61408;

constexpr int kStandingsFirstSailorLine = 7;
constexpr int kRaceFirstMemberLine = 5;
// A race picture is never shorter than 29 lines, even when empty.
constexpr int kRaceMinimumLines = 29;

void Add(RegattaScreen& screen, int line, int column, ScreenAlign align, ScreenFont font,
         std::string text) {
    screen.texts.push_back({line, column, align, font, std::move(text)});
}

// "%3d"
std::string FormatRank(int value) {
    // Pads on the left to three characters: 7 becomes "  7", while 1234 stays whole.
    std::string text = riz::FormatInt(value);
    if (text.size() < 3)
        text.insert(0, 3 - text.size(), ' ');
    return text;
}

// Points in tenths shown as "%.1lf" of the value taken as unsigned.
std::string FormatUnsignedTenths(std::uint32_t tenths) {
    // A negative value reaches here already converted to unsigned.
    return riz::FormatTenths(tenths);
}

// Replaces the first "%d" by `number` and then the first "%s" by `text`.
std::string FormatResultsLine(std::string format, int number, const std::string& text) {
    // Only the first of each is replaced, %d before %s. "Ergebnisse nach %d Läufen / %s" with 3
    // and "Laser" gives "Ergebnisse nach 3 Läufen / Laser".
    if (std::size_t at = format.find("%d"); at != std::string::npos)
        format.replace(at, 2, riz::FormatInt(number));
    if (std::size_t at = format.find("%s"); at != std::string::npos)
        format.replace(at, 2, text);
    return format;
}

const std::string& ShownSailNumber(const CSailor& sailor) {
    // The second sail number wins when it is not empty.
    return sailor.m_strSailNo2.empty() ? sailor.m_strSailNo : sailor.m_strSailNo2;
}

} // namespace

RegattaScreen BuildStandingsScreen(const CRegatta& regatta) {
    RegattaScreen screen;
    // Counted from every sailor of the regatta, not only the ranked ones shown.
    screen.lineCount = regatta.m_sailors.GetCount() + kStandingsFirstSailorLine;
    Add(screen, 0, 1, ScreenAlign::Left, ScreenFont::Large, regatta.m_strTitle);
    Add(screen, 3, 45, ScreenAlign::Centre, ScreenFont::Bold,
        FormatResultsLine(
            riz::LoadStringWithDefault(kIdsResultsLine, "Ergebnisse nach %d Läufen / %s"),
            regatta.m_turns.GetCompletedCount(), regatta.m_strClass));
    Add(screen, 5, 9, ScreenAlign::Right, ScreenFont::Bold,
        riz::LoadStringWithDefault(kIdsRank, "Rang"));
    Add(screen, 5, 11, ScreenAlign::Left, ScreenFont::Bold,
        riz::LoadStringWithDefault(kIdsSailNumber, "Segel Nr."));
    Add(screen, 5, 23, ScreenAlign::Left, ScreenFont::Bold,
        riz::LoadStringWithDefault(kIdsName, "Name"));
    Add(screen, 5, 61, ScreenAlign::Right, ScreenFont::Bold,
        riz::LoadStringWithDefault(kIdsTotal, "Ges. Punkte"));
    Add(screen, 5, 76, ScreenAlign::Right, ScreenFont::Bold,
        riz::LoadStringWithDefault(kIdsDiscards, "Streicher"));
    Add(screen, 5, 91, ScreenAlign::Right, ScreenFont::Bold,
        riz::LoadStringWithDefault(kIdsPoints, "Punkte"));

    // GetSailors leaves out the sailors at 50000 tenths or more.
    // Ranked on copies: drawing never changes what a save writes.
    const RankedSailors ranked(regatta, regatta.GetSailors(true, false, false));
    int line = kStandingsFirstSailorLine;
    for (const CSailor* sailor : ranked.GetList()) {
        // The rank comes from the ranked copy, not from the row position.
        Add(screen, line, 9, ScreenAlign::Right, ScreenFont::Bold, FormatRank(sailor->m_nRank));
        Add(screen, line, 11, ScreenAlign::Left, ScreenFont::Normal, ShownSailNumber(*sailor));
        Add(screen, line, 23, ScreenAlign::Left, ScreenFont::Normal, sailor->GetFullName());
        Add(screen, line, 61, ScreenAlign::Right, ScreenFont::Normal,
            FormatUnsignedTenths(static_cast<std::uint32_t>(sailor->m_nTotal)));
        Add(screen, line, 76, ScreenAlign::Right, ScreenFont::Normal,
            "(-" + FormatUnsignedTenths(static_cast<std::uint32_t>(sailor->m_nDiscarded)) + ")");
        // The net is computed in unsigned tenths: a total of 452 with 80 discarded shows 37.2.
        Add(screen, line, 91, ScreenAlign::Right, ScreenFont::Bold,
            FormatUnsignedTenths(static_cast<std::uint32_t>(sailor->m_nTotal) -
                                 static_cast<std::uint32_t>(sailor->m_nDiscarded)));
        ++line;
    }
    return screen;
}

// `race` and `group` are in-out: they are lowered to the last existing race and group and written
// back for the caller.
RegattaScreen BuildRaceScreen(CRegatta& regatta, int& race, int& group) {
    RegattaScreen screen;
    screen.lineCount = kRaceMinimumLines;
    // With no races the caller's indexes stay untouched and the picture is blank.
    if (regatta.m_turns.IsEmpty())
        return screen;
    Add(screen, 0, 1, ScreenAlign::Left, ScreenFont::Large, regatta.m_strTitle);

    // With 5 races a requested 9 becomes 4. A negative index stays negative here, but race 0 is
    // shown.
    race = std::min(race, regatta.m_turns.GetCount() - 1);
    const CTurn& turn = *regatta.GetTurn(std::max(race, 0));
    Add(screen, 3, 18, ScreenAlign::Right, ScreenFont::Normal,
        regatta.GetScoreSystem().GetTurnName(turn.m_nNumber) + ":");
    Add(screen, 3, 20, ScreenAlign::Left, ScreenFont::Bold, riz::FormatInt(turn.GetShownNumber()));

    group = std::min(group, turn.GetGroupCount() - 1);
    CTurnGroup* shown = turn.GetGroup(std::max(group, 0));
    // Without a group only the title and race line are drawn.
    if (!shown)
        return screen;
    Add(screen, 3, 48, ScreenAlign::Right, ScreenFont::Normal,
        riz::LoadStringWithDefault(kIdsGroup, "Gruppe") + ":");
    // The letter of the group shown, also while the index is still negative.
    Add(screen, 3, 50, ScreenAlign::Left, ScreenFont::Bold, GroupLetter(std::max(group, 0)));

    // Sorts the turn's own group in place, which is why the regatta is not const.
    shown->SortByPlace();
    int line = kRaceFirstMemberLine;
    for (const auto& member : shown->m_members) {
        const CSailor& sailor = *member->m_pSailor;
        // The number is the position in the list (line minus 5 plus 1), not the stored place.
        Add(screen, line, 3, ScreenAlign::Right, ScreenFont::Bold,
            FormatRank(line - kRaceFirstMemberLine + 1));
        Add(screen, line, 5, ScreenAlign::Left, ScreenFont::Normal, ShownSailNumber(sailor));
        Add(screen, line, 17, ScreenAlign::Left, ScreenFont::Normal, sailor.GetFullName());
        // A member with place 0 has no result yet, so points and next group are left empty.
        if (member->m_nPlace != 0) {
            Add(screen, line, 60, ScreenAlign::Right, ScreenFont::Normal,
                riz::FormatTenths(member->m_nPoints));
            Add(screen, line, 65, ScreenAlign::Right, ScreenFont::Normal,
                member->m_nNextGroup == NoNextGroup ? std::string("-")
                                                    : GroupLetter(member->m_nNextGroup));
        }
        ++line;
    }
    screen.lineCount = std::max(kRaceMinimumLines, line + 1);
    return screen;
}

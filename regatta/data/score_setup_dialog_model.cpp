/*
 * Supplies the texts and table transforms behind the scoring setup dialogs, so they need no window
 * code. Headings and system names come from the string table through LoadStringWithDefault, with
 * the built-in German wording as fallback. Once InstallScoreSetupStrings has put the full texts in
 * place, the system choices carry their multi-line descriptions instead of the short defaults.
 */
#include "regatta/data/score_setup_dialog_model.h"

#include "platform/numbers.h"
#include "platform/string_table.h"
#include "platform/win1252.h"
#include "regatta/data/hms_mms_dialog_model.h"
#include "regatta/data/score_system_factory.h"

#include <algorithm>
#include <charconv>

void InstallScoreSetupStrings() {
    static const riz::StringTableEntry kEntries[] = {
        {IDS_HMS_TOO_MANY_SAILORS, "Zu viele Teilnehmer!\nBitte wählen sie ein anderes System!"},
        {IDS_DISCARD_COLUMN_RACES, "Läufe"},
        {IDS_DISCARD_COLUMN_DISCARDS, "Streicher"},
        {IDS_DISCARD_COLUMN_DSQ, "DSQ"},
        {IDS_SYSTEM_NAME_FLEET, "Flottensystem"},
        {IDS_SYSTEM_NAME_MMS, "MSS System"},
        {IDS_SYSTEM_NAME_HMS, "HMS System"},
        {IDS_SYSTEM_DESCRIPTION_FLEET,
         "Flottensystem\r\n3 Einteilungsläufe (wählbares System)\r\nDanach wird in fixen "
         "Gruppen gesegelt, wobei\r\ndie ersten und letzten jeder Gruppe\r\ndurch Aufsteigen "
         "oder Absteigen die Gruppe wechseln."},
        {IDS_SYSTEM_DESCRIPTION_MMS, "Most Simple System\r\nDie Wertung ist in allen Gruppen "
                                     "gleich.\r\nEs gibt keine Auf-/Absteiger"},
        {IDS_SYSTEM_DESCRIPTION_HMS, "HMS System\r\nLaufreihenfolge ist D, C, B, A.\r\n"
                                     "Aufsteiger können im nächsten Lauf sofort wieder fahren."},
    };
    riz::InstallStringTable(kEntries);
}

std::array<std::string, 3> DiscardColumnHeadings() {
    return {riz::LoadStringWithDefault(IDS_DISCARD_COLUMN_RACES, "Läufe"),
            riz::LoadStringWithDefault(IDS_DISCARD_COLUMN_DISCARDS, "Streicher"),
            riz::LoadStringWithDefault(IDS_DISCARD_COLUMN_DSQ, "DSQ")};
}

// Each number goes through FormatInt, so kNewDiscardRow shows as "99", "0", "0".
std::array<std::string, 3> DiscardRowTexts(const CDiscard& row) {
    return {riz::FormatInt(row.m_nRaces), riz::FormatInt(row.m_nDiscards),
            riz::FormatInt(row.m_nDsq)};
}

// Each entry of listOrder is an index into table. A list of {2, 0, 7} over a three-row table
// yields rows 2 and 0 in that order and skips 7. A row that listOrder leaves out is dropped.
CDiscardsArray DiscardsInListOrder(const CDiscardsArray& table, const std::vector<int>& listOrder) {
    CDiscardsArray result;
    for (int index : listOrder)
        if (index >= 0 && index < static_cast<int>(table.size()))
            result.push_back(table[static_cast<std::size_t>(index)]);
    return result;
}

// A fixed text that does not go through the string table.
std::string WholeNumberMessage() {
    return "Bitte geben Sie eine ganze Zahl ein.";
}

std::vector<ScoreSystemChoice> ScoreSystemChoices() {
    std::vector<ScoreSystemChoice> choices = {
        {riz::LoadStringWithDefault(IDS_SYSTEM_NAME_FLEET, "Flottensystem"), ScoreSystemFleet,
         riz::LoadStringWithDefault(IDS_SYSTEM_DESCRIPTION_FLEET, "Flottensystem")},
        {riz::LoadStringWithDefault(IDS_SYSTEM_NAME_MMS, "MSS System"), ScoreSystemMMS,
         riz::LoadStringWithDefault(IDS_SYSTEM_DESCRIPTION_MMS, "Most Simple System")},
        {riz::LoadStringWithDefault(IDS_SYSTEM_NAME_HMS, "HMS System"), ScoreSystemHMS,
         riz::LoadStringWithDefault(IDS_SYSTEM_DESCRIPTION_HMS, "HMS System")},
    };
    // The list box sorts its entries; the type, not the position, counts.
    std::stable_sort(choices.begin(), choices.end(), [](const auto& a, const auto& b) {
        // The case-insensitive Windows-1252 comparison puts "HMS System" before "MSS System".
        // stable_sort keeps the given order for names that compare equal.
        return riz::win1252::CompareNoCase(a.name, b.name) < 0;
    });
    return choices;
}

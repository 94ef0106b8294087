// Window-free logic of the three small dialogs that set up a regatta's
// scoring: the discard table editor ("Streicher"), the penalty additions
// ("Strafpunkte") and the choice of the scoring system ("Wertungssystem").
#pragma once

#include "regatta/data/discards.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// String-table ids of the dialogs' texts; each has its German wording built
// in as the default (InstallScoreSetupStrings installs the full texts).
enum ScoreSetupTextId : unsigned {
    IDS_DISCARD_COLUMN_RACES = 61211, // "Läufe"
    IDS_DISCARD_COLUMN_DISCARDS,      // "Streicher"
    IDS_DISCARD_COLUMN_DSQ,           // "DSQ"
    IDS_SYSTEM_NAME_FLEET,            // "Flottensystem"
    IDS_SYSTEM_NAME_MMS,              // "MSS System"
    IDS_SYSTEM_NAME_HMS,              // "HMS System"
    IDS_SYSTEM_DESCRIPTION_FLEET,     // "Flottensystem\r\n3 Einteilungsläufe ..."
    IDS_SYSTEM_DESCRIPTION_MMS,       // "Most Simple System\r\n..."
    IDS_SYSTEM_DESCRIPTION_HMS,       // "HMS System\r\n..."
};

// Installs the full texts of the dialogs' string-table entries (and of the
// HMS dialog's message), as the program's resources hold them.
void InstallScoreSetupStrings();

// --- discard table editor ---

// The row a new list entry starts with.
constexpr CDiscard kNewDiscardRow{99, 0, 0};

// The three column headings.
std::array<std::string, 3> DiscardColumnHeadings();
// The three cell texts of a row: races, discards, DSQ.
std::array<std::string, 3> DiscardRowTexts(const CDiscard& row);
// The table as the list leaves it: for each list row from top to bottom the
// row of `table` its item data names; deleted rows are no longer listed.
// Indices outside the table are skipped.
CDiscardsArray DiscardsInListOrder(const CDiscardsArray& table, const std::vector<int>& listOrder);

// --- penalty additions ---

// The message for a field that holds no whole number.
std::string WholeNumberMessage();

// --- system choice ---

struct ScoreSystemChoice {
    std::string name;
    int type; // ScoreSystemType
    std::string description;
};

// The three systems in the order the sorted list shows them ("Flottensystem",
// "HMS System", "MSS System").
std::vector<ScoreSystemChoice> ScoreSystemChoices();

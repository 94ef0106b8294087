// The race overview ("Laufübersicht"): one line per sailor in the standings
// with rank, name, sail number, net points and one cell per complete race,
// sorting by any column, and the rows of its print. Window-free; the dialog
// (ui/turn_dlg.h) shows and prints what this builds. Nothing here changes the
// regatta: ranks come from ranked copies of the sailors.
#pragma once

#include "layout/layout_print_job.h"
#include "regatta/data/sailor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CRegatta;

// String-table ids of the overview's texts.
enum TurnOverviewTextId : unsigned {
    IDS_TURN_COLUMN_RANK = 61751,   // "Rang"
    IDS_TURN_COLUMN_NAME = 61752,   // "Name"
    IDS_TURN_COLUMN_SAILNO = 61753, // "Segel Nr."
    IDS_TURN_COLUMN_POINTS = 61754, // "Punkte"
    IDS_TURN_PRINT_TITLE = 61755,   // "Rizazaz Laufübersicht"
};

// The fixed columns; race j (from 0) is column kTurnColumnFirstRace + j.
enum TurnOverviewColumn {
    kTurnColumnRank = 0,
    kTurnColumnName = 1,
    kTurnColumnSailNo = 2,
    kTurnColumnPoints = 3,
    kTurnColumnFirstRace = 4,
};

// One line of the overview.
struct CTurnDlgLine {
    std::string m_strText; // "Name Vorname"
    // One cell per complete race, in race order; empty where the sailor has
    // no entry in that race, so every result stays under its own race.
    std::vector<std::string> m_cells;
    CSailor* m_pSailor = nullptr; // not owned
    std::int32_t m_nRank = 0;     // within all listed sailors
};

class TurnOverviewModel {
public:
    // The lines of every sailor of the standings (total below 50000 tenths),
    // in standings order (sorted by rank).
    explicit TurnOverviewModel(const CRegatta& regatta);

    // Number of complete races, the race columns.
    int GetRaceCount() const { return m_nRaces; }
    int GetColumnCount() const { return kTurnColumnFirstRace + m_nRaces; }
    // The headings: fixed ones from the string table, races "1", "2", ...
    std::vector<std::string> GetHeadings() const;

    // Lines in the order shown.
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    const CTurnDlgLine& GetLine(int row) const;
    // The text of a cell of a shown row: the rank, the name, the sail
    // number, the net points "%.1lf" with two trailing blanks, the races.
    std::string GetText(int row, int column) const;

    // Negative, 0 or positive: rank then discards (unsigned), the line text,
    // the sail number (both byte by byte), net points then discards
    // (unsigned), a race cell as text (an empty cell is empty text).
    static int CompareLines(const CTurnDlgLine& a, const CTurnDlgLine& b, int column);
    // Sorts the shown lines ascending by the column (equal lines keep their
    // order, so a second sort by the same column changes nothing).
    void Sort(int column);

    // The print "Laufübersicht" on `layout`: one part with the regatta's
    // values and one row per line in the order shown.
    LayoutPrintJob BuildPrintJob(const std::shared_ptr<CFormElementPtrList>& layout) const;
    // The rows of that print.
    std::vector<CFormEnvRow> BuildPrintRows() const;

private:
    const CRegatta& m_regatta;
    int m_nRaces = 0;
    std::vector<CTurnDlgLine> m_lines;
};

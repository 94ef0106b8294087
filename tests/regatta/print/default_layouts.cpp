/*
 * Builds the bundled print layouts in code, one per key, and stores a layout with the archive
 * serializer. Each layout is a list of elements: positioned texts holding bracketed codes, rules,
 * and at most one table whose columns carry the codes to fill per row. AddHeading and AddTable
 * read the page size from the layout's Portrait flag, 500 by 705 upright or 705 by 500 lying, so
 * that flag must be set before either is called. BuildDefaultLayout ends every layout it builds
 * with a small centred footer near the bottom edge.
 */
#include "tests/regatta/print/default_layouts.h"

#include "layout/form_element_list.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "platform/archive.h"
#include "platform/folders.h"

#include <memory>
#include <stdexcept>

namespace {

// One wanted table column. The width is a share of the table width, and the alignment defaults to
// left.
struct Column {
    std::string heading;
    std::string code;
    int width; // percent
    int align = kTextAlignLeft;
};

// Font heights are tenths of a layout unit, negative for a character height.
void AddText(CFormElementPtrList& layout, riz::Point at, const std::string& text, int height,
             bool bold = false, int align = kTextAlignLeft) {
    auto element = std::make_unique<CFormText>(at, text);
    // Stored negated, as the rule above says. Weight 700 gives bold, 400 otherwise.
    element->m_font.height = -height;
    element->m_font.weight = bold ? 700 : 400;
    element->m_nAlign = align;
    layout.AddTail(std::move(element));
}

void AddLine(CFormElementPtrList& layout, riz::Point from, riz::Point to) {
    layout.AddTail(std::make_unique<CFormLine>(from, to));
}

// Title, organiser and class, the print's own heading and the date below.
void AddHeading(CFormElementPtrList& layout, const std::string& heading) {
    // Heading lines centre on the page width. The date sits right-aligned 30 units in from the
    // right edge, above a rule from x 30 to width - 30 at y 104.
    const int width = layout.Portrait ? 500 : 705;
    AddText(layout, {width / 2, 20}, "[Titel]", 220, true, kTextAlignCenter);
    AddText(layout, {width / 2, 48}, "[Veranstalter], [Startstelle], Klasse [Klasse]", 110, false,
            kTextAlignCenter);
    AddText(layout, {width / 2, 68}, heading, 150, true, kTextAlignCenter);
    AddText(layout, {width - 30, 92}, "[Datum] [Uhrzeit]", 80, false, kTextAlignRight);
    AddLine(layout, {30, 104}, {width - 30, 104});
}

// A right-aligned number ends at its cell's edge and a left-aligned text
// starts at the next cell's edge: an empty column of this width (percent,
// taken from the number's column) keeps them apart on paper.
constexpr int kColumnGap = 2;

// Each right-aligned column followed directly by a left-aligned one gives up kColumnGap to an
// empty column inserted after it, so the widths keep their sum. In the Läufe layout, Punkte (9,
// right) precedes Strafe (9, left) and becomes 7 followed by a 2-wide gap. A right-aligned column
// followed by a centred or right-aligned one gets no gap.
std::vector<Column> WithGaps(const std::vector<Column>& columns) {
    std::vector<Column> spaced;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        spaced.push_back(columns[i]);
        const bool numberBeforeText = columns[i].align == kTextAlignRight &&
                                      i + 1 < columns.size() &&
                                      columns[i + 1].align == kTextAlignLeft;
        if (numberBeforeText) {
            spaced.back().width -= kColumnGap;
            spaced.push_back({"", "", kColumnGap});
        }
    }
    return spaced;
}

// Column headings above a two-coloured table of the codes.
void AddTable(CFormElementPtrList& layout, const std::vector<Column>& wanted) {
    // The table spans the page less 30 units on each side and runs from y 130 to 30 units above
    // the bottom; upright, that is 440 wide and 545 high.
    const std::vector<Column> columns = WithGaps(wanted);
    const int width = layout.Portrait ? 500 : 705;
    const int height = layout.Portrait ? 705 : 500;
    const int tableWidth = width - 60;
    auto table = std::make_unique<CFormTable>(riz::Point{30, 130});
    table->m_szExtent = {tableWidth, height - 130 - 30};
    table->m_bTwoColoured = true;
    int x = 30;
    for (const Column& column : columns) {
        // A 30 percent cell on an upright page is 30 * 440 / 100 = 132 units. Integer division
        // truncates, so x advances by whole cells only.
        const int cell = column.width * tableWidth / 100;
        // Each heading anchors where its column's text is aligned: 2 units inside the right edge,
        // at the cell centre, or at the left edge.
        const int anchor = column.align == kTextAlignRight    ? x + cell - 2
                           : column.align == kTextAlignCenter ? x + cell / 2
                                                              : x;
        // Gap columns have no heading, so nothing is written above them, but they still become
        // table columns with an empty code.
        if (!column.heading.empty())
            AddText(layout, {anchor, 114}, column.heading, 90, true, column.align);
        CFormTableEntry entry;
        entry.m_strText = column.code;
        entry.m_nWidth = column.width;
        entry.m_nAlign = column.align;
        // The same negative height that a height of 90 passed to AddText would store.
        entry.m_font.height = -90;
        table->m_columns.push_back(entry);
        x += cell;
    }
    layout.AddTail(std::move(table));
}

constexpr int kRight = kTextAlignRight;
constexpr int kCentre = kTextAlignCenter;

} // namespace

// Every key here has a branch in BuildDefaultLayout; Punkte and Endstand share one.
std::vector<std::string> BundledLayoutKeys() {
    return {"Rizazaz", "Segler",   "Punkte",        "Aufruf",
            "Läufe",   "Endstand", "Laufübersicht", "Urkunden"};
}

void BuildDefaultLayout(std::string_view key, CFormElementPtrList& layout) {
    // Every layout starts upright, and only Laufübersicht turns it, before its heading is added.
    // An unknown key throws after this flag has already been set.
    layout.Portrait = true;
    if (key == "Rizazaz") {
        AddHeading(layout, "Regattaübersicht");
        const char* lines[] = {
            "Veranstalter: [Veranstalter]",
            "Bootsklasse: [Klasse]",
            "Startstelle: [Startstelle]",
            "Teilnehmer: [AnzSegler]",
            "Gruppen: [AnzGruppen]",
            "Gewertete Läufe: [AnzLäufe]",
            "Beobachter: [Observer1] [Observer2] [Observer3] [Observer4]",
            "Jury: [Jury1] [Jury2] [Jury3]",
            "Aufsteiger: [Aufsteiger]",
            "Einteilung: [Aufsteiger-Einteilung]",
        };
        // Ten lines, 24 units apart from y 130, so the last one sits at 346.
        int y = 130;
        for (const char* line : lines) {
            AddText(layout, {40, y}, line, 110);
            y += 24;
        }
    } else if (key == "Segler") {
        AddHeading(layout, "Teilnehmerliste [Altersklasse]");
        AddTable(layout, {{"Los", "[LosNr]", 7, kRight},
                          {"Segel", "[Segel]", 10, kCentre},
                          {"Name", "[Name]", 30},
                          {"Verein", "[Verein]", 25},
                          {"Quarze", "[Quarz]", 20},
                          {"Jugend", "[Jugend]", 8, kCentre}});
    } else if (key == "Punkte" || key == "Endstand") {
        AddHeading(layout, key == "Punkte" ? "Punktestand [Altersklasse] nach [AnzLäufe] Läufen"
                                           : "Endstand [Altersklasse]");
        AddTable(layout, {{"Rang", "[Rang]", 8, kRight},
                          {"Segel", "[Segel]", 10, kCentre},
                          {"Name", "[Name]", 30},
                          {"Verein", "[Verein]", 22},
                          {"Gesamt", "[Wertung]", 10, kRight},
                          {"Streicher", "[Streicher]", 10, kRight},
                          {"Punkte", "[Punkte]", 10, kRight}});
    } else if (key == "Aufruf") {
        AddHeading(layout, "Aufruf [Laufbez] [Laufnr], Gruppe [Gruppe]");
        AddTable(layout, {{"Nr.", "[Rang]", 7, kRight},
                          {"Segel", "[Segel]", 12, kCentre},
                          {"Name", "[Name]", 33},
                          {"Verein", "[Verein]", 28},
                          {"Quarz", "[Quarz-benutzt]", 10, kRight},
                          {"Jugend", "[Jugend]", 10, kCentre}});
    } else if (key == "Läufe") {
        AddHeading(layout, "Ergebnis [Laufbez] [Laufnr], Gruppe [Gruppe]");
        AddTable(layout, {{"Platz", "[Rang]", 8, kRight},
                          {"Segel", "[Segel]", 11, kCentre},
                          {"Name", "[Name]", 30},
                          {"Verein", "[Verein]", 24},
                          {"Punkte", "[Punkte]", 9, kRight},
                          {"Strafe", "[Spezial]", 9},
                          {"Nächste", "[Gruppe]", 9}});
    } else if (key == "Laufübersicht") {
        // Lying, for the race columns: the first 17 races.
        layout.Portrait = false;
        AddHeading(layout, "Laufübersicht");
        // Rang 6, Segel 8 and Name 18, plus 17 race columns of 4 percent each, add up to 100.
        std::vector<Column> columns{{"Rang", "[Rang]", 6, kRight},
                                    {"Segel", "[Segel]", 8, kCentre},
                                    {"Name", "[Name]", 18}};
        // Race codes always have two digits, from [Lauf01] to [Lauf17].
        for (int race = 1; race <= 17; ++race)
            columns.push_back({std::to_string(race),
                               (race < 10 ? "[Lauf0" : "[Lauf") + std::to_string(race) + "]", 4,
                               kCentre});
        AddTable(layout, columns);
    } else if (key == "Urkunden") {
        // Certificates have no heading and no table. The main texts centre on x 250, half the
        // upright page width.
        AddText(layout, {250, 60}, "Urkunde", 400, true, kTextAlignCenter);
        AddText(layout, {250, 150}, "[Titel]", 200, true, kTextAlignCenter);
        AddText(layout, {250, 180}, "[Startstelle], Klasse [Klasse]", 120, false, kTextAlignCenter);
        AddText(layout, {250, 270}, "[Name]", 240, true, kTextAlignCenter);
        AddText(layout, {250, 305}, "Segelnummer [Segel], [Verein]", 120, false, kTextAlignCenter);
        AddText(layout, {250, 370}, "belegte mit [Punkte] Punkten", 140, false, kTextAlignCenter);
        AddText(layout, {250, 410}, "den [Rang]. Platz", 300, true, kTextAlignCenter);
        AddText(layout, {250, 470}, "Wertung [Wertung], Streicher [Streicher]", 90, false,
                kTextAlignCenter);
        AddLine(layout, {300, 600}, {450, 600});
        AddText(layout, {375, 606}, "[Veranstalter]", 100, false, kTextAlignCenter);
        AddText(layout, {50, 606}, "[Datum]", 100);
    } else {
        throw std::invalid_argument("no bundled layout for this key");
    }
    // The page size is read again here because Laufübersicht turns the page to lying.
    const int pageWidth = layout.Portrait ? 500 : 705;
    const int pageHeight = layout.Portrait ? 705 : 500;
    AddText(layout, {pageWidth / 2, pageHeight - 15}, "Rizazaz", 70, false, kTextAlignCenter);
}

void WriteLayoutFile(CFormElementPtrList& layout, const std::string& path) {
    // The layout is written to a storing archive, and its bytes go to the path in one atomic
    // write.
    riz::Archive archive = riz::Archive::ForStoring();
    layout.SerializeLayout(archive);
    riz::WriteFileAtomically(path, archive.Bytes());
}

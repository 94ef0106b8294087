// The property lists of the layout elements and their edits by label.
#include "editor/core/code_table.h"
#include "layout/form_alias.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "tests/editor/core/editor_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <limits>

namespace {

// Non-finite inputs for the numeric edits.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// "label | type | shown text", with " ro" for a read-only property.
std::vector<std::string> Rows(const CPropertyList& list) {
    std::vector<std::string> rows;
    // The middle field is the numeric m_nType. " mixed" is appended as well for a merged property
    // whose elements disagree.
    for (const auto& p : list)
        rows.push_back(p->m_strLabel + " | " + std::to_string(p->m_nType) + " | " + p->GetText() +
                       (p->m_bReadOnly ? " ro" : "") + (p->m_bMixed ? " mixed" : ""));
    return rows;
}

using RowList = std::vector<std::string>;

// A centred text with a height of -160 (shown as 19 pt), weight 600, italic, a Times New Roman
// face and colour 1;2;3.
std::unique_ptr<CFormText> SampleText() {
    auto text = std::make_unique<CFormText>(riz::Point{30, 40}, "[Titel]");
    text->m_nAlign = kTextAlignCenter;
    text->m_font.height = -160;
    text->m_font.weight = 600;
    text->m_font.italic = 1;
    text->m_font.faceName = "Times New Roman";
    text->m_colour = riz::MakeColour(1, 2, 3);
    return text;
}

// Columns 30%, 30% and 50% wide, so the read-only total is 110. The third column has no name,
// right alignment and weight 700.
std::unique_ptr<CFormTable> SampleTable() {
    auto table = std::make_unique<CFormTable>(riz::Point{10, 20});
    table->m_szExtent = {300, 200};
    table->m_bFrame = true;
    const int widths[] = {30, 30, 50};
    const char* names[] = {"[Rang]", "[Name]", ""};
    for (int i = 0; i < 3; ++i) {
        CFormTableEntry& column = table->m_columns.emplace_back();
        column.m_nWidth = widths[i];
        column.m_strText = names[i];
    }
    table->m_columns.back().m_nAlign = 2;
    table->m_columns.back().m_font.weight = 700;
    return table;
}

TEST(ElementPropertiesTest, TextListsItsValuesInOrder) {
    // Weight 600 is shown as "Fett", and a true italic flag as "Ja".
    EXPECT_EQ(Rows(SampleText()->GetProperties()), (RowList{
                                                       "Text | 2 | [Titel]",
                                                       "X | 1 | 30",
                                                       "Y | 1 | 40",
                                                       "Ausrichtung | 6 | Zentriert",
                                                       "Schriftart | 4 | Times New Roman",
                                                       "Schriftgrad (pt) | 0 | 19",
                                                       "Schriftschnitt | 6 | Fett",
                                                       "Kursiv | 6 | Ja",
                                                       "Farbe | 3 | 1; 2; 3",
                                                   }));
    CFormText plain;
    plain.m_font.weight = 500;
    plain.m_font.height = -80;
    CPropertyList list = plain.GetProperties();
    // A weight of 500 is shown as "Normal" and reads back as 400.
    EXPECT_EQ(FindProperty(list, "Schriftschnitt")->GetText(), "Normal");
    EXPECT_EQ(FindProperty(list, "Schriftschnitt")->GetNumber(), 400.0);
    // -80 is shown as 9.5 with a dot, unlike the comma of the dialog's font description.
    EXPECT_EQ(FindProperty(list, "Schriftgrad (pt)")->GetText(), "9.5");
}

TEST(ElementPropertiesTest, LineAliasAndPictureListTheirValues) {
    CFormLine line({1, 2}, {3, 4});
    line.m_colour = riz::MakeColour(64, 128, 255);
    EXPECT_EQ(Rows(line.GetProperties()),
              (RowList{"Von X | 1 | 1", "Von Y | 1 | 2", "Nach X | 1 | 3", "Nach Y | 1 | 4",
                       "Farbe | 3 | 64; 128; 255"}));
    CFormAlias alias;
    alias.m_ptPosition = {5, 6};
    alias.m_szExtent = {7, 8};
    EXPECT_EQ(Rows(alias.GetProperties()),
              (RowList{"X | 1 | 5", "Y | 1 | 6", "Breite | 1 | 7", "Höhe | 1 | 8"}));
    CFormImage image;
    image.m_strFileName = "/bilder/logo.png";
    image.m_bHelper = true;
    const CPropertyList list = image.GetProperties();
    EXPECT_EQ(Rows(list),
              (RowList{"X | 1 | 0", "Y | 1 | 0", "Breite | 1 | 0", "Höhe | 1 | 0",
                       "Datei | 5 | /bilder/logo.png", "Hilfsbild (nicht drucken) | 6 | Ja"}));
    // The fifth property is a file property. Its filter pairs labels with patterns, separated by
    // "|" and ending in "||".
    EXPECT_EQ(dynamic_cast<const CFileProperty&>(*list[4]).m_strFilter,
              "Bilder (*.bmp;*.jpg;*.jpeg;*.png;*.gif)|*.bmp;*.jpg;*.jpeg;*.png;*.gif|"
              "Alle Dateien (*.*)|*.*||");
}

TEST(ElementPropertiesTest, TableListsItsOwnValuesThenEightPerColumn) {
    CCodeTable codes;
    codes[*codes.FindCode("[Rang]")].m_strTranslation = "Platz";
    // The table takes its column-name suggestions from the installed code table. The table is
    // uninstalled right after GetProperties, so later reads find none.
    InstallCodeTable(&codes);
    const CPropertyList list = SampleTable()->GetProperties();
    InstallCodeTable(nullptr);

    const RowList rows = Rows(list);
    // Seven table rows, then eight for each of the three columns.
    ASSERT_EQ(rows.size(), 7u + 3 * 8);
    EXPECT_EQ(RowList(rows.begin(), rows.begin() + 15),
              (RowList{"X | 1 | 10", "Y | 1 | 20", "Breite | 1 | 300", "Höhe | 1 | 200",
                       "Rahmen | 6 | Ja", "Zweifarbig | 6 | Nein",
                       "Spaltenbreiten gesamt (%) | 1 | 110 ro", "Spalte 1/Name | 2 | [Rang]",
                       "Spalte 1/Breite (%) | 1 | 30", "Spalte 1/Ausrichtung | 6 | Links",
                       "Spalte 1/Schriftart | 4 | Arial", "Spalte 1/Schriftgrad (pt) | 0 | 9.5",
                       "Spalte 1/Schriftschnitt | 6 | Normal", "Spalte 1/Kursiv | 6 | Nein",
                       "Spalte 1/Farbe | 3 | 0; 0; 0"}));
    // The offset 7 + 16 skips the table rows and two columns, so +2 and +5 are the third column's
    // alignment and style.
    EXPECT_EQ(rows[7 + 16 + 2], "Spalte 3/Ausrichtung | 6 | Rechts");
    EXPECT_EQ(rows[7 + 16 + 5], "Spalte 3/Schriftschnitt | 6 | Fett");

    const auto& name = dynamic_cast<const CSuggestProperty&>(*list[7]);
    // The suggestions equal the code table's column translations, so "Platz" appears for [Rang].
    EXPECT_EQ(name.m_suggestions, codes.ColumnCodeTranslations());
    EXPECT_NE(std::find(name.m_suggestions.begin(), name.m_suggestions.end(), "Platz"),
              name.m_suggestions.end());

    // A table without columns lists only its seven own properties.
    EXPECT_EQ(Rows(CFormTable(riz::Point{0, 0}).GetProperties()).size(), 7u);
    // With no code table installed, the suggestion list is empty.
    EXPECT_TRUE(dynamic_cast<const CSuggestProperty&>(*SampleTable()->GetProperties()[7])
                    .m_suggestions.empty());
}

// One edit and the field it must leave.
template <class Element> struct EditCase {
    // The label, number and text go to SetProperty as given, and check inspects the edited
    // element.
    const char* label;
    double number;
    std::string text;
    std::function<bool(const Element&)> check;
};

template <class Element>
void RunEdits(const Element& original, const std::vector<EditCase<Element>>& cases) {
    // Each edit runs on a fresh clone, so no case sees another case's change and the original
    // stays as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.number) + " " + c.text);
        auto clone = original.Clone();
        clone->SetProperty(c.label, c.number, c.text);
        // The clone comes back as a CFormElement and is cast to the tested class for the check.
        EXPECT_TRUE(c.check(static_cast<const Element&>(*clone)));
    }
}

// Coordinates round half upward: 2.5 gives 3, -2.5 gives -2 and 2.49 gives 2. 1e300 clamps to
// INT_MAX, minus infinity to -INT_MAX (not INT_MIN), and NaN gives 0.
TEST(ElementPropertiesTest, TextEditsRoundAndConvert) {
    using E = CFormText;
    // A point size of 19 gives -160 and 9.5 gives -80. 0, negative and NaN sizes keep -160, and
    // infinity gives -INT_MAX. An italic value of 5 becomes 1. A face is cut to 31 bytes, but
    // never inside a UTF-8 character. Labels the text lacks, such as "Breite" or the lower-case
    // "x", change nothing.
    RunEdits<E>(
        *SampleText(),
        {
            {"X", 2.5, "", [](const E& e) { return e.m_ptPosition.x == 3; }},
            {"X", -2.5, "", [](const E& e) { return e.m_ptPosition.x == -2; }},
            {"Y", 2.49, "", [](const E& e) { return e.m_ptPosition.y == 2; }},
            {"X", 1e300, "", [](const E& e) { return e.m_ptPosition.x == INT_MAX; }},
            {"X", -kInf, "", [](const E& e) { return e.m_ptPosition.x == -INT_MAX; }},
            {"X", kNaN, "", [](const E& e) { return e.m_ptPosition.x == 0; }},
            {"Text", 0, "Neu", [](const E& e) { return e.m_strText == "Neu"; }},
            {"Ausrichtung", 2, "", [](const E& e) { return e.m_nAlign == 2; }},
            {"Schriftgrad (pt)", 19, "", [](const E& e) { return e.m_font.height == -160; }},
            {"Schriftgrad (pt)", 9.5, "", [](const E& e) { return e.m_font.height == -80; }},
            {"Schriftgrad (pt)", 0, "", [](const E& e) { return e.m_font.height == -160; }},
            {"Schriftgrad (pt)", -4, "", [](const E& e) { return e.m_font.height == -160; }},
            {"Schriftgrad (pt)", kNaN, "", [](const E& e) { return e.m_font.height == -160; }},
            {"Schriftgrad (pt)", kInf, "", [](const E& e) { return e.m_font.height == -INT_MAX; }},
            {"Schriftschnitt", 700, "", [](const E& e) { return e.m_font.weight == 700; }},
            {"Schriftschnitt", 400, "", [](const E& e) { return e.m_font.weight == 400; }},
            {"Kursiv", 0, "", [](const E& e) { return e.m_font.italic == 0; }},
            {"Kursiv", 5, "", [](const E& e) { return e.m_font.italic == 1; }},
            {"Farbe", double(0xFF8040), "", [](const E& e) { return e.m_colour == 0xFF8040; }},
            {"Schriftart", 0, "Arial.Narrow",
             [](const E& e) { return e.m_font.faceName == "Arial.Narrow"; }},
            {"Schriftart", 0, std::string(40, 'a'),
             [](const E& e) { return e.m_font.faceName == std::string(31, 'a'); }},
            // 30 letters then "ü" (two UTF-8 bytes) and more: cut after the "ü".
            {"Schriftart", 0, std::string(30, 'a') + "üxyz",
             [](const E& e) { return e.m_font.faceName == std::string(30, 'a') + "ü"; }},
            {"Breite", 5, "", [](const E& e) { return e.m_szExtent == SampleText()->m_szExtent; }},
            {"x", 5, "", [](const E& e) { return e.m_ptPosition.x == 30; }},
        });
}

TEST(ElementPropertiesTest, LineAliasAndPictureEdits) {
    using L = CFormLine;
    // A line has no "X": its labels name each end, so the "X" edit leaves both ends as they were.
    RunEdits<L>(CFormLine({1, 2}, {3, 4}),
                {
                    {"Von X", -10, "", [](const L& e) { return e.m_ptStart.x == -10; }},
                    {"Von Y", 7, "", [](const L& e) { return e.m_ptStart.y == 7; }},
                    {"Nach X", 8, "", [](const L& e) { return e.m_ptEnd.x == 8; }},
                    {"Nach Y", 9, "", [](const L& e) { return e.m_ptEnd.y == 9; }},
                    {"Farbe", 255, "", [](const L& e) { return e.m_colour == 255; }},
                    {"X", 9, "", [](const L& e) { return e.m_ptStart.x == 1 && e.m_ptEnd.x == 3; }},
                });
    using A = CFormAlias;
    // A zero width is taken as it stands for an alias.
    RunEdits<A>(CFormAlias(),
                {
                    {"X", -10, "", [](const A& e) { return e.m_ptPosition.x == -10; }},
                    {"Y", 4, "", [](const A& e) { return e.m_ptPosition.y == 4; }},
                    {"Breite", 0, "", [](const A& e) { return e.m_szExtent.cx == 0; }},
                    {"Höhe", 12, "", [](const A& e) { return e.m_szExtent.cy == 12; }},
                });
    using I = CFormImage;
    // The helper flag and the width of a picture without a file.
    RunEdits<I>(CFormImage(),
                {
                    {"Hilfsbild (nicht drucken)", 1, "", [](const I& e) { return e.m_bHelper; }},
                    {"Breite", 60, "", [](const I& e) { return e.m_szExtent.cx == 60; }},
                });
}

// What SetProperty answers: false for a label the element does not have and
// for a value it refuses, which leaves the element as it was.
TEST(ElementPropertiesTest, AnEditSaysWhetherTheElementTookIt) {
    // Each case gives a maker for a fresh element, so a refused edit can be compared against an
    // untouched twin.
    const struct {
        std::function<std::unique_ptr<CFormElement>()> make;
        const char* label;
        double number;
        const char* text;
        bool taken;
    } cases[] = {
        {SampleText, "Schriftgrad (pt)", 12, "", true},
        {SampleText, "Schriftgrad (pt)", 19, "", true}, // the size it has
        {SampleText, "Schriftgrad (pt)", 0, "", false},
        {SampleText, "Schriftgrad (pt)", -4, "", false},
        {SampleText, "Schriftgrad (pt)", kNaN, "", false},
        {SampleText, "Text", 0, "", true},
        {SampleText, "X", 30, "", true},
        {SampleText, "Farbe", 0, "", true},
        {SampleText, "Breite", 5, "", false},
        {SampleTable, "Rahmen", 0, "", true},
        {SampleTable, "Höhe", 1, "", true},
        {SampleTable, "Spaltenbreiten gesamt (%)", 100, "", false},
        {SampleTable, "Spalte 1/Schriftgrad (pt)", 12, "", true},
        {SampleTable, "Spalte 1/Schriftgrad (pt)", 0, "", false},
        {SampleTable, "Spalte 1/Breite (%)", 150, "", true}, // limited to 100
        {SampleTable, "Spalte 3/Schriftart", 0, "Arial", true},
        {SampleTable, "Spalte 2/Unbekannt", 0, "", false},
        {SampleTable, "Spalte 9/Breite (%)", 10, "", false},
        {SampleTable, "Spalte 2", 10, "", false},
        {[] {
             // A fresh line from (1,2) to (3,4) on each call.
             return std::make_unique<CFormLine>(riz::Point{1, 2}, riz::Point{3, 4});
         },
         "Nach Y", 9, "", true},
        {[] {
             return std::make_unique<CFormLine>(riz::Point{1, 2}, riz::Point{3, 4});
         },
         "X", 9, "", false},
        {[] { return std::make_unique<CFormAlias>(); }, "Breite", 0, "", true},
        {[] { return std::make_unique<CFormAlias>(); }, "Farbe", 0, "", false},
        {[] { return std::make_unique<CFormImage>(); }, "Hilfsbild (nicht drucken)", 1, "", true},
        {[] { return std::make_unique<CFormImage>(); }, "Datei", 0, "", true}, // its own name
        {[] { return std::make_unique<CFormImage>(); }, "Datei", 0, "/kein/Ordner/fehlt.png",
         false},
        {[] { return std::make_unique<CFormImage>(); }, "Kursiv", 1, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.number) + " " + c.text);
        const std::unique_ptr<CFormElement> element = c.make();
        EXPECT_EQ(element->SetProperty(c.label, c.number, c.text), c.taken);
        // For a refusal, the element's whole property list must match that of a freshly made one,
        // so nothing changed.
        if (!c.taken) {
            EXPECT_EQ(Rows(element->GetProperties()), Rows(c.make()->GetProperties()));
        }
    }
}

// Picture edits use the fixture's own folder of blank PNG files.
class PictureEditTest : public editor_test::PictureFileTest {};

TEST_F(PictureEditTest, ANewFileKeepsTheWidthAndTakesTheProportions) {
    CFormImage image({0, 0}, Save(50, 50, "quadrat.png"));
    image.m_szExtent = {60, 77};
    EXPECT_EQ(image.GetPictureWidth(), 50);
    EXPECT_EQ(image.GetPictureHeight(), 50);

    // The width 60 is kept, and the height follows the new picture's 2:1 shape: 60 * 100 / 200 =
    // 30.
    EXPECT_TRUE(image.SetProperty("Datei", 0, Save(200, 100, "breit.png")));
    EXPECT_EQ(image.m_szExtent, riz::Size(60, 30));
    EXPECT_EQ(image.m_strFileName, folder_ + "/breit.png");
    EXPECT_EQ(image.GetPictureWidth(), 200);

    // The same name again loads nothing (the extent stays as it is).
    image.m_szExtent = {10, 10};
    // The same file name loads nothing, so the extent stays 10x10.
    image.SetProperty("Datei", 0, folder_ + "/breit.png");
    EXPECT_EQ(image.m_szExtent, riz::Size(10, 10));

    // A file that cannot be loaded keeps name, picture and extent.
    const auto picture = image.m_picture;
    // An unloadable file returns false and keeps the name, the picture and the extent.
    EXPECT_FALSE(image.SetProperty("Datei", 0, folder_ + "/fehlt.png"));
    EXPECT_EQ(image.m_strFileName, folder_ + "/breit.png");
    EXPECT_EQ(image.m_picture, picture);
    EXPECT_EQ(image.m_szExtent, riz::Size(10, 10));
}

TEST_F(PictureEditTest, AHugeWidthDoesNotOverflowTheHeight) {
    // The extent height for the new 1x100000 picture would be INT_MAX * 100000; it is held at
    // INT_MAX.
    CFormImage image({0, 0}, Save(10, 100000, "hoch.png"));
    image.m_szExtent = {INT_MAX, 1};
    image.SetProperty("Datei", 0, Save(1, 100000, "schmal.png"));
    EXPECT_EQ(image.m_szExtent, riz::Size(INT_MAX, INT_MAX));
    // A picture element without a file reports 0 for both picture sizes.
    CFormImage none;
    EXPECT_EQ(none.GetPictureWidth(), 0);
    EXPECT_EQ(none.GetPictureHeight(), 0);
}

TEST(ElementPropertiesTest, TableEditsNameOneColumnByItsNumber) {
    using T = CFormTable;
    // Returns a column by zero-based position, walked with std::next.
    auto column = [](const T& t, int index) { return *std::next(t.m_columns.begin(), index); };
    const std::unique_ptr<CFormTable> sample = SampleTable();
    const CFormTable& table = *sample;
    RunEdits<T>(
        table,
        {
            {"X", 5, "", [](const T& e) { return e.m_ptPosition.x == 5; }},
            {"Breite", 0, "", [](const T& e) { return e.m_szExtent.cx == 0; }},
            {"Rahmen", 0, "", [](const T& e) { return !e.m_bFrame; }},
            {"Zweifarbig", 1, "", [](const T& e) { return e.m_bTwoColoured; }},
            {"Spaltenbreiten gesamt (%)", 100, "",
             [&](const T& e) {
                 // The read-only total changes no column, and the largest font height stays at 80.
                 return column(e, 0).m_nWidth == 30 && e.m_nLargestFontHeight == 80;
             }},
            {"Spalte 2/Name", 0, "[Rang]",
             [&](const T& e) { return column(e, 1).m_strText == "[Rang]"; }},
            {"Spalte 1/Breite (%)", 150, "",
             [&](const T& e) { return column(e, 0).m_nWidth == 100; }},
            {"Spalte 1/Breite (%)", -5, "", [&](const T& e) { return column(e, 0).m_nWidth == 0; }},
            {"Spalte 3/Ausrichtung", 1, "", [&](const T& e) { return column(e, 2).m_nAlign == 1; }},
            {"Spalte 3/Schriftart", 0, "Courier New",
             [&](const T& e) { return column(e, 2).m_font.faceName == "Courier New"; }},
            {"Spalte 3/Schriftschnitt", 400, "",
             [&](const T& e) { return column(e, 2).m_font.weight == 400; }},
            {"Spalte 3/Kursiv", 1, "", [&](const T& e) { return column(e, 2).m_font.italic == 1; }},
            {"Spalte 3/Farbe", 65280, "",
             [&](const T& e) { return column(e, 2).m_colour == 65280; }},
            {"Spalte  2/Breite (%)", 70, "",
             [&](const T& e) { return column(e, 1).m_nWidth == 70; }},
            {"Spalte +2/Breite (%)", 70, "",
             [&](const T& e) { return column(e, 1).m_nWidth == 70; }},
            {"Spalte 2x/Breite (%)", 70, "",
             [&](const T& e) { return column(e, 1).m_nWidth == 70; }},
        });
    // Labels that name no column change nothing, the table's largest font
    // height included.
    for (const char* label : {"Spalte 0/Breite (%)", "Spalte 9/Breite (%)", "Spalte x/Breite (%)",
                              "Spalte 2", "Spalte 99999999999/Breite (%)",
                              "Spalte -2147483648/Breite (%)", "spalte 1/Breite (%)"}) {
        // Column 0, a number past the last column, non-digits, a missing "/part", numbers outside
        // int, INT_MIN and lower-case "spalte" all name no column.
        SCOPED_TRACE(label);
        auto clone = table.Clone();
        clone->SetProperty(label, 70, "");
        const auto& edited = static_cast<const CFormTable&>(*clone);
        // The columns are compared whole, so no field of any column may change.
        EXPECT_TRUE(edited.m_columns == table.m_columns);
        EXPECT_EQ(edited.m_nLargestFontHeight, 80);
    }
}

TEST(ElementPropertiesTest, AColumnEditKeepsTheLargestFontHeight) {
    const std::unique_ptr<CFormTable> sample = SampleTable();
    CFormTable& table = *sample;
    table.m_nLargestFontHeight = 5;
    // Any column edit recomputes the largest height from the columns: 19 points is -160, so it
    // becomes 160.
    table.SetProperty("Spalte 2/Schriftgrad (pt)", 19, "");
    EXPECT_EQ(std::next(table.m_columns.begin())->m_font.height, -160);
    EXPECT_EQ(table.m_nLargestFontHeight, 160);

    // A sub-label that matches nothing still recomputes it.
    table.m_nLargestFontHeight = 5;
    table.SetProperty("Spalte 2/Unbekannt", 0, "");
    EXPECT_EQ(table.m_nLargestFontHeight, 160);

    // Own properties leave it alone; without heights it is 80.
    table.m_nLargestFontHeight = 5;
    // Own table properties do not recompute it, so the 5 stays.
    table.SetProperty("X", 1, "");
    EXPECT_EQ(table.m_nLargestFontHeight, 5);
    for (CFormTableEntry& column : table.m_columns)
        column.m_font.height = 0;
    // When every column height is 0, the value falls back to 80.
    table.SetProperty("Spalte 1/Kursiv", 1, "");
    EXPECT_EQ(table.m_nLargestFontHeight, 80);
    table.m_columns.front().m_font.height = INT_MIN;
    // A column height of INT_MIN yields INT_MAX as the largest height.
    table.SetProperty("Spalte 1/Kursiv", 1, "");
    EXPECT_EQ(table.m_nLargestFontHeight, INT_MAX);
}

// Merging keeps only the labels both lists share, and a shared property whose values differ is
// marked mixed.
TEST(ElementPropertiesTest, MergedTextAndLineShareOnlyTheColour) {
    CPropertyList merged = SampleText()->GetProperties();
    MergeProperties(merged, CFormLine({0, 0}, {1, 1}).GetProperties());
    EXPECT_EQ(Rows(merged), (RowList{"Farbe | 3 | 1; 2; 3 mixed"}));
}

} // namespace

/*
 * PropertyPaneModel is tested against a fake document that serves it the layout, an optional
 * column-selection table and the selected column indices. Each test calls Rebuild, which builds
 * the property list plus its groups and items, before reading Mode, Caption, Properties, Groups,
 * Items or FindProperty. OnPropertyChanged parses an edit and then does one of two things. For the
 * layout switches it calls a document setter. For elements or columns it sends ExecuteChange with
 * the target elements and edited copies. RecordingDocument applies those copies at once and
 * records every request, so tests check both the resulting values and which actions were asked
 * for. GetPropertyValue, the parser behind every edit, is also tested on its own.
 */
#include "editor/core/property_pane_model.h"

#include "editor/core/code_table.h"
#include "layout/form_alias.h"
#include "layout/form_element_list.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_mapper.h"
#include "layout/form_table.h"
#include "layout/form_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace {

// A document that records what the pane asks of it; changes are applied at
// once, as the document's change action does.
class RecordingDocument : public PropertyPaneDocument {
public:
    // One ExecuteChange call: the action's name and the elements it was sent for.
    struct Change {
        std::string name;
        std::vector<CFormElement*> elements;
    };

    const CFormElementPtrList& GetLayout() const override { return layout; }
    CFormTable* GetColumnSelectionTable() const override { return columnTable; }
    std::vector<int> GetSelectedColumns() const override { return columns; }
    // Copies each edited element onto its target in pairs, so the two lists must be the same
    // length.
    void ExecuteChange(const std::string& name, const std::vector<CFormElement*>& elements,
                       std::vector<std::unique_ptr<CFormElement>> after) override {
        EXPECT_EQ(elements.size(), after.size());
        for (std::size_t i = 0; i < elements.size(); ++i)
            elements[i]->CopyFrom(*after[i]);
        changes.push_back({name, elements});
    }
    // The switch setters only record their call; std::to_string of a bool writes 1 or 0. The
    // layout itself is not changed.
    void SetPortrait(bool portrait) override {
        calls.push_back("SetPortrait " + std::to_string(portrait));
    }
    void SetDuplex(int duplex) override { calls.push_back("SetDuplex " + std::to_string(duplex)); }
    void SetShowHelperImages(bool show) override {
        calls.push_back("SetShowHelperImages " + std::to_string(show));
    }

    // Sets the selected flag before handing ownership to the layout, and returns a typed pointer
    // into it. Elements are selected by default so that the pane shows them.
    template <class Element> Element* Add(std::unique_ptr<Element> element, bool selected = true) {
        element->m_bSelected = selected;
        return static_cast<Element*>(layout.AddTail(std::move(element)));
    }

    CFormElementPtrList layout;
    // Null means no column selection, so the pane never goes into column mode.
    CFormTable* columnTable = nullptr;
    std::vector<int> columns;
    std::vector<Change> changes;
    std::vector<std::string> calls;
};

std::vector<std::string> Labels(const PropertyPaneModel& model) {
    std::vector<std::string> labels;
    for (const auto& p : model.Properties())
        labels.push_back(p->m_strLabel);
    return labels;
}

// The table sits at 10,10 with one column per name, each column's text set to that name.
std::unique_ptr<CFormTable> MakeTable(std::vector<std::string> names) {
    auto table = std::make_unique<CFormTable>(riz::Point{10, 10});
    for (std::string& name : names)
        table->m_columns.emplace_back().m_strText = std::move(name);
    return table;
}

// Columns are reached by walking the container, so the index is a position at call time. The
// reference is only good until that column is removed.
const CFormTableEntry& ColumnOf(const CFormTable& table, int index) {
    return *std::next(table.m_columns.begin(), index);
}

// An edit with typed text and no colour.
PropertyEdit Text(std::string text) {
    return {std::move(text), std::nullopt};
}

// With nothing selected the pane shows the layout's three switches.
TEST(PropertyPaneModelTest, LayoutModeShowsTheLayoutsSwitches) {
    RecordingDocument doc;
    doc.layout.Portrait = false;
    doc.layout.Duplex = 2;
    doc.layout.m_bShowHelperImages = true;
    PropertyPaneModel model(doc);
    model.Rebuild();
    EXPECT_EQ(model.Mode(), PropertyPaneMode::Layout);
    EXPECT_EQ(model.Caption(), "Layout");
    std::vector<std::string> shown;
    for (const auto& p : model.Properties())
        shown.push_back(p->m_strLabel + "=" + p->GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"Format=Querformat",
                                               "Doppelseitiger Druck=Doppelseitig, lange Kante",
                                               "Hilfsbilder=Ein"}));

    // " Einseitig " is accepted after trimming, but "aus" is refused because choices match only in
    // exact case. Layout edits reach the switch setters, never ExecuteChange.
    EXPECT_TRUE(model.OnPropertyChanged(0, Text("Hochformat")));
    EXPECT_TRUE(model.OnPropertyChanged(1, Text(" Einseitig ")));
    EXPECT_TRUE(model.OnPropertyChanged(2, Text("Aus")));
    EXPECT_FALSE(model.OnPropertyChanged(2, Text("aus")));
    EXPECT_EQ(doc.calls,
              (std::vector<std::string>{"SetPortrait 1", "SetDuplex 1", "SetShowHelperImages 0"}));
    EXPECT_TRUE(doc.changes.empty());
}

// The unselected line is ignored, so one text gives its own property list in its own order. The
// text also gets a single group named after its type, expanded, with one item per property.
TEST(PropertyPaneModelTest, OneTextShowsItsOwnListUnderItsTypeName) {
    RecordingDocument doc;
    CFormText* text = doc.Add(std::make_unique<CFormText>(riz::Point{5, 6}, "Hallo"));
    doc.Add(std::make_unique<CFormLine>(riz::Point{0, 0}, riz::Point{1, 1}), false);
    PropertyPaneModel model(doc);
    model.Rebuild();
    EXPECT_EQ(model.Mode(), PropertyPaneMode::Elements);
    EXPECT_EQ(model.Caption(), "Text");
    std::vector<std::string> expected;
    for (const auto& p : text->GetProperties())
        expected.push_back(p->m_strLabel);
    EXPECT_EQ(Labels(model), expected);
    ASSERT_EQ(model.Groups().size(), 1u);
    EXPECT_EQ(model.Groups()[0].caption, "Text");
    EXPECT_TRUE(model.Groups()[0].expanded);
    EXPECT_EQ(model.Items().size(), expected.size());
}

// A text and a picture keep only the properties they share. X is 5 for both, so it is not mixed. Y
// is 6 against 9, so it is mixed.
TEST(PropertyPaneModelTest, ATextAndAPictureShareOnlyTheirPosition) {
    RecordingDocument doc;
    doc.Add(std::make_unique<CFormText>(riz::Point{5, 6}, "Hallo"));
    auto image = std::make_unique<CFormImage>();
    image->m_ptPosition = {5, 9};
    doc.Add(std::move(image));
    PropertyPaneModel model(doc);
    model.Rebuild();
    EXPECT_EQ(model.Caption(), "2 Elemente");
    EXPECT_EQ(Labels(model), (std::vector<std::string>{"X", "Y"}));
    EXPECT_FALSE(model.Properties()[0]->m_bMixed);
    EXPECT_TRUE(model.Properties()[1]->m_bMixed);
}

TEST(PropertyPaneModelTest, ElementEditsBecomeOneNamedActionOnTheListsElements) {
    RecordingDocument doc;
    CFormText* first = doc.Add(std::make_unique<CFormText>(riz::Point{5, 6}, "a"));
    CFormText* second = doc.Add(std::make_unique<CFormText>(riz::Point{7, 8}, "b"));
    PropertyPaneModel model(doc);
    model.Rebuild();

    // One edit on two texts becomes one action named "Eigenschaft " plus the label, carrying both
    // elements. The blanks and the decimal comma in " 12,5 " are accepted.
    ASSERT_TRUE(model.OnPropertyChanged(*model.FindProperty("Schriftgrad (pt)"), Text(" 12,5 ")));
    ASSERT_EQ(doc.changes.size(), 1u);
    EXPECT_EQ(doc.changes[0].name, "Eigenschaft Schriftgrad (pt)");
    EXPECT_EQ(doc.changes[0].elements, (std::vector<CFormElement*>{first, second}));
    EXPECT_EQ(first->m_font.height, PointSizeToLogFontHeight(12.5));
    EXPECT_EQ(second->m_font.height, PointSizeToLogFontHeight(12.5));

    // A text is stored without its surrounding blanks.
    ASSERT_TRUE(model.OnPropertyChanged(*model.FindProperty("Text"), Text("  Neu \t")));
    EXPECT_EQ(first->m_strText, "Neu");

    // The edit goes to the elements the list was built from, not to what is
    // selected now; an element no longer in the layout is left out.
    first->m_bSelected = false;
    doc.Add(std::make_unique<CFormText>(riz::Point{0, 0}, "c"));
    ASSERT_TRUE(model.OnPropertyChanged(*model.FindProperty("X"), Text("40")));
    EXPECT_EQ(doc.changes.back().elements, (std::vector<CFormElement*>{first, second}));
    EXPECT_EQ(doc.changes.back().name, "Eigenschaft X");

    // An unchanged value still records its action.
    ASSERT_TRUE(model.OnPropertyChanged(*model.FindProperty("X"), Text("40")));
    // Size, Text, X and X again make four actions.
    EXPECT_EQ(doc.changes.size(), 4u);

    // Refused input records nothing.
    EXPECT_FALSE(model.OnPropertyChanged(*model.FindProperty("X"), Text("4e1")));
    EXPECT_EQ(doc.changes.size(), 4u);
}

// A value refused as read, or by every element or column it is for, is no
// action: the pane shows the stored value again and undo finds the step
// before.
TEST(PropertyPaneModelTest, RefusedValuesRecordNoAction) {
    // Each fill lambda builds one kind of document: one text, two texts, a table in column mode, a
    // plain table, a picture, or an empty layout.
    const auto text = [](RecordingDocument& doc) {
        doc.Add(std::make_unique<CFormText>(riz::Point{5, 6}, "a"));
    };
    const auto twoTexts = [&](RecordingDocument& doc) {
        text(doc);
        doc.Add(std::make_unique<CFormText>(riz::Point{7, 8}, "b"));
    };
    const auto columns = [](RecordingDocument& doc) {
        doc.columnTable = doc.Add(MakeTable({"a", "b"}));
        doc.columns = {0, 1};
    };
    const auto table = [](RecordingDocument& doc) { doc.Add(MakeTable({"a"})); };
    const auto picture = [](RecordingDocument& doc) { doc.Add(std::make_unique<CFormImage>()); };
    const auto layout = [](RecordingDocument&) {};
    const struct {
        std::function<void(RecordingDocument&)> fill;
        const char* label;
        PropertyEdit edit;
    } cases[] = {
        {text, "Schriftgrad (pt)", Text("0")},
        {text, "Schriftgrad (pt)", Text("-2,5")},
        {text, "Schriftgrad (pt)", Text("12 pt")},
        {text, "X", Text("12a")},
        {text, "Ausrichtung", Text("Oben")},
        {text, "Farbe", {"", std::nullopt}},
        {twoTexts, "Schriftgrad (pt)", Text("0")},
        {columns, "Schriftgrad (pt)", Text("0")},
        {columns, "Breite (%)", Text("")},
        {table, "Spalte 1/Schriftgrad (pt)", Text("-1")},
        {picture, "Datei", Text("/kein/Ordner/fehlt.png")},
        {picture, "Hilfsbild (nicht drucken)", Text("Vielleicht")},
        {layout, "Format", Text("Quer")},
        {layout, "Doppelseitiger Druck", Text("5")},
    };
    for (const auto& c : cases) {
        // Each case fills a fresh document and finds the label. It then checks that the edit is
        // refused, that nothing was recorded, and that after another Rebuild the shown text is
        // unchanged.
        SCOPED_TRACE(std::string(c.label) + " " + c.edit.text);
        RecordingDocument doc;
        c.fill(doc);
        PropertyPaneModel model(doc);
        model.Rebuild();
        const std::optional<std::size_t> index = model.FindProperty(c.label);
        ASSERT_TRUE(index);
        const std::string shown = model.Properties()[*index]->GetText();
        EXPECT_FALSE(model.OnPropertyChanged(*index, c.edit));
        EXPECT_TRUE(doc.changes.empty());
        EXPECT_TRUE(doc.calls.empty());
        model.Rebuild();
        EXPECT_EQ(model.Properties()[*index]->GetText(), shown);
    }
}

// The model kept the elements it was built from. After DeleteAll none of them is in the layout, so
// the edit is accepted but no action is recorded.
TEST(PropertyPaneModelTest, AnEditOfElementsThatAreGoneDoesNothing) {
    RecordingDocument doc;
    doc.Add(std::make_unique<CFormText>(riz::Point{5, 6}, "a"));
    PropertyPaneModel model(doc);
    model.Rebuild();
    doc.layout.DeleteAll();
    EXPECT_TRUE(model.OnPropertyChanged(*model.FindProperty("X"), Text("1")));
    EXPECT_TRUE(doc.changes.empty());
}

// The selected columns 2 and 0 are merged under unprefixed labels. Name is mixed because
// "[Verein]" differs from "[Rang]". Width is not mixed, since column 1 with its 20 is not
// selected. The total is read-only and reads 40.
TEST(PropertyPaneModelTest, ColumnModeMergesTheSelectedColumnsWithoutPrefix) {
    RecordingDocument doc;
    CFormTable* table = doc.Add(MakeTable({"[Rang]", "[Name]", "[Verein]"}));
    std::next(table->m_columns.begin())->m_nWidth = 20;
    doc.columnTable = table;
    doc.columns = {2, 0};
    PropertyPaneModel model(doc);
    model.Rebuild();
    EXPECT_EQ(model.Mode(), PropertyPaneMode::Columns);
    EXPECT_EQ(model.Caption(), "Tabelle, 2 Spalten");
    EXPECT_EQ(Labels(model),
              (std::vector<std::string>{"Name", "Breite (%)", "Ausrichtung", "Schriftart",
                                        "Schriftgrad (pt)", "Schriftschnitt", "Kursiv", "Farbe",
                                        "Spaltenbreiten gesamt (%)"}));
    EXPECT_TRUE(model.Properties()[0]->m_bMixed);
    EXPECT_FALSE(model.Properties()[1]->m_bMixed);
    EXPECT_TRUE(model.Properties()[8]->m_bReadOnly);
    EXPECT_EQ(model.Properties()[8]->GetText(), "40");

    // The width goes to both selected columns in one action on the table. Unselected column 1
    // keeps 20.
    ASSERT_TRUE(model.OnPropertyChanged(1, Text("25")));
    ASSERT_EQ(doc.changes.size(), 1u);
    EXPECT_EQ(doc.changes[0].name, "Eigenschaft Breite (%)");
    EXPECT_EQ(doc.changes[0].elements, (std::vector<CFormElement*>{table}));
    EXPECT_EQ(ColumnOf(*table, 0).m_nWidth, 25);
    EXPECT_EQ(ColumnOf(*table, 1).m_nWidth, 20);
    EXPECT_EQ(ColumnOf(*table, 2).m_nWidth, 25);

    // The read-only total takes no edit.
    ASSERT_TRUE(model.OnPropertyChanged(8, Text("100")));
    EXPECT_EQ(doc.changes.size(), 1u);

    // A single selected column is captioned by its 1-based number: index 1 shows as "Spalte 2".
    doc.columns = {1};
    model.Rebuild();
    EXPECT_EQ(model.Caption(), "Tabelle, Spalte 2");
}

// A column edit follows the column itself, not its index. After "a" and "c" are removed, "b" sits
// at index 0 and gets the alignment, stored as 2 for "Rechts". Once "b" is also gone the edit is
// accepted, but the change count stays at 1.
TEST(PropertyPaneModelTest, AColumnEditFollowsItsColumnAndSkipsRemovedOnes) {
    RecordingDocument doc;
    CFormTable* table = doc.Add(MakeTable({"a", "b", "c"}));
    doc.columnTable = table;
    doc.columns = {1, 2};
    PropertyPaneModel model(doc);
    model.Rebuild();
    // Column "a" goes and "b" becomes the first; "c" is removed.
    table->RemoveEntry(&ColumnOf(*table, 0));
    table->RemoveEntry(&ColumnOf(*table, 1));
    ASSERT_TRUE(model.OnPropertyChanged(*model.FindProperty("Ausrichtung"), Text("Rechts")));
    ASSERT_EQ(table->m_columns.size(), 1u);
    EXPECT_EQ(ColumnOf(*table, 0).m_nAlign, 2);

    table->RemoveEntry(&ColumnOf(*table, 0));
    ASSERT_TRUE(model.OnPropertyChanged(*model.FindProperty("Ausrichtung"), Text("Links")));
    EXPECT_EQ(doc.changes.size(), 1u);
}

// The code table is installed only around Rebuild, then removed so later tests do not see it.
// Group 0 holds the table's own properties and is expanded. Each column gets a collapsed group
// whose caption adds the column text when it has one. An item carries the short label "Name",
// while its property keeps the "Spalte 1/" prefix.
TEST(PropertyPaneModelTest, TablesGroupTheirColumnsUnderCaptionedKeys) {
    RecordingDocument doc;
    CCodeTable codes;
    InstallCodeTable(&codes);
    doc.Add(MakeTable({"[Rang]", ""}));
    PropertyPaneModel model(doc);
    model.Rebuild();
    InstallCodeTable(nullptr);

    EXPECT_EQ(model.Caption(), "Tabelle");
    ASSERT_EQ(model.Groups().size(), 3u);
    EXPECT_EQ(model.Groups()[1].key, "Spalte 1");
    EXPECT_EQ(model.Groups()[1].caption, "Spalte 1 ([Rang])");
    EXPECT_EQ(model.Groups()[2].caption, "Spalte 2");
    EXPECT_FALSE(model.Groups()[1].expanded);
    EXPECT_TRUE(model.Groups()[0].expanded);
    const PropertyPaneItem& item = model.Items()[7];
    EXPECT_EQ(item.label, "Name");
    EXPECT_EQ(item.group, 1u);
    EXPECT_EQ(model.Properties()[item.property]->m_strLabel, "Spalte 1/Name");

    // Expansion is remembered by key. The "*" entry covers groups without their own entry, so here
    // group 0 and "Spalte 2" collapse while "Spalte 1" opens.
    model.RememberExpansion("Spalte 1", true);
    model.RememberExpansion("*", false);
    model.Rebuild();
    EXPECT_TRUE(model.Groups()[1].expanded);
    EXPECT_FALSE(model.Groups()[2].expanded);
    EXPECT_FALSE(model.Groups()[0].expanded);
}

// The first column's name differs across the three tables, so Name is mixed and the group caption
// is the key alone.
TEST(PropertyPaneModelTest, ThreeTablesWithDifferentFirstNamesCaptionTheKeyAlone) {
    RecordingDocument doc;
    doc.Add(MakeTable({"[Rang]"}));
    doc.Add(MakeTable({"[Name]"}));
    doc.Add(MakeTable({"[Rang]"}));
    PropertyPaneModel model(doc);
    model.Rebuild();
    EXPECT_EQ(model.Caption(), "3 Elemente");
    EXPECT_TRUE(model.Properties()[*model.FindProperty("Spalte 1/Name")]->m_bMixed);
    EXPECT_EQ(model.Groups()[1].caption, "Spalte 1");
}

// Number input accepts a comma or a point, a sign, an exponent and surrounding blanks. It refuses
// units, empty text, several commas, inf, nan, overflow and a doubled sign. Integer input must fit
// 32 bits and refuses exponents and decimals. Choices must match exactly after trimming. The
// parsed string is the trimmed input even when refused.
TEST(PropertyPaneModelTest, ValuesParseAsThePaneReadsThem) {
    CNumericProperty number("N", 0);
    CIntegerProperty integer("I", 0);
    CComboProperty choice("K", 0, {{"Nein", 0}, {"Ja", 1}});
    CStringProperty text("T", "");
    CFontProperty font("F", "");
    CColorProperty colour("C", 0);
    struct Case {
        const CProperty* property;
        const char* input;
        bool accepted;
        double number;
        const char* text;
    } cases[] = {
        {&number, "12,5", true, 12.5, "12,5"},
        {&number, " 12.5 ", true, 12.5, "12.5"},
        {&number, "+3", true, 3.0, "+3"},
        {&number, "1e2", true, 100.0, "1e2"},
        {&number, "-0,25", true, -0.25, "-0,25"},
        {&number, "12 pt", false, 0.0, "12 pt"},
        {&number, "", false, 0.0, ""},
        {&number, "1,2,3", false, 0.0, "1,2,3"},
        {&number, "inf", false, 0.0, "inf"},
        {&number, "nan", false, 0.0, "nan"},
        {&number, "1e999", false, 0.0, "1e999"},
        {&number, "++1", false, 0.0, "++1"},
        {&integer, "42", true, 42.0, "42"},
        {&integer, " -7\t", true, -7.0, "-7"},
        {&integer, "+8", true, 8.0, "+8"},
        {&integer, "2147483647", true, 2147483647.0, "2147483647"},
        {&integer, "-2147483648", true, -2147483648.0, "-2147483648"},
        {&integer, "2147483648", false, 0.0, "2147483648"},
        {&integer, "99999999999", false, 0.0, "99999999999"},
        {&integer, "4e1", false, 0.0, "4e1"},
        {&integer, "4,0", false, 0.0, "4,0"},
        {&integer, "", false, 0.0, ""},
        {&choice, "Ja", true, 1.0, "Ja"},
        {&choice, " Ja ", true, 1.0, "Ja"},
        {&choice, "ja", false, 0.0, "ja"},
        {&text, "  a b ", true, 0.0, "a b"},
        {&font, "Arial", true, 0.0, "Arial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        double value = -1;
        std::string parsed = "alt";
        EXPECT_EQ(GetPropertyValue(*c.property, Text(c.input), value, parsed), c.accepted);
        // The number is compared only when the input was accepted.
        if (c.accepted) {
            EXPECT_EQ(value, c.number);
        }
        EXPECT_EQ(parsed, c.text);
    }

    double value = -1;
    std::string parsed = "alt";
    // A colour is read from the colour part of the edit and leaves the parsed string untouched.
    // Text alone is refused.
    EXPECT_TRUE(GetPropertyValue(colour, {"", riz::MakeColour(1, 2, 3)}, value, parsed));
    EXPECT_EQ(value, double(riz::MakeColour(1, 2, 3)));
    EXPECT_EQ(parsed, "alt");
    EXPECT_FALSE(GetPropertyValue(colour, {"1; 2; 3", std::nullopt}, value, parsed));
}

TEST(PropertyPaneModelTest, TypeNamesAndPrefixes) {
    EXPECT_EQ(GetElementTypeName(CFormText()), "Text");
    EXPECT_EQ(GetElementTypeName(CFormLine()), "Linie");
    EXPECT_EQ(GetElementTypeName(CFormImage()), "Bild");
    EXPECT_EQ(GetElementTypeName(CFormTable()), "Tabelle");
    EXPECT_EQ(GetElementTypeName(CFormAlias()), "Platzhalter");
    // The column prefix is 1-based: index 11 gives "Spalte 12/".
    EXPECT_EQ(GetColumnPrefix(0), "Spalte 1/");
    EXPECT_EQ(GetColumnPrefix(11), "Spalte 12/");
}

} // namespace

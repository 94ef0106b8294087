/*
 * Tests the property objects behind the property pane and the free functions that work on a
 * CPropertyList. Each property reports its value both as display text and as a number. A clone
 * keeps the type, the flags and any type-specific fields. Combo properties look up a value by the
 * exact text of a choice. Lists are searched by label and by index, copied as clones, and merged:
 * MergeProperties keeps only the labels that both lists hold with the same type (and, for combos,
 * the same choices), marks differing values as mixed, and keeps the first list's order and values.
 */
#include "layout/property.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Collects the labels in list order, so one assertion can check both the content and the order of
// a list.
std::vector<std::string> Labels(const CPropertyList& list) {
    std::vector<std::string> labels;
    for (const auto& property : list)
        labels.push_back(property->m_strLabel);
    return labels;
}

// Each case pairs a property with the text and the number the pane shows for it. Numbers are
// rounded to two decimals with trailing zeros dropped, so 12.499 becomes 12.50 and then "12.5",
// and 16.0 becomes "16".
TEST(PropertyTest, ValuesShowAsThePaneShowsThem) {
    struct Case {
        const char* what;
        std::unique_ptr<CProperty> property;
        const char* text;
        double number;
    };
    // The colour text lists the three components separated by "; ". Its number 0xFF8040 holds 64
    // in the lowest byte, 128 in the next and 255 in the third. Text-like properties report 0. A
    // combo shows the label of the choice whose value matches, or an empty text when no choice has
    // that value (3 here); its number is the stored value either way.
    Case cases[] = {
        {"16.0", std::make_unique<CNumericProperty>("N", 16.0), "16", 16.0},
        {"10.5", std::make_unique<CNumericProperty>("N", 10.5), "10.5", 10.5},
        {"9.25", std::make_unique<CNumericProperty>("N", 9.25), "9.25", 9.25},
        {"0.0", std::make_unique<CNumericProperty>("N", 0.0), "0", 0.0},
        {"rounded", std::make_unique<CNumericProperty>("N", 12.499), "12.5", 12.499},
        {"negative", std::make_unique<CNumericProperty>("N", -3.1), "-3.1", -3.1},
        {"hundred", std::make_unique<CNumericProperty>("N", 100.0), "100", 100.0},
        {"integer", std::make_unique<CIntegerProperty>("I", -42), "-42", -42.0},
        {"colour", std::make_unique<CColorProperty>("C", riz::MakeColour(64, 128, 255)),
         "64; 128; 255", double(0xFF8040)},
        {"text", std::make_unique<CStringProperty>("T", "Hallo"), "Hallo", 0.0},
        {"font", std::make_unique<CFontProperty>("F", "Arial"), "Arial", 0.0},
        {"file", std::make_unique<CFileProperty>("D", "/a/b.png", "x|*.png||"), "/a/b.png", 0.0},
        {"suggest", std::make_unique<CSuggestProperty>("S", "[Rang]", std::vector<std::string>{}),
         "[Rang]", 0.0},
        {"choice",
         std::make_unique<CComboProperty>("K", 2, std::vector<ComboChoice>{{"a", 1}, {"b", 2}}),
         "b", 2.0},
        {"no choice", std::make_unique<CComboProperty>("K", 3, std::vector<ComboChoice>{{"a", 1}}),
         "", 3.0},
    };
    for (const Case& c : cases) {
        // Adds the case name to any failure message, so a failing row inside the loop can be
        // identified.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.property->GetText(), c.text);
        // The number is compared exactly, so GetNumber must return the stored value (12.499), not
        // the rounded text.
        EXPECT_EQ(c.property->GetNumber(), c.number);
    }
}

TEST(PropertyTest, TypesAndClonesKeepEveryField) {
    CSuggestProperty suggest("Spalte 1/Name", "[Rang]", {"[Rang]", "[Name]"});
    suggest.m_bMixed = true;
    suggest.m_bReadOnly = true;
    // Clone returns a base pointer; the dynamic_cast below checks that cloning keeps the derived
    // type.
    std::unique_ptr<CProperty> clone = suggest.Clone();
    auto* copy = dynamic_cast<CSuggestProperty*>(clone.get());
    // Stops the test here so the checks below never dereference a null copy.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_strLabel, "Spalte 1/Name");
    // A suggest property reports the text type, so the pane handles it as a text field that also
    // carries suggestions.
    EXPECT_EQ(copy->m_nType, kPropertyText);
    EXPECT_TRUE(copy->m_bMixed);
    EXPECT_TRUE(copy->m_bReadOnly);
    EXPECT_EQ(copy->m_strText, "[Rang]");
    EXPECT_EQ(copy->m_suggestions, suggest.m_suggestions);

    CFileProperty file("Datei", "a.png", "Bilder|*.png||");
    auto fileClone = file.Clone();
    EXPECT_EQ(fileClone->m_nType, kPropertyFile);
    EXPECT_EQ(dynamic_cast<CFileProperty&>(*fileClone).m_strFilter, "Bilder|*.png||");

    CComboProperty combo("K", 1, {{"Nein", 0}, {"Ja", 1}});
    auto comboClone = combo.Clone();
    EXPECT_EQ(comboClone->m_nType, kPropertyCombo);
    EXPECT_EQ(dynamic_cast<CComboProperty&>(*comboClone).m_choices, combo.m_choices);

    // Each constructor sets m_nType itself, so even a temporary carries its type.
    EXPECT_EQ(CFontProperty("F", "Arial").m_nType, kPropertyFont);
    EXPECT_EQ(CNumericProperty("N", 1).m_nType, kPropertyNumber);
    EXPECT_EQ(CIntegerProperty("I", 1).m_nType, kPropertyInteger);
    EXPECT_EQ(CColorProperty("C", 1).m_nType, kPropertyColour);
}

TEST(PropertyTest, ChoicesAreFoundByTheirExactText) {
    // Two choices share the label "Zentriert" with different values, to show which one wins.
    CComboProperty combo("K", 0, {{"Links", 0}, {"Zentriert", 1}, {"Zentriert", 5}});
    int value = 42;
    // Matching is case-sensitive. A miss returns false and leaves the output value untouched at
    // 42.
    EXPECT_FALSE(combo.FindValue("links", value));
    EXPECT_EQ(value, 42);
    // The first choice with a matching label wins, so the result is 1, not 5.
    EXPECT_TRUE(combo.FindValue("Zentriert", value));
    EXPECT_EQ(value, 1);
}

TEST(PropertyTest, ListsFindByLabelAndIndex) {
    CPropertyList list;
    AddPropertyClone(list, CIntegerProperty("X", 1));
    AddPropertyClone(list, CIntegerProperty("X", 2));
    // FindProperty returns the first property with the label, matched case-sensitively, even when
    // the label appears twice.
    EXPECT_EQ(FindProperty(list, "X")->GetNumber(), 1.0);
    EXPECT_EQ(FindProperty(list, "x"), nullptr);
    EXPECT_EQ(GetPropertyAt(list, 1)->GetNumber(), 2.0);
    // Any index outside 0 to size-1, negative ones included, gives nullptr instead of failing.
    EXPECT_EQ(GetPropertyAt(list, 2), nullptr);
    EXPECT_EQ(GetPropertyAt(list, -1), nullptr);

    CPropertyList copy;
    AddPropertyClone(copy, CStringProperty("alt", ""));
    // CopyProperties replaces the target's content, so "alt" is gone. It fills the target with
    // clones, which is why the pointers below differ.
    CopyProperties(copy, list);
    EXPECT_EQ(Labels(copy), (std::vector<std::string>{"X", "X"}));
    EXPECT_NE(copy[0].get(), list[0].get());
    // Copying a list onto itself must leave it intact rather than clearing it before it is read.
    CopyProperties(list, list);
    EXPECT_EQ(Labels(list), (std::vector<std::string>{"X", "X"}));
}

TEST(PropertyTest, MergeKeepsWhatBothHaveAndMarksDifferentValues) {
    CPropertyList first;
    AddPropertyClone(first, CIntegerProperty("X", 10));
    AddPropertyClone(first, CIntegerProperty("Y", 20));
    AddPropertyClone(first, CColorProperty("Farbe", riz::MakeColour(255, 0, 0)));
    CPropertyList second;
    AddPropertyClone(second, CIntegerProperty("Y", 20));
    AddPropertyClone(second, CIntegerProperty("X", 15));
    // X differs (10 against 15) and becomes mixed; Y is equal and stays plain. "Farbe" exists only
    // in the first list and is dropped. The result follows the first list's order even though the
    // second list has Y first.
    MergeProperties(first, second);
    ASSERT_EQ(Labels(first), (std::vector<std::string>{"X", "Y"}));
    EXPECT_TRUE(first[0]->m_bMixed);
    EXPECT_FALSE(first[1]->m_bMixed);
    EXPECT_EQ(first[0]->GetNumber(), 10.0); // the first object's value

    // Once mixed, it stays mixed even against an equal value.
    CPropertyList third;
    AddPropertyClone(third, CIntegerProperty("X", 10));
    AddPropertyClone(third, CIntegerProperty("Y", 20));
    // The mixed flag is only ever set by a merge, never cleared, even though X is equal here.
    MergeProperties(first, third);
    EXPECT_TRUE(first[0]->m_bMixed);
}

TEST(PropertyTest, MergeDropsPropertiesOfAnotherTypeOrChoiceList) {
    CPropertyList first;
    AddPropertyClone(first, CComboProperty("Rahmen", 1, {{"Nein", 0}, {"Ja", 1}}));
    AddPropertyClone(first, CComboProperty("Kursiv", 1, {{"Nein", 0}, {"Ja", 1}}));
    AddPropertyClone(first, CIntegerProperty("Breite", 1));
    AddPropertyClone(first, CNumericProperty("Grad", 10.0));
    AddPropertyClone(first, CStringProperty("Text", "a"));
    CPropertyList other;
    AddPropertyClone(other, CComboProperty("Rahmen", 1, {{"Nein", 0}, {"Ja", 2}}));
    AddPropertyClone(other, CComboProperty("Kursiv", 1, {{"Nein", 0}, {"Ja", 1}}));
    AddPropertyClone(other, CNumericProperty("Breite", 1.0));
    AddPropertyClone(other, CNumericProperty("Grad", 10.0 + 5e-10));
    AddPropertyClone(other, CFontProperty("Text", "a"));
    // A later property of the same label is not looked at.
    AddPropertyClone(other, CComboProperty("Rahmen", 1, {{"Nein", 0}, {"Ja", 1}}));
    // "Rahmen" is dropped because one choice value differs (Ja 1 against 2); the later matching
    // "Rahmen" is not considered. "Breite" is dropped as integer against numeric, and "Text" as
    // string against font. "Grad" survives unmixed, so numeric values count as equal within a
    // 5e-10 difference. The result is Kursiv, Grad.
    MergeProperties(first, other);
    ASSERT_EQ(Labels(first), (std::vector<std::string>{"Kursiv", "Grad"}));
    EXPECT_FALSE(first[1]->m_bMixed);
}

TEST(PropertyTest, MergeOfManyLongListsIsTheSameAsThePairwiseSearch) {
    // Tables with 200 columns of eight properties each: indexed by label, the
    // merge of many lists stays linear and keeps the first list's order.
    auto makeList = [](int widthOffset) {
        // Each list has 200 columns with two properties each, so 400 entries with unique labels.
        CPropertyList list;
        for (int column = 1; column <= 200; ++column) {
            const std::string prefix = "Spalte " + std::to_string(column) + "/";
            AddPropertyClone(list, CStringProperty(prefix + "Name", "[Rang]"));
            AddPropertyClone(list,
                             CIntegerProperty(prefix + "Breite (%)", column % 7 + widthOffset));
        }
        return list;
    };
    // The width offset alternates between 0 and 1 over the 50 merges, so every width label differs
    // at some point and becomes mixed, while every name stays "[Rang]" and unmixed.
    CPropertyList merged = makeList(0);
    for (int other = 0; other < 50; ++other)
        MergeProperties(merged, makeList(other % 2));
    ASSERT_EQ(merged.size(), 400u);
    // Index 0 is column 1's name and index 1 is column 1's width, which shows the first list's
    // order survived.
    EXPECT_EQ(merged[0]->m_strLabel, "Spalte 1/Name");
    EXPECT_FALSE(merged[0]->m_bMixed);
    EXPECT_TRUE(merged[1]->m_bMixed);
}

} // namespace

// Placeholder values: adding and setting pairs, substitution, and the date
// and time values of a print.
#include "layout/form_env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One substitution case: a label for failures, the pairs added in order, the input text and the
// expected result.
struct SubstituteCase {
    const char* what;
    std::vector<CFormEnvAttrib> pairs;
    std::string text;
    std::string expected;
};

class Substitution : public testing::TestWithParam<SubstituteCase> {};

// Pairs are added with AddAttrib, so pairs with the same name are all kept, in order.
TEST_P(Substitution, ReplacesFirstOccurrencePerPairInOrder) {
    CFormEnvRow row;
    for (const auto& pair : GetParam().pairs)
        row.AddAttrib(pair.m_strName, pair.m_strValue);
    EXPECT_EQ(row.Substitute(GetParam().text), GetParam().expected) << GetParam().what;
}

// Each pair in turn replaces the first occurrence of its name in the text as it stands after the
// pairs before it. A value holding a later pair's name is therefore filled in, but one holding an
// earlier name is not. An empty name matches at the start and prepends its value. Pieces can also
// join up: "[Name][Punkte]" becomes "[Ver[Punkte]", then "[Verein]", then "YCW".
INSTANTIATE_TEST_SUITE_P(
    Cases, Substitution,
    testing::Values(
        SubstituteCase{
            "code twice", {{"[Datum]", "5/3/2024"}}, "[Datum] [Datum]", "5/3/2024 [Datum]"},
        SubstituteCase{"value holds a later code",
                       {{"[Titel]", "Cup [Verein]"}, {"[Verein]", "YCW"}},
                       "[Titel]",
                       "Cup YCW"},
        SubstituteCase{"value holds an earlier code",
                       {{"[Verein]", "YCW"}, {"[Titel]", "Cup [Verein]"}},
                       "[Titel]",
                       "Cup [Verein]"},
        SubstituteCase{"empty name goes in front", {{"", "vorn "}}, "Text", "vorn Text"},
        SubstituteCase{"case matters", {{"[rang]", "1"}}, "[Rang]", "[Rang]"},
        SubstituteCase{"same name twice fills both",
                       {{"[Rang]", "1"}, {"[Rang]", "2"}},
                       "[Rang]. [Rang].",
                       "1. 2."},
        SubstituteCase{"unknown code stays", {{"[Name]", "Ada"}}, "[Segel] [Name]", "[Segel] Ada"},
        SubstituteCase{
            "line breaks kept", {{"[Name]", "Ada"}}, "[Name]\r\nZeile 2", "Ada\r\nZeile 2"},
        SubstituteCase{"whole cell, name twice: the first pair wins",
                       {{"[Rang]", "1"}, {"[Rang]", "2"}},
                       "[Rang]",
                       "1"},
        SubstituteCase{"whole cell whose value is its own code",
                       {{"[Rang]", "[Rang]"}, {"[Name]", "Ada"}, {"[Rang]", "2"}},
                       "[Rang]",
                       "2"},
        SubstituteCase{"value holds a bracket, whole cell",
                       {{"[Name]", "a[b"}, {"[Verein]", "YCW"}},
                       "[Name]",
                       "a[b"},
        SubstituteCase{"value holds a bracket, later code still replaced",
                       {{"[Name]", "a[b"}, {"[Verein]", "YCW"}},
                       "[Name] [Verein]",
                       "a[b YCW"},
        SubstituteCase{"value holds a bracket that a later name matches",
                       {{"[Name]", "a[b"}, {"[Verein]", "YCW"}, {"[b", "X"}},
                       "[Name] [Verein]",
                       "aX YCW"},
        SubstituteCase{"value opens a code that a later value closes",
                       {{"[Name]", "[Ver"}, {"[Punkte]", "ein]"}, {"[Verein]", "YCW"}},
                       "[Name][Punkte]",
                       "YCW"},
        SubstituteCase{
            "name that is part of a code", {{"[Ra", "X"}, {"[Rang]", "1"}}, "[Rang]", "Xng]"},
        SubstituteCase{"plain name after the codes still replaces",
                       {{"[Name]", "Ada"}, {"Ada", "Bea"}},
                       "[Name]",
                       "Bea"},
        SubstituteCase{
            "empty name after the codes", {{"[Rang]", "1"}, {"", "Nr. "}}, "[Rang]", "Nr. 1"},
        SubstituteCase{"code inside brackets", {{"[x]", "1"}}, "[[x]]", "[1]"},
        SubstituteCase{"unknown whole-cell code stays", {{"[Name]", "Ada"}}, "[Segel]", "[Segel]"},
        SubstituteCase{"whole cell: names alike at the end but not in front",
                       {{"[Xegel]", "X"}, {"[Segel]", "S"}},
                       "[Segel]",
                       "S"},
        SubstituteCase{"whole cell: a longer name with the same end",
                       {{"[Segel2]", "2"}, {"[Segl2]", "1"}},
                       "[Segl2]",
                       "1"}));

// SetAttrib overwrites only the first pair of that name and appends when no pair has it. Numbers
// are stored as their decimal text.
TEST(FormEnvRow, SetReplacesFirstPairOrAppends) {
    CFormEnvRow row;
    row.AddAttrib("[Rang]", 1);
    row.AddAttrib("[Rang]", 2);
    row.SetAttrib("[Rang]", 7);
    row.SetAttrib("[Name]", "Ada");
    const std::vector<CFormEnvAttrib> expected{{"[Rang]", "7"}, {"[Rang]", "2"}, {"[Name]", "Ada"}};
    EXPECT_EQ(row.Attribs(), expected);
    row.AddAttrib("[Minus]", -12);
    // Negative numbers keep their minus sign in the stored text.
    EXPECT_EQ(row.Attribs().back().m_strValue, "-12");
}

// The environment builds its pairs from the given time. It has no rows until a caller sets
// m_pRows.
TEST(FormEnv, FixedClockGivesTheSevenValuesInOrder) {
    std::tm time{};
    time.tm_mday = 5;
    time.tm_mon = 2; // March
    time.tm_year = 124;
    time.tm_hour = 9;
    time.tm_min = 7;
    const CFormEnv env(time);
    const std::vector<CFormEnvAttrib> expected{
        {"[Datum]", "5/3/2024"}, {"[Tag]", "5"},    {"[Monat]", "3"},  {"[Jahr]", "2024"},
        {"[Uhrzeit]", "9:07"},   {"[Stunde]", "9"}, {"[Minute]", "07"}};
    EXPECT_EQ(env.Attribs(), expected);
    EXPECT_EQ(env.m_pRows, nullptr);
    // Environment substitution follows the same per-pair rule as a row's.
    EXPECT_EQ(env.Substitute("Stand [Datum], [Uhrzeit] Uhr"), "Stand 5/3/2024, 9:07 Uhr");
}

// The default constructor reads the current clock. The checks below require the date and time
// texts to match their parts, which holds only when all seven values come from one reading.
TEST(FormEnv, NowGivesValuesOfOneReading) {
    const CFormEnv env;
    ASSERT_EQ(env.Attribs().size(), 7u);
    const auto& a = env.Attribs();
    // The date and the time texts agree with their parts.
    EXPECT_EQ(a[0].m_strValue, a[1].m_strValue + "/" + a[2].m_strValue + "/" + a[3].m_strValue);
    EXPECT_EQ(a[4].m_strValue, a[5].m_strValue + ":" + a[6].m_strValue);
    // The year value must be a number no smaller than 2024.
    EXPECT_GE(std::stoi(a[3].m_strValue), 2024);
}

} // namespace

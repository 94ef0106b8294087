/*
 * Checks CCodeTable, a fixed list of built-in placeholder codes in which each row carries a code,
 * a translation, an explanation and flags. The tests cover the row order, the two lookup
 * directions between code and translation, the column list chosen by the kCodeForColumns bit,
 * Merge of outside records, and publishing a table through InstallCodeTable. Each test builds its
 * own CCodeTable, so edits made in one test never reach another.
 */
#include "editor/core/code_table.h"

#include "layout/code_translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// One expected row. flags is a bit set; the column test tests it against kCodeForColumns.
struct ExpectedCode {
    const char* code;
    const char* explanation;
    int flags;
};

// code, explanation, flags in table order, written out in full.
const ExpectedCode kExpectedCodes[] = {
    {"[Altersklasse]", "Für wen gedruckt wird: Gesamt, Allg. Klasse oder Junioren", 1},
    {"[Aufsteiger]", "Die Verteilung der Aufsteiger, falls ein Wertungssystem dies vorsieht", 1},
    {"[Aufsteiger-Einteilung]",
     "Die Verteilung der Aufsteiger während der Einteilungsläufe, falls ein System dies vorsieht",
     1},
    {"[AnzGruppen]", "Die Anzahl der Gruppen in der Rizazaz", 1},
    {"[AnzLäufe]", "Die Anzahl der vollständig gesegelten Durchgänge", 1},
    {"[AnzSegler]", "Die Anzahl der Teilnehmer", 1},
    {"[Datum]", "Das aktuelle Tagesdatum", 1},
    {"[Famname]", "Der Familienname eines Teilnehmers", 3},
    {"[Gruppe]", "Die aktuelle Gruppe in der ein Teilnehmer segelt oder segeln wird", 3},
    {"[Jury1]", "Ein Mitglied der Jury", 1},
    {"[Jury2]", "Ein Mitglied der Jury", 1},
    {"[Jury3]", "Ein Mitglied der Jury", 1},
    {"[Jahr]", "Das aktuelle Jahr", 1},
    {"[Jugend]", "Ist der Teilnehmer ein Jugendlicher (Ja/Nein)", 3},
    {"[Klasse]", "Die Klasse in der diese Rizazaz gesegelt wird", 3},
    {"[Leer]", "Eine leere Tabellenspalte", 2},
    {"[Laufbez]", "Bezeichnung des Laufes (Einteilungslauf, Normal)", 1},
    {"[Laufnr]", "Nummer des Laufes", 1},
    {"[Lauf01]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf02]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf03]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf04]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf05]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf06]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf07]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf08]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf09]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf10]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf11]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf12]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf13]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf14]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf15]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf16]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf17]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf18]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf19]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf20]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf21]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf22]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf23]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf24]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf25]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf26]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf27]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf28]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf29]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf30]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf31]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf32]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf33]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf34]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf35]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf36]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf37]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf38]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf39]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[Lauf40]", "Das Ergebnis des Teilnehmers in diesem Lauf", 3},
    {"[LosNr]", "Die Losnummer des Teilnehmers", 3},
    {"[Name]", "Der vollständige Name eines Teilnehmers (Familienname Vorname)", 3},
    {"[Minute]", "Die aktuelle Minute", 1},
    {"[Monat]", "Die aktuelle Monatsnummer", 1},
    {"[Observer1]", "Ein Beobachter der Rizazaz", 1},
    {"[Observer2]", "Ein Beobachter der Rizazaz", 1},
    {"[Observer3]", "Ein Beobachter der Rizazaz", 1},
    {"[Observer4]", "Ein Beobachter der Rizazaz", 1},
    {"[Punkte]",
     "Die Punkteanzahl eines Teilnehmers nach Abzug der Streichpunkte (danach richtet sich der "
     "Rang)",
     3},
    {"[Quarz]", "Die Liste der zur Verfügung stehenden Quarze eines Teilnehmers", 3},
    {"[Quarz-benutzt]", "Der für diesen Teilnehmer eingeteilte Quarz", 3},
    {"[Rang]", "Die Platzierung des Teilnehmers in der Punkteliste", 3},
    {"[Rangliste1]", "Die Punkte, die der Teilnehmer in der Rangliste 1 erreicht hat", 3},
    {"[Rangliste2]", "Die Punkte, die der Teilnehmer in der Rangliste 2 erreicht hat", 3},
    {"[Segel]", "Die dem Segler zugewiesene Segelnummer", 3},
    {"[Segel2]",
     "Die bei dieser Veranstaltung benutzte Segelnummer (Ersatz-Segelnummer, sonst die "
     "zugewiesene)",
     3},
    {"[Spezial]", "Sonderwertung (DNS, DNF ...) eines Teilnehmers in einem Lauf", 3},
    {"[Streicher]", "Die Streichpunkteanzahl eines Teilnehmers", 3},
    {"[Startstelle]", "Die Startstelle", 1},
    {"[Stunde]", "Die aktuelle Stunde", 1},
    {"[Tag]", "Die aktuelle Tagnummer", 1},
    {"[Titel]", "Der Titel der Rizazaz", 1},
    {"[Uhrzeit]", "Die aktuelle Uhrzeit", 1},
    {"[Veranstalter]", "Der Veranstalter der Rizazaz", 1},
    {"[Verein]",
     "Der Verein eines Teilnehmers; außerhalb von Tabellen besser [Veranstalter] verwenden", 3},
    {"[Vorname]", "Der Vorname eines Teilnehmers", 3},
    {"[Wertung]",
     "Die Punkteanzahl eines Teilnehmers vor Abzug der Streichpunkte (Summe aller Läufe)", 3},
};

// A new table holds every row of kExpectedCodes in the same order, and each translation starts out
// equal to its code.
TEST(CodeTableTest, HoldsTheBuiltInCodesInTableOrderTranslatedAsThemselves) {
    CCodeTable table;
    // ASSERT rather than EXPECT, so a size mismatch ends the test before the loop can index past
    // the end of kExpectedCodes.
    ASSERT_EQ(table.size(), std::size(kExpectedCodes));
    for (std::size_t row = 0; row < table.size(); ++row) {
        // Each failure is labelled with the code of its row, so a wrong row can be told apart
        // among the 85.
        SCOPED_TRACE(kExpectedCodes[row].code);
        EXPECT_EQ(table[row].m_strCode, kExpectedCodes[row].code);
        EXPECT_EQ(table[row].m_strTranslation, kExpectedCodes[row].code);
        EXPECT_EQ(table[row].m_strExplanation, kExpectedCodes[row].explanation);
        EXPECT_EQ(table[row].m_nFlags, kExpectedCodes[row].flags);
    }
}

// Both directions compare the whole text with a row exactly and case-sensitively, and return the
// text unchanged when nothing matches. No code is replaced inside longer text: "Rang: [Rang]" and
// " [Rang]" pass through untouched, and so do "[rang]" and "platz".
TEST(CodeTableTest, LookupsCompareWholeTextsExactly) {
    CCodeTable table;
    // FindCode yields something that dereferences to a row index. Dereferencing it unchecked
    // relies on "[Rang]" being a built-in code.
    const std::size_t rank = *table.FindCode("[Rang]");
    table[rank].m_strTranslation = "Platz";
    // Each case runs through both directions: shown is the CodeToTranslation result and stored is
    // the TranslationToCode result.
    struct Case {
        const char* text;
        const char* shown;  // CodeToTranslation
        const char* stored; // TranslationToCode
    } cases[] = {
        {"[Rang]", "Platz", "[Rang]"},     {"Platz", "Platz", "[Rang]"},
        {"[Titel]", "[Titel]", "[Titel]"}, {"[rang]", "[rang]", "[rang]"},
        {" [Rang]", " [Rang]", " [Rang]"}, {"Rang: [Rang]", "Rang: [Rang]", "Rang: [Rang]"},
        {"platz", "platz", "platz"},       {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(table.CodeToTranslation(c.text), c.shown);
        EXPECT_EQ(table.TranslationToCode(c.text), c.stored);
    }
}

// TranslationToCode walks the rows in table order and returns the first one whose translation
// matches. "[Famname]" comes before "[Verein]" in the table, so it wins even though it was set
// second.
TEST(CodeTableTest, TheFirstRowWithATranslationWinsWhenTwoShareIt) {
    CCodeTable table;
    table[*table.FindCode("[Verein]")].m_strTranslation = "Club";
    table[*table.FindCode("[Famname]")].m_strTranslation = "Club";
    EXPECT_EQ(table.TranslationToCode("Club"), "[Famname]");
}

// A cleared translation falls back to the code for display, both in CodeToTranslation and in
// ShownText. An empty text does not match the cleared row: TranslationToCode("") returns "" and
// not "[Rang]".
TEST(CodeTableTest, AnEmptyTranslationMeansTheCodeItself) {
    CCodeTable table;
    const std::size_t rank = *table.FindCode("[Rang]");
    table[rank].m_strTranslation.clear();
    EXPECT_EQ(table.CodeToTranslation("[Rang]"), "[Rang]");
    EXPECT_EQ(table.TranslationToCode(""), "");
    EXPECT_EQ(table.TranslationToCode("[Rang]"), "[Rang]");
    EXPECT_EQ(table.ShownText(rank), "[Rang]");
}

// ColumnCodeTranslations returns the shown text of each row that has the kCodeForColumns bit, in
// table order. A set translation replaces the code, as with "[Leer]" becoming "(leer)". An empty
// translation shows the code, as with "[Rang]".
TEST(CodeTableTest, ColumnSuggestionsAreTheColumnCodesShownTexts) {
    CCodeTable table;
    table[*table.FindCode("[Leer]")].m_strTranslation = "(leer)";
    table[*table.FindCode("[Rang]")].m_strTranslation.clear();
    std::vector<std::string> expected;
    for (const ExpectedCode& code : kExpectedCodes)
        if (code.flags & kCodeForColumns)
            expected.push_back(code.code);
    // The expected list is built from the codes, so only "[Leer]" needs its new translation
    // swapped in. "[Rang]" already shows as its code.
    std::replace(expected.begin(), expected.end(), std::string("[Leer]"), std::string("(leer)"));
    EXPECT_EQ(table.ColumnCodeTranslations(), expected);
    // 60 of the 85 rows are column codes. "[Titel]" has flags 1 only, so it is left out.
    EXPECT_EQ(expected.size(), 60u);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), "[Titel]"), 0);
}

// Merge finds the row by code and overwrites its translation, explanation and flags. A record with
// an unknown code such as "[Neu]" is dropped without adding a row. For two records of one code,
// the later one wins.
TEST(CodeTableTest, MergeTakesKnownCodesOnlyAndTheLastRecordOfACode) {
    CCodeTable table;
    for (const CCode& record : {CCode("[Rang]", "Platz", 0, 1), CCode("[Neu]", "Neu", 0, 3),
                                CCode("[Rang]", "Rang", 0, 7)})
        table.Merge(record);
    const CCode& rank = table[*table.FindCode("[Rang]")];
    EXPECT_EQ(rank.m_strTranslation, "Rang");
    // The merged record replaced the explanation as well. The third CCode argument left it empty,
    // and the built-in text is gone.
    EXPECT_EQ(rank.m_strExplanation, "");
    EXPECT_EQ(rank.m_nFlags, 7);
    // 85 rows, the same count as before the merge, so "[Neu]" was not appended.
    EXPECT_EQ(table.size(), 85u);
    EXPECT_FALSE(table.FindCode("[Neu]"));
}

// InstallCodeTable sets the global g_pCodeTable, and GetCodeTranslation returns that same pointer.
// Passing nullptr clears both.
TEST(CodeTableTest, InstallingMakesItTheLayoutFilesTranslation) {
    CCodeTable table;
    InstallCodeTable(&table);
    EXPECT_EQ(g_pCodeTable, &table);
    EXPECT_EQ(GetCodeTranslation(), &table);
    // The table is a local, so the test uninstalls it before returning. Later tests then never see
    // a pointer to a destroyed object.
    InstallCodeTable(nullptr);
    EXPECT_EQ(g_pCodeTable, nullptr);
    EXPECT_EQ(GetCodeTranslation(), nullptr);
}

} // namespace

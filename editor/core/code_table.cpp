/*
 * Builds the editor's fixed table of placeholder codes and answers the lookups the layout file
 * makes through CodeTranslation. The constructor first installs the explanation strings, then
 * appends the rows in three runs: the codes before the races, the forty generated race codes, and
 * the rest. This gives a fixed row order. Each lookup is a linear search in which the first
 * matching row wins. Merge changes only rows that already exist, and InstallCodeTable publishes
 * one table through g_pCodeTable and the layout's translation hook.
 */
#include "editor/core/code_table.h"

#include "platform/string_table.h"

#include <iterator>

// Null until InstallCodeTable is given a table.
CCodeTable* g_pCodeTable = nullptr;

namespace {

// Explanation ids count up from here. The numbers in kExplanations and in the code rows below must
// stay in step with each other.
constexpr unsigned kFirstExplanationId = 31000;

// Explanations of the built-in codes, under string-table ids from
// kFirstExplanationId on.
const riz::StringTableEntry kExplanations[] = {
    {kFirstExplanationId + 0, "Für wen gedruckt wird: Gesamt, Allg. Klasse oder Junioren"},
    {kFirstExplanationId + 1,
     "Die Verteilung der Aufsteiger, falls ein Wertungssystem dies vorsieht"},
    {kFirstExplanationId + 2,
     "Die Verteilung der Aufsteiger während der Einteilungsläufe, falls ein System dies vorsieht"},
    {kFirstExplanationId + 3, "Die Anzahl der Gruppen in der Rizazaz"},
    {kFirstExplanationId + 4, "Die Anzahl der vollständig gesegelten Durchgänge"},
    {kFirstExplanationId + 5, "Die Anzahl der Teilnehmer"},
    {kFirstExplanationId + 6, "Das aktuelle Tagesdatum"},
    {kFirstExplanationId + 7, "Der Familienname eines Teilnehmers"},
    {kFirstExplanationId + 8, "Die aktuelle Gruppe in der ein Teilnehmer segelt oder segeln wird"},
    {kFirstExplanationId + 9, "Ein Mitglied der Jury"},
    {kFirstExplanationId + 10, "Das aktuelle Jahr"},
    {kFirstExplanationId + 11, "Ist der Teilnehmer ein Jugendlicher (Ja/Nein)"},
    {kFirstExplanationId + 12, "Die Klasse in der diese Rizazaz gesegelt wird"},
    {kFirstExplanationId + 13, "Eine leere Tabellenspalte"},
    {kFirstExplanationId + 14, "Bezeichnung des Laufes (Einteilungslauf, Normal)"},
    {kFirstExplanationId + 15, "Nummer des Laufes"},
    {kFirstExplanationId + 16, "Das Ergebnis des Teilnehmers in diesem Lauf"},
    {kFirstExplanationId + 17, "Die Losnummer des Teilnehmers"},
    {kFirstExplanationId + 18, "Der vollständige Name eines Teilnehmers (Familienname Vorname)"},
    {kFirstExplanationId + 19, "Die aktuelle Minute"},
    {kFirstExplanationId + 20, "Die aktuelle Monatsnummer"},
    {kFirstExplanationId + 21, "Ein Beobachter der Rizazaz"},
    {kFirstExplanationId + 22, "Die Punkteanzahl eines Teilnehmers nach Abzug der Streichpunkte "
                               "(danach richtet sich der Rang)"},
    {kFirstExplanationId + 23, "Die Liste der zur Verfügung stehenden Quarze eines Teilnehmers"},
    {kFirstExplanationId + 24, "Der für diesen Teilnehmer eingeteilte Quarz"},
    {kFirstExplanationId + 25, "Die Platzierung des Teilnehmers in der Punkteliste"},
    {kFirstExplanationId + 26, "Die Punkte, die der Teilnehmer in der Rangliste 1 erreicht hat"},
    {kFirstExplanationId + 27, "Die Punkte, die der Teilnehmer in der Rangliste 2 erreicht hat"},
    {kFirstExplanationId + 28, "Die dem Segler zugewiesene Segelnummer"},
    {kFirstExplanationId + 29, "Die bei dieser Veranstaltung benutzte Segelnummer "
                               "(Ersatz-Segelnummer, sonst die zugewiesene)"},
    {kFirstExplanationId + 30, "Sonderwertung (DNS, DNF ...) eines Teilnehmers in einem Lauf"},
    {kFirstExplanationId + 31, "Die Streichpunkteanzahl eines Teilnehmers"},
    {kFirstExplanationId + 32, "Die Startstelle"},
    {kFirstExplanationId + 33, "Die aktuelle Stunde"},
    {kFirstExplanationId + 34, "Die aktuelle Tagnummer"},
    {kFirstExplanationId + 35, "Der Titel der Rizazaz"},
    {kFirstExplanationId + 36, "Die aktuelle Uhrzeit"},
    {kFirstExplanationId + 37, "Der Veranstalter der Rizazaz"},
    {kFirstExplanationId + 38,
     "Der Verein eines Teilnehmers; außerhalb von Tabellen besser [Veranstalter] verwenden"},
    {kFirstExplanationId + 39, "Der Vorname eines Teilnehmers"},
    {kFirstExplanationId + 40,
     "Die Punkteanzahl eines Teilnehmers vor Abzug der Streichpunkte (Summe aller Läufe)"},
};

// One built-in row: the code as stored in layout files, the string-table id of its explanation,
// and its flag bits. Flags 1 and 2 are kCodeForTexts and kCodeForColumns, and 3 offers the code in
// both dialogs.
struct BuiltInCode {
    const char* code;
    unsigned explanationId;
    int flags;
};

// The built-in codes in table order ("[Lauf01]" to "[Lauf40]" are added in
// their place by BuiltInCodes).
const BuiltInCode kCodesBeforeRaces[] = {
    {"[Altersklasse]", kFirstExplanationId + 0, 1},
    {"[Aufsteiger]", kFirstExplanationId + 1, 1},
    {"[Aufsteiger-Einteilung]", kFirstExplanationId + 2, 1},
    {"[AnzGruppen]", kFirstExplanationId + 3, 1},
    {"[AnzLäufe]", kFirstExplanationId + 4, 1},
    {"[AnzSegler]", kFirstExplanationId + 5, 1},
    {"[Datum]", kFirstExplanationId + 6, 1},
    {"[Famname]", kFirstExplanationId + 7, 3},
    {"[Gruppe]", kFirstExplanationId + 8, 3},
    {"[Jury1]", kFirstExplanationId + 9, 1},
    {"[Jury2]", kFirstExplanationId + 9, 1},
    {"[Jury3]", kFirstExplanationId + 9, 1},
    {"[Jahr]", kFirstExplanationId + 10, 1},
    {"[Jugend]", kFirstExplanationId + 11, 3},
    {"[Klasse]", kFirstExplanationId + 12, 3},
    {"[Leer]", kFirstExplanationId + 13, 2},
    {"[Laufbez]", kFirstExplanationId + 14, 1},
    {"[Laufnr]", kFirstExplanationId + 15, 1},
};
// The rows that follow the forty race codes. Together with the rows before the races that makes 18
// + 40 + 27 = 85 rows.
const BuiltInCode kCodesAfterRaces[] = {
    {"[LosNr]", kFirstExplanationId + 17, 3},
    {"[Name]", kFirstExplanationId + 18, 3},
    {"[Minute]", kFirstExplanationId + 19, 1},
    {"[Monat]", kFirstExplanationId + 20, 1},
    {"[Observer1]", kFirstExplanationId + 21, 1},
    {"[Observer2]", kFirstExplanationId + 21, 1},
    {"[Observer3]", kFirstExplanationId + 21, 1},
    {"[Observer4]", kFirstExplanationId + 21, 1},
    {"[Punkte]", kFirstExplanationId + 22, 3},
    {"[Quarz]", kFirstExplanationId + 23, 3},
    {"[Quarz-benutzt]", kFirstExplanationId + 24, 3},
    {"[Rang]", kFirstExplanationId + 25, 3},
    {"[Rangliste1]", kFirstExplanationId + 26, 3},
    {"[Rangliste2]", kFirstExplanationId + 27, 3},
    {"[Segel]", kFirstExplanationId + 28, 3},
    {"[Segel2]", kFirstExplanationId + 29, 3},
    {"[Spezial]", kFirstExplanationId + 30, 3},
    {"[Streicher]", kFirstExplanationId + 31, 3},
    {"[Startstelle]", kFirstExplanationId + 32, 1},
    {"[Stunde]", kFirstExplanationId + 33, 1},
    {"[Tag]", kFirstExplanationId + 34, 1},
    {"[Titel]", kFirstExplanationId + 35, 1},
    {"[Uhrzeit]", kFirstExplanationId + 36, 1},
    {"[Veranstalter]", kFirstExplanationId + 37, 1},
    {"[Verein]", kFirstExplanationId + 38, 3},
    {"[Vorname]", kFirstExplanationId + 39, 3},
    {"[Wertung]", kFirstExplanationId + 40, 3},
};
// The one explanation that all race codes share. No row in the two arrays above uses it.
constexpr unsigned kRaceExplanationId = kFirstExplanationId + 16;

// RaceCode writes exactly two digits, so this count must stay below 100.
constexpr int kRaceCodes = 40;

// Two decimal digits with a leading zero. For example, 7 gives '0' and '7', so "[Lauf07]", and 40
// gives "[Lauf40]".
std::string RaceCode(int number) {
    const char digits[] = {char('0' + number / 10), char('0' + number % 10), '\0'};
    return std::string("[Lauf") + digits + "]";
}

} // namespace

// The explanation is looked up while the row is built. A row made before its string table is
// installed gets an empty explanation.
CCode::CCode(std::string code, std::string translation, unsigned explanationId, int flags)
    : m_strCode(std::move(code)), m_strTranslation(std::move(translation)),
      m_strExplanation(riz::LoadStringWithDefault(explanationId, {})), m_nFlags(flags) {}

CCodeTable::CCodeTable() {
    // Must come before any row is built, because the CCode constructor loads each explanation from
    // this table.
    riz::InstallStringTable(kExplanations);
    // Exactly the 85 rows appended below, so the vector never reallocates while it is filled.
    m_codes.reserve(std::size(kCodesBeforeRaces) + kRaceCodes + std::size(kCodesAfterRaces));
    // A built-in row starts with its code as its own translation.
    auto add = [this](const BuiltInCode& code) {
        m_codes.emplace_back(code.code, code.code, code.explanationId, code.flags);
    };
    for (const BuiltInCode& code : kCodesBeforeRaces)
        add(code);
    for (int number = 1; number <= kRaceCodes; ++number) {
        const std::string code = RaceCode(number);
        // Race codes are offered both for texts and for table columns.
        m_codes.emplace_back(code, code, kRaceExplanationId, kCodeForTexts | kCodeForColumns);
    }
    for (const BuiltInCode& code : kCodesAfterRaces)
        add(code);
}

// Only an exact code is replaced. ShownText falls back to the code when the translation is empty,
// and a text that is no code comes back unchanged.
std::string CCodeTable::CodeToTranslation(const std::string& text) const {
    std::optional<std::size_t> row = FindCode(text);
    return row ? ShownText(*row) : text;
}

std::string CCodeTable::TranslationToCode(const std::string& text) const {
    // Without this check, an empty text would match the first row whose translation was cleared
    // and turn into that row's code.
    if (text.empty())
        return text;
    for (const CCode& code : m_codes)
        if (code.m_strTranslation == text)
            return code.m_strCode;
    return text;
}

// The shown texts of the column codes, in table order. The strings are moved out of the temporary
// choices rather than copied.
std::vector<std::string> CCodeTable::ColumnCodeTranslations() const {
    std::vector<std::string> translations;
    for (CodeChoice& choice : OfferedCodes(kCodeForColumns))
        translations.push_back(std::move(choice.text));
    return translations;
}

// The flag is tested bit by bit, so a row with flags 3 appears both for kCodeForTexts and for
// kCodeForColumns. The row index is kept so that a dialog can refer back to the table.
std::vector<CodeChoice> CCodeTable::OfferedCodes(int flag) const {
    std::vector<CodeChoice> offered;
    for (std::size_t row = 0; row < m_codes.size(); ++row)
        if (m_codes[row].m_nFlags & flag)
            offered.push_back({ShownText(row), m_codes[row].m_strExplanation, row});
    return offered;
}

// Returns a reference into m_codes, which is valid only while this table object lives and is not
// assigned to.
const std::string& CCodeTable::ShownText(std::size_t row) const {
    const CCode& code = m_codes[row];
    return code.m_strTranslation.empty() ? code.m_strCode : code.m_strTranslation;
}

// Compares the stored code only, never the translation.
std::optional<std::size_t> CCodeTable::FindCode(const std::string& code) const {
    for (std::size_t row = 0; row < m_codes.size(); ++row)
        if (m_codes[row].m_strCode == code)
            return row;
    return std::nullopt;
}

// Rows are found by their code, not by their position, so records of unknown codes are dropped and
// the table keeps its 85 rows. The code text itself is never overwritten.
void CCodeTable::Merge(const CCode& record) {
    std::optional<std::size_t> row = FindCode(record.m_strCode);
    if (!row)
        return;
    CCode& code = m_codes[*row];
    code.m_strTranslation = record.m_strTranslation;
    code.m_strExplanation = record.m_strExplanation;
    code.m_nFlags = record.m_nFlags;
}

// Sets both the global pointer and the layout's hook, so the editor and the file code always see
// the same table, or both see none.
void InstallCodeTable(CCodeTable* table) {
    g_pCodeTable = table;
    SetCodeTranslation(table);
}

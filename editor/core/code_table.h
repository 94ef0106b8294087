// The editor's placeholder codes: the 85 codes it knows, each with the
// translation under which the editor shows it, an explanation and the flags
// that say which dialogs offer it. The program has one table (g_pCodeTable),
// installed as the layout file's code translation: a text that is exactly a
// code is shown under its translation, and a text that is exactly a
// translation is stored as its code.
#pragma once

#include "layout/code_translation.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Flag bits of a code.
inline constexpr int kCodeForTexts = 1;   // offered for text elements
inline constexpr int kCodeForColumns = 2; // offered for table columns

// A code as a dialog offers it: its shown text, explanation and row.
struct CodeChoice {
    std::string text;
    std::string explanation;
    std::size_t row;

    friend bool operator==(const CodeChoice&, const CodeChoice&) = default;
};

struct CCode {
    CCode() = default;
    // The explanation is the string-table text of `explanationId` (empty
    // when the table has none).
    CCode(std::string code, std::string translation, unsigned explanationId, int flags);

    std::string m_strCode;        // as the layout file holds it, e.g. "[Rang]"
    std::string m_strTranslation; // shown instead of the code; empty: none
    std::string m_strExplanation;
    int m_nFlags = 0; // kCodeForTexts, kCodeForColumns; other bits kept as read
};

class CCodeTable : public CodeTranslation {
public:
    // The built-in codes in their fixed order, each translated as itself.
    CCodeTable();

    // Whole texts, exact and case-sensitive, first row in table order wins; an
    // empty translation matches nothing and shows the code as itself.
    std::string CodeToTranslation(const std::string& text) const override;
    std::string TranslationToCode(const std::string& text) const override;
    std::vector<std::string> ColumnCodeTranslations() const override;

    // Rows are never added or removed; only translation, explanation and
    // flags change.
    std::size_t size() const { return m_codes.size(); }
    const CCode& operator[](std::size_t row) const { return m_codes[row]; }
    CCode& operator[](std::size_t row) { return m_codes[row]; }
    const std::vector<CCode>& Codes() const { return m_codes; }

    // The shown text of a row: its translation, the code when that is empty.
    const std::string& ShownText(std::size_t row) const;
    // The codes whose flags have `flag`, in table order, under their shown
    // texts: kCodeForTexts for the text dialog, kCodeForColumns for tables.
    std::vector<CodeChoice> OfferedCodes(int flag) const;
    // The first row with exactly this code.
    std::optional<std::size_t> FindCode(const std::string& code) const;
    // Takes the record's translation, explanation and flags into the first
    // row with its code; a record of an unknown code changes nothing.
    void Merge(const CCode& record);

private:
    std::vector<CCode> m_codes;
};

// The program's one table (null before start-up and after exit).
extern CCodeTable* g_pCodeTable;
// Makes `table` the program's table and the layout file's code translation
// (null removes both).
void InstallCodeTable(CCodeTable* table);

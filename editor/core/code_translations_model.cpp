/*
 * Holds the state and rules of the translations dialog around a live code table and a copy of that
 * table taken when the dialog opens. Edits write straight into the live table. The copy serves
 * Cancel, which restores texts from it, and remapping, which maps each text back to its code
 * through the copy and forward through the live table. FindDuplicate must pass before Save writes
 * the settings and the file.
 */
#include "editor/core/code_translations_model.h"

#include "editor/core/code_translation_file.h"
#include "layout/form_element_list.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "platform/numbers.h"

#include <unordered_map>

namespace {

// Row numbers are shown counting from 1. For example, row 0 holding "[Altersklasse]" gives
// "[Altersklasse] (Zeile 1)".
std::string RowName(const CCode& code, std::size_t row) {
    return code.m_strCode + " (Zeile " + riz::FormatInt(static_cast<long long>(row) + 1) + ")";
}

} // namespace

CodeTranslationsModel::CodeTranslationsModel(CCodeTable& table)
    : m_table(table), m_opening(table) {}

// No check here. Conflicts are found only later by FindDuplicate.
void CodeTranslationsModel::SetTranslation(std::size_t row, const std::string& translation) {
    m_table[row].m_strTranslation = translation;
}

void CodeTranslationsModel::SetExplanation(std::size_t row, const std::string& explanation) {
    m_table[row].m_strExplanation = explanation;
}

std::optional<std::string> CodeTranslationsModel::FindDuplicate() const {
    // The first row that holds each text as its code or its translation.
    std::unordered_map<std::string, std::size_t> codeRows;
    std::unordered_map<std::string, std::size_t> translationRows;
    for (std::size_t row = 0; row < m_table.size(); ++row) {
        codeRows.emplace(m_table[row].m_strCode, row);
        if (!m_table[row].m_strTranslation.empty())
            translationRows.emplace(m_table[row].m_strTranslation, row);
    }
    for (std::size_t row = 0; row < m_table.size(); ++row) {
        const std::string& translation = m_table[row].m_strTranslation;
        if (translation.empty())
            continue;
        std::optional<std::size_t> other;
        // A translation that equals its own row's code is allowed, which is the built-in default.
        // Only another row's code counts as a conflict.
        if (auto code = codeRows.find(translation); code != codeRows.end() && code->second != row)
            other = code->second;
        else if (auto first = translationRows.find(translation); first->second != row)
            other = first->second;
        if (other)
            return "Die Übersetzung \"" + translation + "\" von " + RowName(m_table[row], row) +
                   " ist schon Code oder Übersetzung von " + RowName(m_table[*other], *other) +
                   ".\nBitte wählen Sie eine andere Übersetzung.";
    }
    return std::nullopt;
}

void CodeTranslationsModel::RestoreOpeningTexts() {
    for (std::size_t row = 0; row < m_table.size(); ++row) {
        // Flags are left alone, since the model never edits them. Row indices match because the
        // table's rows never change in number or order.
        m_table[row].m_strTranslation = m_opening[row].m_strTranslation;
        m_table[row].m_strExplanation = m_opening[row].m_strExplanation;
    }
}

std::optional<std::string> CodeTranslationsModel::Save(const ListColumnWidths& columnWidths) const {
    // The widths are stored before the file is written, so they are kept even when the save fails.
    PlandorSettings::SetCodesColumnWidths(columnWidths);
    std::string error;
    if (SaveTranslations(m_table, error))
        return std::nullopt;
    return "Die Übersetzungen konnten nicht gespeichert werden:\n\n" + error +
           "\n\nSie gelten nur, bis Plandor beendet wird.";
}

ListColumnWidths CodeTranslationsModel::StoredColumnWidths() {
    return PlandorSettings::GetCodesColumnWidths();
}

std::string CodeTranslationsModel::RemapText(const std::string& text) const {
    // The text goes back to its code through the opening table, then forward through the live
    // table. For example, with "[Rang]" translated "Platz" at opening and "Rank" now, "Platz"
    // becomes "[Rang]" and then "Rank". A text that matches neither table passes through
    // unchanged.
    return m_table.CodeToTranslation(m_opening.TranslationToCode(text));
}

void CodeTranslationsModel::RemapElement(CFormElement& element) const {
    // Only text elements and table columns hold code texts. Any other element is left as it is.
    if (auto* text = dynamic_cast<CFormText*>(&element))
        text->m_strText = RemapText(text->m_strText);
    else if (auto* table = dynamic_cast<CFormTable*>(&element))
        for (CFormTableEntry& column : table->m_columns)
            column.m_strText = RemapText(column.m_strText);
}

void CodeTranslationsModel::RemapLayout(CFormElementPtrList& layout) const {
    // This reaches only the elements in the layout. Elements held by actions outside the layout
    // are what CAction::ForEachHeldElement exists to visit.
    for (const auto& element : layout.Elements())
        RemapElement(*element);
}

// The logic of the translations dialog ("Übersetzungen"): its rows are the
// code table's rows; a typed translation or explanation goes into the table
// at once; Cancel gives the table back the texts it had when the dialog
// opened; OK refuses a translation that another row already uses as its
// code or translation, then stores the list's column widths and the file.
#pragma once

#include "editor/core/code_table.h"
#include "editor/core/plandor_settings.h"

#include <optional>
#include <string>
#include <vector>

class CFormElement;
class CFormElementPtrList;

class CodeTranslationsModel {
public:
    // Remembers the table's texts as they are now (for Cancel).
    explicit CodeTranslationsModel(CCodeTable& table);

    const CCodeTable& Table() const { return m_table; }
    // The typed texts of a row take effect at once.
    void SetTranslation(std::size_t row, const std::string& translation);
    void SetExplanation(std::size_t row, const std::string& explanation);

    // The German message for the first translation that equals another
    // row's code or translation (empty translations excepted); nothing when
    // there is none.
    std::optional<std::string> FindDuplicate() const;
    // Cancel: the translations and explanations the table had at opening.
    void RestoreOpeningTexts();
    // OK after FindDuplicate found nothing: stores the column widths under
    // "Codes"/"Col0".."Col2" and the table in "Report.trn"; a failed save
    // gives the warning text (the translations then last until the program
    // ends).
    std::optional<std::string> Save(const ListColumnWidths& columnWidths) const;

    // The list's column widths from the profile (200 each by default).
    static ListColumnWidths StoredColumnWidths();

    // A text shown under its translation at opening is shown under the
    // code's new translation (nothing else changes).
    std::string RemapText(const std::string& text) const;
    // Remaps the texts and column texts of an element or of a whole layout.
    void RemapElement(CFormElement& element) const;
    void RemapLayout(CFormElementPtrList& layout) const;

private:
    CCodeTable& m_table;
    CCodeTable m_opening; // the table's texts when the dialog opened
};

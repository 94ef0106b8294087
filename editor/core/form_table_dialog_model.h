// The logic of the table element's dialog: it edits its own copy of the
// table (columns added, deleted, moved and changed) and the element takes
// that copy only on OK, so Cancel discards everything.
#pragma once

#include "editor/core/code_table.h"
#include "editor/core/plandor_settings.h"
#include "layout/form_table.h"

#include <memory>
#include <string>
#include <vector>

// "links", "zentriert", "rechts" (every other value shows as right).
std::string ColumnAlignmentText(int align);

class FormTableDialogModel {
public:
    // A copy of the element; the column codes offered are those of `codes`
    // as it is now.
    FormTableDialogModel(const CFormTable& element, const CCodeTable& codes);

    struct Row {
        std::string text;
        std::string width;
        std::string alignment;
        friend bool operator==(const Row&, const Row&) = default;
    };
    struct Buttons {
        bool remove = false;
        bool code = false;
        bool width = false;
        bool alignment = false;
        bool up = false;
        bool down = false;
        friend bool operator==(const Buttons&, const Buttons&) = default;
    };

    const CFormTable& Table() const { return *m_table; }
    const std::vector<CodeChoice>& OfferedCodes() const { return m_codes; }
    std::vector<Row> Rows() const;
    // The selected row (-1 for none) and the buttons that work with it.
    int SelectedRow() const { return m_nSelected; }
    Buttons ButtonStates() const;
    // Selects a row (-1: none) and shows its column's text, width and
    // alignment in the fields.
    void SelectRow(int row);

    // The fields changed: the selected column takes text, width and
    // alignment, and the explanation follows the text.
    void ApplyToSelected();
    // A new default column at the end, selected, its fields shown.
    void NewColumn();
    void DeleteColumn();
    // The selected column one place to the left or right, still selected.
    void MoveLeft();
    void MoveRight();
    // The font dialog chose `font` at that size for the selected column.
    void ColumnFontChosen(const riz::LogFont& font, int tenthsOfPoint);
    void ColumnColourChosen(riz::Colour colour);

    // The list's stored column widths ("Tabelle"/"Col0".."Col2").
    static ListColumnWidths StoredColumnWidths();
    // OK: stores the column widths and completes the dialog's table.
    void Ok(const ListColumnWidths& columnWidths);
    // After OK: the element becomes a copy of the dialog's table.
    void ApplyTo(CFormTable& element) const;

    // The fields of the dialog.
    std::string m_strText;
    int m_nWidth = 0;
    int m_nAlign = 0;
    bool m_bTwoColoured = false;
    bool m_bFrame = false;
    std::string m_strExplanation;

private:
    CFormTableEntry* Selected() const;
    void MoveSelected(int step);

    std::unique_ptr<CFormTable> m_table;
    std::vector<CodeChoice> m_codes;
    int m_nSelected = -1;
};

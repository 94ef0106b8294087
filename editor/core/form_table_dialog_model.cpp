/*
 * Edits a private copy of a table element's columns for the table dialog and gives it back to the
 * element only through ApplyTo. A selected-row index picks the column that the fields, buttons,
 * font, colour and moves act on. SelectRow copies that column into the fields, and ApplyToSelected
 * copies them back. Ok stores the list's column widths and the table flags, and ApplyTo then
 * copies the whole table into the element.
 */
#include "editor/core/form_table_dialog_model.h"

#include "editor/core/form_text_dialog_model.h"
#include "layout/form_mapper.h"
#include "platform/numbers.h"

#include <iterator>

// Any value other than 0 or 1, negative ones included, shows as right.
std::string ColumnAlignmentText(int align) {
    switch (align) {
    case 0:
        return "links";
    case 1:
        return "zentriert";
    default:
        return "rechts";
    }
}

FormTableDialogModel::FormTableDialogModel(const CFormTable& element, const CCodeTable& codes)
    : m_bTwoColoured(element.m_bTwoColoured), m_bFrame(element.m_bFrame),
      m_table(std::make_unique<CFormTable>()), m_codes(codes.OfferedCodes(kCodeForColumns)) {
    // Only this copy is edited, so the element stays unchanged unless ApplyTo runs.
    m_table->CopyFrom(element);
    SelectRow(m_table->m_columns.empty() ? -1 : 0);
}

std::vector<FormTableDialogModel::Row> FormTableDialogModel::Rows() const {
    std::vector<Row> rows;
    for (const CFormTableEntry& column : m_table->m_columns)
        rows.push_back({column.m_strText, riz::FormatInt(column.m_nWidth),
                        ColumnAlignmentText(column.m_nAlign)});
    return rows;
}

FormTableDialogModel::Buttons FormTableDialogModel::ButtonStates() const {
    if (m_nSelected < 0)
        return {};
    const int last = static_cast<int>(m_table->m_columns.size()) - 1;
    // The first four buttons work whenever a row is selected; up needs a column before it and down
    // one after it. Example: with three columns and row 2 selected, last is 2, so down is off.
    return {true, true, true, true, m_nSelected > 0, m_nSelected < last};
}

CFormTableEntry* FormTableDialogModel::Selected() const {
    if (m_nSelected < 0 || static_cast<std::size_t>(m_nSelected) >= m_table->m_columns.size())
        return nullptr;
    // The columns are walked from the start, so reaching index n takes n steps.
    return &*std::next(m_table->m_columns.begin(), m_nSelected);
}

void FormTableDialogModel::SelectRow(int row) {
    m_nSelected = row;
    if (const CFormTableEntry* column = Selected()) {
        m_strText = column->m_strText;
        m_nWidth = column->m_nWidth;
        m_nAlign = column->m_nAlign;
    } else {
        // An index out of range falls back to no selection and leaves the fields as they were.
        m_nSelected = -1;
    }
}

void FormTableDialogModel::ApplyToSelected() {
    CFormTableEntry* column = Selected();
    if (!column)
        return;
    column->m_strText = m_strText;
    column->m_nWidth = m_nWidth;
    column->m_nAlign = m_nAlign;
    // The explanation is that of the first offered code whose text equals the field exactly; with
    // no match it stays empty.
    m_strExplanation.clear();
    for (const CodeChoice& code : m_codes)
        if (code.text == m_strText) {
            m_strExplanation = code.explanation;
            break;
        }
}

void FormTableDialogModel::NewColumn() {
    m_table->m_columns.emplace_back();
    SelectRow(static_cast<int>(m_table->m_columns.size()) - 1);
}

void FormTableDialogModel::DeleteColumn() {
    if (const CFormTableEntry* column = Selected()) {
        m_table->RemoveEntry(column);
        // The fields keep the deleted column's values until another row is selected.
        m_nSelected = -1;
    }
}

void FormTableDialogModel::MoveSelected(int step) {
    const int target = m_nSelected + step;
    // Moving the first column left or the last one right does nothing.
    if (!Selected() || target < 0 || static_cast<std::size_t>(target) >= m_table->m_columns.size())
        return;
    auto& columns = m_table->m_columns;
    auto from = std::next(columns.begin(), m_nSelected);
    // Before the previous column, or behind the next one.
    auto to = std::next(columns.begin(), step < 0 ? target : target + 1);
    columns.splice(to, columns, from);
    m_nSelected = target;
}

void FormTableDialogModel::MoveLeft() {
    MoveSelected(-1);
}

void FormTableDialogModel::MoveRight() {
    MoveSelected(1);
}

void FormTableDialogModel::ColumnFontChosen(const riz::LogFont& font, int tenthsOfPoint) {
    if (CFormTableEntry* column = Selected()) {
        const int formerHeight = column->m_font.height;
        column->m_font = font;
        riz::CutFaceName(column->m_font.faceName);
        // The stored height stays as it was while the chosen size equals the one it shows.
        column->m_font.height = ChosenLogFontHeight(formerHeight, ChosenPointSize(tenthsOfPoint));
    }
}

void FormTableDialogModel::ColumnColourChosen(riz::Colour colour) {
    if (CFormTableEntry* column = Selected())
        column->m_colour = colour;
}

ListColumnWidths FormTableDialogModel::StoredColumnWidths() {
    return PlandorSettings::GetTableColumnWidths();
}

void FormTableDialogModel::Ok(const ListColumnWidths& columnWidths) {
    PlandorSettings::SetTableColumnWidths(columnWidths);
    m_table->m_bTwoColoured = m_bTwoColoured;
    m_table->m_bFrame = m_bFrame;
    // Runs after the columns' fonts may have changed in the dialog.
    m_table->UpdateLargestFontHeight();
}

void FormTableDialogModel::ApplyTo(CFormTable& element) const {
    element.CopyFrom(*m_table);
}

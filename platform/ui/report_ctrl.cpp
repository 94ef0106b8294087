/*
 * Implements the report list control. Column headings come from the string table. Widths are
 * either restored from the profile or fitted to the texts currently in the rows, and are saved
 * back under the same keys. Because fitting measures the rows that are present,
 * RestoreColumnWidths only gives useful widths after the rows are filled.
 */
#include "platform/ui/report_ctrl.h"

#include "platform/numbers.h"
#include "platform/profile.h"
#include "platform/string_table.h"

#include <algorithm>

namespace riz {

namespace {

// Room beside a text: the cell's inner margins, and in the heading also the
// header button's border and sort mark.
constexpr int kCellMargin = 12;
constexpr int kHeadingMargin = 24;

} // namespace

// Registers the class with wx's run-time type information, so that XRC can create it by name
// through the subclass attribute; this needs the default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(CReportCtrl, wxListCtrl);

bool CReportCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style, const wxValidator& validator, const wxString& name) {
    return wxListCtrl::Create(parent, id, pos, size, style, validator, name);
}

void CReportCtrl::InsertColumns(std::initializer_list<ReportColumn> columns) {
    int index = 0;
    for (const ReportColumn& column : columns) {
        InsertColumn(index,
                     wxString::FromUTF8(LoadStringWithDefault(column.textId, column.defaultText)),
                     column.rightAligned ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT);
        ++index;
    }
}

bool CReportCtrl::SelectItem(int index, bool redraw) {
    wxWindow* previousFocus = wxWindow::FindFocus();
    SetFocus();
    if (index < 0 || index >= GetItemCount())
        return false;
    // The row is both selected and focused, so keyboard navigation in the list continues from it.
    const long state = wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED;
    if (!SetItemState(index, state, state))
        return false;
    EnsureVisible(index);
    if (previousFocus)
        previousFocus->SetFocus();
    if (redraw)
        RefreshItem(index);
    return true;
}

int CReportCtrl::GetSelectedItem() const {
    // Searching after -1 starts at row 0; under single selection the first hit is the only
    // selected row.
    return static_cast<int>(GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

void CReportCtrl::RestoreColumnWidths(const std::string& section, const std::string& keyPrefix,
                                      int storedColumns) {
    const Profile& profile = AppProfile();
    for (int column = 0; column < GetColumnCount(); ++column) {
        // A stored width of 0 or less, a missing key, or a column at or past storedColumns falls
        // back to fitting. For example, with storedColumns 2 and three columns, column 2 is always
        // fitted.
        int width = column < storedColumns
                        ? profile.GetProfileInt(section, keyPrefix + FormatInt(column), 0)
                        : 0;
        if (width <= 0)
            width = GetFittingColumnWidth(column);
        SetColumnWidth(column, width);
    }
}

void CReportCtrl::SaveColumnWidths(const std::string& section, const std::string& keyPrefix,
                                   int storedColumns) const {
    Profile& profile = AppProfile();
    // Columns past storedColumns are not written, so any keys they had keep their old values.
    for (int column = 0; column < std::min(GetColumnCount(), storedColumns); ++column)
        profile.WriteProfileInt(section, keyPrefix + FormatInt(column), GetColumnWidth(column));
}

int CReportCtrl::GetFittingColumnWidth(int column) const {
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    GetColumn(column, heading);
    // Example: a heading 60 pixels wide and a widest cell of 80 pixels give max(60+24, 80+12) =
    // 92.
    int width = GetTextExtent(heading.GetText()).x + kHeadingMargin;
    for (int row = 0; row < GetItemCount(); ++row)
        width = std::max(width, GetTextExtent(GetItemText(row, column)).x + kCellMargin);
    return width;
}

} // namespace riz

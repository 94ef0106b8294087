// The list control of the programs' table-like lists: a report list with
// single selection whose rows the dialogs fill with InsertColumn (or
// InsertColumns from the string table), InsertItem and SetItem, plus
// selecting a row by index and asking for the selected one.
//
// Created either by code (default constructor, then Create) or from XRC as a
// list control with the subclass attribute:
//   <object class="wxListCtrl" name="list" subclass="CReportCtrl">
//     <style>wxLC_REPORT|wxLC_SINGLE_SEL</style>
//   </object>
#pragma once

#include <wx/listctrl.h>

#include <initializer_list>
#include <limits>
#include <string>

namespace riz {

// A column whose heading comes from the string table.
struct ReportColumn {
    unsigned textId;         // string-table id of the heading
    const char* defaultText; // its built-in German text
    bool rightAligned = false;
};

class CReportCtrl : public wxListCtrl {
public:
    CReportCtrl() = default;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_SINGLE_SEL,
                const wxValidator& validator = wxDefaultValidator,
                const wxString& name = wxASCII_STR(wxListCtrlNameStr));

    // Inserts the columns in order; their widths come from
    // RestoreColumnWidths once the rows are in.
    void InsertColumns(std::initializer_list<ReportColumn> columns);

    // Selects and focuses row `index` and scrolls it fully into view; the
    // keyboard focus stays where it was. With `redraw` the row is repainted
    // at once. False, with nothing selected, when the row does not exist.
    bool SelectItem(int index, bool redraw);

    // The first selected row, -1 when none is selected.
    int GetSelectedItem() const;

    // Column widths kept in profile section `section` under the key prefix
    // followed by the column's index ("ColWidth0", "ColWidth1", ...): a
    // stored width wins; a column without one is made as wide as its heading
    // and its widest entry, so both can be read. Called once the rows are in.
    // Only the first `storedColumns` columns are kept; the others are always
    // fitted.
    void RestoreColumnWidths(const std::string& section, const std::string& keyPrefix = "ColWidth",
                             int storedColumns = kAllColumns);
    void SaveColumnWidths(const std::string& section, const std::string& keyPrefix = "ColWidth",
                          int storedColumns = kAllColumns) const;
    static constexpr int kAllColumns = std::numeric_limits<int>::max();

private:
    int GetFittingColumnWidth(int column) const;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CReportCtrl);
};

} // namespace riz

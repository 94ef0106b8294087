// What the sailor database and layout choice dialogs share: their XRC
// resources, and list columns whose headings come from the string table and
// whose widths live in the profile.
#pragma once

#include <initializer_list>
#include <string>

class wxDialog;
class wxWindow;
namespace riz {
class CReportCtrl;
}

namespace database_dialogs {

// Loads the XRC dialog `name` into `dialog` (the resources and the dialogs'
// German texts are made available on first use); throws std::logic_error
// when it is missing.
void LoadDialog(wxDialog* dialog, wxWindow* parent, const char* name);

struct Column {
    unsigned textId;         // string-table id of the heading
    const char* defaultText; // its built-in German text
    int defaultWidth;
    bool rightAligned = false;
};

// Inserts the columns with the widths stored in profile section `section`
// under `keyPrefix` followed by the column's index (as
// CReportCtrl::SaveColumnWidths writes them), else their default widths.
void InsertColumns(riz::CReportCtrl& list, const std::string& section, const std::string& keyPrefix,
                   std::initializer_list<Column> columns);

} // namespace database_dialogs

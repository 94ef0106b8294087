// What the sailor database and layout choice dialogs share: their XRC
// resources, and list columns whose headings come from the string table.
#pragma once

#include <initializer_list>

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
    bool rightAligned = false;
};

// Inserts the columns; their widths come from CReportCtrl::RestoreColumnWidths
// once the rows are in.
void InsertColumns(riz::CReportCtrl& list, std::initializer_list<Column> columns);

} // namespace database_dialogs

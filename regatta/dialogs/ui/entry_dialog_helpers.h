// What the participants and result dialogs share: their XRC resources and
// the columns of their lists.
#pragma once

#include <wx/dialog.h>

#include <initializer_list>
#include <string>

namespace riz {
class CReportCtrl;
}

namespace entry_dialogs {

// Loads the XRC dialog `name` of the participants and result dialogs'
// resources into `dialog`; throws std::logic_error when it is missing.
void LoadDialog(wxDialog* dialog, wxWindow* parent, const char* name);

// The dialogs have no Cancel button: Escape and the close box end them with
// wxID_CANCEL (wx would otherwise press OK for them).
void EndWithoutOkOnEscape(wxDialog* dialog);

struct Column {
    unsigned textId;         // string-table id of the heading
    const char* defaultText; // its built-in German text
    bool rightAligned = false;
};

// Inserts the columns; their widths come with CReportCtrl::RestoreColumnWidths
// once the rows are in.
void InsertColumns(riz::CReportCtrl& list, std::initializer_list<Column> columns);

// "%d" and "%c" of a string-table text replaced in turn.
std::string FormatNumberAndLetter(const std::string& text, int number, const std::string& letter);

} // namespace entry_dialogs

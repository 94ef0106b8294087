// What the participants and result dialogs share: their XRC resources and
// list columns whose widths live in the profile.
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

// Inserts the columns with the widths of profile section `section`
// ("ColWidth0", ... default 40 pixels).
void InsertColumns(riz::CReportCtrl& list, const char* section,
                   std::initializer_list<Column> columns);
// Writes the column widths back to `section`.
void SaveColumnWidths(riz::CReportCtrl& list, const char* section);

// "%d" and "%c" of a string-table text replaced in turn.
std::string FormatNumberAndLetter(const std::string& text, int number, const std::string& letter);

} // namespace entry_dialogs

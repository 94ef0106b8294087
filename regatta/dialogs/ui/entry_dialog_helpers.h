// What the participants and result dialogs share: their XRC resources, their
// ending on Escape and the texts they fill in.
#pragma once

#include <wx/dialog.h>

#include <cstdint>
#include <functional>
#include <string>

namespace entry_dialogs {

// Loads the XRC dialog `name` of the participants and result dialogs'
// resources into `dialog`; throws std::logic_error when it is missing.
void LoadDialog(wxDialog* dialog, wxWindow* parent, const char* name);

// The dialogs have no Cancel button: Escape and the close box end them with
// wxID_CANCEL (wx would otherwise press OK for them), unless `mayEnd`, when
// given, answers false (it tells the user why).
void EndWithoutOkOnEscape(wxDialog* dialog, std::function<bool()> mayEnd = {});

// "%d" and "%c" of a string-table text replaced in turn.
std::string FormatNumberAndLetter(const std::string& text, std::int64_t number,
                                  const std::string& letter);

} // namespace entry_dialogs

// The XRC resources of the channel assignment's and the channel overview's
// dialogs.
#pragma once

class wxDialog;
class wxWindow;

namespace riz {

// Loads the XRC dialog `name` into `dialog` (the resources are made
// available on first use); throws std::logic_error when it is missing.
void LoadChannelDialog(wxDialog* dialog, wxWindow* parent, const char* name);

} // namespace riz

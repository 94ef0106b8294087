// Helpers that the dialogs and frames of both programs share: window
// placements kept in the profile and the exchange of numbers with edit
// fields. The window-free parts live in platform/ (window_placement.h,
// number_field.h, string_table.h, paths.h).
#pragma once

#include <string>

class wxButton;
class wxDialog;
class wxStatusBar;
class wxString;
class wxTextEntry;
class wxTopLevelWindow;
class wxWindow;

namespace riz {

// Applies the placement stored under `key` (profile section "Settings") to a
// window that is not shown yet: its normal rectangle, moved and shrunk where
// needed to lie on a display. The stored show state is not applied; the window
// is left hidden for the caller to show. Without a valid stored placement the
// window is centred on its parent and the result is false.
bool RestoreWindowPlacement(const std::string& key, wxTopLevelWindow* window);

// Stores the window's placement under `key`: its rectangle in screen
// coordinates and its state (1 normal, 2 minimised, 3 maximised).
// A window that does not exist (null or not created) stores nothing.
void SaveWindowPlacement(const std::string& key, wxTopLevelWindow* window);

// Exchange of a number with an edit field, for TransferDataToWindow (saving
// false: the value is written into the field) and TransferDataFromWindow
// (saving true: the field's text is read into the value). Reading never
// fails: the first comma counts as the decimal point and unreadable text
// reads as 0.
void DDX_TextInt(bool saving, wxTextEntry* control, int& value);
// Written with `decimals` digits after the point.
void DDX_TextDouble(bool saving, wxTextEntry* control, double& value, int decimals);

// Gives every button of `window` (and of its children) that has a stock id
// (OK, Cancel, Help, ...) its own label, or wx's label of that id when it has
// none, as plain text. GTK would otherwise draw its stock button, whose text
// follows the system's language ("Cancel") instead of the program's. The ids
// stay, so the buttons keep their stock behaviour.
void SetPlainButtonLabels(wxWindow* window);
// Gives one button `label` as plain text, also where id and label are a stock
// pair (a button relabelled at run time).
void SetPlainButtonLabel(wxButton& button, const wxString& label);

// Fills an empty dialog as both programs' About box: the information icon
// beside `text`, an OK button below, centred on its parent.
void LayOutAboutBox(wxDialog& dialog, const wxString& text);

// Shows "UF", "NUM" and "RF" in the three status bar panes from `firstPane`
// on while Caps Lock, Num Lock and Scroll Lock are on (called when idle).
void UpdateLockKeyPanes(wxStatusBar& statusBar, int firstPane);

} // namespace riz

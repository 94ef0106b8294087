// What the element dialogs share: the colour and font dialogs on the layout's
// colour and font values, whole-number fields checked on OK and the
// conversions between the layout's texts and the edit fields.
#pragma once

#include "editor/core/code_table.h"
#include "platform/geometry.h"
#include "platform/log_font.h"

#include <string>

class wxString;
class wxTextCtrl;
class wxWindow;

// The program's code table; the built-in codes where none is installed.
const CCodeTable& CurrentCodeTable();

// The colour dialog with `colour` preset; true with the chosen colour in it.
bool ChooseElementColour(wxWindow* parent, riz::Colour& colour);

// The font dialog (no effects, no colour) on `font` at `pointSize`. True
// after OK with the chosen size in `tenthsOfPoint` and the chosen face, weight
// and slant in `font`; each of these stays as stored while the dialog's
// choice leaves it as it was shown.
bool ChooseElementFont(riz::LogFont& font, double pointSize, int& tenthsOfPoint);

// The field holds a whole number (blanks around it allowed); otherwise the
// German message is shown, the field gets the focus and the answer is false.
bool CheckWholeNumberField(wxTextCtrl* field);
// As CheckWholeNumberField, and the number lies within low..high.
bool CheckWholeNumberField(wxTextCtrl* field, int low, int high);

// Layout texts keep "\r\n" between lines, the edit fields "\n".
wxString TextToField(const std::string& text);
std::string TextFromField(const wxString& text);

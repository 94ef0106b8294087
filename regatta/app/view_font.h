// The font the regatta views draw in, which the view font's chooser also
// starts from.
#pragma once

#include <string>
#include <wx/font.h>

// The views' font: `face` (the desktop's font for none) at `tenths` tenths of
// a point, in the installed family that draws it, which is the family the
// view font's chooser shows for it.
wxFont CreateViewFont(const std::string& face, int tenths, wxFontWeight weight);

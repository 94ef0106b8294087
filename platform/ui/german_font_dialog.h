// The font dialog of both programs: wx's, whose GTK chooser shows a German
// sample text. GTK takes its sample from the character locale, which the
// programs leave English (only the message language is German).
#pragma once

#include <optional>
#include <wx/fontdlg.h>

namespace riz {

class GermanFontDialog : public wxFontDialog {
public:
    GermanFontDialog(wxWindow* parent, const wxFontData& data);
};

// The font chosen in the dialog, as GTK's chooser holds it; the size in
// tenths of a point, as both programs keep it.
struct ChosenFont {
    wxString family;
    int weight = wxFONTWEIGHT_NORMAL;
    bool italic = false;
    int tenthsOfPoint = 0;
};

// The font dialog without effects (no colour, underline or strike-out) on
// `shown`; after OK the chosen font, read from the chooser itself since wx's
// chosen font keeps whole points only. Nothing after Cancel.
std::optional<ChosenFont> ChooseFont(wxWindow* parent, const wxFont& shown);

} // namespace riz

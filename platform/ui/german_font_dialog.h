// The font dialog of both programs: wx's, whose GTK chooser shows a German
// sample text. GTK takes its sample from the character locale, which the
// programs leave English (only the message language is German).
#pragma once

#include <wx/fontdlg.h>

namespace riz {

class GermanFontDialog : public wxFontDialog {
public:
    GermanFontDialog(wxWindow* parent, const wxFontData& data);
};

} // namespace riz

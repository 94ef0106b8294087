#include "platform/ui/german_font_dialog.h"

#include <gtk/gtk.h>

namespace riz {

namespace {

// A sentence with every letter, umlauts and ß included.
constexpr char kGermanSample[] = "Falsches Üben von Xylophonmusik quält jeden größeren Zwerg.";

} // namespace

// wx makes GTK's chooser when the dialog is made, so it takes the text
// before it is shown.
GermanFontDialog::GermanFontDialog(wxWindow* parent, const wxFontData& data)
    : wxFontDialog(parent, data) {
    gtk_font_chooser_set_preview_text(GTK_FONT_CHOOSER(GetHandle()), kGermanSample);
}

} // namespace riz

#include "platform/ui/german_font_dialog.h"

#include <cmath>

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

std::optional<ChosenFont> ChooseFont(wxWindow* parent, const wxFont& shown) {
    wxFontData data;
    data.SetInitialFont(shown);
    data.EnableEffects(false);
    GermanFontDialog dialog(parent, data);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    PangoFontDescription* font =
        gtk_font_chooser_get_font_desc(GTK_FONT_CHOOSER(dialog.GetHandle()));
    if (!font)
        return std::nullopt;
    ChosenFont chosen;
    const char* family = pango_font_description_get_family(font);
    chosen.family = wxString::FromUTF8(family ? family : "");
    chosen.weight = pango_font_description_get_weight(font);
    chosen.italic = pango_font_description_get_style(font) != PANGO_STYLE_NORMAL;
    chosen.tenthsOfPoint =
        static_cast<int>(std::lround(pango_font_description_get_size(font) * 10.0 / PANGO_SCALE));
    pango_font_description_free(font);
    return chosen;
}

} // namespace riz

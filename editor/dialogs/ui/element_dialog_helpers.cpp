#include "editor/dialogs/ui/element_dialog_helpers.h"

#include "layout/ui/wx_font.h"
#include "platform/message_box.h"
#include "platform/number_field.h"
#include "platform/numbers.h"
#include "platform/ui/german_font_dialog.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <wx/colordlg.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

namespace {

wxColour ToWx(riz::Colour colour) {
    return wxColour(riz::RedOf(colour), riz::GreenOf(colour), riz::BlueOf(colour));
}

bool RefuseField(wxTextCtrl* field, const std::string& message) {
    riz::ShowMessageBox(message, riz::MsgButtons::Ok, riz::MsgIcon::Exclamation);
    field->SetFocus();
    field->SelectAll();
    return false;
}

} // namespace

const CCodeTable& CurrentCodeTable() {
    static const CCodeTable builtIn;
    return g_pCodeTable ? *g_pCodeTable : builtIn;
}

bool ChooseElementColour(wxWindow* parent, riz::Colour& colour) {
    wxColourData data;
    data.SetColour(ToWx(colour));
    wxColourDialog dialog(parent, &data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const wxColour chosen = dialog.GetColourData().GetColour();
    colour = riz::MakeColour(chosen.Red(), chosen.Green(), chosen.Blue());
    return true;
}

bool ChooseElementFont(riz::LogFont& font, double pointSize, int& tenthsOfPoint) {
    wxFont shown(WxFontInfo(font, pointSize));
    // The dialog lists installed families only: a face that is not installed
    // is shown as the family that draws it.
    const wxString family = InstalledFamily(shown);
    shown.SetFaceName(family);
    wxFontData data;
    data.SetInitialFont(shown);
    data.EnableEffects(false);
    riz::GermanFontDialog dialog(nullptr, data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Read from the toolkit's chooser itself: wx's chosen font keeps whole
    // points only.
    PangoFontDescription* chosen =
        gtk_font_chooser_get_font_desc(GTK_FONT_CHOOSER(dialog.GetHandle()));
    if (!chosen)
        return false;
    const char* chosenFamily = pango_font_description_get_family(chosen);
    const wxString face = wxString::FromUTF8(chosenFamily ? chosenFamily : "");
    const int weight = pango_font_description_get_weight(chosen);
    const bool italic = pango_font_description_get_style(chosen) != PANGO_STYLE_NORMAL;
    const double points = pango_font_description_get_size(chosen) / double(PANGO_SCALE);
    pango_font_description_free(chosen);

    if (face != family) {
        font.faceName = face.utf8_string();
        riz::CutFaceName(font.faceName);
    }
    if (weight != shown.GetNumericWeight())
        font.weight = weight;
    if (italic != (shown.GetStyle() != wxFONTSTYLE_NORMAL))
        font.italic = italic ? 1 : 0;
    tenthsOfPoint = static_cast<int>(std::lround(points * 10.0));
    return true;
}

bool CheckWholeNumberField(wxTextCtrl* field) {
    int value = 0;
    if (!riz::ParseWholeNumber(field->GetValue().utf8_string(), value))
        return RefuseField(field, "Bitte geben Sie eine ganze Zahl ein.");
    return true;
}

bool CheckWholeNumberField(wxTextCtrl* field, int low, int high) {
    int value = 0;
    if (!riz::ParseWholeNumber(field->GetValue().utf8_string(), value))
        return RefuseField(field, "Bitte geben Sie eine ganze Zahl ein.");
    if (value < low || value > high)
        return RefuseField(field, "Bitte geben Sie eine Zahl zwischen " + riz::FormatInt(low) +
                                      " und " + riz::FormatInt(high) + " ein.");
    return true;
}

wxString TextToField(const std::string& text) {
    wxString field = wxString::FromUTF8(text);
    field.Replace("\r\n", "\n");
    return field;
}

std::string TextFromField(const wxString& text) {
    wxString stored = text;
    stored.Replace("\r\n", "\n");
    stored.Replace("\n", "\r\n");
    return stored.utf8_string();
}

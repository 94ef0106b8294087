#include "editor/dialogs/ui/element_dialog_helpers.h"

#include "platform/message_box.h"
#include "platform/numbers.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <wx/colordlg.h>
#include <wx/fontdlg.h>
#include <wx/textctrl.h>

namespace {

wxColour ToWx(riz::Colour colour) {
    return wxColour(riz::RedOf(colour), riz::GreenOf(colour), riz::BlueOf(colour));
}

// A whole number with optional blanks around it and a leading '+'.
bool ParseWholeNumber(std::string_view text, int& value) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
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

bool ChooseElementFont(riz::LogFont& font, int& tenthsOfPoint) {
    wxFontInfo info(wxSize(0, font.height == 0 ? 16 : std::abs(font.height)));
    info.FaceName(wxString::FromUTF8(font.faceName)).Italic(font.italic != 0);
    if (font.weight > 0)
        info.Weight(font.weight);
    wxFontData data;
    data.SetInitialFont(wxFont(info));
    data.EnableEffects(false);
    wxFontDialog dialog(nullptr, data);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const wxFont chosen = dialog.GetFontData().GetChosenFont();
    font.faceName = chosen.GetFaceName().utf8_string();
    riz::CutFaceName(font.faceName);
    font.weight = chosen.GetNumericWeight();
    font.italic = chosen.GetStyle() == wxFONTSTYLE_NORMAL ? 0 : 1;
    tenthsOfPoint = static_cast<int>(std::lround(chosen.GetFractionalPointSize() * 10.0));
    return true;
}

bool CheckWholeNumberField(wxTextCtrl* field) {
    int value = 0;
    if (!ParseWholeNumber(field->GetValue().utf8_string(), value))
        return RefuseField(field, "Bitte geben Sie eine ganze Zahl ein.");
    return true;
}

bool CheckWholeNumberField(wxTextCtrl* field, int low, int high) {
    int value = 0;
    if (!ParseWholeNumber(field->GetValue().utf8_string(), value))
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

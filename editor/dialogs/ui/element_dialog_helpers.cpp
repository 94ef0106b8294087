/*
 * Helpers shared by the element dialogs. They move layout colours and fonts into and out of the
 * colour and font dialogs, check whole-number fields when OK is pressed, and convert line ends
 * between stored texts and edit fields.
 */
#include "editor/dialogs/ui/element_dialog_helpers.h"

#include "layout/ui/wx_font.h"
#include "platform/message_box.h"
#include "platform/number_field.h"
#include "platform/numbers.h"
#include "platform/ui/german_font_dialog.h"

#include <optional>
#include <string_view>
#include <wx/colordlg.h>
#include <wx/textctrl.h>

namespace {

wxColour ToWx(riz::Colour colour) {
    return wxColour(riz::RedOf(colour), riz::GreenOf(colour), riz::BlueOf(colour));
}

// Always returns false, so a check can return its result directly. The focus and the full
// selection put the refused text ready to be retyped.
bool RefuseField(wxTextCtrl* field, const std::string& message) {
    riz::ShowMessageBox(message, riz::MsgButtons::Ok, riz::MsgIcon::Exclamation);
    field->SetFocus();
    field->SelectAll();
    return false;
}

} // namespace

const CCodeTable& CurrentCodeTable() {
    // The built-in table is a function-local static, built on first use and shared by every caller
    // while g_pCodeTable is null.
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
    const std::optional<riz::ChosenFont> chosen = riz::ChooseFont(nullptr, shown);
    if (!chosen)
        return false;
    // Because only a changed family is written back, a stored face that is not installed comes
    // back unchanged unless the user picks another family.
    if (chosen->family != family) {
        font.faceName = chosen->family.utf8_string();
        riz::CutFaceName(font.faceName);
    }
    if (chosen->weight != shown.GetNumericWeight())
        font.weight = chosen->weight;
    if (chosen->italic != (shown.GetStyle() != wxFONTSTYLE_NORMAL))
        font.italic = chosen->italic ? 1 : 0;
    // The size is taken whether or not it changed.
    tenthsOfPoint = chosen->tenthsOfPoint;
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
    // Both bounds are inclusive. With low 0 and high 100, a value of 100 passes and 101 is refused
    // with a message naming both bounds.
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
    // Collapsing "\r\n" first keeps an existing pair from becoming "\r\r\n" in the second step.
    // For example, "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    stored.Replace("\r\n", "\n");
    stored.Replace("\n", "\r\n");
    return stored.utf8_string();
}

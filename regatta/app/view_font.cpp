#include "regatta/app/view_font.h"

#include "layout/ui/wx_font.h"

#include <wx/settings.h>

wxFont CreateViewFont(const std::string& face, int tenths, wxFontWeight weight) {
    const wxString stored = face.empty()
                                ? wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName()
                                : wxString::FromUTF8(face);
    // wx refuses a face that is not installed; the family drawn in its place
    // is named instead, which is installed.
    const wxString family = InstalledFamily(wxFont(wxFontInfo().FaceName(stored)));
    return wxFont(wxFontInfo(tenths / 10.0).FaceName(family).Weight(weight));
}

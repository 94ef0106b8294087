/*
 * Builds wx font descriptions from stored layout fonts, and asks pango, through a new context on
 * the default cairo font map, which family it actually loads for a wx font.
 */
#include "layout/ui/wx_font.h"

#include <wx/fontutil.h>

#include <pango/pangocairo.h>

#include <algorithm>

wxFontInfo WxFontInfo(const riz::LogFont& font, double points) {
    // Clamps the size here, so callers may pass any stored height.
    wxFontInfo info(std::min(points, kMaxFontPoints));
    info.FaceName(font.faceName.empty() ? wxString("Sans") : wxString::FromUTF8(font.faceName))
        .Italic(font.italic != 0)
        .Underlined(font.underline != 0)
        .Strikethrough(font.strikeOut != 0);
    if (font.weight > 0)
        info.Weight(std::min(font.weight, int(wxFONTWEIGHT_MAX)));
    return info;
}

wxString InstalledFamily(const wxFont& font) {
    wxString family = font.GetFaceName();
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // When pango loads no font, the face name that wx holds is returned unchanged.
    if (PangoFont* loaded =
            pango_context_load_font(context, font.GetNativeFontInfo()->description)) {
        PangoFontDescription* description = pango_font_describe(loaded);
        if (const char* name = pango_font_description_get_family(description))
            family = wxString::FromUTF8(name);
        pango_font_description_free(description);
        g_object_unref(loaded);
    }
    g_object_unref(context);
    return family;
}

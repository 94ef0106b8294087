// wx fonts for the layout's stored fonts. wx sizes fonts in points (its pixel
// sizes are cell heights, not the em a stored negative height means), so a
// stored font reaches wx with its size in points; and the family that the
// toolkit draws a face in, which may stand in for a face not installed.
#pragma once

#include "layout/draw_surface.h"
#include "platform/log_font.h"

#include <wx/font.h>

// The largest size handed to wx: kMaxFontEm pixels at the screen's 96 pixels
// per inch, where pango draws a point as 96/72 pixels.
inline constexpr double kMaxFontPoints = kMaxFontEm * 72 / 96;

// The wx description of `font` at `points` (at most kMaxFontPoints): face
// ("Sans" for none), weight (within wx's 1 to 1000; none for 0 or less),
// slant, underline and strike-out; the stored height is left out.
wxFontInfo WxFontInfo(const riz::LogFont& font, double points);

// The installed family that draws `font`: its own face when that is
// installed, else the one fontconfig puts in its place (a metric-compatible
// one for the usual Windows faces).
wxString InstalledFamily(const wxFont& font);

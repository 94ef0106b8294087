#include "layout/ui/dc_surface.h"

#include "layout/one_run_text.h"
#include "layout/ui/wx_font.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/fontutil.h>
#include <wx/image.h>

#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// The nearest device coordinate, clamped to the int range: text positions
// come from coordinates anywhere in that range.
int RoundToCoordinate(double value) {
    if (std::isnan(value))
        return 0;
    return int(std::clamp(std::round(value), double(INT_MIN), double(INT_MAX)));
}

// Whether the coordinate is a whole unit.
bool IsWhole(double value) {
    return value == std::floor(value);
}

// How finely a picture's target is placed where its edges lie between units:
// a power of two, so that scaling by it is exact.
inline constexpr int kSubunits = 256;

// GDI's background colour for opaque text.
inline constexpr riz::Colour kOpaqueTextBackground = 0x00FFFFFF;
// A font height of 0 asks for the default size.
inline constexpr double kDefaultFontSize = 16.0;

wxColour ToWx(riz::Colour colour) {
    return wxColour(riz::RedOf(colour), riz::GreenOf(colour), riz::BlueOf(colour));
}

wxString ToWx(std::string_view text) {
    return wxString::FromUTF8(text.data(), text.size());
}

// How many logical units of `dc` a point of a wxFont's size takes. Each kind
// of DC sizes fonts its own way (a printer DC by the screen's resolution,
// not its own; wx's pixel sizes are cell heights, not ems), so a text is
// measured on the DC and by pango itself at a known em.
double MeasureUnitsPerPoint(wxDC& dc) {
    constexpr int kEm = 1000;
    // Large on the device, whatever the scale (the preview shrinks a
    // printer's page onto a bitmap), so that whole pixels make no error.
    double scaleX = 1;
    double scaleY = 1;
    dc.GetUserScale(&scaleX, &scaleY);
    const double points = std::clamp(kEm * 0.75 / scaleX, 1.0, 1e5);
    const char* const sample = "Regatta 2024";
    const wxFont font(wxFontInfo(points).FaceName("Liberation Sans"));
    dc.SetFont(font);
    wxCoord onDc = 0;
    wxCoord height = 0;
    dc.GetTextExtent(sample, &onDc, &height);

    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* description =
        pango_font_description_copy(font.GetNativeFontInfo()->description);
    pango_font_description_set_absolute_size(description, kEm * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, sample, -1);
    int atEm = 0;
    pango_layout_get_pixel_size(layout, &atEm, nullptr);
    pango_font_description_free(description);
    g_object_unref(layout);
    g_object_unref(context);
    if (onDc <= 0 || atEm <= 0)
        return dc.GetPPI().y > 0 ? dc.GetPPI().y / 72.0 : 1.0;
    return double(onDc) / atEm * kEm / points;
}

// The largest em in the DC's logical units, as its scale stands.
double MaxFontEmOn(const wxDC& dc) {
    double scaleX = 1;
    double scaleY = 1;
    dc.GetUserScale(&scaleX, &scaleY);
    return MaxFontEm(std::max(std::abs(scaleX), std::abs(scaleY)));
}

} // namespace

DcSurface::DcSurface(wxDC& dc)
    : dc_(dc), unitsPerPoint_(MeasureUnitsPerPoint(dc)), maxFontEm_(MaxFontEmOn(dc)) {
    ApplyState();
}

void DcSurface::ApplyState() {
    SetPen(state_.pen);
    SetBrush(state_.brush);
    SetFont(state_.font);
    SetTextColour(state_.textColour);
    SetBackgroundMode(state_.background);
    SetRasterOp(state_.rasterOp);
}

void DcSurface::SetPen(const DrawPen& pen) {
    state_.pen = pen;
    if (pen.style == PenStyle::Null)
        dc_.SetPen(*wxTRANSPARENT_PEN);
    else
        dc_.SetPen(wxPen(ToWx(pen.colour), std::max(1, pen.width),
                         pen.style == PenStyle::Dash ? wxPENSTYLE_SHORT_DASH : wxPENSTYLE_SOLID));
}

void DcSurface::SetBrush(const DrawBrush& brush) {
    state_.brush = brush;
    if (brush.style == BrushStyle::Null)
        dc_.SetBrush(*wxTRANSPARENT_BRUSH);
    else
        dc_.SetBrush(wxBrush(ToWx(brush.colour)));
}

void DcSurface::SetFont(const riz::LogFont& font) {
    state_.font = font;
    const auto select = [&](double em) {
        em = std::min(std::max(em, 1.0), maxFontEm_);
        dc_.SetFont(wxFont(WxFontInfo(font, em / unitsPerPoint_)));
        return em;
    };
    // A negative height is the em, a positive one the cell height: the em
    // whose ascent plus descent is that height.
    const double height = font.height == 0 ? kDefaultFontSize : std::abs(double(font.height));
    const double em = select(height);
    if (font.height > 0) {
        const int cell = dc_.GetCharHeight();
        if (cell > 0)
            select(height * em / cell);
    }
}

void DcSurface::SetTextColour(riz::Colour colour) {
    state_.textColour = colour;
    dc_.SetTextForeground(ToWx(colour));
}

void DcSurface::SetBackgroundMode(BackgroundMode mode) {
    state_.background = mode;
    dc_.SetBackgroundMode(mode == BackgroundMode::Opaque ? wxBRUSHSTYLE_SOLID
                                                         : wxBRUSHSTYLE_TRANSPARENT);
    dc_.SetTextBackground(ToWx(kOpaqueTextBackground));
}

void DcSurface::SetRasterOp(RasterOp op) {
    state_.rasterOp = op;
    // Only a change reaches the DC: some DCs (SVG) know nothing but copying.
    if (op == dcRasterOp_)
        return;
    dcRasterOp_ = op;
    dc_.SetLogicalFunction(op == RasterOp::Xor ? wxXOR : wxCOPY);
}

void DcSurface::RestoreState() {
    if (saved_.empty())
        throw std::logic_error("RestoreState without SaveState");
    state_ = saved_.back();
    saved_.pop_back();
    ApplyState();
}

std::optional<riz::Rect> DcSurface::ShownArea() const {
    const wxSize size = dc_.GetSize();
    // wx rounds to the nearest logical unit: one more each way covers the
    // units the edge pixels show part of.
    return riz::Rect{dc_.DeviceToLogicalX(0), dc_.DeviceToLogicalY(0), dc_.DeviceToLogicalX(size.x),
                     dc_.DeviceToLogicalY(size.y)}
        .Normalized()
        .Inflated(1, 1);
}

void DcSurface::DeviceClipRect(const riz::Rect& rect) {
    const riz::Rect r = rect.Normalized();
    dc_.DestroyClippingRegion();
    dc_.SetClippingRegion(r.left, r.top, r.Width(), r.Height());
}

void DcSurface::ResetClip() {
    dc_.DestroyClippingRegion();
}

void DcSurface::DeviceLine(riz::Point from, riz::Point to) {
    dc_.DrawLine(from.x, from.y, to.x, to.y);
}

void DcSurface::DeviceRectangle(const riz::Rect& rect) {
    const riz::Rect r = rect.Normalized();
    dc_.DrawRectangle(r.left, r.top, r.Width(), r.Height());
}

void DcSurface::DeviceEllipse(const riz::Rect& rect) {
    const riz::Rect r = rect.Normalized();
    dc_.DrawEllipse(r.left, r.top, r.Width(), r.Height());
}

void DcSurface::DeviceText(riz::Point reference, std::string_view text) {
    const wxString run = ToWx(OneRunText(text));
    wxCoord width = 0;
    wxCoord height = 0;
    dc_.GetTextExtent(run, &width, &height);
    // The top-left corner of the text box in the text's own direction, then
    // turned with the text around the reference point.
    double left = 0;
    if (state_.align.x == TextAlignX::Center)
        left = -width / 2.0;
    else if (state_.align.x == TextAlignX::Right)
        left = -width;
    const double top = state_.align.y == TextAlignY::Top ? 0 : -height;
    const double degrees = state_.font.escapement / 10.0;
    if (degrees == 0) {
        dc_.DrawText(run, RoundToCoordinate(reference.x + left),
                     RoundToCoordinate(reference.y + top));
        return;
    }
    const double angle = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Counter-clockwise on a y-down device: along the text is (c, -s), down
    // the text is (s, c).
    const double x = reference.x + left * c + top * s;
    const double y = reference.y - left * s + top * c;
    dc_.DrawRotatedText(run, RoundToCoordinate(x), RoundToCoordinate(y), degrees);
}

void DcSurface::DeviceDib(double x, double y, double width, double height, const DibView& dib) {
    if (width == 0 || height == 0 || dib.Width() <= 0 || dib.Height() <= 0)
        return;
    std::vector<std::uint8_t> rgb = DibToRgb(dib);
    wxImage image(dib.Width(), dib.Height(), rgb.data(), true);
    if (width < 0)
        image = image.Mirror(true);
    if (height < 0)
        image = image.Mirror(false);
    wxBitmap bitmap(image);
    wxMemoryDC source(bitmap);
    const double left = std::min(x, x + width);
    const double top = std::min(y, y + height);
    const double right = std::max(x, x + width);
    const double bottom = std::max(y, y + height);
    if (IsWhole(left) && IsWhole(top) && IsWhole(right) && IsWhole(bottom)) {
        dc_.StretchBlit(RoundToCoordinate(left), RoundToCoordinate(top),
                        RoundToCoordinate(right - left), RoundToCoordinate(bottom - top), &source,
                        0, 0, dib.Width(), dib.Height());
        return;
    }
    // wx places a picture in whole logical units only: edges between units
    // are placed in units kSubunits times smaller for the one call, as wx
    // itself stretches a blit by changing the DC's scale.
    double scaleX = 1;
    double scaleY = 1;
    dc_.GetUserScale(&scaleX, &scaleY);
    const wxPoint origin = dc_.GetLogicalOrigin();
    dc_.SetUserScale(scaleX / kSubunits, scaleY / kSubunits);
    dc_.SetLogicalOrigin(riz::SaturateToInt(std::int64_t(origin.x) * kSubunits),
                         riz::SaturateToInt(std::int64_t(origin.y) * kSubunits));
    const auto subunit = [](double value) { return RoundToCoordinate(value * kSubunits); };
    const int subLeft = subunit(left);
    const int subTop = subunit(top);
    dc_.StretchBlit(subLeft, subTop, riz::SubtractSaturated(subunit(right), subLeft),
                    riz::SubtractSaturated(subunit(bottom), subTop), &source, 0, 0, dib.Width(),
                    dib.Height());
    dc_.SetLogicalOrigin(origin.x, origin.y);
    dc_.SetUserScale(scaleX, scaleY);
}

riz::Size DcSurface::MeasureText(std::string_view text) const {
    wxCoord width = 0;
    wxCoord height = 0;
    dc_.GetTextExtent(ToWx(OneRunText(text)), &width, &height);
    return {width, height};
}

int DcSurface::GetCharHeight() const {
    return dc_.GetCharHeight();
}

riz::Size DcSurface::GetResolution() const {
    const wxSize ppi = dc_.GetPPI();
    return {ppi.x, ppi.y};
}

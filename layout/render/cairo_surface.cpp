/*
 * Draws onto a cairo context in device units. CairoSurface keeps pen, brush, font, alignment and
 * raster operation in state_, with a stack in saved_. Every drawing call applies the raster
 * operation from that state before drawing, and text calls also apply the font. The target extent
 * and the font size cap are measured once, when the surface is made. CairoPdfDocument creates an
 * A4 PDF scaled to the given dots per inch, and CairoPngImage creates a white RGB24 image. Each
 * owns its context and surface and puts a CairoSurface over them.
 */
#include "layout/render/cairo_surface.h"

#include "layout/one_run_text.h"
#include "platform/errors.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// GDI's background colour for opaque text.
inline constexpr riz::Colour kOpaqueTextBackground = 0x00FFFFFF;
// A font height of 0 asks for the default size.
inline constexpr double kDefaultFontSize = 16.0;

// Channels of 0 to 255 become cairo's 0 to 1.
void SetColour(cairo_t* cr, riz::Colour colour) {
    cairo_set_source_rgb(cr, riz::RedOf(colour) / 255.0, riz::GreenOf(colour) / 255.0,
                         riz::BlueOf(colour) / 255.0);
}

// Clamping first keeps an out-of-range double from overflowing the int conversion.
int ToCoordinate(double value) {
    return int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

// The whole extent of the context's target in its user space, whatever it
// is clipped to now.
riz::Rect TargetExtent(cairo_t* cr) {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    // The clip belongs to the saved graphics state, so restore brings back the current clip after
    // the reset has let the whole target be measured.
    cairo_save(cr);
    cairo_reset_clip(cr);
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    cairo_restore(cr);
    return {ToCoordinate(std::floor(left)), ToCoordinate(std::floor(top)),
            ToCoordinate(std::ceil(right)), ToCoordinate(std::ceil(bottom))};
}

// The largest em in the context's user space, as its transformation stands.
double MaxFontEmOn(cairo_t* cr) {
    // Transforms the unit vectors along x and y into device space. The longer of the two lengths
    // is the largest device scale. At a uniform scale of 0.24, both lengths are 0.24.
    double alongX = 1;
    double alongXy = 0;
    double alongYx = 0;
    double alongY = 1;
    cairo_user_to_device_distance(cr, &alongX, &alongXy);
    cairo_user_to_device_distance(cr, &alongYx, &alongY);
    return MaxFontEm(std::max(std::hypot(alongX, alongXy), std::hypot(alongYx, alongY)));
}

} // namespace

// shown_ and maxFontEm_ come from the context as it stands now, so the context's transformation
// must already be final when the surface is made.
CairoSurface::CairoSurface(cairo_t* cairo, riz::Size resolution)
    : cairo_(cairo), resolution_(resolution), shown_(TargetExtent(cairo)),
      maxFontEm_(MaxFontEmOn(cairo)) {}

void CairoSurface::RestoreState() {
    // Only the surface's own drawing state is restored here; the cairo context's state is not
    // touched.
    if (saved_.empty())
        throw std::logic_error("RestoreState without SaveState");
    state_ = saved_.back();
    saved_.pop_back();
}

void CairoSurface::DeviceClipRect(const riz::Rect& rect) {
    // Normalizing lets rectangles with negative sizes clip correctly. Resetting first makes the
    // new clip replace the old one rather than intersect with it.
    const riz::Rect r = rect.Normalized();
    cairo_reset_clip(cairo_);
    cairo_rectangle(cairo_, r.left, r.top, r.Width(), r.Height());
    cairo_clip(cairo_);
}

void CairoSurface::ResetClip() {
    cairo_reset_clip(cairo_);
}

void CairoSurface::ApplyFont() const {
    const riz::LogFont& font = state_.font;
    // A weight of 600 or more draws bold, so 700 is bold and 400 is normal.
    cairo_select_font_face(cairo_, font.faceName.empty() ? "sans-serif" : font.faceName.c_str(),
                           font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           font.weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    double size = kDefaultFontSize;
    // Negative heights are em sizes, positive ones are cell heights, and 0 gives 16. For example,
    // height 20 measured with ascent plus descent of 23 gives 20 × 20 / 23, about 17.4. Both sizes
    // are capped by maxFontEm_.
    if (font.height < 0) {
        size = -double(font.height); // the character height is the em size
    } else if (font.height > 0) {
        // A cell height: the size whose ascent plus descent is that height.
        const double measured = std::min(double(font.height), maxFontEm_);
        cairo_set_font_size(cairo_, measured);
        cairo_font_extents_t extents;
        cairo_font_extents(cairo_, &extents);
        const double cell = extents.ascent + extents.descent;
        size = cell > 0 ? font.height * measured / cell : font.height;
    }
    cairo_set_font_size(cairo_, std::min(size, maxFontEm_));
}

void CairoSurface::ApplyOperator() const {
    // Xor maps to cairo's DIFFERENCE operator; every other raster operation draws OVER.
    cairo_set_operator(cairo_, state_.rasterOp == RasterOp::Xor ? CAIRO_OPERATOR_DIFFERENCE
                                                                : CAIRO_OPERATOR_OVER);
}

void CairoSurface::StrokeWithPen() {
    // A null pen still discards the path, so it cannot leak into the next drawing.
    if (state_.pen.style == PenStyle::Null) {
        cairo_new_path(cairo_);
        return;
    }
    // A pen width of 0 draws 1 unit wide.
    cairo_set_line_width(cairo_, std::max(1, state_.pen.width));
    if (state_.pen.style == PenStyle::Dash) {
        // The dash unit scales with the horizontal resolution. At 300 dpi the unit is 3.125,
        // giving 18.75 on and 6.25 off; at 96 dpi or less the pattern is 6 on, 2 off.
        const double unit = std::max(1.0, resolution_.cx / 96.0);
        const double dashes[] = {6 * unit, 2 * unit};
        cairo_set_dash(cairo_, dashes, 2, 0);
    } else {
        cairo_set_dash(cairo_, nullptr, 0, 0);
    }
    SetColour(cairo_, state_.pen.colour);
    cairo_stroke(cairo_);
}

void CairoSurface::FillWithBrush(bool preserve) {
    if (state_.brush.style == BrushStyle::Null)
        return;
    SetColour(cairo_, state_.brush.colour);
    if (preserve)
        cairo_fill_preserve(cairo_);
    else
        cairo_fill(cairo_);
}

void CairoSurface::DeviceLine(riz::Point from, riz::Point to) {
    ApplyOperator();
    // Offsetting by half a unit centres a 1-unit line on the pixel row or column, so it covers
    // whole pixels instead of two half pixels.
    cairo_move_to(cairo_, from.x + 0.5, from.y + 0.5);
    cairo_line_to(cairo_, to.x + 0.5, to.y + 0.5);
    StrokeWithPen();
}

void CairoSurface::DeviceRectangle(const riz::Rect& rect) {
    const riz::Rect r = rect.Normalized();
    ApplyOperator();
    cairo_rectangle(cairo_, r.left, r.top, r.Width(), r.Height());
    FillWithBrush(false);
    // A null brush leaves the fill path in place, so it is cleared before the outline path is
    // built.
    cairo_new_path(cairo_);
    // The outline lies inside the rectangle, as a device context draws it.
    const double inset = std::max(1, state_.pen.width) / 2.0;
    cairo_rectangle(cairo_, r.left + inset, r.top + inset, std::max(0.0, r.Width() - 2 * inset),
                    std::max(0.0, r.Height() - 2 * inset));
    StrokeWithPen();
}

void CairoSurface::DeviceEllipse(const riz::Rect& rect) {
    const riz::Rect r = rect.Normalized();
    if (r.Width() <= 0 || r.Height() <= 0)
        return;
    ApplyOperator();
    // The scaling applies only while the path is built. Restoring before the stroke keeps the line
    // width from being stretched by the radii, while the path survives the restore.
    cairo_save(cairo_);
    cairo_translate(cairo_, r.left + r.Width() / 2.0, r.top + r.Height() / 2.0);
    cairo_scale(cairo_, r.Width() / 2.0, r.Height() / 2.0);
    cairo_arc(cairo_, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cairo_);
    FillWithBrush(true);
    StrokeWithPen();
}

void CairoSurface::DeviceText(riz::Point reference, std::string_view text) {
    const std::string run = OneRunText(text);
    ApplyOperator();
    ApplyFont();
    cairo_font_extents_t font;
    cairo_font_extents(cairo_, &font);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo_, run.c_str(), &extents);
    const double width = extents.x_advance;

    cairo_save(cairo_);
    cairo_translate(cairo_, reference.x, reference.y);
    // Escapement counts counter-clockwise; cairo turns clockwise (y down).
    cairo_rotate(cairo_, -state_.font.escapement / 10.0 * std::numbers::pi / 180.0);
    double left = 0;
    if (state_.align.x == TextAlignX::Center)
        left = -width / 2;
    else if (state_.align.x == TextAlignX::Right)
        left = -width;
    // Any vertical alignment other than Top puts the reference point at the bottom of the cell.
    // For example, ascent 12 and descent 4 give top -16 and baseline -4.
    const double top = state_.align.y == TextAlignY::Top ? 0 : -(font.ascent + font.descent);
    if (state_.background == BackgroundMode::Opaque) {
        SetColour(cairo_, kOpaqueTextBackground);
        cairo_rectangle(cairo_, left, top, width, font.ascent + font.descent);
        cairo_fill(cairo_);
    }
    SetColour(cairo_, state_.textColour);
    const double baseline = top + font.ascent;
    cairo_move_to(cairo_, left, baseline);
    cairo_show_text(cairo_, run.c_str());
    // For example, ascent 24 gives thickness 2: the underline spans baseline+2 to +4, and the
    // strike-out starts 8 above the baseline.
    const double thickness = std::max(1.0, font.ascent / 12);
    if (state_.font.underline)
        cairo_rectangle(cairo_, left, baseline + thickness, width, thickness);
    if (state_.font.strikeOut)
        cairo_rectangle(cairo_, left, baseline - font.ascent / 3, width, thickness);
    // One fill paints both decoration rectangles in the text colour; with neither set, the path is
    // empty and nothing is drawn.
    cairo_fill(cairo_);
    cairo_restore(cairo_);
}

void CairoSurface::DeviceDib(double x, double y, double width, double height, const DibView& dib) {
    // Negative sizes pass this check and mirror the picture through the negative scale below.
    if (width == 0 || height == 0 || dib.Width() <= 0 || dib.Height() <= 0)
        return;
    const std::vector<std::uint8_t> rgb = DibToRgb(dib);
    cairo_surface_t* image =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, dib.Width(), dib.Height());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return;
    }
    // Flush before writing pixels directly and mark the surface dirty afterwards, as cairo
    // requires for direct access to image data.
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int row = 0; row < dib.Height(); ++row) {
        // The stride can exceed width × 4, so each row starts at its own offset. The RGB rows are
        // packed at 3 bytes per pixel with no padding.
        auto* out = reinterpret_cast<std::uint32_t*>(data + std::size_t(row) * stride);
        const std::uint8_t* in = rgb.data() + std::size_t(row) * dib.Width() * 3;
        for (int col = 0; col < dib.Width(); ++col, in += 3)
            out[col] = (std::uint32_t(in[0]) << 16) | (std::uint32_t(in[1]) << 8) | in[2];
    }
    cairo_surface_mark_dirty(image);

    ApplyOperator();
    cairo_save(cairo_);
    cairo_translate(cairo_, x, y);
    // For example, a DIB 200 pixels wide drawn 100 units wide gets a scale of 0.5; a negative
    // width gives a negative scale, which mirrors the picture.
    cairo_scale(cairo_, width / dib.Width(), height / dib.Height());
    cairo_set_source_surface(cairo_, image, 0, 0);
    // Nearest-neighbour filtering keeps pixels sharp when scaled instead of blurring them.
    cairo_pattern_set_filter(cairo_get_source(cairo_), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cairo_, 0, 0, dib.Width(), dib.Height());
    cairo_fill(cairo_);
    cairo_restore(cairo_);
    cairo_surface_destroy(image);
}

riz::Size CairoSurface::MeasureText(std::string_view text) const {
    const std::string run = OneRunText(text);
    ApplyFont();
    cairo_text_extents_t extents;
    cairo_text_extents(cairo_, run.c_str(), &extents);
    // The width is the rounded advance, and the height is the font's cell height rather than the
    // ink extent of this text.
    return {int(std::lround(extents.x_advance)), GetCharHeight()};
}

int CairoSurface::GetCharHeight() const {
    ApplyFont();
    cairo_font_extents_t font;
    cairo_font_extents(cairo_, &font);
    return int(std::lround(font.ascent + font.descent));
}

// --- PDF ---------------------------------------------------------------------------

namespace {

// A4 in points: 210 mm / 25.4 × 72.
inline constexpr double kA4WidthPoints = 595.2756;  // 210 mm
inline constexpr double kA4HeightPoints = 841.8898; // 297 mm
inline constexpr char kPdfWriteFailed[] = "Die PDF-Datei konnte nicht geschrieben werden.";

} // namespace

CairoPdfDocument::CairoPdfDocument(const std::string& path, bool portrait, int dotsPerInch)
    : path_(path) {
    const double width = portrait ? kA4WidthPoints : kA4HeightPoints;
    const double height = portrait ? kA4HeightPoints : kA4WidthPoints;
    pdf_ = cairo_pdf_surface_create(path.c_str(), width, height);
    // On failure cairo returns a surface in an error state rather than null, so that surface is
    // destroyed before the throw.
    if (cairo_surface_status(pdf_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pdf_);
        throw riz::FileError(path, 0, kPdfWriteFailed);
    }
    cairo_ = cairo_create(pdf_);
    // Device units of dotsPerInch; PDF user space is in points.
    cairo_scale(cairo_, 72.0 / dotsPerInch, 72.0 / dotsPerInch);
    // Truncated to device units. At 300 dpi, portrait gives 2480 × 3507.
    pageSize_ = {int(width * dotsPerInch / 72.0), int(height * dotsPerInch / 72.0)};
    // The surface is made after the scaling, so its constructor measures the extent and font cap
    // in the scaled space.
    surface_ = std::make_unique<CairoSurface>(cairo_, riz::Size{dotsPerInch, dotsPerInch});
}

CairoPdfDocument::~CairoPdfDocument() {
    // Close sets both pointers to null, so the destructor releases only what Close has not.
    if (cairo_)
        cairo_destroy(cairo_);
    if (pdf_)
        cairo_surface_destroy(pdf_);
}

void CairoPdfDocument::EndPage() {
    // The clip is part of the context's state, not the page, so it is reset here so it does not
    // carry over to the next page.
    cairo_reset_clip(cairo_);
    cairo_show_page(cairo_);
}

void CairoPdfDocument::Close() {
    // Finishing writes the file out, and any write error shows only in the statuses checked
    // afterwards. Both objects are released before the throw, and the pointers are set to null so
    // the destructor does not release them again.
    cairo_surface_finish(pdf_);
    const bool failed = cairo_surface_status(pdf_) != CAIRO_STATUS_SUCCESS ||
                        cairo_status(cairo_) != CAIRO_STATUS_SUCCESS;
    cairo_destroy(cairo_);
    cairo_surface_destroy(pdf_);
    cairo_ = nullptr;
    pdf_ = nullptr;
    if (failed)
        throw riz::FileError(path_, 0, kPdfWriteFailed);
}

// --- PNG ---------------------------------------------------------------------------

CairoPngImage::CairoPngImage(int width, int height, int dotsPerInch) {
    // Sizes below 1 still make a 1 × 1 image. A new image's pixels start at zero, which RGB24
    // shows as black, so the image is painted white.
    image_ =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, width), std::max(1, height));
    cairo_ = cairo_create(image_);
    cairo_set_source_rgb(cairo_, 1, 1, 1);
    cairo_paint(cairo_);
    surface_ = std::make_unique<CairoSurface>(cairo_, riz::Size{dotsPerInch, dotsPerInch});
}

CairoPngImage::~CairoPngImage() {
    cairo_destroy(cairo_);
    cairo_surface_destroy(image_);
}

void CairoPngImage::WriteTo(const std::string& path) {
    // Flushing makes sure all pending drawing reaches the pixels before they are written.
    cairo_surface_flush(image_);
    if (cairo_surface_write_to_png(image_, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw riz::FileError(path, 0, "Das Bild konnte nicht geschrieben werden.");
}

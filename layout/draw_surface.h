// The drawing target of every layout operation that draws, measures or
// prints: the screen, a printer, a PDF or PNG page, or a recorder in tests.
// All coordinates and sizes are device units; fonts arrive already scaled to
// the device (CreateScaledFont). The semantics are those of a classic device
// context: one selected pen, brush and font, a text colour, a background mode,
// a text alignment and a raster operation, each staying in effect until
// changed. The layout code owns no surface; its host creates one around its
// wxDC, cairo context or recorder and passes it down by reference.
//
// Text is always one run: MeasureText and DrawText never break a line, and
// "\r" and "\n" inside a text are characters of that one line (measured and
// drawn in their place). Callers that want separate lines split the text
// themselves.
//
// Layout coordinates reach far beyond what a device holds (cairo keeps about
// eight million pixels each way and wraps around beyond), so output and the
// clip rectangle are cut down here, in one place, before a surface hands them
// on. What the limit, the area the device shows widened by kOutputReach,
// holds whole (edges included) goes as given; else lines are cut to their
// part along the same line and rectangles to their overlap. A rectangle
// whose overlap is empty (one without width or height included) is dropped,
// and such a clip rectangle becomes an empty one on the limit's edge;
// ellipses and text wholly outside are dropped. A picture is cut to the
// shown area itself (it has no pen end or dash to keep): one wholly inside
// goes as given, one partly inside as its part inside (CutDib), drawn as the
// whole picture would draw those pixels, and one wholly outside is dropped.
#pragma once

#include "layout/dib.h"
#include "platform/geometry.h"
#include "platform/log_font.h"

#include <optional>
#include <string_view>

// How far beyond the shown area output is kept: far enough that no cut end,
// moved frame edge or restarted dash shows and that a page at the highest
// zoom is never cut, near enough for every device to hold it.
inline constexpr int kOutputReach = 1 << 20;

enum class PenStyle {
    Solid,
    Dash, // PS_DASH
    Null, // draws nothing
};

// A pen; width in device units (0 and 1 both mean one device pixel).
struct DrawPen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    riz::Colour colour = 0;

    static DrawPen Solid(riz::Colour colour, int width = 1) {
        return {PenStyle::Solid, width, colour};
    }
    static DrawPen Dashed(riz::Colour colour) { return {PenStyle::Dash, 1, colour}; }
    static DrawPen Black() { return Solid(0); } // the stock black pen
    static DrawPen None() { return {PenStyle::Null, 1, 0}; }
    friend bool operator==(const DrawPen&, const DrawPen&) = default;
};

enum class BrushStyle {
    Solid,
    Null, // fills nothing
};

struct DrawBrush {
    BrushStyle style = BrushStyle::Solid;
    riz::Colour colour = 0x00FFFFFF;

    static DrawBrush Solid(riz::Colour colour) { return {BrushStyle::Solid, colour}; }
    static DrawBrush Black() { return Solid(0); } // the stock black brush
    static DrawBrush None() { return {BrushStyle::Null, 0}; }
    friend bool operator==(const DrawBrush&, const DrawBrush&) = default;
};

// Where the reference point of DrawText lies on the text's box, measured in
// the text's own direction (for rotated text, "bottom" is the side below the
// glyphs as they are read).
enum class TextAlignX { Left, Center, Right };
enum class TextAlignY { Top, Bottom };

struct TextAlign {
    TextAlignX x = TextAlignX::Left;
    TextAlignY y = TextAlignY::Top;
    friend bool operator==(const TextAlign&, const TextAlign&) = default;
};

enum class BackgroundMode {
    Opaque,      // text cells are filled with the background colour first
    Transparent, // only the glyphs are drawn
};

enum class RasterOp {
    Copy, // R2_COPYPEN
    Xor,  // R2_XORPEN: drawing the same figure twice restores the pixels
};

// The largest em, in device pixels, that a surface asks its font library
// for. FreeType takes no em of 65536 pixels (cairo and pango then fail to
// make the font and draw nothing), and pango under a scale above 1 asks it
// for the em times that scale again; so this leaves room for scales below
// 4. Above 10240 pixels cairo fills glyphs as paths, so a text at the limit
// on a device that shows a unit as a pixel makes no glyph picture its size.
inline constexpr double kMaxFontEm = 16384;

// The largest em in the units of a surface whose device shows one unit as
// `pixelsPerUnit` pixels (the larger of its two scales): kMaxFontEm, less
// where a unit is more than a pixel.
inline double MaxFontEm(double pixelsPerUnit) {
    return pixelsPerUnit > 1 ? kMaxFontEm / pixelsPerUnit : kMaxFontEm;
}

class DrawSurface {
public:
    virtual ~DrawSurface() = default;

    // --- State ------------------------------------------------------------
    virtual void SetPen(const DrawPen& pen) = 0;
    virtual DrawPen GetPen() const = 0;
    virtual void SetBrush(const DrawBrush& brush) = 0;
    virtual DrawBrush GetBrush() const = 0;
    // A font in device units: height < 0 is the character height, > 0 the
    // cell height, 0 a default size; escapement in tenths of a degree
    // counter-clockwise rotates the text (-900 runs downward); weight,
    // italic, underline, strike-out and face name as in the layout file. A
    // text whose em would exceed MaxFontEm is drawn at that em.
    virtual void SetFont(const riz::LogFont& font) = 0;
    virtual riz::LogFont GetFont() const = 0;
    virtual void SetTextColour(riz::Colour colour) = 0;
    virtual riz::Colour GetTextColour() const = 0;
    virtual void SetBackgroundMode(BackgroundMode mode) = 0;
    virtual void SetTextAlign(TextAlign align) = 0;
    virtual TextAlign GetTextAlign() const = 0;
    virtual void SetRasterOp(RasterOp op) = 0;

    // Pushes and pops pen, brush, font, text colour, background mode, text
    // alignment and raster operation (not the clipping). Calls must pair.
    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;

    // Output is limited to the rectangle (right and bottom exclusive) until
    // ResetClip. The rectangle is in the same device units as the drawing
    // calls, whatever the surface does to show them (a preview scales it too).
    void SetClipRect(const riz::Rect& rect);
    virtual void ResetClip() = 0;

    // --- Output -------------------------------------------------------------
    // A line with the pen from `from` up to, not including, `to`.
    void DrawLine(riz::Point from, riz::Point to);
    // A rectangle outlined with the pen and filled with the brush; right and
    // bottom are exclusive (as a device context's Rectangle).
    void DrawRectangle(const riz::Rect& rect);
    // The ellipse inscribed in the rectangle, pen and brush as above.
    void DrawEllipse(const riz::Rect& rect);
    // The text as one run (see above) at the reference point, placed by the
    // text alignment, in the font, text colour and background mode.
    void DrawText(riz::Point reference, std::string_view text);
    // The bitmap scaled into the destination (x, y, width, height) by
    // dropping or repeating pixels (COLORONCOLOR, no smoothing); a negative
    // width or height mirrors the picture around that edge.
    void DrawDib(int x, int y, int width, int height, const DibView& dib);

    // --- Measuring ------------------------------------------------------------
    // Size of the text as one run in the current font: the width of all its
    // characters, "\r\n" included, and the height of one line.
    virtual riz::Size MeasureText(std::string_view text) const = 0;
    // The line height of the current font (a device context's tmHeight).
    virtual int GetCharHeight() const = 0;
    // Device pixels per inch, horizontally and vertically.
    virtual riz::Size GetResolution() const = 0;

protected:
    // The rectangle of surface units the device shows (normalised), each
    // unit it shows any part of: the DC's area, the page, the picture; none
    // for a device that holds any coordinate.
    virtual std::optional<riz::Rect> ShownArea() const = 0;

    // The output and clip calls above, cut to reach the device.
    virtual void DeviceClipRect(const riz::Rect& rect) = 0;
    virtual void DeviceLine(riz::Point from, riz::Point to) = 0;
    virtual void DeviceRectangle(const riz::Rect& rect) = 0;
    virtual void DeviceEllipse(const riz::Rect& rect) = 0;
    virtual void DeviceText(riz::Point reference, std::string_view text) = 0;
    // The picture over (x, y, width, height), mirrored where width or
    // height is negative: a whole picture's target in whole units, a cut
    // part's (never mirrored) with edges where the picture's own pixel edges
    // fall, which may lie between units.
    virtual void DeviceDib(double x, double y, double width, double height, const DibView& dib) = 0;

private:
    // The shown area widened by kOutputReach.
    std::optional<riz::Rect> OutputLimit() const;
};

// The drawing surface on a cairo context: PDF and PNG pages without a
// display, for tests, reviewers and the PDF print target. Text is set with
// cairo's own font selection through fontconfig, so the layouts' Arial,
// Times New Roman and Courier New come out in their metric-compatible
// substitutes.
#pragma once

#include "layout/draw_surface.h"

#include <memory>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

class CairoSurface : public DrawSurface {
public:
    // Draws on `cairo` (not owned), whose user space is in device units of
    // `resolution` pixels per inch; its transformation is set before.
    CairoSurface(cairo_t* cairo, riz::Size resolution);

    void SetPen(const DrawPen& pen) override { state_.pen = pen; }
    DrawPen GetPen() const override { return state_.pen; }
    void SetBrush(const DrawBrush& brush) override { state_.brush = brush; }
    DrawBrush GetBrush() const override { return state_.brush; }
    void SetFont(const riz::LogFont& font) override { state_.font = font; }
    riz::LogFont GetFont() const override { return state_.font; }
    void SetTextColour(riz::Colour colour) override { state_.textColour = colour; }
    riz::Colour GetTextColour() const override { return state_.textColour; }
    void SetBackgroundMode(BackgroundMode mode) override { state_.background = mode; }
    void SetTextAlign(TextAlign align) override { state_.align = align; }
    TextAlign GetTextAlign() const override { return state_.align; }
    void SetRasterOp(RasterOp op) override { state_.rasterOp = op; }
    void SaveState() override { saved_.push_back(state_); }
    // Throws std::logic_error without a matching SaveState.
    void RestoreState() override;
    void ResetClip() override;

    riz::Size MeasureText(std::string_view text) const override;
    int GetCharHeight() const override;
    riz::Size GetResolution() const override { return resolution_; }

protected:
    // The target's extent in user space, taken when the surface was made.
    std::optional<riz::Rect> ShownArea() const override { return shown_; }
    void DeviceClipRect(const riz::Rect& rect) override;
    void DeviceLine(riz::Point from, riz::Point to) override;
    void DeviceRectangle(const riz::Rect& rect) override;
    void DeviceEllipse(const riz::Rect& rect) override;
    void DeviceText(riz::Point reference, std::string_view text) override;
    void DeviceDib(double x, double y, double width, double height, const DibView& dib) override;

private:
    struct State {
        DrawPen pen;
        DrawBrush brush = DrawBrush::Solid(0x00FFFFFF);
        riz::LogFont font;
        riz::Colour textColour = 0;
        BackgroundMode background = BackgroundMode::Opaque;
        TextAlign align;
        RasterOp rasterOp = RasterOp::Copy;
    };

    // Selects the state's font on the context (with its size in device units).
    void ApplyFont() const;
    void ApplyOperator() const;
    // Strokes the current path with the pen; false for the null pen.
    void StrokeWithPen();
    void FillWithBrush(bool preserve);

    cairo_t* cairo_;
    riz::Size resolution_;
    std::optional<riz::Rect> shown_;
    double maxFontEm_; // in user space (MaxFontEm)
    State state_;
    std::vector<State> saved_;
};

// A PDF file of pages drawn through a CairoSurface in device units of
// `dotsPerInch`. Pages are A4, upright or lying. Throws riz::FileError when
// the file cannot be created or written.
class CairoPdfDocument {
public:
    CairoPdfDocument(const std::string& path, bool portrait, int dotsPerInch = 300);
    ~CairoPdfDocument();
    CairoPdfDocument(const CairoPdfDocument&) = delete;
    CairoPdfDocument& operator=(const CairoPdfDocument&) = delete;

    DrawSurface& Surface() { return *surface_; }
    // The whole page in device units (the printable area of this target).
    riz::Size PageSize() const { return pageSize_; }
    // Ends the current page; the next drawing goes onto a new one.
    void EndPage();
    // Writes the file; throws riz::FileError when that fails.
    void Close();

private:
    std::string path_;
    cairo_surface_t* pdf_ = nullptr;
    cairo_t* cairo_ = nullptr;
    std::unique_ptr<CairoSurface> surface_;
    riz::Size pageSize_;
};

// A white picture of width × height pixels drawn through a CairoSurface.
class CairoPngImage {
public:
    CairoPngImage(int width, int height, int dotsPerInch = 96);
    ~CairoPngImage();
    CairoPngImage(const CairoPngImage&) = delete;
    CairoPngImage& operator=(const CairoPngImage&) = delete;

    DrawSurface& Surface() { return *surface_; }
    // Throws riz::FileError when the file cannot be written.
    void WriteTo(const std::string& path);

private:
    cairo_surface_t* image_ = nullptr;
    cairo_t* cairo_ = nullptr;
    std::unique_ptr<CairoSurface> surface_;
};

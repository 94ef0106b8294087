// The drawing surface on a wxDC: the screen, a printer and the print
// preview. Clipping and drawing take the DC's logical units, so a preview,
// which scales the printer's units onto the screen, clips in the same units
// it draws in; output is cut to the DC's area in those units. Font heights
// are logical units too, as on the cairo target: the em for a negative
// height, the cell for a positive one, on every kind of DC alike. Window
// code: needs a display.
#pragma once

#include "layout/draw_surface.h"

#include <vector>

class wxDC;

class DcSurface : public DrawSurface {
public:
    // Draws on `dc` (not owned), which must outlive the surface.
    explicit DcSurface(wxDC& dc);

    void SetPen(const DrawPen& pen) override;
    DrawPen GetPen() const override { return state_.pen; }
    void SetBrush(const DrawBrush& brush) override;
    DrawBrush GetBrush() const override { return state_.brush; }
    void SetFont(const riz::LogFont& font) override;
    riz::LogFont GetFont() const override { return state_.font; }
    void SetTextColour(riz::Colour colour) override;
    riz::Colour GetTextColour() const override { return state_.textColour; }
    void SetBackgroundMode(BackgroundMode mode) override;
    void SetTextAlign(TextAlign align) override { state_.align = align; }
    TextAlign GetTextAlign() const override { return state_.align; }
    void SetRasterOp(RasterOp op) override;
    void SaveState() override { saved_.push_back(state_); }
    // Throws std::logic_error without a matching SaveState.
    void RestoreState() override;
    void ResetClip() override;

    riz::Size MeasureText(std::string_view text) const override;
    int GetCharHeight() const override;
    riz::Size GetResolution() const override;

protected:
    // The DC's whole area in its logical units, as its origin and scale
    // stand at the call.
    std::optional<riz::Rect> ShownArea() const override;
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

    void ApplyState();

    wxDC& dc_;
    double unitsPerPoint_;                 // of a wxFont's size on the DC
    double maxFontEm_;                     // in logical units (MaxFontEm)
    RasterOp dcRasterOp_ = RasterOp::Copy; // what the DC does now (it starts copying)
    State state_;
    std::vector<State> saved_;
};

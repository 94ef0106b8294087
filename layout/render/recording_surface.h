// A drawing surface that draws nothing and records every output call with the
// state in effect, for exact tests of the layout's drawing and printing; the
// calls are recorded as they would reach a device (cut to its area, if given).
// Text is measured deterministically: each character (UTF-8 code point,
// "\r" and "\n" included) is (|font height| + 1) / 2 device units wide and a
// line is |font height| high, a font height of 0 counting as 16.
#pragma once

#include "layout/draw_surface.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One output call and the state it was drawn with.
struct RecordedCall {
    enum class Kind { Line, Rectangle, Ellipse, Text, Dib };
    Kind kind = Kind::Line;
    // Line: from and to. Text: the reference point in `from`.
    riz::Point from;
    riz::Point to;
    // Rectangle and Ellipse: the rectangle.
    riz::Rect rect;
    std::string text; // Text
    // Dib: x, y, x + width and y + height of its target (a cut part's edges
    // may lie between units).
    std::array<double, 4> dibTarget{};
    // Dib: the picture's size, bit count and the pixel bits it was given
    // (a cut part's bits live only during the call).
    int dibWidth = 0;
    int dibHeight = 0;
    int dibBitCount = 0;
    const std::uint8_t* dibBits = nullptr;
    std::size_t dibBitsSize = 0;

    DrawPen pen;
    DrawBrush brush;
    riz::LogFont font;
    riz::Colour textColour = 0;
    BackgroundMode background = BackgroundMode::Opaque;
    TextAlign align;
    RasterOp rasterOp = RasterOp::Copy;
    std::optional<riz::Rect> clip; // none: not clipped
};

// Short text of a call's kind and geometry, e.g. "Line (0,0)-(10,5)",
// "Text (3,4) \"abc\"", "Dib (0,0,20,10) 4x2x24", "Dib (-37.5,0,400,10)
// 5x1x24", for test messages.
std::string Describe(const RecordedCall& call);

class RecordingSurface : public DrawSurface {
public:
    // `resolution`: what GetResolution answers (pixels per inch); `shown`:
    // the area of a device it stands for, to which output is cut (none: it
    // records every coordinate as drawn).
    explicit RecordingSurface(riz::Size resolution = {96, 96},
                              std::optional<riz::Rect> shown = std::nullopt);

    const std::vector<RecordedCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // SaveState calls not yet matched by RestoreState.
    std::size_t SavedStates() const { return saved_.size(); }
    std::optional<riz::Rect> Clip() const { return clip_; }

    // The character width and line height that MeasureText uses for a font
    // height.
    static int CharWidthFor(int fontHeight);
    static int LineHeightFor(int fontHeight);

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
    void ResetClip() override { clip_.reset(); }

    riz::Size MeasureText(std::string_view text) const override;
    int GetCharHeight() const override { return LineHeightFor(state_.font.height); }
    riz::Size GetResolution() const override { return resolution_; }

protected:
    std::optional<riz::Rect> ShownArea() const override { return shown_; }
    void DeviceClipRect(const riz::Rect& rect) override { clip_ = rect; }
    void DeviceLine(riz::Point from, riz::Point to) override;
    void DeviceRectangle(const riz::Rect& rect) override;
    void DeviceEllipse(const riz::Rect& rect) override;
    void DeviceText(riz::Point reference, std::string_view text) override;
    void DeviceDib(double x, double y, double width, double height, const DibView& dib) override;

private:
    // What SaveState keeps.
    struct State {
        DrawPen pen;
        DrawBrush brush = DrawBrush::Solid(0x00FFFFFF);
        riz::LogFont font;
        riz::Colour textColour = 0;
        BackgroundMode background = BackgroundMode::Opaque;
        TextAlign align;
        RasterOp rasterOp = RasterOp::Copy;
    };

    RecordedCall& Record(RecordedCall::Kind kind);

    riz::Size resolution_;
    std::optional<riz::Rect> shown_;
    State state_;
    std::vector<State> saved_;
    std::optional<riz::Rect> clip_;
    std::vector<RecordedCall> calls_;
};

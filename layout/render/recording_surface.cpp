/*
 * Stands in for a device and draws nothing. Every Device call appends a RecordedCall that holds
 * the geometry plus a copy of the current state and clip. The setters only change state_, and
 * SaveState and RestoreState keep a stack of it. Text is measured from the font height alone, so
 * results are the same on every machine. Describe turns a recorded call into short text for test
 * messages.
 */
#include "layout/render/recording_surface.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace {

std::string PointText(riz::Point p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

std::string RectText(const riz::Rect& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// The shortest text that reads back as the number: "10", "-37.5".
std::string NumberText(double value) {
    char text[32];
    // With no format given, to_chars writes the shortest text that reads back as the same double;
    // result.ptr marks its end, and no terminator is written.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Code points of UTF-8 text: every byte that does not continue a sequence.
int CountCharacters(std::string_view text) {
    int count = 0;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a sequence. "é" is 0xC3 0xA9, and 0xA9 & 0xC0 is
        // 0x80, so it counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace

std::string Describe(const RecordedCall& call) {
    switch (call.kind) {
    case RecordedCall::Kind::Line:
        return "Line " + PointText(call.from) + "-" + PointText(call.to);
    case RecordedCall::Kind::Rectangle:
        return "Rectangle " + RectText(call.rect);
    case RecordedCall::Kind::Ellipse:
        return "Ellipse " + RectText(call.rect);
    case RecordedCall::Kind::Text:
        return "Text " + PointText(call.from) + " \"" + call.text + "\"";
    case RecordedCall::Kind::Dib:
        return "Dib (" + NumberText(call.dibTarget[0]) + "," + NumberText(call.dibTarget[1]) + "," +
               NumberText(call.dibTarget[2]) + "," + NumberText(call.dibTarget[3]) + ") " +
               std::to_string(call.dibWidth) + "x" + std::to_string(call.dibHeight) + "x" +
               std::to_string(call.dibBitCount);
    }
    // Only reached for a kind value outside the enumerators.
    return {};
}

RecordingSurface::RecordingSurface(riz::Size resolution, std::optional<riz::Rect> shown)
    : resolution_(resolution), shown_(shown) {}

int RecordingSurface::LineHeightFor(int fontHeight) {
    if (fontHeight == 0)
        return 16;
    // Negating INT32_MIN would overflow, so it maps to INT32_MAX instead. For example, -12 and 12
    // both give 12.
    return fontHeight < 0 ? (fontHeight == INT32_MIN ? INT32_MAX : -fontHeight) : fontHeight;
}

int RecordingSurface::CharWidthFor(int fontHeight) {
    // Half the line height, rounded up: 15 gives 8. The 64-bit sum keeps INT32_MAX + 1 from
    // overflowing, giving 1073741824.
    return int((std::int64_t(LineHeightFor(fontHeight)) + 1) / 2);
}

void RecordingSurface::RestoreState() {
    // Throws before state_ changes, so a failed call leaves the surface as it was.
    if (saved_.empty())
        throw std::logic_error("RestoreState without SaveState");
    state_ = saved_.back();
    saved_.pop_back();
}

RecordedCall& RecordingSurface::Record(RecordedCall::Kind kind) {
    // The returned reference stays valid only until the next Record, because emplace_back may move
    // the vector's elements; callers fill it in at once.
    RecordedCall& call = calls_.emplace_back();
    call.kind = kind;
    call.pen = state_.pen;
    call.brush = state_.brush;
    call.font = state_.font;
    call.textColour = state_.textColour;
    call.background = state_.background;
    call.align = state_.align;
    call.rasterOp = state_.rasterOp;
    // Set by DeviceClipRect; it is empty after ResetClip.
    call.clip = clip_;
    return call;
}

void RecordingSurface::DeviceLine(riz::Point from, riz::Point to) {
    RecordedCall& call = Record(RecordedCall::Kind::Line);
    call.from = from;
    call.to = to;
}

void RecordingSurface::DeviceRectangle(const riz::Rect& rect) {
    Record(RecordedCall::Kind::Rectangle).rect = rect;
}

void RecordingSurface::DeviceEllipse(const riz::Rect& rect) {
    Record(RecordedCall::Kind::Ellipse).rect = rect;
}

void RecordingSurface::DeviceText(riz::Point reference, std::string_view text) {
    RecordedCall& call = Record(RecordedCall::Kind::Text);
    call.from = reference;
    call.text = std::string(text);
}

void RecordingSurface::DeviceDib(double x, double y, double width, double height,
                                 const DibView& dib) {
    RecordedCall& call = Record(RecordedCall::Kind::Dib);
    // Stores the edges, not the size. For example, x = 10 and width = -5 give 10 and 5, so a
    // mirrored target keeps its sign.
    call.dibTarget = {x, y, x + width, y + height};
    call.dibWidth = dib.Width();
    call.dibHeight = dib.Height();
    call.dibBitCount = dib.header.bitCount;
    // Only the pointer and the size are kept; the pixels are not copied.
    call.dibBits = dib.bits.data();
    call.dibBitsSize = dib.bits.size();
}

riz::Size RecordingSurface::MeasureText(std::string_view text) const {
    // "ab" at font height -12 is 2 × 6 = 12 wide and 12 high; the 64-bit product saturates to int.
    const std::int64_t width =
        std::int64_t(CountCharacters(text)) * CharWidthFor(state_.font.height);
    return {riz::SaturateToInt(width), LineHeightFor(state_.font.height)};
}

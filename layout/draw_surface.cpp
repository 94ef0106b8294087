#include "layout/draw_surface.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Whether the normalised rectangle lies wholly beyond one edge of the limit.
bool LiesOutside(const riz::Rect& r, const riz::Rect& limit) {
    return r.right < limit.left || r.left > limit.right || r.bottom < limit.top ||
           r.top > limit.bottom;
}

// The rectangle as it may reach the device: as given where the limit holds
// it whole (or there is none), else its normalised part inside the limit,
// empty where nothing is left.
riz::Rect CutToLimit(const riz::Rect& rect, const std::optional<riz::Rect>& limit) {
    if (!limit)
        return rect;
    const riz::Rect r = rect.Normalized();
    const riz::Rect part = riz::Intersection(r, *limit);
    return part == r ? rect : part;
}

} // namespace

std::optional<riz::Rect> DrawSurface::OutputLimit() const {
    const std::optional<riz::Rect> shown = ShownArea();
    if (!shown)
        return std::nullopt;
    return shown->Inflated(kOutputReach, kOutputReach);
}

void DrawSurface::SetClipRect(const riz::Rect& rect) {
    DeviceClipRect(CutToLimit(rect, OutputLimit()));
}

void DrawSurface::DrawLine(riz::Point from, riz::Point to) {
    const std::optional<riz::Rect> limit = OutputLimit();
    if (!limit) {
        DeviceLine(from, to);
        return;
    }
    if (const std::optional<riz::Segment> part = riz::ClipSegment(from, to, *limit))
        DeviceLine(part->from, part->to);
}

void DrawSurface::DrawRectangle(const riz::Rect& rect) {
    // The cut edges lie beyond what shows, so no outline appears there.
    const riz::Rect part = CutToLimit(rect, OutputLimit());
    if (part == rect || !part.IsEmpty())
        DeviceRectangle(part);
}

void DrawSurface::DrawEllipse(const riz::Rect& rect) {
    const std::optional<riz::Rect> limit = OutputLimit();
    if (!limit || !LiesOutside(rect.Normalized(), *limit))
        DeviceEllipse(rect);
}

void DrawSurface::DrawText(riz::Point reference, std::string_view text) {
    const std::optional<riz::Rect> limit = OutputLimit();
    const riz::Rect at{reference.x, reference.y, reference.x, reference.y};
    if (limit && LiesOutside(at, *limit)) {
        // Turned and aligned any way, the text stays within its width and
        // height of the reference point; one more height for slanted glyphs.
        const riz::Size size = MeasureText(text);
        const int reach = riz::SaturateToInt(std::abs(std::int64_t(size.cx)) +
                                             2 * std::abs(std::int64_t(size.cy)));
        if (LiesOutside(at, limit->Inflated(reach, reach)))
            return;
    }
    DeviceText(reference, text);
}

void DrawSurface::DrawDib(int x, int y, int width, int height, const DibView& dib) {
    const std::optional<riz::Rect> limit = OutputLimit();
    if (!limit ||
        !LiesOutside(riz::Rect::FromPointSize({x, y}, {width, height}).Normalized(), *limit))
        DeviceDib(x, y, width, height, dib);
}

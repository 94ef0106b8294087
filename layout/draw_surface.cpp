#include "layout/draw_surface.h"

#include "layout/dib_part.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Whether the normalised rectangle lies wholly beyond one edge of the limit.
bool LiesOutside(const riz::Rect& r, const riz::Rect& limit) {
    return r.right < limit.left || r.left > limit.right || r.bottom < limit.top ||
           r.top > limit.bottom;
}

// Whether the limit holds the normalised rectangle whole, edges included
// (or there is none): then it reaches the device as given.
bool HoldsWhole(const std::optional<riz::Rect>& limit, const riz::Rect& r) {
    return !limit || limit->Contains(r);
}

// The normalised part of the rectangle inside the limit; where nothing is
// left (a rectangle without width or height beyond the limit included), an
// empty rectangle on the limit's edge.
riz::Rect PartInside(const riz::Rect& rect, const riz::Rect& limit) {
    const riz::Rect part = riz::Intersection(rect.Normalized(), limit);
    return {std::min(part.left, limit.right), std::min(part.top, limit.bottom),
            std::min(part.right, limit.right), std::min(part.bottom, limit.bottom)};
}

} // namespace

std::optional<riz::Rect> DrawSurface::OutputLimit() const {
    const std::optional<riz::Rect> shown = ShownArea();
    if (!shown)
        return std::nullopt;
    return shown->Inflated(kOutputReach, kOutputReach);
}

void DrawSurface::SetClipRect(const riz::Rect& rect) {
    const std::optional<riz::Rect> limit = OutputLimit();
    DeviceClipRect(HoldsWhole(limit, rect.Normalized()) ? rect : PartInside(rect, *limit));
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
    const std::optional<riz::Rect> limit = OutputLimit();
    if (HoldsWhole(limit, rect.Normalized())) {
        DeviceRectangle(rect);
        return;
    }
    // The cut edges lie beyond what shows, so no outline appears there.
    const riz::Rect part = PartInside(rect, *limit);
    if (!part.IsEmpty())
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
    // A picture has no pen end or dash to keep: it is cut to the shown area
    // itself, which keeps the part small.
    const std::optional<riz::Rect> shown = ShownArea();
    const riz::Rect target = riz::Rect::FromPointSize({x, y}, {width, height}).Normalized();
    if (HoldsWhole(shown, target)) {
        DeviceDib(x, y, width, height, dib);
        return;
    }
    const riz::Rect area = riz::Intersection(target, *shown);
    if (area.IsEmpty())
        return;
    const DibPart part = CutDib(dib, x, y, width, height, area);
    if (const std::optional<DibView> view = ParseDib(part.bytes, kDibInfoHeaderSize))
        DeviceDib(part.x, part.y, part.width, part.height, *view);
}

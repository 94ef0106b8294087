/*
 * Arithmetic for the view's zoom and scrolling, with no window involved. Zoom steps are clamped to
 * 1 to 10. LayOutZoom sets the mapper's view size for the zoom and derives the page offset, the
 * scroll area, the scroll position and the page step. AnchorAt records where a client point lies
 * on the page as fractions, so that a later LayOutZoom can put the same page point back under it.
 * The conversions between client points and layout units add the scroll position and subtract the
 * page offset.
 */
#include "editor/view/zoom_layout.h"

#include "layout/form_mapper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zoom {

namespace {
double Clamped(double zoom) {
    return std::clamp(zoom, kMinimum, kMaximum);
}
} // namespace

double ZoomedIn(double zoom) {
    return Clamped(zoom * kCommandFactor);
}

double ZoomedOut(double zoom) {
    return Clamped(zoom / kCommandFactor);
}

// Rotation divided by delta is the number of notches. At zoom 2, rotation -240 with delta 120
// gives 2 × 1.15^-2 ≈ 1.51. A zero delta returns the zoom unchanged instead of dividing by zero.
double ZoomedByWheel(double zoom, int rotation, int delta) {
    if (delta == 0)
        return zoom;
    return Clamped(zoom * std::pow(kWheelFactor, double(rotation) / delta));
}

bool Differs(double oldZoom, double newZoom) {
    return std::abs(newZoom - oldZoom) >= 1e-9;
}

} // namespace zoom

riz::Size PagePixels(const CFormMapper& mapper) {
    const riz::Size page = mapper.GetPageSize();
    const riz::Point corner = mapper.PageToDevice(page.cx, page.cy);
    return {corner.x, corner.y};
}

std::optional<ZoomLayout> LayOutZoom(riz::Size client, double zoom, CFormMapper& mapper,
                                     const std::optional<ZoomAnchor>& anchor) {
    const int cw = client.cx;
    const int ch = client.cy;
    if (cw < 2 || ch < 2)
        return std::nullopt;
    // The mapper's view is 95 % of the client times the zoom; for a client of 800 × 600 at zoom 2
    // that is 1520 × 1140.
    mapper.SetViewSize(int(cw * 95 / 100.0 * zoom), int(ch * 95 / 100.0 * zoom));
    const riz::Size page = PagePixels(mapper);
    // The scroll margins are 5 % of the client on each side: 40 and 30 pixels for 800 × 600.
    const int mx = cw * 5 / 100;
    const int my = ch * 5 / 100;
    // Along an axis where the page fits the client it is centred and needs
    // no scrolling (so the whole page shows without scroll bars); elsewhere
    // the anchor keeps its page point and the margins are scrolled to.
    int x0 = (cw - page.cx) / 2;
    int y0 = (ch - page.cy) / 2;
    // Places the page so that the anchor's page fraction falls on its client pixel. With anchor x
    // 400, fx 0.5 and a page 1600 wide, x0 = 400 - 800 = -400.
    if (anchor && page.cx > cw)
        x0 = int(std::floor(anchor->client.x - page.cx * anchor->fx + 0.5));
    if (anchor && page.cy > ch)
        y0 = int(std::floor(anchor->client.y - page.cy * anchor->fy + 0.5));
    // Continuing that example with mx = 40: ox = -440, so pageOffset.x = 40, scrollPosition.x =
    // 440 and scrollSize.cx = max(800, 1240) + 440 = 1680, which is 40 + 1600 + 40. The page point
    // at 840 minus the scroll of 440 lands back at client x 400.
    const int ox = page.cx > cw ? std::min(x0 - mx, 0) : 0;
    const int oy = page.cy > ch ? std::min(y0 - my, 0) : 0;
    ZoomLayout result;
    result.scrollSize = {page.cx > cw ? std::max(cw, x0 + page.cx + mx) - ox : cw,
                         page.cy > ch ? std::max(ch, y0 + page.cy + my) - oy : ch};
    result.pageOffset = {x0 - ox, y0 - oy};
    result.scrollPosition = {-ox, -oy};
    result.pageStep = {cw * 9 / 10, ch * 9 / 10};
    return result;
}

ZoomAnchor AnchorAt(riz::Point client, riz::Point pageOffset, riz::Point scrollPosition,
                    const CFormMapper& mapper) {
    const riz::Size page = PagePixels(mapper);
    ZoomAnchor anchor;
    anchor.client = client;
    // The page pixel under the client point, divided by the page size; the result falls outside 0
    // to 1 when the pointer is off the page. The max with 1 avoids dividing by zero when the page
    // has no size.
    anchor.fx = (double(client.x) - pageOffset.x + scrollPosition.x) / std::max(page.cx, 1);
    anchor.fy = (double(client.y) - pageOffset.y + scrollPosition.y) / std::max(page.cy, 1);
    return anchor;
}

riz::Point ClientToLayout(riz::Point client, riz::Point scrollPosition, riz::Point pageOffset,
                          const CFormMapper& mapper) {
    return mapper.DeviceToPage(client.x + scrollPosition.x - pageOffset.x,
                               client.y + scrollPosition.y - pageOffset.y);
}

riz::Point LayoutToClient(riz::Point layout, riz::Point scrollPosition, riz::Point pageOffset,
                          const CFormMapper& mapper) {
    // The first device pixel that maps back to the point (both ways truncate).
    riz::Point device = mapper.PageToDevice(layout.x, layout.y);
    // The search is capped at four pixels per axis.
    for (int i = 0; i < 4 && mapper.DeviceToPage(device.x, device.y).x < layout.x; ++i)
        ++device.x;
    for (int i = 0; i < 4 && mapper.DeviceToPage(device.x, device.y).y < layout.y; ++i)
        ++device.y;
    return {device.x - scrollPosition.x + pageOffset.x, device.y - scrollPosition.y + pageOffset.y};
}

std::string PositionText(riz::Point layout) {
    char text[64];
    std::snprintf(text, sizeof text, "X %d   Y %d", layout.x, layout.y);
    return text;
}

std::string ZoomText(double zoom) {
    char text[32];
    // Rounds to the nearest whole percent: 1.25 gives "Zoom 125 %" and 1.5209 gives "Zoom 152 %".
    std::snprintf(text, sizeof text, "Zoom %d %%", int(std::floor(zoom * 100 + 0.5)));
    return text;
}

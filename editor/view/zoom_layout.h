// The layout view's arithmetic without a window: the zoom steps and limits,
// where the page lies in the scrolled area at a zoom (around an anchor point
// that stays over the same point of the page), mouse points to layout
// units, and the status texts of the pointer position and the zoom.
#pragma once

#include "platform/geometry.h"

#include <optional>
#include <string>

class CFormMapper;

namespace zoom {

inline constexpr double kMinimum = 1.0; // the whole page fits 95 % of the client
inline constexpr double kMaximum = 10.0;
inline constexpr double kCommandFactor = 1.25;
inline constexpr double kWheelFactor = 1.15; // per notch of the wheel

// Compared with a tolerance of 1e-9.
inline bool IsAboveMinimum(double zoom) {
    return zoom > kMinimum + 1e-9;
}
inline bool IsBelowMaximum(double zoom) {
    return zoom < kMaximum - 1e-9;
}
// The new zoom, clamped to the limits.
double ZoomedIn(double zoom);
double ZoomedOut(double zoom);
// A wheel turn of `rotation` where `delta` is one notch (forward positive).
double ZoomedByWheel(double zoom, int rotation, int delta);
// The zoom differs enough from the old one to redo the layout.
bool Differs(double oldZoom, double newZoom);

} // namespace zoom

// A point that keeps its place over the page while the zoom changes: its
// client position and its relative position on the page.
struct ZoomAnchor {
    riz::Point client;
    double fx = 0.0;
    double fy = 0.0;
};

// Where everything lies after a zoom change, in device pixels.
struct ZoomLayout {
    riz::Point pageOffset;     // the page's top-left in the scrolled area
    riz::Size scrollSize;      // the whole scrolled area
    riz::Point scrollPosition; // its part at the client's top-left
    riz::Size pageStep;        // a page of the scroll bars
    riz::Size lineStep{20, 20};
};

// Fits the mapper's view to the zoomed client and places the page: along an
// axis where it fits the client, centred without scrolling; where it is
// larger, so that the anchor (if any) stays over its page point, with a
// margin of 5 % of the client on each side to scroll to. `client` is the client size without scroll
// bars; nothing happens below 2 pixels.
std::optional<ZoomLayout> LayOutZoom(riz::Size client, double zoom, CFormMapper& mapper,
                                     const std::optional<ZoomAnchor>& anchor);

// The page's size in pixels (its mapped bottom-right corner).
riz::Size PagePixels(const CFormMapper& mapper);

// The anchor at a client point before the zoom changes.
ZoomAnchor AnchorAt(riz::Point client, riz::Point pageOffset, riz::Point scrollPosition,
                    const CFormMapper& mapper);

// A client point in layout units (may be negative or beyond the page), and
// back (the first client pixel that converts to the point).
riz::Point ClientToLayout(riz::Point client, riz::Point scrollPosition, riz::Point pageOffset,
                          const CFormMapper& mapper);
riz::Point LayoutToClient(riz::Point layout, riz::Point scrollPosition, riz::Point pageOffset,
                          const CFormMapper& mapper);

// "X 12   Y 30" and "Zoom 125 %".
std::string PositionText(riz::Point layout);
std::string ZoomText(double zoom);

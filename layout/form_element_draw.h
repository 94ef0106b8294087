// Shared pieces of the elements' screen drawing and dragging: the selection
// colours, the handle squares, the drag trackers, the device rectangles and
// the resizing of a rectangle by one of its handles.
#pragma once

#include "layout/draw_surface.h"
#include "platform/geometry.h"
#include "platform/log_font.h"

#include <string_view>
#include <vector>

class CFormElementPtrList;
class CFormMapper;
class CFormText;

inline constexpr riz::Colour kActiveSelectionColour = 0x000000FF; // the element selected last
inline constexpr riz::Colour kSelectionColour = 0x00FF0000;       // other selected elements
inline constexpr riz::Colour kAliasFrameColour = 0x00000007;
inline constexpr riz::Colour kHelperFrameColour = 0x00808080;
inline constexpr riz::Colour kTrackerColour = 0x005C5C5C;

// 7 x 7 squares with the black brush and the current pen at the corners of
// l, t, r, b and, with middles, at the middles of its edges.
void DrawSelectionHandles(DrawSurface& surface, int left, int top, int right, int bottom,
                          bool withMiddles);

// The drag trackers (device units): a frame from topLeft with size, or a
// line, in the tracker pen without filling. They are drawn into the view's
// overlay, which the view clears before drawing the trackers again, so they
// need no XOR (which does not erase on every display).
void DrawTrackerFrame(DrawSurface& surface, riz::Point topLeft, riz::Size size);
void DrawTrackerLine(DrawSurface& surface, riz::Point from, riz::Point to);

// The trackers of every selected element in list order. The view draws them
// on a DcSurface over its wxOverlay: after BeginDragSelected and after each
// DragSelected it clears the overlay (wxDCOverlay::Clear) and draws them
// again; after EndDragSelected it resets the overlay and repaints.
void DrawDragTrackers(const CFormElementPtrList& layout, DrawSurface& surface,
                      const CFormMapper& mapper);

// The edges a sizing handle (1 to 8, numbered as HitTestHandles gives them)
// moves along each axis: -1 the left or top edge, 1 the right or bottom
// edge, 0 neither. The body (0) and anything else move no single edge.
struct HandleEdges {
    int x = 0;
    int y = 0;
};
HandleEdges EdgesOfHandle(int handle);

// Moves or resizes the rectangle by dragging handle 0 (the body) to 8 by
// delta; no minimum size, the extent may become negative.
void ApplyHandleDrag(int handle, riz::Size delta, riz::Point& position, riz::Size& extent);

// The device rectangle of an area or picture: both corners mapped.
riz::Rect MapCorners(const CFormMapper& mapper, riz::Point position, riz::Size extent);
// The device rectangle of a table: the position mapped, plus the extent
// mapped as if it were a point.
riz::Rect MapPositionAndSize(const CFormMapper& mapper, riz::Point position, riz::Size extent);

// The text alignment of an element's align value (0 left, 1 centre,
// 2 right), at the top.
TextAlign TextAlignOf(int align);

// Selects the text's scaled font, measures its whole text as one run and
// stores the extent (in layout units) and the offset of its left edge by the
// alignment. Returns the measured device size.
riz::Size MeasureTextElement(CFormText& text, DrawSurface& surface, const CFormMapper& mapper);

// Draws each "\r\n"-separated piece of the text one line height below the
// other from the reference point (the piece after the last break included).
void DrawTextLines(DrawSurface& surface, riz::Point reference, std::string_view text,
                   int lineHeight);

// What the layout view paints, on any drawing surface, in device pixels with
// the page's top-left at (0, 0): the page with its grid and border, the
// elements, the outlines of selected table columns, and the tracking shapes
// drawn over the cached page (rubber band, the line being drawn, the drag
// trackers) with the area they cover, so that a mouse move repaints only
// that. Window-free: the view paints through it on a wxDC, the benchmark on
// cairo.
#pragma once

#include "editor/tools/operator_view.h"
#include "platform/geometry.h"

#include <optional>
#include <vector>

class CFormElementPtrList;
class CFormMapper;
class CReportDoc;
class DrawSurface;

inline constexpr riz::Colour kGridColour = riz::MakeColour(200, 200, 200);
inline constexpr riz::Colour kPageBorderColour = riz::MakeColour(0, 0, 255);
inline constexpr riz::Colour kColumnFillColour = riz::MakeColour(204, 228, 255);
inline constexpr riz::Colour kColumnLabelColour = riz::MakeColour(0, 120, 215);
inline constexpr riz::Colour kTrackingColour = riz::MakeColour(92, 92, 92);

// The background colours of the client area and of the page.
struct ViewColours {
    riz::Colour face = riz::MakeColour(240, 240, 240);
    riz::Colour window = riz::MakeColour(255, 255, 255);
};

// Fills `visible` (device pixels relative to the page) with the face colour,
// the page with the window colour, draws the 10-unit grid, the dashed border
// and the elements.
void PaintPage(DrawSurface& surface, CFormElementPtrList& layout, const CFormMapper& mapper,
               const riz::Rect& visible, const ViewColours& colours);

// The selected columns' areas (filled translucently by the view) and their
// label rectangles, both in device pixels; empty without a column selection.
struct ColumnSelectionShapes {
    std::vector<riz::Rect> areas;  // normalised, right and bottom plus 1
    std::vector<riz::Rect> labels; // normalised, inflated by 2
};
ColumnSelectionShapes GetColumnSelectionShapes(const CReportDoc& document, DrawSurface& surface,
                                               const CFormMapper& mapper);
// Outlines the labels with a 2-pixel pen.
void PaintColumnLabels(DrawSurface& surface, const ColumnSelectionShapes& shapes);

// The shapes that follow the mouse, in layout units.
struct TrackingShapes {
    std::optional<TrackingSegment> rubberBand;
    std::optional<TrackingSegment> line;
    bool dragTrackers = false; // the selected elements' outlines during a drag
};

void PaintTrackingShapes(DrawSurface& surface, const TrackingShapes& shapes,
                         const CFormElementPtrList& layout, const CFormMapper& mapper);
// The device rectangle (relative to the page) that the shapes cover, with a
// margin for the pen; empty when there are none.
riz::Rect TrackingBounds(const TrackingShapes& shapes, const CFormElementPtrList& layout,
                         const CFormMapper& mapper);
// The smallest rectangle holding both (an empty one adds nothing).
riz::Rect UniteRects(const riz::Rect& a, const riz::Rect& b);

/*
 * Paints the layout view onto any DrawSurface in device pixels, with the page's top-left at (0,
 * 0): the page background, the grid, the dashed border, the elements, the outlines of selected
 * table columns and the shapes that follow the mouse. TrackingBounds measures those shapes from
 * the same device rectangles the painting uses, plus a pen margin. UniteRects merges such
 * rectangles so the caller can repaint the old and the new area together. Every painting function
 * wraps its pen and brush changes in SaveState and RestoreState, so the surface is left as it was.
 */
#include "editor/view/view_painter.h"

#include "editor/core/report_doc.h"
#include "layout/draw_surface.h"
#include "layout/form_element_draw.h"
#include "layout/form_element_list.h"
#include "layout/form_mapper.h"
#include "layout/form_table.h"

#include <algorithm>

namespace {

// The pen and the rounding of a mapped point reach a pixel or two beyond.
constexpr int kPenMargin = 3;

// Maps both corners and normalises the result, so corners given in any order give left <= right
// and top <= bottom, for example a rubber band dragged up and to the left.
riz::Rect DeviceRect(const CFormMapper& mapper, riz::Point a, riz::Point b) {
    const riz::Point da = mapper.PageToDevice(a.x, a.y);
    const riz::Point db = mapper.PageToDevice(b.x, b.y);
    return riz::Rect{da.x, da.y, db.x, db.y}.Normalized();
}

// The rubber band's frame: right and bottom plus 1.
riz::Rect RubberBandRect(const CFormMapper& mapper, const TrackingSegment& corners) {
    riz::Rect r = DeviceRect(mapper, corners.from, corners.to);
    r.right += 1;
    r.bottom += 1;
    return r;
}

} // namespace

void PaintPage(DrawSurface& surface, CFormElementPtrList& layout, const CFormMapper& mapper,
               const riz::Rect& visible, const ViewColours& colours) {
    surface.SaveState();
    surface.SetPen(DrawPen::None());
    surface.SetBrush(DrawBrush::Solid(colours.face));
    // The visible part, grown by one pixel on each side, is filled with the face colour first; the
    // page rectangle is then filled over it in the window colour.
    surface.DrawRectangle(visible.Inflated(1, 1));
    const riz::Size pageUnits = mapper.GetPageSize();
    // The mapped bottom-right corner is the page's size in pixels; the fill goes one pixel past it
    // so that it reaches the row and column where the border is drawn.
    const riz::Point corner = mapper.PageToDevice(pageUnits.cx, pageUnits.cy);
    surface.SetBrush(DrawBrush::Solid(colours.window));
    surface.DrawRectangle({0, 0, corner.x + 1, corner.y + 1});

    // Only the grid lines that cross the visible part are drawn.
    surface.SetPen(DrawPen::Solid(kGridColour, 0));
    // Grid lines are clipped both to the visible part and to the page, so they never reach past
    // the page's corner.
    const int top = std::max(visible.top, 0);
    const int bottom = std::min(visible.bottom, corner.y);
    const int left = std::max(visible.left, 0);
    const int right = std::min(visible.right, corner.x);
    // A line every 10 layout units; for a page 210 units wide the loop draws x = 0 to 200, and the
    // edge at 210 is left to the border. A line is skipped when its pixel lies outside the visible
    // part.
    for (int x = 0; x < pageUnits.cx; x += 10) {
        const int dx = mapper.PageToDevice(x, 0).x;
        if (dx >= visible.left && dx < visible.right)
            surface.DrawLine({dx, top}, {dx, bottom});
    }
    for (int y = 0; y < pageUnits.cy; y += 10) {
        const int dy = mapper.PageToDevice(0, y).y;
        if (dy >= visible.top && dy < visible.bottom)
            surface.DrawLine({left, dy}, {right, dy});
    }
    surface.SetPen(DrawPen::Dashed(kPageBorderColour));
    // Five points close the rectangle; the loop draws the four segments from point i to point i +
    // 1.
    const riz::Point border[] = {{0, 0}, {corner.x, 0}, corner, {0, corner.y}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        surface.DrawLine(border[i], border[i + 1]);
    surface.RestoreState();

    // The elements are drawn inside their own save and restore, so their pen and brush changes do
    // not carry into later painting.
    surface.SaveState();
    layout.Draw(surface, mapper);
    surface.RestoreState();
}

ColumnSelectionShapes GetColumnSelectionShapes(const CReportDoc& document, DrawSurface& surface,
                                               const CFormMapper& mapper) {
    ColumnSelectionShapes shapes;
    const CFormTable* table = document.GetColumnTable();
    if (!table || !document.HasColumnSelection())
        return shapes;
    std::vector<riz::Rect> columns;
    std::vector<riz::Rect> labels;
    table->GetColumnRects(surface, mapper, columns, labels);
    for (int index : document.GetSelectedColumns()) {
        // Selected indices that have no column rectangle are skipped. A label is added only when
        // the label list holds that index, so there can be fewer labels than areas.
        if (index < 0 || std::size_t(index) >= columns.size())
            continue;
        riz::Rect area = columns[std::size_t(index)].Normalized();
        area.right += 1;
        area.bottom += 1;
        shapes.areas.push_back(area);
        if (std::size_t(index) < labels.size())
            shapes.labels.push_back(labels[std::size_t(index)].Normalized().Inflated(2, 2));
    }
    return shapes;
}

void PaintColumnLabels(DrawSurface& surface, const ColumnSelectionShapes& shapes) {
    surface.SaveState();
    surface.SetPen(DrawPen::Solid(kColumnLabelColour, 2));
    surface.SetBrush(DrawBrush::None());
    for (const riz::Rect& label : shapes.labels)
        surface.DrawRectangle(label);
    surface.RestoreState();
}

void PaintTrackingShapes(DrawSurface& surface, const TrackingShapes& shapes,
                         const CFormElementPtrList& layout, const CFormMapper& mapper) {
    surface.SaveState();
    surface.SetBrush(DrawBrush::None());
    if (shapes.rubberBand) {
        surface.SetPen(DrawPen::Dashed(kTrackingColour));
        surface.DrawRectangle(RubberBandRect(mapper, *shapes.rubberBand));
    }
    if (shapes.line) {
        surface.SetPen(DrawPen::Solid(kTrackingColour, 0));
        const riz::Point from = mapper.PageToDevice(shapes.line->from.x, shapes.line->from.y);
        const riz::Point to = mapper.PageToDevice(shapes.line->to.x, shapes.line->to.y);
        surface.DrawLine(from, to);
    }
    if (shapes.dragTrackers)
        DrawDragTrackers(layout, surface, mapper);
    surface.RestoreState();
}

riz::Rect UniteRects(const riz::Rect& a, const riz::Rect& b) {
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

riz::Rect TrackingBounds(const TrackingShapes& shapes, const CFormElementPtrList& layout,
                         const CFormMapper& mapper) {
    // Each shape's rectangle is normalised and grown by kPenMargin before it is united. A line
    // that maps to (10, 10)–(50, 20) gives (7, 7)–(53, 23).
    riz::Rect bounds;
    auto add = [&](const riz::Rect& r) {
        bounds = UniteRects(bounds, r.Normalized().Inflated(kPenMargin, kPenMargin));
    };
    if (shapes.rubberBand)
        add(RubberBandRect(mapper, *shapes.rubberBand));
    if (shapes.line)
        add(DeviceRect(mapper, shapes.line->from, shapes.line->to));
    // During a drag the bounds cover each selected element's bounding rectangle, mapped from its
    // layout corners.
    if (shapes.dragTrackers) {
        CFormElementPtrList::ElementArray selected;
        layout.GetSelectedElements(selected);
        for (const CFormElement* element : selected) {
            const riz::Rect r = element->GetBoundingRect();
            add(DeviceRect(mapper, r.TopLeft(), r.BottomRight()));
        }
    }
    return bounds;
}

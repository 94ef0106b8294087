// Screen drawing, drag trackers and dragging of every element class, and the
// layout's drawing in three passes.
#include "layout/form_element_draw.h"

#include "layout/form_alias.h"
#include "layout/form_element_list.h"
#include "layout/form_image.h"
#include "layout/form_line.h"
#include "layout/form_mapper.h"
#include "layout/form_table.h"
#include "layout/form_text.h"
#include "layout/picture.h"

#include <algorithm>
#include <cmath>

// --- Shared pieces --------------------------------------------------------

namespace {

// A handle square or a text anchor's circle: from `before` units left of and
// above the centre to `after` units right of and below it.
riz::Rect SquareAround(riz::Point centre, int before, int after) {
    // With the 3 and 4 used for handles, a centre of (10, 10) gives (7, 7, 14, 14), a 7-unit
    // square. Saturated arithmetic keeps coordinates near the integer limits from wrapping around.
    return {riz::SubtractSaturated(centre.x, before), riz::SubtractSaturated(centre.y, before),
            riz::AddSaturated(centre.x, after), riz::AddSaturated(centre.y, after)};
}

} // namespace

// Only the brush is set here, so the squares are outlined with whatever pen the caller left
// selected. The middles sit halfway between neighbouring corners.
void DrawSelectionHandles(DrawSurface& surface, int l, int t, int r, int b, bool withMiddles) {
    surface.SetBrush(DrawBrush::Black());
    auto square = [&](int x, int y) { surface.DrawRectangle(SquareAround({x, y}, 3, 4)); };
    square(l, t);
    square(r, t);
    square(r, b);
    square(l, b);
    if (withMiddles) {
        square(riz::Midpoint(l, r), t);
        square(r, riz::Midpoint(t, b));
        square(riz::Midpoint(l, r), b);
        square(l, riz::Midpoint(t, b));
    }
}

namespace {

// With no brush, the tracker frame is hollow and the element beneath stays visible.
void SelectTrackerPen(DrawSurface& surface) {
    surface.SetPen(DrawPen::Solid(kTrackerColour));
    surface.SetBrush(DrawBrush::None());
}

// Page (layout) units in, device units out.
riz::Point MapPoint(const CFormMapper& mapper, riz::Point point) {
    return mapper.PageToDevice(point.x, point.y);
}

// The extent mapped as if it were a point.
riz::Size MapSize(const CFormMapper& mapper, riz::Size size) {
    // The result is only the mapper's treatment of the pair, used as a width and a height.
    const riz::Point mapped = mapper.PageToDevice(size.cx, size.cy);
    return {mapped.x, mapped.y};
}

} // namespace

void DrawTrackerFrame(DrawSurface& surface, riz::Point topLeft, riz::Size size) {
    // Saving and restoring the state gives the caller back its own pen and brush after the tracker
    // is drawn.
    surface.SaveState();
    SelectTrackerPen(surface);
    surface.DrawRectangle(riz::Rect::FromPointSize(topLeft, size));
    surface.RestoreState();
}

void DrawTrackerLine(DrawSurface& surface, riz::Point from, riz::Point to) {
    surface.SaveState();
    SelectTrackerPen(surface);
    surface.DrawLine(from, to);
    surface.RestoreState();
}

// Element classes that do not override DrawTracker draw nothing, because the base version is
// empty.
void DrawDragTrackers(const CFormElementPtrList& layout, DrawSurface& surface,
                      const CFormMapper& mapper) {
    for (const auto& element : layout.Elements())
        if (element->m_bSelected)
            element->DrawTracker(surface, mapper);
}

// For example, handle 2 gives {1, -1}, which moves the right and top edges, and handle 5 gives {0,
// -1}, which moves only the top edge. Any value outside 1 to 8 gives {0, 0}.
HandleEdges EdgesOfHandle(int handle) {
    // Corners clockwise from the top left, then the edges' middles from the top.
    static constexpr HandleEdges kEdges[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1},
                                             {0, -1},  {1, 0},  {0, 1}, {-1, 0}};
    // The range check keeps the table lookup in bounds.
    return handle >= 1 && handle <= 8 ? kEdges[handle - 1] : HandleEdges{};
}

namespace {

// Along one axis: the low edge moves the position and shrinks the extent,
// the high edge grows the extent.
void DragEdge(int edge, int delta, int& position, int& extent) {
    // With position 10, extent 20 and a delta of 5 on the low edge, the result is position 15 and
    // extent 15. The high edge stays at 30. On the high edge the same delta only makes the extent
    // 25.
    if (edge < 0) {
        position = riz::AddSaturated(position, delta);
        extent = riz::SubtractSaturated(extent, delta);
    } else if (edge > 0) {
        extent = riz::AddSaturated(extent, delta);
    }
}

} // namespace

// A handle outside 0 to 8 maps to edges {0, 0} and changes nothing.
void ApplyHandleDrag(int handle, riz::Size d, riz::Point& position, riz::Size& extent) {
    if (handle == 0) {
        position = position + d;
        return;
    }
    const HandleEdges edges = EdgesOfHandle(handle);
    DragEdge(edges.x, d.cx, position.x, extent.cx);
    DragEdge(edges.y, d.cy, position.y, extent.cy);
}

// The right and bottom come from mapping the far corner, position + extent, as a point.
riz::Rect MapCorners(const CFormMapper& mapper, riz::Point position, riz::Size extent) {
    const riz::Point topLeft = MapPoint(mapper, position);
    const riz::Point bottomRight = MapPoint(mapper, position + extent);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// Unlike MapCorners, the extent is mapped on its own and added to the mapped position.
riz::Rect MapPositionAndSize(const CFormMapper& mapper, riz::Point position, riz::Size extent) {
    return riz::Rect::FromPointSize(MapPoint(mapper, position), MapSize(mapper, extent));
}

// Unknown align values, not only 0, fall back to left alignment.
TextAlign TextAlignOf(int align) {
    switch (align) {
    case kTextAlignCenter:
        return {TextAlignX::Center, TextAlignY::Top};
    case kTextAlignRight:
        return {TextAlignX::Right, TextAlignY::Top};
    default:
        return {TextAlignX::Left, TextAlignY::Top};
    }
}

// The device size is turned back into layout units so the stored extent does not depend on the
// zoom. The font stays selected on the surface after return, which is why callers wrap this in
// SaveState and RestoreState.
riz::Size MeasureTextElement(CFormText& text, DrawSurface& surface, const CFormMapper& mapper) {
    surface.SetFont(CreateScaledFont(text.m_font, mapper));
    const riz::Size device = surface.MeasureText(text.m_strText);
    const riz::Point extent = mapper.DeviceToPage(device.cx, device.cy);
    // Only the horizontal offset depends on alignment. m_szOffset.cy is not touched here.
    text.m_szExtent = {extent.x, extent.y};
    switch (text.m_nAlign) {
    case kTextAlignCenter:
        // Integer division truncates, so a 41-unit-wide centred text gets an offset of -20.
        text.m_szOffset.cx = -(extent.x / 2);
        break;
    case kTextAlignRight:
        text.m_szOffset.cx = -extent.x;
        break;
    default:
        text.m_szOffset.cx = 0;
        break;
    }
    return device;
}

// "ab\r\ncd" draws "ab" at y and "cd" at y + lineHeight. An empty text, or the empty piece after a
// trailing "\r\n", is still passed to DrawText.
void DrawTextLines(DrawSurface& surface, riz::Point reference, std::string_view text,
                   int lineHeight) {
    int y = reference.y;
    for (;;) {
        const std::size_t lineBreak = text.find("\r\n");
        surface.DrawText({reference.x, y}, text.substr(0, lineBreak));
        if (lineBreak == std::string_view::npos)
            break;
        // Skips the two break characters so the next find starts after them.
        text.remove_prefix(lineBreak + 2);
        y = riz::AddSaturated(y, lineHeight);
    }
}

// --- The base ---------------------------------------------------------------

void CFormElement::Draw(DrawSurface&, const CFormMapper&) {}
// The base draws nothing, so a class without its own drawing stays invisible, selected or not.
void CFormElement::DrawSelected(DrawSurface&, const CFormMapper&, riz::Colour) {}
void CFormElement::DrawTracker(DrawSurface&, const CFormMapper&) const {}

// --- Rectangles: areas, pictures, tables ------------------------------------

void CFormBoxElement::BeginDrag(DrawSurface&, const CFormMapper&, riz::Point point) {
    // Only the last pointer position is kept. Drag works from increments, not from the start of
    // the drag.
    m_ptDrag = point;
}

void CFormBoxElement::Drag(DrawSurface&, const CFormMapper&, riz::Point point) {
    // The delta is measured from the previous call's point. Updating m_ptDrag afterwards is what
    // keeps each motion from being applied again on the next call.
    ApplyHandleDrag(m_nHandle, point - m_ptDrag, m_ptPosition, m_szExtent);
    m_ptDrag = point;
}

void CFormBoxElement::DrawTracker(DrawSurface& surface, const CFormMapper& mapper) const {
    DrawTrackerFrame(surface, MapPoint(mapper, m_ptPosition), MapSize(mapper, m_szExtent));
}

// --- Lines --------------------------------------------------------------------

void CFormLine::BeginDrag(DrawSurface&, const CFormMapper&, riz::Point point) {
    m_ptDrag = point;
}

// Handle 0 moves the whole line, handle 1 the start and handle 2 the end. Any other handle leaves
// both points in place but still advances m_ptDrag.
void CFormLine::Drag(DrawSurface&, const CFormMapper&, riz::Point point) {
    const riz::Size delta = point - m_ptDrag;
    if (m_nHandle == 0 || m_nHandle == 1)
        m_ptStart = m_ptStart + delta;
    if (m_nHandle == 0 || m_nHandle == 2)
        m_ptEnd = m_ptEnd + delta;
    m_ptDrag = point;
}

void CFormLine::DrawTracker(DrawSurface& surface, const CFormMapper& mapper) const {
    DrawTrackerLine(surface, MapPoint(mapper, m_ptStart), MapPoint(mapper, m_ptEnd));
}

void CFormLine::Draw(DrawSurface& surface, const CFormMapper& mapper) {
    surface.SetPen(DrawPen::Solid(m_colour));
    surface.DrawLine(MapPoint(mapper, m_ptStart), MapPoint(mapper, m_ptEnd));
}

// A selected line gets a square on each end and no middle handles.
void CFormLine::DrawSelected(DrawSurface& surface, const CFormMapper& mapper, riz::Colour colour) {
    const riz::Point start = MapPoint(mapper, m_ptStart);
    const riz::Point end = MapPoint(mapper, m_ptEnd);
    surface.SetPen(DrawPen::Solid(colour));
    surface.DrawLine(start, end);
    surface.SetBrush(DrawBrush::Black());
    for (riz::Point p : {start, end})
        surface.DrawRectangle(SquareAround(p, 3, 4));
}

// --- Texts ----------------------------------------------------------------------

void CFormText::BeginDrag(DrawSurface&, const CFormMapper&, riz::Point point) {
    // In the editor, the origin, font height and extent from the start of the drag are kept. This
    // lets corner scaling be computed against them instead of compounding over many small moves.
    m_ptDrag = point;
#if RIZ_LAYOUT_EDITOR
    m_ptDragOrigin = point;
    m_nDragFontHeight = m_font.height;
    m_szDragExtent = m_szExtent;
#endif
}

void CFormText::Drag(DrawSurface& surface, const CFormMapper& mapper, riz::Point point) {
#if RIZ_LAYOUT_EDITOR
    // Handles 1 to 4 are the corners and scale the font. The body and any other handle move the
    // text.
    if (m_nHandle >= 1 && m_nHandle <= 4)
        DragCorner(surface, mapper, point);
    else
        m_ptPosition = m_ptPosition + (point - m_ptDrag);
#else
    // The scoring program never scales a font: every handle moves the text.
    (void)surface;
    (void)mapper;
    m_ptPosition = m_ptPosition + (point - m_ptDrag);
#endif
    // Updated on both paths, though DragCorner itself measures from m_ptDragOrigin.
    m_ptDrag = point;
}

#if RIZ_LAYOUT_EDITOR
void CFormText::DragCorner(DrawSurface& surface, const CFormMapper& mapper, riz::Point point) {
    // A zero or negative starting extent would make the ratios below divide by zero, so such a
    // text is not scaled.
    if (m_szDragExtent.cx <= 0 || m_szDragExtent.cy <= 0)
        return;
    // Handles 2 and 3 hold the right edge and 3 and 4 the bottom. A sign of -1 makes dragging a
    // left or top corner outward count as growth.
    const int sx = (m_nHandle == 2 || m_nHandle == 3) ? 1 : -1;
    const int sy = (m_nHandle == 3 || m_nHandle == 4) ? 1 : -1;
    // This is the dragged extent over the starting extent. Width 100 with handle 3 dragged 50 to
    // the right gives 1.5.
    const double rx =
        ((double(point.x) - m_ptDragOrigin.x) * sx + m_szDragExtent.cx) / double(m_szDragExtent.cx);
    const double ry =
        ((double(point.y) - m_ptDragOrigin.y) * sy + m_szDragExtent.cy) / double(m_szDragExtent.cy);
    // The axis that changed more wins. With rx 1.5 and ry 1.2 (height 20, dragged 4 down), the
    // scale is 1.5.
    const double scale = std::abs(rx - 1.0) > std::abs(ry - 1.0) ? rx : ry;
    const double startPoints = LogFontHeightToPointSize(m_nDragFontHeight);
    // This rounds to the nearest half point, at least 1. A starting 10 points times 1.5 gives
    // floor(30.5) / 2 = 15 points.
    const double points = std::max(1.0, std::floor(2.0 * startPoints * scale + 0.5) / 2.0);
    m_font.height = PointSizeToLogFontHeight(points);
    // Remeasuring keeps m_szExtent and the offset in step with the new font. The saved state keeps
    // that font from remaining selected on the caller's surface.
    surface.SaveState();
    MeasureTextElement(*this, surface, mapper);
    surface.RestoreState();
}
#endif

void CFormText::DrawTracker(DrawSurface& surface, const CFormMapper& mapper) const {
    // The frame is 2 device units larger, matching the frame DrawSelected draws around the text.
    const riz::Size size = MapSize(mapper, m_szExtent);
    DrawTrackerFrame(surface, MapPoint(mapper, TopLeft()),
                     {riz::AddSaturated(size.cx, 2), riz::AddSaturated(size.cy, 2)});
}

void CFormText::Draw(DrawSurface& surface, const CFormMapper& mapper) {
    surface.SaveState();
    surface.SetTextColour(m_colour);
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    // Each draw remeasures, so the stored extent and offset follow the current font and mapper.
    // The measured height of the whole run serves as the line height.
    const riz::Size measured = MeasureTextElement(*this, surface, mapper);
    surface.SetTextAlign(TextAlignOf(m_nAlign));
    // Lines start at the anchor. Alignment comes from the surface's text alignment, not from
    // m_szOffset.
    DrawTextLines(surface, MapPoint(mapper, m_ptPosition), m_strText, measured.cy);
    surface.RestoreState();
}

void CFormText::DrawSelected(DrawSurface& surface, const CFormMapper& mapper, riz::Colour colour) {
    surface.SaveState();
    surface.SetPen(DrawPen::Solid(colour));
    surface.SetTextColour(colour);
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    MeasureTextElement(*this, surface, mapper);
    surface.SetTextAlign(TextAlignOf(m_nAlign));

    // The frame covers the measured text from its aligned left edge, widened by 2 device units.
    const riz::Point p1 = MapPoint(mapper, TopLeft());
    const riz::Point p2 = MapPoint(mapper, TopLeft() + m_szExtent);
    surface.SetBrush(DrawBrush::None());
    surface.DrawRectangle({p1.x, p1.y, riz::AddSaturated(p2.x, 2), riz::AddSaturated(p2.y, 2)});
    // Corner handles only, matching the four corners that Drag scales with. The body moves the
    // text.
    DrawSelectionHandles(surface, p1.x, p1.y, riz::AddSaturated(p2.x, 1),
                         riz::AddSaturated(p2.y, 1), false);

    // The anchor is marked with a circle 13 units across and drawn with a 2-unit pen.
    const riz::Point anchor = MapPoint(mapper, m_ptPosition);
    surface.SetPen(DrawPen::Solid(colour, 2));
    surface.SetBrush(DrawBrush::None());
    surface.DrawEllipse(SquareAround(anchor, 6, 7));
    surface.SetPen(DrawPen::Solid(colour));

    // Selected, the text shows in one run with its line-break characters.
    surface.DrawText(anchor, m_strText);
    surface.RestoreState();
}

// --- Named areas --------------------------------------------------------------------

#if RIZ_LAYOUT_EDITOR
void CFormAlias::Draw(DrawSurface& surface, const CFormMapper& mapper) {
    // The frame is drawn without fill, so whatever lies inside the area stays visible.
    surface.SetPen(DrawPen::Solid(kAliasFrameColour));
    surface.SetBrush(DrawBrush::None());
    surface.DrawRectangle(MapCorners(mapper, m_ptPosition, m_szExtent));
}

void CFormAlias::DrawSelected(DrawSurface& surface, const CFormMapper& mapper, riz::Colour colour) {
    // The same rectangle as Draw, with all eight handles because boxes resize by any of them.
    const riz::Rect rect = MapCorners(mapper, m_ptPosition, m_szExtent);
    surface.SetPen(DrawPen::Solid(colour));
    surface.SetBrush(DrawBrush::None());
    surface.DrawRectangle(rect);
    DrawSelectionHandles(surface, rect.left, rect.top, rect.right, rect.bottom, true);
}
#else
// The scoring program never shows an area, on the screen or on paper.
void CFormAlias::Draw(DrawSurface&, const CFormMapper&) {}
void CFormAlias::DrawSelected(DrawSurface&, const CFormMapper&, riz::Colour) {}
#endif

// --- Pictures --------------------------------------------------------------------------

namespace {

// The picture into the device rectangle; false when there is none.
bool DrawPictureInto(const CFormImage& image, DrawSurface& surface, const riz::Rect& rect) {
    // The && ensures DrawDib is never called without a picture. The result is also false when
    // DrawDib reports failure.
    return image.HasPicture() && DrawDib(surface, rect.left, rect.top, rect.Width(), rect.Height(),
                                         *image.m_picture, image.m_nBitsOffset);
}

} // namespace

void CFormImage::Draw(DrawSurface& surface, const CFormMapper& mapper) {
    const riz::Rect rect = MapCorners(mapper, m_ptPosition, m_szExtent);
    // Without a drawn picture, a rectangle in the current pen and brush stands in for it.
    if (!DrawPictureInto(*this, surface, rect))
        surface.DrawRectangle(rect);
    // The dashed frame goes over the picture so a helper picture stays recognisable.
    if (m_bHelper) {
        surface.SaveState();
        surface.SetPen(DrawPen::Dashed(kHelperFrameColour));
        surface.SetBrush(DrawBrush::None());
        surface.SetBackgroundMode(BackgroundMode::Transparent);
        surface.DrawRectangle(rect);
        surface.RestoreState();
    }
}

void CFormImage::DrawSelected(DrawSurface& surface, const CFormMapper& mapper, riz::Colour colour) {
    const riz::Rect rect = MapCorners(mapper, m_ptPosition, m_szExtent);
    // The result is ignored: without a picture, the selection frame alone marks the element.
    DrawPictureInto(*this, surface, rect);
    surface.SetPen(DrawPen::Solid(colour));
    surface.SetBrush(DrawBrush::None());
    surface.DrawRectangle(rect);
    DrawSelectionHandles(surface, rect.left, rect.top, rect.right, rect.bottom, true);
}

// --- Tables ------------------------------------------------------------------------------

namespace {

// Column separators and the column texts running downward; the separators
// with the current pen, the texts in their colour unless `textColours` is off.
void DrawColumns(const CFormTable& table, DrawSurface& surface, const CFormMapper& mapper,
                 const riz::Rect& rect, bool textColours) {
    surface.SetBackgroundMode(BackgroundMode::Transparent);
    // Columns are laid left to right, each as wide as its share of the mapped table width. A
    // separator is drawn at every column's right edge, the last one included.
    int x = rect.left;
    for (const CFormTableEntry& column : table.m_columns) {
        const int right = riz::AddSaturated(x, column.WidthIn(rect.Width()));
        surface.DrawLine({right, rect.top}, {right, rect.bottom});
        surface.SetTextAlign({TextAlignX::Left, TextAlignY::Bottom});
        riz::LogFont font = CreateScaledFont(column.m_font, mapper);
        // Escapement and orientation are in tenths of a degree, so -900 turns the column label a
        // quarter turn to run downward.
        font.escapement = -900;
        font.orientation = -900;
        surface.SetFont(font);
        if (textColours)
            surface.SetTextColour(column.m_colour);
        surface.DrawText({x, rect.top}, column.m_strText);
        x = right;
    }
}

} // namespace

void CFormTable::Draw(DrawSurface& surface, const CFormMapper& mapper) {
    // The rectangle uses the caller's pen and brush. The saved state undoes the font, alignment,
    // background mode and colours that DrawColumns changes.
    const riz::Rect rect = MapPositionAndSize(mapper, m_ptPosition, m_szExtent);
    surface.SaveState();
    surface.DrawRectangle(rect);
    DrawColumns(*this, surface, mapper, rect, true);
    surface.RestoreState();
}

void CFormTable::DrawSelected(DrawSurface& surface, const CFormMapper& mapper, riz::Colour colour) {
    // The frame and separators take the selection colour through the pen set here.
    const riz::Rect rect = MapPositionAndSize(mapper, m_ptPosition, m_szExtent);
    surface.SaveState();
    surface.SetPen(DrawPen::Solid(colour));
    surface.SetBrush(DrawBrush::None());
    surface.DrawRectangle(rect);
    DrawSelectionHandles(surface, rect.left, rect.top, rect.right, rect.bottom, true);
    // The column texts keep the surface's text colour.
    DrawColumns(*this, surface, mapper, rect, false);
    surface.RestoreState();
}

// The column rectangles repeat DrawColumns' left-to-right walk so that hit areas line up with what
// is drawn.
void CFormTable::GetColumnRects(DrawSurface& surface, const CFormMapper& mapper,
                                std::vector<riz::Rect>& columns,
                                std::vector<riz::Rect>& labels) const {
    columns.clear();
    labels.clear();
    const riz::Rect rect = MapPositionAndSize(mapper, m_ptPosition, m_szExtent);
    surface.SaveState();
    int x = rect.left;
    for (const CFormTableEntry& column : m_columns) {
        const int right = riz::AddSaturated(x, column.WidthIn(rect.Width()));
        columns.push_back({x, rect.top, right, rect.bottom});
        surface.SetFont(CreateScaledFont(column.m_font, mapper));
        // Because the label is drawn rotated, its width across the table is the character height
        // and its height is the text's measured width.
        const int lineHeight = surface.GetCharHeight();
        const int textWidth = surface.MeasureText(column.m_strText).cx;
        labels.push_back({x, rect.top, riz::AddSaturated(x, lineHeight),
                          riz::AddSaturated(rect.top, textWidth)});
        x = right;
    }
    surface.RestoreState();
}

int CFormTable::HitTestColumn(DrawSurface& surface, const CFormMapper& mapper, riz::Point point) {
    // Labels are tested only when the point is on the table and not on one of its sizing handles.
    if (!HitTest(point) || m_nHandle != 0)
        return -1;
    std::vector<riz::Rect> columns;
    std::vector<riz::Rect> labels;
    GetColumnRects(surface, mapper, columns, labels);
    // The point arrives in layout units, while the label rectangles are in device units.
    const riz::Point device = MapPoint(mapper, point);
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i].Normalized().Inflated(2, 2).Contains(device))
            return int(i);
    return -1;
}

// --- The layout ------------------------------------------------------------------------------

void CFormElementPtrList::Draw(DrawSurface& surface, const CFormMapper& mapper) {
    // The element selected last gets the active colour, and every other selected element gets the
    // ordinary selection colour.
    auto drawSelected = [&](CFormElement& element) {
        element.DrawSelected(surface, mapper,
                             &element == m_pActiveElement ? kActiveSelectionColour
                                                          : kSelectionColour);
    };
    // Drawing in three passes puts helper pictures at the bottom, then unselected elements, and
    // selected ones last so their frames and handles are never covered. Helper pictures are
    // skipped entirely when hidden.
    if (m_bShowHelperImages) {
        for (auto& element : m_elements) {
            if (!IsHelperImage(*element))
                continue;
            if (element->m_bSelected)
                drawSelected(*element);
            else
                element->Draw(surface, mapper);
        }
    }
    for (auto& element : m_elements)
        if (!element->m_bSelected && !IsHelperImage(*element))
            element->Draw(surface, mapper);
    for (auto& element : m_elements)
        if (element->m_bSelected && !IsHelperImage(*element))
            drawSelected(*element);
}

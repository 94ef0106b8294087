/*
 * Implements the select tool's press, move and release cycle over the document's layout. A press
 * records where it landed and what it landed on, and picks a Mode: a column label of the single
 * selected table, empty space, or an element (with its handle, bounding rect and reference point).
 * Moves do nothing until the pointer passes the drag threshold. Past it, a move stretches the
 * rubber band, sweeps a column range, or snaps and constrains the point and hands it to the
 * document's drag. Release or lost capture finishes whatever the mode stands for, and EndPress
 * returns every press field to Idle; the arrow keys and Escape work without a press.
 */
#include "editor/tools/select_op.h"

#include "editor/core/report_doc.h"
#include "editor/tools/operator_view.h"
#include "editor/tools/tool_cursor.h"
#include "layout/form_element_draw.h"
#include "layout/form_line.h"
#include "layout/form_mapper.h"
#include "layout/form_table.h"
#include "layout/form_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kFontSizeLabel = "Schriftgrad (pt)";

// Reads the number of the property labelled kFontSizeLabel from a copy of the element's property
// list; an element without that property gives 0.0, so the size change in the status bar then
// counts from zero.
double GetFontPointSize(const CFormElement& element) {
    const CPropertyList properties = element.GetProperties();
    const CProperty* size = FindProperty(properties, kFontSizeLabel);
    return size ? size->GetNumber() : 0.0;
}

// Handles 1 to 4 are the corners, matching the diagonal cursors OnSetCursor shows for them; 0
// (body), -1 (a line's end) and 5 to 8 are not.
bool IsCornerHandle(int handle) {
    return handle >= 1 && handle <= 4;
}

// The move `delta` changed so that `from` moved by it lies on the grid.
double SnapMove(int from, double delta) {
    // Example: from 43 and delta 12 give SnapToGrid(55) = 60, so the move becomes 17 and 43 lands
    // on 60.
    return SnapToGrid(from + delta) - double(from);
}

// Formats into a 160-byte buffer; snprintf cuts longer output short, so the status texts must stay
// below that length.
std::string Printf(const char* format, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

} // namespace

// Example: 12.0 formats as "12.0" and the ".0" is cut, giving "12"; -1.5 with a sign gives "-1.5"
// and then "-1,5". The ".0" test runs before the comma swap, because after it the text would end
// in ",0".
std::string FormatPointSize(double value, bool withSign) {
    std::string text = Printf(withSign ? "%+.1f" : "%.1f", value);
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

int SnapToGrid(double value) {
    // The grid is 10 layout units: 14.9 gives RoundHalfUp(1.49) * 10 = 10, and 15 gives 20.
    return RoundHalfUp(value / 10.0) * 10;
}

CFormTable* CSelectOp::SingleSelectedTable() const {
    CFormElementPtrList& layout = m_document.GetLayout();
    // Exactly one element must be selected, which also makes front() valid; dynamic_cast turns a
    // selected element that is not a table into null.
    if (layout.GetSelectedCount() != 1)
        return nullptr;
    CFormElementPtrList::ElementArray selected;
    layout.GetSelectedElements(selected);
    return dynamic_cast<CFormTable*>(selected.front());
}

// The mouse is captured first so that moves and the release reach the tool even outside the view.
// Column labels are tested before elements, so a press on a label starts a column press even where
// an element lies under it.
void CSelectOp::OnLButtonDown(IOperatorView& view, riz::Point point, unsigned flags) {
    DrawSurface& surface = view.GetMeasureSurface();
    const CFormMapper mapper = view.GetScreenMapper();
    m_ptPress = point;
    m_nPressFlags = flags;
    // The previous press's column and table are cleared so that a press elsewhere cannot carry
    // them into a sweep.
    m_nPressedColumn = -1;
    m_pColumnTable = nullptr;
    view.BeginMouseCapture();

    if (CFormTable* table = SingleSelectedTable()) {
        const int column = table->HitTestColumn(surface, mapper, point);
        if (column >= 0) {
            m_pColumnTable = table;
            m_nPressedColumn = column;
            m_mode = Mode::PressedColumn;
            return;
        }
    }

    // Shift on empty space keeps the selection so a rubber band can add to it; without Shift the
    // selection is cleared, and RepaintNow shows that at once.
    const bool shift = (flags & kKeyShift) != 0;
    CFormElement* element = m_document.GetLayout().FindAt(point);
    if (!element) {
        if (!shift)
            m_document.DeselectAll();
        view.RepaintNow();
        m_mode = Mode::PressedEmpty;
        return;
    }
    // Only Shift on an already selected element sets the release target. OnLButtonUp deselects it
    // only if the press never became a drag, so the element can still be dragged together with the
    // rest.
    m_pDeselectOnRelease = nullptr;
    // An unselected element is selected by the document's point-and-flags rule; a selected element
    // clicked without Shift goes through SelectElement.
    if (!element->m_bSelected)
        m_document.SelectAtPoint(point, flags);
    else if (shift)
        m_pDeselectOnRelease = element;
    else
        m_document.SelectElement(element);
    m_mode = Mode::PressedElement;
    m_nHandle = element->m_nHandle;
    m_rcPress = element->GetBoundingRect();
    m_bIsText = dynamic_cast<CFormText*>(element) != nullptr;
    m_pPressedElement = element;
    m_dStartPointSize = m_bIsText ? GetFontPointSize(*element) : 0.0;
    // For ordinary elements the reference point is the top-left corner, so a move snaps that
    // corner to the grid.
    m_ptReference = {element->GetLeft(), element->GetTop()};
    // For a line, handle 2 grabs the end point and any other value the start. Handles 1 and 2
    // become -1, so the later steps treat them as a line end and not as a box handle; a body press
    // (0) moves the whole line and snaps its start.
    if (const auto* line = dynamic_cast<const CFormLine*>(element)) {
        m_bLineEnd = m_nHandle == 2;
        m_ptReference = m_bLineEnd ? line->m_ptEnd : line->m_ptStart;
        m_ptLineEndAtPress = m_ptReference;
        if (m_nHandle == 1 || m_nHandle == 2)
            m_nHandle = -1;
    }
}

// The comparison is made in device pixels because the system threshold is in screen pixels. Each
// axis counts on its own, and at least 6 pixels are needed whatever the system reports. Example:
// threshold 4 by 4, press at device (100,100) and pointer at (103,106): x moved 3 < 6, but y moved
// 6 >= 6, so the drag starts.
bool CSelectOp::BeyondDragThreshold(IOperatorView& view, riz::Point point) const {
    const CFormMapper& mapper = view.GetScreenMapper();
    const riz::Point press = mapper.PageToDevice(m_ptPress.x, m_ptPress.y);
    const riz::Point now = mapper.PageToDevice(point.x, point.y);
    const riz::Size threshold = view.GetDragThreshold();
    return std::abs(double(now.x) - press.x) >= std::max(threshold.cx, 6) ||
           std::abs(double(now.y) - press.y) >= std::max(threshold.cy, 6);
}

// The three pressed modes wait for the threshold. Past it, empty space becomes a rubber band, a
// column press becomes a sweep, and an element press becomes a document drag on its first move. In
// RubberBand, SweepingColumns and Dragging every move is handled without the threshold test.
void CSelectOp::OnMouseMove(IOperatorView& view, riz::Point point, unsigned flags) {
    if (m_mode == Mode::Idle)
        return;
    if ((m_mode == Mode::PressedElement || m_mode == Mode::PressedEmpty ||
         m_mode == Mode::PressedColumn) &&
        !BeyondDragThreshold(view, point))
        return;

    if (m_mode == Mode::PressedEmpty || m_mode == Mode::RubberBand) {
        m_ptRubber = point;
        m_mode = Mode::RubberBand;
        view.SetRubberBand(TrackingSegment{m_ptPress, m_ptRubber});
        return;
    }
    if (m_mode == Mode::PressedColumn || m_mode == Mode::SweepingColumns) {
        SweepColumns(view, point);
        return;
    }

    // Snapping comes before the Shift constraint, and holding Alt suspends snapping for this move
    // only.
    if (view.IsSnapOn() && !view.IsAltDown())
        point = SnapDragPoint(point);
    point = ConstrainDragPoint(point, flags);

    DrawSurface& surface = view.GetMeasureSurface();
    const CFormMapper mapper = view.GetScreenMapper();
    if (m_mode == Mode::PressedElement) {
        // BeginDrag gets the raw press point, so the document measures the drag from where the
        // press landed, and the snapped point moves the selection from there.
        m_document.BeginDrag(surface, mapper, m_ptPress);
        m_mode = Mode::Dragging;
    }
    m_document.GetLayout().DragSelected(surface, mapper, point);
    // The status is written after DragSelected because it reads the element's new bounding rect
    // and font size.
    ShowDragStatus(view);
    view.UpdateDragTrackers();
}

void CSelectOp::SweepColumns(IOperatorView& view, riz::Point point) {
    // On the first call the sweep fixes its base. If Control was held at the press and the
    // document's column selection is already on this table, those columns are kept and the swept
    // range is added; otherwise the sweep starts empty.
    if (m_mode == Mode::PressedColumn) {
        m_baseColumns.clear();
        if ((m_nPressFlags & kKeyControl) != 0 && m_document.GetColumnTable() == m_pColumnTable)
            m_baseColumns = m_document.GetSelectedColumns();
        m_mode = Mode::SweepingColumns;
    }
    const CFormMapper mapper = view.GetScreenMapper();
    std::vector<riz::Rect> columns;
    std::vector<riz::Rect> labels;
    m_pColumnTable->GetColumnRects(view.GetMeasureSurface(), mapper, columns, labels);
    if (columns.empty())
        return;
    // The pointer's device x picks a column: left of the first column gives 0, inside a column
    // gives its index, and anywhere else, in a gap or right of the last column, gives the last.
    // Example: columns [10,50) and [50,90) give 1 for x 95 and 0 for x 5.
    const int x = mapper.PageToDevice(point.x, point.y).x;
    int found = int(columns.size()) - 1;
    if (x < columns.front().left) {
        found = 0;
    } else {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].left <= x && x < columns[i].right) {
                found = int(i);
                break;
            }
    }
    std::vector<int> selection = m_baseColumns;
    // The range runs inclusively from the pressed column to the found one in either direction and
    // is appended to the base.
    for (int c = std::min(m_nPressedColumn, found); c <= std::max(m_nPressedColumn, found); ++c)
        selection.push_back(c);
    m_document.SetColumnSelection(m_pColumnTable, selection, m_nPressedColumn);
}

// The move is snapped, not the pointer. For a body or a line end (handle <= 0) the reference point
// lands on the grid; for a box handle only the edges that handle moves are snapped, taken from the
// rect at the press. Example: left edge 43, press x 50, pointer x 62 on a left handle: delta 12
// becomes SnapMove(43, 12) = 17, so the pointer becomes 67 and the edge lands on 60.
riz::Point CSelectOp::SnapDragPoint(riz::Point point) const {
    if (m_bIsText && IsCornerHandle(m_nHandle))
        return point; // the font is being scaled, not an edge moved
    double dx = double(point.x) - m_ptPress.x;
    double dy = double(point.y) - m_ptPress.y;
    if (m_nHandle <= 0) {
        dx = SnapMove(m_ptReference.x, dx);
        dy = SnapMove(m_ptReference.y, dy);
    } else {
        const HandleEdges edges = EdgesOfHandle(m_nHandle);
        if (edges.x != 0)
            dx = SnapMove(edges.x < 0 ? m_rcPress.left : m_rcPress.right, dx);
        if (edges.y != 0)
            dy = SnapMove(edges.y < 0 ? m_rcPress.top : m_rcPress.bottom, dy);
    }
    return {RoundHalfUp(m_ptPress.x + dx), RoundHalfUp(m_ptPress.y + dy)};
}

// In a move, Shift locks the axis that moved further and puts the other coordinate back to the
// press. For corner handles without Shift the press rect's aspect ratio is kept: the side that
// grew by the larger factor wins and the other side is derived from it. Edge handles, Shift, and
// rects under 1 unit wide or high are left free.
riz::Point CSelectOp::ConstrainDragPoint(riz::Point point, unsigned flags) const {
    const bool shift = (flags & kKeyShift) != 0;
    if (m_nHandle <= 0) {
        if (shift) {
            if (std::abs(double(point.x) - m_ptPress.x) > std::abs(double(point.y) - m_ptPress.y))
                point.y = m_ptPress.y;
            else
                point.x = m_ptPress.x;
        }
        return point;
    }
    const double w = m_rcPress.Width();
    const double h = m_rcPress.Height();
    if (!IsCornerHandle(m_nHandle) || shift || w < 1 || h < 1)
        return point;
    const auto [sx, sy] = EdgesOfHandle(m_nHandle);
    // Example: a 100 by 50 rect with a corner whose signs are both +1, pointer moved by (20, 5):
    // width 120 and height 55; 1.2 > 1.1, so the height becomes 60 and the point returned is the
    // press plus (20, 10).
    double width = sx * (double(point.x) - m_ptPress.x) + w;
    double height = sy * (double(point.y) - m_ptPress.y) + h;
    if (std::abs(width / w) > std::abs(height / h))
        height = width * h / w;
    else
        width = height * w / h;
    return {RoundHalfUp(m_ptPress.x + std::floor(width - w + 0.5) * sx),
            RoundHalfUp(m_ptPress.y + std::floor(height - h + 0.5) * sy)};
}

// Picks one of four texts from what the press grabbed. A text's corner shows the font size and its
// change since the press. A line end shows its offset from the press and the line's rounded
// length. The body shows the top-left's move, and any other handle shows the new width and height
// with their changes.
void CSelectOp::ShowDragStatus(IOperatorView& view) const {
    if (!m_pPressedElement)
        return;
    const riz::Rect now = m_pPressedElement->GetBoundingRect();
    const riz::Rect& press = m_rcPress;
    std::string text;
    if (m_bIsText && IsCornerHandle(m_nHandle)) {
        const double size = GetFontPointSize(*m_pPressedElement);
        text = "Schriftgrad " + FormatPointSize(size, false) + " pt (" +
               FormatPointSize(size - m_dStartPointSize, true) + ")";
    } else if (m_nHandle == -1) {
        // Only a line's press sets m_nHandle to -1, which is what makes this cast hold.
        const auto& line = static_cast<const CFormLine&>(*m_pPressedElement);
        const riz::Point end = m_bLineEnd ? line.m_ptEnd : line.m_ptStart;
        const double lx = double(line.m_ptEnd.x) - line.m_ptStart.x;
        const double ly = double(line.m_ptEnd.y) - line.m_ptStart.y;
        // Example: an end pressed at (30,0) on a line from (0,0) and dragged to (30,40) shows
        // offsets +0 and +40 and length 50.
        text = Printf("Endpunkt  X %+d  Y %+d     L\xC3\xA4nge %d", end.x - m_ptLineEndAtPress.x,
                      end.y - m_ptLineEndAtPress.y, RoundHalfUp(std::sqrt(lx * lx + ly * ly)));
    } else if (m_nHandle == 0) {
        text = Printf("Verschiebung  X %+d  Y %+d", now.left - press.left, now.top - press.top);
    } else {
        text = Printf("Breite %d (%+d)     H\xC3\xB6he %d (%+d)", now.Width(),
                      now.Width() - press.Width(), now.Height(), now.Height() - press.Height());
    }
    view.SetMessageText(text);
}

// A press on an element that never moved settles the click: the delayed Shift deselect runs, or a
// column selection is cleared and the views are updated. A drag finishes at the release point, a
// band selects what it encloses, and an unmoved column press counts as a click on that column with
// the press flags. EndPress resets the tool to Idle before the capture is released.
void CSelectOp::OnLButtonUp(IOperatorView& view, riz::Point point, unsigned) {
    switch (m_mode) {
    case Mode::PressedElement:
        if (m_pDeselectOnRelease) {
            m_document.DeselectElement(m_pDeselectOnRelease);
        } else if (m_document.HasColumnSelection()) {
            m_document.ClearColumnSelection();
            m_document.UpdateAllViews();
        }
        break;
    case Mode::Dragging:
        m_document.FinishDrag(view.GetMeasureSurface(), view.GetScreenMapper(), point);
        view.UpdateDragTrackers();
        break;
    case Mode::RubberBand:
        FinishRubberBand(view);
        break;
    case Mode::PressedColumn:
        m_document.ClickColumn(m_pColumnTable, m_nPressedColumn, m_nPressFlags);
        break;
    default: // empty space and a sweep did their work already
        break;
    }
    EndPress(view);
    view.EndMouseCapture();
}

// A drag goes to AbortDrag and not FinishDrag, while a band still selects what it encloses; every
// other mode is just ended. The capture is not released here, since it is already gone.
void CSelectOp::OnCaptureLost(IOperatorView& view) {
    switch (m_mode) {
    case Mode::Dragging:
        m_document.AbortDrag(view.GetMeasureSurface(), view.GetScreenMapper());
        view.UpdateDragTrackers();
        break;
    case Mode::RubberBand:
        FinishRubberBand(view);
        break;
    default:
        break;
    }
    EndPress(view);
}

// The band is removed first so that its outline leaves the view. The rect is built from the press
// point and the last band corner in whatever order they came, and Shift at the press tells
// SelectInRect to add to the selection.
void CSelectOp::FinishRubberBand(IOperatorView& view) {
    view.SetRubberBand(std::nullopt);
    m_document.SelectInRect({m_ptPress.x, m_ptPress.y, m_ptRubber.x, m_ptRubber.y},
                            (m_nPressFlags & kKeyShift) != 0);
}

// The message is cleared only when an element was pressed, because only then can ShowDragStatus
// have written to it; other messages are left alone.
void CSelectOp::EndPress(IOperatorView& view) {
    m_pDeselectOnRelease = nullptr;
    if (m_pPressedElement)
        view.SetMessageText({});
    m_mode = Mode::Idle;
    m_nPressFlags = 0;
    m_nPressedColumn = -1;
    m_pColumnTable = nullptr;
    m_pPressedElement = nullptr;
    m_baseColumns.clear();
}

// Shift is read from the view's live key state, not from the flags: with it the arrows move by 10,
// without it by 1. Escape first clears a column selection, and only the next Escape deselects the
// elements.
void CSelectOp::OnKeyDown(IOperatorView& view, int key, unsigned) {
    const int step = view.IsShiftDown() ? 10 : 1;
    switch (key) {
    case kToolKeyEscape:
        if (m_document.HasColumnSelection()) {
            m_document.ClearColumnSelection();
            m_document.UpdateAllViews();
        } else {
            m_document.DeselectAll();
        }
        break;
    case kToolKeyLeft:
        m_document.NudgeSelection({-step, 0});
        break;
    case kToolKeyUp:
        m_document.NudgeSelection({0, -step});
        break;
    case kToolKeyRight:
        m_document.NudgeSelection({step, 0});
        break;
    case kToolKeyDown:
        m_document.NudgeSelection({0, step});
        break;
    default:
        break;
    }
}

// Follows the same order as a press: first a column label of the single selected table, then the
// element under the point. A line shows the cross on either end and the move cursor on its body.
// Other elements map corners 1 and 3 and corners 2 and 4 to the two diagonals, 5 and 7 to
// vertical, and 6 and 8 to horizontal.
int CSelectOp::OnSetCursor(IOperatorView& view, riz::Point point) {
    if (CFormTable* table = SingleSelectedTable())
        if (table->HitTestColumn(view.GetMeasureSurface(), view.GetScreenMapper(), point) >= 0)
            return kCursorColumn;
    CFormElement* element = m_document.GetLayout().FindAt(point);
    if (!element)
        return kCursorArrow;
    if (dynamic_cast<CFormLine*>(element))
        return element->m_nHandle != 0 ? kCursorCross : kCursorSizeAll;
    switch (element->m_nHandle) {
    case 1:
    case 3:
        return kCursorSizeNWSE;
    case 2:
    case 4:
        return kCursorSizeNESW;
    case 5:
    case 7:
        return kCursorSizeNS;
    case 6:
    case 8:
        return kCursorSizeWE;
    default:
        return kCursorSizeAll;
    }
}

// The select tool: selects by click, Shift-click and rubber band, selects
// table columns by their labels, moves and resizes the selection by
// dragging (snapping to the grid, Shift and corner rules), and moves it with
// the arrow keys. Points arrive in layout units.
#pragma once

#include "editor/core/operator.h"

#include <string>
#include <vector>

class CFormElement;
class CFormTable;

// The point size as the status bar shows it: one decimal with ',' and no
// ",0"; with a sign when asked ("+2", "-1,5").
std::string FormatPointSize(double value, bool withSign);

// floor(value / 10 + 0.5) * 10: the nearest grid line.
int SnapToGrid(double value);

class CSelectOp : public COperator {
public:
    enum class Mode {
        Idle,            // 0
        PressedElement,  // 1: pressed on an element
        Dragging,        // 2: moving or resizing the selection
        PressedEmpty,    // 3: pressed on empty space
        RubberBand,      // 4
        PressedColumn,   // 5: pressed on a column label of the one selected table
        SweepingColumns, // 6
    };

    explicit CSelectOp(CReportDoc& document) : COperator(document) {}

    void OnLButtonDown(IOperatorView& view, riz::Point point, unsigned flags) override;
    void OnLButtonUp(IOperatorView& view, riz::Point point, unsigned flags) override;
    void OnMouseMove(IOperatorView& view, riz::Point point, unsigned flags) override;
    void OnKeyDown(IOperatorView& view, int key, unsigned flags) override;
    int OnSetCursor(IOperatorView& view, riz::Point point) override;
    // Ends a drag, a rubber band or a sweep at the last point; a press that
    // has not moved yet is forgotten.
    void OnCaptureLost(IOperatorView& view) override;

    Mode GetMode() const { return m_mode; }

private:
    // The single selected element when it is a table, else null.
    CFormTable* SingleSelectedTable() const;
    bool BeyondDragThreshold(IOperatorView& view, riz::Point point) const;
    riz::Point SnapDragPoint(riz::Point point) const;
    riz::Point ConstrainDragPoint(riz::Point point, unsigned flags) const;
    void SweepColumns(IOperatorView& view, riz::Point point);
    void ShowDragStatus(IOperatorView& view) const;
    // Hides the band and selects what it encloses (released or capture lost).
    void FinishRubberBand(IOperatorView& view);
    void EndPress(IOperatorView& view);

    riz::Point m_ptPress;
    riz::Point m_ptRubber;
    unsigned m_nPressFlags = 0;
    Mode m_mode = Mode::Idle;
    int m_nHandle = 0; // 0 body, 1-8 handles, -1 a line's end point
    riz::Rect m_rcPress;
    riz::Point m_ptReference; // the point that snaps when moving
    bool m_bIsText = false;
    bool m_bLineEnd = false;
    CFormElement* m_pPressedElement = nullptr;
    double m_dStartPointSize = 0.0;
    riz::Point m_ptLineEndAtPress; // the grabbed end of a line at the press
    CFormElement* m_pDeselectOnRelease = nullptr;
    CFormTable* m_pColumnTable = nullptr;
    int m_nPressedColumn = -1;
    std::vector<int> m_baseColumns;
};

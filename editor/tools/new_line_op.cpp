/*
 * Drags out a new line. A press starts a tracking segment, moves stretch it, and the release
 * clears it and adds a CFormLine from the press point to the release point.
 */
#include "editor/tools/new_line_op.h"

#include "editor/core/report_doc.h"
#include "editor/tools/operator_view.h"
#include "layout/form_line.h"

#include <cstdlib>

void CNewLineOp::Activate() {
    m_bActive = false;
    m_document.DeselectAll();
}

void CNewLineOp::OnLButtonDown(IOperatorView& view, riz::Point point, unsigned) {
    m_ptStart = m_ptEnd = point;
    m_bActive = true;
    view.SetTrackingLine(TrackingSegment{m_ptStart, m_ptEnd});
}

void CNewLineOp::OnMouseMove(IOperatorView& view, riz::Point point, unsigned) {
    // Moves and releases with no press made in this tool are ignored.
    if (!m_bActive)
        return;
    m_ptEnd = point;
    view.SetTrackingLine(TrackingSegment{m_ptStart, m_ptEnd});
}

void CNewLineOp::OnLButtonUp(IOperatorView& view, riz::Point point, unsigned) {
    if (!m_bActive)
        return;
    view.SetTrackingLine(std::nullopt);
    m_bActive = false;
    // A release less than 2 units from the start in both x and y adds nothing. Start (10,10) with
    // release (11,9) is dropped, while (12,10) makes a line.
    if (std::abs(double(m_ptStart.x) - point.x) < 2 && std::abs(double(m_ptStart.y) - point.y) < 2)
        return;
    m_document.AddNewElement(std::make_unique<CFormLine>(m_ptStart, point));
}

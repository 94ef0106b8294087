// The line tool: a line is drawn by dragging from its start to its end
// point; a press that hardly moves draws none. The tool stays current, so
// lines can be drawn one after the other. It neither snaps nor captures.
#pragma once

#include "editor/core/operator.h"

class CNewLineOp : public COperator {
public:
    explicit CNewLineOp(CReportDoc& document) : COperator(document) {}

    void Activate() override;
    void OnLButtonDown(IOperatorView& view, riz::Point point, unsigned flags) override;
    void OnMouseMove(IOperatorView& view, riz::Point point, unsigned flags) override;
    void OnLButtonUp(IOperatorView& view, riz::Point point, unsigned flags) override;

    bool IsDrawing() const { return m_bActive; }

private:
    bool m_bActive = false;
    riz::Point m_ptStart;
    riz::Point m_ptEnd;
};

// Base of the editing tools that the document switches between (select,
// new text, new line, new picture, new table). The view hands mouse and key
// input to the document's current tool; the program fills in the tools.
// A tool points to its document and does not own it.
#pragma once

#include "platform/geometry.h"

class CReportDoc;
// The view as the tools reach it (defined by the program).
class IOperatorView;

class COperator {
public:
    explicit COperator(CReportDoc& document) : m_document(document) {}
    COperator(const COperator&) = delete;
    COperator& operator=(const COperator&) = delete;
    virtual ~COperator() = default;

    virtual void Activate() {}
    virtual void Deactivate() {}
    // Points in layout units; flags are the mouse key flags (kKeyShift,
    // kKeyControl).
    virtual void OnLButtonDown(IOperatorView&, riz::Point, unsigned) {}
    virtual void OnLButtonUp(IOperatorView&, riz::Point, unsigned) {}
    virtual void OnMouseMove(IOperatorView&, riz::Point, unsigned) {}
    virtual void OnKeyDown(IOperatorView&, int, unsigned) {}
    // The cursor the view shows at the point, 0 for its default arrow (the
    // program numbers its cursors).
    virtual int OnSetCursor(IOperatorView&, riz::Point) { return 0; }
    // The view lost the mouse capture (or gives it up before a dialog): a
    // running drag ends where the mouse was last.
    virtual void OnCaptureLost(IOperatorView&) {}

    // Mouse key flags.
    static constexpr unsigned kKeyShift = 4;
    static constexpr unsigned kKeyControl = 8;

protected:
    CReportDoc& m_document;
};

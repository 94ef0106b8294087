// The tools that place a text, a picture or a table where the mouse button
// is released: the new element's dialog opens, and only an accepted dialog
// adds it (in front, unselected). Either way the select tool takes over.
#pragma once

#include "editor/core/operator.h"

#include <memory>

class CFormElement;

class CNewElementOp : public COperator {
public:
    void Activate() override;
    void OnLButtonUp(IOperatorView& view, riz::Point point, unsigned flags) override;

protected:
    explicit CNewElementOp(CReportDoc& document) : COperator(document) {}
    virtual std::unique_ptr<CFormElement> CreateElement(riz::Point point) const = 0;
};

class CNewTextOp : public CNewElementOp {
public:
    explicit CNewTextOp(CReportDoc& document) : CNewElementOp(document) {}

protected:
    std::unique_ptr<CFormElement> CreateElement(riz::Point point) const override;
};

class CNewImageOp : public CNewElementOp {
public:
    explicit CNewImageOp(CReportDoc& document) : CNewElementOp(document) {}

protected:
    std::unique_ptr<CFormElement> CreateElement(riz::Point point) const override;
};

class CNewTableOp : public CNewElementOp {
public:
    explicit CNewTableOp(CReportDoc& document) : CNewElementOp(document) {}

protected:
    std::unique_ptr<CFormElement> CreateElement(riz::Point point) const override;
};

// Gives the document its five tools; the select tool is current.
void InstallEditingTools(CReportDoc& document);

/*
 * Carries out the tools that add a new element. On button release a subclass builds the element at
 * the point, the document runs its edit dialog on it, and the element is added only if that dialog
 * is accepted. InstallEditingTools registers each tool with the document.
 */
#include "editor/tools/new_element_ops.h"

#include "editor/core/report_doc.h"
#include "editor/tools/new_line_op.h"
#include "editor/tools/select_op.h"
#include "layout/form_image.h"
#include "layout/form_table.h"
#include "layout/form_text.h"

void CNewElementOp::Activate() {
    m_document.DeselectAll();
}

void CNewElementOp::OnLButtonUp(IOperatorView&, riz::Point point, unsigned) {
    std::unique_ptr<CFormElement> element = CreateElement(point);
    // If the dialog is cancelled, the element is not added and the unique_ptr destroys it here.
    if (m_document.EditElement(*element))
        m_document.AddNewElement(std::move(element));
    // This runs whether the dialog was accepted or not.
    m_document.OnToolSelect();
}

std::unique_ptr<CFormElement> CNewTextOp::CreateElement(riz::Point point) const {
    return std::make_unique<CFormText>(point, "Text");
}

std::unique_ptr<CFormElement> CNewImageOp::CreateElement(riz::Point point) const {
    return std::make_unique<CFormImage>(point, std::string());
}

std::unique_ptr<CFormElement> CNewTableOp::CreateElement(riz::Point point) const {
    return std::make_unique<CFormTable>(point);
}

void InstallEditingTools(CReportDoc& document) {
    document.SetTool(ToolKind::Select, std::make_unique<CSelectOp>(document));
    document.SetTool(ToolKind::Text, std::make_unique<CNewTextOp>(document));
    document.SetTool(ToolKind::Line, std::make_unique<CNewLineOp>(document));
    document.SetTool(ToolKind::Image, std::make_unique<CNewImageOp>(document));
    document.SetTool(ToolKind::Table, std::make_unique<CNewTableOp>(document));
    // This runs only after all five tools are set.
    document.OnToolSelect();
}

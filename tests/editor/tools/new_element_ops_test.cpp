// The line tool and the three tools that place a new element through its
// dialog.
#include "editor/tools/new_element_ops.h"

#include "../core/editor_fixtures.h"
#include "editor/core/report_doc.h"
#include "editor/tools/new_line_op.h"
#include "fake_operator_view.h"

#include <gtest/gtest.h>

namespace {

using editor_test::AddBox;
using editor_test::Dump;
using editor_test::MemoryClipboard;

class ToolsTest : public testing::Test {
protected:
    ToolsTest() { InstallEditingTools(doc); }
    COperator& Current() { return doc.GetCurrentTool(); }
    void Click(riz::Point press, riz::Point release) {
        Current().OnLButtonDown(view, press, 0);
        Current().OnMouseMove(view, release, 0);
        Current().OnLButtonUp(view, release, 0);
    }

    MemoryClipboard clipboard;
    CReportDoc doc{clipboard};
    FakeOperatorView view;
};

// A drag whose end is one unit away on each axis, as in (10,10) to (11,11) or to (9,9), adds no
// line. A drag two units long, (10,10) to (12,10), keeps its line. History position 0 shows that
// the dropped lines left no undo step either.
TEST_F(ToolsTest, LineToolDropsLinesShorterThanTwoUnitsAndStaysCurrent) {
    CFormElement* box = AddBox(doc.GetLayout(), 300, 300, 10, 10);
    doc.GetLayout().SelectElement(box);
    doc.SwitchTool(ToolKind::Line);
    EXPECT_FALSE(box->m_bSelected) << "the line tool starts with nothing selected";
    Click({10, 10}, {11, 11});
    Click({10, 10}, {9, 9});
    // The count of 1 is the box added above, so neither short drag added an element.
    EXPECT_EQ(doc.GetLayout().GetCount(), 1u);
    EXPECT_EQ(doc.GetHistory().GetHistoryPosition(), 0);
    Click({10, 10}, {12, 10});
    Click({20, 20}, {20, 60});
    // New lines follow the box in drawing order, each written as start>end instead of
    // position+extent.
    EXPECT_EQ(Dump(doc.GetLayout()),
              "H d0 CFormAlias@300,300+10x10 CFormLine@10,10>12,10 CFormLine@20,20>20,60");
    EXPECT_EQ(doc.GetCurrentToolKind(), ToolKind::Line);
    EXPECT_FALSE(view.captured) << "the line tool does not capture";
}

TEST_F(ToolsTest, LineToolShowsTheTrackingLineWhileDrawing) {
    doc.SwitchTool(ToolKind::Line);
    Current().OnMouseMove(view, {5, 5}, 0);
    EXPECT_FALSE(view.trackingLine) << "no line before the press";
    Current().OnLButtonDown(view, {10, 10}, 0);
    Current().OnMouseMove(view, {50, 30}, 0);
    ASSERT_TRUE(view.trackingLine);
    // The tracking segment runs from the press point to the latest move point.
    EXPECT_EQ(*view.trackingLine, (TrackingSegment{{10, 10}, {50, 30}}));
    Current().OnLButtonUp(view, {50, 30}, 0);
    EXPECT_FALSE(view.trackingLine);
    // The static_cast relies on the line tool being a CNewLineOp.
    EXPECT_FALSE(static_cast<CNewLineOp&>(Current()).IsDrawing());
}

// The name becomes the test's suffix, and accept is what the edit hook returns in place of the
// dialog's answer.
struct CreateCase {
    const char* name;
    ToolKind tool;
    bool accept;
    const char* expected;
};

class CreatingToolTest : public ToolsTest, public testing::WithParamInterface<CreateCase> {};

TEST_P(CreatingToolTest, PlacesTheElementOnlyWhenTheDialogIsAccepted) {
    const CreateCase& c = GetParam();
    AddBox(doc.GetLayout(), 300, 300, 10, 10);
    std::string edited;
    // The hook records which class reached the dialog, so the test can check that a dialog opened
    // even when it is cancelled.
    doc.SetEditHook([&](CFormElement& element) {
        edited = element.GetClassInfo()->name;
        return c.accept;
    });
    doc.SwitchTool(c.tool);
    Click({40, 50}, {40, 50});
    EXPECT_FALSE(edited.empty()) << "the dialog opened";
    EXPECT_EQ(Dump(doc.GetLayout()), c.expected);
    // Only an accepted dialog leaves one undo step; a cancelled one leaves the layout and history
    // as they were.
    EXPECT_EQ(doc.GetHistory().GetHistoryPosition(), c.accept ? 1 : 0);
    // Accepted or cancelled, a placing tool hands over to the select tool after one click.
    EXPECT_EQ(doc.GetCurrentToolKind(), ToolKind::Select);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreatingToolTest,
    testing::Values(
        CreateCase{"TextCancelled", ToolKind::Text, false, "H d0 CFormAlias@300,300+10x10"},
        CreateCase{"ImageCancelled", ToolKind::Image, false, "H d0 CFormAlias@300,300+10x10"},
        CreateCase{"TableCancelled", ToolKind::Table, false, "H d0 CFormAlias@300,300+10x10"},
        CreateCase{"TableAccepted", ToolKind::Table, true,
                   "H d0 CFormAlias@300,300+10x10 CFormTable@40,50+100x100|0"},
        CreateCase{"ImageAccepted", ToolKind::Image, true,
                   "H d0 CFormAlias@300,300+10x10 CFormImage@40,50+50x50"}),
    [](const auto& info) { return std::string(info.param.name); });

// The accepted text case lives here: the dialog receives the default wording, the placed text
// starts at the click's x of 70, and it is not left selected.
TEST_F(ToolsTest, TextToolCreatesTheTextWithItsDefaultWording) {
    std::string text;
    doc.SetEditHook([&](CFormElement& element) {
        text = static_cast<CFormText&>(element).m_strText;
        return true;
    });
    doc.SwitchTool(ToolKind::Text);
    Click({70, 80}, {70, 80});
    EXPECT_EQ(text, "Text");
    ASSERT_EQ(doc.GetLayout().GetCount(), 1u);
    EXPECT_FALSE(doc.GetLayout().GetAt(0).m_bSelected);
    EXPECT_EQ(doc.GetLayout().GetAt(0).GetLeft(), 70);
}

} // namespace
